// The focus ring and the reveal's glow (focus_marks.h).
#include "presentation/focus_marks.h"

#include <algorithm>

#include "platform/platform.h"
#include "presentation/areas.h"
#include "room/layout.h"

namespace {

constexpr std::uint32_t RingLight = 0xFFFFFF;
constexpr std::uint32_t RingDark = 0x1E1A16;
constexpr std::uint32_t GlowWarm = 0xFFEFB8;
constexpr std::uint32_t GlowEdge = 0xFF9F1C;

// `r` grown by `by` pixels on each side, kept on the screen.
Rect grown(const Rect& r, int by) {
    // Rect fields go x1, x2, y1, y2; each edge is clamped to the screen, and a negative `by`
    // shrinks instead, as the glow's inner outline uses.
    const Rect& s = layout::Screen;
    return {std::max(r.x1 - by, s.x1), std::min(r.x2 + by, s.x2), std::max(r.y1 - by, s.y1),
            std::min(r.y2 + by, s.y2)};
}

// Frames at 4, 3, 2 and 1 pixels out: a two-pixel white band between dark lines, all outside
// `area`.
void ringRound(const Rect& r) {
    frameArea(grown(r, 4), RingDark);
    frameArea(grown(r, 3), RingLight);
    frameArea(grown(r, 2), RingLight);
    frameArea(grown(r, 1), RingDark);
}

}  // namespace

void drawFocusRing(const Rect& area, const Rect& orArea) {
    ringRound(area);
    // An orArea with x1 >= x2 counts as empty and gets no ring.
    if (orArea.x1 < orArea.x2) ringRound(orArea);
}

void drawRevealGlow(const Rect& area, bool strip) {
    setBlend(1, strip ? 110 : 70);
    fillArea(area, GlowWarm);
    if (!strip) {
        setBlend(1, 230);
        frameArea(area, GlowEdge);
        frameArea(grown(area, -1), GlowEdge);
    }
    // Blending off again for whatever draws next.
    setBlend(0, 0);
}
