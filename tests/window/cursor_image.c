/* Prints the pointer's shape as the X server shows it now, one line:
 * "WIDTHxHEIGHT hot X,Y sum HEX", HEX a hash of its pixels, so that two
 * shapes can be told apart by comparing lines; with a file name, also
 * writes the picture there as a PAM (ImageMagick reads it) to look at.
 * Usage: cursor_image [FILE.pam]   (DISPLAY from the environment)
 * Exit 0 read, 1 no display or no XFixes. */
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdint.h>
#include <stdio.h>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cursor_image: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        fprintf(stderr, "cursor_image: the X server has no XFixes\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) {
        fprintf(stderr, "cursor_image: no cursor image\n");
        return 1;
    }
    /* FNV-1a over the pixels (32-bit ARGB, in unsigned longs). */
    uint64_t hash = 1469598103934665603ull;
    int count = image->width * image->height;
    for (int i = 0; i < count; ++i) {
        uint32_t pixel = (uint32_t)image->pixels[i];
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (pixel >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ull;
        }
    }
    printf("%dx%d hot %d,%d sum %016llx\n", image->width, image->height, image->xhot,
           image->yhot, (unsigned long long)hash);
    if (argc > 1) {
        FILE* out = fopen(argv[1], "wb");
        if (out) {
            fprintf(out, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                    image->width, image->height);
            for (int i = 0; i < count; ++i) {
                uint32_t pixel = (uint32_t)image->pixels[i];
                unsigned char rgba[4] = {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF,
                                         pixel >> 24};
                fwrite(rgba, 1, 4, out);
            }
            fclose(out);
        }
    }
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
