#include "fields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "interactions/hints.h"
#include "platform/headless.h"
#include "presentation/speech.h"
#include "room/game_state.h"
#include "shell/assets.h"
#include "shell/autosave.h"
#include "shell/scenes.h"
#include "shell/shell_state.h"

StartedSounds startedSounds;

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t UInt32Max = std::numeric_limits<std::uint32_t>::max();

Value numberValue(std::int64_t n) {
    Value v;
    v.numbers[0] = n;
    return v;
}

// A plain member of one of the game's records, read and written as a number
// (enumerators by their fixed numbers).
template <auto& Record, auto Member>
Value readMember(const FieldArgs&) {
    return numberValue(static_cast<std::int64_t>(Record.*Member));
}

template <auto& Record, auto Member>
void writeMember(const FieldArgs&, const Value& v) {
    using T = std::remove_cvref_t<decltype(Record.*Member)>;
    Record.*Member = static_cast<T>(v.numbers[0]);
}

template <auto& Record, auto Member>
constexpr FieldRow member(std::string_view name, Format format, std::int64_t min,
                          std::int64_t max) {
    return {name,
            format,
            FieldParams::None,
            min,
            max,
            readMember<Record, Member>,
            writeMember<Record, Member>};
}

// A game flag: 0 false, anything else true; the byte is shown as it is.
template <auto Member>
constexpr FieldRow flag(std::string_view name) {
    return member<game, Member>(name, Format::Number, 0, 255);
}

template <auto Member>
Value readDials(const FieldArgs&) {
    Value v;
    std::copy((game.*Member).begin(), (game.*Member).end(), v.numbers.begin());
    return v;
}

template <auto Member>
void writeDials(const FieldArgs&, const Value& v) {
    for (std::size_t i = 0; i < 4; ++i) (game.*Member)[i] = static_cast<std::int8_t>(v.numbers[i]);
}

template <auto Member>
constexpr FieldRow dials(std::string_view name) {
    return {name, Format::Dials, FieldParams::None, 0, 9, readDials<Member>, writeDials<Member>};
}

Value readItemState(const FieldArgs& a) {
    return numberValue(static_cast<std::int64_t>(game.itemState[static_cast<ItemId>(a.item)]));
}

void writeItemState(const FieldArgs& a, const Value& v) {
    game.itemState[static_cast<ItemId>(a.item)] = static_cast<ItemState>(v.numbers[0]);
}

Value readMessageText(const FieldArgs&) {
    Value v;
    v.text.assign(speech.messageText, strnlen(speech.messageText, sizeof speech.messageText));
    return v;
}

// The parser keeps texts that do not fit out; the terminator always fits.
void writeMessageText(const FieldArgs&, const Value& v) {
    std::size_t n = std::min(v.text.size(), sizeof speech.messageText - 1);
    std::memcpy(speech.messageText, v.text.data(), n);
    speech.messageText[n] = '\0';
}

Value readVoiceStarted(const FieldArgs&) { return numberValue(startedSounds.voice); }
Value readBgmStarted(const FieldArgs&) { return numberValue(startedSounds.bgm); }
Value readPixel(const FieldArgs& a) { return numberValue(presentedPixel(a.x, a.y)); }
Value readContinueOffered(const FieldArgs&) { return numberValue(continueOffered() ? 1 : 0); }
Value readHintShown(const FieldArgs&) { return numberValue(hintSignShown() ? 1 : 0); }

