// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/session.h"
#include "web/core/page_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/miss.h"
#include "store/score_transfer.h"

namespace {

// Stands in for the page. Tests set noSound, missing and text to choose what the session meets,
// and read the other fields to see what it asked for.
class FakePage final : public web::Page {
public:
    explicit FakePage(std::string scores = "") : text(std::move(scores)) {}
    std::map<int, std::string> opened;
    std::vector<int> played;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, int>> bests;
    std::map<std::string, std::string> missing;  // path: why
    bool noSound = false;
    // A balance, not a count: pauseAll adds one and resumeAll takes one off, so 0 means the sounds
    // are not held and a pause made twice would show as 2.
    int pauses = 0;
    int resets = 0;
    std::string text;  // the scores the page holds

    std::optional<std::string> open(int slot, const std::string& path) override {
        // No device beats a missing file, and a failed open leaves opened untouched. The returned
        // text is the error; nullopt is success.
        if (noSound) return "No sound device";
        if (missing.contains(path)) return path + ": " + missing[path];
        opened[slot] = path;
        return std::nullopt;
    }
    void close(int slot) override { opened.erase(slot); }
    void play(int slot) override { played.push_back(slot); }
    void stop(int) override {}
    void pauseAll() override { ++pauses; }
    void resumeAll() override { --pauses; }
    bool deviceUnavailable() const override { return noSound; }
    std::string scores() const override { return text; }
    void keepBest(const std::string& name, int value) override {
        // The call is logged even when the merge then keeps a higher best, so bests shows what was
        // sent and text what was kept.
        bests.emplace_back(name, value);
        text = web::withBest(text, name, value);
    }
    void resetBests() override {
        ++resets;
        text = store::transfer::resetBests(text, game::kBestNames);
    }
    void showError(const std::string& text) override { errors.push_back(text); }
    void command(const std::string& name) override { commands.push_back(name); }
    void mutedChanged(bool muted) override { mutes.push_back(muted); }
    std::vector<std::string> commands;
    std::vector<bool> mutes;
};

// A page with the device opened at 1:1 in a 766 x 416 view, its clock in the test's hands.
class SessionTest : public ::testing::Test {
protected:
    // page is declared before session, which is given it, so it is built first and destroyed last.
    // now is declared later still and has no value yet at this point; the 1000.0 has to match its
    // default by hand.
    explicit SessionTest(std::string scores = "") : page(std::move(scores)), session(page, 1000.0) {}
    void SetUp() override {
        // The view comes first because the click below is in page points, which at 1:1 equal model
        // units. A call that returns a deadline has to go through at, or advance would work with
        // an old one.
        session.setView(766, 416, 1.0);
        at(session.start(now));
        at(session.play(now));
        click(100, 200);  // the closed case opens
    }
    // Runs the page's alarm at each deadline up to `ms` from now.
    void advance(double ms) {
        // Time goes from deadline to deadline, each alarm giving the next. From 1000 with ms 500,
        // alarms due at 1200 and 1500 run, one due at 1600 waits, and now ends at 1500. A negative
        // deadline means no timer is due.
        const double until = now + ms;
        while (deadline >= 0 && deadline <= until) {
            // The clock is set to the deadline before the call, so the alarm rings exactly on
            // time; a late one would push the game's timetable back.
            now = deadline;
            at(session.alarm(now));
        }
        now = until;
    }
    void at(double next) { deadline = next; }
    void click(double x, double y) {
        at(session.pointerDown(now, 1, x, y, 0));
        at(session.pointerUp(now, 1, x, y, 0, false));
    }
    void key(const char* name, bool down, bool repeat = false) { at(session.key(now, name, down, repeat)); }
    // The spaces make it a whole-word search: Im_Boat1 is not found inside a longer name. The one
    // put in front lets the first name match too.
    bool lit(const std::string& name) const { return (" " + session.screenText()).find(" " + name + " ") != std::string::npos; }
    // Opened, the device shows every segment lit; a game shows its own mark only.
    bool playing(const char* mode, const char* other) const { return lit(mode) && !lit(other); }
    bool drawn(lcd::Item item) const {
        const auto list = session.drawList();
        // The draw list is flat, five numbers per picture: index, left, top, width, height.
        for (std::size_t i = 0; i < list.size(); i += 5)
            if (list[i] == lcd::index(item)) return true;
        return false;
    }

