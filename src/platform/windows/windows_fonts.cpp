// The fonts on Windows: there is no fontconfig, so the game ships the three
// faces that the desktop picks on Debian 12, cut down to the characters the
// game draws, in fonts/ beside img/ and sound/ (the browser's files, made by
// the same tool).
#include "platform/font_files.h"

FontFile findFontFile(int thickness) {
    // The nearest weight to thickness x 100; the regular face for a tie.
    if (thickness * 100 <= 550) return {"fonts/dial.ttf", 0};
    return {"fonts/text-bold.otf", 0};
}

// Only the bold message font is drawn in the Latin face: one weight shipped.
FontFile findLatinFontFile(int) { return {"fonts/latin-bold.otf", 0}; }

void releaseFontLookup() {
    // The shipped faces are plain files: nothing is held between searches.
}
