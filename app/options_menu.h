// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device menu's Options: the zoom steps and fit, full screen, pause,
// mute, volume, pause when another window is active, always on top, and the
// keys. Each item shows the state as it is when the menu opens; each choice
// is kept in the settings file, as the zoom keys keep the zoom, and so are
// full screen and the mute when their keys change them.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "frontend/input_bindings.h"
#include "frontend/settings_schema.h"

class QAction;
class QActionGroup;
class QMenu;
class QMessageBox;

namespace app {

class Form1;
class TextWindow;

class OptionsMenu final : public QObject {
public:
    // Keeps a choice in the settings file.
    using Keep = std::function<void(const frontend::Setting& setting, const std::string& value)>;

    OptionsMenu(Form1& form, const frontend::InputBindings& bindings, QString settingsPath, Keep keep);
    ~OptionsMenu() override;

    QMenu& menu() { return *menu_; }
    // Where the desktop keeps no window above the others at a program's
    // asking: Always on top cannot be chosen, and says why.
    void alwaysOnTopUnavailable(const QString& why);

    // The volumes offered, loudest first.
    static constexpr int kVolumes[] = {100, 75, 50, 25, 0};

private:
    QAction* check(QMenu& menu, const QString& text, const char* name, std::function<void(bool)> chosen);
    // Before the menu shows: every item as the device and the window are now.
    void refresh();
    void showKeys();
    // Asks first; the bests are reset only when the player says yes.
    void askResetBests();

    Form1& form_;
    const frontend::InputBindings& bindings_;
    const QString settingsPath_;
    Keep keep_;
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
    QAction* pauseAway_ = nullptr;
    QAction* onTop_ = nullptr;
    QPointer<TextWindow> keys_;
    QPointer<QMessageBox> resetQuestion_;
};

}  // namespace app
