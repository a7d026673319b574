// The pictures the game loaded: each file is checked and kept as it is on
// disk (a few KiB to a few hundred), and decoded only when it is first drawn,
// into a cache with a bound. A picture pushed out of the cache is decoded
// again from its file's bytes the next time it is drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/host_decodable.h"
#include "platform/platform.h"
#include "platform/platform_state.h"

namespace {

// The decoded pictures kept at once, in bytes: a frame draws at most a view
// (1.25 MiB), a close-up and the fifteen icons, so this keeps a whole room's
// views and the bar decoded while the memory stays small.
constexpr std::size_t DecodedBudget = 24u << 20;
// A picture file larger than this is no picture of the game.
constexpr std::size_t MaxFileBytes = 16u << 20;

struct Picture {
    std::string onItsWay;            // the file's path while it has not arrived
    std::vector<std::uint8_t> file;  // the file's bytes, as loaded
    int width;                       // from the file's header
    int height;
    SDL_Surface* decoded = nullptr;  // while in the cache
    std::uint64_t lastUse = 0;       // the drawing count when last drawn
    bool broken = false;             // the file's data could not be decoded
};

std::vector<Picture> pictures;
std::size_t decodedBytes = 0;
std::uint64_t useCount = 0;

// The picture that preparePicture has the host decode, and how far its
// pixels have been taken over.
struct Preparing {
    int picture = -1;  // its index, or -1 for none
    int decoding = -1;
    SDL_Surface* surface = nullptr;  // filled a band of rows a call
    int row = 0;                     // the next row to take
};
Preparing preparing;
// The rows taken over in one call: a tenth of the title.
constexpr int PreparedRowsAtOnce = 60;

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}
int bigEndian16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// A regular file's bytes; false for anything else (a FIFO, a device, a
// folder), checked on the opened file without blocking, or when unreadable.
bool readRegularFile(const char* path, std::vector<std::uint8_t>& bytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
              static_cast<std::size_t>(info.st_size) <= MaxFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got <= 0) ok = false;
            done += got > 0 ? static_cast<std::size_t>(got) : 0;
        }
    }
    close(fd);
    return ok;
}

