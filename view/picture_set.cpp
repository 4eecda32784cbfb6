// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/picture_set.h"

#include <QImage>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

#include "view/background_drawing.h"
#include "view/jpeg_decode.h"
#include "assets/pictures.h"
#include "lcd/scale.h"

namespace view {
namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

QImage decode(const assets::EmbeddedFile& file, std::string& error) {
    if (endsWith(file.name, ".jpg")) {
        QImage image;
        const bool decoded = jpeg::decodeInto(
            file.data, file.size,
            [&image](int width, int height) {
                image = QImage(width, height, QImage::Format_RGB32);
                return jpeg::RowTarget{image.bits(), image.bytesPerLine()};
            },
            error);
        return decoded ? image : QImage();
    }
    // Named by its file's extension: probing every image format costs more than the decoding.
    const std::string_view name(file.name);
    const std::string format(name.substr(name.rfind('.') + 1));
    QImage image = QImage::fromData(file.data, static_cast<int>(file.size), format.c_str());
    if (image.isNull()) error = "Invalid picture data";
    return image;
}

// Two-colour segments drawn "transparent" show only their ink: the white of
// colour 1 is not drawn.
QImage dropWhite(const QImage& in) {
    QImage out = in.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] & 0x00FFFFFFu) == 0x00FFFFFFu) row[x] = 0;
        }
    }
    return out;
}

// The device pixels of one axis that a picture's pixels cover made smaller:
// for each, the picture's pixels in it and how much of it each covers.
struct Share {
    int from = 0;
    float part = 0;
};
std::vector<std::vector<Share>> sharesOf(int origin, int length, double scale) {
    const int first = lcd::scaled(origin, scale);
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(lcd::scaled(origin + length, scale) - first));
    for (int i = 0; i < length; ++i) {
        const double left = (origin + i) * scale;
        const double right = left + scale;
        for (int j = static_cast<int>(std::floor(left)); j < right; ++j) {
            const double part = std::min<double>(right, j + 1) - std::max<double>(left, j);
            const auto at = static_cast<std::size_t>(j - first);
            if (j >= first && at < shares.size() && part > 0) shares[at].push_back({i, static_cast<float>(part)});
        }
    }
    return shares;
}

// A picture whose top-left lies at `origin` in the model, made `scale`
// (below 1) times smaller as the whole device would be at once: each device
// pixel the average of what it covers, to the fraction of a pixel. It covers
// what lcd::scaled gives its place; the part of an edge pixel it does not
// fill stays transparent, for what lies under it to show.
QImage shrink(const QImage& picture, QPoint origin, double scale) {
    const QImage in = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto columns = sharesOf(origin.x(), in.width(), scale);
    const auto rows = sharesOf(origin.y(), in.height(), scale);
    const int width = static_cast<int>(columns.size());
    // Across first, into four channels a pixel.
    std::vector<float> across(static_cast<std::size_t>(width) * in.height() * 4, 0.0f);
    for (int y = 0; y < in.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        float* out = &across[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            for (const Share& s : columns[static_cast<std::size_t>(x)]) {
                const QRgb p = line[s.from];
                out[0] += s.part * qRed(p);
                out[1] += s.part * qGreen(p);
                out[2] += s.part * qBlue(p);
                out[3] += s.part * qAlpha(p);
            }
        }
    }
    QImage shrunk(width, static_cast<int>(rows.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shrunk.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Share& s : rows[static_cast<std::size_t>(y)]) {
                const float* p = &across[(static_cast<std::size_t>(s.from) * width + x) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += s.part * p[c];
            }
            const auto channel = [&sum](int c) { return std::clamp(static_cast<int>(std::lround(sum[c])), 0, 255); };
            const int alpha = channel(3);
            line[x] = qRgba(std::min(channel(0), alpha), std::min(channel(1), alpha), std::min(channel(2), alpha), alpha);
        }
    }
    return shrunk;
}

// The loaded pictures made `scale` (below 1) times smaller, each at its place.
PictureSet::Items shrunk(const PictureSet::Items& loaded, double scale) {
    PictureSet::Items images;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i].isNull()) continue;
        const lcd::Rect& r = lcd::info(static_cast<lcd::Item>(i)).rect;
        images[i] = shrink(loaded[i], QPoint(r.left, r.top), scale);
    }
    return images;
}

}  // namespace

PictureSet::PictureSet() = default;
PictureSet::~PictureSet() = default;

