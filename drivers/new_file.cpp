// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "frontend/screenshot_text.h"

namespace drivers {
namespace {

std::string why(int error) { return std::generic_category().message(error); }

// Every byte, or the reason the file could not take them all.
int writeAll(int fd, std::string_view bytes, const FileCalls& calls) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // A file system that reserves its room late says it is full only here.
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

FileCalls FileCalls::system() {
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }};
}

NewFile writeNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                     std::string_view bytes, const FileCalls& calls) {
    const std::string base = folder.ends_with('/') ? folder : folder + "/";
    // Two shots in one second are numbered.
    for (int n = 1; n <= frontend::kMostNumbered; ++n) {
        const std::string path = base + frontend::numberedName(stem, extension, n);
        // O_EXCL fails on any name that is taken, a link included, and never follows one.
        const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return {{}, why(errno)};
        int error = writeAll(fd, bytes, calls);
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error == 0) return {path, {}};
        ::unlink(path.c_str());
        return {{}, why(error)};
    }
    return {{}, why(EEXIST)};
}

}  // namespace drivers
