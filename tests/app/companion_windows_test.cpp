// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/about_form.h"
#include "drivers/key_names.h"
#include "app/splash_form.h"
#include "frontend/input_bindings.h"
#include "support/recording_opener.h"

namespace {

// Checks the splash window and the author window as a user meets them: layout, links, zoom,
// minimising and keys. The layout tests list their labels as LabelLayout rows and pass each to
// expectLabel, which finds the label by object name and compares it with the row. The other tests
// send mouse and key events through QTest and look at visibility, recorded calls or counters. Each
// test builds its own window, and those that loop over cases build a fresh one per case or reuse
// one that must stay open.
struct LabelLayout {
    const char* name;
    const char* text;  // nullptr: not checked
    QRect place;
    int pixelSize;
    bool bold;
    QColor colour;
    Qt::Alignment alignment;
};

// Place, font, colour and alignment as laid out, and no text cut off.
void expectLabel(const QWidget& window, const LabelLayout& s) {
    SCOPED_TRACE(s.name);
    const auto* l = window.findChild<QLabel*>(s.name);
    // A failed ASSERT leaves only this helper, so the caller's loop still checks the remaining
    // labels; SCOPED_TRACE names the one that failed.
    ASSERT_TRUE(l);
    if (s.text) {
        EXPECT_EQ(l->text(), s.text);
    }
    // A label may be wider than designed when its text needs it, growing away
    // from its aligned edge.
    const QRect g = l->geometry();
    EXPECT_EQ(g.top(), s.place.top());
    EXPECT_EQ(g.height(), s.place.height());
    EXPECT_GE(g.width(), s.place.width());
    // Picks the edge that must not move. QRect::right() is left + width - 1 on both sides of the
    // comparison, so the two agree without a correction.
    const int anchored = s.alignment == Qt::AlignRight ? g.right() : g.left();
    EXPECT_EQ(anchored, s.alignment == Qt::AlignRight ? s.place.right() : s.place.left());
    // A centred label has no fixed edge to grow from, so its whole rectangle must match, width
    // included.
    EXPECT_TRUE(s.alignment != Qt::AlignHCenter || g == s.place) << "a centred label keeps its place";
    EXPECT_EQ(l->font().family(), "Liberation Sans");
    // font() gives the family asked for, QFontInfo the one Qt really found. Without this check a
    // substitute font would show up only as puzzling width failures.
    EXPECT_EQ(QFontInfo(l->font()).family(), "Liberation Sans") << "font not installed";
    EXPECT_EQ(l->font().pixelSize(), s.pixelSize);
    EXPECT_EQ(l->font().bold(), s.bold);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), s.colour);
    // The mask drops the vertical flags, which the rows do not state.
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, s.alignment);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << "text cut off";
}

const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kSilver(0xC0, 0xC0, 0xC0);

}  // namespace

TEST(SplashWindow, LaidOutAsDesignedWithNoBoxToCloseIt) {
    testing_support::RecordingOpener opener;
    app::SplashForm splash(QPixmap(198, 170), opener);
    splash.show();
    EXPECT_EQ(splash.windowTitle(), "About Kestrune...");
    EXPECT_EQ(splash.size(), QSize(246, 330));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize()) << "fixed border";
    const auto flags = splash.windowFlags();
    // None of the four hints may be set: the bitwise test fails if even one is.
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowSystemMenuHint));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window is centred on the whole screen, not on the area left free by panels. On a 1920 by
    // 1080 screen at the origin that is (837, 375).
    EXPECT_EQ(splash.pos(), screen.topLeft() + QPoint((screen.width() - 246) / 2, (screen.height() - 330) / 2));
    // The point (5, 5) lies outside the labels and the picture, so it shows the window's own
    // background.
    EXPECT_EQ(splash.grab().toImage().pixelColor(5, 5), QColor(Qt::black));

    const LabelLayout labels[] = {
        {"La_Title", "Kestrune (Vorlanth) Simulator", {25, 16, 196, 15}, 12, true, Qt::white, Qt::AlignHCenter},
        {"La_Version", "Version 1.02", {53, 32, 140, 15}, 12, true, Qt::white, Qt::AlignHCenter},
        {"La_Released", app::kReleasedLine, {12, 232, 223, 14}, 11, false, Qt::white, Qt::AlignHCenter},
        {"La_Email", app::kMailLink, {21, 272, 204, 15}, 12, false, kAqua, Qt::AlignHCenter},
        {"La_Http", app::kWebLink, {37, 250, 172, 15}, 12, false, kAqua, Qt::AlignHCenter},
    };
    // The same size as the pixmap handed to the constructor, so the picture is shown without
    // scaling.
    EXPECT_EQ(splash.findChild<QLabel*>("Im_Piccina")->geometry(), QRect(24, 56, 198, 170));
    for (const auto& l : labels) expectLabel(splash, l);
    for (const char* link : {"La_Email", "La_Http"}) {
        const auto* l = splash.findChild<QLabel*>(link);
        EXPECT_TRUE(l->font().underline()) << link;
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor) << link;
    }
    EXPECT_TRUE(QString(app::kMailLink).startsWith("mailto:")) << "shown as its mailto: address";

    const QPushButton* play = splash.playButton();
    EXPECT_EQ(play->objectName(), "Puls_Play");
    EXPECT_EQ(play->text(), "- PLAY -");
    EXPECT_EQ(play->geometry(), QRect(90, 296, 65, 25));
    EXPECT_TRUE(play->font().bold());
    // Lightness runs from 0 to 255; the two bounds demand contrast between text and face without
    // fixing the exact colours.
    EXPECT_GT(play->palette().color(QPalette::ButtonText).lightness(), 200) << "light text";
    EXPECT_LT(play->palette().color(QPalette::Button).lightness(), 100) << "on a face it can be read on";
    EXPECT_EQ(play->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(play->focusPolicy(), Qt::NoFocus) << "not a tab stop";
}

