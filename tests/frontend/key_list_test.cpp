// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/key_list.h"

#include <gtest/gtest.h>

#include "frontend/input_bindings.h"

namespace {

using frontend::ListForm;
using frontend::Shell;
using frontend::withKeyList;

// Every key a shell's player may bind stands in its lists, in the table's
// order; the menu's own keys and, on the page, the browser's own do not.
TEST(KeyList, EachFormListsTheKeysTheShellsPlayerMayBind) {
    const struct {
        Shell shell;
        ListForm form;
    } cases[] = {{Shell::Desktop, ListForm::Text}, {Shell::Browser, ListForm::Text}, {Shell::Windows, ListForm::Text}, {Shell::Desktop, ListForm::Roff},
                 {Shell::Desktop, ListForm::Html}, {Shell::Browser, ListForm::Html}};
    for (const auto& c : cases) {
        const std::string text = withKeyList("before\n[keys]\nafter\n", c.shell, c.form);
        EXPECT_TRUE(text.starts_with("before\n") && text.ends_with("\nafter\n")) << text;
        std::size_t at = 0;  // past the row before
        for (const frontend::Action& a : frontend::kActions) {
            const bool listed = a.rebindable && (c.shell != Shell::Browser || a.command == frontend::Command::None);
            const std::string what(a.what.substr(1, 20));  // its first letter may be a capital
            // Each after the one before it, as the table orders them.
            const std::size_t found = text.find(what, listed ? at : 0);
            EXPECT_EQ(found != std::string::npos, listed) << a.name << " in\n" << text;
            if (found != std::string::npos) at = found + 1;
        }
    }
}

TEST(KeyList, EachFormWritesItsOwnWay) {
    const std::string text = withKeyList("[keys]\n", Shell::Desktop, ListForm::Text);
    EXPECT_NE(text.find("\n  A              GAME A: hold to see the best score, release to start\n"), std::string::npos) << text;
    // Keys too wide for the column stand on a line of their own.
    EXPECT_NE(text.find("\n  Return, Enter, Space\n                 PLAY: leaves the splash"), std::string::npos) << text;
    for (const std::string_view line : {std::string_view(text)})
        for (std::size_t at = 0, end; (end = line.find('\n', at)) != std::string_view::npos; at = end + 1)
            EXPECT_LE(end - at, 76u) << line.substr(at, end - at);
    const std::string roff = withKeyList("[keys]\n", Shell::Desktop, ListForm::Roff);
    EXPECT_NE(roff.find(".TP\n.BR \"Ctrl+\\-\" \" (ZoomOut)\"\nThe zoom step before"), std::string::npos) << roff;
    const std::string html = withKeyList("[keys]\n", Shell::Browser, ListForm::Html);
    EXPECT_NE(html.find("<tr><td>P, Pause</td><td>Pauses a running game, and resumes it.</td></tr>"), std::string::npos) << html;
    EXPECT_EQ(withKeyList("a [keys] line\n[keys] \n", Shell::Desktop, ListForm::Text), "a [keys] line\n[keys] \n")
        << "only a line that is the mark alone";
}

}  // namespace
