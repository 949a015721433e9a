#pragma once
#include "RunnerOptions.h"
#include "SignalWatcher.h"

// Runs the game: makes the world, loads the first scene and steps frames at a fixed 60 frames
// per second of game time until the time is up, the game asks to quit or a quit signal comes,
// then cancels pending HTTP requests and quits through the application-quit path. Answers the
// process exit code.
class Runner {
public:
    explicit Runner(RunnerOptions options) : options_(std::move(options)) {}
    int Run(const SignalWatcher& signals);

private:
    RunnerOptions options_;
};
