// SPDX-License-Identifier: GPL-3.0-or-later
// The same promises as on POSIX systems, with Windows' own calls: a file held
// open cannot be renamed over, so writers lock a file beside it instead.
#include "store/durable_file.h"

#include <windows.h>

#include <cstdint>
#include <thread>

namespace store {

namespace {

// Reads, locks and replaces a file through Win32 handles. LockedFile::open makes the folder, the
// file and the lock file, then keeps only the lock handle, in fd_. The other operations reach the
// data file by its path on each call, so this object holds no handle on it that would stop the
// rename in replace. The lock holds back only those who take the same lock file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closes its handle when the scope ends, early returns included. Copying is deleted because two
// owners would close one handle twice.
class Closing {
public:
    explicit Closing(HANDLE h) : h_(h) {}
    Closing(const Closing&) = delete;
    Closing& operator=(const Closing&) = delete;
    ~Closing() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_;
};

// Sharing everything lets a second process open the lock file while the first holds it, and so
// wait in lockUntil instead of failing here.
HANDLE openShared(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A disk file: a pipe, a device or a folder under the name is not ours.
bool isRegular(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool readAll(HANDLE h, std::string& text, std::size_t largest) {
    text.clear();
    LARGE_INTEGER size{};
    if (!isRegular(h) || !GetFileSizeEx(h, &size)) return false;
    if (static_cast<std::uint64_t>(size.QuadPart) > largest) return false;
    text.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(h, buffer, sizeof buffer, &n, nullptr)) return false;
        if (n == 0) return true;
        // The file may have grown since its size was checked, so the limit is tested again before
        // each append.
        if (text.size() + n > largest) return false;
        text.append(buffer, n);
    }
}

bool writeAll(HANDLE h, std::string_view text) {
    while (!text.empty()) {
        DWORD n = 0;
        // WriteFile takes its count as a DWORD, so a longer text goes out in pieces of at most 1
        // GiB.
        const DWORD chunk = text.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(text.size());
        if (!WriteFile(h, text.data(), chunk, &n, nullptr)) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::filesystem::path lockPath(const std::filesystem::path& path) {
    auto lock = path;
    lock += ".lock";
    return lock;
}

enum class Lock { Taken, Busy, Failed };

Lock lockUntil(HANDLE h, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        OVERLAPPED at{};
        // Locks the single byte at offset 0, which works on an empty lock file because a range may
        // lie past the end. Failing at once, instead of blocking, lets the loop look at the
        // deadline about every 5 ms.
        if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return Lock::Taken;
        if (GetLastError() != ERROR_LOCK_VIOLATION) return Lock::Failed;
        if (std::chrono::steady_clock::now() >= deadline) return Lock::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

ReadStatus readFile(const std::filesystem::path& path, std::string& text, std::size_t largest) {
    Closing file(openShared(path, GENERIC_READ, OPEN_EXISTING));
    if (!file.ok()) return ReadStatus::CannotOpen;
    return readAll(file.get(), text, largest) ? ReadStatus::Read : ReadStatus::CannotRead;
}

std::variant<LockedFile, LockedFile::Failure> LockedFile::open(const std::filesystem::path& path,
                                                               std::chrono::milliseconds lockWait) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) return Failure::CannotOpen;
    }
    {
        // Creates a missing file and leaves an existing one's content alone. The handle closes
        // with this block, before the wait for the lock.
        Closing file(openShared(path, GENERIC_READ, OPEN_ALWAYS));
        if (!file.ok() || !isRegular(file.get())) return Failure::CannotOpen;
    }
    const HANDLE lock = openShared(lockPath(path), GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (lock == INVALID_HANDLE_VALUE) return Failure::CannotOpen;
    if (const Lock taken = lockUntil(lock, deadline); taken != Lock::Taken) {
        CloseHandle(lock);
        return taken == Lock::Busy ? Failure::Busy : Failure::CannotOpen;
    }
    // The result now owns the lock handle and its destructor closes it. The mode is 0 because
    // nothing here uses permission bits.
    return LockedFile(path, reinterpret_cast<Handle>(lock), 0);
}

LockedFile::LockedFile(LockedFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), mode_(other.mode_) {
    // Without this the moved-from object would close the handle too and release the lock early.
    other.fd_ = -1;
}

LockedFile::~LockedFile() {
    // Closing the handle releases the lock.
    if (fd_ != -1) CloseHandle(reinterpret_cast<HANDLE>(fd_));
}

bool LockedFile::isEmpty() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &data)) return true;
    return data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}

std::optional<std::string> LockedFile::read(std::size_t largest) {
    std::string text;
    // fd_ is the lock file's handle, so the content has to be opened by path.
    if (readFile(path_, text, largest) != ReadStatus::Read) return std::nullopt;
    return text;
}

bool LockedFile::replace(std::string_view text) {
    if (text.size() > kLargestFile) return false;
    auto temporary = path_;
    temporary += ".tmp";
    // A leftover under this name would make CREATE_NEW below fail.
    DeleteFileW(temporary.c_str());
    bool ok;
    {
        // Opened without sharing, so the block must close it before the rename can move it.
        Closing file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                 nullptr));
        if (!file.ok()) return false;
        ok = writeAll(file.get(), text) && FlushFileBuffers(file.get());
    }
    // Write-through: the rename is on the disk when it returns.
    if (ok) ok = MoveFileExW(temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}

}  // namespace store
