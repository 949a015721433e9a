#include "RunnerOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

const char* kUsage =
    "usage: whisk [options]\n"
    "  --seconds N     run for N seconds of game time, then quit (default 60)\n"
    "  --realtime      pace frames to the wall clock (default: as fast as possible)\n"
    "  --data-dir DIR  persistent data folder (default: $XDG_DATA_HOME/whisk)\n"
    "  --seed N        seed of the random generator (default 1)\n"
    "  --scene NAME    first scene to load (default EyeCatch)\n"
    "  --resource-server URL\n"
    "                  address of the resource-server check, e.g. http://host:port/CheckClient\n"
    "                  (default: none; the game starts on its built-in content)\n"
    "  --game-server URL\n"
    "                  base address of a game server: when Ready is first entered, connect,\n"
    "                  check the connection and load the player info (default: none)\n"
    "  --no-autoplay   no scripted player: nobody answers the game's questions\n"
    "  --help          this text\n"
    "  --version       the version\n";

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string RunnerOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/whisk";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/whisk";
    return ".whisk-data";
}

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, int& exitCode) {
    RunnerOptions options;
    options.dataDir = DefaultDataDir();
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "whisk: %s\n%s", message.c_str(), kUsage);
        exitCode = 2;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            exitCode = 0;
            return std::nullopt;
        } else if (arg == "--version") {
            std::puts("whisk " WHISK_VERSION);
            exitCode = 0;
            return std::nullopt;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            if (!v || !ParseNumber(*v, options.seconds) || options.seconds < 0)
                return fail("--seconds needs a number of seconds, 0 or more");
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v || !ParseNumber(*v, options.seed)) return fail("--seed needs a whole number");
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            options.dataDir = *v;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--scene needs a scene name");
            options.firstScene = *v;
        } else if (arg == "--resource-server") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--resource-server needs an address");
            options.resourceServer = *v;
        } else if (arg == "--game-server") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--game-server needs an address");
            options.gameServer = *v;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--no-autoplay") {
            options.autoplay = false;
        } else {
            return fail("unknown option " + arg);
        }
    }
    return options;
}
