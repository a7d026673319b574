// Temporary: families not drawn yet write nothing. Each family's own file
// replaces its function here.
#include "pictures.h"
bool drawRoomOneViews(const std::string&) { return true; }
bool drawRoomTwoViews(const std::string&) { return true; }
bool drawItemPictures(const std::string&) { return true; }
bool drawTitlePictures(const std::string&) { return true; }
