// Windows shows the window's title as SDL sets it: no legacy property to
// write.
#include "platform/window/legacy_title.h"

void setLegacyTitle(SDL_Window*, const char*) {}
