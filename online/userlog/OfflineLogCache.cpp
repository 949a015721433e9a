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

void Remove(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) engine::Log::Warning("analytics: cannot remove " + path.string() + ": " + ec.message());
}

}  // namespace

OfflineLogCache::OfflineLogCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

void OfflineLogCache::RecoverLocked() {
    if (m_recovered) return;
    m_recovered = true;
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
    Remove(journalPath());
}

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
    if (m_lineCount < 0) m_lineCount = static_cast<long long>(ReadLinesLocked().size());
    return static_cast<size_t>(m_lineCount);
}

void OfflineLogCache::AppendLocked(const std::vector<std::string>& lines) {
    if (m_deleted || lines.empty()) return;
    std::string error;
    if (CountLocked() + lines.size() > MaxRecords) {
        std::vector<std::string> all = ReadLinesLocked();
        all.insert(all.end(), lines.begin(), lines.end());
        const size_t dropped = all.size() - MaxRecords;
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(dropped));
        engine::Log::Warning("analytics: " + std::string(FileName) + " is full; the oldest " + std::to_string(dropped) +
                             " records are dropped");
        if (engine::AtomicFile::Write(filePath(), JoinLines(all), error)) m_lineCount = static_cast<long long>(all.size());
        else engine::Log::Warning("analytics: " + error);
        return;
    }
    if (engine::AtomicFile::AppendSynced(filePath(), JoinLines(lines), error)) m_lineCount += static_cast<long long>(lines.size());
    else {
        m_lineCount = -1;
        engine::Log::Warning("analytics: " + error);
    }
}

std::vector<std::string> OfflineLogCache::ReadLinesLocked() const {
    const auto text = engine::FileReader::ReadAll(filePath());
    return text ? SplitLines(*text) : std::vector<std::string>{};
}

std::vector<std::string> OfflineLogCache::Lines() const {
    std::lock_guard lock(m_lock);
    return ReadLinesLocked();
}

OfflineLogCache::ReplayResult OfflineLogCache::Replay(const SendLine& send) {
    std::vector<std::string> cached;
    {
        std::lock_guard lock(m_lock);
        RecoverLocked();
        if (m_deleted) return {};
        cached = ReadLinesLocked();
    }
    ReplayResult result;
    std::vector<std::string> failed;
    for (const std::string& line : cached) {
        try {
            if (send(line)) {
                ++result.sent;
            } else {
                ++result.kept;
                failed.push_back(line);
            }
        } catch (const std::exception& e) {
            ++result.dropped;
            engine::Log::Warning(std::string("analytics: a cached record that does not decode is dropped (") + e.what() + ")");
        }
    }
    std::lock_guard lock(m_lock);
    if (m_deleted) return result;
    // Lines appended while the lock was free come after those read; they stay, behind the
    // records that failed again.
    std::vector<std::string> now = ReadLinesLocked();
    const size_t appended = now.size() > cached.size() ? now.size() - cached.size() : 0;
    failed.insert(failed.end(), now.end() - static_cast<std::ptrdiff_t>(appended), now.end());
    std::string error;
    if (failed.empty()) {
        Remove(filePath());
        m_lineCount = 0;
    } else if (engine::AtomicFile::Write(filePath(), JoinLines(failed), error)) {
        m_lineCount = static_cast<long long>(failed.size());
    } else {
        engine::Log::Warning("analytics: " + error);
        m_lineCount = -1;
    }
    return result;
}

void OfflineLogCache::DeleteAll() {
    std::lock_guard lock(m_lock);
    m_deleted = true;
    m_recovered = true;
    m_outstanding.clear();
    Remove(filePath());
    Remove(journalPath());
}

}  // namespace UserLog::WebAPI
