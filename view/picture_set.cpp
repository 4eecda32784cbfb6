// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/picture_set.h"

#include <QImage>

#include <algorithm>

#include "view/jpeg_decode.h"
#include "assets/pictures.h"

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

}  // namespace

void PictureSet::load(const Lookup& find) {
    errors_.clear();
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
        items_[i] = QPixmap::fromImage(std::move(image));
    }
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

const QPixmap* PictureSet::forItem(lcd::Item item) const {
    const QPixmap& p = items_[static_cast<std::size_t>(lcd::index(item))];
    return p.isNull() ? nullptr : &p;
}

const QPixmap* PictureSet::forItem(lcd::Item item, double scale) const {
    if (scale == 1.0 || !renderer_) return forItem(item);
    auto found = std::find_if(drawn_.begin(), drawn_.end(), [scale](const auto& d) { return d.first == scale; });
    if (found == drawn_.end()) {
        if (drawn_.size() == kScalesKept) drawn_.erase(drawn_.begin());
        Items images = renderer_(scale);
        std::array<QPixmap, lcd::kItemCount> pixmaps;
        for (std::size_t i = 0; i < images.size(); ++i) pixmaps[i] = QPixmap::fromImage(std::move(images[i]));
        drawn_.emplace_back(scale, std::move(pixmaps));
        found = drawn_.end() - 1;
    }
    const QPixmap& p = found->second[static_cast<std::size_t>(lcd::index(item))];
    return p.isNull() ? nullptr : &p;
}

QPixmap PictureSet::named(const std::string& component) const {
    auto it = named_.find(component);
    return it == named_.end() ? QPixmap() : it->second;
}

}  // namespace view
