// SPDX-License-Identifier: GPL-3.0-or-later
// shelltext: one shell's copy of a how-to text written for every shell,
// its line "[keys]" the list of that shell's keys.
//   shelltext desktop|windows|browser|man <in> <out>
// (desktop: the Linux program's; man: the same, the list as the manual
// page's paragraphs; windows: the Win32 program's folder's)
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frontend/key_list.h"
#include "frontend/shell_text.h"

int main(int argc, char** argv) {
    const std::string shell = argc == 4 ? argv[1] : "";
    if (shell != "desktop" && shell != "windows" && shell != "browser" && shell != "man") {
        std::fputs("usage: shelltext desktop|windows|browser|man <in> <out>\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
        const auto which = shell == "browser"   ? frontend::Shell::Browser
                           : shell == "windows" ? frontend::Shell::Windows
                                                : frontend::Shell::Desktop;
        const std::string out = frontend::withKeyList(frontend::forShell(text.str(), which), which,
                                                      shell == "man" ? frontend::ListForm::Roff : frontend::ListForm::Text);
        std::ofstream file(argv[3], std::ios::binary);
        if (!(file << out).flush()) throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shelltext: %s: %s\n", argv[2], e.what());
        return 1;
    }
    return 0;
}
