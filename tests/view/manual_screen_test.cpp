// SPDX-License-Identifier: GPL-3.0-or-later
// The manual on the run's screen: a large one keeps its designed size, a
// netbook's 1024 x 600 has it fitted, with its lower edge on screen.
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "manual/manual_window.h"

TEST(ManualOnScreen, LiesWithinTheFreeAreaAndKeepsItsDesignedSizeWhereThatFits) {
    view::PictureSet pictures;
    pictures.load();
    manual::ManualWindow window(pictures);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "screen " << area.width() << "x" << area.height();
    const QSize frame = window.frameGeometry().size() - window.size();
    EXPECT_EQ(window.size(), QSize(860, 720).boundedTo(area.size() - frame)) << "no smaller than needed";
}

TEST(ManualOnScreen, AWindowPlacedPartlyOffTheScreenIsMovedBackWhole) {
    QWidget window;
    const QRect area = window.screen()->availableGeometry();
    window.setGeometry(area.right() - 100, area.bottom() - 50, 400, 300);
    manual::fitToScreen(window);
    EXPECT_EQ(window.geometry(), QRect(area.right() + 1 - 400, area.bottom() + 1 - 300, 400, 300));
}
