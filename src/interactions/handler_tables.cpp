// Which handler a click on each view and on each item's close-up runs.
#include "interactions/handler_tables.h"

#include "interactions/dial_locks.h"
#include "interactions/handlers.h"

namespace {

// One entry per view: room one 0..23 (8 the digit lock, 23 the kana lock),
// room two 24..40.
constexpr std::array viewRows{
    clickView0,  clickView1,     clickView2,    clickView3,  clickView4,  clickView5,  clickView6,
    clickView7,  clickDigitLock, clickView9,    clickView10, clickView11, clickView12, clickView13,
    clickView14, clickView15,    clickView16,   clickView17, clickView18, clickView19, clickView20,
    clickView21, clickView22,    clickKanaLock, clickView24, clickView25, clickView26, clickView27,
    clickView28, clickView29,    clickView30,   clickView31, clickView32, clickView33, clickView34,
    clickView35, clickView36,    clickView37,   clickView38, clickView39, clickView40,
};
static_assert(viewRows.size() == 41);

// One entry per item, in inventory order.
constexpr std::array itemRows{
    closeUpCapsule,  closeUpKey,     closeUpDye,        closeUpBanknote, closeUpGreenKey,
    closeUpScissors, closeUpHammer,  closeUpPliers,     closeUpCup,      closeUpPencil,
    closeUpWire,     closeUpBattery, closeUpNumberMemo, closeUpRedMemo,  closeUpPicture,
};
static_assert(itemRows.size() == 15);

}  // namespace

const std::array<ClickHandler, ViewCount> viewClickHandlers = viewRows;
const std::array<ClickHandler, ItemCount> closeUpClickHandlers = itemRows;
