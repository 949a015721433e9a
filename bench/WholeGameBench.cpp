// The whole game fast-forwarded as the runner plays it: its world from the first scene with
// every screen, the scripted player after each frame, saves spaced as while fast-forwarding.
// - GameHour: a game hour (216,000 frames) of play once the main phase runs, with the
//   consent-only script from a fresh folder and with the restaurateur on a returning
//   player's folder (the tutorial done); CPU seconds of the process per game hour,
//   allocations per frame and the share of frames that allocate at all; and the same for the
//   steady frames alone (see SteadyFrames); and by event (a save round, a customer coming in,
//   a coin or gem flight, an asset read from a bundle), what its frames allocate and what they
//   keep.
//   The hour starts a minute into the main phase, or WHISK_LEAD_IN_SECONDS=S into it: with
//   3660 the hour measured is the second, whose steady frames tell what in the first hour's
//   is growth of the first time (a face first shown, a list at its largest yet).
// - CrowdedFrame: one frame of the same game with 20 or 275 more customers, and with every
//   popup template made and closed: a frame costs by its active actors, not by the objects
//   in the world.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/AllTypes.h"
#include "core/helpers/CommonDefine.h"
#include "bench/AllocationCounter.h"
#include "flow/PhaseManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/SocialSdk.h"
#include "refdata/DataManager.h"
#include "platform/web/HttpClient.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/FXMoveManager.h"
#include "simulation/Stage.h"
#include "platform/engine/SavePoint.h"
#include "simulation/TutorialManager.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanel.h"

const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

constexpr int kFramesPerHour = 216000;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The runner's world on a fresh data folder with the clock of a new folder, playing `script`;
// stepped as the runner fast-forwards (outside answers before each frame, the player after it).
struct WholeGame {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("whisk-whole-game-bench-" + std::to_string(::getpid()));
    std::optional<engine::World> world;
    std::optional<player::ScriptedPlayer> player;

    // `tutorialDone`: a returning player's folder, the tutorial behind them.
    WholeGame(const std::string& script, bool tutorialDone) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        // What a process keeps across worlds starts afresh, as in a run of its own.
        CommonDefine::resource_url.clear();
        DataManager::Instance().Clear();
        LocalizationManager::Reset();
        sdk::SocialSdk::Reset();
        TutorialManager::Instance().Reset();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (tutorialDone) std::ofstream(data / "prefs.json") << R"({"format": 1, "entries": {"TutorialStep": {"int": 35}}})";
        engine::WorldOptions options;
        options.services.dataFolder = data;
        options.services.seed = 1;
        options.services.clockStart = engine::DateTime(2024, 1, 1, engine::DateTimeKind::Utc);
        engine::SavePoint::SetPacing({engine::SavePoint::FastForwardSpacing, {}, {}});
        world.emplace(options);
        player = player::ScriptedPlayer::FromResource(player::ScriptedPlayer::ScriptFolder + script);
        world->LoadSceneNow("EyeCatch");
    }
    ~WholeGame() {
        web::HttpClient::CancelAll();
        web::HttpClient::WaitForAll();
        world->Quit();
        world.reset();
        engine::Log::SetSink({});
        std::filesystem::remove_all(data);
    }
    void Frame() {
        web::HttpClient::WaitForAll();
        world->Step();
        if (player) player->AfterFrame();
    }
    static bool InMain() {
        const PhaseManager* phases = PhaseManager::Instance_noneCreate();
        return phases && phases->CurrentPhase() == Phase::Main && Stage::Instance_noneCreate() &&
               Stage::Instance_noneCreate()->ActBehaviorManager();
    }
    // Plays until the main phase runs its stage with its actors, then `seconds` more.
    bool PlayIntoMain(double seconds) {
        for (int frame = 0; frame < 60 * 600 && !InMain(); ++frame) Frame();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Frame();
        return InMain();
    }
};

