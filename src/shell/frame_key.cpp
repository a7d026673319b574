#include "shell/frame_key.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "interactions/focus.h"
#include "presentation/click_mark.h"
#include "presentation/speech.h"
#include "room/game_fields.h"
#include "room/hint_state.h"
#include "shell/autosave.h"
#include "shell/shell_state.h"

bool drawUnchangedFrames = false;
bool catchUpPass = false;
bool lastKeyUnchanged = false;

namespace {

std::string lastDrawn;
bool anyDrawn = false;

template <typename T>
void put(std::string& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every field of the game record but the click count: the view and its
// picture's conditions (item states, flags, dials), the selection and the
// close-up. Field by field, so that padding never enters the key.
void putGameState(std::string& key) {
    forEachGameField([&](const auto& field) {
        if (field.name != "clickCount") put(key, game.*field.member);
    });
}

}  // namespace

std::string frameKey(Scene drawn) {
    std::string key;
    key.reserve(64 + sizeof speech.messageText);
    put(key, drawn);
    // The fade overlays, drawn over every scene.
    put(key, scenes.blackAlpha);
    put(key, scenes.whiteAlpha);
    switch (drawn) {
        case Scene::Title:
            put(key, titlePromptVisible(shell.frameCounter));
            put(key, continueOffered());  // "Click to Continue!" and the start-over choice
            put(key, focus.shown);        // the keys' ring round a choice
            if (focus.shown) put(key, focus.titleChoice);
            break;
        case Scene::Play: {
            putGameState(key);
            put(key, hintSignShown());
            // The keys' focus ring and the reveal's glow (which follows the
            // game state already in the key).
            put(key, focus.shown && focus.kind != 0);
            if (focus.shown && focus.kind != 0) {
                put(key, focus.area);
                put(key, focus.orArea);
            }
            put(key, revealShown());
            // The mark of the last click, while it spreads.
            if (clickMarkShown()) put(key, clickMark);
            // The message line: whether it shows, and its text.
            const bool shown = speech.messageTimer != 0;
            put(key, shown);
            if (shown)
                key.append(speech.messageText,
                           strnlen(speech.messageText, sizeof speech.messageText));
            break;
        }
        case Scene::Ending:
            put(key, game.clickCount);
            break;
    }
    return key;
}

bool frameNeedsDrawing(Scene drawn) {
    if (catchUpPass) return false;  // the last pass of the catch-up draws
    std::string key = frameKey(drawn);
    lastKeyUnchanged = anyDrawn && key == lastDrawn;
    if (lastKeyUnchanged && !drawUnchangedFrames) return false;
    lastDrawn = std::move(key);
    anyDrawn = true;
    return true;
}

void forgetDrawnFrame() {
    anyDrawn = false;
    lastDrawn.clear();
}
