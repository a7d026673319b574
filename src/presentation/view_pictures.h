// The picture of the current view, chosen from the game state.
#pragma once

#include <array>

#include "presentation/dial_faces.h"
#include "room/conditions.h"
#include "room/game_state.h"

using ViewDrawer = void (*)();

// One choice of a view's picture rule: when `when` holds (or, for the last
// choice, `when` is null: otherwise), the view shows picture `picture`, or is
// drawn by `face` (the dial locks draw their own faces).
struct PictureChoice {
    Condition when;
    int picture;
    ViewDrawer face;
};
constexpr int MaxChoices = 6;
using PictureRule = std::array<PictureChoice, MaxChoices>;

// The "picture" of a choice that draws a face.
constexpr int NoPicture = -1;

// The table is written in these.
constexpr PictureChoice show(Condition when, int picture) { return {when, picture, nullptr}; }
constexpr PictureChoice otherwise(int picture) { return {nullptr, picture, nullptr}; }
constexpr PictureChoice dials(Condition when, ViewDrawer face) { return {when, NoPicture, face}; }

// Per view, its choices in the order they are tested; the row ends at the
// first choice without a condition.
namespace view_pictures {
using enum ItemId;
// clang-format off
inline constexpr auto pictureRules = std::to_array<PictureRule>({
    /*  0 */ {show(Taken<Cup>, 54), otherwise(53)},
    /*  1 */ {otherwise(55)},
    /*  2 */ {otherwise(52)},
    /*  3 */ {otherwise(50)},
    /*  4 */ {show(Clear<&G::zoom4>, 11), show(Taken<RedMemo>, 13), otherwise(12)},
    /*  5 */ {show(Taken<NumberMemo>, 15), otherwise(14)},
    // The pen stand (the Cup) holds the Pencil: the Pencil only matters
    // while the stand is still on the desk.
    /*  6 */ {show(All<Taken<Cup>, Taken<Wire>>, 41), show(Taken<Cup>, 40),
              show(All<Taken<Pencil>, Taken<Wire>>, 37), show(Taken<Pencil>, 36),
              show(Taken<Wire>, 38), otherwise(39)},
    /*  7 */ {otherwise(58)},
    /*  8 */ {dials(nullptr, drawDigitLock)},
    /*  9 */ {otherwise(42)},
    // The bed's detail shows the Battery; the Key lies on the bed once the
    // digit lock is solved, until it is taken.
    /* 10 */ {show(All<Set<&G::zoom10>, Taken<Battery>>, 25), show(Set<&G::zoom10>, 24),
              show(All<Set<&G::digitLockSolved>, NotTaken<Key>>, 28), otherwise(23)},
    /* 11 */ {otherwise(26)},
    /* 12 */ {otherwise(27)},
    /* 13 */ {show(Taken<Capsule>, 30), otherwise(29)},
    /* 14 */ {otherwise(59)},
    /* 15 */ {otherwise(60)},
    /* 16 */ {show(Clear<&G::stringCut>, 67), show(Set<&G::zoom16>, 63), otherwise(64)},
    /* 17 */ {show(Set<&G::zoom17>, 61), otherwise(62)},
    /* 18 */ {otherwise(10)},
    /* 19 */ {show(Set<&G::innerDoorUnlocked>, 49), otherwise(51)},
    /* 20 */ {show(Taken<GreenKey>, 57), otherwise(56)},
    /* 21 */ {otherwise(43)},
    /* 22 */ {otherwise(44)},
    /* 23 */ {dials(Clear<&G::kanaLockSolved>, drawKanaLock), show(Taken<Dye>, 46), otherwise(45)},
    /* 24 */ {otherwise(3)},
    /* 25 */ {otherwise(2)},
    /* 26 */ {show(Set<&G::greenLockOpen>, 16), otherwise(17)},
    /* 27 */ {otherwise(9)},
    /* 28 */ {otherwise(0)},
    /* 29 */ {otherwise(1)},
    /* 30 */ {show(Set<&G::waterRunning>, 65), otherwise(66)},
    /* 31 */ {show(Clear<&G::zoom31>, 8), show(Taken<Scissors>, 7), otherwise(6)},
    /* 32 */ {show(Set<&G::zoom32>, 4), otherwise(5)},
    /* 33 */ {otherwise(18)},
    /* 34 */ {show(Set<&G::zoom34>, 21), otherwise(22)},
    /* 35 */ {show(Taken<Pliers>, 20), otherwise(19)},
    /* 36 */ {otherwise(35)},
    /* 37 */ {show(Set<&G::exitUnlocked>, 47), otherwise(48)},
    /* 38 */ {otherwise(33)},
    /* 39 */ {show(Taken<Hammer>, 32), otherwise(31)},
    /* 40 */ {otherwise(34)},
});
// clang-format on
}  // namespace view_pictures
using view_pictures::pictureRules;
static_assert(pictureRules.size() == ViewCount);

// Every row ends with a choice without condition, and every view picture is
// shown by exactly one choice of one view.
consteval bool everyPictureOnce() {
    std::array<int, 68> shown{};
    for (const PictureRule& rule : pictureRules) {
        bool ended = false;
        for (const PictureChoice& choice : rule) {
            if (choice.face == nullptr) {
                if (choice.picture < 0 || choice.picture >= 68) return false;
                ++shown[static_cast<std::size_t>(choice.picture)];
            }
            if (choice.when == nullptr) {
                ended = true;
                break;
            }
        }
        if (!ended) return false;
    }
    for (int n : shown)
        if (n != 1) return false;
    return true;
}
static_assert(everyPictureOnce());

// The choice that view v's rule makes in the current game state.
const PictureChoice& chosenPicture(int view);
// Draws the current view's chosen picture (or face) into the view area.
void drawViewPicture();