// Tells the steady frames of play from the others by counters the game keeps, read before and
// after each frame: a frame is not steady when an object was made or destroyed in it (an actor,
// a dish, a tip, an effect, a popup; one made and one destroyed count too), when a customer's
// order was taken in it (its receipt and dishes are made and kept until the customer leaves,
// as a spawn makes its cat), when it wrote the game's state (a save round), when a coin or gem
// flight was under way, when it read an asset from a bundle (a look first worn, say: what is
// read is kept while its bundle stays), or when the player touched the screen in it or in the
// frames the screen takes to answer a touch (a purchase comes only so; a finger held down or
// lifted counts as a touch too). It also tells the frames in which a customer came in and in
// which a flight set off, and how many assets a frame read.
class SteadyFrames {
public:
    // The reasons a frame is not steady; a frame may have several.
    enum Reason : unsigned { MadeOrDestroyed = 1, Order = 2, Save = 4, Flight = 8, Touch = 16, Load = 32, Reasons = 64 };

    explicit SteadyFrames(const player::ScriptedPlayer* player) : m_player(player) {}

    void Before() { m_before = Now(); }
    // The reasons the frame since Before was not steady: none when it was.
    unsigned After() {
        const Marks after = Now();
        ++m_frame;
        m_spawned = after.customers > m_before.customers;
        m_launched = after.flights > m_before.flights;
        m_loaded = after.loads - m_before.loads;
        if (after.touches != m_before.touches || engine::Input::touchCount() > 0) m_lastTouch = m_frame;
        unsigned reasons = 0;
        if (after.objects != m_before.objects || after.made != m_before.made) reasons |= MadeOrDestroyed;
        if (after.orders != m_before.orders) reasons |= Order;
        if (after.saves != m_before.saves) reasons |= Save;
        if (m_loaded) reasons |= Load;
        if (after.flights || m_before.flights) reasons |= Flight;
        if (m_frame - m_lastTouch <= player::ScriptedPlayer::FramesBetweenTaps) reasons |= Touch;
        return reasons;
    }
    // The frames' reasons, named: "steady" for none, else their names joined by "+".
    static const char* Name(unsigned reasons) {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> all(Reasons);
            const char* const each[] = {"made-or-destroyed", "order", "save", "flight", "touch", "load"};
            for (unsigned r = 0; r < Reasons; ++r) {
                for (unsigned bit = 0; (1u << bit) < Reasons; ++bit)
                    if (r & (1u << bit)) all[r] += (all[r].empty() ? "" : "+") + std::string(each[bit]);
                if (r == 0) all[r] = "steady";
            }
            return all;
        }();
        return names[reasons].c_str();
    }
    // Whether a customer came in, and whether a flight set off, in the frame since Before; the
    // assets it read from bundles.
    bool Spawned() const { return m_spawned; }
    bool Launched() const { return m_launched; }
    std::uint64_t Loaded() const { return m_loaded; }

private:
    struct Marks {
        std::size_t objects = 0;
        std::uint64_t made = 0;
        int orders = 0;
        std::uint64_t saves = 0;
        int touches = 0;
        std::size_t flights = 0;
        std::size_t customers = 0;
        std::uint64_t loads = 0;
    };
    Marks Now() const {
        const FXMoveManager* flights = FXMoveManager::Instance_noneCreate();
        const Stage* stage = Stage::Instance_noneCreate();
        const ActBehaviorManager* actors = stage ? stage->ActBehaviorManager() : nullptr;
        return {engine::ObjectSlots::liveCount(),
                engine::ObjectSlots::madeCount(),
                ActBehaviorManager::orderIndex,
                engine::SavePoint::Rounds(),
                m_player ? m_player->tapCount() + m_player->holdCount() : 0,
                flights ? flights->FXInfos().size() : 0,
                actors ? actors->customeres.size() : 0,
                bundles::AssetBundle::EntriesRead()};
    }

    const player::ScriptedPlayer* m_player;
    Marks m_before;
    long long m_frame = 0;
    long long m_lastTouch = -player::ScriptedPlayer::FramesBetweenTaps - 1;
    bool m_spawned = false;
    bool m_launched = false;
    std::uint64_t m_loaded = 0;
};

