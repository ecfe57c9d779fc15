// The guard around libxkbcommon's look-up of a key's symbols, asked as SDL
// 2.26 asks for a virtual keyboard's held key before the compositor named
// a layout: "no layout" on a keymap of one nameless layout, as wtype makes.
// Without the guard libxkbcommon reads past the key's table (a wrong answer,
// a crash, or in the sanitizer build a report).

#include "platform/host/WaylandKeymapGuard.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

// Two keys and no layout name, the way virtual keyboards describe themselves.
constexpr const char* virtualKeymap = R"keymap(xkb_keymap {
xkb_keycodes "(unnamed)" { minimum = 8; maximum = 10; <K1> = 9; <K2> = 10; };
xkb_types "(unnamed)" { include "complete" };
xkb_compatibility "(unnamed)" { include "complete" };
xkb_symbols "(unnamed)" { key <K1> {[ h ]}; key <K2> {[ Alt_L ]}; };
};
)keymap";

TEST(WaylandKeymapGuard, AKeyAskedInNoLayoutAnswersFromItsFirst) {
    ASSERT_TRUE(WaylandKeymapGuard::present());
    const std::unique_ptr<xkb_context, void (*)(xkb_context*)> context(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
    ASSERT_TRUE(context);
    const std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap(
        xkb_keymap_new_from_string(context.get(), virtualKeymap, XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS),
        xkb_keymap_unref);
    ASSERT_TRUE(keymap);
    ASSERT_EQ(xkb_keymap_layout_get_name(keymap.get(), 0), nullptr);
    const struct {
        xkb_keycode_t key;
        xkb_layout_index_t layout;
        xkb_keysym_t sym;
    } cases[] = {
        {9, 0, XKB_KEY_h},
        {9, XKB_LAYOUT_INVALID, XKB_KEY_h},
        {10, XKB_LAYOUT_INVALID, XKB_KEY_Alt_L},
        {10, 1, XKB_KEY_Alt_L},
    };
    for (const auto& c : cases) {
        const xkb_keysym_t* syms = nullptr;
        ASSERT_EQ(xkb_keymap_key_get_syms_by_level(keymap.get(), c.key, c.layout, 0, &syms), 1)
            << "key " << c.key << ", layout " << c.layout;
        EXPECT_EQ(syms[0], c.sym) << "key " << c.key << ", layout " << c.layout;
    }
    // A key the keymap does not have has no symbols, in any layout.
    const xkb_keysym_t* none = nullptr;
    EXPECT_EQ(xkb_keymap_key_get_syms_by_level(keymap.get(), 40, XKB_LAYOUT_INVALID, 0, &none), 0);
}

} // namespace
