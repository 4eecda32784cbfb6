// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the manual's window shows its page: the top of the view in the page's
// own pixels, kept between the page's top and the place where its end meets
// the view's foot, however it is moved.
namespace manualpages {

class PageScroll {
public:
    // One step of the arrow keys and the scroll bar's arrows, in page pixels.
    static constexpr int kLine = 40;

    void setSizes(int pageHeight, int viewHeight);
    int top() const { return top_; }
    int pageHeight() const { return pageHeight_; }
    int viewHeight() const { return viewHeight_; }
    int lowestTop() const;

    // Each returns whether the view moved.
    bool moveTo(int top);
    bool moveBy(int pixels) { return moveTo(top_ + pixels); }
    bool lines(int count) { return moveBy(count * kLine); }
    // A page is the view's height, less a line kept in sight from the last.
    bool pages(int count);

private:
    int top_ = 0;
    int pageHeight_ = 0;
    int viewHeight_ = 0;
};

}  // namespace manualpages