// The allocations of frames of one kind, how many of them the frames did not give back
// (allocations less releases, so an object made before and destroyed in such a frame counts
// against it) and how many blocks the frames made and released again (temporaries): what a kind
// of event costs and what it keeps, by event.
struct EventAllocations {
    long long events = 0;
    long long allocations = 0;
    long long kept = 0;
    long long temporaries = 0;

    void Add(long long made, long long released, long long temporary) {
        allocations += made;
        kept += made - released;
        temporaries += temporary;
    }
    void Report(benchmark::State& state, const std::string& event) const {
        const double per = events ? 1.0 / static_cast<double>(events) : 0.0;
        state.counters["allocs/" + event] = static_cast<double>(allocations) * per;
        state.counters["kept/" + event] = static_cast<double>(kept) * per;
        state.counters["temps/" + event] = static_cast<double>(temporaries) * per;
    }
};

// With WHISK_ALLOCATION_STACKS=FILE in the environment, the stacks of the allocations in the
// measured frames go to FILE.<script>, labelled by the kind of frame (SteadyFrames::Name); with
// WHISK_ALLOCATION_LABELS=steady,save (say) only those kinds. The hour then runs many times slower.
class AllocationStacks {
public:
    explicit AllocationStacks(const std::string& script) {
        if (const char* file = std::getenv("WHISK_ALLOCATION_STACKS")) m_file = file + ("." + script);
        if (!Tracing()) return;
        SteadyFrames::Name(0);  // its names are made before the trace
        bench::TraceAllocations(true);
    }
    std::size_t Mark() const { return Tracing() ? bench::StartTraceFrame() : 0; }
    void Label(std::size_t from, unsigned reasons) const {
        if (Tracing()) bench::LabelAllocationTrace(from, SteadyFrames::Name(reasons));
    }
    void Write() const {
        if (!Tracing()) return;
        bench::TraceAllocations(false);
        const char* labels = std::getenv("WHISK_ALLOCATION_LABELS");
        if (std::FILE* out = std::fopen(m_file.c_str(), "w")) {
            bench::WriteAllocationStacks(out, labels ? labels : "", "GameHour(");
            std::fclose(out);
        }
    }

private:
    bool Tracing() const { return !m_file.empty(); }

    std::string m_file;
};

double LeadInSeconds() {
    const char* seconds = std::getenv("WHISK_LEAD_IN_SECONDS");
    return seconds ? std::atof(seconds) : 60;
}

