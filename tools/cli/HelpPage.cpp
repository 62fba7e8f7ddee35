/*
 * Lays out a help page as plain text, aiming at 80 columns. HelpPage::Text takes the sequence of
 * groups from GroupOrder, names each option through Term and sets it in two columns with RowText,
 * which also serves the further sections. Wrapped breaks the running text into lines; the usage,
 * terms and example commands go out as given, however long.
 */
#include "cli/HelpPage.h"

#include <algorithm>
#include <sstream>

namespace PondlightCli {

namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kTermColumn = 24; ///< where the text of a row starts

std::string RowText(const HelpPage::Row& row)
{
    std::string line = "  " + row.term;
    // At least two blanks must separate term and text. With the two leading spaces, a term of 20
    // characters just fits (2 + 20 + 2 = 24); one of 21 sends the text to the next line.
    if (line.size() + 2 > kTermColumn)
        line += "\n" + std::string(kTermColumn, ' ');
    else
        line += std::string(kTermColumn - line.size(), ' ');
    return line + Wrapped(row.text, kTermColumn, kWidth) + "\n";
}

/// "--size WxH": the long name and, for an option that takes a value, the value's name.
std::string Term(const CLI::Option& option)
{
    const std::vector<std::string>& names = option.get_lnames();
    std::string term = names.empty() ? option.get_name() : "--" + names.front();
    // A type size of 0 marks a flag, which takes no value and so shows none.
    if (option.get_type_size() != 0 && !option.get_type_name().empty())
        term += " " + option.get_type_name();
    return term;
}

std::vector<std::string> GroupOrder(const CLI::App& app, const std::vector<std::string>& first)
{
    std::vector<std::string> order = first;
    // Groups missing from the given order follow in the order their options were added, so a new
    // group still shows up. The library uses an empty group name for hidden options, which are
    // skipped.
    for (const CLI::Option* option : app.get_options())
        if (!option->get_group().empty() && std::find(order.begin(), order.end(), option->get_group()) == order.end())
            order.push_back(option->get_group());
    return order;
}

} // namespace

std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width)
{
    std::istringstream words(text);
    std::string result, line, word;
    // Indent 24 in width 80 leaves 56 columns. The text gets at least 20 even when the indent
    // nearly fills the width, and comparing first keeps the unsigned subtraction from wrapping
    // around.
    const std::size_t room = width > indent + 20 ? width - indent : 20;
    // Reading by words drops the text's own line breaks and repeated blanks.
    while (words >> word) {
        // The 1 is the blank before the word. A word longer than the room stays whole on its own
        // line, and the test for an empty line avoids a blank one before it.
        if (!line.empty() && line.size() + 1 + word.size() > room) {
            result += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return result + line;
}

std::string HelpPage::Text(const CLI::App& app) const
{
    std::string page = Wrapped(summary, 0, kWidth) + "\n\nUsage: " + usage + "\n";
    for (const std::string& group : GroupOrder(app, groups)) {
        std::string rows;
        for (const CLI::Option* option : app.get_options())
            if (option->get_group() == group)
                rows += RowText({Term(*option), option->get_description()});
        // A listed group without options gets no heading.
        if (!rows.empty())
            page += "\n" + group + ":\n" + rows;
    }
    for (const Section& section : sections) {
        page += "\n" + section.title + ":\n";
        for (const Row& row : section.rows)
            page += RowText(row);
    }
    if (!examples.empty()) {
        page += "\nExamples:\n";
        // The 6 given to Wrapped must equal the blanks written before the text, or its later lines
        // would not line up.
        for (const Example& example : examples)
            page += "  " + example.command + "\n      " + Wrapped(example.what, 6, kWidth) + "\n";
    }
    if (!closing.empty())
        page += "\n" + Wrapped(closing, 0, kWidth) + "\n";
    return page;
}

} // namespace PondlightCli
