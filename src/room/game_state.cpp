#include "room/game_state.h"

GameState game;

void resetGameState() {
    game.currentView = 0;
    game.selectedItem = ItemId::NoItem;
    game.closeUpItem = ItemId::NoItem;
    game.itemState.cells.fill(ItemState::None);
    for (Flag* flag : {&game.innerDoorUnlocked, &game.waterRunning, &game.stringCut,
                       &game.soundMachinePowered, &game.greenLockOpen, &game.digitLockSolved,
                       &game.kanaLockSolved, &game.exitUnlocked, &game.zoom4, &game.zoom10,
                       &game.zoom16, &game.zoom17, &game.zoom31, &game.zoom32, &game.zoom34})
        *flag = 0;
    game.clickCount = 0;
    game.digitDial.fill(0);
    game.kanaDial.fill(0);
}
