// The player's keys and the pointer's shape, whichever host runs: the hosts
// queue what the player pressed (driver.h, queuePlayerKey) and the frame
// loop takes it one key a pass; the shape and the ways are passed on to the
// host only when they change.
#include <deque>

#include "platform/driver.h"
#include "platform/platform.h"

namespace {

// More keys than this unread means the game is not reading them (loading):
// the oldest go first.
constexpr std::size_t MostKeysKept = 32;

std::deque<PlayerKey> keys;
PointerShape shape = PointerShape::Arrow;
int ways = -1;  // nothing told yet

}  // namespace

void queuePlayerKey(PlayerKey key) {
    if (key == PlayerKey::NoKey || key >= PlayerKey::Count) return;
    if (keys.size() >= MostKeysKept) keys.pop_front();
    keys.push_back(key);
}

void clearPlayerKeys() {
    keys.clear();
    shape = PointerShape::Arrow;
    ways = -1;
}

PlayerKey nextPlayerKey() {
    if (keys.empty()) return PlayerKey::NoKey;
    const PlayerKey key = keys.front();
    keys.pop_front();
    return key;
}

void setPointerShape(PointerShape now) {
    if (now == shape) return;
    shape = now;
    hostPointerShapeChanged(now);
}

PointerShape pointerShape() { return shape; }

int pressTolerance() { return hostPressTolerance(); }

void showWays(int mask) {
    if (mask == ways) return;
    ways = mask;
    hostWaysChanged(mask);
}
