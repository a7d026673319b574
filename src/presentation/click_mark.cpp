/*
 * Keeps one click ring. markClick restarts its age at 0, ageClickMark raises it by one per call
 * until it reaches ClickMarkPasses, and drawClickMark draws it only while the age is below that.
 */
#include "presentation/click_mark.h"

#include "platform/platform.h"

// Starting at ClickMarkPasses keeps any ring from showing before the first click.
ClickMark clickMark{0, 0, ClickMarkPasses};

void markClick(int x, int y) { clickMark = {x, y, 0}; }

void ageClickMark() {
    if (clickMark.age < ClickMarkPasses) ++clickMark.age;
}

void resetClickMark() { clickMark.age = ClickMarkPasses; }

bool clickMarkShown() { return clickMark.age < ClickMarkPasses; }

void drawClickMark() {
    if (!clickMarkShown()) return;
    // The ring widens from 6 to 23 pixels and fades from a soft white.
    const int radius = 6 + clickMark.age;
    // Alpha falls in step with age, from 200 at age 0 toward 0.
    const int alpha = 200 * (ClickMarkPasses - clickMark.age) / ClickMarkPasses;
    setBlend(1, alpha);
    drawCircle(clickMark.x, clickMark.y, radius, 0xFFFFFF, 0, 3);
    setBlend(1, alpha / 2);
    drawCircle(clickMark.x, clickMark.y, radius + 1, 0x403020, 0, 1);
    setBlend(0, 0);
}
