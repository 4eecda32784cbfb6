#include "app/splash_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace app {
namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place, int px, bool bold,
              const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(windowFont(px, bold));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

// A label that opens its link when clicked.
class LinkLabel final : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

QFont windowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

SplashForm::SplashForm(const QPixmap& picture)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("SplashForm");
    setWindowTitle(QStringLiteral("About Kestrune..."));
    setFixedSize(246, 330);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    auto* piccina = new QLabel(this);
    piccina->setObjectName("Im_Piccina");
    piccina->setGeometry(24, 56, 198, 170);
    piccina->setPixmap(picture);

    label(this, "La_Title", QStringLiteral("Kestrune (Vorlanth) Simulator"), {25, 16, 196, 15}, 12, true, Qt::white);
    label(this, "La_Version", QStringLiteral("Version 1.02"), {53, 32, 140, 15}, 12, true, Qt::white);
    label(this, "La_Released", QString::fromUtf8(kReleasedLine), {12, 232, 223, 14}, 11, false, Qt::white);

    auto link = [this](const char* name, const char* target, QRect place) {
        auto* l = new LinkLabel(QString::fromUtf8(target), this, [this, target] {
            if (openLink) openLink(QUrl(QString::fromUtf8(target)));
        });
        l->setObjectName(name);
        l->setGeometry(place);
        QFont f = windowFont(12, false);
        f.setUnderline(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));  // aqua
        l->setPalette(p);
    };
    link("La_Email", kMailLink, {21, 272, 204, 15});
    link("La_Http", kWebLink, {37, 250, 172, 15});

    play_ = new QPushButton(QStringLiteral("- PLAY -"), this);
    play_->setObjectName("Puls_Play");
    play_->setGeometry(90, 296, 65, 25);
    play_->setFont(windowFont(12, true));
    play_->setCursor(Qt::PointingHandCursor);
    play_->setFocusPolicy(Qt::NoFocus);
    connect(play_, &QPushButton::clicked, this, [this] {
        if (onPlay) onPlay();
        hide();
    });

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
}

}  // namespace app
