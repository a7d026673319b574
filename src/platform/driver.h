// The host driver: the few operations a host supplies to the platform layer.
// Private to src/platform/.
//
// Everything the game sees (platform.h) is written once, in the common files
// src/platform/*.cpp: the back buffer and drawing (drawing.cpp), text
// (text.cpp), the sound table (sound.cpp), start-up and the per-pass calls
// (host.cpp), the mixer without a device (virtual_mixer.cpp). They reach the
// outside world only through the operations below. Each host defines every
// one of them in its own folder and is built, with the common files, into
// its own library; a program picks its host by the library it links, never
// by a flag:
//
//   escape_platform_window    window/window_host.cpp, window/sdl_mixer.cpp
//                             (escape)
//   escape_platform_headless  headless/headless_host.cpp
//                             (escape-replay, escape_tests)
//   escape_platform_web       web/*.cpp, in place of font_lookup.cpp and
//                             mixer_device.cpp (escape.js, tools/web/web.cmake)
//
// A new host is a new folder src/platform/<host>/ defining these operations
// (with a Mixer of its own: the window's plays through SDL_mixer, whose
// device mixer_device.cpp opens; the browser's hands each sound to the page,
// which plays it with Web Audio's own nodes) and a new library in
// CMakeLists.txt; the common files do not change.
#pragma once

#include <cstddef>
#include <cstdint>

// platform.h
enum class PlayerKey : std::int32_t;
enum class PointerShape : std::int32_t;

// --- The host ---------------------------------------------------------------

// Called once by initPlatform, after the game set the surface size and title
// (platform.width / height / title) and before anything is drawn or loaded.
// Opens whatever shows the frames and takes the input (the window). True on
// success; on false the host has already released what it opened and
// initPlatform fails with -1.
bool hostOpen();
// Called once by shutdownPlatform after every picture, font and sound was
// released, and by initPlatform when start-up fails after hostOpen. Releases
// what hostOpen opened.
void hostClose();
// Called by the loaders (pictures, sounds) while the game loads, often:
// keeps the window alive, redrawn with the frame shown (the loading line)
// when uncovered or resized. Whatever else happens (a close request, clicks)
// waits for the next hostPump.
void hostWhileLoading();
// Called by setWindowTitle while the host is open, with the new title in
// platform.title.
void hostTitleChanged();
// Called by pumpMessages on every pass (never after it returned true).
// Handles what happened since the previous call without blocking. True once
// the player closed the game (the window's close control); pumpMessages then
// answers -1 for good.
bool hostPump();
// The clock every timing of the platform counts in (nowMs, and how long a
// sound has played on the virtual mixer): milliseconds, 64 bits, never
// wrapping, starting anywhere. Called at any time after hostOpen.
std::int64_t hostClockMs();
// Called by sleepMs. Lets about `ms` milliseconds pass (0: just yields the
// processor). A host whose clock moves only here and in
// hostSleepUntilNextPass (the headless host's virtual clock) moves it by at
// least 1.
void hostSleepMs(int ms);
// Called by sleepUntilNextPass at the end of every pass: returns at the
// later of (start of the pass now ending + passMs) and now, and takes that
// moment as the start of the next pass (see sleepUntilNextPass).
void hostSleepUntilNextPass(int passMs);
// Called by mouseButtons, once a pass: the buttons, bit 0 left, bit 1 right,
// bit 2 middle, as platform.h describes (every press one press edge).
int hostMouseButtons();
// Called by mousePosition: the pointer in the game's logical pixels
// (0..width-1, 0..height-1 inside the picture; outside that range when the
// pointer is off the picture).
void hostMousePosition(int* x, int* y);
// Called by setFullscreen and setWindowSize while the host is open: brings
// the window to platform.fullscreen and platform.windowWidth / windowHeight.
void hostDesktopChanged();
// Called by showErrorBox (before hostOpen): shows the message if the host
// can, and returns once the player has read it.
void hostShowError(const char* title, const char* text);
// Called by flipScreen with every new frame (platform.presented), and once by
// initPlatform to show the first, black frame. Shows it.
void hostPresent();

// --- Files on their way ------------------------------------------------------

