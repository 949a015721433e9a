#pragma once
#include <functional>
#include <string_view>

namespace engine {

// The engine's log. Every line goes to one replaceable sink: by default Info to stdout and
// Warning and Error to stderr; the runner may route it elsewhere and tests capture it
// (LogCapture). Safe to call from any thread; the sink is called under a lock, one line at
// a time.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(Level level, std::string_view text);

    // Installs sink (an empty one restores the default) and answers the one it replaces.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
