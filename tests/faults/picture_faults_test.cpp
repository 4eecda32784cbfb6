// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures missing or damaged: each is listed with its reason for the
// start-up report, every other picture loads, and the device window still
// opens and paints, leaving out only what could not be loaded.
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "lcd/tables.h"
#include "support/form1_rig.h"

namespace faults {
namespace {

using lcd::Item;

// The embedded pictures, with some taken away or replaced by damaged bytes.
class DamagedPictures {
public:
    void missing(std::string_view component) { damaged_[std::string(component)] = nullptr; }
    void replace(std::string_view component, std::string bytes) {
        const assets::EmbeddedFile* real = assets::findPicture(component);
        auto file = std::make_shared<Replacement>();
        file->bytes = std::move(bytes);
        file->file = {real->name, reinterpret_cast<const unsigned char*>(file->bytes.data()), file->bytes.size()};
        damaged_[std::string(component)] = file;
    }
    std::string realBytes(std::string_view component) const {
        const assets::EmbeddedFile* real = assets::findPicture(component);
        return std::string(reinterpret_cast<const char*>(real->data), real->size);
    }
    const assets::EmbeddedFile* find(std::string_view component) const {
        auto it = damaged_.find(std::string(component));
        if (it == damaged_.end()) return assets::findPicture(component);
        return it->second ? &it->second->file : nullptr;
    }

private:
    struct Replacement {
        std::string bytes;
        assets::EmbeddedFile file{};
    };
    std::map<std::string, std::shared_ptr<Replacement>> damaged_;
};

std::vector<std::string> componentsOf(const std::vector<std::string>& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.substr(0, e.find(':')));
    return out;
}

TEST(PictureFaults, MissingAndDamagedPicturesAreListedAndTheWindowStillOpensAndPaints) {
    DamagedPictures art;
    const std::string base = art.realBytes("Im_Base");
    const std::string screen = art.realBytes("Im_SchermoR");
    art.replace("Im_Base", base.substr(0, base.size() / 2));               // a JPEG cut short
    art.replace("Puls_GameA", "\xFF\xD8\xFF\xE0 not a picture at all");   // a JPEG header, then garbage
    art.replace("Im_SchermoR", "BM" + std::string(screen.size() - 2, 'x'));  // a bitmap with a broken header
    art.replace("Im_Boat1", art.realBytes("Im_Boat1").substr(0, 20));      // a bitmap cut short
    art.missing("Im_Man21");

    testing_support::Form1Rig rig(nullptr, [&](std::string_view c) { return art.find(c); });
    const view::PictureSet& pictures = rig.pictures;
    EXPECT_EQ(componentsOf(pictures.errors()),
              (std::vector<std::string>{"Im_Base", "Im_SchermoR", "Puls_GameA", "Im_Man21", "Im_Boat1"}));
    for (const auto& e : pictures.errors()) EXPECT_GT(e.size(), e.find(':') + 2) << "no reason given: " << e;
    EXPECT_EQ(pictures.errors()[3], "Im_Man21: missing");
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<Item>(i);
        const auto art = lcd::info(item).art;
        if (art == lcd::Art::None || art == lcd::Art::Shape) continue;
        const bool broken =
            item == Item::Im_Base || item == Item::Im_SchermoR || item == Item::Puls_GameA ||
            item == Item::Im_Man21 || item == Item::Im_Boat1;
        EXPECT_EQ(pictures.forItem(item) == nullptr, broken) << lcd::info(item).name;
    }

    rig.form->deviceWindow().Im_FrontClick();
    const QImage shot = rig.form->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(766, 416));
    // Where the photograph of the device is missing the window's own colour shows;
    // a segment whose picture loaded still draws its ink.
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0x45, 0x3D, 0x44));
    const auto& man = lcd::info(Item::Im_Man31).rect;
    bool ink = false;
    for (int y = man.top; y < man.top + man.height; ++y)
        for (int x = man.left; x < man.left + man.width; ++x) ink = ink || shot.pixelColor(x, y).lightness() < 64;
    EXPECT_TRUE(ink);
    EXPECT_TRUE(rig.errors.texts.empty());
}

}  // namespace
}  // namespace faults
