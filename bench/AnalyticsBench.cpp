// The analytics client's costs: a record's JSON, a synced append to the offline cache, the
// replay of 1,000 cached records against a loopback user-log server, and the frame step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/AllTypes.h"
#include "online/userlog/CUserLog.h"
#include "online/userlog/CachingLogInfo.h"
#include "online/userlog/OfflineLogCache.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/World.h"
#include "support/CommonConfig.h"
#include "support/TempFolder.h"
#include "userlog/UserLogServer.h"

using namespace UserLog::WebAPI;

namespace {

// Registration runs as a side effect of initializing this constant, so it is done before main
// starts any benchmark.
const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);
const engine::DateTime kTime(2024, 1, 1, 9, 0, 0, engine::DateTimeKind::Utc);

void RecordToJson(benchmark::State& state) {
    CAds record(12345, kTime, EOSType::Google);
    record.ADSType = EAdsType::RewardBooster;
    record.ADSResultType = EAdsResultType::Success;
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}
BENCHMARK(RecordToJson);

// The record is encoded once, outside the loop, so the time is that of Append alone. All
// iterations share one folder, so the log keeps growing through the run.
void CacheAppendSynced(benchmark::State& state) {
    TempFolder folder;
    OfflineLogCache cache(folder.path());
    CFunnel record(5, kTime, EOSType::Google);
    const std::string line = *CachingLogInfo::Encode(record);
    for (auto _ : state) cache.Append(line);
}
// Fewer appends than the cache holds: past that each append also drops the oldest record.
BENCHMARK(CacheAppendSynced)->Unit(benchmark::kMillisecond)->Iterations(2000);

// A successful replay uses up the cached records, so each pass builds a new folder, world and log
// with the timer paused.
void Replay1000CachedRecords(benchmark::State& state) {
    UserLogServer server;
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder data;
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        auto world = std::make_unique<engine::World>(options);
        // The address must be set before SendConnect, so that the client talks to the loopback
        // server.
        SetCommonConfig({{"ReleaseLogURL", server.Url()}});
        QZRNetworkManager& log = QZRNetworkManager::Instance();
        log.SendConnect();
        CFunnel record(5, kTime, EOSType::Google);
        std::string lines;
        // One encoded record per line, written straight to the file, which avoids 1,000 synced
        // appends in the setup.
        for (int i = 0; i < 1000; ++i) lines += *CachingLogInfo::Encode(record) + "\n";
        data.Write("log.txt", lines);
        state.ResumeTiming();
        log.TrySendCachedLog();
        state.PauseTiming();
        // A missing log.txt is the sign of success; without this check a replay that sent nothing
        // would pass as a fast one.
        if (std::filesystem::exists(data.path() / "log.txt")) state.SkipWithError("records stayed in the cache");
        // Reset here, while the timer is paused, and before the folder it uses goes away.
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Replay1000CachedRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

// The loop adds no records, so this is the cost of Update in a frame without new analytics.
void AnalyticsFrameStep(benchmark::State& state) {
    UserLogServer server;
    TempFolder data;
    engine::WorldOptions options;
    options.services.dataFolder = data.path();
    engine::World world(options);
    SetCommonConfig({{"ReleaseLogURL", server.Url()}});
    QZRNetworkManager& log = QZRNetworkManager::Instance();
    log.SendConnect();
    for (auto _ : state) log.Update();
}
BENCHMARK(AnalyticsFrameStep);

}  // namespace
