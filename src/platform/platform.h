// The platform layer: the only way the game reaches the window, the clock,
// the mouse, pictures, fonts and sounds. Nothing outside src/platform/ sees SDL.
//
// Each operation says who calls it and what the game relies on. Handles are
// 32-bit signed; -1 means "not loaded" and every operation given -1 does
// nothing (isSoundPlaying answers -1). Coordinates are logical window pixels
// of the 800 x 600 game surface, origin top-left; colours are 0xRRGGBB.
#pragma once

#include <cstdint>

using Handle = std::int32_t;
constexpr Handle NoHandle = -1;

// --- Start-up and shut-down (called once each by the entry point) ---------

// The platform keeps no log file.
void disableLogFile();
// Windowed, not full screen.
void setWindowed(bool on);
// Asks for a width x height surface of `bits` colour at `hz`; the game always
// passes 800, 600, 32, 60.
void setGraphicsMode(int width, int height, int bits, int hz);
// Title bar text, UTF-8.
void setWindowTitle(const char* title);
// Opens the window (or the headless surface) and the sound device.
// 0 on success, -1 on failure (no display to show the window on). A missing
// sound device is not a failure: sounds then load and count time as usual
// but are not heard.
int initPlatform();
// The same start-up in short steps, for a host whose page must not be held
// long (the browser): each call runs the next step, and answers 1 while
// steps remain, 0 once the platform has started, -1 as initPlatform fails.
// initPlatform is these steps run one after the other.
int initPlatformStep();
// The game keeps running while its window is inactive.
void setRunInBackground(bool on);
// Drawing goes to the back buffer and becomes visible only at flipScreen.
void setDrawToBackBuffer();
// Releases window, graphics, sound and input.
void shutdownPlatform();

// --- Per pass (called by the frame loop) ------------------------------------

// Handles pending window messages without blocking; -1 once the window has
// been closed, 0 otherwise.
int pumpMessages();
// Milliseconds as a 31-bit count (wraps from 2147483647 to 0); -1 before
// initPlatform. The headless host counts virtual milliseconds, which move
// only through sleepMs: a wait must sleep, never just read the clock.
int nowMs();
// Sleeps about `ms` milliseconds (0: just yields the processor). The
// headless host advances its virtual clock by max(ms, 1) instead.
void sleepMs(int ms);
// The frame loop's wait at the end of every pass: returns when the next pass
// may start, that is passMs after the start of the pass now ending (the
// previous return; for the first call, the first pumpMessages), or at once
// when that moment has passed. A late pass therefore never makes the next one
// shorter, and no pass starts less than passMs after the one before. The
// window host sleeps to that moment in one absolute sleep on the monotonic
// clock at nanosecond resolution (no polling, no spinning); the headless host
// advances its virtual clock by exactly passMs.
void sleepUntilNextPass(int passMs);
// Buttons held: bit 0 left, bit 1 right, bit 2 middle; called once a pass.
// On the window host each call shows the next press or release the player
// made since, in order, one per call: every press the player made is one
// press edge with a released call between two presses, however fast the
// clicks (several within one pass are shown over the following passes). A
// button held across passes is one press.
int mouseButtons();
// The pointer in logical window pixels (the window host maps a scaled or
// letterboxed window back to 800 x 600 here); may lie outside 0..799, 0..599.
// While mouseButtons shows a press or release of the past, the pointer is
// where it was made.
void mousePosition(int* x, int* y);

// --- The player's keys, gamepad and touch (besides the mouse) --------------

// What a host reports of the keyboard, a gamepad, the page's buttons beside
// the picture and touch gestures: one value per press, named after the key
// or button. The game decides what each means where (game keys: focus,
// act, turn, back, the locks' dials, the reveal); the hosts only translate.
enum class PlayerKey : std::int32_t {
    NoKey = 0,
    Tab,
    ShiftTab,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Escape,     // only while not fullscreen: in fullscreen it leaves fullscreen
    SpaceDown,  // the reveal shows while Space is held...
    SpaceUp,    // ...and goes when it is let go
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    PadUp,  // the d-pad, or the left stick pushed that way (once per push)
    PadDown,
    PadLeft,
    PadRight,
    PadA,
    PadB,
    PadY,
    PadLeftShoulder,
    PadRightShoulder,
    LongPress,  // a touch held 0.5 s: never a click
    Count
};
// The next key the player pressed since the last call, oldest first, one
// per call; NoKey when there is none. Called by the frame loop once a pass.
PlayerKey nextPlayerKey();

