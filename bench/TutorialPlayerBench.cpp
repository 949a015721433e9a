// The scripted first-time player's share of a frame: one Main frame of the first stage with its
// actors, as the runner plays it from a fresh data folder, with and without the player looking
// at the screen after the frame (its spotlight, widget and world targets). The player should add
// under 20 %.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "app/AllTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/engine/SavePoint.h"

const bool kTypesRegistered [[maybe_unused]] = (RegisterAllTypes(), true);

namespace {

// The game from its first scene, played for `seconds` so that the first stage is running in
// the main phase with its cats and customers.
struct Game {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("whisk-player-bench-" + std::to_string(::getpid()));
    std::optional<engine::World> world;
    std::optional<player::ScriptedPlayer> player;

    explicit Game(double seconds) {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        std::filesystem::remove_all(data);
        engine::WorldOptions options;
        options.services.dataFolder = data;
        engine::SavePoint::SetPacing({1e9, {}, {}});  // saves are not what is measured
        world.emplace(options);
        player = player::ScriptedPlayer::FromResource("Autoplay/FirstTimePlayer");
        world->LoadSceneNow("EyeCatch");
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame(true);
    }
    ~Game() {
        world.reset();
        engine::Log::SetSink({});
        std::filesystem::remove_all(data);
    }
    void Frame(bool looking) {
        world->Step();
        if (looking && player) player->AfterFrame();
    }
};

void Frames(benchmark::State& state, bool looking) {
    Game game(60);
    if (!game.player) state.SkipWithError("no first-time player script");
    for (auto _ : state) game.Frame(looking);
}

void BM_MainFrame(benchmark::State& state) { Frames(state, false); }
void BM_MainFrameWithThePlayerLooking(benchmark::State& state) { Frames(state, true); }

// The same frames, timing the world's step and the player's look apart: the player's share of
// the frame, whatever its taps make the game do.
void BM_ThePlayersShareOfAFrame(benchmark::State& state) {
    Game game(60);
    if (!game.player) state.SkipWithError("no first-time player script");
    using Clock = std::chrono::steady_clock;
    Clock::duration frame{}, look{};
    for (auto _ : state) {
        const auto start = Clock::now();
        game.world->Step();
        const auto stepped = Clock::now();
        game.player->AfterFrame();
        look += Clock::now() - stepped;
        frame += stepped - start;
    }
    const double frameNs = std::chrono::duration<double, std::nano>(frame).count() / state.iterations();
    const double lookNs = std::chrono::duration<double, std::nano>(look).count() / state.iterations();
    state.counters["frame_ns"] = frameNs;
    state.counters["player_ns"] = lookNs;
    state.counters["player_pct"] = 100 * lookNs / frameNs;
}

}  // namespace

BENCHMARK(BM_MainFrame)->Iterations(20000);
BENCHMARK(BM_MainFrameWithThePlayerLooking)->Iterations(20000);
BENCHMARK(BM_ThePlayersShareOfAFrame)->Iterations(20000);
