// The analytics records a run left on disk and the user-log server's answer: the input up to
// its first NUL byte is "log.txt", the rest "log.pending"; the cache recovers the journal and
// replays every line, each rebuilt as its record and written out as the request would be, and
// the whole input is read as a server answer.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "online/userlog/CUserLogWriter.h"
#include "online/userlog/CachingLogInfo.h"
#include "online/userlog/OfflineLogCache.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "whisk-fuzz-log-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()) ? pattern : ".");
    }();
    return folder;
}

void Put(const std::filesystem::path& file, std::string_view contents) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return;
    std::fwrite(contents.data(), 1, contents.size(), out);
    std::fclose(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    using namespace UserLog::WebAPI;
    const std::string_view text = fuzz::Text(data, size);
    const size_t split = std::min(text.find('\0'), text.size());
    OfflineLogCache cache(Folder());
    Put(cache.filePath(), text.substr(0, split));
    Put(cache.journalPath(), split < text.size() ? text.substr(split + 1) : std::string_view());
    bool keep = false;
    cache.Replay([&](const std::string& line) {
        const auto cached = CachingLogInfo::FromLine(line);
        (void)cached->ToLine();
        const auto record = cached->ConvertUserLog({5, "en", "fuzz"});
        (void)record->ToJson();
        (void)CachingLogInfo::Encode(*record);
        keep = !keep;
        return !keep;
    });
    cache.DeleteAll();
    std::string error;
    (void)CUserLogWriter::ReadResponse(std::string(text), error);
    return 0;
}
