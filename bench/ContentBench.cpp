// Targets: a 5,000-line asset list parsed under 5 ms; GetFullAssetNameFromLookup under 200 ns;
// 100 requests answered from held bundles in one frame under 100 us; a cached 1 MiB bundle
// opened with its hash check under 10 ms.
#include <benchmark/benchmark.h>

#include <random>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/BundleCache.h"
#include "platform/bundles/BundleFetch.h"
#include "platform/bundles/BundleHash.h"
#include "platform/bundles/BundleWriter.h"
#include "platform/engine/World.h"

namespace {

using YARQAssets::AssetManager;

std::string ListOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "12,bundle" + std::to_string(i) + ".bundle,3,0123456789abcdef0123456789abcdef,res" + std::to_string(i) +
                "_a:res" + std::to_string(i) + "_b\n";
    return text;
}

void ParseList(benchmark::State& state) {
    const std::string text = ListOf(5000);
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
    const std::string names[] = {"res17_a", "res4999_b", "unknown", "res2500_a"};
    for (auto _ : state) benchmark::DoNotOptimize(assets.GetFullAssetNameFromLookup(names[i++ & 3], ""));
}
BENCHMARK(FullNameFromLookup);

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
    bundles::BundleCache::Store("held", hash, bytes, error);
    const std::string list = "1,held.bundle,1," + hash + "\n";
    AssetManager& assets = AssetManager::Instance();
    assets.SetBaseUrl("https://unused.invalid");
    assets.LoadAssetList(false, std::span(reinterpret_cast<const uint8_t*>(list.data()), list.size()), "1.av");
    Counter counter;
    const auto cb = YARQAssets::delegateImageLoading::Of<&Counter::On>(&counter);
    assets.LoadImage("held^t0", YARQAssets::SaveFlag::Global, cb);
    world.RunUntil([&] { return counter.answers > 0; }, 100);
    std::vector<std::string> names;
    for (int i = 0; i < 100; ++i) names.push_back("held^t" + std::to_string(i));
    for (auto _ : state) {
        for (const std::string& name : names) assets.LoadImage(name, YARQAssets::SaveFlag::Global, cb);
    }
    if (counter.answers < 101) state.SkipWithError("the bundle was not held");
}
BENCHMARK(HundredRequestsFromHeldBundles)->Unit(benchmark::kMicrosecond);

void OpenCachedMebibyteBundle(benchmark::State& state) {
    engine::World world;
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string error;
    const std::string bytes = bundles::BundleWriter::Write("big", {}, {{"texts/noise.txt", noise}}, error);
    const std::string hash = bundles::BundleHash::Of(bytes);
    bundles::BundleCache::Store("big", hash, bytes, error);
    for (auto _ : state) {
        auto fetch = bundles::BundleFetch::Start("big", "https://unused.invalid/1/big.bundle", hash, 0);
        if (!fetch->isDone() || !fetch->bundle()) state.SkipWithError("not opened from the cache");
    }
}
BENCHMARK(OpenCachedMebibyteBundle)->Unit(benchmark::kMillisecond);

}  // namespace
