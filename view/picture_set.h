// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the windows, decoded once at start-up into the form the
// painter draws fastest. A picture that cannot be loaded is listed in
// errors() and simply not drawn. Shown larger (a screen of more pixels per
// point, a zoom), the device's pictures are drawn anew at that scale by the
// renderer, once for each scale in turn.
#include <QImage>
#include <QPixmap>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "lcd/catalogue.h"

namespace view {

class PictureSet {
public:
    // Where each picture comes from: the embedded files, or a test's
    // missing and damaged ones.
    using Lookup = std::function<const assets::EmbeddedFile*(std::string_view component)>;
    void load(const Lookup& find = assets::findPicture);
    // The picture of a catalogue item, or nullptr (no artwork, or not loaded).
    const QPixmap* forItem(lcd::Item item) const;

    // Draws every item's picture at a scale (device pixels per model unit),
    // indexed by lcd::index; a null image where an item has none.
    using Items = std::array<QImage, lcd::kItemCount>;
    using Renderer = std::function<Items(double scale)>;
    void setRenderer(Renderer renderer) { renderer_ = std::move(renderer); }
    // The picture of an item drawn at `scale`: the loaded one at 1, else the
    // renderer's. Without a renderer (a test's window) the loaded one, which
    // the painter then stretches. Below 1 (full screen on a small screen)
    // the loaded one made smaller with smoothing, renderer or not: drawn
    // anew that small, the printed letters lose their strokes.
    const QPixmap* forItem(lcd::Item item, double scale) const;
    // The pictures' own scale for `scale`: what they are drawn at.
    double pictureScale(double scale) const { return renderer_ || scale < 1.0 ? scale : 1.0; }
    // A picture of the companion windows by component name ("Im_Piccina", "Im_Foto", "icon-64").
    QPixmap named(const std::string& component) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::array<QPixmap, lcd::kItemCount> shrunk(double scale) const;

    std::array<QPixmap, lcd::kItemCount> items_;
    Renderer renderer_;
    // The last scales asked for other than 1, drawn: a window shows one at
    // a time, the manual two (its scenes and their enlarged details).
    static constexpr std::size_t kScalesKept = 2;
    mutable std::vector<std::pair<double, std::array<QPixmap, lcd::kItemCount>>> drawn_;
    std::map<std::string, QPixmap> named_;
    std::vector<std::string> errors_;
};

}  // namespace view
