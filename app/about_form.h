// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The author window: a framed photograph and five captions with their values.
// It is made once; closing it only hides it, and About shows the same window.
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace app {

class AboutForm final : public QWidget {
public:
    // With a parent window, it is that window's transient: no taskbar entry of its own.
    explicit AboutForm(const QPixmap& photo, QWidget* parent = nullptr);

    // The photograph drawn `scale` times its size (the zoom times the
    // screen's pixel ratio), for a zoomed window.
    using PhotoAt = std::function<QPixmap(double scale)>;
    void setPhotoSource(PhotoAt photoAt) { photoAt_ = std::move(photoAt); }
    // The window follows the device window's zoom: every place, size and
    // letter `percent` / 100 times its design.
    void setZoom(int percent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Part {
        QWidget* widget;
        QRect place;      // at 100 %
        int fontPixels;   // 0: no text
    };
    void layOut(double zoom);
    std::vector<Part> parts_;
    QLabel* photo_ = nullptr;
    PhotoAt photoAt_;
};

}  // namespace app
