// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/keys_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frontend/fake_translators.h"

namespace {

using frontend::IniText;
using frontend::InputSource;
using frontend::KeysDialog;
using frontend::Rebinding;
using frontend_testing::fakeTranslators;
using frontend_testing::key;

constexpr char kChoosing[] = "Choose a key, then Change...";

enum class Op { Choose, Listen, Key, Button, Keep, Cancel, Esc, Defaults };
struct Step {
    Op op;
    std::string arg = {};  // the row's action, or the input's name
    // Steps whose call returns nothing count as true in run, so the tables mark only the refusals
    // with false.
    bool taken = true;     // what the call answered
};

// The rows are searched by name so that the steps need not know positions in the table. A name
// that is not there gives -1, which is the index of no row.
int rowOf(const KeysDialog& dialog, const std::string& action) {
    const auto rows = dialog.rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == action) return static_cast<int>(i);
    return -1;
}

bool run(KeysDialog& dialog, const Step& s) {
    switch (s.op) {
        case Op::Choose: dialog.choose(rowOf(dialog, s.arg)); return true;
        case Op::Listen: return dialog.listen();
        case Op::Key: return dialog.answer(InputSource::Key, s.arg);
        // The binding works with the bare name while the status shows the longer one: "pad b"
        // cannot be kept because "b" is bound to GameB.
        case Op::Button: return dialog.answer(InputSource::PadButton, s.arg, "pad " + s.arg);
        case Op::Keep: return dialog.keep();
        case Op::Cancel: dialog.cancel(); return true;
        case Op::Esc: return dialog.escape();
        case Op::Defaults: dialog.restoreDefaults(); return true;
    }
    // The switch returns for each Op named; this line covers a value outside them, where running
    // off the end would be undefined behaviour.
    return false;
}

// listen needs a chosen row, and from then on the dialog awaits an input for that row. An answer
// is judged and the wait goes on either way: A is refused as GameA's, then F5 makes canKeep true.
// Only keep binds the input; after cancel or Esc, F5 works nothing. Choosing another row meanwhile
// does not redirect the wait: with Left asked for and Pause chosen after it, F5 ends at Left.
TEST(KeysDialog, ASequenceOfChoicesAndInputsEndsInTheStatusAndButtonsItShould) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string status;
        bool listening, canKeep, refused;
        const char* f5Works;  // the action F5 works afterwards, "" for none
    } cases[] = {
        {"at the start", {}, kChoosing, false, false, false, ""},
        {"Change... before a row is chosen", {{Op::Listen, "", false}}, kChoosing, false, false, false, ""},
        {"a row asked for", {{Op::Choose, "Pause"}, {Op::Listen}},
         "Press the new key or pad button for Pause; Esc cancels.", true, false, false, ""},
        {"a conflicting key", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "A"}},
         "Pause: A cannot be kept: A is bound to GameA already. Press another.", true, false, true, ""},
        {"the conflict cannot be kept", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "A"}, {Op::Keep, "", false}},
         "Pause: A cannot be kept: A is bound to GameA already. Press another.", true, false, true, ""},
        {"a free key after it", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "A"}, {Op::Key, "F5"}},
         "Pause: F5. Keep it, or press another.", true, true, false, ""},
        {"kept", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "F5"}, {Op::Keep}}, kChoosing, false, false, false,
         "Pause"},
        {"cancelled", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "F5"}, {Op::Cancel}, {Op::Keep, "", false}},
         kChoosing, false, false, false, ""},
        {"Esc while awaited cancels", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "F5"}, {Op::Esc}}, kChoosing,
         false, false, false, ""},
        {"Esc with nothing awaited is the window's", {{Op::Choose, "Pause"}, {Op::Esc, "", false}}, kChoosing, false,
         false, false, ""},
        {"an input with nothing awaited is not the dialog's", {{Op::Choose, "Pause"}, {Op::Key, "F5", false}},
         kChoosing, false, false, false, ""},
        {"a key without a name", {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "F5"}, {Op::Key, ""}},
         "That key has no name here: press another.", true, false, true, ""},
        {"a pad button, named as the shell shows it", {{Op::Choose, "GameA"}, {Op::Listen}, {Op::Button, "b"}},
         "GameA: pad b cannot be kept: b is bound to GameB already. Press another.", true, false, true, ""},
        {"the row stays while awaited", {{Op::Choose, "Left"}, {Op::Listen}, {Op::Choose, "Pause"}, {Op::Key, "F5"}, {Op::Keep}},
         kChoosing, false, false, false, "Left"},
        {"restoring the defaults cancels and undoes",
         {{Op::Choose, "Pause"}, {Op::Listen}, {Op::Key, "F5"}, {Op::Keep}, {Op::Listen}, {Op::Defaults}}, kChoosing,
         false, false, false, ""},
    };
    for (const auto& c : cases) {
        Rebinding rebinding(fakeTranslators(), IniText(""));
        KeysDialog dialog(rebinding, kChoosing);
        // What each call answers is checked as well as the end: a Keep refused after a conflict
        // leaves the status and the buttons as they were, so its answer alone tells that it was
        // refused.
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(run(dialog, c.steps[i]), c.steps[i].taken) << c.what << ", step " << i;
        EXPECT_EQ(dialog.status(), c.status) << c.what;
        EXPECT_EQ(dialog.listening(), c.listening) << c.what;
        // canCancel goes with listening and canChoose is its opposite, so one column of the table
        // serves for all three.
        EXPECT_EQ(dialog.canCancel(), c.listening) << c.what;
        EXPECT_EQ(dialog.canChoose(), !c.listening) << c.what;
        EXPECT_EQ(dialog.canKeep(), c.canKeep) << c.what;
        EXPECT_EQ(dialog.refused(), c.refused) << c.what;
        const frontend::Action* f5 = rebinding.bindings().actionOf(key("F5"));
        EXPECT_EQ(f5 ? std::string(f5->name) : std::string(), c.f5Works) << c.what;
    }
}

