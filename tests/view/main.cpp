// SPDX-License-Identifier: GPL-3.0-or-later
// One application for the run, on an offscreen screen of 1920 x 1200.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_DIR "/screen_1920x1200.json");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
