// The background music: a rotation of seven tracks, one at a time, picked by
// the same pseudo-random sequence in every run.
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/shell_state.h"

int nextRandom() {
    shell.randomState = shell.randomState * 214013u + 2531011u;
    return static_cast<int>((shell.randomState >> 16) & 0x7FFF);
}

void resetMusic() {
    for (Handle track : assets.bgmSound) stopSound(track);
    shell.currentBgm = 0;
}

void updateMusic() {
    // A track that failed to load answers -1; it counts as over, so the
    // rotation moves on instead of staying silent for the rest of the run.
    if (isSoundPlaying(assets.bgmSound[shell.currentBgm]) == 1) return;
    shell.currentBgm = nextRandom() % BgmCount;
    playSound(assets.bgmSound[shell.currentBgm], 1, 1);
}
