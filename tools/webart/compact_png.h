// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PNG files the build-time picture tools write for the Windows programs.
#include <QImage>

#include <filesystem>

namespace webart {

// A PNG file of the image's exact pixels, as small as zlib's hardest level
// makes it with either no row filter or libpng's adaptive choice, whichever
// is smaller: text on a flat page repeats best unfiltered, where libpng's
// choice (Qt's writer's only one) costs a fifth more. An 8-bit indexed image
// is written with its palette. Throws where it cannot be written.
void saveCompactPng(const QImage& image, const std::filesystem::path& path);

}  // namespace webart
