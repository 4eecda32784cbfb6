// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "drivers/opener.h"
#include "frontend/input_bindings.h"
#include "frontend/splash_layout.h"
#include "view/window_font.h"
#include "game/input.h"

namespace app {
namespace {

const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kLightText(0xF0, 0xF0, 0xF0);
const QColor kDarkFace(0x3A, 0x3A, 0x3A);

void colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

QRect qRect(const lcd::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

QLabel* label(QWidget* parent, const frontend::SplashText& place, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(place.name);
    l->setGeometry(qRect(place.place));
    l->setFont(view::windowFont(place.pixelSize, place.bold));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colour(l, QPalette::WindowText, Qt::white);
    return l;
}

// A label that acts on a left click released over it, as a link does.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) onClick_();
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

SplashForm::SplashForm(const QPixmap& picture, drivers::Opener& opener)
    // A fixed frame with a caption and no box of any kind: PLAY is the only way on.
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), opener_(opener) {
    setObjectName("SplashForm");
    setWindowTitle(QString::fromUtf8(frontend::kSplashCaption));
    setFixedSize(frontend::kSplashWidth, frontend::kSplashHeight);
    setAutoFillBackground(true);
    colour(this, QPalette::Window, Qt::black);

    auto* piccina = new QLabel(this);
    piccina->setObjectName("Im_Piccina");
    piccina->setGeometry(qRect(frontend::kSplashPicture));
    piccina->setPixmap(picture);

    label(this, frontend::kSplashTitleText, QString::fromUtf8(frontend::kSplashTitle));
    label(this, frontend::kSplashVersionText, QString::fromUtf8(frontend::kVersionLine));
    label(this, frontend::kSplashReleasedText, QString::fromUtf8(kReleasedLine));

    auto link = [this](const frontend::SplashText& place, const char* target, void (SplashForm::*click)()) {
        auto* l = new LinkLabel(QString::fromUtf8(target), this, [this, click] { (this->*click)(); });
        l->setObjectName(place.name);
        l->setGeometry(qRect(place.place));
        QFont f = view::windowFont(place.pixelSize, place.bold);
        f.setUnderline(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        colour(l, QPalette::WindowText, kAqua);
    };
    link(frontend::kSplashMailText, kMailLink, &SplashForm::La_EmailClick);
    link(frontend::kSplashWebText, kWebLink, &SplashForm::La_HttpClick);

    play_ = new QPushButton(QString::fromUtf8(frontend::kPlayText), this);
    play_->setObjectName(frontend::kSplashPlayButton.name);
    play_->setGeometry(qRect(frontend::kSplashPlayButton.place));
    play_->setFont(view::windowFont(frontend::kSplashPlayButton.pixelSize, frontend::kSplashPlayButton.bold));
    play_->setCursor(Qt::PointingHandCursor);
    play_->setFocusPolicy(Qt::NoFocus);
    // Light text needs a dark face to be read.
    colour(play_, QPalette::ButtonText, kLightText);
    colour(play_, QPalette::Button, kDarkFace);
    connect(play_, &QPushButton::clicked, this, [this] {
        if (onPlay) onPlay();
        hide();
    });

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
    comesBack_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SplashForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // With no window manager to hand it the keyboard, the keys would go to
    // whatever window the pointer is over: Return and Space would not reach
    // PLAY. Qt gives the window the focus itself once it is mapped.
    activateWindow();
    // Qt's own frame minimises the window through the window itself, which
    // the widget is not told of.
    if (!watchingState_) {
        watchingState_ = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this, [this] { comeBackIfMinimised(); });
    }
}

void SplashForm::comeBackIfMinimised() {
    if (!comesBack_ || !(windowHandle()->windowStates() & Qt::WindowMinimized)) return;
    // After the change is done with. Shown anew, the window is the
    // compositor's to place and show as a new one. Wayland has no minimised
    // state to report back, so Qt soon takes the window for a normal one
    // again, still away.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) return;  // PLAY came first
        hide();
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
    });
}

void SplashForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void SplashForm::keyPressEvent(QKeyEvent* event) {
    const int code = keys_ ? keys_->deviceKeyCode({frontend::InputSource::Key, event->key()}) : game::kVkOther;
    if (!event->isAutoRepeat() && code == game::kVkReturn) return play_->click();
    QWidget::keyPressEvent(event);
}

void SplashForm::La_EmailClick() { opener_.openUrl(QUrl(QString::fromUtf8(kMailLink))); }
void SplashForm::La_HttpClick() { opener_.openUrl(QUrl(QString::fromUtf8(kWebLink))); }

}  // namespace app
