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
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

#include "app/window_keys.h"
#include "app/window_places.h"
#include "frontend/remembered_place.h"
#include "frontend/window_place.h"
#include "frontend/zoom.h"
#include "view/screen_painter.h"
#include "view/state_marks.h"

namespace app {
namespace {

std::optional<game::MouseButton> toButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return game::MouseButton::Left;
        case Qt::RightButton: return game::MouseButton::Right;
        case Qt::MiddleButton: return game::MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Plus is Shift and the = key: let go after Shift, the key comes up as Equal.
int samePhysicalKey(int key) { return key == Qt::Key_Equal ? Qt::Key_Plus : key; }

// The mouse, among the session's pointers.
constexpr int kMouse = 0;

frontend::Point modelPoint(const QPoint& p) { return {p.x(), p.y()}; }

Qt::CursorShape gripCursor(frontend::ResizeEdges edges) {
    switch (edges) {
        case frontend::ResizeEdges::Corner: return Qt::SizeFDiagCursor;
        case frontend::ResizeEdges::Right: return Qt::SizeHorCursor;
        default: return Qt::SizeVerCursor;
    }
}

}  // namespace

Form1::Form1(const view::PictureSet& pictures, game::Collaborators collaborators, drivers::Trace* trace)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      pictures_(pictures),
      trace_(trace),
      session_(collaborators, *this, frontend::InputBindings(windowTranslators())),
      driver_(session_.clock(), trace ? trace->origin() : drivers::TraceClock::now(), trace),
      logic_(session_.device()) {
    setWindowTitle(QString::fromUtf8(device::kFormCaption));
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted: no background fill first
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(lcd::kOpenedWidth, lcd::kHeight);
    keys_.keyDown = [this](int key, bool repeat) { session_.input({frontend::InputSource::Key, key}, true, repeat); };
    keys_.keyUp = [this](int key) { session_.input({frontend::InputSource::Key, key}, false); };
}

Form1::~Form1() = default;

void Form1::create() {
    session_.start();
    QWidget::move(left_, top_);
}

void Form1::centreOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Centred in the model's units, the zoomed window is centred on the screen.
    session_.play(zoom_.toModel(g.width()), zoom_.toModel(g.height()));
    // The screen's own origin, for a second monitor that does not start at 0, 0.
    if (g.topLeft() != QPoint(0, 0)) moveWindow(left_ + g.left(), top_ + g.top());
    // A remembered place still on a screen is pulled wholly onto it.
    if (rememberedPlace_ && programPlacesWindows())
        if (const auto place = frontend::restoredPlace(openedAt(*rememberedPlace_), freeAreas()))
            moveWindow(place->left, place->top);
    show();
    repaintOnEachWindowState(*this);
    raise();
    activateWindow();
    drawNextStepAhead();
}

void Form1::setClientWidth(int) { applySize(); }

QSize Form1::zoomedSize() const {
    const frontend::Size size = zoom_.windowSize(logic_.clientWidth());
    return QSize(size.width, size.height);
}

void Form1::moveWholeOnScreen(const QPoint& topLeft) {
    const lcd::Rect placed = frontend::wholeOnScreen(openedAt(topLeft), freeAreas());
    moveWindow(placed.left, placed.top);
}

void Form1::applySize() {
    if (fullScreen_) return update();
    const QSize size = zoomedSize();
    // Opening the case or a zoom grows the window to the right and down.
    // Where the compositor places the windows, its place for the smaller
    // window may leave no room for that, and no program can tell: the larger
    // one is shown anew, for the compositor to place it whole.
    const bool placeAnew = isVisible() && !programPlacesWindows() && (size.width() > width() || size.height() > height());
    if (placeAnew) hide();
    setFixedSize(size);
    if (placeAnew) {
        show();
        activateWindow();
    }
}

void Form1::moveTo(int left, int top) {
    // A full-screen window stays put; the device's own moves wait for its return.
    if (fullScreen_) return;
    moveWindow(zoom_.toScreen(left), zoom_.toScreen(top));
}

void Form1::moveWindow(int left, int top) {
    left_ = left;
    top_ = top;
    QWidget::move(left, top);
}

view::ViewGeometry Form1::viewGeometry() const {
    return zoom_.view(fullScreen_, logic_.clientWidth(), windowSize(), devicePixelRatioF());
}

frontend::Size Form1::screenRoom() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize room = screen->availableGeometry().size();
    return {room.width(), room.height()};
}

int Form1::largestZoom() const { return frontend::WindowZoom::largestStep(screenRoom()); }

int Form1::largestResizeZoom() const { return frontend::WindowZoom::largestPercent(screenRoom()); }

