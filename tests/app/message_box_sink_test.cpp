// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_box_sink.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Closes the box on screen and lets the next one come up.
void closeBox(app::MessageBoxSink& sink) {
    // A box must be on screen here, as current() is used unchecked. Accepting it does not bring up
    // the next one by itself: that needs the event loop, which is run twice.
    sink.current()->accept();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

TEST(MessageBoxSink, ShowsAfterTheHandlerReturnedOneAtATimeNeverStackingTheSameText) {
    app::MessageBoxSink sink;
    std::vector<std::string> shown;
    sink.onShow = [&](const std::string& s) { shown.push_back(s); };
    sink.reportRecurring("No MCI device open");
    sink.reportRecurring("No MCI device open");
    sink.report("Invalid data type for 'HiscoreA'");
    sink.report("Invalid data type for 'HiscoreA'");  // already waiting: not queued twice
    EXPECT_TRUE(shown.empty()) << "nothing is shown inside the reporting handler";
    QCoreApplication::processEvents();
    // Of the two identical reports only one box has come up, and its text ends in a full stop that
    // the reported text lacks. The 'HiscoreA' text below is shown just as it was reported.
    ASSERT_EQ(shown, (std::vector<std::string>{"No MCI device open."}));
    ASSERT_TRUE(sink.current());
    EXPECT_EQ(sink.current()->windowTitle(), "Kestrune (Vorlanth) Simulator");
    EXPECT_EQ(sink.current()->icon(), QMessageBox::Critical);
    sink.report("No MCI device open");  // the same text as on screen: not stacked
    closeBox(sink);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Invalid data type for 'HiscoreA'");
    closeBox(sink);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(sink.current());
}

TEST(MessageBoxSink, ARecurringFailureIsToldOncePerRunAnyOtherEachTimeItHappens) {
    app::MessageBoxSink sink;
    std::vector<std::string> shown;
    sink.onShow = [&](const std::string& s) { shown.push_back(s); };
    const std::string failedWrite = "Failed to set data for 'HiScoreA'";
    // The second round repeats both reports after their boxes were closed, so nothing on screen or
    // waiting can hold them back. The sound failure stays silent then and the failed write is
    // shown again, which makes three texts in all.
    for (int game = 1; game <= 2; ++game) {
        sink.reportRecurring("./SOUND/MISS.WAV: No such file or directory");
        sink.report(failedWrite);
        QCoreApplication::processEvents();
        while (sink.current()) closeBox(sink);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"./SOUND/MISS.WAV: No such file or directory.", failedWrite,
                                               failedWrite}));
}
