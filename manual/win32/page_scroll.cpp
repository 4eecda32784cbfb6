// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/win32/page_scroll.h"

#include <algorithm>

namespace manualpages {

// Each change of the top goes through moveTo, which clamps it to 0..lowestTop(), so new sizes can
// move the view too.
void PageScroll::setSizes(int pageHeight, int viewHeight) {
    pageHeight_ = std::max(pageHeight, 0);
    viewHeight_ = std::max(viewHeight, 0);
    moveTo(top_);
}

int PageScroll::lowestTop() const { return std::max(pageHeight_ - viewHeight_, 0); }

bool PageScroll::moveTo(int top) {
    const int before = top_;
    top_ = std::clamp(top, 0, lowestTop());
    return top_ != before;
}

// A view of 600 pages by 560, one of 50 by 40.
bool PageScroll::pages(int count) { return moveBy(count * std::max(viewHeight_ - kLine, kLine)); }

}  // namespace manualpages
