// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/device_menu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "app/text_window.h"
#include "app/window_places.h"
#include "drivers/key_names.h"
#include "drivers/opener.h"
#include "frontend/window_texts.h"

namespace app {

DeviceMenu::DeviceMenu(QWidget& deviceWindow, QWidget& aboutForm, drivers::Opener& opener)
    : PM_Menu(std::make_unique<QMenu>()), deviceWindow_(deviceWindow), aboutForm_(aboutForm), opener_(opener) {
    PM_Menu->setObjectName("PM_Menu");
    PM_1About = command("PM_1About", frontend::kMenuAbout, "About", &DeviceMenu::PM_1AboutClick);
    PM_2N1 = separator("PM_2N1");
    PM_3Readme = command("PM_3Readme", frontend::kMenuReadme, "Readme", &DeviceMenu::PM_3ReadmeClick);
    PM_4Whatsnew = command("PM_4Whatsnew", frontend::kMenuWhatsnew, "Whatsnew", &DeviceMenu::PM_4WhatsnewClick);
    PM_5N2 = separator("PM_5N2");
    PM_6Instruct = command("PM_6Instruct", frontend::kMenuManual, "Manual", &DeviceMenu::PM_6InstructClick);
    PM_7N3 = separator("PM_7N3");
    PM_8Exit = command("PM_8Exit", frontend::kMenuExit, "Exit", &DeviceMenu::PM_8ExitClick);
    // The default item is drawn bold.
    PM_Menu->setDefaultAction(PM_1About);
    keyboardBackOnClose(aboutForm_, deviceWindow_);
    // Releases wherever they go (the open menu has the keyboard too), the
    // device window's loss of the keyboard, and the shortcuts themselves.
    QCoreApplication::instance()->installEventFilter(this);
}

// The actions belong to the menu; the device window forgets them as they go.
DeviceMenu::~DeviceMenu() {
    for (auto& [path, window] : textWindows_) delete window;
}

QAction* DeviceMenu::command(const char* name, const char* caption, std::string_view row, void (DeviceMenu::*handler)()) {
    QAction* action = PM_Menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    // The menu's keys cannot be rebound: the table's default is the key.
    action->setShortcut(QKeySequence(*drivers::qtKey(frontend::actionNamed(row)->keys)));
    action->setShortcutContext(Qt::WindowShortcut);
    // A held key runs its command once, not once per automatic repeat.
    action->setAutoRepeat(false);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, handler);
    // Added to the device window too, so its keys work with the menu closed.
    deviceWindow_.addAction(action);
    return action;
}

QAction* DeviceMenu::separator(const char* name) {
    QAction* action = PM_Menu->addSeparator();
    action->setObjectName(name);
    return action;
}

bool DeviceMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut: {
            // The key's press, which the shortcut consumes: a repeat runs nothing.
            if (!PM_Menu->actions().contains(qobject_cast<QAction*>(watched))) return false;
            const int key = static_cast<QShortcutEvent*>(event)->key()[0].key();
            if (!heldKeys_.press(key, false)) return true;
            return key == Qt::Key_Escape && escapeFirst && escapeFirst();
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            heldKeys_.release(key->key(), key->isAutoRepeat());
            return false;
        }
        case QEvent::FocusOut:
            // Released elsewhere: the window that took the keyboard gets the release.
            if (watched == &deviceWindow_) heldKeys_.focusLost();
            return false;
        default: return false;
    }
}

void DeviceMenu::popup(const QPoint& globalPos) { PM_Menu->popup(globalPos); }

void DeviceMenu::run(frontend::Command command) {
    using frontend::Command;
    switch (command) {
        case Command::About: return PM_1About->trigger();
        case Command::Readme: return PM_3Readme->trigger();
        case Command::Whatsnew: return PM_4Whatsnew->trigger();
        case Command::Manual: return PM_6Instruct->trigger();
        case Command::Exit: return PM_8Exit->trigger();
        default: return;
    }
}

void DeviceMenu::addOptions(QMenu& submenu) {
    optionsSeparator = separator("optionsSeparator");
    options = PM_Menu->addMenu(&submenu);
    options->setObjectName("options");
}

void DeviceMenu::PM_1AboutClick() {
    // Not modal: the device goes on playing beside it.
    aboutForm_.show();
    aboutForm_.raise();
    aboutForm_.activateWindow();
}

void DeviceMenu::view(const std::string& gamePath) {
    const auto path = drivers::openDocument(opener_, gamePath);
    if (!path) return;
    QPointer<TextWindow>& window = textWindows_[*path];
    if (!window) {
        window = new TextWindow(*path);
        besideDevice(*window, deviceWindow_);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void DeviceMenu::PM_3ReadmeClick() { view(".\\readme.txt"); }
void DeviceMenu::PM_4WhatsnewClick() { view(".\\whatsnew.txt"); }
void DeviceMenu::PM_6InstructClick() { programs_.open(".\\Manual.EXE"); }

// The event loop ends at once: nothing is stored, a game in progress is not scored.
void DeviceMenu::PM_8ExitClick() { QCoreApplication::exit(0); }

}  // namespace app
