// decode_floor ASSETS_DIR
//
// The decode floor of start-up: the wall time to merely decode every one of
// the game's 216 files (112 pictures with SDL_image, 104 Ogg Vorbis files
// with vorbisfile, the libraries the game uses) on two threads, best of three
// runs. Prints the time for all files and for the pictures and voices alone
// (the music is streamed while it plays, never decoded at start).
#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "presentation/picture_numbers.h"

namespace {

std::vector<std::string> numbered(const std::string& folder, int count, const char* extension) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d", i);
        paths.push_back(folder + name + extension);
    }
    return paths;
}

bool decodeFile(const std::string& path) {
    if (path.ends_with(".ogg")) {
        OggVorbis_File file;
        if (ov_fopen(path.c_str(), &file) != 0) return false;
        static thread_local char buffer[65536];
        int section = 0;
        while (ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section) > 0) {
        }
        ov_clear(&file);
        return true;
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return false;
    SDL_FreeSurface(surface);
    return true;
}

// Wall milliseconds to decode every file on two threads; -1 if one failed.
double decodeAll(const std::vector<std::string>& files) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            if (!decodeFile(files[i])) ok = false;
    };
    auto start = std::chrono::steady_clock::now();
    std::thread other(worker);
    worker();
    other.join();
    auto end = std::chrono::steady_clock::now();
    return ok ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

// Milliseconds to decode one file on this thread, best of three.
double decodeOneMs(const std::string& path) {
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        auto start = std::chrono::steady_clock::now();
        if (!decodeFile(path)) return -1;
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

// The slowest file of a kind to decode alone: what a first appearance costs.
void printSlowest(const char* kind, const std::vector<std::string>& files) {
    double slowest = 0;
    std::string which;
    for (const std::string& file : files) {
        double ms = decodeOneMs(file);
        if (ms > slowest) {
            slowest = ms;
            which = file;
        }
    }
    std::printf("slowest %s %.1f ms (%s)\n", kind, slowest, which.c_str());
}

double bestOfThree(const std::vector<std::string>& files) {
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        double ms = decodeAll(files);
        if (ms < 0) return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: decode_floor ASSETS_DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    std::vector<std::string> startFiles;
    for (auto part :
         {numbered(dir + "img/view/", ViewPictureCount, ".jpg"),
          numbered(dir + "img/item/", 21, ".png"), numbered(dir + "img/ico/", 21, ".png"),
          numbered(dir + "sound/voice/", 97, ".ogg")})
        startFiles.insert(startFiles.end(), part.begin(), part.end());
    startFiles.push_back(dir + "img/title/title2.png");
    startFiles.push_back(dir + "img/title/ending2.png");
    std::vector<std::string> allFiles = startFiles;
    for (const std::string& track : numbered(dir + "sound/bgm/", 7, ".ogg"))
        allFiles.push_back(track);

    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    double all = bestOfThree(allFiles);
    double start = bestOfThree(startFiles);
    printSlowest("view", numbered(dir + "img/view/", ViewPictureCount, ".jpg"));
    printSlowest("close-up", numbered(dir + "img/item/", 21, ".png"));
    printSlowest("title or ending", {dir + "img/title/title2.png", dir + "img/title/ending2.png"});
    printSlowest("voice", numbered(dir + "sound/voice/", 97, ".ogg"));
    IMG_Quit();
    if (all < 0 || start < 0) {
        std::fprintf(stderr, "decode_floor: a file in %s could not be decoded\n", argv[1]);
        return 1;
    }
    std::printf("all %zu files %.1f ms\n", allFiles.size(), all);
    std::printf("pictures and voices %zu files %.1f ms\n", startFiles.size(), start);
    return 0;
}
