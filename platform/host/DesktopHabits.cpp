#include "platform/host/DesktopHabits.h"

#include "platform/dos/Dos.h"
#include "platform/mouse/MouseDevice.h"

#include <gio/gio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The desktop's names and the defaults its settings ship with.
constexpr const char* mouseSchema = "org.gnome.desktop.peripherals.mouse";
constexpr int defaultDoubleClickMs = 400;
constexpr int defaultDragThreshold = 8;
// GTK's own double-click distance; the desktop offers no setting for it.
constexpr int doubleClickDistance = 5;
constexpr const char* clickNote = "click";

struct Habits {
    bool taken = false;
    int doubleClickMs = defaultDoubleClickMs;
    int dragThreshold = defaultDragThreshold;
};

Habits& habits() {
    static Habits h;
    return h;
}

// Only a schema that is installed is asked: GSettings ends the program on
// one that is not.
void readDesktop(Habits& h) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, mouseSchema, TRUE);
    if (!schema) return;
    const bool both = g_settings_schema_has_key(schema, "double-click") &&
                      g_settings_schema_has_key(schema, "drag-threshold");
    g_settings_schema_unref(schema);
    if (!both) return;
    GSettings* settings = g_settings_new(mouseSchema);
    h.doubleClickMs = std::clamp(g_settings_get_int(settings, "double-click"), 100, 2000);
    h.dragThreshold = std::clamp(g_settings_get_int(settings, "drag-threshold"), 1, 50);
    g_object_unref(settings);
}

} // namespace

void DesktopHabits::takeOn() {
    Habits& h = habits();
    h.taken = true;
    readDesktop(h);
    unsigned long long ms = 0;
    int x = 0, y = 0;
    const std::string note = Dos::sharedNote(clickNote);
    if (std::sscanf(note.c_str(), "%llu %d %d", &ms, &x, &y) == 3)
        MouseDevice::setActedClick(
            MouseDevice::Click{ms, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    applyAt(1);
}

void DesktopHabits::applyAt(int factor) {
    const Habits& h = habits();
    if (!h.taken) return;
    const int f = std::max(1, factor);
    MouseDevice::setHabits(PointerHabits{h.doubleClickMs, std::max(1, doubleClickDistance / f),
                                         std::max(1, h.dragThreshold / f)});
}

void DesktopHabits::noteClick(int screenX, int screenY, unsigned long long ms) {
    if (!habits().taken) return;
    Dos::setSharedNote(clickNote, std::to_string(ms) + " " + std::to_string(screenX) + " " +
                                      std::to_string(screenY));
}

unsigned long long DesktopHabits::now() {
    using namespace std::chrono;
    return static_cast<unsigned long long>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
