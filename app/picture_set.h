// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the windows, decoded once at start-up into the form the
// painter draws fastest. A picture that cannot be loaded is listed in
// errors() and simply not drawn.
#include <QPixmap>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pictures.h"
#include "lcd/catalogue.h"

namespace app {

class PictureSet {
public:
    // Where each picture comes from: the embedded files, or a test's
    // missing and damaged ones.
    using Lookup = std::function<const assets::EmbeddedFile*(std::string_view component)>;
    void load(const Lookup& find = assets::findPicture);
    // The picture of a catalogue item, or nullptr (no artwork, or not loaded).
    const QPixmap* forItem(lcd::Item item) const;
    // A picture of the companion windows by component name ("Im_Piccina", "Im_Foto", "icon-64").
    QPixmap named(const std::string& component) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::array<QPixmap, lcd::kItemCount> items_;
    std::map<std::string, QPixmap> named_;
    std::vector<std::string> errors_;
};

}  // namespace app
