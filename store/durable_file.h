#pragma once
// The file operations under the store: a file read whole, a file held under an
// exclusive lock while it is read and replaced, and a replacement that is
// atomic and durable, so a crash or a kill at any moment leaves the old file
// or the new one, never a broken one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace store {

enum class ReadStatus { Read, CannotOpen, CannotRead };

// The whole file into `text`; it is not created when missing.
ReadStatus readFile(const std::filesystem::path& path, std::string& text);

// Creates the folder (and those above it) and the file when missing, then
// waits for the exclusive lock. Writers lock the file itself; since a write
// replaces the file, a lock that was granted on a file already replaced is
// dropped and taken again on the new one.
class LockedFile {
public:
    static std::optional<LockedFile> open(const std::filesystem::path& path);
    LockedFile(LockedFile&& other) noexcept;
    LockedFile& operator=(LockedFile&&) = delete;
    ~LockedFile();

    bool isEmpty() const;
    // The current content; nothing when it cannot be read.
    std::optional<std::string> read();
    // Replaces the file with `text` and the same permissions: a temporary
    // file in the same folder, written and flushed to the disk, renamed over
    // the file, and the folder flushed. False when any step fails, the file
    // then being as it was.
    bool replace(std::string_view text);

private:
    LockedFile(std::filesystem::path path, int fd, unsigned mode) : path_(std::move(path)), fd_(fd), mode_(mode) {}
    std::filesystem::path path_;
    int fd_ = -1;
    unsigned mode_ = 0;
};

}  // namespace store
