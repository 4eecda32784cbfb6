// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

#include "app/form1.h"
#include "app/keys_text.h"
#include "app/text_window.h"
#include "app/window_places.h"
#include "drivers/key_names.h"
#include "frontend/window_texts.h"
#include "frontend/zoom.h"

namespace app {
namespace {

QString percent(int value) { return QStringLiteral("%1 %").arg(value); }

// The keys bound to a device key now, as a menu shows a shortcut.
QString keysOf(const frontend::InputBindings& bindings, std::string_view deviceKey) {
    QStringList names;
    for (const frontend::Input& input : bindings.inputs(deviceKey))
        if (input.source == frontend::InputSource::Key) names << QString::fromStdString(drivers::keyName(input.code));
    return names.join(QStringLiteral(", "));
}

std::string flag(bool on) { return on ? "true" : "false"; }

QString keyText(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace

OptionsMenu::OptionsMenu(Form1& form, const frontend::InputBindings& bindings, QString settingsPath, Keep keep)
    : form_(form), bindings_(bindings), settingsPath_(std::move(settingsPath)), keep_(std::move(keep)),
      menu_(std::make_unique<QMenu>(QStringLiteral("Options"))) {
    menu_->setObjectName("Options");

    zoom_ = menu_->addMenu(QStringLiteral("Zoom"));
    zoom_->setObjectName("Zoom");
    // The zoom keys beside what they do, as the other items show theirs.
    zoomIn_ = zoom_->addAction(QStringLiteral("Zoom in\t") + keyText(Qt::CTRL | Qt::Key_Plus), [this] { form_.stepZoom(+1); });
    zoomIn_->setObjectName("ZoomIn");
    zoomOut_ = zoom_->addAction(QStringLiteral("Zoom out\t") + keyText(Qt::CTRL | Qt::Key_Minus), [this] { form_.stepZoom(-1); });
    zoomOut_->setObjectName("ZoomOut");
    zoom_->addSeparator();
    zoomSteps_ = new QActionGroup(this);
    for (int step : frontend::kZoomSteps) {
        const QString text = step == frontend::kNoZoom ? percent(step) + QStringLiteral("\t") + keyText(Qt::CTRL | Qt::Key_0)
                                                       : percent(step);
        QAction* a = zoom_->addAction(text, [this, step] { form_.setZoom(step); });
        a->setCheckable(true);
        a->setData(step);
        zoomSteps_->addAction(a);
    }
    zoom_->addSeparator();
    zoom_->addAction(QStringLiteral("Fit the screen"), [this] { form_.setZoom(form_.largestResizeZoom()); })
        ->setObjectName("Fit");

    // The keys are the window's own: shown beside the item, never taken twice.
    fullScreen_ = check(*menu_, QString::fromUtf8(frontend::kMenuFullScreen) + QStringLiteral("\tF11"), "FullScreen", [this](bool on) { form_.setFullScreen(on); });
    pause_ = check(*menu_, QString::fromUtf8(frontend::kMenuPause), "Pause", [this](bool on) { form_.setPaused(on); });
    mute_ = check(*menu_, QString::fromUtf8(frontend::kMenuMute), "Mute", [this](bool on) { form_.setMuted(on); });

    volume_ = menu_->addMenu(QStringLiteral("Volume"));
    volume_->setObjectName("Volume");
    volumes_ = new QActionGroup(this);
    // A volume of the file's own, such as 60, is none of the offered ones.
    volumes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int value : kVolumes) {
        QAction* a = volume_->addAction(percent(value), [this, value] {
            form_.deviceWindow().setVolume(value);
            keep_(frontend::kVolume, std::to_string(value));
        });
        a->setCheckable(true);
        a->setData(value);
        volumes_->addAction(a);
    }

    menu_->addSeparator();
    pauseAway_ = check(*menu_, QStringLiteral("Pause when another window is active"), "PauseAway", [this](bool on) {
        form_.setPauseOnFocusLoss(on);
        keep_(frontend::kPauseOnFocusLoss, flag(on));
    });
    onTop_ = check(*menu_, QStringLiteral("Always on top"), "AlwaysOnTop", [this](bool on) {
        form_.setAlwaysOnTop(on);
        keep_(frontend::kAlwaysOnTop, flag(on));
    });
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Keys..."), this, &OptionsMenu::showKeys)->setObjectName("Keys");
    menu_->addSeparator();
    menu_->addAction(QString::fromUtf8(frontend::kMenuResetBests), this, &OptionsMenu::askResetBests)
        ->setObjectName("ResetBests");

    // Full screen and the mute are kept whether the menu or a key changed them.
    form_.onFullScreenChanged = [this](bool on) { keep_(frontend::kFullScreen, flag(on)); };
    form_.onMutedChanged = [this](bool on) { keep_(frontend::kMuted, flag(on)); };

    connect(menu_.get(), &QMenu::aboutToShow, this, &OptionsMenu::refresh);
    refresh();
}

OptionsMenu::~OptionsMenu() {
    form_.onFullScreenChanged = nullptr;
    form_.onMutedChanged = nullptr;
    delete keys_;
    delete resetQuestion_;
}

QAction* OptionsMenu::check(QMenu& menu, const QString& text, const char* name, std::function<void(bool)> chosen) {
    QAction* a = menu.addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, std::move(chosen));
    return a;
}

void OptionsMenu::refresh() {
    const int largest = form_.largestZoom();
    for (QAction* a : zoomSteps_->actions()) {
        a->setChecked(a->data().toInt() == form_.zoom());
        a->setEnabled(a->data().toInt() <= largest);
    }
    const int zoom = form_.zoom();
    zoomIn_->setEnabled(!form_.fullScreen() && frontend::zoomStep(zoom, +1, largest) != zoom);
    zoomOut_->setEnabled(!form_.fullScreen() && frontend::zoomStep(zoom, -1, largest) != zoom);
    const device::DeviceWindow& device = form_.deviceWindow();
    fullScreen_->setChecked(form_.fullScreen());
    fullScreen_->setEnabled(form_.isVisible());
    pause_->setChecked(device.gamePaused());
    pause_->setEnabled(device.pausable());
    pause_->setText(QString::fromUtf8(frontend::kMenuPause) + u'\t' + keysOf(bindings_, "Pause"));
    mute_->setChecked(device.muted());
    mute_->setText(QString::fromUtf8(frontend::kMenuMute) + u'\t' + keysOf(bindings_, "Mute"));
    for (QAction* a : volumes_->actions()) a->setChecked(a->data().toInt() == device.volume());
    pauseAway_->setChecked(form_.pauseOnFocusLoss());
    onTop_->setChecked(form_.alwaysOnTop());
}

void OptionsMenu::alwaysOnTopUnavailable(const QString& why) {
    onTop_->setEnabled(false);
    onTop_->setToolTip(why);
    // Only the items given a tip of their own show one.
    menu_->setToolTipsVisible(true);
}

void OptionsMenu::showKeys() {
    if (!keys_) {
        keys_ = new TextWindow(QStringLiteral("Keys"), keysText(bindings_, settingsPath_));
        besideDevice(*keys_, form_);
    }
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

void OptionsMenu::askResetBests() {
    if (resetQuestion_) {
        resetQuestion_->raise();
        resetQuestion_->activateWindow();
        return;
    }
    // Not a modal loop inside the menu's handler: the device's timers go on
    // while the question waits, each handler on its own.
    auto* box = new QMessageBox(QMessageBox::Question, QString::fromUtf8(frontend::kSplashTitle),
                                QString::fromUtf8(frontend::kResetBestsQuestion), QMessageBox::Yes | QMessageBox::No,
                                &form_);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box] {
        if (box->clickedButton() == box->button(QMessageBox::Yes)) form_.deviceWindow().resetBests();
    });
    resetQuestion_ = box;
    box->open();
}

}  // namespace app
