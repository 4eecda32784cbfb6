// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/catalogue.h"

#include <cassert>

namespace lcd {
namespace {

// Holds one fixed row for each Item and answers lookups on it: by item, by name, and whether an
// item starts out shown. A row's position is its enumerator's value, so info() indexes straight in
// and itemByName() turns a matching position back into an Item. The rows must therefore stay in
// exactly the enum's order, including places where the numbering jumps, such as Im_Man52 before
// Im_Man51 and Im_Boat6M2 before Im_Boat6M1. Swapping two rows still compiles but gives both items
// the wrong name, rectangle and art. The data is constant, so lookups need no set-up and no call
// order.
constexpr std::array<ItemInfo, kItemCount> kCatalogue{{
    {"Im_Base", {0, 0, kOpenedWidth, kHeight}, Art::Jpeg, false},
    {"Im_SchermoL", {83, 80, 226, 143}, Art::Screen, false},
    {"Im_SchermoR", {457, 80, 223, 143}, Art::Screen, false},
    {"Puls_Left", {93, 309, 36, 34}, Art::Jpeg, false},
    {"Puls_Right", {602, 308, 35, 35}, Art::Jpeg, false},
    {"Puls_GameA", {456, 280, 16, 26}, Art::Jpeg, false},
    {"Puls_GameB", {493, 280, 16, 26}, Art::Jpeg, false},
    {"Puls_Time", {529, 280, 17, 26}, Art::Jpeg, false},
    {"Sh_ACL", {249, 289, 9, 9}, Art::Shape, false},
    {"Sh_Alarm", {284, 289, 9, 9}, Art::Shape, false},
    {"Im_NumPos1", {99, 83, 10, 18}, Art::TwoColour, false},
    {"Im_TimeAM", {89, 83, 11, 7}, Art::TwoColour, false},
    {"Im_TimePM", {89, 95, 11, 6}, Art::TwoColour, false},
    {"Im_NumPos2", {113, 83, 10, 18}, Art::TwoColour, false},
    {"Im_TimePP", {126, 88, 3, 9}, Art::TwoColour, false},
    {"Im_NumPos3", {133, 83, 10, 18}, Art::TwoColour, false},
    {"Im_NumPos4", {147, 83, 10, 18}, Art::TwoColour, false},
    {"Im_SmokeL5", {161, 83, 49, 28}, Art::TwoColour, true},
    {"Im_SmokeL4", {161, 95, 55, 35}, Art::TwoColour, true},
    {"Im_SmokeL3", {168, 105, 46, 33}, Art::TwoColour, true},
    {"Im_SmokeL2", {175, 128, 38, 22}, Art::TwoColour, true},
    {"Im_SmokeL1", {182, 143, 30, 17}, Art::TwoColour, true},
    {"Im_SafeL3", {88, 134, 24, 28}, Art::TwoColour, true},
    {"Im_SafeL2", {112, 138, 20, 27}, Art::TwoColour, true},
    {"Im_SafeL1", {133, 149, 25, 31}, Art::TwoColour, false},
    {"Im_Man21", {233, 92, 27, 21}, Art::TwoColour, false},
    {"Im_Man31", {275, 91, 28, 20}, Art::TwoColour, true},
    {"Im_Man22", {225, 111, 23, 24}, Art::TwoColour, true},
    {"Im_Man32", {271, 111, 20, 24}, Art::TwoColour, true},
    {"Im_Man23", {220, 132, 20, 23}, Art::TwoColour, true},
    {"Im_Man33", {271, 134, 22, 24}, Art::TwoColour, true},
    {"Im_Man24", {219, 155, 22, 24}, Art::TwoColour, true},
    {"Im_Man34", {266, 155, 22, 25}, Art::TwoColour, true},
    {"Im_LPullerUp", {89, 174, 32, 21}, Art::TwoColour, true},
    {"Im_LPullerDown", {108, 177, 28, 22}, Art::TwoColour, true},
    {"Im_Boat1M1", {142, 181, 17, 18}, Art::TwoColour, false},
    {"Im_Boat1M2", {159, 181, 11, 18}, Art::TwoColour, false},
    {"Im_Boat1M3", {169, 181, 14, 18}, Art::TwoColour, true},
    {"Im_Boat1M4", {182, 182, 14, 17}, Art::TwoColour, true},
    {"Im_Boat1", {147, 200, 44, 5}, Art::TwoColour, false},
    {"Im_Shark1", {132, 208, 43, 11}, Art::TwoColour, true},
    {"Im_GameA", {91, 213, 30, 7}, Art::TwoColour, false},
    {"Im_Boat2M1", {199, 182, 14, 17}, Art::TwoColour, true},
    {"Im_Boat2M2", {214, 181, 10, 18}, Art::TwoColour, true},
    {"Im_Boat2M3", {225, 182, 12, 17}, Art::TwoColour, true},
    {"Im_Boat2M4", {237, 182, 14, 18}, Art::TwoColour, true},
    {"Im_Boat2", {203, 200, 43, 5}, Art::TwoColour, true},
    {"Im_Shark2", {188, 209, 11, 9}, Art::TwoColour, true},
    {"Im_Sinker2", {206, 208, 38, 10}, Art::TwoColour, true},
    {"Im_Boat3M1", {253, 182, 14, 18}, Art::TwoColour, true},
    {"Im_Boat3M2", {266, 183, 13, 16}, Art::TwoColour, true},
    {"Im_Boat3M3", {280, 182, 11, 17}, Art::TwoColour, true},
    {"Im_Boat3M4", {290, 182, 15, 17}, Art::TwoColour, true},
    {"Im_Boat3", {258, 200, 43, 5}, Art::TwoColour, false},
    {"Im_Shark3", {249, 209, 10, 7}, Art::TwoColour, false},
    {"Im_Sinker3", {265, 208, 39, 11}, Art::TwoColour, true},
    {"Im_Man41", {461, 91, 24, 20}, Art::TwoColour, true},
    {"Im_Man42", {470, 111, 19, 23}, Art::TwoColour, true},
    {"Im_Man52", {517, 108, 20, 24}, Art::TwoColour, false},
    {"Im_Man51", {499, 90, 30, 20}, Art::TwoColour, true},
    {"Im_Man43", {471, 132, 21, 24}, Art::TwoColour, true},
    {"Im_Man53", {522, 132, 21, 23}, Art::TwoColour, true},
    {"Im_Man44", {476, 154, 21, 24}, Art::TwoColour, true},
    {"Im_Man54", {523, 155, 22, 24}, Art::TwoColour, true},
    {"Im_SmokeR5", {536, 81, 71, 27}, Art::TwoColour, true},
    {"Im_SmokeR4", {544, 101, 52, 25}, Art::TwoColour, true},
    {"Im_SmokeR3", {550, 121, 45, 20}, Art::TwoColour, true},
    {"Im_SmokeR2", {548, 136, 37, 14}, Art::TwoColour, true},
    {"Im_SmokeR1", {550, 147, 26, 12}, Art::TwoColour, true},
    {"Im_Boat4M1", {459, 181, 16, 18}, Art::TwoColour, true},
    {"Im_Boat4M2", {474, 181, 12, 17}, Art::TwoColour, true},
    {"Im_Boat4M3", {487, 180, 11, 18}, Art::TwoColour, true},
    {"Im_Boat4M4", {498, 181, 13, 18}, Art::TwoColour, true},
    {"Im_Boat4", {465, 199, 42, 5}, Art::TwoColour, false},
    {"Im_Shark4", {460, 210, 11, 9}, Art::TwoColour, true},
    {"Im_Sinker4", {473, 208, 31, 10}, Art::TwoColour, true},
    {"Im_Boat5M1", {513, 181, 15, 18}, Art::TwoColour, true},
    {"Im_Boat5M2", {527, 181, 12, 17}, Art::TwoColour, true},
    {"Im_Boat5M3", {540, 181, 12, 17}, Art::TwoColour, true},
    {"Im_Boat5M4", {552, 181, 14, 17}, Art::TwoColour, true},
    {"Im_Boat5", {519, 199, 43, 5}, Art::TwoColour, false},
    {"Im_Shark5", {511, 212, 9, 7}, Art::TwoColour, false},
    {"Im_Sinker5", {521, 206, 39, 14}, Art::TwoColour, true},
    {"Im_Boat6M2", {581, 180, 14, 18}, Art::TwoColour, false},
    {"Im_Boat6M1", {568, 181, 14, 17}, Art::TwoColour, true},
    {"Im_Boat6M3", {594, 180, 11, 18}, Art::TwoColour, true},
    {"Im_Boat6M4", {605, 180, 17, 18}, Art::TwoColour, false},
    {"Im_Boat6", {574, 199, 42, 5}, Art::TwoColour, false},
    {"Im_Shark6", {562, 213, 9, 6}, Art::TwoColour, true},
    {"Im_Sinker6", {577, 207, 47, 14}, Art::TwoColour, true},
    {"Im_Miss3", {630, 81, 11, 16}, Art::TwoColour, false},
    {"Im_Miss2", {646, 81, 11, 16}, Art::TwoColour, false},
    {"Im_Miss1", {644, 81, 29, 24}, Art::TwoColour, true},
    {"Im_Num0", {0, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num1", {10, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num2", {20, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num3", {30, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num4", {40, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num5", {50, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num6", {60, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num7", {70, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num8", {80, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Num9", {90, 390, 10, 18}, Art::TwoColour, false},
    {"Im_Alarm1", {626, 104, 15, 27}, Art::TwoColour, false},
    {"Im_Alarm2", {607, 104, 47, 30}, Art::TwoColour, true},
    {"Im_SafeR1", {609, 148, 24, 31}, Art::TwoColour, true},
    {"Im_SafeR2", {634, 137, 20, 27}, Art::TwoColour, true},
    {"Im_SafeR3", {650, 134, 24, 28}, Art::TwoColour, true},
    {"Im_RPullerDown", {628, 177, 28, 22}, Art::TwoColour, true},
    {"Im_RPullerUp", {643, 175, 32, 20}, Art::TwoColour, true},
    {"Im_GameB", {643, 212, 30, 7}, Art::TwoColour, true},
    {"Im_SchermoRTop", {457, 80, 223, 143}, Art::None, false},
    {"Im_SchermoLTop", {83, 80, 226, 143}, Art::None, false},
    {"Im_Front", {0, 0, kClosedWidth, kHeight}, Art::Jpeg, false}
}};

}  // namespace

// Reads the row by direct indexing, so the cost is the same for every item: Im_SchermoL has the
// value 1 and gets the second row, with its left edge at 83 and width 226. The reference points
// into the constant table and stays valid for the whole run, so callers may keep it or the name
// view inside it. isTwoColour() rests on this function, and through it Screen::dump() does too.
const ItemInfo& info(Item item) {
    // An Item can be made from any int by a cast, so the range is checked here: 0 to 113 pass, 114
    // does not. The sign is tested before the cast to an unsigned type, which would turn a
    // negative value into a huge one. The check runs only in builds with assertions on; callers
    // must keep to the listed enumerators.
    assert(index(item) >= 0 && static_cast<std::size_t>(index(item)) < kItemCount);
    // Indexing does no bounds check of its own, so it relies on the precondition above.
    return kCatalogue[static_cast<std::size_t>(index(item))];
}

// Walks the table from the first row and stops at the first equal name, the reverse of
// info(item).name. An unknown name is an ordinary result, reported as an empty optional rather
// than by an assertion, so callers must test it before use. The search is linear over 114 rows,
// and the names have to stay unique, since a later duplicate would never be found.
std::optional<Item> itemByName(std::string_view name) {
    for (std::size_t i = 0; i < kItemCount; ++i) {
        // The whole name must match, with case counted: "Im_Boat1" does not stop at "Im_Boat1M1",
        // and "im_boat1" finds nothing. The cast is right only because rows follow the enum:
        // "Puls_Left" matches at i = 3, which is the value of Item::Puls_Left.
        if (kCatalogue[i].name == name) return static_cast<Item>(i);
    }
    // Reached only after all rows have been compared without a match.
    return std::nullopt;
}

// The Screen constructor asks this once for each item to fill its flags. The answer describes the
// closed case, so openedCase() has to hide Im_Front and show the base, buttons and screens itself.
bool initiallyVisible(Item item) {
    // The two shapes are on from the start and openedCase() does not list them, so removing one
    // here would leave it hidden in the opened case as well.
    return item == Item::Im_Front || item == Item::Sh_ACL || item == Item::Sh_Alarm;
}

}  // namespace lcd
