// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "app/device_keys.h"
#include "app/screen_painter.h"

namespace app {
namespace {

const QColor kBackground(0x45, 0x3D, 0x44);

// A Wayland client cannot place its windows; the compositor does.
bool programPlacesWindows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::optional<game::MouseButton> toButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return game::MouseButton::Left;
        case Qt::RightButton: return game::MouseButton::Right;
        case Qt::MiddleButton: return game::MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

Form1::Form1(const PictureSet& pictures, game::Collaborators collaborators)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      pictures_(pictures),
      logic_(collaborators, *this),
      driver_(logic_.scheduler(), origin_, trace_.get()) {
    setWindowTitle(QString::fromUtf8(device::kFormCaption));
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted: no background fill first
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(device::kOpenedWidth, device::kHeight);
    logic_.setScreenListener(this);
    keys_.keyDown = [this](int key) { driver_.dispatch([this, key] { logic_.keyDown(keyMap_.deviceKeyCode(key)); }); };
    keys_.keyUp = [this](int key) { driver_.dispatch([this, key] { logic_.keyUp(keyMap_.deviceKeyCode(key)); }); };
}

Form1::~Form1() { logic_.setScreenListener(nullptr); }

void Form1::create() {
    driver_.dispatch([this] { logic_.FormCreate(); });
    QWidget::move(left_, top_);
}

void Form1::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    driver_.dispatch([this, g] { logic_.Puls_PlayClick(g.width(), g.height()); });
    // The screen's own origin, for a second monitor that does not start at 0, 0.
    if (g.topLeft() != QPoint(0, 0)) moveTo(left_ + g.left(), top_ + g.top());
    show();
    raise();
    activateWindow();
}

void Form1::setClientWidth(int width) {
    // Opening grows the window to the right. Where the compositor places the
    // windows, its place for the closed case may leave no room for that, and
    // no program can tell: the opened device is shown anew, for the
    // compositor to place it whole, as it placed the case.
    const bool placeAnew = isVisible() && !programPlacesWindows() && width > this->width();
    if (placeAnew) hide();
    setFixedSize(width, device::kHeight);
    if (placeAnew) {
        show();
        activateWindow();
    }
}

void Form1::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    QWidget::move(left, top);
}

void Form1::itemChanged(lcd::Item item) {
    if (trace_) trace_->itemChanged(lcd::info(item).name);
    update(itemRect(item));
}

void Form1::paintEvent(QPaintEvent* event) {
    const TracedPaint traced(trace_.get(), event->region());
    QPainter painter(this);
    painter.fillRect(event->rect(), kBackground);
    paintScreen(painter, logic_.screen(), pictures_, event->region());
}

QPoint Form1::clientPoint(const QMouseEvent* event) const {
    if (drag_ != Drag::Own) return event->position().toPoint();
    const QPoint g = event->globalPosition().toPoint();
    return QPoint(g.x() - left_, g.y() - top_);
}

void Form1::startDrag() {
    // Where the platform has no interactive move (a bare X server) the
    // window follows the mouse by our own moves, exactly as the device asks.
    QWindow* window = windowHandle();
    drag_ = window && window->startSystemMove() ? Drag::System : Drag::Own;
}

void Form1::adoptCompositorPlace() {
    // The widget learns of the compositor's moves late, and would put the
    // window back at its old place at the next resize (the case opening).
    // The mouse is still where it was pressed on the window, and the
    // pointer's place comes fresh from the server. Where programs cannot
    // place windows there is nothing to keep.
    if (!programPlacesWindows()) return;
    const QPoint place = QCursor::pos() - pressPoint_;
    moveTo(place.x(), place.y());
}

void Form1::endSystemDrag(const QPoint& client) {
    adoptCompositorPlace();
    drag_ = Drag::None;
    driver_.dispatch([&] { logic_.mouseUp(client.x(), client.y(), game::MouseButton::Left, false); });
}

void Form1::mousePressEvent(QMouseEvent* event) {
    const auto button = toButton(event->button());
    if (!button) return;
    if (drag_ == Drag::System) endSystemDrag(event->position().toPoint());
    pressPoint_ = event->position().toPoint();
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-down", p.x(), p.y());
    driver_.dispatch([&] { logic_.mouseDown(p.x(), p.y(), *button); });
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    const bool left = event->buttons() & Qt::LeftButton;
    if (drag_ == Drag::System && !left) endSystemDrag(event->position().toPoint());
    if (drag_ == Drag::None && left && logic_.capturedDragArea()) startDrag();
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-move", p.x(), p.y());
    if (logic_.captured() && drag_ != Drag::System)
        driver_.dispatch([&] { logic_.mouseMove(p.x(), p.y(), left); });
    updateCursor(p);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = toButton(event->button());
    if (!button) return;
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-up", p.x(), p.y());
    const bool stillHeld = event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (drag_ == Drag::System) adoptCompositorPlace();
    if (!stillHeld) drag_ = Drag::None;
    driver_.dispatch([&] { logic_.mouseUp(p.x(), p.y(), *button, stillHeld); });
    if (*button == game::MouseButton::Right && onContextMenu) onContextMenu(event->globalPosition().toPoint());
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens on the right button's release (above), after the item's
    // own release handler, not on the press as X11 would have it.
    event->accept();
}

void Form1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (trace_) trace_->input("key-down", event->key(), event->isAutoRepeat());
    keys_.press(event->key(), event->isAutoRepeat());
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
    if (trace_) trace_->input("key-up", event->key(), event->isAutoRepeat());
    keys_.release(event->key(), event->isAutoRepeat());
}

void Form1::deviceKey(int code, bool down) {
    driver_.dispatch([this, code, down] { down ? logic_.keyDown(code) : logic_.keyUp(code); });
}

void Form1::focusOutEvent(QFocusEvent* event) {
    keys_.focusLost();
    // The device's own pop-up menu takes the keyboard too, but the user is still here.
    if (pauseOnFocusLoss_ && event->reason() != Qt::PopupFocusReason)
        driver_.dispatch([this] { logic_.pauseGame(); });
    QWidget::focusOutEvent(event);
}

void Form1::updateCursor(const QPoint& client) {
    const auto item = logic_.captured() ? logic_.captured() : logic_.itemAt(client.x(), client.y());
    const auto cursor = item ? device::hintOf(*item).cursor : device::Cursor::Arrow;
    switch (cursor) {
        case device::Cursor::Hand: setCursor(Qt::PointingHandCursor); break;
        case device::Cursor::Help: setCursor(Qt::WhatsThisCursor); break;
        case device::Cursor::Arrow: unsetCursor(); break;
    }
}

bool Form1::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const auto item = logic_.itemAt(help->pos().x(), help->pos().y());
        const auto hint = item ? device::hintOf(*item) : device::Hint{};
        if (hint.text.empty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromUtf8(hint.text.data(), static_cast<int>(hint.text.size())),
                               this, itemRect(*item));
        }
        return true;
    }
    return QWidget::event(e);
}

}  // namespace app
