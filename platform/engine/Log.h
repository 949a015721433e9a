#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log. Every line goes to one replaceable sink: by default Info to stdout and
// Warning and Error to stderr; the runner may route it elsewhere and tests capture it
// (LogCapture). Safe to call from any thread; the sink is called under a lock, one line at
// a time. A line longer than MaxLineLength bytes (it may quote outside input of any size) is
// cut there, at a character boundary, and ends with a note of how much was cut.
class Log {
public:
    static constexpr size_t MaxLineLength = 4096;

    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Installs sink (an empty one restores the default) and answers the one it replaces.
    static Sink SetSink(Sink sink);

    // text cut to at most maxLength bytes (at a UTF-8 character boundary) with a note of the
    // bytes cut, or text itself when it is short enough.
    static std::string Excerpt(std::string_view text, size_t maxLength);
};

}  // namespace engine
