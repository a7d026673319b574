// The desktop's font lookup: fontconfig's Japanese monospace faces.
#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "platform/font_files.h"

namespace {

bool coversJapanese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// Whether one of the font's family names is among the families that the
// request's "monospace" stands for on this machine.
bool inFamilies(FcPattern* font, FcPattern* request) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        FcChar8* wanted = nullptr;
        for (int j = 0; FcPatternGetString(request, FC_FAMILY, j, &wanted) == FcResultMatch; ++j) {
            if (FcStrCmpIgnoreCase(family, wanted) == 0) return true;
        }
    }
    return false;
}

int openTypeWeight(FcPattern* font) {
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    return FcWeightToOpenType(weight);
}

FontFile fileOf(FcPattern* font) {
    FontFile file;
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(path);
    }
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace

// The game's default face: fontconfig's Japanese monospace faces in its own
// order of preference, and of those the one nearest to the weight
// thickness x 100 (the first of equals). Japanese "monospace" faces are
// half/full width, so fontconfig does not mark them as mono; the family list
// that "monospace" expands to stands for that instead.
FontFile findFontFile(int thickness) {
    FontFile chosen;
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>("monospace:lang=ja"));
    if (!request) return chosen;
    int weight = thickness * 100;
    FcPatternAddInteger(request, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, request, FcFalse, nullptr, &result);
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (!coversJapanese(font) || !inFamilies(font, request)) continue;
        int distance = std::abs(openTypeWeight(font) - weight);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best >= 0) {
        chosen = fileOf(sorted->fonts[best]);
    } else {
        // No Japanese monospace face: whatever fontconfig finds best.
        FcPattern* match = FcFontMatch(nullptr, request, &result);
        if (match) {
            chosen = fileOf(match);
            FcPatternDestroy(match);
        }
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(request);
    return chosen;
}

// The Latin face of the English subtitles: Comic Neue (Debian's
// fonts-comic-neue), a rounded hand-lettered face that suits Pomurin's soft,
// drawn look, at the weight nearest to thickness x 100. Only that family
// counts: fontconfig would otherwise offer any face in its place.
FontFile findLatinFontFile(int thickness) {
    FontFile chosen;
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>("Comic Neue"));
    if (!request) return chosen;
    FcPatternAddInteger(request, FC_WEIGHT, FcWeightFromOpenType(thickness * 100));
    FcPatternAddInteger(request, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, request, &result);
    FcChar8* family = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>("Comic Neue")) == 0)
        chosen = fileOf(match);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(request);
    return chosen;
}

void releaseFontLookup() { FcFini(); }
