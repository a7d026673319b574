// Prints the length of each Ogg Vorbis file named on the command line, as
// the game measures it: "PATH MS" a line (-1 for a file that is not Ogg
// Vorbis). The web build writes them into the page's list of files, so that
// the game knows how long a sound lasts before its file has arrived.
//   g++ -std=c++20 -Isrc tools/web/sound_lengths.cpp -lvorbisfile
#include <cstdio>

#include "platform/vorbis_length.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        std::printf("%s %lld\n", argv[i], static_cast<long long>(vorbisLengthMs(argv[i])));
    return 0;
}
