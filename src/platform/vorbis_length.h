// The length of an Ogg Vorbis file, for the sound table (sound.cpp) and the
// web build's list of files (tools/web/sound_lengths.cpp), which tells the
// browser how long a sound lasts before its file has arrived.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>

// The length from the file's stream headers, rounded up to a whole
// millisecond; -1 if the file is not Ogg Vorbis.
inline std::int64_t vorbisLengthMs(const char* path) {
    OggVorbis_File file;
    if (ov_fopen(path, &file) != 0) return -1;
    std::int64_t length = -1;
    ogg_int64_t frames = ov_pcm_total(&file, -1);
    vorbis_info* info = ov_info(&file, -1);
    if (frames >= 0 && info && info->rate > 0) {
        length = (frames * 1000 + info->rate - 1) / info->rate;
    }
    ov_clear(&file);
    return length;
}
