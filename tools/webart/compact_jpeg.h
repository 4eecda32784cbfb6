// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JPEG files the build-time picture tools write for the Windows programs.
#include <QImage>

#include <filesystem>

namespace webart {

// A JPEG file as small as its quality allows: optimised Huffman tables and
// progressive scans change no pixel. Throws where it cannot be written.
void saveCompactJpeg(const QImage& image, const std::filesystem::path& path, int quality);

}  // namespace webart
