// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first window the user sees: the program's name and version, two links,
// and PLAY, which brings the device window on screen.
#include <QWidget>

#include <functional>

#include "frontend/window_texts.h"

class QPushButton;

namespace drivers {
class Opener;
}
namespace frontend {
class InputBindings;
}

namespace app {

using frontend::kMailLink;
using frontend::kReleasedLine;
using frontend::kWebLink;

class SplashForm final : public QWidget {
public:
    SplashForm(const QPixmap& picture, drivers::Opener& opener);

    void La_EmailClick();
    void La_HttpClick();

    // PLAY: centre the device window, then hide this one.
    std::function<void()> onPlay;

    QPushButton* playButton() const { return play_; }

    // The keys that press PLAY (the device's Return key: Return, Space).
    void setKeys(const frontend::InputBindings& keys) { keys_ = &keys; }

    // Minimised, the window is shown anew at once. On by default under
    // Wayland, where Qt's own frame offers Minimise whatever the window's
    // hints and a compositor may list no minimised windows to bring it back
    // from: the program would run on with no window and no way to it.
    void setComesBackWhenMinimised(bool on) { comesBack_ = on; }

protected:
    // Closed through the window manager (its close button, Alt+F4) before
    // PLAY, the program would run on with no window: it ends instead. PLAY
    // only hides the window.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void comeBackIfMinimised();

    drivers::Opener& opener_;
    QPushButton* play_ = nullptr;
    const frontend::InputBindings* keys_ = nullptr;
    bool comesBack_ = false;
    bool watchingState_ = false;
};

}  // namespace app
