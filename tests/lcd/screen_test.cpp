// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "lcd/catalogue.h"
#include "lcd/screen.h"
#include "lcd/tables.h"
#include "lcd/whole_screen.h"

using namespace lcd;

namespace {

// Exercises the LCD model from its fixed item data up to what a Screen reports. Catalogue and
// segment-table tests check the lookups on their own. The remaining tests start from a fresh
// Screen, change it through show, setSlotGlyph, renderNumber or the fill and clear routines, then
// read it back with visible, digits, pictureOf or dump. In the digits text a dot is a hidden slot,
// an underscore a visible slot without a glyph, and a numeral a visible slot with one. The
// listener keeps notifications in arrival order, so a test can compare the whole sequence.
struct ChangeLog final : ScreenListener {
    std::vector<Item> items;
    void itemChanged(Item item) override { items.push_back(item); }
};

// The screen's segments: the two-colour items other than the ten glyph sources.
std::vector<Item> sceneSegments() {
    std::vector<Item> out;
    for (std::size_t i = 0; i < kItemCount; ++i) {
        const Item item = static_cast<Item>(i);
        if (isTwoColour(item) && !info(item).name.starts_with("Im_Num") ) out.push_back(item);
    }
    return out;
}

}  // namespace

TEST(Catalogue, HasEveryItemInDrawingOrderWithItsPlace) {
    EXPECT_EQ(info(Item::Im_Base).rect.width, 766);
    EXPECT_EQ(zOrder(Item::Im_Base), 1);
    EXPECT_EQ(zOrder(Item::Im_Front), 114);
    EXPECT_EQ(zOrder(Item::Im_Miss1), zOrder(Item::Im_Miss2) + 1);  // drawn over it
    EXPECT_TRUE(info(Item::Im_Miss1).transparent);
    EXPECT_FALSE(info(Item::Im_SafeL1).transparent);
    EXPECT_EQ(info(Item::Im_Boat6M2).rect.left, 581);
    EXPECT_EQ(info(Item::Sh_ACL).art, Art::Shape);
    EXPECT_EQ(info(Item::Im_SchermoLTop).art, Art::None);
    EXPECT_EQ(itemByName("Im_Sinker5"), Item::Im_Sinker5);
    // The sinkers are numbered from 2, so this name matches nothing and the lookup returns an
    // empty optional.
    EXPECT_FALSE(itemByName("Im_Sinker1").has_value());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < kItemCount; ++i) names.insert(info(static_cast<Item>(i)).name);
    // A set drops repeats, so reaching kItemCount proves that no two items share a name, which a
    // lookup by name depends on.
    EXPECT_EQ(names.size(), kItemCount);
}

// The digit slots are among the items that start hidden, which is why later tests show a slot
// before expecting its glyph in digits().
TEST(Catalogue, OnlyTheCaseAndTheTwoHolesStartVisible) {
    Screen s;
    for (std::size_t i = 0; i < kItemCount; ++i) {
        const Item item = static_cast<Item>(i);
        const bool expected = item == Item::Im_Front || item == Item::Sh_ACL || item == Item::Sh_Alarm;
        EXPECT_EQ(s.visible(item), expected) << info(item).name;
    }
}

TEST(SegmentTables, MapEveryIndexToTheNamedComponent) {
    EXPECT_EQ(Man(2, 1), Item::Im_Man21);
    EXPECT_EQ(Man(5, 4), Item::Im_Man54);
    EXPECT_EQ(BoatMan(6, 2), Item::Im_Boat6M2);
    EXPECT_EQ(BoatMan(1, 4), Item::Im_Boat1M4);
    EXPECT_EQ(Smoke(Side::R, 5), Item::Im_SmokeR5);
    EXPECT_EQ(Safe(Side::L, 1), Item::Im_SafeL1);
    EXPECT_EQ(Sinker(6), Item::Im_Sinker6);
    EXPECT_EQ(Shark(3), Item::Im_Shark3);
    EXPECT_EQ(Num(9), Item::Im_Num9);
    EXPECT_EQ(NumPos(4), Item::Im_NumPos4);
    // Every table entry names a component of its own.
    std::set<Item> all;
    for (int c = 2; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r) all.insert(Man(c, r));
    for (int b = 1; b <= 6; ++b)
        for (int m = 1; m <= 4; ++m) all.insert(BoatMan(b, m));
    // Four columns of four rows and six boats of four seats go into one set, so an item repeated
    // within a table or shared between the two would leave fewer than 40.
    EXPECT_EQ(all.size(), 16u + 24u);
}

TEST(SegmentTablesDeathTest, AnIndexOutsideItsRangeIsAProgrammingError) {
#ifndef NDEBUG
    // Each call is one step outside its range: sinkers start at 2, columns end at 5 and seats
    // start at 1. With NDEBUG defined the test body is empty.
    EXPECT_DEATH(Sinker(1), "out of range");
    EXPECT_DEATH(Man(6, 1), "out of range");
    EXPECT_DEATH(BoatMan(1, 0), "out of range");
#endif
}

TEST(WholeScreen, FillLightsEverySegmentButPmAndReads1200) {
    Screen s;
    Riempi_Schermo(s);
    for (Item item : sceneSegments()) EXPECT_EQ(s.visible(item), item != Item::Im_TimePM) << info(item).name;
    EXPECT_EQ(s.digits(), "1200");
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(s.visible(Num(d))) << "glyph sources are never shown";
}

