// The game's pictures, by family. Each function draws its pictures into the
// output folder (img/ under it) and returns false if a file could not be written.
#pragma once

#include <string>

// Views of room one and room two (800 x 400 JPEG, img/view/NNN.jpg), and
// their ID pictures (id_pass.h; idpass/view/NNN.png beside img/, for the
// tests only).
bool drawRoomOneViews(const std::string& imgDir, const std::string& idDir);
bool drawRoomTwoViews(const std::string& imgDir, const std::string& idDir);
// Close-ups (400 x 400, img/item/NNN.png) and icons (100 x 100, img/ico/NNN.png)
// of every item form, from one drawing of each form.
bool drawItemPictures(const std::string& imgDir);
// Title and ending (800 x 600, img/title/title2.png and ending2.png).
bool drawTitlePictures(const std::string& imgDir);
// Pomurin's hint sign for the bar's empty cell (100 x 100, img/ico/hint.png).
bool drawHintSign(const std::string& imgDir);
