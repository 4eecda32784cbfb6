// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file made anew in a folder under the first free name, written whole or
// not at all: made exclusively, so never through a symbolic link planted
// under the name and never over a file, and a failure says why as the system
// does ("No space left on device").
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace drivers {

// The system calls a new file is written with; a test puts failing ones in
// their place (a disk that fills up during the write).
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* bytes, size_t size)> write;

    static FileCalls system();
};

struct NewFile {
    std::string path;   // where it went; empty when nothing was written
    std::string error;  // why not
};

// Writes `bytes` to `folder`/`stem``extension`, or, where anything (a
// dangling link too) has that name, to `stem (2)``extension` and on. Nothing
// is left behind when a write fails.
NewFile writeNewFile(const std::string& folder, const std::string& stem, const std::string& extension,
                     std::string_view bytes, const FileCalls& calls = FileCalls::system());

}  // namespace drivers
