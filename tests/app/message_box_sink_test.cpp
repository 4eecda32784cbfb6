#include "app/message_box_sink.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

TEST(MessageBoxSink, ShowsAfterTheHandlerReturnedOneAtATimeWithoutRepeats) {
    app::MessageBoxSink sink;
    std::vector<std::string> shown;
    sink.onShow = [&](const std::string& s) { shown.push_back(s); };
    sink.report("No MCI device open");
    sink.report("No MCI device open");
    sink.report("Invalid data type for 'HiscoreA'");
    EXPECT_TRUE(shown.empty()) << "nothing is shown inside the reporting handler";
    QCoreApplication::processEvents();
    ASSERT_EQ(shown, (std::vector<std::string>{"No MCI device open."}));
    ASSERT_TRUE(sink.current());
    EXPECT_EQ(sink.current()->windowTitle(), "Kestrune (Vorlanth) Simulator");
    EXPECT_EQ(sink.current()->icon(), QMessageBox::Critical);
    sink.report("No MCI device open");  // the same text as on screen: not stacked
    sink.current()->accept();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Invalid data type for 'HiscoreA'");
    sink.current()->accept();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(sink.current());
}
