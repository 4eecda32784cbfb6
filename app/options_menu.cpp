// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>

#include "app/form1.h"
#include "app/keys_window.h"
#include "app/window_places.h"
#include "drivers/key_names.h"
#include "frontend/window_texts.h"
#include "frontend/zoom.h"

namespace app {
namespace {

// Builds the Options menu and keeps its items in step with the window, the device and the
// settings. The constructor makes the items once; refresh(), run at its end and before each
// showing, sets ticks, greying and key labels from the live state. Choices go the other way: zoom
// and pause straight to the form, flags and volume through kept_. The keys window and the reset
// question open without blocking, and QPointers tell whether they still exist.
QString percent(int value) { return QStringLiteral("%1 %").arg(value); }

// The keys bound to a device key now, as a menu shows a shortcut.
QString keysOf(const frontend::InputBindings& bindings, std::string_view deviceKey) {
    // Inputs that are not keys, such as pad buttons, are left out. Two bound keys A and B give "A,
    // B"; none gives an empty string.
    QStringList names;
    for (const frontend::Input& input : bindings.inputs(deviceKey))
        if (input.source == frontend::InputSource::Key) names << QString::fromStdString(drivers::keyName(input.code));
    return names.join(QStringLiteral(", "));
}

QString keyText(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace

OptionsMenu::OptionsMenu(Form1& form, frontend::Rebinding& rebinding, std::function<void()> keysKept,
                         QString settingsPath, frontend::KeptSettings& kept)
    : form_(form), rebinding_(rebinding), keysKept_(std::move(keysKept)), settingsPath_(std::move(settingsPath)), kept_(kept),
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
        // refresh() reads this number back to tick the step in use and grey those too large.
        a->setData(step);
        zoomSteps_->addAction(a);
    }
    zoom_->addSeparator();
    // The zoom is asked for at the click, not when the menu is built, since the largest that fits
    // can change in between.
    zoom_->addAction(QStringLiteral("Fit the screen"), [this] { form_.setZoom(form_.largestResizeZoom()); })
        ->setObjectName("Fit");

    // The keys are the window's own: shown beside the item, never taken twice.
    fullScreen_ = check(frontend::kFullScreen, QString::fromUtf8(frontend::kMenuFullScreen) + QStringLiteral("\tF11"), "FullScreen");
    // Pause is not a kept setting, so it stays out of flags_ and refresh() reads it from the
    // device.
    pause_ = check(*menu_, QString::fromUtf8(frontend::kMenuPause), "Pause", [this](bool on) { form_.setPaused(on); });
    mute_ = check(frontend::kMuted, QString::fromUtf8(frontend::kMenuMute), "Mute");

    volume_ = menu_->addMenu(QStringLiteral("Volume"));
    volume_->setObjectName("Volume");
    volumes_ = new QActionGroup(this);
    // A volume of the file's own, such as 60, is none of the offered ones.
    volumes_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int value : frontend::kMenuVolumes) {
        // Choosing the ticked volume again unticks it, as the group allows, but the same value is
        // still sent to kept_ and refresh() sets the tick at the next opening.
        QAction* a = volume_->addAction(percent(value), [this, value] { kept_.choose(frontend::kVolume, value); });
        a->setCheckable(true);
        a->setData(value);
        volumes_->addAction(a);
    }

    menu_->addSeparator();
    // A row with a menu text must hold a bool, because refresh() reads every entry of flags_ with
    // std::get<bool>. The temporary name lives until check() returns, which has copied it into the
    // object name by then.
    for (const frontend::Setting* s : frontend::kSettings)
        if (!s->menuText.empty()) check(*s, QString::fromUtf8(s->menuText), std::string(s->name).c_str());
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Keys..."), this, &OptionsMenu::showKeys)->setObjectName("Keys");
    menu_->addSeparator();
    menu_->addAction(QString::fromUtf8(frontend::kMenuResetBests), this, &OptionsMenu::askResetBests)
        ->setObjectName("ResetBests");

    connect(menu_.get(), &QMenu::aboutToShow, this, &OptionsMenu::refresh);
    // Comes last because it uses every item made above. It also reads kept_, so the settings must
    // be linked and started before this menu is built.
    refresh();
}

OptionsMenu::~OptionsMenu() {
    // The keys window has no parent given to it and calls back into this object, so it must go
    // here. The question is the form's child and could outlive the menu. Either pointer is null if
    // its window is already gone, and deleting null does nothing.
    delete keys_;
    delete resetQuestion_;
}

