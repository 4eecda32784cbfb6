// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, embedded at build time. The files are made by the
// artwork generator (tools/artgen) and named after their components.
#include <cstddef>
#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
    std::string_view name;  // file name, e.g. "Im_Base.jpg"
    const unsigned char* data;
    std::size_t size;
};

// By component name ("Im_Base", "Im_Man21", "Im_Piccina", "Im_Foto", "icon"); nullptr when there is none.
const EmbeddedFile* findPicture(std::string_view component);
std::span<const EmbeddedFile> allPictures();

}  // namespace assets