TEST(KeysDialog, ChangeIsOfferedOnlyForARowWhileNothingIsAwaited) {
    Rebinding rebinding(fakeTranslators(), IniText(""));
    KeysDialog dialog(rebinding, kChoosing);
    EXPECT_FALSE(dialog.canChange());
    // The count of rows is one past the last index, the smallest number that is too large, and has
    // to count as no row chosen.
    dialog.choose(static_cast<int>(dialog.rows().size()));
    EXPECT_FALSE(dialog.canChange()) << "past the rows";
    dialog.choose(0);
    EXPECT_TRUE(dialog.canChange());
    EXPECT_EQ(dialog.chosen()->name, dialog.rows()[0].name);
    ASSERT_TRUE(dialog.listen());
    EXPECT_FALSE(dialog.canChange());
    // A row asked for while another awaits its input takes its place, with nothing pressed yet.
    dialog.answer(InputSource::Key, "F5");
    // This alone leaves the wait with row 0. The listen after it moves the wait to row 1 and drops
    // the F5 pressed before, so nothing can be kept until an input comes for the new row.
    dialog.choose(1);
    ASSERT_TRUE(dialog.listen());
    EXPECT_EQ(dialog.listeningTo(), dialog.rows()[1].name);
    EXPECT_FALSE(dialog.canKeep());
}

}  // namespace

namespace {

// The shell shows the dialog anew after each change, and the program keeps
// the bindings after each change of them, and only then.
TEST(KeysDialog, TellsTheShellWhatChangedAndWhenTheBindingsDid) {
    Rebinding rebinding(fakeTranslators(), IniText(""));
    int changed = 0;
    int kept = 0;
    // Both counters are captured by reference, so they are declared before the dialog and outlive
    // it.
    KeysDialog dialog(rebinding, kChoosing, [&] { ++changed; }, [&] { ++kept; });
    dialog.choose(rowOf(dialog, "Pause"));
    EXPECT_EQ(changed, 0) << "the shell shows the row it chose";
    const struct {
        Step step;
        int changed, kept;
    } steps[] = {
        {{Op::Key, "F5", false}, 0, 0}, {{Op::Listen}, 1, 0},        {{Op::Key, "A"}, 2, 0},
        {{Op::Keep, "", false}, 2, 0},  {{Op::Key, "F5"}, 3, 0},     {{Op::Keep}, 4, 1},
        {{Op::Esc, "", false}, 4, 1},   {{Op::Defaults}, 5, 2},
    };
    // One dialog runs through the steps, so the counts are running totals and the order of the
    // rows matters. A key refused for a conflict still changes what is shown: A takes changed from
    // 1 to 2, while the refused Keep after it leaves it at 2. kept rises only at the Keep that
    // binds and at Defaults.
    for (const auto& s : steps) {
        EXPECT_EQ(run(dialog, s.step), s.step.taken) << static_cast<int>(s.step.op) << " " << s.step.arg;
        EXPECT_EQ(changed, s.changed) << static_cast<int>(s.step.op) << " " << s.step.arg;
        EXPECT_EQ(kept, s.kept) << static_cast<int>(s.step.op) << " " << s.step.arg;
    }
}

}  // namespace
