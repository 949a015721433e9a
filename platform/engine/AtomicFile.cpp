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
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return !sync || ::fsync(fd) == 0;
}

bool WriteAllSynced(int fd, std::string_view contents) { return WriteAll(fd, contents, true); }

}  // namespace

// The player deleted the game's local data in this run: nothing is written there again.
static bool Sealed(const std::filesystem::path& path, std::string& error) {
    if (!Application::isLocalDataSealed() || !Application::IsLocalDataPath(path)) return false;
    error = "the local data was deleted in this run: " + path.string() + " is not written";
    return true;
}

bool AtomicFile::AppendSynced(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    return AppendTo(path, contents, true, error);
}

bool AtomicFile::Append(const std::filesystem::path& path, std::string_view contents, std::string& error) {
    return AppendTo(path, contents, false, error);
}

bool AtomicFile::AppendTo(const std::filesystem::path& path, std::string_view contents, bool sync, std::string& error) {
    if (Sealed(path, error)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, contents, sync);
    if (!ok) error = "cannot write " + path.string() + ": " + std::strerror(errno);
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
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAllSynced(fd, contents);
    if (!ok) error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace engine
