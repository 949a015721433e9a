// Targets: a 5,000-line asset list parsed under 5 ms; GetFullAssetNameFromLookup under 200 ns;
// 100 requests answered from held bundles in one frame under 100 us; a cached 1 MiB bundle
// opened with its hash check under 10 ms; a bundle of seven 60 MiB entries (a 0.4 MiB file)
// opened with one entry loaded within 2 x that entry of peak memory (the entries are inflated
// on demand, not at opening).
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFetch.h"
#include "platform/bundles/BundleHash.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/engine/World.h"

namespace {

using YARQAssets::AssetManager;

// Every line carries its own index in the bundle and asset names, so 5,000 lines give 5,000
// distinct bundles and 10,000 distinct asset names, from res0_a to res4999_b.
std::string ListOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "12,bundle" + std::to_string(i) + ".bundle,3,0123456789abcdef0123456789abcdef,res" + std::to_string(i) +
                "_a:res" + std::to_string(i) + "_b\n";
    return text;
}

void ParseList(benchmark::State& state) {
    const std::string text = ListOf(5000);
    // The span only views the text, so the string must outlive the loop.
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (auto _ : state) benchmark::DoNotOptimize(YARQAssets::AssetVersions::Load(bytes));
}
BENCHMARK(ParseList)->Unit(benchmark::kMillisecond);

void FullNameFromLookup(benchmark::State& state) {
    engine::World world;
    const std::string text = ListOf(5000);
    AssetManager& assets = AssetManager::Instance();
    assets.LoadAssetList(true, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "12.av");
    assets.LoadLookupTable();
    int i = 0;
    // Three names that the list holds, from near its start, its middle and its last line, and one
    // that it lacks. The mask 3 cycles through them, so the count must stay a power of two.
    const std::string names[] = {"res17_a", "res4999_b", "unknown", "res2500_a"};
    for (auto _ : state) benchmark::DoNotOptimize(assets.GetFullAssetNameFromLookup(names[i++ & 3], ""));
}
BENCHMARK(FullNameFromLookup);

// Counts answers whatever their outcome: On ignores both the flag and the asset.
struct Counter {
    int answers = 0;
    void On(bool, const std::string&, const YARQAssets::AssetPtr&) { ++answers; }
};

void HundredRequestsFromHeldBundles(benchmark::State& state) {
    engine::World world;
    std::vector<bundles::BundleWriter::Entry> entries;
    for (int i = 0; i < 100; ++i) entries.emplace_back("textures/t" + std::to_string(i) + ".json", R"({"width":8,"height":8})");
    std::string error;
    const std::string bytes = bundles::BundleWriter::Write("held", {}, entries, error);
    const std::string hash = bundles::BundleHash::Of(bytes);
    // Stored under the same hash that the list line below names, so that the manager can find the
    // bundle in the cache; the .invalid host never resolves.
    bundles::BundleCache::Store("held", hash, bytes, error);
    const std::string list = "1,held.bundle,1," + hash + "\n";
    AssetManager& assets = AssetManager::Instance();
    assets.SetBaseUrl("https://unused.invalid");
    assets.LoadAssetList(false, std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()), "1.av");
    Counter counter;
    const auto cb = YARQAssets::delegateImageLoading::Of<&Counter::On>(&counter);
    // This first request gets the bundle opened before timing starts. The timed loop never steps
    // the world, so its requests count only if they are answered within the LoadImage calls.
    assets.LoadImage("held^t0", YARQAssets::SaveFlag::Global, cb);
    world.RunUntil([&] { return counter.answers > 0; }, 100);
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back("held^t" + std::to_string(i));
    for (auto _ : state) {
        for (const std::string& name : names) assets.LoadImage(name, YARQAssets::SaveFlag::Global, cb);
    }
    // One warm-up answer plus 100 from a single pass make 101; a lower count means that requests
    // were left waiting.
    if (counter.answers < 101) state.SkipWithError("the bundle was not held");
}
BENCHMARK(HundredRequestsFromHeldBundles)->Unit(benchmark::kMicrosecond);

void OpenCachedMebibyteBundle(benchmark::State& state) {
    engine::World world;
    // The fixed seed gives the same bytes on each run, and random bytes hardly compress, so the
    // bundle stays near 1 MiB.
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string error;
    const std::string bytes = bundles::BundleWriter::Write("big", {}, {{"texts/noise.txt", noise}}, error);
    const std::string hash = bundles::BundleHash::Of(bytes);
    bundles::BundleCache::Store("big", hash, bytes, error);
    for (auto _ : state) {
        auto fetch = bundles::BundleFetch::Start("big", "https://unused.invalid/1/big.bundle", hash, 0);
        // Nothing runs between Start and this check, so the fetch must be complete when Start
        // returns.
        if (!fetch->isDone() || !fetch->bundle()) state.SkipWithError("not opened from the cache");
    }
}
BENCHMARK(OpenCachedMebibyteBundle)->Unit(benchmark::kMillisecond);

// The process's resident memory ("VmRSS") or its peak since the last reset ("VmHWM"), in bytes.
double MemoryOf(const std::string& key) {
    std::ifstream status("/proc/self/status");
    // For a line such as "VmRSS:  2048 kB", stod skips the blanks, stops at the unit and yields
    // 2048, which becomes 2,097,152 bytes. A missing file or key gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) * 1024;
    return 0;
}

void OpenBundleOfHugeEntriesLoadingOne(benchmark::State& state) {
    std::vector<bundles::BundleWriter::Entry> entries;
    for (int i = 0; i < 7; ++i) entries.emplace_back("texts/t" + std::to_string(i) + ".txt", std::string(60u << 20, ' '));
    std::string error;
    const std::string bytes = bundles::BundleWriter::Write("huge", {}, entries, error);
    // Releases the 7 x 60 = 420 MiB of source text before any memory is measured.
    entries.clear();
    double peak = 0;
    for (auto _ : state) {
        // The temporary stream is destroyed at the end of this statement, which flushes the write,
        // so the reset comes before the reading below.
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the memory in use now
        const double before = MemoryOf("VmRSS");
        auto bundle = bundles::AssetBundle::Open(bytes, error);
        // The loaded asset may already be gone when the peak is read, but the high-water mark
        // still includes it.
        if (!bundle || !bundle->LoadAsset("t0", bundles::AssetKind::Text)) state.SkipWithError("not read");
        peak = std::max(peak, MemoryOf("VmHWM") - before);
    }
    state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
    state.counters["peak_MiB"] = peak / (1 << 20);
}
BENCHMARK(OpenBundleOfHugeEntriesLoadingOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