// The browser fetches the game's pictures and sounds while the game plays;
// the other hosts have every file from the start (false, -1, nothing).
// Whether `path` is one of the game's files still on its way: the host
// knows it and it has not arrived yet. Asked by the loaders at start-up and
// again when the file is drawn or played.
bool hostFileOnItsWay(const char* path);
// The length in milliseconds of a sound file on its way, from the host's
// list of files; -1 when the host does not know it.
std::int64_t hostSoundOnItsWayMs(const char* path);
// Called when the game needs a file on its way now (a picture to draw, a
// sound to play): the host brings it before the others.
void hostFileNeeded(const char* path);
// Called by flipScreen when it holds a frame back for a picture on its way
// (true) and when the first whole frame after that shows (false): the host
// may show that the game waits.
void hostWaitingChanged(bool waiting);

// --- Pictures decoded by the host -------------------------------------------

// The browser decodes a picture file on its own threads, where the game's
// decoder would hold the page for the whole picture; the other hosts have
// no decoder of their own (-1). Asked only for files whose pixels it gives
// exactly as the game's decoder does (platform/host_decodable.h).
// Starts decoding the `size` bytes of a PNG file: a number for the calls
// below, or -1.
int hostDecodeStart(const std::uint8_t* bytes, std::size_t size);
// 0 while it decodes; 1 once the picture is there, width x height; -1 when
// it failed.
int hostDecodeState(int decoding, int* width, int* height);
// Copies `count` rows from row `from` of the decoded picture into `rgba`:
// R, G, B, A bytes, width x 4 a row, no gaps. False when that fails.
bool hostDecodeRows(int decoding, int from, int count, std::uint8_t* rgba);
// Lets the decoding go: its pixels taken, or given up.
void hostDecodeEnd(int decoding);

// --- The player's keys and pointer (common: platform/player_keys.cpp) -------

// Called by a host for each key or button the player pressed (the window's
// keyboard and gamepads, the page's keys, buttons and gamepads, the replay
// script): queued for nextPlayerKey. A full queue drops the oldest.
void queuePlayerKey(PlayerKey key);
// Forgets every queued key (hostClose, a new start).
void clearPlayerKeys();
// Called by setPointerShape when the shape changes; the host shows it.
void hostPointerShapeChanged(PointerShape shape);
// Called by pressTolerance: the host's tolerance for the press now shown.
int hostPressTolerance();
// Called by showWays when the mask changes.
void hostWaysChanged(int mask);

// --- The mixer --------------------------------------------------------------

// What plays the sounds. Sounds are numbered 0, 1, 2, ... in loading order
// by sound.cpp, which checks every number before it calls the mixer, counts
// each sound's length and tells the observer of started sounds; the mixer
// only plays. All sounds are freed together by close.
struct Mixer {
    // Prepares sound `index` from an Ogg Vorbis file of `lengthMs`
    // milliseconds: played from memory (decoded now or when it starts), or,
    // when `streamed`, read from the file while it plays. False if the file
    // cannot be used.
    bool (*load)(int index, const char* path, bool streamed, std::int64_t lengthMs);
    // The game's level 0..255 (see setSoundVolume); applies to the next
    // start and to the sound playing now.
    void (*setVolume)(int index, int level);
    // Starts the sound from its beginning; a sound already playing starts
    // again rather than sounding twice. At most one streamed sound plays:
    // starting one ends any other. False if it could not start.
    bool (*play)(int index);
    // Whether the sound plays now.
    bool (*isPlaying)(int index);
    // Stops the sound if it plays.
    void (*stop)(int index);
    // Silences everything it plays (on) or lets it be heard again, without
    // changing any sound's level, position or length.
    void (*setMuted)(bool on);
    // Stops and frees every sound and lets the device go.
    void (*close)();
};

// Called once by initPlatform after hostOpen: the mixer for this run. The
// host's own mixer when its sound device opens, otherwise virtualMixer, so
// that a machine without sound keeps the game's timing.
const Mixer& hostOpenMixer();

// The mixer without a device, shared by every host (virtual_mixer.cpp): a
// started sound "plays" for its length on hostClockMs, heard by nobody.
extern const Mixer virtualMixer;
