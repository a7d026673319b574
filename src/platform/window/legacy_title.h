// The window's title for desktops that read only the legacy X11 property.
// Private to the window host.
#pragma once

#include <SDL.h>

// Writes the UTF-8 `title` into WM_NAME and WM_ICON_NAME as COMPOUND_TEXT,
// the legacy encoding that holds Japanese (SDL converts it for the C locale
// and garbles it). Nothing on a display that is not X11.
void setLegacyTitle(SDL_Window* window, const char* title);
