// SPDX-License-Identifier: GPL-3.0-or-later
// The store against a hostile disk: folders it cannot write, a full disk, a
// file that is a folder, a FIFO or a device, links, a writer killed
// mid-write, two writers at once, a lock another process keeps, and a huge
// file. Whatever might freeze runs in a child that an alarm ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "store/durable_file.h"
#include "store/reg_file_store.h"
#include "store_files.h"
#include "support/recording_error_sink.h"

namespace {

using store_testing::inChild;
using store_testing::readText;
using store_testing::writeText;

// Puts the store's path into a bad state, runs a start-up and a write against it, and compares
// both what the caller saw and what is left on disk. Most tests get the caller's view as one line
// of scores and errors, produced in a child process where a limit, a lost privilege or a possible
// hang is involved. The tests with competing or killed writers fork them and reap them before
// judging the file. Each test has its own temporary folder, and the store file's parent folder
// does not exist until something creates it.
const std::string kKeyLine = "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]";

// Results are compared byte for byte with this layout, so a change in its line ends or blank lines
// breaks many expectations at once.
std::string fileWith(const std::string& lines) { return "REGEDIT4\n\n" + kKeyLine + "\n" + lines + "\n"; }

// The brackets show the number and order of the errors; with none the result is empty, so a clean
// run ends in a space, as in "120 0 ".
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += "[" + t + "]";
    return out;
}

// What a program does with the store, as one line: the two scores read at
// start-up, then the errors of everything.
std::string startUpAndWrite(const std::filesystem::path& file, const std::string& name, int value) {
    testing_support::RecordingErrorSink errors;
    store::RegFileStore store(file, errors);
    store.openKey();
    // The reads spell the name HiscoreA while the files hold HiScoreA, so a score found here also
    // relies on names matching in any case.
    const int a = store.ReadInteger("", "HiscoreA", 0);
    const int b = store.ReadInteger("", "HiscoreB", 0);
    store.WriteInteger("", name, value);
    // Both scores were read before the write, so a file holding 120 gives "120 0 " even when 121
    // was then stored.
    return std::to_string(a) + " " + std::to_string(b) + " " + joined(errors.texts);
}

class StoreFaultTest : public ::testing::Test {
protected:
    // Must stay declared before the path below, which is built from it; members are initialised in
    // order of declaration.
    store_testing::TempFolder folder;
    std::filesystem::path file = folder.path() / "Quillmere" / "Kestrune.reg";

    bool temporaryLeft() const { return std::filesystem::exists(file.string() + ".tmp"); }
};

TEST_F(StoreFaultTest, AReadOnlyFolderStillReadsAndTheFailedWriteIsReported) {
    writeText(file, fileWith("\"HiScoreA\"=\"120\""));
    const auto before = readText(file);
    // The file itself stays readable; what goes is the right to create or rename anything in its
    // folder.
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms(0555));
    // Root would write anyway; the child runs as nobody.
    EXPECT_EQ(inChild([&] { return startUpAndWrite(file, "HiScoreA", 121); }, {.unprivileged = true}),
              "120 0 [Failed to set data for 'HiScoreA']");
    EXPECT_EQ(readText(file), before);
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(StoreFaultTest, AFolderThatCannotBeCreatedFailsOnlyTheWrite) {
    writeText(folder.path() / "Quillmere", "a file where the folder should be");
    EXPECT_EQ(startUpAndWrite(file, "HiScoreA", 121), "0 0 [Failed to create key ]");
}

