/*
 * Defines the game record; reset writes each field's new-game value into every slot.
 */
#include "room/game_state.h"

#include "room/game_fields.h"

GameState game;

void resetGameState() {
    forEachGameField([](const auto& field) {
        for (std::size_t i = 0; i < valueCount(field); ++i)
            setFieldValue(game, field, i, field.newGame);
    });
}
