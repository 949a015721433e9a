#include "Runner.h"

#include "GameServerProbe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <exception>
#include <thread>

#include "RunnerStage.h"

#include "core/helpers/CommonDefine.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/android/LocalNotifications.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/AdSdk.h"
#include "platform/web/HttpClient.h"

namespace {

// Every log line gets the game time in front, so a run reads as a timeline.
void InstallTimelineSink() {
    engine::Log::SetSink([](engine::Log::Level level, std::string_view text) {
        FILE* out = level == engine::Log::Level::Info ? stdout : stderr;
        const char* tag = level == engine::Log::Level::Info ? "" : level == engine::Log::Level::Warning ? "warning: " : "error: ";
        std::fprintf(out, "[%9.3f] %s%.*s\n", engine::Time::unscaledTimeAsDouble(), tag, static_cast<int>(text.size()),
                     text.data());
        std::fflush(out);
    });
}

// The player leaves the game for `seconds`: the game pauses, the clock moves on without frames
// (in real time, the run waits), the notifications due meanwhile show, and the game resumes.
void GoToBackground(engine::World& world, double seconds, bool realtime) {
    engine::Log::Info("background: for " + std::to_string(static_cast<long long>(seconds)) + " s");
    world.NotifyPause(true);
    if (realtime)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    else
        engine::Clock::Skip(engine::TimeSpan::FromSeconds(seconds));
    android::LocalNotifications::ShowDue();
    engine::Log::Info("background: back");
    world.NotifyPause(false);
}

}  // namespace

int Runner::Run(const SignalWatcher& signals) {
    try {
        CommonDefine::resource_url = options_.resourceServer;
        web::HttpClient::SetExtraCaFile(options_.caFile);
        sdk::AdSdk::SetOutcomes(options_.adOutcomes);
        if (!options_.gameServer.empty()) GameServerProbe::Install(options_.gameServer);
        engine::WorldOptions worldOptions;
        worldOptions.services.dataFolder = options_.dataDir;
        worldOptions.services.seed = options_.RandomSeed();
        if (options_.seedGiven) worldOptions.services.deviceIdSeed = options_.seed;
        if (options_.realtime) worldOptions.services.clockSource = engine::ClockSource::Wall;
        PrepareStageRun(options_, worldOptions);
        engine::World world(worldOptions);
        InstallTimelineSink();
        world.AddSceneLoadedListener(
            [](engine::Scene& scene, engine::LoadSceneMode) { engine::Log::Info("scene loaded: " + scene.name()); });
        // A script that cannot be played is refused with its problem; the game runs on unplayed.
        std::optional<player::ScriptedPlayer> autoplay;
        if (options_.autoplay) {
            std::string error;
            autoplay = player::ScriptedPlayer::FromResource(player::ScriptedPlayer::ScriptFolder + options_.script, &error);
            // A script made for a played folder (a finished tutorial) is refused on another.
            if (autoplay) error = autoplay->FolderProblem();
            if (autoplay && !error.empty()) {
                error = player::ScriptedPlayer::ScriptFolder + options_.script + ": " + error;
                autoplay.reset();
            }
            if (!autoplay) std::fprintf(stderr, "whisk: cannot play the script %s; nobody plays\n", error.c_str());
        }
        if (!world.LoadSceneNow(options_.firstScene)) {
            std::fprintf(stderr, "whisk: cannot load the first scene '%s'\n", options_.firstScene.c_str());
            return 1;
        }
        const auto frameStep = std::chrono::duration<double>(worldOptions.frameStep);
        const long long frames = static_cast<long long>(options_.seconds / worldOptions.frameStep + 0.5);
        auto deadline = std::chrono::steady_clock::now();
        std::vector<RunnerOptions::Background> backgrounds = options_.backgrounds;
        std::stable_sort(backgrounds.begin(), backgrounds.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        size_t nextBackground = 0;
        for (long long i = 0; i < frames && !engine::Application::quitRequested() && !signals.received(); ++i) {
            while (nextBackground < backgrounds.size() && i * static_cast<double>(worldOptions.frameStep) >= backgrounds[nextBackground].at) {
                GoToBackground(world, backgrounds[nextBackground++].seconds, options_.realtime);
                deadline = std::chrono::steady_clock::now();
            }
            // Fast-forwarding, outside answers (HTTP, the analytics worker's sends) come before the
            // next frame, so a run's game timeline does not depend on how fast the network answers
            // or how the threads are scheduled.
            if (!options_.realtime) {
                web::HttpClient::WaitForAll();
                GameServerProbe::WaitForExchanges();
                QZRNetworkManager::WaitForWorker();
            }
            world.Step();
            if (autoplay) autoplay->AfterFrame();
            if (options_.realtime) {
                deadline += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameStep);
                std::this_thread::sleep_until(deadline);
            }
        }
        if (const int signal = signals.received()) engine::Log::Info(std::string("signal ") + strsignal(signal) + ": quitting");
        // Nothing waits on a request at quit: pending ones end now, not at their time-out.
        web::HttpClient::CancelAll();
        web::HttpClient::WaitForAll();
        FinishStageRun(options_);
        GameServerProbe::Stop();
        world.Quit();
        engine::Log::Info("quit");
        engine::Log::SetSink({});
        return 0;
    } catch (const std::exception& e) {
        engine::Log::SetSink({});
        std::fprintf(stderr, "whisk: fatal error: %s\n", e.what());
        return 1;
    }
}
