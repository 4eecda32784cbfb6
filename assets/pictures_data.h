// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated table behind assets/pictures.h.
#include "assets/pictures.h"

namespace assets::detail {

extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;

}  // namespace assets::detail
