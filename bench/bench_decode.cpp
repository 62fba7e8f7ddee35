// The big sheets' decoding through engine::Image: the generated PNG against its lossless WebP copy (the one the
// browser site carries, tools/webptwin), both from memory, as the page hands the game its files.

#include "WebpTwin.h"

#include "engine/nodes/Image.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const Sheets[] = {"Image/sk_res4.png", "2x/Image/sk_res4.png", "2x/Image/sk_res1.png"};

// A file that cannot be opened gives an empty vector here, with no error of its own.
std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void decodeAll(benchmark::State& state, const std::vector<unsigned char>& bytes)
{
    // The bytes are already in memory, so disk reading stays out of the time. A new image is built
    // and destroyed on every pass, and both count as part of the decode.
    for (auto _ : state) {
        engine::Image image;
        if (!image.initWithImageData(bytes.data(), bytes.size())) {
            state.SkipWithError(image.getError().c_str());
            return;
        }
        // Marks the pixels as used, so the compiler cannot drop the decode as dead work.
        benchmark::DoNotOptimize(image.getData().data());
    }
    // Thousands of bytes, not KiB: a 2,500,000-byte file shows as 2500.
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1000.0;
}

void BM_DecodePng(benchmark::State& state, const char* sheet)
{
    decodeAll(state, readAll(std::string(PONDLIGHT_RESOURCE_DIR) + "/" + sheet));
}

void BM_DecodeWebp(benchmark::State& state, const char* sheet)
{
    // The PNG is decoded and re-encoded once, before the timed loop in decodeAll, so only the WebP
    // decode is measured.
    engine::Image picture;
    std::string error;
    if (!picture.initWithImageFile(std::string(PONDLIGHT_RESOURCE_DIR) + "/" + sheet)) {
        state.SkipWithError(picture.getError().c_str());
        return;
    }
    const std::vector<std::uint8_t> webp = webptwin::encode(picture, error);
    decodeAll(state, std::vector<unsigned char>(webp.begin(), webp.end()));
}

} // namespace

int main(int argc, char** argv)
{
    for (const char* sheet : Sheets) {
        benchmark::RegisterBenchmark((std::string("BM_DecodePng/") + sheet).c_str(), BM_DecodePng, sheet)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_DecodeWebp/") + sheet).c_str(), BM_DecodeWebp, sheet)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; anything left over ends the program with 1
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
