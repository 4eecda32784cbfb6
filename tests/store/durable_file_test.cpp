// SPDX-License-Identifier: GPL-3.0-or-later
// The durable file's promises that hold alike on Linux and on Windows, whose
// file calls differ: run by both builds.
#include "store/durable_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <variant>

namespace {

namespace fs = std::filesystem;

// Checks the file layer under the store on real files: reading with a size limit, opening under a
// lock, replacing the contents, and how each of these fails. Each test works in a randomly named
// folder of its own, which the fixture names but does not create. A LockedFile keeps others out
// for as long as it lives, so the scopes and moves in the tests decide who can open next.
class DurableFileTest : public testing::Test {
protected:
    DurableFileTest() {
        folder = fs::temp_directory_path() / ("kestrune-durable-" + std::to_string(std::random_device{}()));
        // Two folder levels are missing at first, so open has to create both.
        file = folder / "deeper" / "Kestrune.conf";
    }
    ~DurableFileTest() override {
        std::error_code ec;
        // With an error code this does not throw, which a destructor must not do.
        fs::remove_all(folder, ec);
    }
    std::string contents() {
        std::string text;
        EXPECT_EQ(store::readFile(file, text), store::ReadStatus::Read);
        return text;
    }
    fs::path folder;
    fs::path file;
};

TEST_F(DurableFileTest, OpenCreatesFoldersAndFileAndAReplaceIsReadBackWhole) {
    std::string text;
    EXPECT_EQ(store::readFile(file, text), store::ReadStatus::CannotOpen);
    {
        auto opened = store::LockedFile::open(file);
        // Null when open returned a Failure. The pointer looks into opened and is good only as
        // long as that lives.
        auto* locked = std::get_if<store::LockedFile>(&opened);
        ASSERT_NE(locked, nullptr);
        EXPECT_TRUE(locked->isEmpty());
        ASSERT_TRUE(locked->replace("REGEDIT4\r\n\r\n\"A\"=\"1\"\r\n"));
        // Reads by path while the lock is still held: readers do not wait for the writer.
        EXPECT_EQ(contents(), "REGEDIT4\r\n\r\n\"A\"=\"1\"\r\n") << "bytes kept as they are, line ends too";
    }
    // The next writer reads what the last one wrote.
    auto opened = store::LockedFile::open(file);
    auto* locked = std::get_if<store::LockedFile>(&opened);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isEmpty());
    EXPECT_EQ(locked->read(), "REGEDIT4\r\n\r\n\"A\"=\"1\"\r\n");
    ASSERT_TRUE(locked->replace("second"));
    EXPECT_EQ(contents(), "second");
    // The += appends to the file name, giving Kestrune.conf.tmp, where a / would add a folder
    // level.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp")) << "no temporary file is left behind";
}

TEST_F(DurableFileTest, ASecondWriterWaitsForTheLockAndGivesUpAsBusy) {
    auto first = store::LockedFile::open(file);
    ASSERT_TRUE(std::holds_alternative<store::LockedFile>(first));
    auto second = store::LockedFile::open(file, std::chrono::milliseconds(50));
    ASSERT_TRUE(std::holds_alternative<store::LockedFile::Failure>(second));
    EXPECT_EQ(std::get<store::LockedFile::Failure>(second), store::LockedFile::Failure::Busy);
    // Once the first is done, the lock is free again.
    { auto done = std::move(first); }
    // The moved-from first is still in scope here, but must not hold the lock any more.
    EXPECT_TRUE(std::holds_alternative<store::LockedFile>(store::LockedFile::open(file)));
}

TEST_F(DurableFileTest, TooLargeIsRefusedAndAFolderUnderTheNameIsNoFile) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(100, 'x');
    std::string text;
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_EQ(store::readFile(file, text, 99), store::ReadStatus::CannotRead);
    EXPECT_EQ(store::readFile(file, text, 100), store::ReadStatus::Read);

    fs::remove(file);
    fs::create_directories(file);
    // Which failure a folder gives is left open; just Read would be wrong.
    EXPECT_NE(store::readFile(file, text), store::ReadStatus::Read);
    auto opened = store::LockedFile::open(file);
    ASSERT_TRUE(std::holds_alternative<store::LockedFile::Failure>(opened));
    EXPECT_EQ(std::get<store::LockedFile::Failure>(opened), store::LockedFile::Failure::CannotOpen);
}

}  // namespace
