#pragma once
// The device window without its toolkit: start-up, opening the case,
// dragging, and routing mouse and key events to the handlers of the items
// they land on. The Qt window only draws what `screen()` holds and forwards
// its events here.
#include <optional>
#include <string_view>

#include "game/device.h"
#include "game/input.h"
#include "lcd/catalogue.h"

namespace device {

inline constexpr const char* kFormCaption = "Kestrune (Vorlanth) Simulator 1.00";
inline constexpr int kOpenedWidth = 766;
inline constexpr int kClosedWidth = 386;
inline constexpr int kHeight = 416;
inline constexpr int kInitialLeft = -800;
inline constexpr int kInitialTop = -450;

// What the window itself must do for the device: its size and place.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void setClientWidth(int width) = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual void moveTo(int left, int top) = 0;
};

enum class Cursor { Arrow, Hand, Help };
struct Hint {
    Cursor cursor = Cursor::Arrow;
    std::string_view text;  // empty: no hint
};
// The cursor and hint of an item; plain arrow and no hint for most.
Hint hintOf(lcd::Item item);

class DeviceWindow {
public:
    DeviceWindow(game::Collaborators collaborators, WindowHost& host);

    // What the window draws, and who is told of each change.
    const lcd::Screen& screen() const { return device_.screen; }
    void setScreenListener(lcd::ScreenListener* listener) { device_.screen.setListener(listener); }
    // The clock that the window's timer driver runs in real time.
    platform::TimerScheduler& scheduler() { return device_.scheduler; }
    int clientWidth() const { return ClientWidth; }
    // Where the last drag began, in the pressed item's coordinates.
    int dragX() const { return DragX; }
    int dragY() const { return DragY; }
    // The whole device, for the tests and benchmarks that play it directly.
    game::Device& device() { return device_; }
    const game::Device& device() const { return device_; }

    void FormCreate();
    // The splash window's PLAY: centre the opened width on the screen.
    void Puls_PlayClick(int screenWidth, int screenHeight);
    void Im_FrontClick();

    // The topmost visible item under a point of the client area; hidden
    // items take no mouse input.
    std::optional<lcd::Item> itemAt(int x, int y) const;

    // Mouse events in client coordinates. The item pressed captures the
    // mouse: it gets the moves and the release, and a left release over it is
    // a click.
    void mouseDown(int x, int y, game::MouseButton button);
    void mouseMove(int x, int y, bool leftHeld);
    void mouseUp(int x, int y, game::MouseButton button, bool anyButtonStillHeld);
    std::optional<lcd::Item> captured() const { return captured_; }
    // The item pressed is one by which the window is dragged.
    bool capturedDragArea() const;

    void keyDown(int key);
    void keyUp(int key);

private:
    game::Device device_;
    int ClientWidth = kOpenedWidth;
    int DragX = 0;
    int DragY = 0;

    void bindTimers();
    void dragRecord(int x, int y);
    void dragMove(int x, int y);
    WindowHost& host_;
    std::optional<lcd::Item> captured_;
};

}  // namespace device
