// SPDX-License-Identifier: GPL-3.0-or-later
// At 1x the pictures drawn at run time are the ones the program embeds:
// exactly for the two-colour items; the photographs and the screens as near
// as their files' JPEG compression and 256-colour palette keep them.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "art/colour_pictures.h"
#include "art/item_pictures.h"
#include "assets/pictures.h"
#include "lcd/catalogue.h"

namespace {

using lcd::Item;

QImage embedded(std::string_view component) {
    const assets::EmbeddedFile* file = assets::findPicture(component);
    if (!file) return {};
    const std::string_view name = file->name;
    const std::string format(name.substr(name.rfind('.') + 1));
    return QImage::fromData(file->data, static_cast<int>(file->size), format.c_str());
}

// As the program keeps a decoded segment: a transparent one's white not drawn.
QImage asTheProgramDrawsIt(const QImage& decoded, bool transparent) {
    if (!transparent) return decoded.convertToFormat(QImage::Format_RGB32);
    QImage out = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) line[x] = 0;
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest mean brightness difference over the 8 x 8 blocks JPEG codes
// apart. JPEG at the files' quality keeps brightness within about 3 on every
// block (colour it keeps coarser); a picture a pixel out of place differs by
// 10 or more on the blocks its edges cross.
double worstBlockDifference(const QImage& a, const QImage& b) {
    double worst = 0;
    for (int top = 0; top + 8 <= a.height(); top += 8) {
        for (int left = 0; left + 8 <= a.width(); left += 8) {
            int sum = 0;
            for (int y = top; y < top + 8; ++y) {
                for (int x = left; x < left + 8; ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            }
            worst = std::max(worst, sum / 64.0);
        }
    }
    return worst;
}

TEST(EmbeddedMatch, TwoColourItemsAtScaleOneAreTheEmbeddedPicturesExactly) {
    const auto pictures = art::drawItemPictures(1.0);
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const lcd::ItemInfo& info = lcd::info(static_cast<Item>(i));
        if (info.art != lcd::Art::TwoColour) continue;
        SCOPED_TRACE(info.name);
        const QImage file = embedded(info.name);
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(pictures[i] == asTheProgramDrawsIt(file, info.transparent));
    }
}

TEST(EmbeddedMatch, PhotographsAndScreensAtScaleOneDifferOnlyByTheirFileFormats) {
    const auto pictures = art::drawItemPictures(1.0);
    std::vector<std::pair<std::string, QImage>> drawn;
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const lcd::ItemInfo& info = lcd::info(static_cast<Item>(i));
        if (info.art == lcd::Art::Jpeg || info.art == lcd::Art::Screen) drawn.emplace_back(info.name, pictures[i]);
    }
    drawn.emplace_back("Im_Foto", art::drawAuthorPhoto());
    for (const auto& [name, picture] : drawn) {
        SCOPED_TRACE(name);
        const QImage file = embedded(name);
        ASSERT_FALSE(file.isNull());
        ASSERT_EQ(file.size(), picture.size());
        EXPECT_LT(worstBlockDifference(picture, file), 5.0);
    }
}

}  // namespace