TEST(SplashWindow, ALeftClickOnALinkOpensItAndPlayHidesTheWindowAfterCentringTheDevice) {
    testing_support::RecordingOpener opener;
    app::SplashForm splash(QPixmap(), opener);
    splash.show();
    auto* mail = splash.findChild<QLabel*>("La_Email");
    auto* web = splash.findChild<QLabel*>("La_Http");
    // The right click comes first, while the list is still empty, so a call it caused could not be
    // mistaken for one from the left clicks.
    QTest::mouseClick(mail, Qt::RightButton);
    EXPECT_TRUE(opener.calls.empty()) << "only the left button follows a link";
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    // Comparing the whole list checks the addresses, their order and that each click opened its
    // link just once.
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"open mailto:kestrune@example.org",
                                                      "open https://kestrune.example.org/"}));

    bool centred = false;
    // Takes the visibility at the moment of the callback: `centred` becomes true only if onPlay
    // ran and the window had not yet been hidden.
    splash.onPlay = [&] { centred = splash.isVisible(); };
    QTest::mouseClick(splash.playButton(), Qt::LeftButton);
    EXPECT_TRUE(centred) << "the device is centred first";
    EXPECT_FALSE(splash.isVisible());
}

TEST(AuthorWindow, LaidOutAsDesignedWithValuesEndingAtOneEdge) {
    QPixmap photo(252, 84);
    // A colour used nowhere else in this test, so the pixel check below cannot be met by the frame
    // or the background.
    photo.fill(QColor(0x20, 0x40, 0x60));
    app::AboutForm about(photo);
    // Must be checked before show(), which would make it visible anyway.
    EXPECT_FALSE(about.isVisible()) << "made hidden";
    about.show();
    EXPECT_EQ(about.windowTitle(), "About the author...");
    EXPECT_EQ(about.size(), QSize(275, 224));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.pos(), QPoint(0, 0));
    const auto flags = about.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // The value labels share a right edge though their widths differ: 152 + 109, 160 + 101, 136 +
    // 125 and 168 + 93 all make 261. Their texts are left unchecked, but expectLabel still
    // requires them to fit.
    const LabelLayout labels[] = {
        {"La_Name1", "My real name:", {13, 104, 67, 14}, 11, false, kSilver, Qt::AlignLeft},
        {"La_Place1", "My birthplace:", {13, 128, 81, 14}, 11, false, kSilver, Qt::AlignLeft},
        {"La_Date1", "My birth date:", {13, 152, 89, 14}, 11, false, kSilver, Qt::AlignLeft},
        {"La_Occupation1", "My current occupation:", {13, 176, 120, 14}, 11, false, kSilver, Qt::AlignLeft},
        {"La_Hobby1", "My hobby:", {13, 200, 50, 14}, 11, false, kSilver, Qt::AlignLeft},
        {"La_Name2", nullptr, {152, 104, 109, 14}, 11, true, Qt::white, Qt::AlignRight},
        {"La_Place2", nullptr, {160, 128, 101, 14}, 11, true, Qt::white, Qt::AlignRight},
        {"La_Date2", nullptr, {160, 152, 101, 14}, 11, true, Qt::white, Qt::AlignRight},
        {"La_Occupation2", nullptr, {136, 176, 125, 14}, 11, true, Qt::white, Qt::AlignRight},
        {"La_Hobby2", nullptr, {168, 200, 93, 14}, 11, true, Qt::white, Qt::AlignRight},
    };
    for (const auto& l : labels) expectLabel(about, l);

    // The photograph in its raised frame: light above, shadow below, on black.
    const QImage shot = about.grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(Qt::black));
    // The picture starts 9 pixels in from the left and the top, so window point (100, 40) is photo
    // point (91, 31).
    EXPECT_EQ(shot.pixelColor(100, 40), photo.toImage().pixelColor(91, 31));
    // This and the next check take the top and left edges of the frame, the two after them the
    // bottom and right edges.
    EXPECT_EQ(shot.pixelColor(100, 9), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(9, 40), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(100, 92), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(shot.pixelColor(264, 40), QColor(0x80, 0x80, 0x80));
}

