// SPDX-License-Identifier: GPL-3.0-or-later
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
    unsigned secondsAllowed = 0;    // ended by SIGALRM after this long (0: no limit)
};

// A folder in memory where the system has one, for tests whose point is not
// the disk and that would only wait for it.
std::filesystem::path memoryBackedBase();

// Runs `body` in a child process and returns what it returned; the child's
// failure to run shows as a text starting with "child:".
std::string inChild(const std::function<std::string()>& body, ChildOptions options = {});

// Starts `body` in a child process that the caller ends.
pid_t startChild(const std::function<void()>& body);

// Another process holding the writers' lock on `path` (created if missing)
// until it is ended; returns once the lock is held.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& path);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    pid_t pid_ = -1;
};

}  // namespace store_testing
