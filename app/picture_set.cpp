/*
 * Finds, decodes and stores the pictures, by catalogue index for the items and by name for the
 * companion windows. load() fills both stores through decode(), which chooses the decoder by the
 * file's name, and notes failures in errors_ while going on with the rest. forItem() and named()
 * only read what load() stored.
 */
#include "app/picture_set.h"

#include <QImage>

#include "app/jpeg_decode.h"
#include "assets/pictures.h"

namespace app {
namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    // The length is compared first, as the unsigned subtraction would wrap for a name shorter than
    // the tail.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

QImage decode(const assets::EmbeddedFile& file, std::string& error) {
    if (endsWith(file.name, ".jpg")) {
        pictures::RgbImage rgb;
        if (!pictures::decodeJpeg(file.data, file.size, rgb, error)) return {};
        // The view borrows rgb's bytes, so the conversion below must copy them before rgb goes.
        // The line length is given because the rows are packed: 5 pixels take 15 bytes, where
        // QImage would assume 16.
        QImage view(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
        return view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage image = QImage::fromData(file.data, static_cast<int>(file.size));
    if (image.isNull()) error = "Invalid picture data";
    return image;
}

// Two-colour segments drawn "transparent" show only their ink: the white of
// colour 1 is not drawn.
QImage dropWhite(const QImage& in) {
    // Alpha is not premultiplied here, so white reads as FFFFFF at any opacity.
    QImage out = in.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Only exact white goes, whatever its alpha; FFFFFE stays.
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
        // Items without a picture file are passed over before the lookup, so they are not reported
        // as missing.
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
        items_[i] = QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    for (const char* name : {"Im_Piccina", "Im_Foto", "icon"}) {
        const assets::EmbeddedFile* file = find(name);
        if (!file) continue;  // the companion windows go on without a picture
        std::string error;
        QImage image = decode(*file, error);
        if (image.isNull()) {
            errors_.push_back(std::string(name) + ": " + error);
            continue;
        }
        named_[name] = QPixmap::fromImage(image);
    }
}

const QPixmap* PictureSet::forItem(lcd::Item item) const {
    const QPixmap& p = items_[static_cast<std::size_t>(lcd::index(item))];
    // Points into items_, so it must not be used after this set is gone.
    return p.isNull() ? nullptr : &p;
}

QPixmap PictureSet::named(const std::string& component) const {
    auto it = named_.find(component);
    return it == named_.end() ? QPixmap() : it->second;
}

}  // namespace app
