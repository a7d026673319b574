// The platform layer on the headless host: pixels, pictures, text, sounds,
// the clock and the window-to-game mouse mapping.
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/button_queue.h"
#include "platform/font_choice.h"
#include "platform/headless.h"
#include "platform/letterbox.h"
#include "platform/sound_volume.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder for the pictures and sounds the tests make, removed when
// the test program ends.
struct Scratch {
    fs::path dir;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "platform_test_XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

fs::path scratchDir() {
    static const Scratch scratch;
    return scratch.dir;
}

// Renders a tone of `seconds` into an Ogg Vorbis file with sox; white noise
// at top quality when `large`, which makes a file of hundreds of KiB.
std::string makeSound(const std::string& name, double seconds, bool large = false) {
    std::string path = (scratchDir() / name).string();
    std::string command =
        std::string(large ? "sox -n -r 44100 -c 2 -C 10 " : "sox -n -r 22050 -c 1 ") + path +
        " synth " + std::to_string(seconds) + (large ? " whitenoise" : " sine 440") +
        " 2>/dev/null";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

// The presented frame as a vector, for whole-frame comparisons.
std::vector<std::uint32_t> frame() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) pixels.push_back(presentedPixel(x, y));
    }
    return pixels;
}

int litPixels(int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) lit += presentedPixel(x, y) != 0;
    }
    return lit;
}

TEST(Drawing, RectsCoverTheirHalfOpenArea) {
    clearScreen();
    drawRect(10, 20, 30, 25, 0xFF0000, 1);   // filled
    drawRect(50, 20, 60, 25, 0x00FF00, 0);   // border only
    drawRect(-5, 590, 3, 700, 0x0000FF, 1);  // clipped at the buffer's edges
    drawRect(70, 20, 70, 25, 0xFFFFFF, 1);   // empty: x1 == x2
    flipScreen();
    struct Case {
        int x, y;
        std::uint32_t colour;
    };
    for (Case c :
         {Case{10, 20, 0xFF0000}, Case{29, 24, 0xFF0000}, Case{30, 24, 0}, Case{29, 25, 0},
          Case{9, 20, 0}, Case{50, 20, 0x00FF00}, Case{59, 24, 0x00FF00}, Case{59, 22, 0x00FF00},
          Case{55, 24, 0x00FF00}, Case{55, 22, 0}, Case{60, 22, 0}, Case{0, 599, 0x0000FF},
          Case{2, 590, 0x0000FF}, Case{3, 590, 0}, Case{70, 22, 0}}) {
        EXPECT_EQ(presentedPixel(c.x, c.y), c.colour) << "at " << c.x << "," << c.y;
    }
}

TEST(Drawing, BlendingMixesWithWhatIsBelowUntilReset) {
    clearScreen();
    drawRect(100, 0, 200, 10, 0xFFFFFF, 1);
    setBlend(1, 128);
    drawRect(0, 0, 10, 10, 0xFFFFFF, 1);     // white half over black
    drawRect(100, 0, 110, 10, 0x000000, 1);  // black half over white
    drawRect(150, 0, 160, 10, 0x000000, 0);  // a border: corners mixed once, like its sides
    setBlend(0, 0);
    drawRect(20, 0, 30, 10, 0x336699, 1);  // back to opaque
    flipScreen();
    EXPECT_EQ(presentedPixel(5, 5), 0x808080u);
    EXPECT_EQ(presentedPixel(105, 5), 0x7F7F7Fu);
    EXPECT_EQ(presentedPixel(150, 0), 0x7F7F7Fu);
    EXPECT_EQ(presentedPixel(150, 5), 0x7F7F7Fu);
    EXPECT_EQ(presentedPixel(25, 5), 0x336699u);
}

// Every channel value over every channel value at every alpha: a blended
// fill is round((over * alpha + under * (255 - alpha)) / 255), halves up.
TEST(Drawing, BlendedFillsRoundExactlyForEveryValueAndAlpha) {
    for (int alpha = 0; alpha <= 255; ++alpha) {
        clearScreen();
        // Under: grey levels 0..255 across; over: one colour per row.
        for (int u = 0; u < 256; ++u) drawRect(u, 0, u + 1, 256, 0x010101u * u, 1);
        setBlend(1, alpha);
        for (int o = 0; o < 256; ++o)
            drawRect(0, o, 256, o + 1, (o << 16) | ((255 - o) << 8) | (o / 2), 1);
        setBlend(0, 0);
        flipScreen();
        auto blend = [alpha](int over, int under) {
            return static_cast<std::uint32_t>((over * alpha + under * (255 - alpha) + 127) / 255);
        };
        for (int o = 0; o < 256; ++o) {
            for (int u = 0; u < 256; ++u) {
                const std::uint32_t expected =
                    (blend(o, u) << 16) | (blend(255 - o, u) << 8) | blend(o / 2, u);
                if (presentedPixel(u, o) != expected) {
                    ADD_FAILURE() << "over " << o << " under " << u << " alpha " << alpha;
                    return;
                }
            }
        }
    }
}

