// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrune.exe: builds everything and passes it in. The device window first
// (it is the main window), then the splash window and the author window; then the loop.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <filesystem>

#include "platform/time_source.h"
#include "store/reg_file_store.h"
#include "windows/about_form.h"
#include "windows/device_form.h"
#include "windows/device_menu.h"
#include "windows/embedded_pictures.h"
#include "windows/message_box_sink.h"
#include "windows/message_loop.h"
#include "windows/silent_audio.h"
#include "windows/splash_form.h"
#include "windows/wide_text.h"

namespace {

// A link or a side file to the shell, "open", with the splash window as owner.
// Seam: the platform's opener takes its place.
void shellOpen(HWND owner, const std::string& target) {
    ShellExecuteW(owner, L"open", windows::wide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    windows::MessageBoxSink errors(instance);
    platform::SystemTimeSource time;
    windows::SilentAudio audio;
    // The Linux program's store file, under the roaming application data,
    // until the registry's store takes its place.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    store::RegFileStore scores(appData ? std::filesystem::path(appData) / "Quillmere" / "Kestrune.reg" : std::filesystem::path(),
                               errors);
    windows::EmbeddedPictures pictures(instance);
    windows::MonotonicClock clock;
    windows::WaitableAlarm alarm(clock);

    windows::DeviceForm form1(instance, pictures, game::Collaborators{audio, scores, time, errors}, clock, alarm);
    form1.create();
    HWND splashWindow = nullptr;
    const auto open = [&splashWindow](const std::string& target) { shellOpen(splashWindow, target); };
    windows::SplashForm splash(instance, pictures, form1.session().bindings(), [&form1] { form1.play(); }, open);
    splashWindow = splash.handle();
    windows::AboutForm about(instance, pictures, form1.handle());
    windows::DeviceMenu menu(about, open);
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
