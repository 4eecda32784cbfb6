// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window: draws what the device's screen holds and forwards mouse
// and key events to the session that runs it. It keeps no game state of its
// own, and decides nothing the session decides: what stays here is Qt's
// work (dragging, the resize grip, placement, tooltips, painting).
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "device/device_window.h"
#include "drivers/key_repeat_filter.h"
#include "drivers/timer_driver.h"
#include "drivers/trace.h"
#include "frontend/input_bindings.h"
#include "frontend/session.h"
#include "frontend/view_commands.h"
#include "frontend/window_zoom.h"
#include "view/picture_set.h"
#include "view/view_geometry.h"

namespace app {

class Form1 final : public QWidget, public frontend::SessionShell, public frontend::ZoomableWindow {
public:
    // `trace`, when there is one, outlives the window; the scheduler counts
    // from its origin, else from now.
    Form1(const view::PictureSet& pictures, game::Collaborators collaborators, drivers::Trace* trace = nullptr);
    ~Form1() override;

    // The session this window shows and feeds, and its device for the tests.
    frontend::Session& session() { return session_; }
    device::DeviceWindow& deviceWindow() { return session_.device(); }
    drivers::TimerDriver& driver() { return driver_; }

    // Runs FormCreate and gives the window its place off screen; it is shown
    // to the window system only at PLAY, so that nothing of it (a taskbar
    // entry, a corner on screen) is seen before.
    void create();
    // The splash window's PLAY, with the screen the window is on: the window
    // is placed where the platform lets a program place windows, and shown.
    void centreOnScreen();

    // The inputs that work the device and the window's commands: the
    // defaults until the settings bind others.
    const frontend::InputBindings& bindings() const { return session_.bindings(); }
    void setBindings(const frontend::InputBindings& bindings) { session_.setBindings(bindings); }
    // A device key from elsewhere than the keyboard (a game pad): no repeats.
    void deviceKey(int code, bool down);
    // A setting: losing the keyboard (another window activated) pauses a running game.
    void setPauseOnFocusLoss(bool on) { session_.setPauseOnFocusLoss(on); }
    bool pauseOnFocusLoss() const { return session_.pauseOnFocusLoss(); }
    // The pause and the mute as their keys work them, for the menu.
    void setPaused(bool on) { session_.setPaused(on); }
    void setMuted(bool on) { session_.setMuted(on); }
    // Told of each change of the mute, to remember it.
    std::function<void(bool muted)> onMutedChanged;
    // The commands that are not the view's own (the screenshot, the menu's), for their owners.
    std::function<void(frontend::Command command)> onCommand;
    // Kept above other windows, where the desktop lets a program ask it.
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // The zoom in percent: any whole percent from 100 to what the screen
    // holds (largestResizeZoom); a larger one (kept from a larger screen) is
    // the largest step that fits, as it has always been.
    void setZoom(int percent) override;
    int zoom() const { return zoom_.percent(); }
    // One step of frontend::kZoomSteps larger (+1) or smaller (-1), as
    // Ctrl+Plus and Ctrl+Minus; none in full screen.
    void stepZoom(int direction) override;
    // The largest of frontend::kZoomSteps that fits the screen: the keys' and the menu's.
    int largestZoom() const;
    // The largest whole percent that fits the screen: Fit the screen's.
    int largestResizeZoom() const;
    // Told of each zoom the user chose, to remember it: a resize by the
    // border tells its last one, once the button is let go.
    std::function<void(int percent)> onZoomChanged;
    // Full screen: the device as large as fits, centred on the window colour.
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return fullScreen_; }
    // Told of each change of full screen, to remember it.
    std::function<void(bool on)> onFullScreenChanged;
    // Where the model lies on the window now.
    view::ViewGeometry viewGeometry() const;
    // The picture set has drawn a scale this window asked for.
    void picturesDrawn();
    // Before the window shows (the splash up), has the scale it will show
    // drawn: a screen of more pixels per point or a remembered zoom.
    void drawShownScaleAhead();

