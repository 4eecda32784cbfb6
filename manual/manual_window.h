// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual: one scrolling page of text with pictures of the device drawn
// from the program's own artwork.
#include <QImage>
#include <QTextBrowser>

#include "view/picture_set.h"

namespace manual {

class ManualWindow final : public QTextBrowser {
public:
    explicit ManualWindow(const view::PictureSet& pictures);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool settling_ = false;
};

// Makes the window no larger than the screen's free area (the desktop's
// panels left out) and moves it wholly into that area: on a small screen its
// lower part, with the scroll arrow, would be out of reach.
void fitToScreen(QWidget& window);

// Shows the window again where it was minimised, raises it and gives it the
// keyboard, as far as the desktop lets a program that is not in front do so.
void bringToFront(QWidget& window);

// The picture the text names ("scene:every", "detail:clock"); a null image for
// a name it does not know.
QImage manualPicture(const QString& name, const view::PictureSet& pictures, double ratio = 1.0);

}  // namespace manual
