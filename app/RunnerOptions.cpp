/*
 * Turns the argument list into a RunnerOptions in one pass from left to right. Each option that
 * takes a value pulls the next argument and checks it with the small parsers above, and the first
 * problem ends the parse with the usage text. A repeated option replaces its earlier value, except
 * --background, which adds an entry.
 */
#include "RunnerOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/numbers/IntegerText.h"

namespace {

// The usage text (app/Usage.txt, which the play command also prints without building).
const char* kUsage =
#include "RunnerUsage.inc"
    ;

// A scene or a script is named, never given as a path: letters, digits, '_' and '-'.
bool IsPlainName(const std::string& name) {
    // An empty name would leave only the folder and the extension of a path, so it is refused, as
    // is one of more than 100 characters.
    if (name.empty() || name.size() > 100) return false;
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast. Dots
    // and slashes fail here, so a name cannot lead out of its folder.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// An http or https address with a host.
bool IsWebAddress(const std::string& url) {
    std::string lower = url;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* scheme : {"http://", "https://"}) {
        const std::string_view prefix(scheme);
        if (lower.compare(0, prefix.size(), prefix) == 0)
            return url.size() > prefix.size() && url[prefix.size()] != '/' &&
                   url.find_first_of(" \t\r\n") == std::string::npos;
    }
    return false;
}

// Any 64-bit whole number: 0 to 2^64-1, or -2^63 to -1 (taken as its two's-complement bits).
bool ParseSeed(const std::string& text, uint64_t& out) {
    // The unsigned reading comes first, as it covers the upper half of the range. "-1" falls
    // through to the signed one and becomes 18446744073709551615.
    if (IntegerText::TryRead(text, out)) return true;
    int64_t negative = 0;
    if (!IntegerText::TryRead(text, negative) || negative >= 0) return false;
    out = static_cast<uint64_t>(negative);
    return true;
}

// The whole text must be a number: "12x" stops at the x and is refused, as are leading blanks and
// empty text. from_chars ignores the locale but accepts "inf" and "nan", so callers must check the
// range themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string RunnerOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset. With neither variable, the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/whisk";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/whisk";
    return ".whisk-data";
}

