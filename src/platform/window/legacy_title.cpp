#include "platform/window/legacy_title.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void setLegacyTitle(SDL_Window* window, const char* title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    char* list[] = {const_cast<char*>(title)};
    XTextProperty property{};
    // Success, or the number of characters without a legacy form (then
    // still the best text there is); below Success nothing was made.
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < Success)
        return;
    XSetWMName(display, info.info.x11.window, &property);
    XSetWMIconName(display, info.info.x11.window, &property);
    XFree(property.value);
    XFlush(display);
}
