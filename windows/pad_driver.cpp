// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/pad_driver.h"

#include <dbt.h>

namespace windows {
namespace {

// Reads the pads from a message-only window, at a pace that poll() sets anew after each read.
// Timer ticks and device changes both lead to poll(); a device change also refills looksLeft_,
// which poll() counts down while it finds no pad.
constexpr wchar_t kClass[] = L"KestrunePads";
constexpr UINT_PTR kTimer = 1;

}  // namespace

PadDriver::PadDriver(HINSTANCE instance, const frontend::InputBindings& bindings, PadReader read,
                     XInputPads::KeyEvent event)
    : pads_(bindings, std::move(read)), event_(std::move(event)) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.lpszClassName = kClass;
    // A message-only window: its timer, and the devices' comings and goings it asks for.
    FormWindow::create(type, 0, "", 0, HWND_MESSAGE, 0, 0);
    DEV_BROADCAST_DEVICEINTERFACE_W devices{};
    devices.dbcc_size = sizeof(devices);
    devices.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    notifications_ = RegisterDeviceNotificationW(window_, &devices,
                                                 DEVICE_NOTIFY_WINDOW_HANDLE | DEVICE_NOTIFY_ALL_INTERFACE_CLASSES);
    // Finds a pad plugged in before the start. With none, looksLeft_ is still 0, so no timer is
    // set.
    poll();
}

PadDriver::~PadDriver() {
    if (notifications_) UnregisterDeviceNotification(notifications_);
}

void PadDriver::every(UINT ms) {
    // Setting a running timer again would restart its wait.
    if (ms == period_) return;
    period_ = ms;
    if (ms == 0) KillTimer(window_, kTimer);
    else SetTimer(window_, kTimer, ms, nullptr);
}

void PadDriver::poll() {
    if (pads_.poll(event_, onButtonDown)) return every(kPollMs);
    // The period is chosen before the count drops, so a device change gives one look at once and
    // eight timed ones.
    every(looksLeft_ > 0 ? kLookSoonMs : 0);
    if (looksLeft_ > 0) --looksLeft_;
}

LRESULT PadDriver::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTimer) poll();
            return 0;
        case WM_DEVICECHANGE:
            looksLeft_ = kLooks;
            poll();
            return TRUE;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