TEST(AuthorWindow, FollowsTheZoomWithItsPhotographDrawnAtTheZoomAndBack) {
    app::AboutForm about{QPixmap(252, 84)};
    std::vector<double> drawnAt;
    // Stands in for the real drawing: it notes each scale asked for and returns a pixmap of
    // exactly that size, so both the calls and the result can be checked.
    about.setPhotoSource([&drawnAt](double scale) {
        drawnAt.push_back(scale);
        QPixmap p(static_cast<int>(252 * scale), static_cast<int>(84 * scale));
        p.fill(Qt::red);
        return p;
    });
    about.setZoom(200);
    // The zoom is a percentage, so 200 doubles the 275 by 224 window, and the 11-pixel font below
    // becomes 22.
    EXPECT_EQ(about.size(), QSize(550, 448));
    auto* value = about.findChild<QLabel*>("La_Hobby2");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font().pixelSize(), 22);
    // right() is one less than left + width, hence the + 1; 261 is the common edge of the values
    // at zoom 100.
    EXPECT_EQ(value->geometry().right() + 1, 2 * 261) << "values still end at one edge";
    auto* photo = about.findChild<QLabel*>("Im_Foto");
    EXPECT_EQ(photo->geometry(), QRect(18, 18, 504, 168));
    // A stretched 252-pixel pixmap would pass the geometry check above but fail here.
    EXPECT_EQ(photo->pixmap().width(), 504) << "drawn at the zoom, not stretched";
    about.setZoom(100);
    EXPECT_EQ(about.size(), QSize(275, 224));
    // `value` was found before the second zoom, so this also shows that the label is kept and
    // resized, not made anew.
    EXPECT_EQ(value->font().pixelSize(), 11);
    // The source is asked once per zoom change, with 200 given as 2.0 and 100 as 1.0, and not when
    // it is set.
    EXPECT_EQ(drawnAt, (std::vector<double>{2.0, 1.0}));
}

TEST(AuthorWindow, EscClosesItAndAboutShowsTheSameWindowAgain) {
    // Declared before `about`, so it is destroyed after it; in the other order the parent would
    // try to delete a child that lives on the stack.
    QWidget device;
    app::AboutForm about(QPixmap(252, 84), &device);
    about.show();
    // Neither another key nor Escape with Shift may close the window; both run before the plain
    // Escape, while it is still open.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_A, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::ShiftModifier}}) {
        QTest::keyClick(&about, key, modifiers);
        EXPECT_TRUE(about.isVisible()) << key << " with " << modifiers;
    }
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    // The label can still be found after closing, so the later show() brings back the same
    // widgets.
    EXPECT_TRUE(about.findChild<QLabel*>("Im_Foto")) << "hidden, not destroyed";
    about.show();
    EXPECT_EQ(about.size(), QSize(275, 224));
    EXPECT_EQ(about.pos(), QPoint(0, 0)) << "its place kept";
}

TEST(SplashWindow, MinimisedItComesBackWhereAskedToAndStaysMinimisedElsewhere) {
    for (bool comesBack : {true, false}) {
        testing_support::RecordingOpener opener;
        app::SplashForm splash(QPixmap(), opener);
        splash.setComesBackWhenMinimised(comesBack);
        splash.show();
        splash.showMinimized();
        // Checked before the event loop runs again, so that the test proves the window was
        // minimised at first and did not merely ignore the request.
        ASSERT_TRUE(splash.isMinimized());
        // Runs the event loop for 50 ms, giving a restore that is put off to a later event time to
        // happen.
        QTest::qWait(50);
        EXPECT_EQ(splash.isMinimized(), !comesBack) << comesBack;
        // Qt counts a minimised window as visible, so this holds in both cases and shows that the
        // window was not hidden instead.
        EXPECT_TRUE(splash.isVisible()) << comesBack;
        EXPECT_EQ(splash.size(), QSize(246, 330)) << comesBack;
    }
}

TEST(SplashWindow, ReturnOrSpacePressesPlayOncePerPress) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        testing_support::RecordingOpener opener;
        // Declared before the splash window that is given it, so it outlives the window.
        const frontend::InputBindings keys({.key = drivers::qtKey});
        app::SplashForm splash(QPixmap(), opener);
        splash.setKeys(keys);
        int plays = 0;
        splash.onPlay = [&] { ++plays; };
        splash.show();
        QTest::keyPress(&splash, Qt::Key_A);
        EXPECT_TRUE(splash.isVisible()) << key;
        // The arguments after the widget are press, key, modifiers, text and auto-repeat, so this
        // is a repeat with no first press seen by the window. It must not start the game.
        QTest::simulateEvent(&splash, true, key, Qt::NoModifier, QString(), true);  // a repeat of a key held elsewhere
        EXPECT_EQ(plays, 0) << key;
        // keyClick sends a press and a release, and the pair must count as one play.
        QTest::keyClick(&splash, key);
        EXPECT_EQ(plays, 1) << key;
        EXPECT_FALSE(splash.isVisible()) << key;
    }
}
