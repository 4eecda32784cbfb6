// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "frontend/about_layout.h"
#include "frontend/window_texts.h"
#include "view/view_geometry.h"
#include "view/window_font.h"

namespace app {
namespace {

// Builds a black window whose size is fixed in code and lays its children out from a list. The
// constructor creates the photo, the frame and the caption/value labels, and records each in
// parts_ with its rectangle at 100 % and its font size. layOut then sizes the window and walks
// that list, always multiplying the stored design numbers, so rounding does not build up over
// repeated zooms. setZoom runs the same layOut and then asks the photo source, if one is set, for
// a picture at the new scale.
QLabel* text(QWidget* parent, const char* name, const char* s, bool bold, const QColor& colour) {
    auto* l = new QLabel(QString::fromUtf8(s), parent);
    l->setObjectName(name);
    l->setFont(view::windowFont(frontend::kAboutTextPixels, bold));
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
    // QRect's right and bottom are the last pixels inside, so the lines are not clipped. Grey is
    // drawn second and so takes the two corners both colours share, top right and bottom left.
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
    // QRect::right() is left + width - 1, hence the + 1. A value 60 wide in a place at left 100,
    // width 50, starts at 149 + 1 - 60 = 90 and still ends at 150.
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
    parts_.push_back({photo_, view::qRect(frontend::kAboutPhoto), 0});

    auto* bevel = new RaisedBevel(this);
    bevel->setObjectName("Bevel_Foto");
    parts_.push_back({bevel, view::qRect(frontend::kAboutBevel), 0});

    // Both tables are read with one index, so kAboutLines needs an entry for each entry of
    // kAboutPlaces, in the same order.
    for (std::size_t i = 0; i < frontend::kAboutPlaces.size(); ++i) {
        const frontend::AboutPlaces& places = frontend::kAboutPlaces[i];
        const frontend::AboutLine& line = frontend::kAboutLines[i];
        QLabel* caption = text(this, places.captionName, line.caption, false, QColor(0xC0, 0xC0, 0xC0));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        parts_.push_back({caption, view::qRect(places.caption), frontend::kAboutTextPixels});
        QLabel* value = text(this, places.valueName, line.value, true, Qt::white);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        parts_.push_back({value, view::qRect(places.value), frontend::kAboutTextPixels});
    }
    // Comes last because layOut reaches only the widgets already in parts_.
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
    // Without a source the label keeps the pixmap it has.
    if (photoAt_) photo_->setPixmap(photoAt_(zoom * devicePixelRatioF()));
}

void AboutForm::layOut(double zoom) {
    const auto scaled = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
    setFixedSize(scaled(frontend::kAboutWidth), scaled(frontend::kAboutHeight));
    for (const Part& part : parts_) {
        // Left and width are rounded apart: at 150 %, left 1 and width 1 both become 2, so the
        // right edge lands on 4, not on 3.
        const QRect place(scaled(part.place.left()), scaled(part.place.top()), scaled(part.place.width()),
                          scaled(part.place.height()));
        if (part.fontPixels == 0) {
            part.widget->setGeometry(place);
            continue;
        }
        // The cast holds because only labels are recorded with a font size other than 0.
        auto* label = static_cast<QLabel*>(part.widget);
        // The font is set before placing, since placeSized measures the text with it. Boldness is
        // read back from the label, as Part does not store it.
        label->setFont(view::windowFont(scaled(part.fontPixels), label->font().bold()));
        placeSized(label, place);
    }
}

}  // namespace app
