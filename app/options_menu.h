// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device menu's Options: the zoom steps and fit, full screen, pause,
// mute, volume, pause when another window is active, always on top, and the
// keys. Each item shows the state as it is when the menu opens; each choice
// of a setting is applied and kept through the settings it is linked in, and
// a flag whose row has a menu text is one of the checks below the volume.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "frontend/kept_settings.h"
#include "frontend/rebinding.h"

class QAction;
class QActionGroup;
class QMenu;
class QMessageBox;

namespace app {

class Form1;
class KeysWindow;

class OptionsMenu final : public QObject {
public:
    // `keysKept`: after Keys... changed a binding, for the program to use and write it.
    OptionsMenu(Form1& form, frontend::Rebinding& rebinding, std::function<void()> keysKept, QString settingsPath,
                frontend::KeptSettings& kept);
    ~OptionsMenu() override;

    QMenu& menu() { return *menu_; }
    // Where the desktop keeps no window above the others at a program's
    // asking: Always on top cannot be chosen, and says why.
    void alwaysOnTopUnavailable(const QString& why);

    // A pad's button went down: Keys... takes it while it awaits an input.
    bool padButton(int button);

private:
    QAction* check(QMenu& menu, const QString& text, const char* name, std::function<void(bool)> chosen);
    // A flag's check, chosen through the settings.
    QAction* check(const frontend::Setting& flag, const QString& text, const char* name);
    QAction* choiceOf(const frontend::Setting& flag) const;
    // Before the menu shows: every item as the device and the window are now.
    void refresh();
    void showKeys();
    // Asks first; the bests are reset only when the player says yes.
    void askResetBests();

    Form1& form_;
    frontend::Rebinding& rebinding_;
    std::function<void()> keysKept_;
    const QString settingsPath_;
    frontend::KeptSettings& kept_;
    std::unique_ptr<QMenu> menu_;
    QMenu* zoom_ = nullptr;
    QMenu* volume_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QActionGroup* zoomSteps_ = nullptr;
    QActionGroup* volumes_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* mute_ = nullptr;
    // Each with the flag it checks.
    std::vector<std::pair<frontend::Setting, QAction*>> flags_;
    QPointer<KeysWindow> keys_;
    QPointer<QMessageBox> resetQuestion_;
};

}  // namespace app
