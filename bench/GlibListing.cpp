// The yardstick of an import: GLib's own listing of the installed
// applications (every desktop entry of XDG_DATA_DIRS read and parsed, as a
// menu of the desktop lists them). Prints how many it found.

#include <gio/gio.h>

#include <cstdio>

int main() {
    GList* all = g_app_info_get_all();
    std::printf("%u\n", g_list_length(all));
    g_list_free_full(all, g_object_unref);
    return 0;
}
