// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrune.exe: builds everything and passes it in. The device window first
// (it is the main window), then the splash window and the author window; then the loop.
#include <windows.h>

#include "platform/time_source.h"
#include "windows/about_form.h"
#include "windows/device_form.h"
#include "windows/device_menu.h"
#include "windows/embedded_pictures.h"
#include "windows/message_loop.h"
#include "windows/platform/error_box.h"
#include "windows/platform/shell_open.h"
#include "windows/sound/xaudio2_backend.h"
#include "windows/splash_form.h"
#include "windows/store/registry_store.h"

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
    windows::SplashForm splash(instance, pictures, form1.session().bindings(), [&form1] { form1.play(); },
                               [](const std::string& link) { winplatform::openLink(link); });
    windows::AboutForm about(instance, pictures, form1.handle());
    windows::DeviceMenu menu(about, [](const std::string& file) { winplatform::openSideFile(file); });
    form1.onContextMenu = [&menu, &form1](POINT at) { menu.popup(form1.handle(), at); };
    form1.onCommand = [&menu](frontend::Command command) { menu.run(command); };
    form1.onZoomChanged = [&about](int percent) { about.setZoom(percent); };
    errors.owner = [&] { return IsWindowVisible(form1.handle()) ? form1.handle() : splash.handle(); };
    errors.modal = [&form1](bool up) { form1.keepTimeInModalLoop(up); };
    splash.show();
    const int status = windows::runMessageLoop(alarm, [&form1] { form1.alarm(); });
    CoUninitialize();
    return status;
}