    FakePage page;
    web::Session session;
    double now = 1000.0;
    double deadline = -1;
};

TEST_F(SessionTest, TheDeviceOpensOnTheFiveChannelsAndTheAlarmRunsTheGamesTimetable) {
    EXPECT_EQ(page.opened, (std::map<int, std::string>{{0, "./SOUND/BEEP2.WAV"},
                                                      {1, "./SOUND/BEEP3.WAV"},
                                                      {2, "./SOUND/BEEP4.WAV"},
                                                      {3, "./SOUND/BEEP5.WAV"},
                                                      {4, "./SOUND/MISS.WAV"}}));
    EXPECT_FALSE(session.takeChanged().empty());
    EXPECT_TRUE(session.takeChanged().empty()) << "told once";
    key("A", true);
    key("A", false);
    ASSERT_TRUE(playing("Im_GameA", "Im_GameB")) << session.screenText();
    ASSERT_GE(deadline, now) << "a running game has a timer due";
    const std::string start = session.screenText();
    advance(3000);
    EXPECT_NE(session.screenText(), start) << "the game moved on by the page's alarm alone";
    EXPECT_FALSE(page.played.empty());
}

TEST_F(SessionTest, APageHeldPastADeadlineHoldsTheGameAsTheDesktopDoes) {
    key("A", true);
    key("A", false);
    const double due = deadline;
    // One alarm on time measures the period. With due 2000 and the next at 2400 the period is 400;
    // ringing at 2900 must then give 3300, a full period from the late ring, with no catching up.
    at(session.alarm(due));
    const double period = deadline - due;
    ASSERT_GT(period, 0);
    now = deadline + 500;  // a long frame: the alarm rings late
    at(session.alarm(now));
    EXPECT_EQ(deadline, now + period) << "the game's time stood still while the page was held, not fired late";
}

TEST_F(SessionTest, OnlyTheAreaThatChangedIsToldAndListed) {
    key("A", true);
    key("A", false);
    // Empties what opening the device and starting the game had marked, so the next area comes
    // from the Right key alone.
    session.takeChanged();
    key("Right", true);
    key("Right", false);
    const auto area = session.takeChanged();
    ASSERT_EQ(area.size(), 4u) << "the boats moved";
    EXPECT_LT(area[2] * area[3], lcd::kOpenedWidth * lcd::kHeight / 2) << "the boats' strip, not the whole device";
    const auto part = session.drawList({area[0], area[1], area[2], area[3]});
    EXPECT_LT(part.size(), session.drawList().size());
    for (std::size_t i = 0; i < part.size(); i += 5) {
        // Edges that only touch are no overlap: a picture from 10 with width 5 ends at 15 and is
        // not in an area that begins at 15.
        const bool overlaps = part[i + 1] < area[0] + area[2] && area[0] < part[i + 1] + part[i + 3] &&
                              part[i + 2] < area[1] + area[3] && area[1] < part[i + 2] + part[i + 4];
        EXPECT_TRUE(overlaps) << "item " << part[i];
    }
    session.setView(766, 416, 1.0);
    EXPECT_GE(session.takeChanged()[2], lcd::kOpenedWidth) << "a new view is drawn whole";
}

TEST_F(SessionTest, AHiddenPagePausesARunningGameAndShownResumesItButNotThePlayersOwnPause) {
    at(session.hidden(now));
    EXPECT_FALSE(session.paused()) << "no game, no pause";
    key("A", true);
    key("A", false);
    advance(500);
    at(session.hidden(now));
    ASSERT_TRUE(session.paused());
    EXPECT_EQ(page.pauses, 1);
    const std::string held = session.screenText();
    advance(60000);
    EXPECT_EQ(session.screenText(), held) << "nothing moves while hidden";
    at(session.shown(now));
    EXPECT_FALSE(session.paused());
    EXPECT_EQ(page.pauses, 0);

    // This time the player's pause is there before the page is hidden, so shown may lift its own
    // hold but not this one.
    key("P", true);
    key("P", false);
    at(session.hidden(now));
    at(session.shown(now));
    EXPECT_TRUE(session.paused()) << "paused by the player, it waits for the player";
}

TEST_F(SessionTest, TheGameStaysPausedWhileTheMenuOrThePickerIsUpAndGoesOnWhenBothAreGone) {
    key("A", true);
    key("A", false);
    advance(500);
    at(session.menuUp(now, true));
    ASSERT_TRUE(session.paused());
    // Import chosen: the menu goes as the file picker comes.
    at(session.menuUp(now, false));
    // For a moment neither is up. What counts is the state after both calls, and the pauses
    // balance must still come back to 0 at the end.
    at(session.pickerUp(now, true));
    EXPECT_TRUE(session.paused()) << "the picker keeps the game waiting";
    const std::string held = session.screenText();
    advance(10000);
    EXPECT_EQ(session.screenText(), held);
    at(session.pickerUp(now, false));
    EXPECT_FALSE(session.paused());
    EXPECT_EQ(page.pauses, 0) << "the sounds wait no longer";

    at(session.menuUp(now, true));
    // paused is true for either reason; pausedByPlayer tells them apart. Pausing from the menu
    // turns the menu's hold into the player's, which outlasts the menu.
    EXPECT_FALSE(session.pausedByPlayer());
    at(session.togglePause(now));  // the menu's own Pause
    at(session.menuUp(now, false));
    EXPECT_TRUE(session.pausedByPlayer()) << "paused by the player, it waits for the player";
    at(session.togglePause(now));
    EXPECT_FALSE(session.paused());
}

TEST_F(SessionTest, ScoresTakenMidGameRaiseTheBestsWithoutEndingTheGame) {
    key("A", true);
    key("A", false);
    advance(500);
    page.text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\r\n\"HiScoreA\"=\"500\"\r\n";
    at(session.takeScores(now));
    EXPECT_TRUE(playing("Im_GameA", "Im_GameB") && lit("Im_Boat1")) << session.screenText();
    key("R", true);  // the reset ends the game; GAME A held then shows the best
    key("R", false);
    // The key stays down: the best is shown while GAME A is held, and letting go would start a
    // game.
    key("A", true);
    const std::string best = session.screenText();
    // Im_GameA followed at once by the digits means that no boat or other game picture is listed
    // between them, so this is the best and not a running game's score.
    EXPECT_TRUE(best.starts_with("Im_GameA digits=") && best.ends_with("500")) << best;
}

TEST_F(SessionTest, OnlyTheKeysThatWorkTheDeviceAreKeptFromTheBrowser) {
    for (const char* name : {"A", "B", "T", "Left", "Right", "Space", "Return", "P", "M"}) EXPECT_TRUE(session.works(name)) << name;
    for (const char* name : {"Tab", "F5", "F10", "F11", "Backspace", "Z", "?"}) EXPECT_FALSE(session.works(name)) << name;
}

TEST_F(SessionTest, AFurtherFingerPressesTheButtonItLandsOnByItsKeyUntilLifted) {
    const auto centre = [](lcd::Item item) {
        const auto& r = lcd::info(item).rect;
        return std::pair{r.left + r.width / 2.0, r.top + r.height / 2.0};
    };
    const auto [ax, ay] = centre(lcd::Item::Puls_GameA);
    const auto [tx, ty] = centre(lcd::Item::Puls_Left);
    at(session.pointerDown(now, 7, ax, ay, 0));  // holds GAME A
    EXPECT_FALSE(drawn(lcd::Item::Puls_GameA)) << "pressed: its picture is hidden";
    at(session.pointerDown(now, 9, tx, ty, 0));
    EXPECT_FALSE(drawn(lcd::Item::Puls_Left)) << "the second finger holds the left arrow meanwhile";
    // Pointer 9 lifts while 7 is still down. Each button follows its own pointer number, so this
    // must not release GAME A.
    at(session.pointerUp(now, 9, tx, ty, 0, false));
    EXPECT_TRUE(drawn(lcd::Item::Puls_Left));
    EXPECT_FALSE(drawn(lcd::Item::Puls_GameA)) << "the first finger still holds GAME A";
    at(session.pointerUp(now, 7, ax, ay, 0, false));
    EXPECT_TRUE(drawn(lcd::Item::Puls_GameA));
    EXPECT_TRUE(playing("Im_GameA", "Im_GameB")) << "released over it, GAME A started a game";
}

TEST_F(SessionTest, AFingerBesideAPushButtonPressesTheNearestAndAMouseThereNothing) {
    const auto& a = lcd::info(lcd::Item::Puls_GameA).rect;
    const double y = a.top + a.height / 2.0;
    // 8 points left of GAME A: the mouse misses it, a finger does not.
    const double beside = a.left - 8;
    at(session.pointerDown(now, 1, beside, y, 0));
    EXPECT_TRUE(drawn(lcd::Item::Puls_GameA)) << "the mouse is as precise as the device";
    at(session.pointerUp(now, 1, beside, y, 0, false));
    // The last argument says the pointer is a finger; left out, as above, it is a mouse. The point
    // is the same both times, so the flag makes the difference.
    at(session.pointerDown(now, 2, beside, y, 0, true));
    EXPECT_FALSE(drawn(lcd::Item::Puls_GameA)) << "the finger beside GAME A holds it";
    at(session.pointerUp(now, 2, beside, y, 0, false));
    EXPECT_TRUE(playing("Im_GameA", "Im_GameB"));

    // Between GAME A and GAME B the nearer wins; out of reach, nothing.
    const auto& b = lcd::info(lcd::Item::Puls_GameB).rect;
    const double nearerB = b.left - 3;
    at(session.pointerDown(now, 3, nearerB, y, 0, true));
    EXPECT_FALSE(drawn(lcd::Item::Puls_GameB));
    EXPECT_TRUE(drawn(lcd::Item::Puls_GameA));
    at(session.pointerUp(now, 3, nearerB, y, 0, false));
    const auto& left = lcd::info(lcd::Item::Puls_Left).rect;
    // 2 points past the reach from the arrow's right edge, so even a finger presses nothing.
    at(session.pointerDown(now, 4, left.left + left.width + web::Session::kFingerReach + 2, left.top, 0, true));
    EXPECT_TRUE(drawn(lcd::Item::Puls_Left)) << "out of reach";
}

TEST_F(SessionTest, KeysAndPadButtonsByTheDesktopsDefaultsAndThePagesOwnKeysLeftAlone) {
    const std::string opened = session.screenText();
    for (const char* pageKey : {"F1", "Escape", "Q"}) {
        key(pageKey, true);
        key(pageKey, false);
    }
    EXPECT_EQ(session.screenText(), opened) << "the page's keys are not the device's";
    at(session.padButton(now, 1, true));  // the standard layout's B
    at(session.padButton(now, 1, false));
    EXPECT_TRUE(playing("Im_GameB", "Im_GameA")) << session.screenText();
}

// The page's Keys...: a taken key named at once, a kept one working the
// device at once, the text to keep read at the next visit, the defaults back.
TEST_F(SessionTest, KeysChosenOnThePageWorkAtOnceAndAtTheNextVisit) {
    web::PageKeys keys("");
    EXPECT_FALSE(keys.answerKey("Q")) << "nothing awaited";
    // Changing a key goes listen, answer, keep. A refused answer leaves the action awaited, so the
    // next answer can follow without another listen, and keep refuses until one is good.
    ASSERT_TRUE(keys.listen("GameB"));
    keys.answerKey("A");
    EXPECT_EQ(keys.status(), "GameB: A cannot be kept: A is bound to GameA already. Press another.");
    keys.answerKey("F1");
    EXPECT_FALSE(keys.keep()) << "F1 is the window's own key";
    keys.answerKey("Q");
    EXPECT_TRUE(keys.keep());
    // Keys and pad buttons are held apart: keeping y here replaces b but leaves Q, as the row
    // checked below shows.
    ASSERT_TRUE(keys.listen("GameB"));
    keys.answerButton(3);  // the standard layout's y
    EXPECT_EQ(keys.status(), "GameB: pad y. Keep it, or press another.");
    EXPECT_TRUE(keys.keep());
    ASSERT_TRUE(keys.listen("Left"));
    keys.answerButton(0);
    EXPECT_EQ(keys.status(), "Left: pad a cannot be kept: a is bound to GameA already. Press another.");
    keys.answerButton(1);
    EXPECT_TRUE(keys.canKeep()) << "b was GameB's until y took its place";
    // escape drops the answer: b could have been kept for Left but is not, and nothing is awaited
    // any more.
    EXPECT_TRUE(keys.escape());
    EXPECT_EQ(keys.listeningTo(), "");
    session.useKeys(keys.bindings());
    key("Q", true);
    key("Q", false);
    EXPECT_TRUE(playing("Im_GameB", "Im_GameA")) << session.screenText();

    // Built from the text alone, like the next visit. Q took B's place rather than joining it, so
    // B now names no action.
    const web::PageKeys next(keys.text());
    EXPECT_EQ(next.actionOfKey("Q"), "GameB");
    EXPECT_EQ(next.actionOfKey("B"), "");
    const auto rows = next.rows();
    ASSERT_EQ(rows.size(), 9u) << "the device's keys: the page's menu keys are fixed, its window keys the browser's";
    EXPECT_EQ(rows[3].name, "GameB");
    EXPECT_EQ(rows[3].keys, "Q");
    EXPECT_EQ(rows[3].buttons, "y");
    keys.restoreDefaults();
    EXPECT_EQ(web::PageKeys(keys.text()).actionOfKey("B"), "GameB");
    EXPECT_EQ(web::PageKeys(keys.text()).actionOfKey("Return"), "Play");
}

TEST_F(SessionTest, TheViewFitsTheDeviceAndPointsMapToItAtAnyRatio) {
    struct Case {
        double width, height, ratio, scale;
    };
    // The scale is the smaller of width x ratio / 766 and height x ratio / 416. For 1532 x 900
    // that is 2 against about 2.16, so 2.
    for (const Case c : {Case{766, 416, 1, 1}, Case{1532, 900, 1, 2}, Case{383, 208, 2, 1}, Case{766, 416, 2, 2}}) {
        session.setView(c.width, c.height, c.ratio);
        EXPECT_DOUBLE_EQ(session.scale(), c.scale) << c.width << "x" << c.height << " at " << c.ratio;
    }
    session.setView(383, 208, 2.0);  // half the size on a screen of ratio 2: the canvas is 766 x 416
    const auto& r = lcd::info(lcd::Item::Puls_GameA).rect;
    const auto list = session.drawList();
    bool found = false;
    for (std::size_t i = 0; i < list.size(); i += 5) {
        if (list[i] != lcd::index(lcd::Item::Puls_GameA)) continue;
        found = true;
        EXPECT_EQ(list[i + 1], r.left);
        EXPECT_EQ(list[i + 3], r.width);
    }
    EXPECT_TRUE(found);
    // The pointer is in page points and the draw list in canvas pixels. At ratio 2 and scale 1 a
    // model unit is one pixel but half a point, hence the division; the 2 steps inside the
    // button's edge.
    EXPECT_EQ(session.hintAt((r.left + 2) / 2.0, (r.top + 2) / 2.0), "Click to start Game A (hold to view hiscore)");
    EXPECT_EQ(session.cursorAt((r.left + 2) / 2.0, (r.top + 2) / 2.0), static_cast<int>(device::Cursor::Hand));
}

TEST(SessionFaults, ASoundThatCannotOpenIsReportedOnceAndNoSoundAtAllOnce) {
    FakePage page;
    page.missing["./SOUND/BEEP3.WAV"] = "not found (HTTP 404)";
    web::Session session(page, 0);
    session.start(0);
    EXPECT_EQ(page.errors, (std::vector<std::string>{"./SOUND/BEEP3.WAV: not found (HTTP 404)"}));

    FakePage silent;
    silent.noSound = true;
    web::Session quiet(silent, 0);
    quiet.start(0);
    quiet.key(0, "A", true, false);
    EXPECT_EQ(silent.errors.size(), 1u) << "one message, then the game goes on silent";
}

class StoredBestTest : public SessionTest {
protected:
    // The scores have to be in the page before the session is built, so they go in by the
    // constructor and not in SetUp.
    StoredBestTest()
        : SessionTest("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n\"HiScoreA\"=\"57\"\n") {}
};

TEST_F(StoredBestTest, TheStoredBestIsShownAndTheStoreTextIsThePages) {
    key("A", true);
    // The key is still down, so the best is on show. The score has four places with _ for a blank
    // one: 57 reads __57.
    EXPECT_NE(session.screenText().find("digits=__57"), std::string::npos) << session.screenText();
}

TEST_F(StoredBestTest, AResetHolds0ShowsItAndTellsThePage) {
    at(session.resetBests(now));
    EXPECT_EQ(page.resets, 1);
    key("A", true);
    EXPECT_NE(session.screenText().find("digits=___0"), std::string::npos) << session.screenText();
}

// The page holds the scores: the store reads them there, and a best goes to
// the page once, the page's merge deciding what the store holds afterwards.
TEST(PageStore, ABestGoesToThePageOnceAndTheStoreHoldsWhatThePageHoldsThen) {
    const std::string stored = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n\"HiScoreA\"=\"120\"\n";
    FakePage page(stored);
    web::PageErrors errors(page);
    web::PageStore store(page, errors);
    EXPECT_EQ(store.ReadInteger("", "HiScoreA", 0), 120);
    // WriteInteger returns what the page holds after the merge, not what was passed: 80 where
    // there was no best, but 120 when 90 comes later. Both are sent to the page.
    EXPECT_EQ(store.WriteInteger("", "HiScoreB", 80), 80);
    EXPECT_EQ(store.ReadInteger("", "HiScoreB", 0), 80) << "read back from the page";
    // Another tab's better best, already in the page's copy, stays and is the store's.
    EXPECT_EQ(store.WriteInteger("", "HiScoreA", 90), 120);
    EXPECT_EQ(page.bests, (std::vector<std::pair<std::string, int>>{{"HiScoreB", 80}, {"HiScoreA", 90}}));
    page.text = "";
    // With the page's text replaced the default 7 comes back, not the 120 read before, so the read
    // goes to the page again.
    EXPECT_EQ(store.ReadInteger("", "HiScoreA", 7), 7) << "no copy of its own";
}

}  // namespace

