// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the program embeds, checked against the catalogue it is drawn for.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <string>

#include "assets/pictures.h"
#include "lcd/catalogue.h"
#include "lcd/tables.h"

namespace {

namespace fs = std::filesystem;
using lcd::Item;

// These values carry an alpha of 0xFF because QImage::pixel reports the pixels of an RGB32 picture
// as opaque; without it no comparison would match.
constexpr QRgb kGrey = 0xFF888888;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The directory comes from a macro that must be defined when this is compiled. The decoding tests,
// the header reader and the embedding test all read from it.
fs::path picturesDir() { return KESTRUNE_PICTURES_DIR; }

// Anything that is not Jpeg gets ".bmp", even an item whose art has no picture, so filter with
// hasPicture or a check of the art before calling this.
std::string fileOf(const lcd::ItemInfo& info) {
    return std::string(info.name) + (info.art == lcd::Art::Jpeg ? ".jpg" : ".bmp");
}

// A missing or undecodable file gives a null image, not an error. Its width and height are 0, so a
// pixel loop over it would check nothing: assert that it is not null first.
QImage load(const std::string& file) { return QImage(QString::fromStdString((picturesDir() / file).string())); }

// An art kind not listed here is skipped by the size test, so a new kind that has a file must be
// added.
bool hasPicture(const lcd::ItemInfo& info) {
    return info.art == lcd::Art::Jpeg || info.art == lcd::Art::Screen || info.art == lcd::Art::TwoColour;
}

// Casting each index from 0 up to kItemCount - 1 relies on the enumerators of Item being numbered
// without gaps.
std::vector<Item> allItems() {
    std::vector<Item> items;
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) items.push_back(static_cast<Item>(i));
    return items;
}

TEST(Pictures, EveryDrawnItemHasAFileOfExactlyItsCatalogueSize) {
    for (Item item : allItems()) {
        const lcd::ItemInfo& info = lcd::info(item);
        if (!hasPicture(info)) continue;
        SCOPED_TRACE(fileOf(info));
        const QImage image = load(fileOf(info));
        // A null image ends the whole test here, while a wrong size is only recorded and the loop
        // goes on to the next item.
        ASSERT_FALSE(image.isNull()) << "missing or unreadable";
        EXPECT_EQ(image.width(), info.rect.width);
        EXPECT_EQ(image.height(), info.rect.height);
    }
}

// Binary mode keeps the bytes as stored, which the header offsets and the byte comparison need. A
// file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The header as stored: Qt's reader reorders the table of a 1-bit picture, so
// the file itself is what tells which entry is colour 0.
struct BmpHeader {
    // Stays 0 when the file is not recognised as a bitmap, a depth no test accepts.
    int bitsPerPixel = 0;
    // Entries in file order, made opaque so that they compare directly with the colour constants.
    std::vector<QRgb> palette;
};

// Offsets count from the start of the file: a 14-byte file header, then an info header that begins
// with its own size. The palette follows both, so a 40-byte info header puts it at 14 + 40 = 54.
BmpHeader readBmpHeader(const std::string& file) {
    const std::string b = readFile(picturesDir() / file);
    // Reads a little-endian number from its last byte down: the bytes 01 00 give 0, then 0 << 8 |
    // 1 = 1. The cast to unsigned char stops a byte such as 0x88 from being sign-extended over the
    // higher bits. Reading past the end throws from at(), which fails the test.
    const auto u = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
        return v;
    };
    BmpHeader h;
    // The fixed fields read below end within the first 54 bytes, so this check covers them; only
    // the palette can still run past the end.
    if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return h;
    h.bitsPerPixel = static_cast<int>(u(28, 2));
    const std::uint32_t headerSize = u(14, 4);
    std::uint32_t colours = u(46, 4);
    // A stored count of 0 stands for the full table of the depth: 2 colours at 1 bit, 256 at 8
    // bits.
    if (colours == 0 && h.bitsPerPixel <= 8) colours = 1u << h.bitsPerPixel;
    // An entry is stored as blue, green, red and a spare byte, so the little-endian read gives
    // 0x00RRGGBB. The mask drops the spare byte and the OR sets the alpha.
    for (std::uint32_t i = 0; i < colours; ++i) h.palette.push_back(0xFF000000 | (u(14 + headerSize + 4 * i, 4) & 0xFFFFFF));
    return h;
}

