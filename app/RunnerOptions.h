#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line of the game runner.
struct RunnerOptions {
    double seconds = 60;        // game time to run for
    bool realtime = false;      // pace frames to the wall clock instead of fast-forwarding
    std::string dataDir;        // persistent data folder
    int seed = 1;
    std::string firstScene = "EyeCatch";
    std::string resourceServer;  // address of the resource-server check; empty: none configured
    std::string gameServer;      // base address of a game server to probe at Ready; empty: none
    bool autoplay = true;        // the scripted player answers what a player must answer

    // The options, or nullopt after printing help, the version or an error (see exitCode).
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, int& exitCode);
    static std::string DefaultDataDir();
};
