// The player's desktop choices: fullscreen, mute, the window's size and
// icon, and the message box of a failed start. Kept here for every host; the
// host applies them (driver.h), the mixer silences itself.
#include "platform/driver.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

void setFullscreen(bool on) {
    platform.fullscreen = on;
    if (platform.started) hostDesktopChanged();
}

bool isFullscreen() { return platform.fullscreen; }

void setMuted(bool on) {
    platform.muted = on;
    if (platform.mixer) platform.mixer->setMuted(on);
}

bool isMuted() { return platform.muted; }

void setWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    platform.windowWidth = width;
    platform.windowHeight = height;
    if (platform.started) hostDesktopChanged();
}

void windowSize(int* width, int* height) {
    const bool set = platform.windowWidth > 0 && platform.windowHeight > 0;
    if (width) *width = set ? platform.windowWidth : platform.width;
    if (height) *height = set ? platform.windowHeight : platform.height;
}

void setWindowIcon(const char* path) { platform.iconPath = path ? path : ""; }

void setWindowClass(const char* name) { platform.windowClass = name ? name : ""; }

void showErrorBox(const char* title, const char* text) {
    if (!platform.started) hostShowError(title ? title : "", text ? text : "");
}
