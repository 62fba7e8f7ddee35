// The profile's load and save with many unknown attributes: the cost must grow with the file's length, not
// with its square (tinyxml2 alone checks every attribute against all before it).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GameLogic/CharacterLogic/MainCharacter.h"
#include "GameLogic/SaveGameLogic/SaveGameLogic.h"
#include "engine/core/FileUtils.h"

using namespace Bramblewick;

namespace {

void LaunchAndSave(benchmark::State& state)
{
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pondlight-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    std::string contents = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MainCharacter bestScore=\"5\"";
    // The index makes each name unique, as XML requires within an element: for 14 it adds
    // extra0="0" to extra13="13" after bestScore.
    for (long i = 0; i < state.range(0); ++i)
        contents += " extra" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    contents += "/>\n";
    const std::string path = SaveGameLogic::FilePath();
    for (auto _ : state) {
        state.PauseTiming();
        // Rewritten on every pass, so each load starts from the same contents whatever the last
        // save left. The temporary stream closes at the end of the statement, which flushes the
        // file before InitData runs.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        MainCharacter::CreateSingleton();
        SaveGameLogic::CreateSingleton();
        state.ResumeTiming();
        SaveGameLogic::Singleton()->InitData();
        SaveGameLogic::Singleton()->SaveData();
        state.PauseTiming();
        // Torn down untimed, in the reverse order of creation, so the next pass loads into new
        // objects.
        SaveGameLogic::DestroySingleton();
        MainCharacter::DestroySingleton();
        state.ResumeTiming();
    }
    // Gives Complexity() the attribute count as N for fitting the growth curve.
    state.SetComplexityN(state.range(0));
    state.counters["file_KiB"] = static_cast<double>(contents.size()) / 1024.0;
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(LaunchAndSave)
    ->Arg(14)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
