// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrune.exe: builds everything and passes it in. The device window first
// (it is the main window), then the splash window and the author window; then the loop.
#include <windows.h>

#include <cstdio>

#include "frontend/rebinding.h"
#include "frontend/remembered_place.h"
#include "frontend/settings.h"
#include "frontend/settings_file.h"
#include "platform/time_source.h"
#include "windows/about_form.h"
#include "windows/device_form.h"
#include "windows/device_menu.h"
#include "windows/embedded_pictures.h"
#include "windows/keys_window.h"
#include "windows/kept_options.h"
#include "windows/message_loop.h"
#include "windows/options_menu.h"
#include "windows/pad_driver.h"
#include "windows/screen_note.h"
#include "windows/screenshot.h"
#include "windows/platform/error_box.h"
#include "windows/platform/shell_open.h"
#include "windows/platform/user_folders.h"
#include "windows/platform/wide_text.h"
#include "windows/sound/xaudio2_backend.h"
#include "windows/splash_form.h"
#include "windows/store/registry_store.h"
#include "windows/trace.h"
#include "windows/virtual_keys.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    winplatform::ErrorBox errors(instance);
    platform::SystemTimeSource time;
    windows::XAudio2Backend audio;
    winstore::RegistryStore scores(errors);
    windows::EmbeddedPictures pictures(instance);
    windows::MonotonicClock clock;
    windows::WaitableAlarm alarm(clock);

    windows::DeviceForm form1(instance, pictures, game::Collaborators{audio, scores, time, errors}, clock, alarm);
    form1.create();
    // News for someone who never sees the program's standard error, over the device window.
    windows::ScreenNote note(instance, form1.handle());
    form1.onResized = [&note] { note.windowResized(); };
    // The program's own options, by the same rules as on Linux; their
    // messages are for whoever reads the program's standard error, and the
    // problems among them for a note.
    frontend::SettingsFile options(
        winplatform::userSettingsPath(),
        [](const std::string& message) { std::fprintf(stderr, "kestrune: %s\n", message.c_str()); },
        [&note](const std::string& message) { note.say(message); });
    frontend::InputBindings bindings(windows::windowTranslators());
    const frontend::Settings chosen = frontend::readSettings(options, bindings);
    form1.session().setBindings(bindings);
    frontend::KeptSettings kept([&options](const frontend::Setting& setting, const std::string& text) {
        options.write(setting, text);
    });
    windows::linkOptions(kept, form1);
    kept.start(chosen);
    form1.setZoom(chosen[frontend::kZoom]);
    form1.setRememberedPlace(chosen.place());
    form1.onMovedByUser = [&options](int left, int top) { frontend::keepPlace(options, left, top); };
    const auto play = [&form1, &note, fullScreen = chosen[frontend::kFullScreen]] {
        form1.play();
        note.windowShown();
        if (fullScreen) form1.setFullScreen(true);
    };
    windows::SplashForm splash(instance, pictures, form1.session().bindings(), play,
                               [](const std::string& link) { winplatform::openLink(link); });
    windows::AboutForm about(instance, pictures, form1.handle());
    windows::OptionsMenu optionsMenu(form1, kept);
    windows::XInputLibrary xinput;
    windows::PadDriver pads(instance, bindings, xinput.reader(),
                            [&form1](int key, bool down) { form1.session().deviceKey(key, down); });
    // Keys... changes the bindings while the program runs: used at once, and
    // each changed entry written as the other choices are.
    frontend::Rebinding rebinding(windows::windowTranslators(), options.ini());
    windows::KeysWindow keys(instance, form1.handle(), rebinding, winplatform::narrow(options.path().wstring()), [&] {
        for (const frontend::Rebinding::Change& change : rebinding.takeChanges())
            options.write(change.group, change.name, change.value);
        form1.session().setBindings(rebinding.bindings());
        pads.setBindings(rebinding.bindings());
    });
    // A button waited for by Keys... is its answer; one bound to a window's command works it.
    pads.onButtonDown = [&keys, &form1](int button) {
        if (!keys.padButton(button)) form1.session().commandOf({frontend::InputSource::PadButton, button});
    };
    windows::DeviceMenu menu(about, [](const std::string& file) { winplatform::openSideFile(file); });
    menu.addOptions(optionsMenu);
    optionsMenu.onKeys = [&keys] { keys.show(); };
    form1.onContextMenu = [&menu, &form1](POINT at) { menu.popup(form1.handle(), at); };
    // The screenshot's key: the device as shown, saved among the user's pictures.
    windows::Screenshots screenshots(
        instance, form1.handle(), [&form1](HDC dc, const RECT& whole) { form1.draw(dc, whole); },
        winplatform::picturesFolders, [&note](const std::string& line) { note.say(line, false); });
    form1.onCommand = [&menu, &screenshots](frontend::Command command) {
        if (command == frontend::Command::Screenshot) return screenshots.take(windows::localNow());
        menu.run(command);
    };
    form1.onZoomChanged = [&about, &options](int percent) {
        about.setZoom(percent);
        options.write(frontend::kZoom, percent);
    };
    errors.owner = [&] { return IsWindowVisible(form1.handle()) ? form1.handle() : splash.handle(); };
    errors.modal = [&form1](bool up) { form1.keepTimeInModalLoop(up); };
    // After the device window, so it is gone before the session it watches.
    const auto trace = windows::Trace::fromEnvironment(clock);
    if (trace) {
        trace->watch(form1.session().clock());
        form1.onAreaChanged = [&trace](std::string_view what) { trace->itemChanged(what); };
    }
    splash.show();
    const int status = windows::runMessageLoop(alarm, [&form1] { form1.alarm(); }, trace.get());
    CoUninitialize();
    return status;
}
