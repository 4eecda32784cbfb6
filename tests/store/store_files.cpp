// SPDX-License-Identifier: GPL-3.0-or-later
#include "store_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace store_testing {

namespace {

// Supplies scratch folders, raw file access and forked processes for the store's tests. The child
// helpers differ in who ends the child: one collects a result through a pipe and waits, one hands
// the pid to the caller, and the lock holder keeps its child until it is destroyed. Children leave
// through _exit, so they never return into the test that forked them.
constexpr uid_t kNobody = 65534;

}  // namespace

TempFolder::TempFolder(const std::filesystem::path& base) {
    std::string pattern = (base / "kestrune-store-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, which then holds
    // the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
    // An unprivileged child must reach the files inside.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A folder that a test made read-only would keep its entries from being deleted, so the
    // owner's rights come back first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
        if (entry.is_directory(ec)) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path memoryBackedBase() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // tellg gives -1 when the open failed; clamped to 0, a missing file reads as empty text.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string inChild(const std::function<std::string()>& body, ChildOptions options) {
    int fds[2];
    if (pipe(fds) != 0) return "child: no pipe";
    const pid_t pid = fork();
    if (pid < 0) return "child: no fork";
    if (pid == 0) {
        close(fds[0]);
        if (options.secondsAllowed) alarm(options.secondsAllowed);
        // The group goes first, because after setuid has given up root the setgid would be
        // refused.
        if (options.unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        if (options.fileSizeLimit >= 0) {
            // A write past the limit then fails with EFBIG, as on a full disk,
            // instead of ending the process.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        }
        const std::string result = body();
        std::string_view rest = result;
        while (!rest.empty()) {
            // A pipe may take only part of the text, so the loop goes on from what was accepted.
            const auto n = write(fds[1], rest.data(), rest.size());
            if (n <= 0) _exit(4);
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        // Skips the destructors of the parent's copied objects, among them a TempFolder that would
        // delete the folder still in use.
        _exit(0);
    }
    // While the parent keeps this end open, the read loop never sees end of file.
    close(fds[1]);
    std::string result;
    char buffer[4096];
    // Drained before waiting, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The number is the raw wait status: on Linux _exit(2) shows as 512 and an alarm as 14.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child: status " + std::to_string(status);
    return result;
}

pid_t startChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    return pid;
}

LockHolder::LockHolder(const std::filesystem::path& path) {
    int fds[2];
    if (pipe(fds) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int fd = open(path.c_str(), O_RDONLY | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        const char held = 1;
        // Sent only once the lock is held; if the child exits earlier, the parent reads end of
        // file and throws.
        if (write(fds[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(fds[1]);
    char held = 0;
    const bool ok = pid_ > 0 && read(fds[0], &held, 1) == 1;
    close(fds[0]);
    if (!ok) throw std::runtime_error("the lock holder did not take the lock");
}

LockHolder::~LockHolder() {
    // kill with -1 would signal every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace store_testing