TEST(WholeScreen, ClearLeavesTheSlotsVisibleButBlankAndANumberShowsAgain) {
    Screen s;
    Riempi_Schermo(s);
    Pulisci_Schermo(s);
    for (Item item : sceneSegments()) {
        if (info(item).name.starts_with("Im_NumPos")) continue;
        EXPECT_FALSE(s.visible(item)) << info(item).name;
    }
    // Underscores, not dots: clearing removes the glyphs but leaves the four slots visible. That
    // is why renderNumber, which only assigns glyphs, can make the 7 readable without another
    // show.
    EXPECT_EQ(s.digits(), "____");
    renderNumber(s, 7);
    EXPECT_EQ(s.digits(), "___7");
}

TEST(WholeScreen, ClearTouchesNeitherTheDevicePicturesNorTheButtons) {
    Screen s;
    // These items start hidden and must be lit by hand before the clear can prove anything. Sh_ACL
    // starts visible, so it appears only in the list checked afterwards.
    for (Item i : {Item::Im_Base, Item::Im_SchermoL, Item::Puls_GameA, Item::Im_SchermoLTop}) s.show(i);
    Pulisci_Schermo(s);
    for (Item i : {Item::Im_Base, Item::Im_SchermoL, Item::Puls_GameA, Item::Im_SchermoLTop, Item::Sh_ACL})
        EXPECT_TRUE(s.visible(i)) << info(i).name;
}

TEST(NumberRendering, DrawsWithoutLeadingZerosAndNeverUsesSlotOne) {
    struct Case { int value; const char* digits; };
    // The cases sit on either side of each change in digit count. 300 and 305 show that zeros
    // after the first digit are kept, and a negative value leaves every slot blank.
    const Case cases[] = {{0, "___0"}, {9, "___9"}, {10, "__10"}, {99, "__99"}, {100, "_100"},
                          {300, "_300"}, {305, "_305"}, {999, "_999"}, {-5, "____"}};
    for (const auto& c : cases) {
        Screen s;
        for (int p = 1; p <= 4; ++p) s.show(NumPos(p));
        // Slot 1 gets a glyph beforehand so that the leading underscore proves renderNumber blanks
        // it. If the slot were merely left alone, 999 would read "1999".
        s.setSlotGlyph(1, 1);
        renderNumber(s, c.value);
        EXPECT_EQ(s.digits(), c.digits) << c.value;
    }
}

TEST(NumberRendering, NineAfterTenBlanksTheTensSlot) {
    Screen s;
    for (int p = 1; p <= 4; ++p) s.show(NumPos(p));
    renderNumber(s, 10);
    // After 10, slot 3 holds a 1. Were it not blanked, the 9 would read "__19".
    renderNumber(s, 9);
    EXPECT_EQ(s.digits(), "___9");
}

TEST(NumberRendering, AssignsPicturesOnlyAndDoesNotShowAHiddenSlot) {
    Screen s;
    s.show(NumPos(4));
    renderNumber(s, 123);
    // Only slot 4 was shown, so the hundreds and tens read as dots although their glyphs were
    // assigned, as slot 2's stored 1 confirms.
    EXPECT_EQ(s.digits(), "...3");
    EXPECT_EQ(s.slotGlyph(2), 1);
}

TEST(PictureOf, AnItemShowsItsOwnPictureASlotItsGlyphAndHiddenNothing) {
    Screen s;
    s.show(Item::Im_Boat3);
    s.show(NumPos(1));
    s.show(NumPos(2));
    s.setSlotGlyph(2, 7);
    s.setSlotGlyph(3, 4);  // given a glyph but hidden
    EXPECT_EQ(s.pictureOf(Item::Im_Boat3), Item::Im_Boat3);
    EXPECT_EQ(s.pictureOf(Item::Im_Shark2), std::nullopt);
    EXPECT_EQ(s.pictureOf(NumPos(1)), std::nullopt) << "a blank slot draws nothing";
    EXPECT_EQ(s.pictureOf(NumPos(2)), Num(7));
    EXPECT_EQ(s.pictureOf(NumPos(3)), std::nullopt);
}

TEST(ChangeReport, NamesEachItemWhoseLookChangedAndNothingElse) {
    Screen s;
    ChangeLog log;
    s.setListener(&log);
    s.show(Item::Im_Boat3);
    s.show(Item::Im_Boat3);   // already shown: no change
    s.hide(Item::Im_Shark2);  // already hidden: no change
    // Slot 2 is hidden, yet its new glyph is reported once; setting the same glyph again is not.
    s.setSlotGlyph(2, 5);
    s.setSlotGlyph(2, 5);
    s.moveDown(Item::Im_Man22, Item::Im_Man21);  // both hidden: nothing moves
    EXPECT_EQ(log.items, (std::vector<Item>{Item::Im_Boat3, Item::Im_NumPos2}));
}

TEST(Dump, ListsTheLitSegmentsAndTheDigits) {
    Screen s;
    s.show(Item::Im_Man21);
    s.show(Item::Im_Boat4);
    s.show(NumPos(4));
    s.setSlotGlyph(4, 0);
    // Im_Front, Sh_ACL and Sh_Alarm are visible from the start but are not listed, and slot 4
    // shows up only through the digits text.
    EXPECT_EQ(s.dump(), "Im_Man21 Im_Boat4 digits=...0");
}
