#pragma once
// Files and processes for the store's tests: a private folder per test, and
// a body run in a child process (to kill it, to limit its file size, or to
// run it without root's power over permission bits).
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace store_testing {

class TempFolder {
public:
    // In the system's temporary folder, or under `base`.
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string readText(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, const std::string& text);

struct ChildOptions {
    bool unprivileged = false;      // as the user nobody when run by root
    long fileSizeLimit = -1;        // RLIMIT_FSIZE, in bytes
};

// A folder in memory where the system has one, for tests whose point is not
// the disk and that would only wait for it.
std::filesystem::path memoryBackedBase();

// Runs `body` in a child process and returns what it returned; the child's
// failure to run shows as a text starting with "child:".
std::string inChild(const std::function<std::string()>& body, ChildOptions options = {});

// Starts `body` in a child process that the caller ends.
pid_t startChild(const std::function<void()>& body);

}  // namespace store_testing
