// The browser's fonts: the page has no fontconfig, so it ships the faces that
// the desktop picks on Debian 12, cut down to the characters the game draws
// (tools/web/fonts.py): IPAGothic (weight 400) and Noto Sans Mono CJK JP Bold
// (weight 700), and Comic Neue Bold for the English subtitles, under new
// names, in the fonts/ folder of the game's files (the page fetches them first).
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
