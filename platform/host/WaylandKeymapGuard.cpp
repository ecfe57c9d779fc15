/*
 * Puts a checked layer before one libxkbcommon call: the exported function compares the layout
 * with the key's own count, then forwards to the real function. Both real functions are looked up
 * once, on first use, and kept in one static Library that present() reads too.
 */
#include "platform/host/WaylandKeymapGuard.h"

#include <SDL.h>

#include <cstdint>

namespace {

struct Keymap; // libxkbcommon's struct xkb_keymap
using Keysym = std::uint32_t;
using SymsByLevel = int (*)(Keymap*, std::uint32_t key, std::uint32_t layout,
                            std::uint32_t level, const Keysym** syms);
using LayoutCount = std::uint32_t (*)(Keymap*, std::uint32_t key);

// libxkbcommon's own functions, from the library itself: a look-up through
// its handle never finds the definition below.
struct Library {
    SymsByLevel symsByLevel = nullptr;
    LayoutCount layouts = nullptr;
};

const Library& library() {
    static const Library lib = [] {
        Library l;
        void* object = SDL_LoadObject("libxkbcommon.so.0");
        if (!object) return l;
        l.symsByLevel = reinterpret_cast<SymsByLevel>(
            SDL_LoadFunction(object, "xkb_keymap_key_get_syms_by_level"));
        l.layouts = reinterpret_cast<LayoutCount>(
            SDL_LoadFunction(object, "xkb_keymap_num_layouts_for_key"));
        return l;
    }();
    return lib;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
xkb_keymap_key_get_syms_by_level(Keymap* keymap, std::uint32_t key, std::uint32_t layout,
                                 std::uint32_t level, const Keysym** syms) {
    const Library& lib = library();
    // Without both functions the key has no symbols: a count of 0 and a null list.
    if (!lib.symsByLevel || !lib.layouts) {
        *syms = nullptr;
        return 0;
    }
    // For a key with 1 layout, 0 stays 0, while 1 or 0xFFFFFFFF becomes 0.
    if (layout >= lib.layouts(keymap, key)) layout = 0;
    return lib.symsByLevel(keymap, key, layout, level, syms);
}

bool WaylandKeymapGuard::present() {
    return library().symsByLevel != nullptr;
}
