// Where the default Japanese face comes from: fontconfig on the desktop
// (font_lookup.cpp, shared by the window and headless hosts); the browser,
// which has no fontconfig, builds web/web_fonts.cpp in its place. Private to
// src/platform/.
#pragma once

#include <string>

struct FontFile {
    std::string path;  // empty: no Japanese face on this machine
    int index = 0;     // the face inside a collection (.ttc)
};

// The face for a weight of thickness x 100 (thickness 0..9).
FontFile findFontFile(int thickness);
// The Latin face of the English subtitles, Comic Neue, at the nearest weight;
// an empty path when it is missing.
FontFile findLatinFontFile(int thickness);
// Frees what the search holds (fontconfig's configuration), with the fonts;
// a later search loads it again.
void releaseFontLookup();