int Form1::largestResizeZoomHere() const {
    if (!programPlacesWindows()) return zoom_.largestResizePercent(screenRoom());
    return zoom_.largestResizePercent(screenRoom(), left_, top_, freeAreas());
}

void Form1::setZoom(int percent) {
    // The device keeps its centre: the window grows or shrinks around it.
    const QPoint centre(left_ + width() / 2, top_ + height() / 2);
    if (!zoom_.set(frontend::WindowZoom::fitting(percent, screenRoom()))) return;
    // Chosen before the window shows (the remembered zoom), the pictures are
    // drawn while the splash window is up.
    if (!isVisible()) pictures_.drawAhead(viewGeometry().scale);
    if (!fullScreen_) {
        applySize();
        if (isVisible() && programPlacesWindows()) {
            // Then wholly onto its screen; the next start shows it where it is now.
            moveWholeOnScreen(centre - QPoint(width() / 2, height() / 2));
            if (onMovedByUser) onMovedByUser(QPoint(left_, top_));
        }
        update();
    }
    if (onZoomChanged) onZoomChanged(zoom_.percent());
}

void Form1::drawShownScaleAhead() {
    if (!isVisible()) pictures_.drawAhead(viewGeometry().scale);
}

void Form1::picturesDrawn() {
    update();
    drawNextStepAhead();
}

void Form1::drawNextStepAhead() {
    if (const auto scale = zoom_.scaleAhead(screenRoom(), devicePixelRatioF())) pictures_.drawAhead(*scale);
}

void Form1::stepZoom(int direction) {
    if (!fullScreen_) setZoom(zoom_.step(direction, screenRoom()));
}

void Form1::setFullScreen(bool on) {
    if (on == fullScreen_ || !isVisible()) return;
    if (zoom_.resizing()) endResize();
    fullScreen_ = on;
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // Without a window manager (a bare X server) nobody else makes the
        // window cover the screen; with one, this is the size it gives.
        if (programPlacesWindows() && screen()) setGeometry(screen()->geometry());
    } else {
        showNormal();
        applySize();
        if (programPlacesWindows()) QWidget::move(left_, top_);
    }
    update();
    if (onFullScreenChanged) onFullScreenChanged(on);
}

void Form1::setAlwaysOnTop(bool on) {
    if (on == alwaysOnTop()) return;
    // The widget's own way to change a flag makes the window anew, hidden
    // and placed again; the shown window takes the hint as it is.
    overrideWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowStaysOnTopHint, on);
}

void Form1::resizeEvent(QResizeEvent* event) {
    // In full screen the device's scale and place follow the window's size.
    if (fullScreen_) update();
    QWidget::resizeEvent(event);
}

void Form1::areaChanged(const lcd::Rect& area, std::string_view what) {
    if (trace_) trace_->itemChanged(what);
    update(view::logicalRect(viewGeometry(), area));
}

void Form1::mutedChanged(bool muted) {
    if (onMutedChanged) onMutedChanged(muted);
}

void Form1::command(frontend::Command command) {
    if (!frontend::runViewCommand(command, *this) && onCommand) onCommand(command);
}

void Form1::paintEvent(QPaintEvent* event) {
    const drivers::TracedPaint traced(trace_, event->region());
    QPainter painter(this);
    const view::ViewGeometry g = viewGeometry();
    // Painted in device pixels, where every picture lies pixel for pixel.
    if (g.pixelRatio != 1.0) painter.scale(1.0 / g.pixelRatio, 1.0 / g.pixelRatio);
    const QRegion area = view::toDevice(g, event->region());
    painter.fillRect(area.boundingRect(), view::kWindowColour);
    view::paintScreen(painter, logic_.screen(), pictures_.shownAt(g.scale), area, g);
    view::paintStateMarks(painter, session_.marks(), area, g);
}

QPoint Form1::clientPoint(const QMouseEvent* event) const {
    if (drag_ != Drag::Own) return view::toModel(viewGeometry(), event->position());
    const QPoint g = event->globalPosition().toPoint();
    return view::toModel(viewGeometry(), QPointF(g.x() - left_, g.y() - top_));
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
    moveWindow(place.x(), place.y());
}

void Form1::dragEnded() {
    drag_ = Drag::None;
    if (programPlacesWindows() && onMovedByUser) onMovedByUser(QPoint(left_, top_));
}

void Form1::endSystemDrag(const QPoint& client) {
    adoptCompositorPlace();
    dragEnded();
    session_.pointerUp(kMouse, modelPoint(client), game::MouseButton::Left, false);
}

frontend::ResizeEdges Form1::gripAt(const QPointF& logical) const {
    return frontend::WindowZoom::gripAt(logical.x(), logical.y(), windowSize(), fullScreen_);
}

