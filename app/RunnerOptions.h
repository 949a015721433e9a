#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdSdk.h"

// The command line of the game runner.
struct RunnerOptions {
    // The longest run asked for: about 31 years of game time.
    static constexpr double MaxSeconds = 1e9;

    double seconds = 60;        // game time to run for
    bool realtime = false;      // pace frames to the wall clock instead of fast-forwarding
    std::string dataDir;        // persistent data folder
    uint64_t seed = 1;
    bool seedGiven = false;     // --seed was given: the device id of a new folder derives from it
    std::string firstScene = "EyeCatch";
    std::string resourceServer;  // address of the resource-server check; empty: none configured
    std::string caFile;          // extra trusted certificate authorities; empty: the system's only
    std::string gameServer;      // base address of a game server to probe at Ready; empty: none
    bool autoplay = true;        // the scripted player answers what a player must answer
    std::string script = "FirstTimePlayer";  // what it plays: the resource Autoplay/<script>
    double awaySeconds = 0;      // the data folder's clock moves on by this before the first frame
    // Times the game goes to the background (--background AT:SECONDS): at game time `at` it
    // pauses for `seconds` while the clock moves on, without frames.
    struct Background {
        double at = 0;
        double seconds = 0;
    };
    std::vector<Background> backgrounds;
    // What the advertisement SDK's shows do, in turn (--ads).
    std::vector<sdk::AdSdk::Answer> adOutcomes{sdk::AdSdk::Answer{}};

    // The seed of the random generator: the 64-bit seed folded to 32 bits.
    int32_t RandomSeed() const { return static_cast<int32_t>(static_cast<uint32_t>(seed ^ (seed >> 32))); }

    // The options, or nullopt with what to print in message: help or the version (exitCode 0,
    // for the standard output) or a refusal and the usage (exitCode 2, for the error output).
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, int& exitCode,
                                              std::string& message);
    static std::string DefaultDataDir();
    // "rewarded", "closed", "failed:CODE", "none", "silent", separated by commas; nullopt for an
    // empty list or an unknown outcome.
    static std::optional<std::vector<sdk::AdSdk::Answer>> ParseAdOutcomes(const std::string& list);
};
