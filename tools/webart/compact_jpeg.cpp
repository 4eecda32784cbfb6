// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/webart/compact_jpeg.h"

#include <QImageWriter>
#include <QString>

#include <stdexcept>
#include <string>

namespace webart {

// Hands the image to Qt's JPEG writer, with every option set before the write starts, and turns a
// failed write into an exception that names the path.
void saveCompactJpeg(const QImage& image, const std::filesystem::path& path, int quality) {
    QImageWriter writer(QString::fromStdString(path.string()), "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace webart
