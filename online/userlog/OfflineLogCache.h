#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace UserLog::WebAPI {

// The analytics records waiting on disk, as encoded lines (CachingLogInfo).
//
// "log.txt" holds the records whose delivery failed, one line each, at most MaxRecords (the
// oldest go first, with a warning). "log.pending" is the journal of records on their way: a
// record is journalled, synced to disk, before its first send and settled once it was
// delivered or put in "log.txt", so a killed process loses none (at worst one is sent
// twice). At the first use in a run, what a killed run left in the journal moves to
// "log.txt". Every file access goes through one lock, never held across a send; appends are
// synced; a replay replaces "log.txt" at once (temporary file, rename) with the records that
// failed again plus any appended meanwhile. Safe from several threads.
class OfflineLogCache {
public:
    static constexpr const char* FileName = "log.txt";
    static constexpr const char* JournalName = "log.pending";
    static constexpr std::size_t MaxRecords = 10000;

    struct ReplayResult {
        int sent = 0;
        int kept = 0;
        int dropped = 0;  // lines that did not decode
    };
    // Sends one line: true when delivered, false when it must stay; throws
    // std::invalid_argument for a line that does not decode (it is dropped).
    using SendLine = std::function<bool(const std::string& line)>;

    explicit OfflineLogCache(std::filesystem::path folder);

    // Puts a record on its way in the journal; the ticket settles it.
    uint64_t Journal(const std::string& line);
    // The journalled record was delivered or cached.
    void Settle(uint64_t ticket);
    // Appends a record whose delivery failed.
    void Append(const std::string& line);
    // Sends every cached record; the file then holds those that failed again and those
    // appended meanwhile, or is gone when none is left.
    ReplayResult Replay(const SendLine& send);
    // Removes both files; nothing is written through this cache afterwards.
    void DeleteAll();

    std::filesystem::path filePath() const { return m_folder / FileName; }
    std::filesystem::path journalPath() const { return m_folder / JournalName; }
    // The cached lines, in order (tests and tools).
    std::vector<std::string> Lines() const;

private:
    void RecoverLocked();
    void AppendLocked(const std::vector<std::string>& lines);
    std::vector<std::string> ReadLinesLocked() const;
    size_t CountLocked();

    std::filesystem::path m_folder;
    mutable std::mutex m_lock;
    bool m_recovered = false;
    bool m_deleted = false;
    long long m_lineCount = -1;  // lines in log.txt, -1 until counted
    uint64_t m_nextTicket = 1;
    std::set<uint64_t> m_outstanding;
};

}  // namespace UserLog::WebAPI
