/*
 * Funnels every log line through Write, which shortens it if needed and hands it to the installed
 * sink or the console under one lock.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

std::mutex s_mutex;
Log::Sink s_sink;

void WriteToConsole(Log::Level level, std::string_view text) {
    std::FILE* out = level == Log::Level::Info ? stdout : stderr;
    const char* prefix = level == Log::Level::Info ? "" : (level == Log::Level::Warning ? "warning: " : "error: ");
    // The view need not end in a null byte, so its length is passed along.
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

void Log::Write(Level level, std::string_view text) {
    // Declared out here because the view points into it until the sink returns.
    std::string cut;
    if (text.size() > MaxLineLength) {
        cut = Excerpt(text, MaxLineLength);
        text = cut;
    }
    // Held while the sink runs, and not recursive: a sink must not log or call SetSink itself.
    std::lock_guard lock(s_mutex);
    if (s_sink)
        s_sink(level, text);
    else
        WriteToConsole(level, text);
}

std::string Log::Excerpt(std::string_view text, size_t maxLength) {
    if (text.size() <= maxLength) return std::string(text);
    // With a limit of 4, three ASCII letters and a three-byte character back up to 3, leaving "3
    // more bytes". The note comes on top of the limit.
    size_t end = maxLength;
    // Not inside a UTF-8 sequence: back up over continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + " ... (" + std::to_string(text.size() - end) + " more bytes)";
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(s_mutex);
    return std::exchange(s_sink, std::move(sink));
}

}  // namespace engine
