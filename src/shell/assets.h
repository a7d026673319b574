// Loading the asset catalogue (presentation/asset_catalogue.h) at start-up.
#pragma once

#include <string>

#include "presentation/asset_catalogue.h"

// "img/view/" + "007" + ".jpg" and the like.
std::string assetPath(const char* folder, int index, const char* extension);

// Loads everything in the fixed order, then has each owner give its record
// its start values: the shell, the scenes (and with them a new game), the
// speech channel and the message line.
void loadAssets();
// The same loading in short steps, for a host whose page must not be held
// long (the browser): each call loads the next few files (or a font, or
// gives the start values); true while steps remain. loadAssets is these
// steps one after the other.
bool loadAssetsStep();
