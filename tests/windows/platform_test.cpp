// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows platform pieces the shell plugs in, against Windows itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/settings_file.h"
#include "windows/platform/error_box.h"
#include "windows/platform/new_file.h"
#include "windows/platform/shell_open.h"
#include "windows/platform/user_folders.h"
#include "windows/platform/wide_text.h"

namespace {

namespace fs = std::filesystem;
using winplatform::narrow;
using winplatform::widen;

// A folder of one test's own, gone after.
class TempFolder {
public:
    // The process id keeps runs side by side apart, and the first removal clears what an earlier
    // run with the same id may have left. It needs a running test, whose name it takes.
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / (std::string("kestrune-") + test->name() + "-" +
                                             std::to_string(GetCurrentProcessId()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // The error_code overload keeps a file that cannot be removed from throwing out of the
    // destructor.
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads in binary, so that line ends are compared as they were written. A missing file gives the
// same empty string as an empty one.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(WideText, UnicodeCrossesBothWaysAndBrokenBytesBecomeReplacements) {
    // The characters take one, two, three and four bytes in UTF-8. The last lies beyond 16 bits
    // and becomes two wchar_t on Windows, a surrogate pair.
    const std::string utf8 = "Kestrune \xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80";
    const std::wstring utf16 = L"Kestrune \u00E9 \u65E5 \U0001F600";
    EXPECT_EQ(widen(utf8), utf16);
    EXPECT_EQ(narrow(utf16), utf8);
    EXPECT_EQ(widen(""), L"");
    EXPECT_EQ(narrow(L""), "");
    // The byte FF never occurs in UTF-8. The literal is split because the b would otherwise be
    // read as another hexadecimal digit of the escape.
    EXPECT_EQ(widen("a\xFF" "b"), L"a\uFFFDb");
    // The lengths are given because a string built from the bare literal would end at the NUL.
    EXPECT_EQ(widen(std::string("a\0b", 3)), std::wstring(L"a\0b", 3)) << "a NUL is a character like any";
}

TEST(UserFolders, TheSettingsFileLiesInItsOwnFolderUnderTheRoamingData) {
    TempFolder temp;
    const fs::path roaming = temp.path() / L"Roaming \u00E9";
    fs::create_directories(roaming);
    const fs::path file = winplatform::settingsPathIn(roaming);
    EXPECT_EQ(file, roaming / L"Kestrune" / L"Kestrune.conf");
    EXPECT_TRUE(fs::is_directory(file.parent_path())) << "made when missing";
    // With no roaming folder there is no path at all, instead of one relative to the current
    // directory.
    EXPECT_TRUE(winplatform::settingsPathIn({}).empty());

    // This asks for the real user's folder, whose place differs from machine to machine, so only
    // the last two names and the folder's existence are checked.
    const fs::path user = winplatform::userSettingsPath();
    EXPECT_EQ(user.filename(), L"Kestrune.conf");
    EXPECT_EQ(user.parent_path().filename(), L"Kestrune");
    EXPECT_TRUE(fs::is_directory(user.parent_path()));
}

TEST(UserFolders, TheSettingsReaderWriterMakesItsFileThere) {
    TempFolder temp;
    // A user's folder often has a name beyond ASCII.
    const fs::path file = winplatform::settingsPathIn(temp.path() / L"J\u00F6rg \u65E5");
    std::vector<std::string> told;
    frontend::SettingsFile settings(file, [&](const std::string& line) { told.push_back(line); });
    // Constructing the SettingsFile is enough to write the file; nothing here asks it to save.
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_NE(contents(file).find('['), std::string::npos) << "the defaults written for the user to change";
}

TEST(UserFolders, ScreenshotsGoToPicturesThenTheProfile) {
    TempFolder temp;
    const fs::path profile = temp.path() / L"profile";
    const fs::path pictures = profile / L"Pictures";
    // Makes the profile folder along with Pictures. The names "gone" and "none" used below are
    // never made.
    fs::create_directories(pictures);
    using Folders = std::vector<fs::path>;
    // The list is in the order of trying: Pictures first, the profile as the fallback.
    EXPECT_EQ(winplatform::picturesFoldersFrom(pictures, profile), (Folders{pictures, profile}));
    EXPECT_EQ(winplatform::picturesFoldersFrom(profile / L"gone", profile), (Folders{profile}));
    EXPECT_EQ(winplatform::picturesFoldersFrom({}, profile), (Folders{profile}));
    EXPECT_EQ(winplatform::picturesFoldersFrom(profile, profile), (Folders{profile})) << "tried once";
    EXPECT_EQ(winplatform::picturesFoldersFrom(pictures, {}), Folders{}) << "no profile, nowhere";
    // Without an existing profile the list is empty, even though the Pictures folder given does
    // exist.
    EXPECT_EQ(winplatform::picturesFoldersFrom(pictures, temp.path() / L"none"), Folders{});

    const Folders user = winplatform::picturesFolders();
    ASSERT_FALSE(user.empty());
    EXPECT_TRUE(fs::is_directory(user.back()));
}

TEST(NewFile, ATakenNameIsNumberedAndNeverWrittenOver) {
    TempFolder temp;
    const auto first = winplatform::writeNewFile(temp.path(), "Kestrune \xC3\xA9", ".png", "one");
    // The same name and ending again: the second file gets the number 2, and the first must keep
    // its "one".
    const auto second = winplatform::writeNewFile(temp.path(), "Kestrune \xC3\xA9", ".png", "two");
    EXPECT_EQ(first.path, temp.path() / L"Kestrune \u00E9.png");
    EXPECT_EQ(second.path, temp.path() / L"Kestrune \u00E9 (2).png");
    EXPECT_EQ(contents(first.path), "one");
    EXPECT_EQ(contents(second.path), "two");
    // Takes the number 3 in advance with a folder. The three writes below then land on the plain
    // name, (2) and (4). They write no bytes, yet each file made still counts as taken for the
    // next.
    fs::create_directories(temp.path() / L"Shot (3).png");
    EXPECT_EQ(winplatform::writeNewFile(temp.path(), "Shot", ".png", "").path, temp.path() / L"Shot.png");
    EXPECT_EQ(winplatform::writeNewFile(temp.path(), "Shot", ".png", "").path, temp.path() / L"Shot (2).png");
    EXPECT_EQ(winplatform::writeNewFile(temp.path(), "Shot", ".png", "").path, temp.path() / L"Shot (4).png")
        << "a folder under the name is passed over too";
}

TEST(NewFile, AFolderThatIsNotThereSaysWhyAndLeavesNothing) {
    TempFolder temp;
    const auto failed = winplatform::writeNewFile(temp.path() / L"gone", "Shot", ".png", "bytes");
    EXPECT_TRUE(failed.path.empty());
    EXPECT_FALSE(failed.error.empty());
    // Windows ends its own message texts with a line break, which must not reach the error given
    // back.
    EXPECT_NE(failed.error.back(), '\n');
    EXPECT_FALSE(fs::exists(temp.path() / L"gone"));
}

// What the shell would have been asked to open.
struct Asked {
    std::vector<std::pair<std::wstring, std::wstring>> opened;
    // The function returned points back at this object, which must outlive it. It always reports
    // success, so a false from openSideFile is that function's own refusal.
    winplatform::ShellOpen open() {
        return [this](const std::wstring& file, const std::wstring& directory) {
            opened.emplace_back(file, directory);
            return true;
        };
    }
};

TEST(ShellOpen, ASideFileGoesToTheShellByItsFullPathInTheCurrentDirectory) {
    TempFolder temp;
    // The current directory belongs to the whole process. It is put back before the ASSERT, which
    // could leave the test early, and before TempFolder removes the folder, which Windows refuses
    // while a process stands in it.
    const fs::path was = fs::current_path();
    fs::current_path(temp.path());
    std::ofstream(temp.path() / L"readme.txt") << "text";
    fs::create_directories(temp.path() / L"Manual.EXE");
    Asked asked;
    EXPECT_TRUE(winplatform::openSideFile(".\\readme.txt", asked.open()));
    EXPECT_FALSE(winplatform::openSideFile(".\\whatsnew.txt", asked.open())) << "missing: nothing opened";
    EXPECT_FALSE(winplatform::openSideFile(".\\Manual.EXE", asked.open())) << "a folder under the name";
    fs::current_path(was);
    // One entry for three calls: the missing file and the folder were turned away before the shell
    // was asked. The lines below also need that entry to exist.
    ASSERT_EQ(asked.opened.size(), 1u);
    EXPECT_EQ(fs::path(asked.opened[0].first), temp.path() / L"readme.txt");
    EXPECT_EQ(fs::path(asked.opened[0].second), temp.path());
}

TEST(ShellOpen, ALinkGoesToTheShellAsItStands) {
    Asked asked;
    EXPECT_TRUE(winplatform::openLink("mailto:someone@example.org?subject=Kestrune \xC3\xA9", asked.open()));
    ASSERT_EQ(asked.opened.size(), 1u);
    // The link is only widened from UTF-8; its space and its accented letter are not
    // percent-encoded.
    EXPECT_EQ(asked.opened[0].first, L"mailto:someone@example.org?subject=Kestrune \u00E9");
    EXPECT_EQ(asked.opened[0].second, L"");
}

struct Shown {
    HWND owner;
    std::wstring text, caption;
    UINT style;
    bool operator==(const Shown&) const = default;
};

TEST(ErrorBox, EachTextIsShownAfterTheHandlerInTheBoxOfTheApplicationOverTheWindowShown) {
    std::vector<Shown> shown;
    std::vector<std::string> modal;
    int wakes = 0;
    int onScreen = 0;
    bool twoAtOnce = false;
    HWND ownerNow = reinterpret_cast<HWND>(0x10);
    // The box's own callback has to call the box, which does not exist yet while its arguments are
    // built. The pointer is set right after construction, before anything is shown.
    winplatform::ErrorBox* box = nullptr;
    winplatform::ErrorBox errors([&] { ++wakes; },
                                 [&](HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
                                     // The count goes up on entry and down on leaving, so a box
                                     // opened from inside another would find it at 2.
                                     twoAtOnce = twoAtOnce || ++onScreen > 1;
                                     shown.push_back({owner, text, caption, style});
                                     // A timer's handler reporting while the box is open.
                                     if (shown.size() == 1) box->report("Failed to set data for 'HiScoreA'");
                                     // Asks for the waiting texts while this box is still up, as a
                                     // nested message loop could. The call must return without
                                     // showing one; the outer showWaiting goes on to them after
                                     // this box closes.
                                     box->showWaiting();
                                     --onScreen;
                                     modal.push_back("closed");
                                 });
    box = &errors;
    errors.owner = [&] { return ownerNow; };
    errors.modal = [&](bool up) { modal.push_back(up ? "up" : "down"); };
    errors.report("Invalid data type for 'HiscoreA'");
    errors.report("Invalid data type for 'HiscoreA'");
    errors.reportRecurring("MCI device error");
    EXPECT_TRUE(shown.empty()) << "nothing shown inside the handler";
    // Three reports but two wakes: the repeated text is already waiting and adds neither a wake
    // nor a box.
    EXPECT_EQ(wakes, 2);
    errors.showWaiting();
    // This text has had its box above, and a recurring error is shown just once, so it is absent
    // from the second round.
    errors.reportRecurring("MCI device error");
    // The owner is asked for as boxes are shown, so the change reaches the fourth box and leaves
    // the first three with 0x10.
    ownerNow = reinterpret_cast<HWND>(0x20);
    errors.report("Failed to set data for 'HiScoreB'");
    errors.showWaiting();
    const std::wstring title = L"Kestrune (Vorlanth) Simulator";
    const UINT style = MB_OK | MB_ICONERROR;
    const HWND first = reinterpret_cast<HWND>(0x10), second = reinterpret_cast<HWND>(0x20);
    // The text reported from inside the first box comes third, behind the one already waiting. The
    // recurring text gains a full stop on its way to the box.
    EXPECT_EQ(shown, (std::vector<Shown>{{first, L"Invalid data type for 'HiscoreA'", title, style},
                                         {first, L"MCI device error.", title, style},
                                         {first, L"Failed to set data for 'HiScoreA'", title, style},
                                         {second, L"Failed to set data for 'HiScoreB'", title, style}}));
    EXPECT_FALSE(twoAtOnce);
    // The game's time is kept going around each box, and only then.
    std::vector<std::string> each;
    // Four boxes make twelve entries. "closed" is noted by the box callback itself, so its place
    // between "up" and "down" shows that the calls enclose the box.
    for (int i = 0; i < 4; ++i) each.insert(each.end(), {"up", "closed", "down"});
    EXPECT_EQ(modal, each);
}

}  // namespace
