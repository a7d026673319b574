/*
 * Turns one stick axis reading into at most one press per push, remembered in the axis until it
 * comes back near the middle.
 */
#include "platform/stick_push.h"

int moveStickAxis(StickAxis& axis, int value) {
    const int way = value >= StickPushAt ? 1 : value <= -StickPushAt ? -1 : 0;
    if (way != 0 && way != axis.pushed) {
        axis.pushed = way;
        return way;
    }
    // Between a quarter and half way the push stays, so 12000 after 20000 neither presses again
    // nor releases.
    if (value > -StickReleaseAt && value < StickReleaseAt) axis.pushed = 0;
    return 0;
}
