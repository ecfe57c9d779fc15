#include "platform/host/DesktopHabits.h"

#include "platform/dos/Dos.h"
#include "platform/host/PadRepeat.h"
#include "platform/mouse/MouseDevice.h"

#include <gio/gio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// The desktop's names and the defaults its settings ship with.
constexpr const char* mouseSchema = "org.gnome.desktop.peripherals.mouse";
constexpr const char* keyboardSchema = "org.gnome.desktop.peripherals.keyboard";
constexpr int defaultDoubleClickMs = 400;
constexpr int defaultDragThreshold = 8;
// GTK's own double-click distance; the desktop offers no setting for it.
constexpr int doubleClickDistance = 5;
constexpr const char* clickNote = "click";

struct Habits {
    bool taken = false;
    int doubleClickMs = defaultDoubleClickMs;
    int dragThreshold = defaultDragThreshold;
    KeyRepeat repeat{PadRepeat::defaultDelayMs, PadRepeat::defaultIntervalMs};
};

Habits& habits() {
    static Habits h;
    return h;
}

// Only a schema that is installed, with every key asked, is read: GSettings
// ends the program on one that is not.
bool installed(const char* name, std::initializer_list<const char*> keys) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, name, TRUE);
    if (!schema) return false;
    bool all = true;
    for (const char* key : keys)
        all = all && g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    return all;
}

void readKeyboard(Habits& h) {
    if (!installed(keyboardSchema, {"repeat", "delay", "repeat-interval"})) return;
    GSettings* settings = g_settings_new(keyboardSchema);
    if (!g_settings_get_boolean(settings, "repeat"))
        h.repeat = KeyRepeat{0, 0};
    else
        h.repeat = KeyRepeat{
            std::clamp(static_cast<int>(g_settings_get_uint(settings, "delay")), 100, 2000),
            std::clamp(static_cast<int>(g_settings_get_uint(settings, "repeat-interval")), 10,
                       2000)};
    g_object_unref(settings);
}

void readDesktop(Habits& h) {
    readKeyboard(h);
    if (!installed(mouseSchema, {"double-click", "drag-threshold"})) return;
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
    int x = 0, y = 0, windowX = -1, windowY = -1;
    const std::string note = Dos::sharedNote(clickNote);
    const int fields =
        std::sscanf(note.c_str(), "%llu %d %d %d %d", &ms, &x, &y, &windowX, &windowY);
    if (fields < 5) windowX = windowY = -1; // an older note says only the screen point
    if (fields >= 3)
        MouseDevice::setActedClick(MouseDevice::Click{ms, static_cast<std::int16_t>(x),
                                                      static_cast<std::int16_t>(y), windowX,
                                                      windowY});
    applyAt(1);
}

void DesktopHabits::applyAt(int factor) {
    const Habits& h = habits();
    if (!h.taken) return;
    const int f = std::max(1, factor);
    MouseDevice::setHabits(PointerHabits{h.doubleClickMs, std::max(1, doubleClickDistance / f),
                                         std::max(1, h.dragThreshold / f), doubleClickDistance});
}

void DesktopHabits::noteClick(int screenX, int screenY, int windowX, int windowY,
                              unsigned long long ms) {
    if (!habits().taken) return;
    Dos::setSharedNote(clickNote, std::to_string(ms) + " " + std::to_string(screenX) + " " +
                                      std::to_string(screenY) + " " + std::to_string(windowX) +
                                      " " + std::to_string(windowY));
}

KeyRepeat DesktopHabits::keyRepeat() {
    return habits().repeat;
}

unsigned long long DesktopHabits::now() {
    using namespace std::chrono;
    return static_cast<unsigned long long>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
