/*
 * Turns a picture file into rows of 0xRRGGBB pixels and such rows into a PNG file, with a 24-bit
 * SDL surface as the go-between in both directions. Each call first asks library() for the
 * function it needs and gives up when that pointer is null. The surfaces made on the way belong to
 * the call and are freed on its failure paths too.
 */
#include "platform/host/ImageCodec.h"

#include <SDL.h>

namespace {

// The host's image library is loaded on first use, not with the program: it
// brings a dozen more shared libraries (PNG, JPEG, TIFF, WebP and theirs)
// whose loading would lengthen every start of the desk, which needs a
// picture only for a PCX background or a screenshot.
struct ImageLibrary {
    using Load = SDL_Surface* (*)(const char* file);
    using SavePng = int (*)(SDL_Surface* surface, const char* file);
    Load load = nullptr;
    SavePng savePng = nullptr;
};

// The static is filled on the first call and kept for the run, so a failed load is remembered and
// not tried again. One function may be found without the other, which is why each caller tests its
// own pointer.
const ImageLibrary& library() {
    static const ImageLibrary loaded = [] {
        ImageLibrary lib;
        void* object = nullptr;
        for (const char* name : {"libSDL2_image-2.0.so.0", "libSDL2_image.so"})
            if (!object) object = SDL_LoadObject(name);
        if (!object) return lib;
        lib.load = reinterpret_cast<ImageLibrary::Load>(SDL_LoadFunction(object, "IMG_Load"));
        lib.savePng =
            reinterpret_cast<ImageLibrary::SavePng>(SDL_LoadFunction(object, "IMG_SavePNG"));
        // The library is never unloaded, since both pointers lead into it.
        return lib;
    }();
    return loaded;
}

} // namespace

bool ImageCodec::decode(const std::string& hostPath, RgbImage& image) {
    if (!library().load) return false;
    SDL_Surface* loaded = library().load(hostPath.c_str());
    if (!loaded) return false;
    // RGB24 puts red, green and blue in that byte order in memory on every machine, so the loop
    // below needs to know one layout only.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    RgbImage out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.pixels.resize(static_cast<std::size_t>(rgb->w) * rgb->h);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        // Rows are stepped by pitch, not by 3 * width, because SDL may pad them: 5 pixels take 15
        // bytes but a row may take 16.
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const std::uint8_t* p = row + 3 * x;
            out.pixels[static_cast<std::size_t>(y) * rgb->w + x] =
                static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    // Handed over only once complete, so a failed call leaves the caller's picture as it was.
    image = std::move(out);
    return true;
}

bool ImageCodec::savePng(const std::string& hostPath, const RgbImage& image) {
    // The pixels must number at least width * height, as the loop indexes them by those two alone.
    if (image.width <= 0 || image.height <= 0 || !library().savePng) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    SDL_LockSurface(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t c = image.pixels[static_cast<std::size_t>(y) * image.width + x];
            row[3 * x] = static_cast<std::uint8_t>(c >> 16);
            row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(c);
        }
    }
    SDL_UnlockSurface(surface);
    int result = library().savePng(surface, hostPath.c_str());
    SDL_FreeSurface(surface);
    return result == 0;
}
