#include <string>
#include <vector>

#include "Runner.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<RunnerOptions> options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), exitCode);
    if (!options) return exitCode;
    return Runner(std::move(*options)).Run();
}
