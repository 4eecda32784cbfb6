// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our side programs (the manual) on Windows, one running copy of each: asked
// again while the copy started here still runs, that copy's window comes to
// the front instead of another starting. A program file that is missing
// starts nothing and reports nothing: the program never depends on it.
#include <windows.h>

#include <map>
#include <string>

namespace windows {

class ProgramStarter {
public:
    ProgramStarter() = default;
    ~ProgramStarter();
    ProgramStarter(const ProgramStarter&) = delete;
    ProgramStarter& operator=(const ProgramStarter&) = delete;

    // The program as the game names it (".\Manual.EXE"), through the shell's "open".
    void open(const std::string& gamePath);

private:
    std::map<std::string, HANDLE> running_;  // the process started, by the game's path
};

}  // namespace windows