TEST_F(SessionTest, TheMenusKeysAreThePagesCommandsOncePerPressAndTheMuteIsToldToBeKept) {
    key("F2", true);
    // A repeat while F2 is held must not open the Readme again; Escape below is a first press and
    // counts without a release.
    key("F2", true, true);
    key("F2", false);
    key("Escape", true);
    EXPECT_EQ(page.commands, (std::vector<std::string>{"Readme", "Exit"})) << "a repeat runs nothing";
    EXPECT_TRUE(session.works("Escape"));
    EXPECT_FALSE(session.works("F11")) << "full screen's key is the browser's own";
    key("M", true);
    key("M", false);
    EXPECT_EQ(page.mutes, std::vector<bool>{true});
    EXPECT_TRUE(session.muted());
}

TEST_F(SessionTest, ThePauseAndTheMuteAreDrawnAsTheirMarksOverTheOpenedCase) {
    const auto marks = [&] {
        std::vector<int> found;
        const auto list = session.drawList();
        // Indices from kItemCount up are marks and not items of the model; taking kItemCount off
        // gives the number markPicture returns.
        for (std::size_t i = 0; i < list.size(); i += 5)
            if (list[i] >= static_cast<int>(lcd::kItemCount)) found.push_back(list[i] - static_cast<int>(lcd::kItemCount));
        return found;
    };
    key("A", true);
    key("A", false);
    session.takeChanged();
    EXPECT_TRUE(marks().empty());
    key("P", true);
    key("P", false);
    EXPECT_EQ(marks(), std::vector<int>{frontend::markPicture(false, false)});
    const auto changed = session.takeChanged();
    ASSERT_EQ(changed.size(), 4u);
    // The changed area has to span the mark from top to bottom, or part of it would be left
    // undrawn.
    EXPECT_LE(changed[1], frontend::kPausedMark.top);
    EXPECT_GE(changed[1] + changed[3], frontend::kPausedMark.top + frontend::kPausedMark.height) << "the mark drawn anew";
    key("M", true);
    key("M", false);
    EXPECT_EQ(marks(), (std::vector<int>{frontend::markPicture(false, false), frontend::markPicture(true, false)}));
}