    // Where the user last moved the window: PLAY shows it there instead of
    // centred, where the platform lets a program place its windows and the
    // place is still on a screen.
    void setRememberedPlace(std::optional<QPoint> place) { rememberedPlace_ = place; }
    // Told where the user moved the window, at the end of each drag, and
    // where a zoom put it.
    std::function<void(const QPoint& place)> onMovedByUser;

    // Right-click menu; the owner of the menu connects it.
    std::function<void(const QPoint& globalPos)> onContextMenu;

    // frontend::SessionShell, in the model's units: a zoomed window's place
    // on the screen is the model's place times the zoom.
    platform::Millis now() const override { return driver_.now(); }
    void wakeAt(std::optional<platform::Millis> deadline) override { driver_.arm(deadline); }
    void areaChanged(const lcd::Rect& area, std::string_view what) override;
    void setClientWidth(int width) override;
    int left() const override { return zoom_.toModel(left_); }
    int top() const override { return zoom_.toModel(top_); }
    void moveTo(int left, int top) override;
    void command(frontend::Command command) override;
    void mutedChanged(bool muted) override;

    // What the case shows of the pause and the mute now.
    const frontend::StateMarks& stateMarks() const { return session_.marks(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The device window is the main window: the program ends when it closes.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // How the window follows a drag: not at all yet, moved by the compositor
    // (its interactive move, where the platform has one), or moved here.
    enum class Drag { None, System, Own };

    // The point in client coordinates: the event's own, except during a
    // move of our own, when the global position minus the place the window
    // was last moved to stays exact while the window moves under the mouse.
    QPoint clientPoint(const QMouseEvent* event) const;
    void updateCursor(const QPointF& logical, const QPoint& client);
    // The first move of a drag: the compositor's move where it has one.
    void startDrag();
    // The compositor keeps the release of its move; the press is ended here,
    // where the mouse then is, so a drag of the closed case still opens it.
    void endSystemDrag(const QPoint& client);
    void adoptCompositorPlace();
    // The window's place on the screen, in its logical pixels.
    void moveWindow(int left, int top);
    // The size of the window at the zoom, out of full screen; a window that
    // grows is placed anew where the compositor places the windows.
    void applySize();
    QSize zoomedSize() const;
    lcd::Rect openedAt(const QPoint& topLeft) const { return zoom_.openedAt(topLeft.x(), topLeft.y()); }
    void moveWholeOnScreen(const QPoint& topLeft);
    // What a resize by the border may grow to: where the program knows its
    // window's place, no farther than its screen's edges.
    int largestResizeZoomHere() const;
    // The room the screen gives a window; none without a screen, where only 100 % fits.
    frontend::Size screenRoom() const;
    frontend::Size windowSize() const { return {width(), height()}; }
    frontend::ResizeEdges gripAt(const QPointF& logical) const;
    void startResize(frontend::ResizeEdges edges, const QPointF& logical);
    // Only the size changes: the top-left stays where the user holds it (as
    // the compositor keeps it for a program's own resize).
    void followResize(const QPointF& logical);
    void endResize();
    // The code a key event gives the bindings: the key, with Ctrl its combination.
    static int keyCode(const QKeyEvent* event);
    // The pictures of the next zoom step drawn while the window is idle, so
    // that the step shows at once.
    void drawNextStepAhead();

    const view::PictureSet& pictures_;
    drivers::Trace* const trace_;
    frontend::Session session_;
    drivers::TimerDriver driver_;
    // The device the session runs, as this window reads it to draw and to drag.
    const device::DeviceWindow& logic_;
    drivers::KeyRepeatFilter keys_;
    frontend::WindowZoom zoom_;
    bool fullScreen_ = false;
    frontend::WheelTurn wheelTurn_;
    int left_ = device::kInitialLeft;
    int top_ = device::kInitialTop;
    Drag drag_ = Drag::None;
    QPoint pressPoint_;  // in the window, at the last press
    std::optional<QPoint> rememberedPlace_;
    void dragEnded();
};

}  // namespace app