void Form1::startResize(frontend::ResizeEdges edges, const QPointF& logical) {
    zoom_.startResize(edges, logical.x(), logical.y(), windowSize());
    setCursor(gripCursor(edges));
}

void Form1::followResize(const QPointF& logical) {
    if (!zoom_.followResize(logical.x(), logical.y(), logic_.clientWidth(), largestResizeZoomHere())) return;
    // A compositor that places windows must not place this one anew: only its size is set.
    setFixedSize(zoomedSize());
    update();
}

void Form1::endResize() {
    const auto changed = zoom_.endResize();
    if (changed && onZoomChanged) onZoomChanged(*changed);
}

void Form1::mousePressEvent(QMouseEvent* event) {
    const auto button = toButton(event->button());
    // A resize by the border is the window's own: the device sees none of its buttons.
    if (!button || zoom_.resizing()) return;
    if (drag_ == Drag::System) endSystemDrag(event->position().toPoint());
    if (*button == game::MouseButton::Left && drag_ == Drag::None && !logic_.captured()) {
        const frontend::ResizeEdges edges = gripAt(event->position());
        if (edges != frontend::ResizeEdges::None) return startResize(edges, event->position());
    }
    pressPoint_ = event->position().toPoint();
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-down", p.x(), p.y());
    session_.pointerDown(kMouse, modelPoint(p), *button);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    const bool left = event->buttons() & Qt::LeftButton;
    if (zoom_.resizing()) {
        // A release the window never saw (taken by a grab elsewhere) ends it too.
        if (!left) endResize();
        else followResize(event->position());
        if (zoom_.resizing()) return;
    }
    if (drag_ == Drag::System && !left) endSystemDrag(event->position().toPoint());
    if (drag_ == Drag::None && left && logic_.capturedDragArea() && !fullScreen_) startDrag();
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-move", p.x(), p.y());
    if (logic_.captured() && drag_ != Drag::System) session_.pointerMove(kMouse, modelPoint(p), left);
    updateCursor(event->position(), p);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = toButton(event->button());
    if (!button) return;
    if (zoom_.resizing()) {
        if (*button == game::MouseButton::Left) endResize();
        return;
    }
    const QPoint p = clientPoint(event);
    if (trace_) trace_->input("mouse-up", p.x(), p.y());
    const bool stillHeld = event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (drag_ == Drag::System) adoptCompositorPlace();
    if (!stillHeld && drag_ != Drag::None) dragEnded();
    session_.pointerUp(kMouse, modelPoint(p), *button, stillHeld);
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

int Form1::keyCode(const QKeyEvent* event) {
    return event->modifiers() & Qt::ControlModifier ? event->key() | frontend::kCtrl : event->key();
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (trace_) trace_->input("key-down", event->key(), event->isAutoRepeat());
    keys_.press(keyCode(event), event->isAutoRepeat(), event->timestamp());
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
    if (trace_) trace_->input("key-up", event->key(), event->isAutoRepeat());
    // The release goes where the press went: Ctrl may be let go first, and
    // Shift, so that Plus comes up as Equal.
    const int key = event->key();
    int held = keyCode(event);
    for (const int code : {key, key | frontend::kCtrl, samePhysicalKey(key) | frontend::kCtrl})
        if (keys_.holds(code)) held = code;
    keys_.release(held, event->isAutoRepeat(), event->timestamp());
}

void Form1::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) return event->ignore();
    wheelTurn_.turn(event->angleDelta().y(), *this);
    event->accept();
}

void Form1::deviceKey(int code, bool down) {
    if (trace_) trace_->padKey(code, down);
    session_.deviceKey(code, down);
}

void Form1::focusOutEvent(QFocusEvent* event) {
    keys_.focusLost();
    // The device's own pop-up menu takes the keyboard too, but the user is still here.
    if (event->reason() != Qt::PopupFocusReason) session_.focusLost();
    QWidget::focusOutEvent(event);
}

void Form1::updateCursor(const QPointF& logical, const QPoint& client) {
    const frontend::ResizeEdges grip = logic_.captured() ? frontend::ResizeEdges::None : gripAt(logical);
    if (grip != frontend::ResizeEdges::None) return setCursor(gripCursor(grip));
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
        const QPoint at = view::toModel(viewGeometry(), help->pos());
        const auto item = logic_.itemAt(at.x(), at.y());
        const auto hint = item ? device::hintOf(*item) : device::Hint{};
        if (hint.text.empty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromUtf8(hint.text.data(), static_cast<int>(hint.text.size())),
                               this, view::logicalRect(viewGeometry(), lcd::info(*item).rect));
        }
        return true;
    }
    return QWidget::event(e);
}

}  // namespace app
