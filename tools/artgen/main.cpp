// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: draws every picture and synthesises every sound of the program.
//   artgen pictures <dir> <embedded.cpp>   pictures named after their components, and their embedding
//   artgen sounds <dir>                    the seven WAV files
//   artgen preview <pictures-dir> <dir>    composites of the device for looking at the artwork
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "art/colour_pictures.h"
#include "art/item_pictures.h"
#include "lcd/catalogue.h"
#include "tools/artgen/bmp_file.h"
#include "tools/artgen/composite.h"
#include "tools/artgen/embed_source.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/preview.h"
#include "tools/artgen/sounds.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

constexpr int kJpegQuality = 92;
// Each size gives its own icon-<size>.png, drawn afresh at that size rather than scaled from a
// larger one.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Saves pictures into one directory, made when missing, and remembers each path in the order
// written. That list is what writePictures embeds, so a picture saved by other means would not
// reach the embedded source.
class Writer {
public:
    explicit Writer(fs::path dir) : dir_(std::move(dir)) { fs::create_directories(dir_); }

    void image(const std::string& name, const QImage& image, int quality = -1) {
        const fs::path path = dir_ / name;
        // With no format given, Qt picks it from the name's suffix, and quality -1 means Qt's
        // default. The path is recorded only after the save succeeds.
        if (!image.save(QString::fromStdString(path.string()), nullptr, quality)) {
            throw std::runtime_error("cannot write " + path.string());
        }
        written_.push_back(path);
    }
    void bmp(const std::string& name, const IndexedPicture& picture, int bits) {
        writeBmp(dir_ / name, picture, bits);
        written_.push_back(dir_ / name);
    }
    const std::vector<fs::path>& written() const { return written_; }

private:
    fs::path dir_;
    std::vector<fs::path> written_;
};

// Colour 0 is the ink, colour 1 the paper: the LCD grey, or white for a
// transparent segment, whose white the program does not draw.
IndexedPicture twoColour(const QImage& picture, Rgb paper) {
    // The palette order must match the indices pushed below: 0 for ink, 1 for paper.
    IndexedPicture out{picture.width(), picture.height(), {0x000000, paper}, {}};
    out.indices.reserve(static_cast<std::size_t>(picture.width() * picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Only opaque pure black counts as ink; every other value, even a dark grey from a
        // smoothed edge, becomes paper. The scan line is read as 32-bit pixels, so the picture
        // must have such a format.
        for (int x = 0; x < picture.width(); ++x) out.indices.push_back(line[x] == 0xFF000000 ? 0 : 1);
    }
    return out;
}

// The order matters: the catalogue's pictures are written first because the splash picture is
// composed from those files, and the embedding comes last because it needs the full list of paths.
// Any failure throws and leaves the files already written in place.
void writePictures(const fs::path& dir, const fs::path& embedded) {
    Writer w(dir);
    const auto pictures = art::drawItemPictures(1.0);
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) {
        const auto item = static_cast<lcd::Item>(i);
        const lcd::ItemInfo& info = lcd::info(item);
        // The drawn pictures are looked up by lcd::index, so art::drawItemPictures must return
        // them in that same order.
        const QImage& picture = pictures[static_cast<std::size_t>(lcd::index(item))];
        const std::string name(info.name);
        switch (info.art) {
            case lcd::Art::Jpeg:
                w.image(name + ".jpg", picture, kJpegQuality);
                break;
            case lcd::Art::Screen:
                w.bmp(name + ".bmp", toPalette(picture, {art::kBlankLcd}), 8);
                break;
            case lcd::Art::TwoColour:
                w.bmp(name + ".bmp", twoColour(picture, info.transparent ? 0xFFFFFF : art::kBlankLcd), 1);
                break;
            // These kinds get no file. compositeDevice skips the same two, and a kind added to
            // only one of the places would make loadPicture throw there.
            case lcd::Art::None:
            case lcd::Art::Shape:
                break;
        }
    }
    // Reads back the files saved by the loop above, so it cannot move before it.
    w.image("Im_Piccina.jpg", art::drawSplashPicture(compositeDevice(dir, DeviceView::AllLit)), kJpegQuality);
    w.image("Im_Foto.jpg", art::drawAuthorPhoto(), kJpegQuality);
    w.image("icon.png", art::drawIcon(256));
    for (int size : kIconSizes) w.image("icon-" + std::to_string(size) + ".png", art::drawIcon(size));
    // The list holds the splash picture, the photo and the icons as well as the catalogue's
    // pictures.
    writeEmbeddedSource(embedded, w.written());
}

// These files do not pass through Writer, so they are not part of the embedded source.
void writeSounds(const fs::path& dir) {
    fs::create_directories(dir);
    for (const NamedSound& s : makeSounds()) writeWav(dir / s.fileName, s.sound);
}

// Returns 2 for a wrong command line, so that a calling script can tell it from the 1 main returns
// when the work itself fails.
int usage() {
    std::fputs("usage: artgen pictures <dir> <embedded.cpp> | sounds <dir> | preview <pictures-dir> <dir>\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    try {
        // Handled before the GUI application is made, since sounds need neither fonts nor a Qt
        // platform.
        if (args[0] == "sounds" && args.size() == 2) {
            writeSounds(args[1]);
            return 0;
        }
        // Text needs fonts, and fonts need a GUI application, though no window is shown.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (args[0] == "pictures" && args.size() == 3) {
            writePictures(args[1], args[2]);
        } else if (args[0] == "preview" && args.size() == 3) {
            writePreviews(args[1], args[2]);
        } else {
            // An unknown command, or a known one with the wrong number of arguments, ends here,
            // after the application has started.
            return usage();
        }
    } catch (const std::exception& e) {
        // Failures to read or write a picture arrive here as exceptions, and their text names the
        // file or the item.
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
