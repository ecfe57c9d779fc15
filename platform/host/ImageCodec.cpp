#include "platform/host/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

bool ImageCodec::decode(const std::string& hostPath, RgbImage& image) {
    SDL_Surface* loaded = IMG_Load(hostPath.c_str());
    if (!loaded) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return false;
    RgbImage out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.pixels.resize(static_cast<std::size_t>(rgb->w) * rgb->h);
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x) {
            const std::uint8_t* p = row + 3 * x;
            out.pixels[static_cast<std::size_t>(y) * rgb->w + x] =
                static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
        }
    }
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    image = std::move(out);
    return true;
}

bool ImageCodec::savePng(const std::string& hostPath, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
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
    int result = IMG_SavePNG(surface, hostPath.c_str());
    SDL_FreeSurface(surface);
    return result == 0;
}
