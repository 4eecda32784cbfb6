// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file operations under the store: a file read whole, a file held under an
// exclusive lock while it is read and replaced, and a replacement that is
// atomic and durable, so a crash or a kill at any moment leaves the old file
// or the new one, never a broken one. Only regular files are read or written:
// a FIFO, a device or a folder under the file's name is refused, never waited
// on or read without end.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace store {

// A real file holds two short lines; a megabyte is thousands of times that,
// and anything larger is not ours to read on the window's thread.
inline constexpr std::size_t kLargestFile = std::size_t{1} << 20;

// CannotRead: not a regular file, larger than `largest`, or a read error.
enum class ReadStatus { Read, CannotOpen, CannotRead };

// The whole file into `text`; it is not created when missing. A file of
// smaller promise may ask for a smaller `largest`.
ReadStatus readFile(const std::filesystem::path& path, std::string& text, std::size_t largest = kLargestFile);

// Creates the folder (and those above it) and the file when missing, then
// waits for the exclusive lock. Writers lock the file itself; since a write
// replaces the file, a lock that was granted on a file already replaced is
// dropped and taken again on the new one. A symbolic link is followed to its
// target, which is the file locked and replaced: the link stays a link.
// On Windows, where a file held open cannot be replaced, the lock is on a
// file beside it (its name and ".lock") that is never replaced.
class LockedFile {
public:
    // A write takes milliseconds; a lock held longer belongs to something
    // stuck, and the window must not freeze behind it.
    static constexpr std::chrono::milliseconds kLockWait{1000};
    enum class Failure {
        CannotOpen,  // no folder, no permission, or not a regular file
        Busy,        // another holder kept the lock for the whole wait
    };

    static std::variant<LockedFile, Failure> open(const std::filesystem::path& path,
                                                  std::chrono::milliseconds lockWait = kLockWait);
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&&) = delete;
    ~LockedFile();

    bool isEmpty() const;
    // The current content; nothing when it cannot be read whole or is
    // larger than `largest`.
    std::optional<std::string> read(std::size_t largest = kLargestFile);
    // Replaces the file with `text` and the same permissions: a temporary
    // file in the same folder, written and flushed to the disk, renamed over
    // the file, and the folder flushed. False when any step fails, or when
    // the text is more than a later read would take; the file is then as it
    // was.
    bool replace(std::string_view text);

private:
    // A file descriptor, or on Windows the lock file's handle.
    using Handle = std::intptr_t;
    LockedFile(std::filesystem::path path, Handle fd, unsigned mode) : path_(std::move(path)), fd_(fd), mode_(mode) {}
    std::filesystem::path path_;
    Handle fd_ = -1;
    unsigned mode_ = 0;
};

}  // namespace store
