#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace PondlightCli {

/// The help page of a program, written for a person: what it is, how to call it, its options in groups (each with
/// the name of its value and its default in its text), further tables (such as the steps of a script), whole
/// examples and what the exit codes mean. Both programs print theirs in this one shape.
struct HelpPage {
    struct Row {
        std::string term; ///< "--size WxH", "wait:S"
        std::string text;
    };
    struct Section {
        std::string title;
        std::vector<Row> rows;
    };
    struct Example {
        std::string command;
        std::string what;
    };

    std::string summary;             ///< the first line
    std::string usage;               ///< "pondlight [options]"
    std::vector<std::string> groups; ///< the option groups in the order shown; other groups follow
    std::vector<Section> sections;   ///< after the options
    std::vector<Example> examples;
    std::string closing; ///< the last paragraph

    /// The page for the options of `app` (their group, value name and description).
    std::string Text(const CLI::App& app) const;
};

/// `text` wrapped at `width` columns, every line after the first indented by `indent` spaces.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width);

} // namespace PondlightCli
