// The runner's command line: the input's NUL- or newline-separated words as its arguments.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::vector<std::string> args;
    const std::string_view text = fuzz::Text(data, size);
    for (size_t start = 0; start < text.size();) {
        // When no separator is left, the search gives npos and min caps it at the text's size, so
        // the last word ends there and the loop stops. "a\n\nb" gives "a", an empty word and "b".
        const size_t end = std::min(text.find_first_of(std::string_view("\0\n", 2), start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    int exitCode = -1;
    std::string message;
    const auto options = RunnerOptions::Parse(args, exitCode, message);
    // A refusal must set exit code 0 or 2; one that leaves the initial -1 aborts.
    if (options) (void)options->RandomSeed();
    else if (exitCode != 0 && exitCode != 2) std::abort();
    return 0;
}
