// Host control: the parts of the platform that only the tools and the tests
// use. The game itself never includes this header.
//
// A program runs on the headless host by linking escape_platform_headless
// instead of escape_platform_window (see driver.h): an 800 x 600 software
// surface, a virtual clock (the frame loop's wait makes every pass exactly
// 17 ms), a scripted mouse, a virtual mixer in which a started sound plays for
// its decoded length in virtual time, and no window or audio device.
// setHeadlessMouse, selectHeadlessHost and headlessClockMs exist only there;
// the frame and sound inspection below works on every host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

// Called by the headless pumpMessages, that is once after loading and once at
// the end of every pass. It may set the mouse, inspect the last presented
// frame and so on. Return -1 to close the window (pumpMessages then answers
// -1), 0 to let the next pass run.
using BetweenPasses = std::function<int()>;

// Installs the tool's between-passes step, before initPlatform. Without one
// every pass simply runs on.
void selectHeadlessHost(BetweenPasses betweenPasses);

// The scripted mouse, read by the next pass's mouseButtons / mousePosition.
void setHeadlessMouse(int x, int y, int buttons);

// The scripted keys: queued for the game's next passes (nextPlayerKey).
void pressHeadlessKey(PlayerKey key);
// The scripted press is a touch that may miss a strip by `tolerance`
// logical pixels (0: the mouse).
void setHeadlessTouch(int tolerance);
// The ways the game last told (showWays), for the tests.
int headlessWays();

// Files held back as if still on their way (as the browser's are while it
// fetches them): loaded as promised and read when they arrive. Pictures
// held keep their frames back (flipScreen); a held sound lasts
// HeldSoundMs until it arrives. With `arriveWhenNeeded`, a held file
// arrives as soon as the game first needs it (draws or plays it). A new
// call replaces the list, and forgets what was needed.
constexpr std::int64_t HeldSoundMs = 1000;
void holdHeadlessFiles(const std::vector<std::string>& paths, bool arriveWhenNeeded);
void arriveHeadlessFile(const std::string& path);
// The held files the game asked for, in the order it first needed them.
const std::vector<std::string>& headlessNeededFiles();
// Whether the host shows that the game waits (a frame held back).
bool headlessWaitingShown();

// 0xRRGGBB of the last presented frame (the frame shown by the latest
// flipScreen) at (x, y); 0 outside the surface or before any frame.
std::uint32_t presentedPixel(int x, int y);
// A 64-bit digest of the last presented frame's pixels (0 before any frame):
// equal frames give equal digests, for comparing many frames quickly.
std::uint64_t presentedFrameDigest();
// Writes the last presented frame as a PNG file; false on failure.
bool savePresentedFrame(const char* path);

// Called with the handle of every sound that playSound actually starts
// (never for -1). Pass an empty function to stop observing.
using SoundObserver = std::function<void(Handle)>;
void observeStartedSounds(SoundObserver observer);

// The virtual clock of the headless host, in milliseconds (also what nowMs
// answers there).
std::int64_t headlessClockMs();

// Font lookup for the tests: whether the face that createFont gives for a
// thickness (0..9; -1 the default 6) has a glyph for every character of a
// UTF-8 text. False for a broken UTF-8 sequence or when no face is found.
bool fontHasGlyphs(int thickness, const char* utf8Text);
