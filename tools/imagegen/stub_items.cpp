// Temporary stand-in until this family is drawn; delete this file then.
#include "pictures.h"
bool drawItemPictures(const std::string&) { return true; }
