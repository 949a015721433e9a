/*
 * Checks the scene name against the built-in data folder, then loads the script for real, so a bad
 * command line ends in one line of text before a world is made.
 */
#include "CommandLineCheck.h"

#include <system_error>
#include <vector>

#include "platform/engine/DataFolders.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

std::optional<std::string> CommandLineProblem(const RunnerOptions& options,
                                              std::optional<player::ScriptedPlayer>& autoplay) {
    std::error_code ec;
    // With the error code passed in, a file system failure counts as a missing scene instead of
    // throwing.
    if (!std::filesystem::is_regular_file(engine::World::ScenePath(engine::DataFolders::BuiltIn(), options.firstScene), ec))
        return "--scene " + options.firstScene + ": no such scene";
    if (!options.autoplay) return std::nullopt;
    // The reader logs each problem it meets; the first one goes into the one line of the refusal.
    std::vector<std::string> problems;
    // The sink writes into the local list by reference, so the previous sink goes back before this
    // function returns.
    const engine::Log::Sink previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view text) {
        if (level != engine::Log::Level::Info) problems.emplace_back(text);
    });
    engine::Resources::Reset({engine::DataFolders::BuiltIn(), engine::DataFolders::Generated()});
    std::string error;
    autoplay = player::ScriptedPlayer::FromResource(player::ScriptedPlayer::ScriptFolder + options.script, &error);
    engine::Log::SetSink(previous);
    if (autoplay) return std::nullopt;
    std::string line = "--script " + options.script + ": cannot play " + error;
    // A single logged problem is not repeated; from two on, the first is added in parentheses.
    if (problems.size() > 1) line += " (" + problems.front() + ")";
    return line;
}
