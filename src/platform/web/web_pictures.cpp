// The browser's own picture decoder, for the pictures the game prepares at
// start-up (preparePicture, pictures.cpp): the browser decodes the file on
// its own threads (createImageBitmap), and the game takes its pixels over a
// band of rows at a time, each drawn into a small canvas and read back, so
// no task of the page holds it for the whole picture. Only PNGs whose pixels
// come out exactly as the game's decoder gives them are asked for
// (platform/host_decodable.h); the colours are taken as they are in the
// file, with no colour profile applied. A browser without
// createImageBitmap or OffscreenCanvas answers -1, and the game decodes
// the picture itself.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>

#include "platform/driver.h"

namespace {

// Each decoding on the page: its state (0 decoding, 1 decoded, -1 failed),
// the decoded picture, and the canvas its rows are read from.
// clang-format off
EM_JS(int, pageDecodeStart, (const std::uint8_t* bytes, int size), {
    if (typeof createImageBitmap != 'function' || typeof OffscreenCanvas != 'function') return -1;
    const decodings = Module.pictureDecodings || (Module.pictureDecodings = { next: 1, all: new Map() });
    const number = decodings.next++;
    const decoding = { state: 0, bitmap: null, band: null };
    decodings.all.set(number, decoding);
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
    createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' }).then((bitmap) => {
        if (decodings.all.get(number) !== decoding) return bitmap.close();
        decoding.bitmap = bitmap;
        decoding.state = 1;
    }, () => { decoding.state = -1; });
    return number;
});

EM_JS(int, pageDecodeState, (int number, int* size), {
    const decoding = Module.pictureDecodings && Module.pictureDecodings.all.get(number);
    if (!decoding) return -1;
    if (decoding.bitmap) {
        HEAP32[size >> 2] = decoding.bitmap.width;
        HEAP32[(size >> 2) + 1] = decoding.bitmap.height;
    }
    return decoding.state;
});

// Each band of rows is drawn into a canvas of the band's size, as it is
// (no smoothing, nothing blended), and read back from there: the drawing
// too is spread over the bands.
EM_JS(int, pageDecodeRows, (int number, int from, int count, std::uint8_t* rgba), {
    const decoding = Module.pictureDecodings && Module.pictureDecodings.all.get(number);
    if (!decoding || !decoding.bitmap) return 0;
    try {
        const bitmap = decoding.bitmap;
        if (!decoding.band || decoding.band.canvas.height < count) {
            decoding.band = new OffscreenCanvas(bitmap.width, count).getContext('2d', { willReadFrequently: true });
            decoding.band.imageSmoothingEnabled = false;
            decoding.band.globalCompositeOperation = 'copy';
        }
        decoding.band.drawImage(bitmap, 0, from, bitmap.width, count, 0, 0, bitmap.width, count);
        HEAPU8.set(decoding.band.getImageData(0, 0, bitmap.width, count).data, rgba);
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(void, pageDecodeEnd, (int number), {
    const decodings = Module.pictureDecodings;
    const decoding = decodings && decodings.all.get(number);
    if (!decoding) return;
    if (decoding.bitmap) decoding.bitmap.close();
    decodings.all.delete(number);
});
// clang-format on

}  // namespace

int hostDecodeStart(const std::uint8_t* bytes, std::size_t size) {
    return pageDecodeStart(bytes, static_cast<int>(size));
}

int hostDecodeState(int decoding, int* width, int* height) {
    int size[2] = {0, 0};
    const int state = pageDecodeState(decoding, size);
    *width = size[0];
    *height = size[1];
    return state;
}

bool hostDecodeRows(int decoding, int from, int count, std::uint8_t* rgba) {
    return pageDecodeRows(decoding, from, count, rgba) != 0;
}

void hostDecodeEnd(int decoding) { pageDecodeEnd(decoding); }