void PictureSet::load(const Lookup& find) {
    errors_.clear();
    auto items = std::make_shared<Pixmaps>();
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        const auto& info = lcd::info(item);
        if (info.art == lcd::Art::None || info.art == lcd::Art::Shape) continue;
        const std::string name(info.name);
        const assets::EmbeddedFile* file = find(name);
        if (!file) {
            errors_.push_back(name + ": missing");
            continue;
        }
        std::string error;
        QImage image = decode(*file, error);
        if (image.isNull()) {
            errors_.push_back(name + ": " + error);
            continue;
        }
        if (info.art == lcd::Art::TwoColour && info.transparent) image = dropWhite(image);
        // Qt keeps it in the display's fastest form: 32-bit, premultiplied where it has transparency.
        (*items)[i] = QPixmap::fromImage(std::move(image));
    }
    loaded_ = Drawn{1.0, std::move(items)};
    kept_.clear();
    for (const char* name : {"Im_Piccina", "Im_Foto", "icon-64"}) {
        const assets::EmbeddedFile* file = find(name);
        if (!file) continue;  // the companion windows go on without a picture
        std::string error;
        QImage image = decode(*file, error);
        if (image.isNull()) {
            errors_.push_back(std::string(name) + ": " + error);
            continue;
        }
        named_[name] = QPixmap::fromImage(std::move(image));
    }
}

const QPixmap* PictureSet::Drawn::forItem(lcd::Item item) const {
    if (!items) return nullptr;
    const QPixmap& p = (*items)[static_cast<std::size_t>(lcd::index(item))];
    return p.isNull() ? nullptr : &p;
}

const QPixmap* PictureSet::forItem(lcd::Item item) const { return loaded_.forItem(item); }

std::function<PictureSet::Items(QThreadPool*)> PictureSet::drawing(double scale) const {
    if (scale > 1.0) return [renderer = renderer_, scale](QThreadPool* pool) { return renderer(scale, pool); };
    // Copied here: pixmaps belong to the window's thread.
    Items loaded;
    if (loaded_.items) {
        for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = (*loaded_.items)[i].toImage();
    }
    return [loaded = std::move(loaded), scale](QThreadPool*) { return shrunk(loaded, scale); };
}

const PictureSet::Drawn* PictureSet::ready(double scale, bool use) const {
    if (scale == 1.0 || (scale > 1.0 && !renderer_)) return &loaded_;
    const auto found = std::find_if(kept_.begin(), kept_.end(), [scale](const Kept& k) { return k.drawn.scale == scale; });
    if (found == kept_.end()) return nullptr;
    if (use) found->lastUsed = ++uses_;
    return &found->drawn;
}

const PictureSet::Drawn& PictureSet::keep(double scale, Items images) const {
    if (kept_.size() == kScalesKept) {
        kept_.erase(std::min_element(kept_.begin(), kept_.end(),
                                     [](const Kept& a, const Kept& b) { return a.lastUsed < b.lastUsed; }));
    }
    auto pixmaps = std::make_shared<Pixmaps>();
    for (std::size_t i = 0; i < images.size(); ++i) (*pixmaps)[i] = QPixmap::fromImage(std::move(images[i]));
    kept_.push_back({Drawn{scale, std::move(pixmaps)}, ++uses_});
    return kept_.back().drawn;
}

PictureSet::Drawn PictureSet::drawnAt(double scale) const {
    if (const Drawn* drawn = ready(scale)) return *drawn;
    return keep(scale, drawing(scale)(nullptr));
}

void PictureSet::drawInBackground(std::function<void()> drawn) {
    onDrawn_ = std::move(drawn);
    background_ = std::make_unique<BackgroundDrawing>();
}

PictureSet::Drawn PictureSet::shownAt(double scale) const {
    if (!background_) return drawnAt(scale);
    if (const Drawn* drawn = ready(scale)) return *drawn;
    request(scale, true);
    // The scale nearest to it in proportion, so that the stand-in is stretched the least.
    const Drawn* nearest = &loaded_;
    const auto distance = [scale](double s) { return std::abs(std::log(s / scale)); };
    for (const Kept& k : kept_)
        if (distance(k.drawn.scale) < distance(nearest->scale)) nearest = &k.drawn;
    return *nearest;
}

void PictureSet::drawAhead(double scale) const {
    if (background_ && !ready(scale, false)) request(scale, false);
}

void PictureSet::request(double scale, bool shown) const {
    if (drawing_) {
        if (drawing_->scale == scale) {
            drawing_->shown = drawing_->shown || shown;
        } else {
            (shown ? nextShown_ : nextAhead_) = scale;
        }
        return;
    }
    drawing_ = Drawing{scale, shown};
    background_->start(drawing(scale), [this](Items images) {
        const Drawing done = *std::exchange(drawing_, std::nullopt);
        keep(done.scale, std::move(images));
        // What a window waits for goes first; the one ahead waits behind it.
        const auto shown = std::exchange(nextShown_, std::nullopt);
        const auto ahead = std::exchange(nextAhead_, std::nullopt);
        if (shown && !ready(*shown, false)) request(*shown, true);
        if (ahead && !ready(*ahead, false)) request(*ahead, false);
        if (done.shown && onDrawn_) onDrawn_();
    });
}

QPixmap PictureSet::named(const std::string& component) const {
    auto it = named_.find(component);
    return it == named_.end() ? QPixmap() : it->second;
}

}  // namespace view
