// The runs the game plays for a seed are part of what it is: these outputs were recorded from the programs and must
// come out byte for byte the same, whatever is rearranged inside. The commands are those of recorded/recordings.list;
// a change that means to alter play records them again with scripts/record-runs (see the README's "Recorded runs").

#include "ProgramOutput.h"
#include "RecordedRunList.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace BotTest {
namespace {

#if defined(PONDLIGHT_EXE) && defined(PONDLIGHT_SIM_EXE)

const std::filesystem::path kRecordedFolder = std::filesystem::path(PONDLIGHT_SOURCE_DIR) / "tests/bot/recorded";
const std::filesystem::path kRecordingList = kRecordedFolder / "recordings.list";

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> ProgramOfTarget(const std::string& target)
{
    if (target == "pondlight")
        return PONDLIGHT_EXE;
    if (target == "pondlight-sim")
        return PONDLIGHT_SIM_EXE;
    return std::nullopt;
}

/// One listed run, registered under the name of what it shows (RecordedRun.<name>); a parameterised test would
/// carry the printed parameter into ctest's names.
class RecordedRunTest : public ::testing::Test {
public:
    explicit RecordedRunTest(RecordedRun run) : m_run(std::move(run)) {}

    void TestBody() override
    {
        SCOPED_TRACE(Described(m_run));
        const std::optional<std::string> program = ProgramOfTarget(m_run.program);
        ASSERT_TRUE(program) << "the list names a program the test does not know: " << m_run.program;
        const testsupport::TemporaryFolder out("recorded-run");
        const ProgramResult result = RunProgram(*program, FilledIn(m_run, out.path().string(), PONDLIGHT_EXE));
        ASSERT_EQ(result.status, 0);
        const std::string produced = m_run.recorded == "stdout" ? result.out : FileText(out.path() / m_run.recorded);
        EXPECT_EQ(produced, FileText(kRecordedFolder / m_run.file))
            << "play changed; only a change meant to alter it records again (scripts/record-runs)";
    }

private:
    RecordedRun m_run;
};

const bool kRecordedRunsRegistered = [] {
    for (const RecordedRun& run : ReadRecordedRuns(kRecordingList))
        ::testing::RegisterTest("RecordedRun", run.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [run]() -> RecordedRunTest* { return new RecordedRunTest(run); });
    return true;
}();

bool IsTestName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

TEST(RecordedRunList, NamesEveryRecordingOfItsFolderOnce)
{
    const std::vector<RecordedRun> runs = ReadRecordedRuns(kRecordingList);
    ASSERT_FALSE(runs.empty()) << kRecordingList;
    std::set<std::string> files;
    std::set<std::string> names;
    for (const RecordedRun& run : runs) {
        EXPECT_TRUE(IsTestName(run.name)) << run.file << ": a test's name is letters, digits and '_'";
        EXPECT_TRUE(names.insert(run.name).second) << run.name << " is listed twice";
        EXPECT_FALSE(run.program.empty()) << run.file << " has no program";
        EXPECT_TRUE(std::filesystem::is_regular_file(kRecordedFolder / run.file)) << run.file << " is missing";
        files.insert(run.file);
    }
    // A recording the list does not name would be checked by nothing.
    for (const auto& entry : std::filesystem::directory_iterator(kRecordedFolder)) {
        if (entry.path() == kRecordingList)
            continue;
        EXPECT_TRUE(files.count(entry.path().filename().string()))
            << entry.path().filename() << " is not in " << kRecordingList.filename();
    }
}

#endif

} // namespace
} // namespace BotTest
