#pragma once
#include <optional>

#include "RunnerOptions.h"
#include "SignalWatcher.h"
#include "platform/player/ScriptedPlayer.h"

// Runs the game: makes the world, loads the first scene and steps frames at a fixed 60 frames
// per second of game time until the time is up, the game asks to quit or a quit signal comes,
// then cancels pending HTTP requests and quits through the application-quit path. Answers the
// process exit code. The scripted player, when given, plays after each frame.
class Runner {
public:
    Runner(RunnerOptions options, std::optional<player::ScriptedPlayer> autoplay)
        : options_(std::move(options)), autoplay_(std::move(autoplay)) {}
    int Run(const SignalWatcher& signals);

private:
    RunnerOptions options_;
    std::optional<player::ScriptedPlayer> autoplay_;
};
