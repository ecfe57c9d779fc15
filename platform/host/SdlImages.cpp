#include "platform/host/SdlImages.h"

#include "platform/host/PictureSize.h"
#include "platform/os/HostFiles.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace {

// The host's image library is loaded on first use, not with the program: it
// brings a dozen more shared libraries (PNG, JPEG, TIFF, WebP and theirs)
// whose loading would lengthen every start of the desk, which needs a
// picture only for a PCX background or a screenshot.
struct ImageLibrary {
    using Load = SDL_Surface* (*)(const char* file);
    using LoadTyped = SDL_Surface* (*)(SDL_RWops* source, int freeSource, const char* type);
    using SavePng = int (*)(SDL_Surface* surface, const char* file);
    using IsSvg = int (*)(SDL_RWops* source);
    using LoadSizedSvg = SDL_Surface* (*)(SDL_RWops* source, int width, int height);
    using LoadFrom = SDL_Surface* (*)(SDL_RWops* source);
    Load load = nullptr;
    LoadTyped loadTyped = nullptr;
    SavePng savePng = nullptr;
    IsSvg isSvg = nullptr;
    LoadSizedSvg loadSizedSvg = nullptr;
    IsSvg isPng = nullptr;
    LoadFrom loadPng = nullptr;
};

const ImageLibrary& library() {
    static const ImageLibrary loaded = [] {
        ImageLibrary lib;
        void* object = nullptr;
        for (const char* name : {"libSDL2_image-2.0.so.0", "libSDL2_image.so"})
            if (!object) object = SDL_LoadObject(name);
        if (!object) return lib;
        lib.load = reinterpret_cast<ImageLibrary::Load>(SDL_LoadFunction(object, "IMG_Load"));
        lib.loadTyped =
            reinterpret_cast<ImageLibrary::LoadTyped>(SDL_LoadFunction(object, "IMG_LoadTyped_RW"));
        lib.savePng =
            reinterpret_cast<ImageLibrary::SavePng>(SDL_LoadFunction(object, "IMG_SavePNG"));
        // Sized drawings came with version 2.6; an older library renders
        // them at their own size.
        lib.isSvg = reinterpret_cast<ImageLibrary::IsSvg>(SDL_LoadFunction(object, "IMG_isSVG"));
        lib.loadSizedSvg = reinterpret_cast<ImageLibrary::LoadSizedSvg>(
            SDL_LoadFunction(object, "IMG_LoadSizedSVG_RW"));
        lib.isPng = reinterpret_cast<ImageLibrary::IsSvg>(SDL_LoadFunction(object, "IMG_isPNG"));
        lib.loadPng =
            reinterpret_cast<ImageLibrary::LoadFrom>(SDL_LoadFunction(object, "IMG_LoadPNG_RW"));
        return lib;
    }();
    return loaded;
}

std::string extensionOf(const std::string& hostPath) {
    const std::size_t slash = hostPath.find_last_of('/');
    const std::size_t dot = hostPath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return hostPath.substr(dot + 1);
}

// Decoded from the bytes already read and measured, never from the file
// again: what was measured is what is decoded. A PNG, the usual icon, is
// read as one at once: the library's general load would first ask each of a
// dozen other formats whether it is theirs. A drawing is rendered at the
// width asked for.
//
// Pictures are decoded on several threads at once by an import. The PNG
// decoder keeps nothing between pictures, so PNGs (once the first has set
// the library up) decode side by side; the other decoders, some of which
// keep state of their own (XPM's line buffer), take turns.
SDL_Surface* loadSurface(const std::string& bytes, const std::string& extension,
                         const PictureSize::Measure& measure, int svgWidth) {
    static std::mutex oneAtATime;
    static std::atomic<bool> pngReady{false};
    const ImageLibrary& lib = library();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    SDL_Surface* loaded = nullptr;
    const bool png = measure.kind != PictureSize::Kind::Drawing && lib.isPng && lib.loadPng &&
                     lib.isPng(source);
    if (png && pngReady.load(std::memory_order_acquire)) {
        loaded = lib.loadPng(source);
    } else {
        const std::lock_guard<std::mutex> turn(oneAtATime);
        if (measure.kind == PictureSize::Kind::Drawing && svgWidth > 0 && lib.loadSizedSvg)
            loaded = lib.loadSizedSvg(source, svgWidth, 0);
        else if (png)
            loaded = lib.loadPng(source);
        else
            loaded = lib.loadTyped(source, 0, extension.c_str());
        if (png) pngReady.store(true, std::memory_order_release);
    }
    SDL_RWclose(source);
    return loaded;
}

} // namespace

bool SdlImages::decode(const std::string& hostPath, RgbImage& image, int svgWidth) {
    if (!library().loadTyped) return false;
    // Only a regular file is read (a pipe would never end), and only as far
    // as a picture of the largest size may need; its header must claim a
    // size within the bound before a decoder sees it.
    std::string bytes;
    if (!HostFiles::readWhole(hostPath, bytes, largestFile)) return false;
    const std::string extension = extensionOf(hostPath);
    const PictureSize::Measure measure = PictureSize::measure(bytes, extension);
    if (measure.kind == PictureSize::Kind::Drawing && bytes.size() > largestDrawing) return false;
    if (!PictureSize::fits(measure, largestSide, svgWidth)) return false;
    SDL_Surface* loaded = loadSurface(bytes, extension, measure, svgWidth);
    if (!loaded) return false;
    if (loaded->w > largestSide || loaded->h > largestSide) {
        SDL_FreeSurface(loaded);
        return false;
    }
    // A colour key (XPM's "None", GIF's transparent index) becomes alpha 0 in
    // the conversion.
    const bool transparent =
        SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded) == SDL_TRUE;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    RgbImage out;
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t count = static_cast<std::size_t>(rgba->w) * rgba->h;
    out.pixels.resize(count);
    if (transparent) out.alpha.resize(count);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            const std::size_t at = static_cast<std::size_t>(y) * rgba->w + x;
            out.pixels[at] = static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
            if (transparent) out.alpha[at] = p[3];
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    image = std::move(out);
    return true;
}

bool SdlImages::savePng(const std::string& hostPath, const RgbImage& image) {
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

void SdlImages::useForIcons() {
    ImageCodec::use([](const std::string& hostPath, RgbImage& image,
                       int svgWidth) { return decode(hostPath, image, svgWidth); },
                    savePng);
}
