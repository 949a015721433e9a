#include <string>
#include <vector>

#include "Runner.h"
#include "app/AllTypes.h"

int main(int argc, char** argv) {
    RegisterAllTypes();
    int exitCode = 0;
    std::optional<RunnerOptions> options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), exitCode);
    if (!options) return exitCode;
    return Runner(std::move(*options)).Run();
}
