// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include "assets/pictures_data.h"

namespace assets {

std::span<const EmbeddedFile> allPictures() { return {detail::kEmbeddedFiles, detail::kEmbeddedFileCount}; }

const EmbeddedFile* findPicture(std::string_view component) {
    for (const EmbeddedFile& file : allPictures()) {
        // Only the last extension is cut: "a.b.png" answers to "a.b". Without a dot, rfind gives
        // npos and the whole name is compared.
        const auto dot = file.name.rfind('.');
        if (file.name.substr(0, dot) == component) return &file;
    }
    return nullptr;
}

}  // namespace assets