QAction* OptionsMenu::check(QMenu& menu, const QString& text, const char* name, std::function<void(bool)> chosen) {
    QAction* a = menu.addAction(text);
    a->setObjectName(name);
    a->setCheckable(true);
    // Connected to triggered, not toggled: setChecked() in refresh() does not emit triggered, so
    // showing the state never applies or writes a setting.
    connect(a, &QAction::triggered, this, std::move(chosen));
    return a;
}

QAction* OptionsMenu::check(const frontend::Setting& flag, const QString& text, const char* name) {
    // The flag is captured by copy, since the lambda outlives the reference passed in.
    QAction* a = check(*menu_, text, name, [this, flag](bool on) { kept_.choose(flag, on); });
    flags_.emplace_back(flag, a);
    return a;
}

// Matches on group and name together, because flags_ holds copies, not the settings' addresses.
// Gives nullptr for a flag without a check.
QAction* OptionsMenu::choiceOf(const frontend::Setting& flag) const {
    for (const auto& [setting, action] : flags_)
        if (setting.group == flag.group && setting.name == flag.name) return action;
    return nullptr;
}

void OptionsMenu::refresh() {
    const int largest = form_.largestZoom();
    for (QAction* a : zoomSteps_->actions()) {
        // A zoom that is none of the steps leaves them all unticked.
        a->setChecked(a->data().toInt() == form_.zoom());
        // With a largest zoom of 150, a step of 150 stays open to choice and one of 200 is greyed.
        a->setEnabled(a->data().toInt() <= largest);
    }
    const int zoom = form_.zoom();
    // zoomStep() giving back the same zoom means there is no further step that way, so the item is
    // greyed.
    zoomIn_->setEnabled(!form_.fullScreen() && frontend::zoomStep(zoom, +1, largest) != zoom);
    zoomOut_->setEnabled(!form_.fullScreen() && frontend::zoomStep(zoom, -1, largest) != zoom);
    const device::DeviceWindow& device = form_.deviceWindow();
    for (const auto& [flag, action] : flags_) action->setChecked(std::get<bool>(kept_.current(flag)));
    fullScreen_->setEnabled(form_.isVisible());
    pause_->setChecked(device.gamePaused());
    pause_->setEnabled(device.pausable());
    // The text is rebuilt each time because Keys... can change the bindings. What follows the tab
    // is shown in the shortcut column only; it registers no shortcut.
    pause_->setText(QString::fromUtf8(frontend::kMenuPause) + u'\t' + keysOf(rebinding_.bindings(), "Pause"));
    mute_->setText(QString::fromUtf8(frontend::kMenuMute) + u'\t' + keysOf(rebinding_.bindings(), "Mute"));
    const int volume = std::get<int>(kept_.current(frontend::kVolume));
    for (QAction* a : volumes_->actions()) a->setChecked(a->data().toInt() == volume);
}

void OptionsMenu::alwaysOnTopUnavailable(const QString& why) {
    QAction* onTop = choiceOf(frontend::kAlwaysOnTop);
    onTop->setEnabled(false);
    onTop->setToolTip(why);
    // Only the items given a tip of their own show one.
    menu_->setToolTipsVisible(true);
}

void OptionsMenu::showKeys() {
    // Made at the first request, then kept and shown again, so later calls only bring it to the
    // front.
    if (!keys_) {
        keys_ = new KeysWindow(rebinding_, settingsPath_, [this] { keysKept_(); });
        besideDevice(*keys_, form_);
    }
    keys_->show();
    keys_->raise();
    keys_->activateWindow();
}

// False when the keys window was never made, is hidden or does not want the button; the caller
// then runs the command bound to it.
bool OptionsMenu::padButton(int button) { return keys_ && keys_->isVisible() && keys_->padButton(button); }

void OptionsMenu::askResetBests() {
    // One question at a time: choosing the item again brings the waiting one forward. Once closed,
    // the box deletes itself, the pointer turns null and the next choice asks anew.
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
        // Any answer but Yes leaves the bests alone. The box can still be asked here, as its
        // deletion comes after this signal.
        if (box->clickedButton() == box->button(QMessageBox::Yes)) form_.deviceWindow().resetBests();
    });
    resetQuestion_ = box;
    box->open();
}

}  // namespace app
