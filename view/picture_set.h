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
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "lcd/catalogue.h"
#include "view/background_drawing.h"

class QThreadPool;

namespace view {


class PictureSet {
public:
    PictureSet();
    ~PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // Where each picture comes from: the embedded files, or a test's
    // missing and damaged ones.
    using Lookup = std::function<const assets::EmbeddedFile*(std::string_view component)>;
    void load(const Lookup& find = assets::findPicture);
    // The picture of a catalogue item, or nullptr (no artwork, or not loaded).
    const QPixmap* forItem(lcd::Item item) const;

    // Draws every item's picture at a scale (device pixels per model unit),
    // indexed by lcd::index; a null image where an item has none. Its own
    // work shares out among `pool`'s threads (the global pool when null).
    using Items = ItemImages;
    using Renderer = std::function<Items(double scale, QThreadPool* pool)>;
    void setRenderer(Renderer renderer) { renderer_ = std::move(renderer); }

    // Every item's picture as drawn at one scale, which the painter
    // stretches to any other.
    struct Drawn {
        double scale = 1.0;
        std::shared_ptr<const std::array<QPixmap, lcd::kItemCount>> items;
        const QPixmap* forItem(lcd::Item item) const;
    };
    // The pictures for `scale`: the loaded ones at 1, else the renderer's.
    // Without a renderer (a test's window) the loaded ones, which the
    // painter then stretches. Below 1 (full screen on a small screen) the
    // loaded ones made smaller with smoothing, renderer or not: drawn anew
    // that small, the printed letters lose their strokes. Drawn here and
    // now when they are not yet.
    Drawn drawnAt(double scale) const;

    // A window's pictures are drawn away from its thread, which must go on
    // serving the game's timers and keys: `drawn` is called on this thread
    // whenever a scale asked for by shownAt has been drawn.
    void drawInBackground(std::function<void()> drawn);
    // The pictures for a window at `scale`: as drawnAt once they are drawn;
    // until then the drawn scale nearest to it stands in, to be stretched,
    // while `scale` is drawn in the background. Without drawInBackground, drawnAt.
    Drawn shownAt(double scale) const;
    // Starts drawing `scale` in the background, when nothing shown waits,
    // so that it is ready when the window asks for it.
    void drawAhead(double scale) const;

    // A picture of the companion windows by component name ("Im_Piccina", "Im_Foto", "icon-64").
    QPixmap named(const std::string& component) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    using Pixmaps = std::array<QPixmap, lcd::kItemCount>;
    // Everything the drawing of `scale` needs, copied, so that it can run on any thread.
    std::function<Items(QThreadPool*)> drawing(double scale) const;
    // The pictures for `scale` if they are there; `use` marks them as the
    // last used, which the set keeps longest.
    const Drawn* ready(double scale, bool use = true) const;
    const Drawn& keep(double scale, Items images) const;
    void request(double scale, bool shown) const;

    Drawn loaded_;
    Renderer renderer_;
    // The last scales used other than 1: a window shows one at a time and
    // one more is drawn ahead of it; the manual shows two (its scenes and
    // their enlarged details). A scale left behind is released.
    static constexpr std::size_t kScalesKept = 2;
    struct Kept {
        Drawn drawn;
        std::uint64_t lastUsed = 0;
    };
    mutable std::vector<Kept> kept_;
    mutable std::uint64_t uses_ = 0;
    std::map<std::string, QPixmap> named_;
    std::vector<std::string> errors_;
    std::function<void()> onDrawn_;
    // At most one scale is drawn at a time; of those asked for meanwhile,
    // the last a window waits for and the last to draw ahead.
    struct Drawing {
        double scale = 1.0;
        bool shown = false;
    };
    mutable std::optional<Drawing> drawing_;
    mutable std::optional<double> nextShown_;
    mutable std::optional<double> nextAhead_;
    std::unique_ptr<BackgroundDrawing> background_;
};

}  // namespace view
