// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures packed into one sheet, so that a page fetches one file per scale:
// rows of pictures, tallest first, each picture kept where it was added in
// the index.
#include <QImage>

#include <string>
#include <vector>

namespace webart {

class Sheet {
public:
    // A null image is an item without a picture.
    void add(QImage picture) { pictures_.push_back(std::move(picture)); }
    // Packs them (on the first call) and draws the sheet.
    QImage image();
    // Where each picture lies, in the order they were added; a null
    // rectangle for a null image.
    const std::vector<QRect>& places();
    bool empty() const;

private:
    void pack();
    std::vector<QImage> pictures_;
    std::vector<QRect> places_;
    QSize size_;
};

}  // namespace webart
