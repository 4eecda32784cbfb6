// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window on Windows: a borderless window that paints the shared
// draw list with the embedded pictures and feeds the session its keys (by
// virtual-key code), its mouse (as the session's pointer) and its alarm. It
// keeps no game state and decides nothing the session decides.
#include <windows.h>

#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "frontend/session.h"
#include "frontend/view_commands.h"
#include "frontend/window_zoom.h"
#include "windows/embedded_pictures.h"
#include "windows/form_window.h"
#include "windows/monotonic_clock.h"
#include "windows/waitable_alarm.h"

namespace windows {

class DeviceForm final : public FormWindow, public frontend::SessionShell, public frontend::ZoomableWindow {
public:
    DeviceForm(HINSTANCE instance, EmbeddedPictures& pictures, game::Collaborators collaborators,
               const MonotonicClock& clock, WaitableAlarm& alarm);

    frontend::Session& session() { return session_; }

    // The window made (FormCreate), still hidden.
    void create();
    // The splash window's PLAY: placed on the primary screen, or at the
    // remembered place where the user can still reach it, and shown.
    void play();
    // The top-left a move by the user left the window at in an earlier run, in screen pixels.
    void setRememberedPlace(std::optional<std::pair<int, int>> place) { rememberedPlace_ = place; }
    // Told of each new size of the window (the case opened, a zoom, full screen).
    std::function<void()> onResized;
    // Told where a move by the user (the device's drag, a zoom) left the window, in screen pixels.
    std::function<void(int left, int top)> onMovedByUser;
    // The session's alarm rang.
    void alarm() { session_.alarm(); }
    // While a modal loop of Windows' own runs (an error box), the loop that
    // waits on the alarm does not: a window timer polls it meanwhile.
    void keepTimeInModalLoop(bool on);
    // The right button's release: the pop-up menu, at that screen point.
    std::function<void(POINT at)> onContextMenu;
    // The commands that are not the window's own (the menu's), for their owner.
    std::function<void(frontend::Command command)> onCommand;

    // The window's own picture of `area` (client pixels) into `dc`, as it is painted.
    void draw(HDC dc, const RECT& area);

    // The zoom in percent: any whole percent from 100 to what the monitor
    // holds; a larger one is the largest step that fits.
    void setZoom(int percent) override;
    int zoom() const { return zoom_.percent(); }
    // One step of frontend::kZoomSteps larger (+1) or smaller (-1), as
    // Ctrl+Plus and Ctrl+Minus; none in full screen.
    void stepZoom(int direction) override;
    // The largest step the monitor holds, and the largest whole percent (Fit the screen's).
    int largestZoom() const { return frontend::WindowZoom::largestStep(room()); }
    int fitZoom() const { return frontend::WindowZoom::largestPercent(room()); }
    // Told of each zoom the user chose.
    std::function<void(int percent)> onZoomChanged;
    // Full screen: the device as large as fits the monitor, centred on the window colour.
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return fullScreen_; }
    // Told of each change of full screen and of the mute, whoever made it (a
    // key, the menu, the settings), for the settings file.
    std::function<void(bool on)> onFullScreenChanged;
    std::function<void(bool on)> onMutedChanged;
    // Above every window that is not, focused or not.
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const;

    // Told of each area to paint again, by its name (the trace).
    std::function<void(std::string_view what)> onAreaChanged;

    // frontend::SessionShell
    platform::Millis now() const override { return clock_.now(); }
    void wakeAt(std::optional<platform::Millis> deadline) override { alarm_.arm(deadline); }
    void areaChanged(const lcd::Rect& area, std::string_view what) override;
    void setClientWidth(int width) override;
    int left() const override;
    int top() const override;
    void moveTo(int left, int top) override;
    void command(frontend::Command command) override;
    void mutedChanged(bool muted) override {
        if (onMutedChanged) onMutedChanged(muted);
    }

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    frontend::ViewGeometry geometry() const;
    // The room the window's monitor gives a window, in logical pixels.
    frontend::Size room() const;
    // The window at `left`, `top` (screen pixels), moved the least that
    // keeps the opened device wholly on its monitor's work area.
    void placeWhole(int left, int top);
    // The opened device's window at `left`, `top`, in screen pixels.
    lcd::Rect openedAt(int left, int top) const;
    void wheel(WPARAM wParam);
    void paint();
    // The model point under the mouse, from the screen's cursor: the window
    // may have moved under it since (the device's own drag).
    frontend::Point modelPoint() const;
    void mouseDown(game::MouseButton button);
    void mouseUp(game::MouseButton button, WPARAM held);
    void key(WPARAM wParam, LPARAM lParam, bool down);
    bool setCursor();

    EmbeddedPictures& pictures_;
    const MonotonicClock& clock_;
    WaitableAlarm& alarm_;
    frontend::Session session_;
    frontend::WindowZoom zoom_;
    bool fullScreen_ = false;
    frontend::WheelTurn wheelTurn_;
    int left_ = 0;  // the window's place out of full screen, in screen pixels
    int top_ = 0;
    std::optional<std::pair<int, int>> rememberedPlace_;
    POINT pressedAt_{};  // the window's place when the mouse was pressed
    std::set<int> heldKeys_;  // the codes their presses went by
};

}  // namespace windows
