#pragma once
#include "RunnerOptions.h"

// Runs the game: makes the world, loads the first scene and steps frames at a fixed 60 frames
// per second of game time until the time is up or the game asks to quit, then quits through
// the application-quit path. Answers the process exit code.
class Runner {
public:
    explicit Runner(RunnerOptions options) : options_(std::move(options)) {}
    int Run();

private:
    void TrustExtraCaFile() const;
    RunnerOptions options_;
};
