#include "platform/button_queue.h"

namespace {

// More changes than any player makes within a few passes: beyond this, a
// stuck stream of events is dropped rather than replayed for seconds.
constexpr std::size_t MaxPending = 64;

}  // namespace

void recordButton(ButtonQueue& queue, int button, bool pressed, PixelPoint where, bool touch) {
    const int held = pressed ? queue.held | button : queue.held & ~button;
    if (held == queue.held) return;  // a repeated report changes nothing
    queue.held = held;
    if (queue.pending.size() < MaxPending) queue.pending.push_back({held, true, where, touch});
}

ButtonSample takeButtonSample(ButtonQueue& queue) {
    while (!queue.pending.empty()) {
        ButtonSample next = queue.pending.front();
        queue.pending.pop_front();
        if (next.buttons == queue.shown) continue;
        queue.shown = next.buttons;
        return next;
    }
    queue.shown = queue.held;
    return {queue.held, false, {0, 0}, false};
}
