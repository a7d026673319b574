// Pomurin's hints for a stuck player. After three minutes of play without
// progress a sign shows in the bar's empty cell; each click on it gives the
// next hint, from vague to plain, for the next step of the way out. The
// steps are one table, in the order a player would take them; each says when
// it is done, which steps the game needs done before it, and its three hints.
// The dispatch calls giveHint, the play scene updateHints and resetHints.
#pragma once

#include <array>
#include <cstdint>

#include "interactions/remarks.h"
#include "room/conditions.h"
#include "room/hint_state.h"

enum class Step : std::int8_t {
    None = -1,
    TakeNumberMemo,
    TakeRedMemo,
    TakePencil,
    TakePenStand,
    TakeWire,
    OpenDigitLock,
    TakeKey,
    UnlockDoor,
    TakeGreenKey,
    OpenKanaLock,
    TakeDye,
    OpenGreenLock,
    TakePliers,
    TakeHammer,
    FillPenStand,
    RedWater,
    DipNumberMemo,
    TakeCapsule,
    BreakCapsule,
    BendWire,
    ShapeWire,
    UnlockExit,
    WalkOut,
};

constexpr int HintLevels = 3;  // vague, closer, plain: the plain one says what to do

struct HintStep {
    Condition done;
    // The steps whose results this one needs (an item, a door): without them
    // the rules refuse it. Step::None fills the row.
    std::array<Step, 2> after;
    std::array<RemarkNumber, HintLevels> hints;
};

// The way out never ends while the game is played: the last step is done
// only by leaving.
inline bool Never() { return false; }

namespace hint_steps {

using enum ItemId;
using enum ItemState;
using S = Step;

// clang-format off
inline constexpr auto table = std::to_array<HintStep>({
    /* TakeNumberMemo */ {Taken<NumberMemo>, {S::None, S::None}, {97, 98, 99}},
    /* TakeRedMemo    */ {Taken<RedMemo>, {S::None, S::None}, {100, 101, 102}},
    /* TakePencil     */ {Taken<Pencil>, {S::None, S::None}, {103, 104, 105}},
    /* TakePenStand   */ {Taken<Cup>, {S::TakePencil, S::None}, {106, 107, 108}},
    /* TakeWire       */ {Taken<Wire>, {S::None, S::None}, {109, 110, 111}},
    /* OpenDigitLock  */ {Set<&G::digitLockSolved>, {S::None, S::None}, {112, 113, 114}},
    /* TakeKey        */ {Taken<Key>, {S::OpenDigitLock, S::None}, {115, 116, 117}},
    /* UnlockDoor     */ {Set<&G::innerDoorUnlocked>, {S::TakeKey, S::None}, {118, 119, 120}},
    /* TakeGreenKey   */ {Taken<GreenKey>, {S::None, S::None}, {121, 122, 123}},
    /* OpenKanaLock   */ {Set<&G::kanaLockSolved>, {S::None, S::None}, {124, 125, 126}},
    /* TakeDye        */ {Taken<Dye>, {S::OpenKanaLock, S::None}, {127, 128, 129}},
    /* OpenGreenLock  */ {Set<&G::greenLockOpen>, {S::TakeGreenKey, S::UnlockDoor}, {130, 131, 132}},
    /* TakePliers     */ {Taken<Pliers>, {S::OpenGreenLock, S::None}, {133, 134, 135}},
    /* TakeHammer     */ {Taken<Hammer>, {S::UnlockDoor, S::None}, {136, 137, 138}},
    /* FillPenStand   */ {Any<Is<Cup, stage::CupWater>, Is<Cup, stage::CupRedWater>>, {S::TakePenStand, S::UnlockDoor}, {139, 140, 141}},
    /* RedWater       */ {Is<Cup, stage::CupRedWater>, {S::TakeDye, S::FillPenStand}, {142, 143, 144}},
    /* DipNumberMemo  */ {Is<NumberMemo, stage::MemoRevealed>, {S::TakeNumberMemo, S::RedWater}, {145, 146, 147}},
    /* TakeCapsule    */ {Taken<Capsule>, {S::None, S::None}, {148, 149, 150}},
    /* BreakCapsule   */ {Taken<Picture>, {S::TakeCapsule, S::TakeHammer}, {151, 152, 153}},
    /* BendWire       */ {Any<Is<Wire, stage::WireBent>, Is<Wire, stage::WireShaped>, Is<Wire, UsedUp>>, {S::TakeWire, S::TakePliers}, {154, 155, 156}},
    /* ShapeWire      */ {Any<Is<Wire, stage::WireShaped>, Is<Wire, UsedUp>>, {S::BendWire, S::BreakCapsule}, {157, 158, 159}},
    /* UnlockExit     */ {Set<&G::exitUnlocked>, {S::ShapeWire, S::None}, {160, 161, 162}},
    /* WalkOut        */ {Never, {S::UnlockExit, S::None}, {163, 164, 165}},
});
// clang-format on

}  // namespace hint_steps

inline constexpr const auto& hintSteps = hint_steps::table;
static_assert(hintSteps.size() == static_cast<std::size_t>(Step::WalkOut) + 1);

// Every step comes after the steps it needs, so the first step not done
// always has what it needs.
constexpr bool stepsFollowTheirNeeds() {
    for (std::size_t i = 0; i < hintSteps.size(); ++i)
        for (Step need : hintSteps[i].after)
            if (static_cast<int>(need) >= static_cast<int>(i)) return false;
    return true;
}
static_assert(stepsFollowTheirNeeds());

bool stepDone(Step step);
// The first step not done whose needs are done; Step::None when none is left.
Step offeredStep();

// --no-hints and "hints = off": the sign never shows and its cell stays dead.
void enableHints(bool on);
// A new or continued game: no sign, three minutes from now, vaguest hints.
void resetHints();
// Once per pass of the active play scene, after the click: progress (an item
// taken, combined or used, a lock, door or tap opened) hides the sign and
// starts the three minutes again; otherwise the minutes run on.
void updateHints();
// A click on the shown sign: the next hint of the offered step, spoken.
void giveHint();
