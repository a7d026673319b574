// The play target's input: bytes read as a sequence of the player's
// actions, each an operation byte and its arguments. make_seeds writes the
// scenarios in it; fuzz_play reads it. A byte sequence cut short ends the
// input; every byte sequence is some play.
//
//   op % 8   action     arguments
//   0        click      x, y (16 bits each): pressed for a pass, released for one
//   1        press      x, y: pressed from the next pass on
//   2        release
//   3        move       x, y, buttons kept
//   4        wait       n (8 bits): n + 1 passes below 200, else (n - 199) x 200
//   5        key        k (8 bits): below 128 F11 or Alt+Enter, Escape, M;
//                       from 128 a key of play (Tab, Enter, the arrows, the
//                       digits, Space, the pad's buttons, a long touch)
//   6        resize     width, height (16 bits each), as the window reports it
//   7        continue   the game closes and is continued from its save
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace play {

enum class Op : std::uint8_t { Click, Press, Release, Move, Wait, Key, Resize, Continue };
enum class Key : std::uint8_t { Fullscreen, Escape, Mute, Count };
constexpr std::uint8_t PlayerKeysFrom = 128;
constexpr PlayerKey playerKey(std::uint8_t k) {
    return static_cast<PlayerKey>(1 +
                                  (k - PlayerKeysFrom) % (static_cast<int>(PlayerKey::Count) - 1));
}

// A point's 16-bit argument covers the picture and a margin beyond it.
constexpr int MarginX = 50, MarginY = 50, SpanX = 800 + 2 * MarginX, SpanY = 600 + 2 * MarginY;
constexpr int pointX(std::uint16_t v) { return v % SpanX - MarginX; }
constexpr int pointY(std::uint16_t v) { return v % SpanY - MarginY; }

constexpr int LongWaitFrom = 200, LongWaitStep = 200;
constexpr int waitPasses(std::uint8_t n) {
    return n < LongWaitFrom ? n + 1 : (n - LongWaitFrom + 1) * LongWaitStep;
}

// --- Writing (the seeds) -----------------------------------------------------

inline void put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void putPoint(std::string& out, Op op, int x, int y) {
    out += static_cast<char>(op);
    put16(out, x + MarginX);
    put16(out, y + MarginY);
}
inline void putWait(std::string& out, long long passes) {
    for (; passes >= LongWaitStep; passes -= LongWaitStep) {
        out += static_cast<char>(Op::Wait);
        out += static_cast<char>(LongWaitFrom);
    }
    if (passes > 0) {
        out += static_cast<char>(Op::Wait);
        out += static_cast<char>(passes - 1);
    }
}

// --- Reading -----------------------------------------------------------------

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool take8(std::uint8_t& v) {
        if (at >= size) return false;
        v = data[at++];
        return true;
    }
    bool take16(std::uint16_t& v) {
        if (size - at < 2 || at >= size) return false;
        v = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
        at += 2;
        return true;
    }
};

}  // namespace play