// The pointer's shape over the picture: the normal arrow, a hand over
// something that answers a click, an arrow pointing the way over an edge
// strip that leads somewhere. Hosts without a pointer (touch, headless)
// only keep it. Cheap when unchanged: the frame loop sets it every pass.
enum class PointerShape : std::int32_t { Arrow = 0, Hand, WayLeft, WayRight, WayUp, WayDown };
void setPointerShape(PointerShape shape);
// The shape set last (Arrow before any).
PointerShape pointerShape();

// How many logical pixels the press now shown by mouseButtons may miss an
// edge strip by and still count as it: a finger's tolerance (12 CSS pixels)
// when it came from a touch screen, 0 for the mouse.
int pressTolerance();

// Which edge strips lead somewhere now, for hosts that show buttons beside
// the picture (the page, where it has room): bit 0 left, bit 1 right, bit 2
// back (the bottom strip). Called by the frame loop every pass; cheap when
// unchanged.
void showWays(int mask);

// --- Drawing (into the back buffer) -----------------------------------------

// The whole back buffer becomes black.
void clearScreen();
// Shows the back buffer: it becomes the presented frame without a copy, and
// the back buffer then holds an older frame, so every frame is drawn whole,
// from clearScreen on. Each call presents; a frame loop that knows its frame
// did not change simply does not draw or flip.
//
// A frame that drew a picture still on its way (the browser fetches the
// game's files while it plays) is held back: the frame before stays on the
// screen, and frameWaiting() answers true until a frame comes whole. The
// game never shows a frame with a picture missing.
void flipScreen();
// True while the last frame flipped was held back for a picture on its way.
bool frameWaiting();
// Draws a picture at its natural size with its top-left corner at (x, y),
// over its whole rectangle (transparent is always 0), blended when setBlend
// says so. -1 draws nothing.
void drawImage(int x, int y, Handle image, int transparent);
// Covers x1 <= x < x2, y1 <= y < y2: filled (1) or a one-pixel border (0).
void drawRect(int x1, int y1, int x2, int y2, std::uint32_t colour, int filled);
// A circle of radius r round (x, y): filled (1), or a ring `thickness` pixels
// wide inside that radius (0). Each pixel is covered once, so a blended ring is
// even.
void drawCircle(int x, int y, int r, std::uint32_t colour, int filled, int thickness);
// The triangle with these three corners, filled; a pixel belongs to it when
// its centre lies inside.
void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, std::uint32_t colour);
// Mode 0: no blending (alpha 0 passed); mode 1: alpha blending of everything
// drawn afterwards with alpha 0..255. Stays in force until the next call.
void setBlend(int mode, int alpha);
// UTF-8 text with its top-left at (x, y) in the default font (the default
// Japanese face, size 16, thickness 6). edgeColour is always 0 (no edge).
void drawText(int x, int y, const char* text, std::uint32_t colour, std::uint32_t edgeColour);
// printf-style formatting, then as drawText.
void drawFormattedText(int x, int y, std::uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// printf-style formatting drawn in `font`, top-left at (x, y); -1 draws nothing.
void drawTextWithFont(int x, int y, std::uint32_t colour, Handle font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// The width in pixels that `text` (UTF-8, drawn as it is) takes in `font`;
// 0 for font -1. The message line wraps its text by it.
int textWidth(Handle font, const char* text);

// --- Loading (called only by loadAssets) -----------------------------------

// The face name of the Latin face of the English subtitles.
inline constexpr const char* LatinFace = "latin";

// A font of the default Japanese fixed-pitch Gothic face (face null), or of
// the Latin face (face LatinFace) with the Japanese face for the characters
// it lacks, `size` pixels high, weight thickness x 100 (nearest available).
// Without a Latin face on the machine, the Japanese face alone. The game
// passes -1, -1, -1, 0, -1 for type, character set, edge, italic and handle.
// A new handle or -1.
Handle createFont(const char* face, int size, int thickness, int type, int charset, int edge,
                  int italic, Handle handle);
// A JPEG or PNG picture that must be width x height pixels, or -1: the file
// is refused, as if missing, when it is not a regular file (a FIFO, a
// device, a folder: checked without waiting on it) or when its header
// declares another size, before any of it is decoded. The file is kept as it
// is and decoded when first drawn, into a bounded cache; a picture whose data
// turns out undecodable then draws nothing, like -1.
Handle loadPicture(const char* path, int width, int height);
// As loadPicture, of any size (option is always 0).
Handle loadImage(const char* path, int option);
// Decodes a loaded picture ahead of its first drawing, a piece a call, for a
// host whose page must not be held long (the browser, at start-up): where
// the host has a decoder of its own that gives exactly the game's pixels
// (the browser's, for a PNG without transparency or colour profile), the
// file is decoded there, off the game's thread, and the pixels are taken
// over a band of rows a call; otherwise the game decodes it at once. Call
// again while it answers 1 (it did a piece) or 2 (it waits for the host's
// decoder, and did nothing); 0 once drawing the picture costs no decoding
// (or when it is -1, still on its way, or cannot be decoded: drawing it then
// does what it always does). One picture at a time.
int preparePicture(Handle image);
// An Ogg Vorbis sound decoded into memory here (buffers is 3, handle -1), or
// -1: the voice lines. Any number of them play at once.
Handle loadSound(const char* path, int buffers, Handle handle);
// An Ogg Vorbis sound read from its file while it plays instead of decoded
// here, or -1: the music. At most one streamed sound plays at a time:
// starting one stops the other; decoded sounds play on beside it.
Handle loadStreamedSound(const char* path);

// --- Sound ------------------------------------------------------------------

// Level 0..255 is an attenuation of 10 x log10(level / 255) dB; 0 or less is
// silent, above 255 counts as 255.
void setSoundVolume(int level, Handle sound);
// Starts the sound once, in the background, from its beginning (the game
// passes 1, 1).
void playSound(Handle sound, int playType, int fromStart);
// 1 while playing, 0 when stopped or never started, -1 for an invalid handle.
int isSoundPlaying(Handle sound);
// Stops the sound.
void stopSound(Handle sound);

// --- Desktop extras (called by the entry point, and by the window host for
// the player's keys: F11 and Alt+Enter toggle fullscreen, Escape leaves it,
// M toggles mute). None of them changes what the game draws or when. -------

// Fullscreen at the screen's own resolution, the 800 x 600 picture scaled
// between black bars and the mouse still mapped to logical pixels, or
// windowed. Before initPlatform: how the window opens; afterwards: switches
// at once. The headless host only keeps the value.
void setFullscreen(bool on);
bool isFullscreen();
// Every sound silenced, or heard again at the game's own levels. Sounds go
// on playing and counting time either way. Any time, before or after
// initPlatform.
void setMuted(bool on);
bool isMuted();
// The window's size in screen pixels when it is not fullscreen (the game's
// surface stays width x height). Before initPlatform: the size it opens at
// (0 x 0, the default: the surface's size); afterwards: resizes it. windowSize
// answers the size the player left it at, also while fullscreen.
void setWindowSize(int width, int height);
void windowSize(int* width, int* height);
// A PNG picture for the window's icon, read when the window opens; a path
// that does not load leaves the desktop's default icon.
void setWindowIcon(const char* path);
// The window's class (WM_CLASS on X11, the app id on Wayland), by which a
// desktop matches the window to its menu entry; before initPlatform. Empty,
// the default: the program file's name.
void setWindowClass(const char* name);
// Before initPlatform, when the game cannot start: shows `text` in a message
// box titled `title` if a display exists and waits until the player closes
// it; does nothing without a display or on the headless host.
void showErrorBox(const char* title, const char* text);
