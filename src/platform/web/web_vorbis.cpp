// The game's own Ogg Vorbis decoder for the page (tools/web/site/sound.js):
// every voice line is decoded here, at once as it starts (a few
// milliseconds, where the browser's decoder takes several times that before
// the line can start), and the music too where the browser cannot decode
// Ogg Vorbis itself, a piece at a time between the page's other work. Each
// sound goes into the buffer the browser then plays, once; the page keeps
// what it gets.
#include <emscripten.h>
#include <vorbis/vorbisfile.h>

#include <map>

#include "platform/web/web_host.h"

namespace {

struct Decoding {
    OggVorbis_File file;
    float** pieces = nullptr;  // the last piece read, one array per channel
};

std::map<int, Decoding> decodings;  // by sound number, while the page decodes it

Decoding* find(int index) {
    auto at = decodings.find(index);
    return at == decodings.end() ? nullptr : &at->second;
}

}  // namespace

// Opens sound `index` for decoding: true when its file is Ogg Vorbis.
extern "C" EMSCRIPTEN_KEEPALIVE int webDecodeOpen(int index) {
    const char* path = webSoundPath(index);
    if (!path || find(index)) return 0;
    Decoding& decoding = decodings[index];
    if (ov_fopen(path, &decoding.file) != 0) {
        decodings.erase(index);
        return 0;
    }
    return 1;
}

// The open sound's channels, rate (frames a second) and length in frames.
extern "C" EMSCRIPTEN_KEEPALIVE int webDecodeChannels(int index) {
    Decoding* decoding = find(index);
    vorbis_info* info = decoding ? ov_info(&decoding->file, -1) : nullptr;
    return info ? info->channels : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int webDecodeRate(int index) {
    Decoding* decoding = find(index);
    vorbis_info* info = decoding ? ov_info(&decoding->file, -1) : nullptr;
    return info ? static_cast<int>(info->rate) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double webDecodeFrames(int index) {
    Decoding* decoding = find(index);
    return decoding ? static_cast<double>(ov_pcm_total(&decoding->file, -1)) : 0;
}

// Decodes the next piece: its frames (0 at the end of the file, -1 for a
// damaged file); webDecodePiece then tells where each channel's samples are.
extern "C" EMSCRIPTEN_KEEPALIVE int webDecodeRead(int index) {
    Decoding* decoding = find(index);
    if (!decoding) return -1;
    for (;;) {
        int section = 0;
        long frames = ov_read_float(&decoding->file, &decoding->pieces, 4096, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream: read on
        return frames < 0 ? -1 : static_cast<int>(frames);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE const float* webDecodePiece(int index, int channel) {
    Decoding* decoding = find(index);
    return decoding && decoding->pieces ? decoding->pieces[channel] : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void webDecodeClose(int index) {
    Decoding* decoding = find(index);
    if (!decoding) return;
    ov_clear(&decoding->file);
    decodings.erase(index);
}