TEST(Drawing, PicturesDrawOpaqueAtNaturalSizeOrBlended) {
    // A 800 x 600 picture made by the platform itself: red left half, blue right.
    clearScreen();
    drawRect(0, 0, 400, 600, 0xFF0000, 1);
    drawRect(400, 0, 800, 600, 0x0000FF, 1);
    flipScreen();
    std::string path = (scratchDir() / "halves.png").string();
    ASSERT_TRUE(savePresentedFrame(path.c_str()));
    Handle picture = loadImage(path.c_str(), 0);
    ASSERT_NE(picture, NoHandle);

    clearScreen();
    drawImage(-390, 100, picture, 0);  // only the right end of the red half and the blue show
    flipScreen();
    EXPECT_EQ(presentedPixel(9, 100), 0xFF0000u);
    EXPECT_EQ(presentedPixel(10, 100), 0x0000FFu);
    EXPECT_EQ(presentedPixel(10, 99), 0u);

    clearScreen();
    drawRect(0, 0, 800, 600, 0xFFFFFF, 1);
    setBlend(1, 128);
    drawImage(0, 0, picture, 0);
    setBlend(0, 0);
    flipScreen();
    EXPECT_EQ(presentedPixel(0, 0), 0xFF7F7Fu);
    EXPECT_EQ(presentedPixel(799, 599), 0x7F7FFFu);
}

TEST(Pictures, PreparedWithoutTheHostsDecoderTheyAreDecodedAtOnceAndDrawTheSame) {
    clearScreen();
    drawRect(0, 0, 800, 600, 0x336699, 1);
    drawRect(100, 50, 300, 400, 0xFFCC00, 1);
    flipScreen();
    const std::string path = (scratchDir() / "prepared.png").string();
    ASSERT_TRUE(savePresentedFrame(path.c_str()));
    const Handle plain = loadPicture(path.c_str(), 800, 600);
    const Handle prepared = loadPicture(path.c_str(), 800, 600);
    ASSERT_NE(prepared, NoHandle);

    // The headless host has no decoder of its own: done in one call.
    EXPECT_EQ(preparePicture(prepared), 0);
    EXPECT_EQ(preparePicture(prepared), 0);
    EXPECT_EQ(preparePicture(NoHandle), 0);

    clearScreen();
    drawImage(0, 0, plain, 0);
    flipScreen();
    const std::vector<std::uint32_t> expected = frame();
    clearScreen();
    drawImage(0, 0, prepared, 0);
    flipScreen();
    EXPECT_EQ(frame(), expected);
}

