// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own command-line options, read before anything of Qt is
// made: --help and --version answer without a display, and a mistyped option
// ends the program before a window shows. Qt's own options (-platform NAME,
// -style NAME, ...) pass through to QApplication untouched.
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace frontend {

struct CommandLine {
    enum class Action {
        Run,         // start the program as usual
        Help,        // print the help on standard output
        Version,     // print the version on standard output
        UsageError,  // print `error` and the usage on standard error
    };
    Action action = Action::Run;
    std::string error;  // why the command line was refused, for UsageError
};

// Reads every argument after the program's name. A mistake anywhere wins over
// --help and --version, and --help over --version.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// The project's version, as the build defines it once.
std::string_view programVersion();
std::string usageText();
std::string helpText();

// Acts on the command line: an exit status when the program should end (0
// after the help or the version, also when their reader has gone; 1 when they
// cannot be written; 2 after a usage error), nothing when it should start.
// A closed pipe is only seen as such when SIGPIPE is ignored or handled meanwhile.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
std::optional<int> handleCommandLine(int argc, char** argv);

}  // namespace frontend
