// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace store {

namespace {

// Up to `largest` bytes; false for a read error or a file larger than that.
bool readAll(int fd, std::string& text, std::size_t largest) {
    text.clear();
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<std::uint64_t>(st.st_size) > largest) return false;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<std::size_t>(n) > largest) return false;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Non-blocking, so that a FIFO under the file's name is refused at once
// instead of waiting for a writer that never comes.
int openNonBlocking(const std::filesystem::path& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// The file that `path` names once the symbolic links of its last part are
// followed; a link to a file not there yet names that file. Nothing for a
// loop of links.
std::optional<std::filesystem::path> followLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const auto n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(target);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

enum class Lock { Taken, Busy, Failed };

// Takes the lock, or gives up when another holder keeps it past `deadline`.
Lock lockUntil(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Lock::Failed;
        if (std::chrono::steady_clock::now() >= deadline) return Lock::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const auto n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The folders a config file needs are private to the user.
bool makeFolders(const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (errno != ENOENT) return false;
    if (folder.has_parent_path() && folder.parent_path() != folder && !makeFolders(folder.parent_path())) return false;
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Makes a rename durable; a file system that cannot flush a folder says so
// with EINVAL, and there the rename is as durable as it gets.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

}  // namespace

ReadStatus readFile(const std::filesystem::path& path, std::string& text, std::size_t largest) {
    const int fd = openNonBlocking(path, O_RDONLY);
    if (fd < 0) return ReadStatus::CannotOpen;
    const bool ok = readAll(fd, text, largest);
    ::close(fd);
    return ok ? ReadStatus::Read : ReadStatus::CannotRead;
}

std::variant<LockedFile, LockedFile::Failure> LockedFile::open(const std::filesystem::path& named,
                                                               std::chrono::milliseconds lockWait) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    if (!makeFolders(named.parent_path())) return Failure::CannotOpen;
    const auto path = followLinks(named);
    if (!path) return Failure::CannotOpen;
    for (;;) {
        // Read-only is enough for the lock, and works on a file whose
        // permissions forbid writing it in place.
        const int fd = openNonBlocking(*path, O_RDONLY | O_CREAT);
        if (fd < 0) return Failure::CannotOpen;
        if (!isRegular(fd)) {
            ::close(fd);
            return Failure::CannotOpen;
        }
        if (const Lock lock = lockUntil(fd, deadline); lock != Lock::Taken) {
            ::close(fd);
            return lock == Lock::Busy ? Failure::Busy : Failure::CannotOpen;
        }
        struct stat held {};
        struct stat current {};
        if (fstat(fd, &held) != 0) {
            ::close(fd);
            return Failure::CannotOpen;
        }
        const bool same = stat(path->c_str(), &current) == 0;
        const int statError = errno;
        if (same && held.st_dev == current.st_dev && held.st_ino == current.st_ino)
            return LockedFile(*path, fd, static_cast<unsigned>(held.st_mode & 07777));
        ::close(fd);
        if (!same && statError != ENOENT) return Failure::CannotOpen;
    }
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), mode_(other.mode_) {
    other.fd_ = -1;
}

LockedFile::~LockedFile() {
    if (fd_ >= 0) ::close(static_cast<int>(fd_));
}

bool LockedFile::isEmpty() const {
    struct stat st {};
    return fstat(static_cast<int>(fd_), &st) == 0 && st.st_size == 0;
}

std::optional<std::string> LockedFile::read(std::size_t largest) {
    if (lseek(static_cast<int>(fd_), 0, SEEK_SET) != 0) return std::nullopt;
    std::string text;
    if (!readAll(static_cast<int>(fd_), text, largest)) return std::nullopt;
    return text;
}

bool LockedFile::replace(std::string_view text) {
    if (text.size() > kLargestFile) return false;
    // One name is enough: only the holder of the lock writes it, and a
    // leftover of a writer killed before its rename is cleared here.
    auto temporary = path_;
    temporary += ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = fchmod(fd, mode_) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return syncFolder(path_.parent_path());
}

}  // namespace store
