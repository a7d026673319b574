// The hint sign's clock and the hints it gives.
#include "interactions/hints.h"

#include <algorithm>
#include <string_view>

#include "interactions/remarks_english.h"
#include "presentation/asset_catalogue.h"
#include "room/lock_combinations.h"

HintState hints{true, 0, -1, -1};

// Every hint has a voice line, numbered after the remarks'.
static_assert(remarkLines.back().number + 1 == VoiceCount);

// The plain hints of the two locks spell out their combinations: each piece
// in its place, in order.
template <typename Pieces>
constexpr bool spellsInOrder(std::string_view text, const Pieces& pieces) {
    std::size_t at = 0;
    for (std::string_view piece : pieces) {
        at = text.find(piece, at);
        if (at == std::string_view::npos) return false;
        at += piece.size();
    }
    return true;
}
constexpr std::array<std::string_view, 4> digitPieces() {
    constexpr std::string_view digits = "0123456789";
    std::array<std::string_view, 4> pieces{};
    for (std::size_t i = 0; i < 4; ++i)
        pieces[i] = digits.substr(static_cast<std::size_t>(DigitCombination[i]), 1);
    return pieces;
}
constexpr std::array<std::string_view, 4> kanaPieces() {
    std::array<std::string_view, 4> pieces{};
    for (std::size_t i = 0; i < 4; ++i)
        pieces[i] = kanaSymbols[static_cast<std::size_t>(KanaCombination[i])];
    return pieces;
}
template <const auto& lines>
constexpr std::string_view plainHint(Step step) {
    return lines[hintSteps[static_cast<std::size_t>(step)].hints[HintLevels - 1].index].text;
}
static_assert(spellsInOrder(plainHint<remarkLines>(Step::OpenDigitLock), digitPieces()));
static_assert(spellsInOrder(plainHint<remarkLines>(Step::OpenKanaLock), kanaPieces()));
// The English ones too: the kana stay kana on the lock, each named with its
// sound beside it.
static_assert(spellsInOrder(plainHint<remarkLinesEnglish>(Step::OpenDigitLock), digitPieces()));
static_assert(spellsInOrder(plainHint<remarkLinesEnglish>(Step::OpenKanaLock), kanaPieces()));

namespace {

// What counts as progress: the items' forms and the flags of the doors, the
// locks, the tap, the string and the sound machine. The detail toggles, the
// dials, the selection and walking are left out: looking around is not
// getting on.
struct Progress {
    std::array<ItemState, ItemCount> items;
    std::array<Flag, 8> opened;
    bool operator==(const Progress&) const = default;
};

Progress progressNow() {
    return {game.itemState.cells,
            {game.innerDoorUnlocked, game.waterRunning, game.stringCut, game.soundMachinePowered,
             game.greenLockOpen, game.digitLockSolved, game.kanaLockSolved, game.exitUnlocked}};
}

Progress lastSeen;

const HintStep& rowOf(Step step) { return hintSteps[static_cast<std::size_t>(step)]; }

// A new step begins at its vaguest hint.
void offer(Step step) {
    if (static_cast<std::int8_t>(step) == hints.step) return;
    hints.step = static_cast<std::int8_t>(step);
    hints.level = -1;
}

}  // namespace

bool stepDone(Step step) { return rowOf(step).done(); }

Step offeredStep() {
    for (std::size_t i = 0; i < hintSteps.size(); ++i) {
        const auto step = static_cast<Step>(i);
        if (stepDone(step)) continue;
        const auto& after = hintSteps[i].after;
        if (std::all_of(after.begin(), after.end(),
                        [](Step need) { return need == Step::None || stepDone(need); }))
            return step;
    }
    return Step::None;
}

void enableHints(bool on) { hints.enabled = on; }

void resetHints() {
    hints.stillPasses = 0;
    hints.step = -1;
    hints.level = -1;
    lastSeen = progressNow();
    offer(offeredStep());
}

void updateHints() {
    const Progress now = progressNow();
    if (now != lastSeen) {
        lastSeen = now;
        hints.stillPasses = 0;
        offer(offeredStep());
        return;
    }
    if (hints.stillPasses < HintDelayPasses) ++hints.stillPasses;
}

void giveHint() {
    offer(offeredStep());
    if (hints.step < 0) return;
    hints.level = static_cast<std::int8_t>(std::min(hints.level + 1, HintLevels - 1));
    say(rowOf(static_cast<Step>(hints.step)).hints[static_cast<std::size_t>(hints.level)]);
}
