// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/command_line.h"

#include <cerrno>

#include <algorithm>
#include <array>
#include <iostream>
#include <ostream>
#include <utility>

#include "frontend/key_list.h"

namespace frontend {
namespace {

// Qt's documented options of QGuiApplication and QApplication. Qt takes them
// with one dash or two, and a value either as the next argument or after '='.
struct QtOption {
    // Held without dashes, since the parser strips one or two before it looks the name up.
    std::string_view name;
    bool takesValue;
};
// An option absent from this table is refused before Qt can see it, and a wrong takesValue would
// make the parser skip or misread the argument that follows.
constexpr std::array kQtOptions{
    QtOption{"platform", true},      QtOption{"platformpluginpath", true}, QtOption{"platformtheme", true},
    QtOption{"plugin", true},        QtOption{"qwindowgeometry", true},    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},  QtOption{"session", true},            QtOption{"display", true},
    QtOption{"geometry", true},      QtOption{"style", true},              QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true}, QtOption{"reverse", false},           QtOption{"widgetcount", false},
    QtOption{"nograb", false},       QtOption{"dograb", false},            QtOption{"sync", false},
};

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid; null means the name is unknown.
const QtOption* findQtOption(std::string_view name) {
    const auto it = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                 [name](const QtOption& o) { return o.name == name; });
    return it == kQtOptions.end() ? nullptr : &*it;
}

// The text carries no program name or line end, as handleCommandLine adds both when it prints.
CommandLine refuse(std::string error) { return {CommandLine::Action::UsageError, std::move(error)}; }

}  // namespace

std::string_view programVersion() { return KESTRUNE_VERSION; }

// Checks every argument before choosing an action, so an error wins wherever it stands: "--help
// --bogus" is a usage error, not help. With both asked for, help comes before version. Qt's
// options are only checked here and leave no mark in the result, so a line made of them alone
// yields the default CommandLine.
CommandLine parseCommandLine(std::span<const char* const> arguments) {
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view arg = arguments[i];
        if (arg == "-h" || arg == "--help") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        // The length test comes first, which keeps arg[0] from being read in an empty argument; it
        // also refuses a lone "-".
        if (arg.size() < 2 || arg[0] != '-') return refuse("unexpected argument '" + std::string(arg) + "'");
        // "-style" and "--style" both become "style". A bare "--" leaves an empty name, which
        // matches no option and is refused as unknown.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const auto equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        // Only the first '=' divides name from value, so "-stylesheet=a=b" is looked up as
        // "stylesheet". An empty value, as in "-style=", counts as attached and does not consume
        // the next argument.
        if (valueAttached) name = name.substr(0, equals);
        const QtOption* qt = findQtOption(name);
        // The second half refuses a value given to a plain switch, such as "-sync=1".
        if (!qt || (valueAttached && !qt->takesValue)) {
            return refuse("unknown option '" + std::string(arg) + "'");
        }
        if (qt->takesValue && !valueAttached) {
            if (i + 1 == arguments.size()) return refuse("option '" + std::string(arg) + "' needs a value");
            // In "-style --help" the second word is therefore the style's name and no help is
            // shown.
            ++i;  // the value, whatever it looks like
        }
    }
    if (help) return {CommandLine::Action::Help, {}};
    if (version) return {CommandLine::Action::Version, {}};
    return {};
}

std::string usageText() {
    return "Usage: kestrune [--help | --version] [Qt option]...\n"
           "Qt's own options, such as -platform NAME or -style NAME, are passed to Qt.\n";
}

// The raw text opens with a line break, which leaves a blank line after the usage. The key list is
// joined in the middle, and the "right click" row follows it directly, so the list has to end with
// a line break of its own.
std::string helpText() {
    return usageText() + R"(
Kestrune Simulator: a two-screen handheld LCD game on the desktop. With no
option the splash window opens: press PLAY, then click the closed case to
open the device.

Options:
  -h, --help      show this help and exit
      --version   show the version and exit

Buttons and keys (the default keys; the settings file can change them):
)" + keyList(Shell::Desktop, ListForm::Help) + R"(  right click     the device's menu, and Options: zoom, full screen,
                  pause, mute, volume, pause when another window is
                  active, always on top, Keys... (the keys bound now)
  drag            moves the device; dragging its right or bottom edge or
                  its bottom-right corner resizes it, the shape kept, from
                  100 % to what fits the screen (remembered as the zoom)

Files:
  ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.reg
                  the best score of each game, kept for each user
  ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.conf
                  the settings: keys, sound volume, mute, pause on focus
                  loss, zoom, full screen, always on top
  SOUND/*.WAV, readme.txt, whatsnew.txt, Manual.EXE
                  the sounds and side files, read from the current folder;
                  the installed kestrune command starts the program in its
                  data folder

Environment:
  KESTRUNE_TRACE=FILE  write a trace of timer firings, keys, mouse events
                       and paints to FILE (a full path: an installed copy
                       runs in its data folder)
  XDG_CONFIG_HOME      the folder of the high-score and settings files
  QT_QPA_PLATFORM      Qt's display platform, such as xcb or wayland
  SDL_AUDIODRIVER      SDL's sound output, such as pulseaudio or dummy

The manual page kestrune(6) says more.
)";
}

// An empty result means the program should go on and start; a number is the exit status to end
// with: 0 when the text was delivered, 1 when it could not be written, 2 for a usage error, whose
// message goes to err so that out stays empty.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // The program's own name is skipped. The test matters for an argc of 0, where argc - 1 would
    // turn into a huge unsigned length.
    const CommandLine line =
        parseCommandLine(argc > 1 ? std::span(argv + 1, static_cast<std::size_t>(argc - 1))
                                  : std::span<const char* const>());
    switch (line.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::UsageError:
        err << "kestrune: " << line.error << "\n" << usageText() << "Run 'kestrune --help' for more.\n";
        return 2;
    case CommandLine::Action::Help:
        out << helpText();
        break;
    case CommandLine::Action::Version:
        out << "kestrune " << programVersion() << "\n"
            << "Copyright (C) 2026 The Kestrune team\n"
               "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n";
        break;
    }
    // The text asked for could not be written (a full disk, say): a caller
    // reading it must not take silence for the answer. A reader that has
    // gone (`kestrune --help | head -n 3`) took what it wanted: no error.
    out.flush();
    // This reads the errno left by the failed write, so nothing that might change it may come
    // between the flush and this test. It must also stand before the general check, which would
    // report a departed reader as an error.
    if (!out && errno == EPIPE) return 0;
    if (!out) {
        err << "kestrune: cannot write to standard output\n";
        return 1;
    }
    return 0;
}

// Binds the process's own streams; the four-argument form takes them as parameters, so its output
// can be captured.
std::optional<int> handleCommandLine(int argc, char** argv) {
    return handleCommandLine(argc, argv, std::cout, std::cerr);
}

}  // namespace frontend
