// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "frontend/window_texts.h"
#include "view/window_font.h"

namespace app {
namespace {

constexpr int kWidth = 275;
constexpr int kHeight = 224;
constexpr int kTextPixels = 11;

// Every value's place ends at x = 261, so right-aligned they end together.
struct Pair {
    const char* captionName;
    const char* caption;
    QRect captionPlace;
    const char* valueName;
    const char* value;
    QRect valuePlace;
};

const Pair kPairs[] = {
    {"La_Name1", frontend::kAboutLines[0].caption, {13, 104, 67, 14}, "La_Name2", frontend::kAboutLines[0].value, {152, 104, 109, 14}},
    {"La_Place1", frontend::kAboutLines[1].caption, {13, 128, 81, 14}, "La_Place2", frontend::kAboutLines[1].value, {160, 128, 101, 14}},
    {"La_Date1", frontend::kAboutLines[2].caption, {13, 152, 89, 14}, "La_Date2", frontend::kAboutLines[2].value, {160, 152, 101, 14}},
    {"La_Occupation1", frontend::kAboutLines[3].caption, {13, 176, 120, 14}, "La_Occupation2", frontend::kAboutLines[3].value, {136, 176, 125, 14}},
    {"La_Hobby1", frontend::kAboutLines[4].caption, {13, 200, 50, 14}, "La_Hobby2", frontend::kAboutLines[4].value, {168, 200, 93, 14}},
};

QLabel* text(QWidget* parent, const char* name, const char* s, bool bold, const QColor& colour) {
    auto* l = new QLabel(QString::fromUtf8(s), parent);
    l->setObjectName(name);
    l->setFont(view::windowFont(11, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// A raised frame: light along the top and left, shadow along the bottom and
// right, drawn by hand because the widget styles flatten frames their own way.
class RaisedBevel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

// A label takes the width of its text, as the window was designed with
// self-sizing labels: a caption keeps its left edge, a value its right edge.
void placeSized(QLabel* l, const QRect& place) {
    const int width = std::max(place.width(), l->fontMetrics().horizontalAdvance(l->text()));
    const int left = (l->alignment() & Qt::AlignRight) ? place.right() + 1 - width : place.left();
    l->setGeometry(left, place.top(), width, place.height());
}

}  // namespace

AboutForm::AboutForm(const QPixmap& photo, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("AboutForm");
    setWindowTitle(QString::fromUtf8(frontend::kAboutCaption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    move(0, 0);

    photo_ = new QLabel(this);
    photo_->setObjectName("Im_Foto");
    photo_->setPixmap(photo);
    parts_.push_back({photo_, QRect(9, 9, 252, 84), 0});

    auto* bevel = new RaisedBevel(this);
    bevel->setObjectName("Bevel_Foto");
    parts_.push_back({bevel, QRect(9, 9, 256, 84), 0});

    for (const Pair& pair : kPairs) {
        QLabel* caption = text(this, pair.captionName, pair.caption, false, QColor(0xC0, 0xC0, 0xC0));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        parts_.push_back({caption, pair.captionPlace, kTextPixels});
        QLabel* value = text(this, pair.valueName, pair.value, true, Qt::white);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        parts_.push_back({value, pair.valuePlace, kTextPixels});
    }
    layOut(1.0);
}

void AboutForm::keyPressEvent(QKeyEvent* event) {
    // Where no window manager draws its close box, Esc is the way to close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutForm::setZoom(int percent) {
    const double zoom = percent / 100.0;
    layOut(zoom);
    if (photoAt_) photo_->setPixmap(photoAt_(zoom * devicePixelRatioF()));
}

void AboutForm::layOut(double zoom) {
    const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
    setFixedSize(scaled(kWidth), scaled(kHeight));
    for (const Part& part : parts_) {
        const QRect place(scaled(part.place.left()), scaled(part.place.top()), scaled(part.place.width()),
                          scaled(part.place.height()));
        if (part.fontPixels == 0) {
            part.widget->setGeometry(place);
            continue;
        }
        auto* label = static_cast<QLabel*>(part.widget);
        label->setFont(view::windowFont(scaled(part.fontPixels), label->font().bold()));
        placeSized(label, place);
    }
}

}  // namespace app