constexpr std::array fieldTable{
    // The game record, in its own order.
    member<game, &GameState::clickCount>("clickCount", Format::Number, 0, UInt32Max),
    FieldRow{"itemState", Format::ItemState, FieldParams::Item, -1, 3, readItemState,
             writeItemState},
    member<game, &GameState::currentView>("currentView", Format::Number, 0, ViewCount - 1),
    flag<&GameState::innerDoorUnlocked>("innerDoorUnlocked"),
    flag<&GameState::waterRunning>("waterRunning"),
    member<game, &GameState::closeUpItem>("closeUpItem", Format::Item, -1, ItemCount - 1),
    flag<&GameState::stringCut>("stringCut"),
    flag<&GameState::soundMachinePowered>("soundMachinePowered"),
    member<game, &GameState::selectedItem>("selectedItem", Format::Item, -1, ItemCount - 1),
    flag<&GameState::greenLockOpen>("greenLockOpen"),
    flag<&GameState::digitLockSolved>("digitLockSolved"),
    dials<&GameState::kanaDial>("kanaDial"),
    flag<&GameState::zoom34>("zoom34"),
    flag<&GameState::zoom4>("zoom4"),
    flag<&GameState::zoom10>("zoom10"),
    flag<&GameState::zoom16>("zoom16"),
    dials<&GameState::digitDial>("digitDial"),
    flag<&GameState::zoom31>("zoom31"),
    flag<&GameState::zoom32>("zoom32"),
    flag<&GameState::exitUnlocked>("exitUnlocked"),
    flag<&GameState::zoom17>("zoom17"),
    flag<&GameState::kanaLockSolved>("kanaLockSolved"),
    // The scenes: any scene or phase number may be written, the game has an
    // answer for unknown ones.
    member<scenes, &SceneState::scene>("scene", Format::Scene, Int32Min, Int32Max),
    member<scenes, &SceneState::titlePhase>("titlePhase", Format::Phase, Int32Min, Int32Max),
    member<scenes, &SceneState::playPhase>("playPhase", Format::Phase, Int32Min, Int32Max),
    member<scenes, &SceneState::endingPhase>("endingPhase", Format::Phase, Int32Min, Int32Max),
    member<scenes, &SceneState::titleCounter>("titleCounter", Format::Number, Int32Min, Int32Max),
    member<scenes, &SceneState::playCounter>("playCounter", Format::Number, Int32Min, Int32Max),
    member<scenes, &SceneState::endingCounter>("endingCounter", Format::Number, Int32Min, Int32Max),
    member<scenes, &SceneState::blackAlpha>("blackAlpha", Format::Number, 0, 255),
    member<scenes, &SceneState::whiteAlpha>("whiteAlpha", Format::Number, 0, 255),
    // The shell.
    member<shell, &ShellState::frameCounter>("frameCounter", Format::Number, 0, UInt32Max),
    member<shell, &ShellState::currentBgm>("currentBgm", Format::Number, 0, BgmCount - 1),
    // The speech channel and the message line.
    member<speech, &SpeechState::currentVoice>("currentVoice", Format::Number, -1, VoiceCount - 1),
    member<speech, &SpeechState::pendingVoice>("pendingVoice", Format::Number, -1, VoiceCount - 1),
    FieldRow{"messageText", Format::Text, FieldParams::None, 0, 0, readMessageText,
             writeMessageText},
    member<speech, &SpeechState::messageTimer>("messageTimer", Format::Number, 0, Int32Max),
    // What was heard and seen.
    FieldRow{"voiceStarted", Format::Number, FieldParams::None, -1, VoiceCount - 1,
             readVoiceStarted, nullptr},
    FieldRow{"bgmStarted", Format::Number, FieldParams::None, -1, BgmCount - 1, readBgmStarted,
             nullptr},
    FieldRow{"pixel", Format::Colour, FieldParams::Point, 0, 0xFFFFFF, readPixel, nullptr},
    // Whether the title offers to continue a saved game.
    FieldRow{"continueOffered", Format::Number, FieldParams::None, 0, 1, readContinueOffered,
             nullptr},
    // Pomurin's hint sign: on or off, the passes without progress, the step
    // it offers and the last hint given for it; whether it shows.
    member<hints, &HintState::enabled>("hintsEnabled", Format::Number, 0, 1),
    member<hints, &HintState::stillPasses>("hintStillPasses", Format::Number, 0, HintDelayPasses),
    member<hints, &HintState::step>("hintStep", Format::Number, -1,
                                    static_cast<int>(Step::WalkOut)),
    member<hints, &HintState::level>("hintLevel", Format::Number, -1, 2),
    FieldRow{"hintShown", Format::Number, FieldParams::None, 0, 1, readHintShown, nullptr},
};
// The game record 22, scenes 9, shell 2, speech 4, observed 3, save 1, hints 5.
static_assert(fieldTable.size() == 46);

}  // namespace

const FieldRow* findField(std::string_view name) {
    for (const FieldRow& row : fieldTable)
        if (row.name == name) return &row;
    return nullptr;
}

void noteStartedSound(Handle sound) {
    // Each handle is one file, so at most one of the two searches finds it.
    auto voice = std::find(assets.voiceSound.begin(), assets.voiceSound.end(), sound);
    if (voice != assets.voiceSound.end())
        startedSounds.voice = static_cast<int>(voice - assets.voiceSound.begin());
    auto bgm = std::find(assets.bgmSound.begin(), assets.bgmSound.end(), sound);
    if (bgm != assets.bgmSound.end())
        startedSounds.bgm = static_cast<int>(bgm - assets.bgmSound.begin());
}
