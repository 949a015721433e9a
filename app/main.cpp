#include <cstdio>
#include <string>
#include <vector>

#include "DataFolderCheck.h"
#include "Runner.h"
#include "SignalWatcher.h"
#include "app/AllTypes.h"

int main(int argc, char** argv) {
    RegisterAllTypes();
    // Before any thread starts, so that every thread leaves these signals to the watcher.
    static SignalWatcher signals;
    int exitCode = 0;
    std::optional<RunnerOptions> options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), exitCode);
    if (!options) return exitCode;
    if (std::optional<std::string> problem = DataFolderProblem(options->dataDir)) {
        std::fprintf(stderr, "whisk: %s\n", problem->c_str());
        return 1;
    }
    exitCode = Runner(std::move(*options)).Run(signals);
    signals.ReRaise();
    return exitCode;
}
