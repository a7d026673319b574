// The browser's own picture decoder, for the pictures the game prepares at
// start-up (preparePicture, pictures.cpp): the browser decodes the file on
// its own threads (createImageBitmap), draws it once into a canvas of its
// size, and the game takes its pixels over a band of rows at a time, so no
// task of the page holds it for the whole picture. Only PNGs whose pixels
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
// the decoded picture until drawn, then the canvas's context it was drawn
// into.
// clang-format off
EM_JS(int, pageDecodeStart, (const std::uint8_t* bytes, int size), {
    if (typeof createImageBitmap != 'function' || typeof OffscreenCanvas != 'function') return -1;
    const decodings = Module.pictureDecodings || (Module.pictureDecodings = { next: 1, all: new Map() });
    const number = decodings.next++;
    const decoding = { state: 0, bitmap: null, context: null, width: 0, height: 0 };
    decodings.all.set(number, decoding);
    const file = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
    createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' }).then((bitmap) => {
        if (decodings.all.get(number) !== decoding) return bitmap.close();
        decoding.bitmap = bitmap;
        decoding.state = 1;
    }, () => { decoding.state = -1; });
    return number;
});

// Once decoded, the picture is drawn into its canvas here, in a call of its
// own, before any of its rows are read.
EM_JS(int, pageDecodeState, (int number, int* size), {
    const decoding = Module.pictureDecodings && Module.pictureDecodings.all.get(number);
    if (!decoding) return -1;
    if (decoding.state === 1 && !decoding.context) {
        try {
            const bitmap = decoding.bitmap;
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = canvas.getContext('2d', { willReadFrequently: true });
            context.drawImage(bitmap, 0, 0);
            decoding.context = context;
            decoding.width = bitmap.width;
            decoding.height = bitmap.height;
        } catch (error) {
            decoding.state = -1;
        }
        if (decoding.bitmap) decoding.bitmap.close();
        decoding.bitmap = null;
    }
    HEAP32[size >> 2] = decoding.width;
    HEAP32[(size >> 2) + 1] = decoding.height;
    return decoding.state;
});

EM_JS(int, pageDecodeRows, (int number, int from, int count, std::uint8_t* rgba), {
    const decoding = Module.pictureDecodings && Module.pictureDecodings.all.get(number);
    if (!decoding || !decoding.context) return 0;
    try {
        const rows = decoding.context.getImageData(0, from, decoding.width, count);
        HEAPU8.set(rows.data, rgba);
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