// Colour 0 is the ink; colour 1 is the grey of the blank LCD for opaque
// segments, or white, which is not drawn, for transparent ones.
TEST(Pictures, SegmentsAreTwoColourBitmapsWithThePaperOfTheirTransparency) {
    for (Item item : allItems()) {
        const lcd::ItemInfo& info = lcd::info(item);
        if (info.art != lcd::Art::TwoColour) continue;
        SCOPED_TRACE(fileOf(info));
        const BmpHeader header = readBmpHeader(fileOf(info));
        EXPECT_EQ(header.bitsPerPixel, 1);
        // Must stop the test on a mismatch, because the next two checks index both entries.
        ASSERT_EQ(header.palette.size(), 2u);
        EXPECT_EQ(header.palette[0], kBlack);
        EXPECT_EQ(header.palette[1], info.transparent ? kWhite : kGrey);
        // After conversion each pixel is a plain colour, so the order in which Qt keeps the two
        // entries no longer matters. Converting a null image gives a null image, so the check
        // below still catches a failed load.
        const QImage image = load(fileOf(info)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const QRgb paper = info.transparent ? kWhite : kGrey;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_TRUE(c == kBlack || c == paper) << x << "," << y;
            }
        }
    }
}

TEST(Pictures, SegmentsOfFiguresCarryInkAndTheDigitSlotsStayBlank) {
    for (Item item : allItems()) {
        const lcd::ItemInfo& info = lcd::info(item);
        if (info.art != lcd::Art::TwoColour) continue;
        SCOPED_TRACE(fileOf(info));
        const QImage image = load(fileOf(info)).convertToFormat(QImage::Format_RGB32);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) == kBlack;
        }
        // Slots are told apart by name prefix alone, so a renamed or new slot must keep it or it
        // will be required to carry ink.
        const bool slot = info.name.starts_with("Im_NumPos");
        // Other segments need ink on more than a twentieth of their area: a 20 x 20 picture has
        // 400 pixels and needs at least 21 of ink.
        if (slot) EXPECT_EQ(ink, 0);
        else EXPECT_GT(ink, image.width() * image.height() / 20) << "too little ink to read";
    }
}

TEST(Pictures, ScreensAre256ColourBitmapsHoldingTheBlankLcdGrey) {
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const lcd::ItemInfo& info = lcd::info(screen);
        SCOPED_TRACE(fileOf(info));
        EXPECT_EQ(readBmpHeader(fileOf(info)).bitsPerPixel, 8);
        // Left unconverted, because the stored format and colour table are what is checked here.
        const QImage image = load(fileOf(info));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 256);
        EXPECT_TRUE(image.colorTable().contains(kGrey));
    }
}

// An opaque segment draws its grey paper as a box: wherever the printed
// artwork lay under it, the box would show.
TEST(Pictures, ScreensArePlainGreyUnderEveryOpaqueSegment) {
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const lcd::ItemInfo& s = lcd::info(screen);
        const QImage image = load(fileOf(s)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        for (Item item : allItems()) {
            const lcd::ItemInfo& seg = lcd::info(item);
            if (seg.art != lcd::Art::TwoColour || seg.transparent) continue;
            for (int y = seg.rect.top; y < seg.rect.top + seg.rect.height; ++y) {
                for (int x = seg.rect.left; x < seg.rect.left + seg.rect.width; ++x) {
                    // Both rectangles are in window coordinates. A segment may lie on the other
                    // screen or partly outside this one, so only the pixels they share are
                    // compared.
                    if (!s.rect.contains(x, y)) continue;
                    // Subtracting the screen's corner turns window coordinates into picture ones:
                    // with a screen at left 100, window x 130 is column 30.
                    ASSERT_EQ(image.pixel(x - s.rect.left, y - s.rect.top), kGrey)
                        << seg.name << " at " << x << "," << y << " on " << s.name;
                }
            }
        }
    }
}

TEST(Pictures, ScreensCarryPrintedColourArtwork) {
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const QImage image = load(fileOf(lcd::info(screen))).convertToFormat(QImage::Format_RGB32);
        int tinted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // A pixel counts as tinted when its channels are not all equal, so black, white
                // and every grey add nothing.
                tinted += qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
            }
        }
        EXPECT_GT(tinted, image.width() * image.height() / 10) << lcd::info(screen).name;
    }
}

// The window positions of a segment's ink.
std::set<std::pair<int, int>> inkAt(Item item) {
    // Adding the rectangle's corner puts the ink of different pictures into one coordinate system,
    // which lets inkTouches compare them. A picture without ink gives an empty set, which touches
    // nothing.
    const lcd::ItemInfo& info = lcd::info(item);
    const QImage image = load(fileOf(info)).convertToFormat(QImage::Format_RGB32);
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kBlack) ink.insert({info.rect.left + x, info.rect.top + y});
        }
    }
    return ink;
}

