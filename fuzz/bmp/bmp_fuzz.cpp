// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes where the program expects a two-colour or 256-colour bitmap, read
// as the program reads its bitmaps (Qt's BMP reader): reading and the
// conversions the painter needs end in a picture or in a null image, never in
// a crash or a hang.
#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/outcome.h"

namespace {

// The program's pictures are at most 766 x 416. Larger ones run the same
// code, only slower, and the run would spend its time allocating them.
constexpr qint64 kFuzzedPixels = 1024LL * 1024LL;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Qt's warnings about each broken input would only slow the run.
    qInstallMessageHandler(quiet);
    // Not every header tells its size before the pixels are read: Qt's own
    // limit on a picture's memory, lowered from 128 MB to 1 MB (the program's
    // largest bitmap takes 130 kB), keeps the run from allocating giants.
    QImageReader::setAllocationLimit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What QImage::fromData does with the format named by the picture's file,
    // as the program calls it, with a look at the declared size first.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QSize declared = reader.size();
    if (declared.isValid() && static_cast<qint64>(declared.width()) * declared.height() > kFuzzedPixels) return 0;
    const QImage image = reader.read();
    if (image.isNull()) {
        fuzzing::noteOutcome(reader.errorString().toStdString());
        return 0;
    }
    fuzzing::noteOutcome(std::to_string(image.format()) + " " + std::to_string(image.colorCount()) + " " +
                         std::to_string(fuzzing::sizeClass(image.width())) + "x" +
                         std::to_string(fuzzing::sizeClass(image.height())));
    if (image.width() <= 0 || image.height() <= 0) std::abort();
    if (static_cast<qint64>(image.width()) * image.height() > kFuzzedPixels) return 0;
    // The segments drawn over the screens lose their white; every picture
    // ends premultiplied for the painter.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QImage ready = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ready.isNull() || ready.size() != image.size()) std::abort();
    return 0;
}
