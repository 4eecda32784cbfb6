// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the device window first (it is the main window), then the
// splash window, then the author window, hidden; then the event loop.
#include "app/program.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>

#include "app/about_form.h"
#include "app/device_menu.h"
#include "app/first_shown.h"
#include "app/form1.h"
#include "app/kept_options.h"
#include "app/message_box_sink.h"
#include "app/options_menu.h"
#include "app/screen_note.h"
#include "app/screenshot.h"
#include "app/splash_form.h"
#include "app/window_keys.h"
#include "app/window_places.h"
#include "art/item_pictures.h"
#include "drivers/display_platform.h"
#include "drivers/gamepad.h"
#include "drivers/key_names.h"
#include "drivers/opener.h"
#include "drivers/pictures_folder.h"
#include "drivers/sound/mixer_backend.h"
#include "drivers/trace.h"
#include "frontend/command_line.h"
#include "frontend/rebinding.h"
#include "frontend/remembered_place.h"
#include "frontend/settings.h"
#include "platform/time_source.h"
#include "store/reg_file_store.h"
#include "view/companion_pictures.h"
#include "view/picture_set.h"

namespace app {
namespace {

void dropWrite(int) {}

}  // namespace

int runProgram(int argc, char* argv[], const Seams& seams) {
    // A reader of the help or of the messages that has gone (kestrune 2>&1 |
    // head) must not end the program: the write fails and its text is
    // dropped. Handled rather than ignored, so that the programs we start
    // get the signal's default back.
    std::signal(SIGPIPE, dropWrite);
    if (const auto status = frontend::handleCommandLine(argc, argv)) return *status;
    // Under X11, Qt sends each repaint through shared memory and then waits
    // for the server's reply before it paints again: a round trip and two
    // thread switches for every small segment change. Sent with the request,
    // the few kilobytes of a change cost less. A user's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    drivers::choosePlatform();
    std::optional<drivers::DisplayGuard> displayGuard(std::in_place);
    QApplication application(argc, argv);
    displayGuard->checkWindowsCanShow();
    displayGuard.reset();
    // No display name: Qt would append it to every window's title, and the
    // titles are the windows' own captions.
    QApplication::setApplicationName(QStringLiteral("kestrune"));
    // Lets desktops match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kestrune"));

    MessageBoxSink errors;
    platform::SystemTimeSource time;
    sound::MixerBackend audio;
    store::RegFileStore scores(errors);
    view::PictureSet pictures;
    pictures.load();
    // Shown larger than designed (a screen of more pixels per point, a zoom),
    // the pictures are drawn anew at that size.
    pictures.setRenderer(art::drawItemPictures);
    if (!pictures.errors().empty()) {
        std::string text = "Some pictures could not be loaded:";
        for (const auto& e : pictures.errors()) text += "\n" + e;
        errors.report(text);
    }
    // Desktops take the large sizes from the installed icon theme; the
    // window's own icon only needs to serve title bars and task switchers.
    QApplication::setWindowIcon(pictures.named("icon-64"));

    // Its start is the scheduler's millisecond 0, from which the trace counts too.
    const std::unique_ptr<drivers::Trace> trace = drivers::Trace::fromEnvironment(drivers::TraceClock::now());
    Form1 form1(pictures, game::Collaborators{audio, scores, time, errors}, trace.get());
    form1.create();
    // News for someone who never sees the terminal, over the device window.
    ScreenNote note(form1);
    // The program's own options; their messages are for whoever reads the
    // terminal, and the problems among them for a note: not worth an error box.
    frontend::SettingsFile options(
        frontend::userSettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
        [](const std::string& message) { std::cerr << "kestrune: " << message << '\n'; },
        [&note](const std::string& message) { note.say(QString::fromStdString(message)); });
    frontend::InputBindings bindings(windowTranslators());
    const frontend::Settings chosen = frontend::readSettings(options, bindings);
    form1.setBindings(bindings);
    frontend::KeptSettings kept([&options](const frontend::Setting& setting, const std::string& text) {
        options.write(setting, text);
    });
    linkOptions(kept, form1);
    kept.start(chosen);
    if (const auto place = chosen.place()) form1.setRememberedPlace(QPoint(place->first, place->second));
    form1.onMovedByUser = [&options](const QPoint& place) { frontend::keepPlace(options, place.x(), place.y()); };
    form1.setZoom(chosen[frontend::kZoom]);
    if (seams.deviceWindowBuilt) seams.deviceWindowBuilt(form1);

    // The screenshot's key: the device as shown, saved among the user's pictures.
    Screenshots screenshots(form1, drivers::picturesFolders, [&note](const QString& line) { note.say(line, false); });

    drivers::GamepadDriver pads(bindings, [&form1](int key, bool down) { form1.deviceKey(key, down); },
                                seams.padNode ? seams.padNode : &drivers::Gamepads::node);

    drivers::DesktopOpener opener;
    // The pictures are drawn for the screen of the most pixels per point.
    const double ratio = application.devicePixelRatio();
    SplashForm splash(view::splashPicture(pictures, ratio), opener);
    splash.onPlay = [&form1, fullScreen = chosen[frontend::kFullScreen]] {
        form1.centreOnScreen();
        if (fullScreen) form1.setFullScreen(true);
    };
    splash.setKeys(form1.bindings());
    splash.show();
    // Once the splash is on screen, not before it: a new scale is drawn away
    // from the window's thread, which goes on serving the game's timers and
    // keys, and the window shows it once drawn. The scale the device will
    // show is drawn first, while the splash is up.
    afterFirstShown(splash, [&pictures, &form1] {
        pictures.drawInBackground([window = QPointer<Form1>(&form1)] {
            if (window) window->picturesDrawn();
        });
        form1.drawShownScaleAhead();
    });

    // The author window belongs to the device window: no taskbar entry of its own.
    AboutForm about(view::authorPhoto(pictures, ratio, ratio), &form1);
    about.setPhotoSource([&pictures, ratio](double scale) { return view::authorPhoto(pictures, scale, ratio); });
    about.setZoom(form1.zoom());
    form1.onZoomChanged = [&about, &options](int percent) {
        about.setZoom(percent);
        options.write(frontend::kZoom, percent);
    };

    // The splash window's menu serves the device window.
    DeviceMenu menu(form1, about, opener);
    // Keys... changes the bindings while the program runs: used at once, and
    // each changed entry written as the other choices are.
    frontend::Rebinding rebinding(windowTranslators(), options.ini());
    const auto keysKept = [&] {
        for (const frontend::Rebinding::Change& change : rebinding.takeChanges())
            options.write(change.group, change.name, change.value);
        bindings = rebinding.bindings();
        form1.setBindings(bindings);
        pads.setBindings(bindings);
    };
    OptionsMenu optionsMenu(form1, rebinding, keysKept, QString::fromStdString(options.path().string()), kept);
    // A button waited for by Keys... is its answer; one bound to a window's command works it.
    pads.onButtonDown = [&optionsMenu, &form1](int button) {
        if (!optionsMenu.padButton(button)) form1.session().commandOf({frontend::InputSource::PadButton, button});
    };
    if (!programKeepsWindowsOnTop()) optionsMenu.alwaysOnTopUnavailable(QString::fromUtf8(kNoOnTopHere));
    menu.addOptions(optionsMenu.menu());
    form1.onContextMenu = [&menu](const QPoint& globalPos) { menu.popup(globalPos); };
    form1.onCommand = [&menu, &screenshots](frontend::Command command) {
        if (command == frontend::Command::Screenshot) return screenshots.take(QDateTime::currentDateTime());
        menu.run(command);
    };
    // In full screen, Esc leaves it first, as in every full-screen program.
    menu.escapeFirst = [&form1] { return frontend::runViewCommand(frontend::Command::Exit, form1); };

    return application.exec();
}

}  // namespace app