// Searches the 3 x 3 square round each ink pixel of a, so shared pixels, side neighbours and
// diagonal neighbours all count. Ink at (10,10) touches ink at (11,11) but not at (12,10): figures
// need at least one clear pixel between them.
bool inkTouches(Item a, Item b) {
    const auto inkA = inkAt(a), inkB = inkAt(b);
    for (const auto& [x, y] : inkA) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (inkB.count({x + dx, y + dy})) return true;
            }
        }
    }
    return false;
}

// Lit together (after a reset), overlapping rectangles must still show
// separate figures: three miss marks, five puffs per smoke column.
TEST(Pictures, SegmentsWhoseRectanglesOverlapKeepTheirInkApart) {
    EXPECT_FALSE(inkTouches(Item::Im_Miss1, Item::Im_Miss2));
    EXPECT_FALSE(inkTouches(Item::Im_Miss1, Item::Im_Miss3));
    for (lcd::Side side : {lcd::Side::L, lcd::Side::R}) {
        // Compares neighbouring puffs only, from 1 with 2 up to 4 with 5.
        for (int i = 1; i < 5; ++i) {
            EXPECT_FALSE(inkTouches(lcd::Smoke(side, i), lcd::Smoke(side, i + 1))) << "puff " << i << " side " << static_cast<int>(side);
        }
    }
    EXPECT_FALSE(inkTouches(Item::Im_Alarm1, Item::Im_Alarm2));
}

TEST(Pictures, CompanionPicturesAndIconsDecodeAtTheirSizes) {
    struct Expected {
        std::string file;
        int width, height;
    };
    // The sizes are written out here, so a change to one of these pictures must be matched in this
    // list.
    const std::vector<Expected> expected{{"Im_Piccina.jpg", 198, 170}, {"Im_Foto.jpg", 252, 84}, {"icon.png", 256, 256},
                                         {"icon-16.png", 16, 16},      {"icon-32.png", 32, 32}, {"icon-48.png", 48, 48},
                                         {"icon-128.png", 128, 128},   {"icon-256.png", 256, 256}};
    for (const Expected& e : expected) {
        const QImage image = load(e.file);
        ASSERT_FALSE(image.isNull()) << e.file;
        EXPECT_EQ(image.size(), QSize(e.width, e.height)) << e.file;
    }
}

TEST(Pictures, DeviceBackgroundMatchesTheWindowAtItsCorners) {
    const QImage base = load("Im_Base.jpg");
    ASSERT_FALSE(base.isNull());
    for (QPoint corner : {QPoint(1, 1), QPoint(764, 1), QPoint(1, 414), QPoint(764, 414)}) {
        const QColor c = base.pixelColor(corner);
        // JPEG is lossy, so each channel may be off by 6: red passes from 0x3F to 0x4B.
        EXPECT_NEAR(c.red(), 0x45, 6);
        EXPECT_NEAR(c.green(), 0x3D, 6);
        EXPECT_NEAR(c.blue(), 0x44, 6);
    }
}


TEST(EmbeddedPictures, EveryGeneratedFileIsEmbeddedByteForByte) {
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(picturesDir())) {
        ++files;
        const std::string name = entry.path().filename().string();
        // The lookup takes the name without its extension, and the full name is compared
        // afterwards, so a picture embedded under another extension fails.
        const assets::EmbeddedFile* found = assets::findPicture(entry.path().stem().string());
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name, name);
        const std::string bytes = readFile(entry.path());
        // The sizes must agree before the contents are compared, since the string below is built
        // from found->size bytes.
        ASSERT_EQ(found->size, bytes.size()) << name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(found->data), found->size), bytes) << name;
    }
    // The loop shows that each file in the directory is embedded; equal counts then rule out
    // embedded entries that have no file.
    EXPECT_EQ(assets::allPictures().size(), files);
}

TEST(EmbeddedPictures, LookupIsByWholeComponentName) {
    // Stops the test on a miss, because the next line dereferences the result.
    ASSERT_NE(assets::findPicture("Im_Man21"), nullptr);
    EXPECT_EQ(assets::findPicture("Im_Man21")->name, "Im_Man21.bmp");
    EXPECT_EQ(assets::findPicture("icon")->name, "icon.png");
    // Neither a prefix of a name nor the name with its extension may match.
    EXPECT_EQ(assets::findPicture("Im_Man2"), nullptr);
    EXPECT_EQ(assets::findPicture("Im_Man21.bmp"), nullptr);
    EXPECT_EQ(assets::findPicture(""), nullptr);
    EXPECT_EQ(assets::findPicture("Sh_ACL"), nullptr);
}

}  // namespace
