/*
 * Writes files so that they survive a crash, and refuses paths in a sealed data folder. Write
 * checks the seal and hands over to WriteDeviceFile, which fills a temporary file, syncs it,
 * renames it over the target and then syncs the folder. Both append calls go through AppendTo,
 * which writes in place. One process-wide lock covers the writing and the two shared name strings.
 */
#include "platform/engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/Application.h"

namespace engine {
namespace {

// Writes all of contents to fd, and syncs it when asked.
bool WriteAll(int fd, std::string_view contents, bool sync) {
    const char* data = contents.data();
    size_t left = contents.size();
    // write may take fewer bytes than asked: if 4 of 10 are taken, data moves on by 4 and 6 are
    // left for the next turn. Empty contents skip the loop but are still synced when asked.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return !sync || ::fsync(fd) == 0;
}

// Recursive, so a thread that already holds it through HoldWrites can call the write operations
// without blocking itself.
std::recursive_mutex s_writing;
// Names a write builds, kept (under s_writing) so that a write makes no new string for them.
std::string s_temporary;
std::string s_folder;

// Flushes the folder of path, so that a file made or renamed in it stays after a crash.
bool SyncFolder(const std::filesystem::path& path, std::string& error) {
    const std::string& name = path.native();
    const std::size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        s_folder.assign(".");
    } else {
        // Steps back over repeated slashes: "/a/b.txt" gives "/a" and "a//b" gives "a".
        const std::size_t end = name.find_last_not_of('/', slash);
        s_folder.assign(name, 0, end == std::string::npos ? 1 : end + 1);  // "/" alone is the root
    }
    const int fd = ::open(s_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    // The message is built before close, which could change errno.
    if (!ok) error = "cannot sync the folder " + s_folder + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

bool WriteAllSynced(int fd, std::string_view contents) { return WriteAll(fd, contents, true); }

}  // namespace

// The player deleted the game's local data in this run: nothing is written there again.
static bool Sealed(const std::filesystem::path& path, std::string& error) {
    // Paths outside the data folder stay writable after the seal.
    if (!Application::isLocalDataSealed() || !Application::IsLocalDataPath(path)) return false;
    error = "the local data was deleted in this run: " + path.string() + " is not written";
    return true;
}

std::unique_lock<std::recursive_mutex> AtomicFile::HoldWrites() { return std::unique_lock(s_writing); }

bool AtomicFile::AppendSynced(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    return AppendTo(path, contents, true, error);
}

bool AtomicFile::Append(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    return AppendTo(path, contents, false, error);
}

bool AtomicFile::AppendTo(const std::filesystem::path& path, std::string_view contents, bool sync, std::string& error) {
    if (Sealed(path, error)) return false;
    const auto hold = HoldWrites();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, contents, sync);
    if (!ok) error = "cannot write " + path.string() + ": " + std::strerror(errno);
    // close can report a write error that came late, so it counts as a failure; an earlier error
    // keeps its own message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
    }
    return ok;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    if (Sealed(path, error)) return false;
    return WriteDeviceFile(path, contents, error);
}

bool AtomicFile::WriteDeviceFile(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    const auto hold = HoldWrites();
    std::string& temporary = s_temporary;
    // The temporary file sits beside the target because rename cannot cross file systems.
    temporary.assign(path.native()).append(".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    bool ok = WriteAllSynced(fd, contents);
    if (!ok) error = "cannot write " + temporary + ": " + std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + temporary + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    }
    if (!ok) ::unlink(temporary.c_str());
    // The folder is synced last, since it is the rename that has to be made lasting.
    return ok && SyncFolder(path, error);
}

}  // namespace engine
