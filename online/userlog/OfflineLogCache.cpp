/*
 * Keeps undelivered analytics lines on disk across failed sends, kills and restarts. A line enters
 * through the journal before its first send, moves to log.txt when the send fails, and leaves
 * through a replay, which moves log.txt aside and records its progress by line number. The first
 * Journal, Append or Replay call also recovers what an interrupted run left. Methods ending in
 * Locked expect the caller to hold m_lock. Once DeleteAll has run, the flag it sets makes the
 * writing methods return without touching the files.
 */
#include "online/userlog/OfflineLogCache.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/numbers/IntegerText.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

namespace UserLog::WebAPI {
namespace {

// Blank lines are skipped, so callers may read entry[0] without a check, and replay numbers count
// only the lines returned here.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// The line numbers of a replay's progress file; a last entry without its newline was torn.
std::set<size_t> DoneLines(const std::string& text) {
    std::set<size_t> done;
    // Only text up to the last newline is used: of 3, 12 and an unfinished 1, just 3 and 12 count,
    // as the 1 may be the start of 13. Without a newline rfind gives npos, and adding 1 wraps to
    // 0, so nothing is read.
    for (const std::string& entry : SplitLines(text.substr(0, text.rfind('\n') + 1))) {
        size_t number = 0;
        if (IntegerText::TryRead(entry, number)) done.insert(number);
    }
    return done;
}

// Order is kept, and lines appended during a replay survive because their numbers are not in done:
// A, B, C, D with 0 and 2 done leaves B, D.
std::vector<std::string> NotDone(const std::vector<std::string>& lines, const std::set<size_t>& done) {
    std::vector<std::string> left;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!done.count(i)) left.push_back(lines[i]);
    return left;
}

void Remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) engine::Log::Warning("analytics: cannot remove " + path.string() + ": " + ec.message());
}

}  // namespace

OfflineLogCache::OfflineLogCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

void OfflineLogCache::RecoverReplayLocked() {
    if (!std::filesystem::exists(replayPath())) {
        // Numbers without their replay file mean nothing and would mark lines of the next replay
        // as done.
        Remove(progressPath());
        return;
    }
    // A log.txt beside the replay file was written by the replay's end: it holds the lines left.
    if (!std::filesystem::exists(filePath())) {
        std::set<size_t> done = DoneLines(engine::FileReader::ReadAll(progressPath()).value_or(""));
        std::vector<std::string> left = NotDone(ReadLines(replayPath()), done);
        engine::Log::Info("analytics: an interrupted replay left " + std::to_string(left.size()) + " records");
        if (!ReplaceLocked(std::move(left))) {
            // The replay files stay the cache until a later run manages.
            m_replaying = true;
            m_replayDone = std::move(done);
            return;
        }
    }
    // The replay file goes first. Were the progress file removed first, a kill between the two
    // could leave delivered lines looking unsent.
    Remove(replayPath());
    Remove(progressPath());
}

bool OfflineLogCache::ReplaceLocked(std::vector<std::string> lines) {
    if (lines.size() > MaxRecords) {
        const size_t dropped = lines.size() - MaxRecords;
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(dropped));
        engine::Log::Warning("analytics: " + std::string(FileName) + " is full; the oldest " + std::to_string(dropped) +
                             " records are dropped");
    }
    std::string error;
    if (lines.empty()) {
        Remove(filePath());
        m_lineCount = 0;
        return true;
    }
    if (engine::AtomicFile::Write(filePath(), JoinLines(lines), error)) {
        m_lineCount = static_cast<long long>(lines.size());
        return true;
    }
    engine::Log::Warning("analytics: " + error);
    m_lineCount = -1;
    return false;
}

void OfflineLogCache::RecoverLocked() {
    if (m_recovered) return;
    m_recovered = true;
    // Replay files come first: the append below may create log.txt, which would be taken as proof
    // that the replay had ended, and its remaining lines would be deleted.
    RecoverReplayLocked();
    const auto text = engine::FileReader::ReadAll(journalPath());
    if (!text) return;
    // "+<ticket> <line>" puts a record on its way, "-<ticket>" settles it. A line torn by a
    // kill is a record whose send never started.
    std::map<uint64_t, std::string> open;
    for (const std::string& entry : SplitLines(*text)) {
        const size_t space = entry.find(' ');
        uint64_t ticket = 0;
        if (entry[0] == '+' && space != std::string::npos &&
            IntegerText::TryRead(std::string_view(entry).substr(1, space - 1), ticket))
            open[ticket] = entry.substr(space + 1);
        else if (entry[0] == '-' && IntegerText::TryRead(std::string_view(entry).substr(1), ticket))
            open.erase(ticket);
        else
            engine::Log::Warning("analytics: a damaged journal entry is dropped");
    }
    std::vector<std::string> unsettled;
    for (auto& [ticket, line] : open) unsettled.push_back(std::move(line));
    if (!unsettled.empty()) {
        engine::Log::Info("analytics: " + std::to_string(unsettled.size()) + " records of an interrupted run kept for later");
        AppendLocked(unsettled);
    }
    // Ticket numbers start at 1 in each run, so old entries must be gone before Journal writes new
    // ones. The removal follows the append so that a kill in between duplicates records instead of
    // losing them.
    Remove(journalPath());
}