void GameHour(benchmark::State& state, const std::string& script, bool tutorialDone) {
    for (auto _ : state) {
        state.PauseTiming();
        WholeGame game(script, tutorialDone);
        if (!game.player) return state.SkipWithError("the script cannot be played");
        if (!game.PlayIntoMain(LeadInSeconds())) return state.SkipWithError("the main phase was never reached");
        const int servedBefore = ActBehaviorManager::servedCustomers;
        long long allocatingFrames = 0;
        SteadyFrames steady(game.player ? &*game.player : nullptr);
        long long steadyFrames = 0;
        long long steadyAllocations = 0;
        long long allocatingSteadyFrames = 0;
        const AllocationStacks stacks(script);
        const long long allocationsBefore = bench::AllocationCount();
        bench::CountTemporaries(true);
        const long long unlistedBefore = bench::UnlistedCount();
        state.ResumeTiming();
        const double cpuBefore = ProcessCpuSeconds();
        // By event, over the frames that had that event alone: a save round; a customer coming in
        // (with the objects of the cat); a flight under way, by flights set off (with the objects
        // it makes and destroys); an asset read from a bundle, by assets read.
        EventAllocations saves, spawns, flights, loads;
        for (int frame = 0; frame < kFramesPerHour; ++frame) {
            steady.Before();
            const std::size_t traced = stacks.Mark();
            const long long before = bench::AllocationCount();
            const long long releasedBefore = bench::ReleaseCount();
            bench::StartCountedFrame();
            const long long temporariesBefore = bench::TemporaryCount();
            game.Frame();
            const long long made = bench::AllocationCount() - before;
            const long long released = bench::ReleaseCount() - releasedBefore;
            const long long temporary = bench::TemporaryCount() - temporariesBefore;
            if (made) ++allocatingFrames;
            const unsigned reasons = steady.After();
            stacks.Label(traced, reasons);
            if (!reasons) {
                ++steadyFrames;
                steadyAllocations += made;
                if (made) ++allocatingSteadyFrames;
            }
            using R = SteadyFrames::Reason;
            if (reasons == R::Save) {
                ++saves.events;
                saves.Add(made, released, temporary);
            }
            if (steady.Spawned() && reasons == R::MadeOrDestroyed) {
                ++spawns.events;
                spawns.Add(made, released, temporary);
            }
            flights.events += steady.Launched();
            if ((reasons & R::Flight) && (reasons & ~(R::Flight | R::MadeOrDestroyed)) == 0 && !steady.Spawned())
                flights.Add(made, released, temporary);
            if (reasons == R::Load) {
                loads.events += static_cast<long long>(steady.Loaded());
                loads.Add(made, released, temporary);
            }
        }
        const double cpu = ProcessCpuSeconds() - cpuBefore;
        state.PauseTiming();
        const long long allocationsAfter = bench::AllocationCount();
        const long long unlisted = bench::UnlistedCount() - unlistedBefore;
        bench::CountTemporaries(false);
        stacks.Write();
        const ActBehaviorManager* actors = Stage::Instance().ActBehaviorManager();
        state.counters["cpu_s/game_hour"] = cpu;
        state.counters["us/frame"] = cpu * 1e6 / kFramesPerHour;
        state.counters["allocs/frame"] =
            static_cast<double>(allocationsAfter - allocationsBefore) / kFramesPerHour;
        state.counters["allocating_frames_%"] = 100.0 * static_cast<double>(allocatingFrames) / kFramesPerHour;
        state.counters["steady_frames_%"] = 100.0 * static_cast<double>(steadyFrames) / kFramesPerHour;
        state.counters["steady_allocs"] = static_cast<double>(steadyAllocations);
        state.counters["allocating_steady_frames"] = static_cast<double>(allocatingSteadyFrames);
        state.counters["customers"] = actors ? static_cast<double>(actors->customeres.size()) : 0.0;
        state.counters["served"] = ActBehaviorManager::servedCustomers - servedBefore;
        saves.Report(state, "save_round");
        spawns.Report(state, "spawn");
        flights.Report(state, "flight");
        loads.Report(state, "load");
        if (unlisted) state.counters["unlisted_blocks"] = static_cast<double>(unlisted);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(GameHour, ConsentOnly, "ConsentOnly", false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameHour, Restaurateur, "Restaurateur", true)->Iterations(1)->Unit(benchmark::kMillisecond);

// A frame of the consent-only game with `customers` more customers on the stage and, when
// asked, every popup template made (and closed) under the interface.
void CrowdedFrame(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    const bool popups = state.range(1) != 0;
    WholeGame game("ConsentOnly", false);
    if (!game.PlayIntoMain(10)) return state.SkipWithError("the main phase was never reached");
    if (popups)
        for (const std::string& name : PrefabManager::ExpectedTemplates())
            PrefabManager::Instance().Get<UIPopupPanel>(name);
    ActBehaviorManager& actors = *Stage::Instance().ActBehaviorManager();
    for (int i = 0; i < customers; ++i) actors.AddActor(CatType::Customer);
    for (int frame = 0; frame < 120; ++frame) game.Frame();
    bench::TimeFrames(state, [&] { game.Frame(); });
    state.counters["customers"] = static_cast<double>(actors.customeres.size());
    long long objects = 0;
    game.world->ForEachObject(true, [&](engine::GameObject&) { ++objects; });
    state.counters["objects"] = static_cast<double>(objects);
}
// Measured over the first 10 s after the customers came in, while most of them still queue.
BENCHMARK(CrowdedFrame)
    ->ArgNames({"customers", "popups"})
    ->Args({20, 0})
    ->Args({275, 0})
    ->Args({20, 1})
    ->Args({275, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
