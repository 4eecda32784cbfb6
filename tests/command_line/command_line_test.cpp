// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own options, read before Qt: what each command line asks for,
// and what is written where for it.
#include "frontend/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/input_bindings.h"

namespace {

using Action = frontend::CommandLine::Action;

struct Case {
    std::vector<const char*> arguments;  // after the program's name
    Action action;
    std::string error;
};

// Names each case by its arguments in the test list.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "[";
    for (const char* a : c.arguments) *os << " " << a;
    *os << " ]";
}

class ParseCommandLine : public testing::TestWithParam<Case> {};

TEST_P(ParseCommandLine, AsksForWhatTheArgumentsSay) {
    const Case& c = GetParam();
    const frontend::CommandLine line = frontend::parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    testing::Values(
        Case{{}, Action::Run, ""}, Case{{"--help"}, Action::Help, ""}, Case{{"-h"}, Action::Help, ""},
        Case{{"--version"}, Action::Version, ""},
        // Help is the fuller answer, whichever comes first.
        Case{{"--version", "--help"}, Action::Help, ""},
        // A mistake anywhere wins: the user learns of it at once.
        Case{{"--version", "--bogus"}, Action::UsageError, "unknown option '--bogus'"},
        Case{{"--help", "-x"}, Action::UsageError, "unknown option '-x'"},
        Case{{"--help=yes"}, Action::UsageError, "unknown option '--help=yes'"},
        Case{{"--"}, Action::UsageError, "unknown option '--'"},
        Case{{"play"}, Action::UsageError, "unexpected argument 'play'"},
        Case{{"-"}, Action::UsageError, "unexpected argument '-'"},
        // Qt's own options pass, with one dash or two, the value apart or after '='.
        Case{{"-platform", "xcb"}, Action::Run, ""}, Case{{"--platform", "wayland"}, Action::Run, ""},
        Case{{"-style=fusion", "-reverse"}, Action::Run, ""},
        // A value is the option's, whatever it looks like: Qt reads it so.
        Case{{"-qwindowtitle", "--help"}, Action::Run, ""},
        Case{{"-platform", "xcb", "--version"}, Action::Version, ""},
        Case{{"-platform"}, Action::UsageError, "option '-platform' needs a value"},
        Case{{"-reverse=1"}, Action::UsageError, "unknown option '-reverse=1'"},
        Case{{"-platformx", "xcb"}, Action::UsageError, "unknown option '-platformx'"}));

struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

Outcome handle(std::vector<const char*> arguments, bool outputFails = false) {
    arguments.insert(arguments.begin(), "/usr/libexec/kestrune/kestrune");
    std::ostringstream out, err;
    if (outputFails) out.setstate(std::ios::badbit);
    Outcome o;
    o.status = frontend::handleCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

TEST(HandleCommandLine, NoArgumentsStartsTheProgramAndWritesNothing) {
    const Outcome o = handle({});
    EXPECT_EQ(o.status, std::nullopt);
    EXPECT_EQ(o.out + o.err, "");
}

TEST(HandleCommandLine, HelpGoesToStandardOutputWithKeysFilesAndEnvironment) {
    const Outcome o = handle({"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(o.out.starts_with(frontend::usageText()));
    for (const char* needed : {"--version", "GAME A", "ACL", "F4", "Esc", "Quillmere/Kestrune.reg", "Manual.EXE",
                               "KESTRUNE_TRACE", "XDG_CONFIG_HOME", "kestrune(6)",
                               "bottom-right corner resizes it"}) {
        EXPECT_NE(o.out.find(needed), std::string::npos) << needed;
    }
    // Every row of the table of keys, by the name [Keys] gives it and its default keys.
    for (const frontend::Action& action : frontend::kActions) {
        const std::string line = "\n  " + std::string(action.name) + std::string(16 - action.name.size(), ' ') +
                                 std::string(action.keys) + ":";
        EXPECT_NE(o.out.find(line), std::string::npos) << action.name;
    }
}

TEST(HandleCommandLine, VersionPrintsTheProjectVersionFirst) {
    const Outcome o = handle({"--version"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(frontend::programVersion(), KESTRUNE_EXPECTED_VERSION);
    EXPECT_TRUE(o.out.starts_with(std::string("kestrune ") + KESTRUNE_EXPECTED_VERSION + "\n")) << o.out;
    EXPECT_NE(o.out.find("GPL-3.0-or-later"), std::string::npos);
}

TEST(HandleCommandLine, RefusedLineNamesTheMistakeAndTheUsageOnStandardErrorWithStatusTwo) {
    const Outcome o = handle({"--bogus"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("kestrune: unknown option '--bogus'\n" + frontend::usageText())) << o.err;
}

TEST(HandleCommandLine, UnwritableAnswerEndsWithStatusOneAndSaysSo) {
    const Outcome o = handle({"--version"}, /*outputFails=*/true);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("cannot write"), std::string::npos);
}

}  // namespace