// The size a PNG or JPEG file declares in its header, without decoding it;
// false when the bytes are neither.
bool declaredSize(const std::vector<std::uint8_t>& f, int& width, int& height) {
    static constexpr std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() >= 24 && std::equal(PngSignature, PngSignature + 8, f.begin())) {
        if (f[12] != 'I' || f[13] != 'H' || f[14] != 'D' || f[15] != 'R') return false;
        std::uint32_t w = bigEndian32(&f[16]);
        std::uint32_t h = bigEndian32(&f[20]);
        if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (f.size() < 4 || f[0] != 0xFF || f[1] != 0xD8) return false;
    // JPEG: walk the segments up to the frame header (SOF0..SOF15 but for
    // DHT C4, JPG C8 and DAC CC), which holds the height and the width.
    std::size_t at = 2;
    while (at + 4 <= f.size()) {
        if (f[at] != 0xFF) return false;
        std::uint8_t marker = f[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // image end or data before a frame
        int length = bigEndian16(&f[at + 2]);
        if (length < 2) return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            if (at + 9 > f.size()) return false;
            height = bigEndian16(&f[at + 5]);
            width = bigEndian16(&f[at + 7]);
            return width > 0 && height > 0;
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return false;
}

std::size_t surfaceBytes(const SDL_Surface* surface) {
    return static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
}

void forget(Picture& picture) {
    if (!picture.decoded) return;
    decodedBytes -= surfaceBytes(picture.decoded);
    SDL_FreeSurface(picture.decoded);
    picture.decoded = nullptr;
}

// Makes room for `bytes` more by dropping the pictures drawn longest ago.
void makeRoom(std::size_t bytes) {
    while (decodedBytes + bytes > DecodedBudget) {
        Picture* oldest = nullptr;
        for (Picture& p : pictures)
            if (p.decoded && (!oldest || p.lastUse < oldest->lastUse)) oldest = &p;
        if (!oldest) return;
        forget(*oldest);
    }
}

// The file's pixels in the back buffer's format, made opaque (pictures cover
// their whole rectangle: their own alpha is not used, and an opaque draw is
// a plain copy); null when the data cannot be decoded or is not the size
// its header declared.
SDL_Surface* decode(const Picture& picture) {
    SDL_RWops* source =
        SDL_RWFromConstMem(picture.file.data(), static_cast<int>(picture.file.size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return nullptr;
    if (converted->w != picture.width || converted->h != picture.height) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    for (int y = 0; y < converted->h; ++y) {
        auto* pixels =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(converted->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * converted->pitch);
        for (int x = 0; x < converted->w; ++x) pixels[x] |= 0xFF000000;
    }
    return converted;
}

// A frame-sized surface whose pixels are not written yet: preparePicture
// writes them a band at a time, so that the first writes to fresh memory
// are spread too. The surface owns its pixels as one SDL made would.
SDL_Surface* unwrittenSurface(int width, int height) {
    void* pixels =
        SDL_malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (!pixels) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;  // SDL_FreeSurface frees the pixels too
    return surface;
}

void stopPreparing() {
    if (preparing.decoding >= 0) hostDecodeEnd(preparing.decoding);
    if (preparing.surface) SDL_FreeSurface(preparing.surface);
    preparing = Preparing{};
}

// Reads and checks the picture's file: false, with one warning, when it
// cannot be used (a picture that cannot be used counts as missing).
bool readPicture(const char* path, int width, int height, Picture& picture) {
    auto missing = [path](const char* why) {
        std::fprintf(stderr, "warning: %s: %s\n", path, why);
        return false;
    };
    if (!readRegularFile(path, picture.file)) return missing("missing or not a regular file");
    if (!declaredSize(picture.file, picture.width, picture.height))
        return missing("not a PNG or JPEG picture");
    // The size is checked before anything is decoded: a damaged or foreign
    // file declaring a huge size costs nothing.
    if (width > 0 && (picture.width != width || picture.height != height))
        return missing("not the size the game draws it at");
    picture.file.shrink_to_fit();
    return true;
}

// A picture whose file has not arrived: asks for it, and reads it once it
// is there. False while it is still on its way.
bool arrived(Picture& picture) {
    if (hostFileOnItsWay(picture.onItsWay.c_str())) {
        hostFileNeeded(picture.onItsWay.c_str());  // a host may bring it at once
        if (hostFileOnItsWay(picture.onItsWay.c_str())) return false;
    }
    const std::string path = std::move(picture.onItsWay);
    picture.onItsWay.clear();
    // Its size was promised at loading; a file that breaks the promise is
    // drawn as nothing, like a missing one.
    if (!readPicture(path.c_str(), picture.width, picture.height, picture)) picture.broken = true;
    return true;
}

}  // namespace

Handle loadPicture(const char* path, int width, int height) {
    if (!platform.started || !path) return NoHandle;
    hostWhileLoading();
    Picture picture;
    if (width > 0 && hostFileOnItsWay(path)) {
        // Taken at its catalogue size and read when it arrives.
        picture.onItsWay = path;
        picture.width = width;
        picture.height = height;
    } else if (!readPicture(path, width, height, picture)) {
        return NoHandle;
    }
    pictures.push_back(std::move(picture));
    return makeHandle(HandleKind::Image, static_cast<int>(pictures.size()) - 1);
}

Handle loadImage(const char* path, int) { return loadPicture(path, 0, 0); }

int preparePicture(Handle image) {
    const int index = handleIndex(HandleKind::Image, image);
    if (index < 0 || index >= static_cast<int>(pictures.size())) return 0;
    Picture& picture = pictures[static_cast<std::size_t>(index)];
    if (!picture.onItsWay.empty() || picture.decoded || picture.broken) {
        if (preparing.picture == index) stopPreparing();
        return 0;
    }
    // Where the host cannot help, the game decodes the picture now, as a
    // drawing would.
    auto decodeHere = [image] {
        stopPreparing();
        pictureSurface(image);
        return 0;
    };
    if (preparing.picture != index) {
        stopPreparing();
        if (!hostMayDecode(picture.file.data(), picture.file.size())) return decodeHere();
        preparing.decoding = hostDecodeStart(picture.file.data(), picture.file.size());
        if (preparing.decoding < 0) return decodeHere();
        preparing.picture = index;
        return 1;
    }
    if (!preparing.surface) {
        int width = 0;
        int height = 0;
        const int state = hostDecodeState(preparing.decoding, &width, &height);
        if (state == 0) return 2;
        if (state < 0 || width != picture.width || height != picture.height) return decodeHere();
        preparing.surface = unwrittenSurface(width, height);
        return preparing.surface ? 1 : decodeHere();
    }
    // A band of rows, from the host's R, G, B, A bytes to opaque ARGB words
    // in place: red and blue change places.
    SDL_Surface* surface = preparing.surface;
    const int rows = std::min(PreparedRowsAtOnce, surface->h - preparing.row);
    auto* band = static_cast<std::uint8_t*>(surface->pixels) +
                 static_cast<std::ptrdiff_t>(preparing.row) * surface->pitch;
    if (!hostDecodeRows(preparing.decoding, preparing.row, rows, band)) return decodeHere();
    auto* words = reinterpret_cast<std::uint32_t*>(band);
    for (std::size_t i = 0, n = static_cast<std::size_t>(rows) * surface->w; i < n; ++i) {
        const std::uint32_t p = words[i];
        words[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
    preparing.row += rows;
    if (preparing.row < surface->h) return 1;
    preparing.surface = nullptr;
    stopPreparing();
    makeRoom(surfaceBytes(surface));
    picture.decoded = surface;
    picture.lastUse = ++useCount;
    decodedBytes += surfaceBytes(surface);
    return 0;
}

const SDL_Surface* pictureSurface(Handle image) {
    int index = handleIndex(HandleKind::Image, image);
    if (index < 0 || index >= static_cast<int>(pictures.size())) return nullptr;
    Picture& picture = pictures[static_cast<std::size_t>(index)];
    picture.lastUse = ++useCount;
    if (!picture.onItsWay.empty() && !arrived(picture)) {
        platform.pictureOnItsWay = true;
        return nullptr;
    }
    if (picture.decoded || picture.broken) return picture.decoded;
    makeRoom(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) *
             4);
    picture.decoded = decode(picture);
    if (!picture.decoded) {
        picture.broken = true;  // drawn as nothing, like a missing file
        return nullptr;
    }
    decodedBytes += surfaceBytes(picture.decoded);
    return picture.decoded;
}

void releaseImages() {
    stopPreparing();
    for (Picture& picture : pictures) forget(picture);
    pictures.clear();
    decodedBytes = 0;
    useCount = 0;
}