std::optional<std::vector<sdk::AdSdk::Answer>> RunnerOptions::ParseAdOutcomes(const std::string& list) {
    using sdk::AdSdk;
    std::vector<AdSdk::Answer> outcomes;
    // The bound is <= so that an empty last item is still read and refused: the empty list and
    // "none," both give nullopt. For "none,failed:3" the items start at 0 and 5, then start
    // becomes 14, past the size of 13, and the loop ends.
    for (size_t start = 0; start <= list.size();) {
        // find gives npos after the last comma; the minimum turns that into the end of the list.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view item = std::string_view(list).substr(start, comma - start);
        constexpr std::string_view failed = "failed:";
        AdSdk::Answer answer;
        // Only "failed:" carries a number; the other outcomes leave the code at its default.
        if (item == "rewarded") answer.outcome = AdSdk::Outcome::Rewarded;
        else if (item == "closed") answer.outcome = AdSdk::Outcome::Closed;
        else if (item == "none") answer.outcome = AdSdk::Outcome::None;
        else if (item == "silent") answer.outcome = AdSdk::Outcome::Silent;
        else if (item.substr(0, failed.size()) == failed && IntegerText::TryRead(item.substr(failed.size()), answer.code))
            answer.outcome = AdSdk::Outcome::Failed;
        else
            return std::nullopt;
        outcomes.push_back(answer);
        start = comma + 1;
    }
    return outcomes;
}

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, int& exitCode,
                                                  std::string& message) {
    RunnerOptions options;
    options.dataDir = DefaultDataDir();
    // Fills both outputs and gives nullopt, so a branch can refuse with a single return.
    auto fail = [&](const std::string& problem) {
        message = "whisk: " + problem + "\n" + kUsage;
        exitCode = 2;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i on, so the loop does not read the value as an option. It takes whatever follows,
        // even text that begins with "--", and gives null at the end of the list.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        // Help and version answer at once: a mistake before them is still refused, one after them
        // is never reached.
        if (arg == "--help" || arg == "-h") {
            message = kUsage;
            exitCode = 0;
            return std::nullopt;
        } else if (arg == "--version") {
            // The pieces are joined as adjacent literals, so WHISK_VERSION must be a string
            // literal.
            message = "whisk " WHISK_VERSION "\n";
            exitCode = 0;
            return std::nullopt;
        } else if (arg == "--realtime") {
            options.realtime = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            // NaN passes both range comparisons, so isfinite has to catch it.
            if (!v || !ParseNumber(*v, options.seconds) || !std::isfinite(options.seconds) || options.seconds <= 0 ||
                options.seconds > RunnerOptions::MaxSeconds)
                return fail("--seconds needs a number of seconds, more than 0 and at most 1e9");
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v || !ParseSeed(*v, options.seed)) return fail("--seed needs a 64-bit whole number");
            // Recorded apart from the value, since --seed 1 equals the default seed.
            options.seedGiven = true;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            options.dataDir = *v;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v || !IsPlainName(*v)) return fail("--scene needs a scene name (letters, digits, '_', '-'), not a path");
            options.firstScene = *v;
        } else if (arg == "--resource-server") {
            const std::string* v = value();
            if (!v || !IsWebAddress(*v)) return fail("--resource-server needs an http:// or https:// address");
            options.resourceServer = *v;
        } else if (arg == "--ca-file") {
            const std::string* v = value();
            std::error_code ec;
            // The error-code form gives false for a path that cannot be examined, where the other
            // form would throw.
            if (!v || v->empty() || !std::filesystem::is_regular_file(*v, ec))
                return fail("--ca-file needs a readable certificate file");
            options.caFile = *v;
        } else if (arg == "--away") {
            const std::string* v = value();
            // Written as !(x >= 0) so that NaN is refused as well.
            if (!v || !ParseNumber(*v, options.awaySeconds) || !(options.awaySeconds >= 0) || options.awaySeconds > 3.0e9)
                return fail("--away needs a number of seconds, 0 or more");
        } else if (arg == "--game-server") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--game-server needs an address");
            options.gameServer = *v;
        } else if (arg == "--background") {
            const std::string* v = value();
            // A missing value is treated like a missing colon, which ends the test below before v
            // is used. "90:30" means at 90 seconds of game time, for 30 seconds.
            const size_t colon = v ? v->find(':') : std::string::npos;
            RunnerOptions::Background background;
            if (colon == std::string::npos || !ParseNumber(v->substr(0, colon), background.at) ||
                !ParseNumber(v->substr(colon + 1), background.seconds) || !(background.at >= 0) ||
                !(background.seconds > 0) || background.at > RunnerOptions::MaxSeconds ||
                background.seconds > RunnerOptions::MaxSeconds)
                return fail("--background needs AT:SECONDS, a game time of 0 or more and a length of more than 0 seconds");
            options.backgrounds.push_back(background);
        } else if (arg == "--ads") {
            const std::string* v = value();
            // A missing value becomes the empty list, which ParseAdOutcomes refuses.
            const auto outcomes = ParseAdOutcomes(v ? *v : std::string());
            if (!outcomes) return fail("--ads needs a comma-separated list of rewarded, closed, failed:CODE, none, silent");
            options.adOutcomes = *outcomes;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--no-autoplay") {
            options.autoplay = false;
        } else if (arg == "--script") {
            const std::string* v = value();
            if (!v || !IsPlainName(*v)) return fail("--script needs a script name (letters, digits, '_', '-'), not a path");
            options.script = *v;
            // The order matters: --no-autoplay after --script switches the player off again,
            // before it has no effect.
            options.autoplay = true;
        } else {
            return fail("unknown option " + arg);
        }
    }
    return options;
}