TEST_F(StoreFaultTest, AFullDiskLeavesTheOldFileWhole) {
    // The filler comment alone is longer than the 4096 bytes the child may write, so the new text
    // cannot be completed.
    writeText(file, fileWith("; " + std::string(8000, '-') + "\n\"HiScoreA\"=\"120\""));
    const auto before = readText(file);
    EXPECT_EQ(inChild([&] { return startUpAndWrite(file, "HiScoreA", 121); }, {.fileSizeLimit = 4096}),
              "120 0 [Failed to set data for 'HiScoreA']");
    EXPECT_EQ(readText(file), before);
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(StoreFaultTest, AFileThatIsAFolderReportsEachReadAndTheWrite) {
    std::filesystem::create_directories(file);
    EXPECT_EQ(startUpAndWrite(file, "HiScoreB", 5),
              "0 0 [Failed to get data for 'HiscoreA'][Failed to get data for 'HiscoreB'][Failed to create key ]");
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(StoreFaultTest, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    // A second value, a comment and a stray last line surround the score, so a cut or lost part
    // shows in a whole-file comparison.
    const auto withScore = [](int a) {
        return fileWith("\"HiScoreB\"=\"7\"\n; mine\n\"HiScoreA\"=\"" + std::to_string(a) + "\"\nafter");
    };
    writeText(file, withScore(0));
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(20240607);
    int last = 0;
    for (int round = 1; round <= 40; ++round) {
        // Each round counts from its own million, so round 3 writes 3000000, 3000001 and so on,
        // and scores keep rising from round to round.
        const int base = round * 1000000;
        const pid_t pid = store_testing::startChild([&] {
            testing_support::RecordingErrorSink errors;
            store::RegFileStore store(file, errors);
            // Has no end of its own; only the kill stops it.
            for (int v = base;; ++v) store.WriteInteger("", "HiScoreA", v);
        });
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
        kill(pid, SIGKILL);
        // Waiting until the writer is gone keeps the file from changing between the two reads
        // below.
        waitpid(pid, nullptr, 0);

        testing_support::RecordingErrorSink errors;
        store::RegFileStore store(file, errors);
        const int a = store.ReadInteger("", "HiscoreA", -1);
        // The expected file is rebuilt from the score just read: a torn file either loses the
        // score, giving -1, or differs in the text around it.
        ASSERT_EQ(readText(file), withScore(a)) << "round " << round;
        // Equal is allowed, because a writer killed before its first finished write leaves the
        // previous round's score.
        ASSERT_GE(a, last) << "round " << round;
        last = a;
    }
    testing_support::RecordingErrorSink errors;
    store::RegFileStore store(file, errors);
    // One write that is left to finish, after forty kills, has to succeed and also clear any
    // temporary file they left.
    store.WriteInteger("", "HiScoreA", 999'999'999);
    EXPECT_EQ(readText(file), withScore(999'999'999));
    EXPECT_FALSE(temporaryLeft()) << "the leftover of a killed writer stays";
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(StoreFaultTest, TwoCopiesWritingAtOnceKeepEachOthersValue) {
    constexpr int kWrites = 60;
    writeText(file, fileWith(""));
    const auto writer = [&](const char* name) {
        return store_testing::startChild([&file = file, name] {
            testing_support::RecordingErrorSink errors;
            store::RegFileStore store(file, errors);
            for (int v = 1; v <= kWrites; ++v) store.WriteInteger("", name, v);
            // The child's memory is its own after the fork, so its exit status is what tells the
            // parent that a write failed.
            if (!errors.texts.empty()) _exit(1);
        });
    };
    const pid_t a = writer("HiScoreA");
    const pid_t b = writer("HiScoreB");
    for (const pid_t pid : {a, b}) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Whichever wrote first has the first line.
    const auto text = readText(file);
    // Both must end at 60: a writer that put back a stale copy of the file could undo the other's
    // last value.
    EXPECT_TRUE(text == fileWith("\"HiScoreA\"=\"60\"\n\"HiScoreB\"=\"60\"\n") ||
                text == fileWith("\"HiScoreB\"=\"60\"\n\"HiScoreA\"=\"60\"\n"))
        << text;
}

TEST_F(StoreFaultTest, AFileOverAMegabyteIsReportedNeverReadWholeNorRewritten) {
    store_testing::TempFolder inMemory(store_testing::memoryBackedBase());
    // Hides the fixture's member of the same name, so temporaryLeft would look at a different path
    // here.
    const auto file = inMemory.path() / "Kestrune.reg";
    const std::string score = fileWith("\"HiScoreA\"=\"120\"");
    struct Case {
        const char* what;
        std::uintmax_t size;  // filler lines first, the score at the end
        const char* result;
    };
    const Case cases[] = {
        {"a megabyte is read and written", store::kLargestFile - 64, "120 0 "},
        {"a byte more is not", store::kLargestFile + 1,
         "0 0 [Failed to get data for 'HiscoreA'][Failed to get data for 'HiscoreB'][Failed to set data for 'HiScoreA']"},
        {"two sparse gigabytes", std::uintmax_t{2} << 30,
         "0 0 [Failed to get data for 'HiscoreA'][Failed to get data for 'HiscoreB'][Failed to set data for 'HiScoreA']"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        {
            std::ofstream out(file, std::ios::binary);
            out << "; filler\n";
        }
        // Growing the file this way fills it with zero bytes, which a file system with sparse
        // files need not store, so the two-gigabyte case stays cheap.
        std::filesystem::resize_file(file, c.size - score.size());
        {
            // Append mode keeps the filler, where a plain open would truncate it; the newline then
            // puts the header on a line of its own.
            std::ofstream out(file, std::ios::binary | std::ios::app);
            out << "\n" << score;
        }
        const auto before = std::filesystem::file_size(file);
        EXPECT_EQ(inChild([&] { return startUpAndWrite(file, "HiScoreA", 121); }, {.secondsAllowed = 10}), c.result);
        if (std::string(c.result) != "120 0 ") {
            EXPECT_EQ(std::filesystem::file_size(file), before) << "rewritten";
        } else {
            EXPECT_EQ(std::filesystem::file_size(file), before) << "121 is as long as 120";
            testing_support::RecordingErrorSink errors;
            EXPECT_EQ(store::RegFileStore(file, errors).ReadInteger("", "HiscoreA", 0), 121);
        }
    }
}

TEST_F(StoreFaultTest, WhatIsNoRegularFileIsRefusedAtOnceAndLeftAsItIs) {
    const auto fifo = folder.path() / "fifo";
    // No process has the other end open, so a plain blocking open for reading would wait until the
    // alarm ends the child.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto refused = "0 0 [Failed to get data for 'HiscoreA'][Failed to get data for 'HiscoreB'][Failed to create key ]";
    struct Case {
        const char* what;
        std::function<void()> make;  // makes `file`
        const char* result;
        std::filesystem::file_type stays;
    };
    const Case cases[] = {
        {"a FIFO", [&] { std::filesystem::rename(fifo, file); }, refused, std::filesystem::file_type::fifo},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, refused,
         std::filesystem::file_type::symlink},
        {"a loop of links",
         [&] {
             // The link names itself, so following it never reaches a file; the reads then give
             // their default without an error, unlike the other two cases.
             std::filesystem::create_symlink("Kestrune.reg", file);
         },
         "0 0 [Failed to create key ]", std::filesystem::file_type::symlink},
    };
    std::filesystem::create_directories(file.parent_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself and not what it points to, so the device is untouched; in the
        // first round there is nothing to remove.
        std::filesystem::remove(file);
        c.make();
        EXPECT_EQ(inChild([&] { return startUpAndWrite(file, "HiScoreA", 121); }, {.secondsAllowed = 10}), c.result);
        // symlink_status does not follow links, so a link replaced by a regular file would be
        // noticed.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.stays);
        EXPECT_FALSE(temporaryLeft());
    }
    EXPECT_EQ(std::filesystem::status("/dev/zero").type(), std::filesystem::file_type::character);
}

TEST_F(StoreFaultTest, AWriteGoesThroughALinkToItsTargetAndTheLinkStays) {
    const auto dotfiles = folder.path() / "dotfiles";
    const auto target = dotfiles / "Kestrune.reg";
    std::filesystem::create_directories(file.parent_path());
    // A relative target is resolved from the link's own folder, so ".." leads from Quillmere to
    // the test's folder.
    std::filesystem::create_symlink("../dotfiles/Kestrune.reg", file);

    // A link to a file not yet there makes the file, as the program would without the link.
    std::filesystem::create_directories(dotfiles);
    EXPECT_EQ(startUpAndWrite(file, "HiScoreA", 5), "0 0 ");
    // Spelt out because a newly made file ends in a blank line, which fileWith does not add.
    EXPECT_EQ(readText(target), "REGEDIT4\n\n" + kKeyLine + "\n\"HiScoreA\"=\"5\"\n\n");

    writeText(target, fileWith("\"HiScoreA\"=\"120\""));
    // If the write replaces the target with a new file, that file has to be given this mode again.
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    EXPECT_EQ(startUpAndWrite(file, "HiScoreA", 121), "120 0 ");
    EXPECT_EQ(readText(target), fileWith("\"HiScoreA\"=\"121\""));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
    // Looks beside the target, since that is the file being written, and not beside the link.
    EXPECT_FALSE(std::filesystem::exists(target.string() + ".tmp"));
}

TEST_F(StoreFaultTest, ALockKeptByAnotherProcessDelaysStartUpNeverAndAWriteBrieflyThenFails) {
    writeText(file, fileWith("\"HiScoreA\"=\"120\""));
    const auto before = readText(file);
    // Lives until the end of the test, so the lock is held during the child's whole run; the score
    // is still read as 120, and only the write fails.
    store_testing::LockHolder holder(file);
    EXPECT_EQ(inChild([&] { return startUpAndWrite(file, "HiScoreA", 121); }, {.secondsAllowed = 10}),
              "120 0 [Failed to set data for 'HiScoreA']");
    EXPECT_EQ(readText(file), before);
}

}  // namespace
