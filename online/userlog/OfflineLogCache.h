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
// twice).
//
// A replay first renames "log.txt" to "log.replaying", which then also takes the records
// appended meanwhile, and notes the number of each line it is done with (delivered, or
// dropped as undecodable) in "log.replayed" as it goes (written at once, not synced: a kill
// cannot lose it). At its end the lines not done
// become the new "log.txt" (trimmed to MaxRecords), and the two replay files go. So a kill
// during a replay sends at most the one record in flight twice: at the first use in the next
// run the lines not done move back to "log.txt" (unless a "log.txt" shows the replay had
// ended), and so does what a killed run left in the journal.
//
// Every file access goes through one lock, never held across a send; appends are synced.
// Safe from several threads.
class OfflineLogCache {
public:
    static constexpr const char* FileName = "log.txt";
    static constexpr const char* JournalName = "log.pending";
    static constexpr const char* ReplayName = "log.replaying";
    static constexpr const char* ProgressName = "log.replayed";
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
    std::filesystem::path replayPath() const { return m_folder / ReplayName; }
    std::filesystem::path progressPath() const { return m_folder / ProgressName; }
    // The cached lines, in order, a replay's lines not yet done first (tests and tools).
    std::vector<std::string> Lines() const;

private:
    void RecoverLocked();
    void RecoverReplayLocked();
    // Writes log.txt as exactly these lines (the newest MaxRecords), or removes it; false
    // when it could not be written.
    bool ReplaceLocked(std::vector<std::string> lines);
    void AppendLocked(const std::vector<std::string>& lines);
    static std::vector<std::string> ReadLines(const std::filesystem::path& path);
    size_t CountLocked();

    std::filesystem::path m_folder;
    mutable std::mutex m_lock;
    bool m_recovered = false;
    bool m_deleted = false;
    long long m_lineCount = -1;  // lines in log.txt, -1 until counted
    uint64_t m_nextTicket = 1;
    std::set<uint64_t> m_outstanding;
    bool m_replaying = false;          // log.txt is log.replaying for now
    std::set<std::size_t> m_replayDone;  // numbers of the replayed lines done with
};

}  // namespace UserLog::WebAPI
