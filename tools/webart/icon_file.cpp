// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/webart/icon_file.h"

#include <QBuffer>

#include <stdexcept>

namespace webart {

namespace {

// Encodes each picture as a PNG in memory, then lays out the icon file: a header, one fixed-size
// entry per picture, and the PNG data in the same order. Each entry states its PNG's length and
// position, so all pictures are encoded before the directory is begun. Numbers wider than a byte
// are stored low byte first.
void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& out, qint64 v) {
    put16(out, static_cast<int>(v & 0xFFFF));
    put16(out, static_cast<int>((v >> 16) & 0xFFFF));
}

}  // namespace

QByteArray iconFile(const std::vector<QImage>& pictures) {
    std::vector<QByteArray> pngs;
    for (const QImage& picture : pictures) {
        if (picture.width() > 256 || picture.height() > 256) throw std::runtime_error("an icon larger than 256 pixels");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            throw std::runtime_error("an icon picture not written");
        pngs.push_back(png);
    }
    // ICONDIR, then an ICONDIRENTRY per picture, then the pictures.
    constexpr int kDirectory = 6;
    constexpr int kEntry = 16;
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<int>(pngs.size()));
    // The first PNG starts right after the directory: with 3 pictures, at 6 + 3 * 16 = 54.
    qint64 offset = kDirectory + kEntry * static_cast<qint64>(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // 256 is written as 0.
        out.append(static_cast<char>(pictures[i].width() & 0xFF));
        out.append(static_cast<char>(pictures[i].height() & 0xFF));
        out.append('\0');  // no palette
        out.append('\0');
        put16(out, 1);   // colour planes
        put16(out, 32);  // bits per pixel
        put32(out, pngs[i].size());
        put32(out, offset);
        offset += pngs[i].size();
    }
    // The offsets in the entries hold only if the PNGs follow in this order with nothing between
    // them.
    for (const QByteArray& png : pngs) out.append(png);
    return out;
}

}  // namespace webart