// Loads a picture in a child process, so that a load that blocks fails the
// test after a few seconds instead of hanging it. The child's answer: 0 for
// -1, 1 for a handle, -1 when it was still loading after 5 s.
int loadsInChild(const std::string& path, int width, int height) {
    pid_t child = fork();
    if (child == 0) _exit(loadPicture(path.c_str(), width, height) == NoHandle ? 0 : 1);
    for (int waited = 0; waited < 500; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// Pictures are refused before decoding when the file is not a regular file
// or declares a size other than the one asked for; either counts as missing.
TEST(Pictures, OddFilesAndOtherSizesAreRefusedWithoutWaitingOrDecoding) {
    const fs::path dir = scratchDir();
    auto made = [](const std::string& command) { return std::system(command.c_str()) == 0; };
    ASSERT_TRUE(made("convert -size 800x400 xc:red " + (dir / "view.jpg").string()));
    ASSERT_TRUE(made("convert -size 100x100 xc:blue " + (dir / "icon.png").string()));
    ASSERT_EQ(mkfifo((dir / "fifo.jpg").c_str(), 0600), 0);
    fs::create_directories(dir / "folder.png");
    // A PNG header declaring 20000 x 20000 over a 100 x 100 picture's data.
    {
        std::ifstream in(dir / "icon.png", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), 24u);
        const char huge[8] = {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20};
        bytes.replace(16, 8, huge, 8);
        std::ofstream(dir / "huge.png", std::ios::binary) << bytes;
    }
    struct Case {
        const char* file;
        int width, height;
        int answer;  // as loadsInChild
    };
    for (Case c : {Case{"view.jpg", 800, 400, 1}, Case{"view.jpg", 800, 600, 0},
                   Case{"view.jpg", 400, 400, 0}, Case{"icon.png", 100, 100, 1},
                   Case{"icon.png", 800, 400, 0}, Case{"huge.png", 20000, 20000, 1},
                   Case{"huge.png", 100, 100, 0}, Case{"fifo.jpg", 800, 400, 0},
                   Case{"folder.png", 100, 100, 0}}) {
        EXPECT_EQ(loadsInChild((dir / c.file).string(), c.width, c.height), c.answer)
            << c.file << " as " << c.width << "x" << c.height;
    }
    // Kept but undecodable: the huge header's data is a 100 x 100 picture's,
    // so it draws nothing.
    Handle huge = loadPicture((dir / "huge.png").c_str(), 20000, 20000);
    clearScreen();
    drawImage(0, 0, huge, 0);
    flipScreen();
    EXPECT_EQ(litPixels(0, 0, 800, 600), 0);
}

TEST(Drawing, MissingFilesGiveNoHandleAndNoHandleDoesNothing) {
    EXPECT_EQ(loadImage((scratchDir() / "absent.png").string().c_str(), 0), NoHandle);
    EXPECT_EQ(loadSound((scratchDir() / "absent.ogg").string().c_str(), 3, NoHandle), NoHandle);
    // A file that is no Ogg Vorbis is no sound.
    std::string notSound = (scratchDir() / "halves.png").string();
    EXPECT_EQ(loadSound(notSound.c_str(), 3, NoHandle), NoHandle);

    clearScreen();
    drawRect(0, 0, 800, 600, 0x123456, 1);
    flipScreen();
    std::vector<std::uint32_t> before = frame();
    clearScreen();
    drawRect(0, 0, 800, 600, 0x123456, 1);
    drawImage(0, 0, NoHandle, 0);
    drawTextWithFont(0, 0, 0xFFFFFF, NoHandle, "%s", "脱出");
    playSound(NoHandle, 1, 1);
    stopSound(NoHandle);
    setSoundVolume(255, NoHandle);
    flipScreen();
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(isSoundPlaying(NoHandle), -1);
}

TEST(Text, JapaneseDrawsInEveryWeightTheGameUses) {
    const char* title = "脱出ゲーム ぽむりんと共に";
    for (int thickness : {3, 6, 9}) {
        EXPECT_TRUE(fontHasGlyphs(thickness, title)) << fontFilePath(thickness);
    }
    EXPECT_FALSE(fontHasGlyphs(6, "\xE8\x84"));  // a character cut short

    Handle font = createFont(nullptr, 20, 9, -1, -1, -1, 0, NoHandle);
    ASSERT_NE(font, NoHandle);
    clearScreen();
    drawTextWithFont(100, 100, 0xFFFFFF, font, "%s", "脱出");
    drawText(100, 200, "NowLoading...", 0xFFFFFF, 0);
    flipScreen();
    // Two 20-pixel characters from (100, 100), nothing drawn to their left or above.
    EXPECT_GT(litPixels(100, 100, 140, 120), 100);
    EXPECT_EQ(litPixels(0, 0, 100, 600), 0);
    EXPECT_EQ(litPixels(100, 0, 800, 98), 0);
    EXPECT_GT(litPixels(100, 200, 230, 216), 50);
}

TEST(Text, FormattingIsPrintfAtAnyLength) {
    Handle font = createFont(nullptr, 20, 9, -1, -1, -1, 0, NoHandle);
    ASSERT_NE(font, NoHandle);
    clearScreen();
    drawTextWithFont(0, 0, 0xFFFFFF, font, "%d回", 42);
    drawFormattedText(0, 40, 0xFFFFFF, "%s", "Click to Start!");
    flipScreen();
    std::vector<std::uint32_t> formatted = frame();
    clearScreen();
    drawTextWithFont(0, 0, 0xFFFFFF, font, "42回");
    drawText(0, 40, "Click to Start!", 0xFFFFFF, 0);
    flipScreen();
    EXPECT_EQ(frame(), formatted);

    // Longer than any fixed buffer: drawn in full, clipped at the frame's edge.
    std::string wide(2000, 'W');
    clearScreen();
    drawTextWithFont(0, 300, 0xFFFFFF, font, "%s", wide.c_str());
    flipScreen();
    EXPECT_GT(litPixels(780, 300, 800, 330), 0);
}

TEST(Sound, PlaysForItsLengthOnTheVirtualClock) {
    std::string path = makeSound("tone.ogg", 0.5);
    if (path.empty()) GTEST_SKIP() << "sox could not make a test sound";
    Handle tone = loadSound(path.c_str(), 3, NoHandle);
    ASSERT_NE(tone, NoHandle);
    std::vector<Handle> started;
    observeStartedSounds([&](Handle h) { started.push_back(h); });

    EXPECT_EQ(isSoundPlaying(tone), 0);  // never started
    playSound(tone, 1, 1);
    sleepMs(499);
    EXPECT_EQ(isSoundPlaying(tone), 1);
    sleepMs(1);
    EXPECT_EQ(isSoundPlaying(tone), 0);

    playSound(tone, 1, 1);  // again from the beginning
    sleepMs(300);
    playSound(tone, 1, 1);
    sleepMs(300);
    EXPECT_EQ(isSoundPlaying(tone), 1);
    stopSound(tone);
    EXPECT_EQ(isSoundPlaying(tone), 0);
    playSound(NoHandle, 1, 1);
    observeStartedSounds({});
    EXPECT_EQ(started, (std::vector<Handle>{tone, tone, tone}));
}

TEST(Sound, OnlyOneStreamedSoundPlaysAtATime) {
    std::string first = makeSound("music1.ogg", 2.0);
    std::string second = makeSound("music2.ogg", 2.0);
    // A voice line in a file larger than the music: what is streamed is what
    // was loaded as streamed, whatever the file's size.
    std::string voice = makeSound("voice.ogg", 8.0, true);
    if (first.empty() || second.empty() || voice.empty())
        GTEST_SKIP() << "sox could not make test sounds";
    ASSERT_GT(fs::file_size(voice), fs::file_size(first));
    Handle one = loadStreamedSound(first.c_str());
    Handle two = loadStreamedSound(second.c_str());
    Handle line = loadSound(voice.c_str(), 3, NoHandle);
    ASSERT_NE(one, NoHandle);
    ASSERT_NE(two, NoHandle);
    ASSERT_NE(line, NoHandle);
    EXPECT_EQ(loadStreamedSound((scratchDir() / "absent.ogg").string().c_str()), NoHandle);
    playSound(one, 1, 1);
    playSound(line, 1, 1);
    playSound(two, 1, 1);
    EXPECT_EQ(isSoundPlaying(one), 0);
    EXPECT_EQ(isSoundPlaying(two), 1);
    EXPECT_EQ(isSoundPlaying(line), 1);  // a voice line plays on beside the music
    sleepMs(2500);                       // the music ends; the long voice goes on
    EXPECT_EQ(isSoundPlaying(two), 0);
    EXPECT_EQ(isSoundPlaying(line), 1);
    stopSound(line);
}

TEST(Sound, VolumeLevelsMapToTheMixerScale) {
    struct Case {
        int level, volume;
    };
    // 96: -4.24 dB, 6: -16.28 dB, 1: -24.06 dB; the mixer's full scale is 128.
    for (Case c : {Case{255, 128}, Case{300, 128}, Case{96, 79}, Case{6, 20}, Case{1, 8},
                   Case{0, 0}, Case{-4, 0}}) {
        EXPECT_EQ(mixerVolume(c.level), c.volume) << "level " << c.level;
    }
}

TEST(Clock, SleepAdvancesTheVirtualClockAndNowWrapsAt31Bits) {
    std::int64_t start = headlessClockMs();
    sleepMs(0);  // still moves: a wait that only yields cannot spin forever
    sleepMs(17);
    EXPECT_EQ(headlessClockMs(), start + 18);
    EXPECT_EQ(nowMs(), static_cast<int>((start + 18) & 0x7FFFFFFF));
    sleepMs(0x7FFFFFFF);
    sleepMs(1);
    EXPECT_EQ(nowMs(), static_cast<int>((start + 18) & 0x7FFFFFFF));
}

TEST(Clock, EveryHeadlessPassIsExactlySeventeenVirtualMilliseconds) {
    std::int64_t start = headlessClockMs();
    for (int pass = 1; pass <= 3; ++pass) {
        sleepUntilNextPass(17);
        EXPECT_EQ(headlessClockMs(), start + 17 * pass);
    }
}

// The window's button reports between passes, in order ("L" / "l" the left
// button down / up, "R" / "r" the right one), and what the game samples in
// each pass: every press is one press edge with a released pass between.
TEST(Mouse, EveryPressBecomesOnePressEdgeHoweverFastTheClicks) {
    struct Case {
        std::vector<std::string> reports;  // per pass, before its sample
        std::vector<int> seen;             // the buttons the game sees per pass
    };
    for (const Case& c : {
             Case{{"LlLl", "", "", ""}, {1, 0, 1, 0}},                  // two clicks in one pass
             Case{{"Ll", "Ll", "", ""}, {1, 0, 1, 0}},                  // in two adjacent passes
             Case{{"LlLlLl", "", "", "", "", ""}, {1, 0, 1, 0, 1, 0}},  // three in one pass
             Case{{"L", "", "", "l", ""}, {1, 1, 1, 0, 0}},  // held across passes: one press
             Case{{"L", "lL", "l", ""}, {1, 0, 1, 0}},       // released and pressed again at once
             Case{{"LRlr", "", "", ""}, {1, 3, 2, 0}},       // both buttons, each change shown
             Case{{"", "L", "L", "l"}, {0, 1, 1, 0}},        // a repeated report is no new press
         }) {
        ButtonQueue queue;
        std::vector<int> seen;
        int x = 0;
        for (const std::string& reports : c.reports) {
            for (char r : reports) {
                const int button = (r == 'L' || r == 'l') ? 1 : 2;
                recordButton(queue, button, r == 'L' || r == 'R', {x++, 0});
            }
            seen.push_back(takeButtonSample(queue).buttons);
        }
        EXPECT_EQ(seen, c.seen) << c.reports[0] << "," << c.reports[1];
    }
    // A replayed press carries the place it was made at; a live sample does not.
    ButtonQueue queue;
    recordButton(queue, 1, true, {10, 20});
    recordButton(queue, 1, false, {30, 40});
    ButtonSample press = takeButtonSample(queue);
    EXPECT_TRUE(press.fromEvent);
    EXPECT_EQ(press.where.x, 10);
    EXPECT_EQ(press.where.y, 20);
    EXPECT_EQ(takeButtonSample(queue).where.x, 30);
    EXPECT_FALSE(takeButtonSample(queue).fromEvent);
}

TEST(Mouse, WindowPointsMapToGamePixelsAtAnySize) {
    struct Case {
        PixelSize window, drawable;
        PixelPoint point, expected;
    };
    for (Case c : {
             Case{{800, 600}, {800, 600}, {0, 0}, {0, 0}},
             Case{{800, 600}, {800, 600}, {799, 599}, {799, 599}},
             Case{{1600, 1200}, {1600, 1200}, {1581, 400}, {790, 200}},
             Case{{1600, 1200}, {1600, 1200}, {1599, 1199}, {799, 599}},
             // Taller than 4:3: bars of 75 above and below, 1.25 pixels per game pixel.
             Case{{1000, 900}, {1000, 900}, {987, 325}, {790, 200}},
             Case{{1000, 900}, {1000, 900}, {500, 10}, {400, -52}},
             // Wider: bars of 100 left and right.
             Case{{1000, 600}, {1000, 600}, {95, 300}, {-5, 300}},
             // A high-density screen: twice the pixels behind the same window size.
             Case{{800, 600}, {1600, 1200}, {790, 200}, {790, 200}},
             Case{{1000, 900}, {2000, 1800}, {987, 325}, {790, 200}},
             // Outside the window altogether.
             Case{{800, 600}, {800, 600}, {-30, 700}, {-30, 700}},
         }) {
        PixelPoint got = windowToLogical(c.window, c.drawable, {800, 600}, c.point);
        EXPECT_EQ(got.x, c.expected.x) << c.window.w << "x" << c.window.h << " at " << c.point.x;
        EXPECT_EQ(got.y, c.expected.y) << c.window.w << "x" << c.window.h << " at " << c.point.y;
    }
    PixelRect shown = letterboxRect({1000, 900}, {800, 600});
    EXPECT_EQ(shown.y, 75);
    EXPECT_EQ(shown.h, 750);
}

}  // namespace
