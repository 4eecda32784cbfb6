// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window put together from the written picture files, item over
// item in the catalogue's order, as the program draws it.
#include <QImage>
#include <filesystem>

#include "lcd/catalogue.h"

namespace artgen {

enum class DeviceView {
    AllLit,  // opened, every segment shown as after a reset: the clock reads 12:00 AM
    Blank,   // opened, every segment clear
    Closed,  // the closed case over the opened device
};

QImage loadPicture(const std::filesystem::path& dir, lcd::Item item);
QImage compositeDevice(const std::filesystem::path& dir, DeviceView view);

}  // namespace artgen
