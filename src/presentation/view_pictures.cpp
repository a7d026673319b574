#include "presentation/view_pictures.h"

#include <utility>

#include "interactions/dial_locks.h"
#include "platform/platform.h"
#include "shell/assets.h"

namespace {

using enum ItemId;
using G = GameState;

// The conditions a picture rule is made of.
template <ItemId I>
bool Taken() {
    return taken(I);
}
template <ItemId I>
bool NotTaken() {
    return !taken(I);
}
template <Flag G::*F>
bool Set() {
    return game.*F != 0;
}
template <Flag G::*F>
bool Clear() {
    return game.*F == 0;
}
template <Condition A, Condition B>
bool Both() {
    return A() && B();
}

constexpr int NoPicture = -1;
constexpr PictureChoice show(Condition when, int picture) { return {when, picture, nullptr}; }
constexpr PictureChoice otherwise(int picture) { return {nullptr, picture, nullptr}; }
constexpr PictureChoice dials(Condition when, ViewDrawer face) { return {when, NoPicture, face}; }

}  // namespace

// clang-format off
const std::array<PictureRule, ViewCount> pictureRules{{
    /*  0 */ {show(Taken<Cup>, 54), otherwise(53)},
    /*  1 */ {otherwise(55)},
    /*  2 */ {otherwise(52)},
    /*  3 */ {otherwise(50)},
    /*  4 */ {show(Clear<&G::zoom4>, 11), show(Taken<RedMemo>, 13), otherwise(12)},
    /*  5 */ {show(Taken<NumberMemo>, 15), otherwise(14)},
    // The pen stand (the Cup) holds the Pencil: the Pencil only matters
    // while the stand is still on the desk.
    /*  6 */ {show(Both<Taken<Cup>, Taken<Wire>>, 41), show(Taken<Cup>, 40),
              show(Both<Taken<Pencil>, Taken<Wire>>, 37), show(Taken<Pencil>, 36),
              show(Taken<Wire>, 38), otherwise(39)},
    /*  7 */ {otherwise(58)},
    /*  8 */ {dials(nullptr, drawDigitLock)},
    /*  9 */ {otherwise(42)},
    // The bed's detail shows the Battery; the Key lies on the bed once the
    // digit lock is solved, until it is taken.
    /* 10 */ {show(Both<Set<&G::zoom10>, Taken<Battery>>, 25), show(Set<&G::zoom10>, 24),
              show(Both<Set<&G::digitLockSolved>, NotTaken<Key>>, 28), otherwise(23)},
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
}};
// clang-format on

const PictureChoice& chosenPicture(int view) {
    const PictureRule& rule = pictureRules[static_cast<std::size_t>(view)];
    for (const PictureChoice& choice : rule)
        if (choice.when == nullptr || choice.when()) return choice;
    return rule.back();  // every row ends with a choice without condition
}

namespace {

template <int View>
void drawView() {
    const PictureChoice& choice = chosenPicture(View);
    if (choice.face != nullptr)
        choice.face();
    else
        drawImage(0, 0, assets.viewImage[static_cast<std::size_t>(choice.picture)], 0);
}

template <std::size_t... Views>
constexpr std::array<ViewDrawer, ViewCount> makeViewDrawers(std::index_sequence<Views...>) {
    return {drawView<static_cast<int>(Views)>...};
}

}  // namespace

const std::array<ViewDrawer, ViewCount> viewDrawers =
    makeViewDrawers(std::make_index_sequence<ViewCount>{});

void drawViewPicture() { viewDrawers[static_cast<std::size_t>(game.currentView)](); }
