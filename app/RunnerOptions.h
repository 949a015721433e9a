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
    bool autoplay = true;        // the scripted player answers what a player must answer
    double awaySeconds = 0;      // the data folder's clock moves on by this before the first frame

    // The options, or nullopt after printing help, the version or an error (see exitCode).
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, int& exitCode);
    static std::string DefaultDataDir();
};
