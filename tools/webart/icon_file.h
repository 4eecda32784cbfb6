// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows icon file (.ico) holding one picture per size, each stored as a
// PNG, as Windows reads them since Vista: the program's icon in its resources.
#include <QByteArray>
#include <QImage>

#include <vector>

namespace webart {

// Pictures of at most 256 x 256 pixels.
QByteArray iconFile(const std::vector<QImage>& pictures);

}  // namespace webart