// Tickets start at 1, which leaves 0 free for callers to mean that nothing was journalled. A
// failed write is only logged, and the caller still gets its ticket.
uint64_t OfflineLogCache::Journal(const std::string& line) {
    std::lock_guard lock(m_lock);
    RecoverLocked();
    const uint64_t ticket = m_nextTicket++;
    if (m_deleted) return ticket;
    std::string error;
    if (!engine::AtomicFile::AppendSynced(journalPath(), "+" + std::to_string(ticket) + " " + line + "\n", error))
        engine::Log::Warning("analytics: " + error);
    m_outstanding.insert(ticket);
    return ticket;
}

void OfflineLogCache::Settle(uint64_t ticket) {
    std::lock_guard lock(m_lock);
    if (m_outstanding.erase(ticket) == 0 || m_deleted) return;
    // With nothing on its way the whole journal can go: with tickets 1 and 2 open, settling 1 adds
    // "-1" and settling 2 removes the file.
    if (m_outstanding.empty()) {
        Remove(journalPath());
        return;
    }
    // Not synced: a settlement lost to a crash at worst sends the record twice.
    std::string error;
    if (!engine::AtomicFile::AppendSynced(journalPath(), "-" + std::to_string(ticket) + "\n", error))
        engine::Log::Warning("analytics: " + error);
}

void OfflineLogCache::Append(const std::string& line) {
    std::lock_guard lock(m_lock);
    RecoverLocked();
    AppendLocked({line});
}

size_t OfflineLogCache::CountLocked() {
    if (m_lineCount < 0) m_lineCount = static_cast<long long>(ReadLines(filePath()).size());
    return static_cast<size_t>(m_lineCount);
}

void OfflineLogCache::AppendLocked(const std::vector<std::string>& lines) {
    if (m_deleted || lines.empty()) return;
    std::string error;
    // During a replay the lines join the file being replayed; its end trims.
    if (m_replaying) {
        if (!engine::AtomicFile::AppendSynced(replayPath(), JoinLines(lines), error))
            engine::Log::Warning("analytics: " + error);
        return;
    }
    // 9999 stored lines plus 2 new ones make 10001, so the file is rewritten without its oldest
    // line; plus 1 makes exactly 10000 and is a plain append.
    if (CountLocked() + lines.size() > MaxRecords) {
        std::vector<std::string> all = ReadLines(filePath());
        all.insert(all.end(), lines.begin(), lines.end());
        ReplaceLocked(std::move(all));
        return;
    }
    if (engine::AtomicFile::AppendSynced(filePath(), JoinLines(lines), error)) m_lineCount += static_cast<long long>(lines.size());
    else {
        m_lineCount = -1;
        engine::Log::Warning("analytics: " + error);
    }
}

std::vector<std::string> OfflineLogCache::ReadLines(const std::filesystem::path& path) {
    const auto text = engine::FileReader::ReadAll(path);
    return text ? SplitLines(*text) : std::vector<std::string>{};
}

std::vector<std::string> OfflineLogCache::Lines() const {
    std::lock_guard lock(m_lock);
    if (m_replaying) return NotDone(ReadLines(replayPath()), m_replayDone);
    return ReadLines(filePath());
}

OfflineLogCache::ReplayResult OfflineLogCache::Replay(const SendLine& send) {
    std::vector<std::string> cached;
    {
        std::lock_guard lock(m_lock);
        RecoverLocked();
        // m_replaying also stops a second replay, from another thread or after one whose remaining
        // lines could not be written.
        if (m_deleted || m_replaying || !std::filesystem::exists(filePath())) return {};
        std::error_code ec;
        std::filesystem::rename(filePath(), replayPath(), ec);
        if (ec) {
            engine::Log::Warning("analytics: cannot start the replay: " + ec.message());
            return {};
        }
        m_replaying = true;
        m_replayDone.clear();
        cached = ReadLines(replayPath());
    }
    // The sends run without the lock, so other threads can journal and append meanwhile; their
    // lines come after those in cached and are not tried in this replay.
    ReplayResult result;
    for (size_t i = 0; i < cached.size(); ++i) {
        bool done = false;
        try {
            done = send(cached[i]);
            ++(done ? result.sent : result.kept);
        } catch (const std::exception& e) {
            done = true;
            ++result.dropped;
            engine::Log::Warning(std::string("analytics: a cached record that does not decode is dropped (") + e.what() + ")");
        }
        if (!done) continue;
        std::lock_guard lock(m_lock);
        if (m_deleted) break;
        m_replayDone.insert(i);
        std::string error;
        // Not synced: it has to outlive a kill, not a power loss (which at worst sends again).
        if (!engine::AtomicFile::Append(progressPath(), std::to_string(i) + "\n", error))
            engine::Log::Warning("analytics: " + error);
    }
    std::lock_guard lock(m_lock);
    if (m_deleted) return result;
    // The lines not done: those that failed again, then those appended meanwhile. When they
    // cannot be written the replay files stay the cache.
    if (!ReplaceLocked(NotDone(ReadLines(replayPath()), m_replayDone))) return result;
    m_replaying = false;
    m_replayDone.clear();
    Remove(replayPath());
    Remove(progressPath());
    return result;
}

void OfflineLogCache::DeleteAll() {
    std::lock_guard lock(m_lock);
    // A replay in progress sees this flag before it writes anything more, so the files removed
    // here do not come back.
    m_deleted = true;
    m_recovered = true;
    m_outstanding.clear();
    Remove(filePath());
    Remove(journalPath());
    Remove(replayPath());
    Remove(progressPath());
}

}  // namespace UserLog::WebAPI
