/*
 * Takes a run from the command line to the exit code: each check must pass before the next step
 * starts. A refused command line gives 2, an unusable data folder 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLineCheck.h"
#include "DataFolderCheck.h"
#include "Runner.h"
#include "SignalWatcher.h"
#include "app/AllTypes.h"

int main(int argc, char** argv) {
    RegisterAllTypes();
    // Before any thread starts, so that every thread leaves these signals to the watcher.
    static SignalWatcher signals;
    int exitCode = 0;
    std::string message;
    std::optional<RunnerOptions> options =
        RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), exitCode, message);
    if (!options) {
        std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
        return exitCode;
    }
    std::optional<player::ScriptedPlayer> autoplay;
    if (std::optional<std::string> problem = CommandLineProblem(*options, autoplay)) {
        std::fprintf(stderr, "whisk: %s\n", problem->c_str());
        return 2;
    }
    // Checked last because it can create the folder; a mistyped option or scene leaves nothing on
    // disk.
    if (std::optional<std::string> problem = DataFolderProblem(options->dataDir)) {
        std::fprintf(stderr, "whisk: %s\n", problem->c_str());
        return 1;
    }
    exitCode = Runner(std::move(*options), std::move(autoplay)).Run(signals);
    // After a quit signal the process ends here by that signal; otherwise the call returns and the
    // exit code counts.
    signals.ReRaise();
    return exitCode;
}
