// SPDX-License-Identifier: GPL-3.0-or-later
// manual_pages <dir>: Manual.exe's page, drawn by the Linux manual's own code
// at each scale of manual/win32/page_strips.h and cut into strips, one PNG
// (palette PNG where it can) or JPEG file each, with manual_pages.rc, the resource script that embeds them.
#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "art/item_pictures.h"
#include "frontend/picture_scales.h"
#include "manual/manual_page.h"
#include "manual/manual_text.h"
#include "manual/win32/page_strips.h"
#include "tools/webart/compact_jpeg.h"
#include "tools/webart/compact_png.h"
#include "view/picture_set.h"
#include "windows/picture_resources.h"

namespace fs = std::filesystem;

namespace {

// Above 1x, a strip showing a photograph of the device is a JPEG file: a
// third of the PNG's size, its faults too small to see at half a logical
// pixel. Text stays PNG, where JPEG would be larger and fringed. At 1x every
// strip is the Linux manual's pixels exactly.
constexpr int kPhotoJpegQuality = 90;
// Text, however smoothed, has a few hundred colours; a photograph thousands.
constexpr std::size_t kPhotoColours = 2048;
// A strip of no more colours than this is a palette PNG: the same pixels,
// a byte each instead of three, and less than half the file.
constexpr std::size_t kPaletteColours = 256;

// The strip's colours in their first order, up to one more than `limit`.
std::vector<QRgb> coloursOf(const QImage& pixels, std::size_t limit) {
    std::vector<QRgb> order;
    std::unordered_set<QRgb> seen;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (!seen.insert(line[x]).second) continue;
            order.push_back(line[x]);
            if (order.size() > limit) return order;
        }
    }
    return order;
}

// The same pixels as indices into `colours`, which holds every one of them.
QImage withPalette(const QImage& pixels, const std::vector<QRgb>& colours) {
    std::unordered_map<QRgb, uchar> index;
    for (std::size_t i = 0; i < colours.size(); ++i) index.emplace(colours[i], static_cast<uchar>(i));
    QImage indexed(pixels.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x) out[x] = index.at(line[x]);
    }
    return indexed;
}

std::string stripsOfPage(const QImage& page, std::size_t scaleIndex, const fs::path& dir) {
    std::string script;
    const double scale = frontend::kPictureScales[scaleIndex];
    const int stripHeight = static_cast<int>(std::lround(manualpages::kStripHeight * scale));
    for (int top = 0, strip = 0; top < page.height(); top += stripHeight, ++strip) {
        const int resource = windows::pictureResource(scaleIndex, strip);
        const QImage cut = page.copy(0, top, page.width(), std::min(stripHeight, page.height() - top));
        // As 32-bit values, the form a colour table holds.
        const QImage pixels = cut.convertToFormat(QImage::Format_ARGB32);
        const std::vector<QRgb> colours = coloursOf(pixels, kPhotoColours);
        const bool jpeg = scale != 1.0 && colours.size() > kPhotoColours;
        const fs::path file = fs::absolute(dir / (std::to_string(resource) + (jpeg ? ".jpg" : ".png")));
        if (jpeg)
            webart::saveCompactJpeg(cut, file, kPhotoJpegQuality);
        else if (colours.size() <= kPaletteColours)
            webart::saveCompactPng(withPalette(pixels, colours), file);
        else
            webart::saveCompactPng(cut, file);
        script += std::to_string(resource) + " RCDATA \"" + file.generic_string() + "\"\n";
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: manual_pages <dir>\n", stderr);
        return 2;
    }
    // Text needs fonts, and fonts a GUI application, though no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const fs::path dir = argv[1];
        fs::create_directories(dir);
        view::PictureSet pictures;
        pictures.load();
        pictures.setRenderer(art::drawItemPictures);
        if (!pictures.errors().empty()) throw std::runtime_error("pictures not loaded: " + pictures.errors().front());
        const QString html = manual::manualHtml(frontend::Shell::Desktop, manualpages::kSettingsFile);
        std::string script;
        for (std::size_t index : manualpages::kScaleIndices) {
            QImage page = manual::drawPage(html, pictures, manualpages::kPageWidth, frontend::kPictureScales[index]);
            page.setDevicePixelRatio(1.0);
            script += stripsOfPage(page, index, dir);
        }
        std::ofstream out(dir / "manual_pages.rc", std::ios::binary);
        out << script;
        if (!out.flush()) throw std::runtime_error("cannot write " + (dir / "manual_pages.rc").string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manual_pages: %s\n", e.what());
        return 1;
    }
    return 0;
}
