#include "fields.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include "interactions/focus.h"
#include "interactions/hints.h"
#include "platform/headless.h"
#include "presentation/speech.h"
#include "room/game_fields.h"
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

// The game record's rows, one per row of gameFields: a field's values are
// read and written through the field table, an item state by the item its
// name gives (itemState[Cup]). A flag may be set to any byte: the game reads
// every non-zero value as true.
template <std::size_t I>
constexpr const auto& gameField() {
    return std::get<I>(gameFields);
}

template <std::size_t I>
Value readGameField(const FieldArgs& a) {
    constexpr auto& field = gameField<I>();
    Value v;
    if constexpr (std::is_same_v<decltype(field), const GameField<ItemStates>&>) {
        v.numbers[0] = fieldValue(game, field, static_cast<std::size_t>(a.item));
    } else {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            v.numbers[i] = fieldValue(game, field, i);
    }
    return v;
}

template <std::size_t I>
void writeGameField(const FieldArgs& a, const Value& v) {
    constexpr auto& field = gameField<I>();
    if constexpr (std::is_same_v<decltype(field), const GameField<ItemStates>&>) {
        setFieldValue(game, field, static_cast<std::size_t>(a.item), v.numbers[0]);
    } else {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            setFieldValue(game, field, i, v.numbers[i]);
    }
}

template <std::size_t I>
constexpr FieldRow gameRow() {
    constexpr auto& field = gameField<I>();
    using Field = std::remove_cvref_t<decltype(field)>;
    FieldRow row{field.name, Format::Number,   FieldParams::None, field.min,
                 field.max,  readGameField<I>, writeGameField<I>};
    if constexpr (std::is_same_v<Field, GameField<ItemStates>>) {
        row.format = Format::ItemState;
        row.params = FieldParams::Item;
    } else if constexpr (std::is_same_v<Field, GameField<ItemId>>) {
        row.format = Format::Item;
    } else if constexpr (valueCount(field) == 4) {
        row.format = Format::Dials;
    } else if constexpr (isFlag(field)) {
        row.max = 255;
    }
    return row;
}

constexpr auto gameRows = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{gameRow<I>()...};
}
(std::make_index_sequence<GameFieldCount>{});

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

Value readPointerShape(const FieldArgs&) { return numberValue(static_cast<int>(pointerShape())); }
Value readReveal(const FieldArgs&) { return numberValue(revealShown() ? 1 : 0); }
Value readWaiting(const FieldArgs&) { return numberValue(frameWaiting() ? 1 : 0); }
Value readWays(const FieldArgs&) { return numberValue(headlessWays()); }

constexpr std::array otherRows{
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
    // The keys' focus (its kind: 0 none, 1 strip, 2 thing, 3 dial, 4 close
    // box, 5 close-up, 6 item, 7 empty cell, 8 hint sign; its index), whether
    // its ring shows, whether the reveal shows; the pointer's shape (0 arrow,
    // 1 hand, 2 to 5 the ways left, right, up, back) and the ways told to
    // buttons beside the picture (1 left, 2 right, 4 back).
    member<focus, &FocusState::kind>("focusKind", Format::Number, 0, 8),
    member<focus, &FocusState::index>("focusIndex", Format::Number, -1, 15),
    member<focus, &FocusState::shown>("focusShown", Format::Number, 0, 1),
    FieldRow{"revealShown", Format::Number, FieldParams::None, 0, 1, readReveal, nullptr},
    FieldRow{"pointerShape", Format::Number, FieldParams::None, 0, 5, readPointerShape, nullptr},
    FieldRow{"ways", Format::Number, FieldParams::None, 0, 7, readWays, nullptr},
    // 1 while the frame waits for a picture on its way (`hold`, `arrive`).
    FieldRow{"waiting", Format::Number, FieldParams::None, 0, 1, readWaiting, nullptr},
};

// The game record's rows, then the others.
constexpr auto fieldTable = [] {
    std::array<FieldRow, gameRows.size() + otherRows.size()> all{};
    std::copy(gameRows.begin(), gameRows.end(), all.begin());
    std::copy(otherRows.begin(), otherRows.end(), all.begin() + gameRows.size());
    return all;
}();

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
