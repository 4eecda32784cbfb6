// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's pop-up menu: the author window, the two text files, the
// manual program and Exit. Its shortcut keys work while the device window is
// the active window, whether or not the menu is open.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "drivers/key_repeat_filter.h"
#include "drivers/opener.h"
#include "frontend/input_bindings.h"

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace app {

class TextWindow;

class DeviceMenu final : public QObject {
public:
    // `deviceWindow` receives the shortcut keys; `aboutForm` is shown by About.
    DeviceMenu(QWidget& deviceWindow, QWidget& aboutForm, drivers::Opener& opener);
    ~DeviceMenu() override;

    void popup(const QPoint& globalPos);
    // A command of the menu's, by the table of keys (a key the menu's own
    // shortcuts did not take first).
    void run(frontend::Command command);
    // Adds `submenu` as one item below the others, after a separator; the
    // items above stay as they are.
    void addOptions(QMenu& submenu);

    // What Esc does first where it has another meaning (leaving full screen):
    // true when it did, and Exit waits for the next press.
    std::function<bool()> escapeFirst;

    void PM_1AboutClick();
    void PM_3ReadmeClick();
    void PM_4WhatsnewClick();
    void PM_6InstructClick();
    void PM_8ExitClick();

    std::unique_ptr<QMenu> PM_Menu;
    QAction* PM_1About = nullptr;
    QAction* PM_2N1 = nullptr;
    QAction* PM_3Readme = nullptr;
    QAction* PM_4Whatsnew = nullptr;
    QAction* PM_5N2 = nullptr;
    QAction* PM_6Instruct = nullptr;
    QAction* PM_7N3 = nullptr;
    QAction* PM_8Exit = nullptr;
    QAction* optionsSeparator = nullptr;
    QAction* options = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An item whose shortcut is the table's key for `action`.
    QAction* command(const char* name, const char* caption, std::string_view action, void (DeviceMenu::*handler)());
    QAction* separator(const char* name);
    // Where no program opens it, the document is shown in a window of ours.
    void view(const std::string& gamePath);

    QWidget& deviceWindow_;
    QWidget& aboutForm_;
    drivers::Opener& opener_;
    // Remembers the manual it started, to bring it forward rather than start another.
    drivers::ProgramStarter programs_{opener_};
    // The shortcut keys held down. Under X11 a held key arrives as
    // release/press pairs that Qt does not always flag as repeats, and each
    // press would run the command again.
    drivers::KeyRepeatFilter heldKeys_;
    // Ours, one per file, by its path; each deletes itself when closed.
    std::map<QString, QPointer<TextWindow>> textWindows_;
};

}  // namespace app
