// Pomurin's hints for a stuck player: whether the hint sign shows in the
// inventory bar's empty sixteenth cell, and which hint a click on it gives.
// Written only by interactions/hints.cpp; the bar's drawing and the frame key
// read it. Nothing of it is saved: a continued game starts afresh.
#pragma once

#include <cstdint>

struct HintState {
    bool enabled;              // false with --no-hints or "hints = off"
    std::int32_t stillPasses;  // play passes since the last progress, up to HintDelayPasses
    std::int8_t step;          // the step offered now (a row of hintSteps), -1 for none
    std::int8_t level;         // the last hint given for it: 0 vague .. 2 plain; -1 none yet
};

extern HintState hints;

// The sign appears after three minutes of play without progress, counted in
// passes of 17 ms of game time.
constexpr std::int32_t HintDelayPasses = (3 * 60 * 1000 + 16) / 17;

inline bool hintSignShown() { return hints.enabled && hints.stillPasses >= HintDelayPasses; }
