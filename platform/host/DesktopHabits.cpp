/*
 * Reads the desktop's double-click time, drag threshold and key repeat through GIO and keeps them
 * in the installed HostMachine's DesktopHabitsState. takeOn() fills that state, hands the click
 * noted by the previous program to MouseDevice and ends in applyAt(), which turns window-pixel
 * distances into screen pixels. A later change of factor goes through applyAt() alone, without
 * another read of the settings. Until takeOn() has run, applyAt() just stores the factor and
 * noteClick() writes nothing. A missing library, schema or key leaves the values already in the
 * state.
 */
#include "platform/host/DesktopHabits.h"

#include "platform/dos/Dos.h"
#include "platform/host/DesktopHabitsState.h"
#include "platform/host/HostMachine.h"
#include "platform/host/PadRepeat.h"
#include "platform/mouse/MouseDevice.h"

#include <SDL.h>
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
constexpr int defaultDoubleClickMs = DesktopHabitsState::defaultDoubleClickMs;
constexpr int defaultDragThreshold = DesktopHabitsState::defaultDragThreshold;
// GTK's own double-click distance; the desktop offers no setting for it.
constexpr int doubleClickDistance = 5;
constexpr const char* clickNote = "click";

// The habits of the machine the program's top made.
DesktopHabitsState& habits() {
    return HostMachine::installed().habits();
}

// GIO is loaded when the settings are first read, once the first frame is
// shown, not with the program: it brings eight more shared libraries, whose
// loading would lengthen every start of the desk.
struct Gio {
    GSettingsSchemaSource* (*sourceDefault)() = nullptr;
    GSettingsSchema* (*lookup)(GSettingsSchemaSource*, const gchar*, gboolean) = nullptr;
    gboolean (*hasKey)(GSettingsSchema*, const gchar*) = nullptr;
    void (*unrefSchema)(GSettingsSchema*) = nullptr;
    GSettings* (*settingsNew)(const gchar*) = nullptr;
    gboolean (*getBoolean)(GSettings*, const gchar*) = nullptr;
    guint (*getUint)(GSettings*, const gchar*) = nullptr;
    gint (*getInt)(GSettings*, const gchar*) = nullptr;
    void (*unref)(gpointer) = nullptr;
    // One missing function makes the whole table unusable, so this single test covers a call
    // through any of the pointers.
    bool loaded() const {
        return sourceDefault && lookup && hasKey && unrefSchema && settingsNew && getBoolean &&
               getUint && getInt && unref;
    }
};

// F is deduced from the slot, so the cast takes the signature declared in Gio; nothing checks it
// against the library. A name the library lacks gives null, which loaded() then reports.
template <typename F> void bind(void* object, F& function, const char* name) {
    function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
}

// The loader runs once and its result is kept, a failed load included, so later calls do not try
// again. The library is not unloaded, since the stored pointers lead into it.
const Gio& gio() {
    static const Gio loaded = [] {
        Gio g;
        void* object = SDL_LoadObject("libgio-2.0.so.0");
        if (!object) return g;
        bind(object, g.sourceDefault, "g_settings_schema_source_get_default");
        bind(object, g.lookup, "g_settings_schema_source_lookup");
        bind(object, g.hasKey, "g_settings_schema_has_key");
        bind(object, g.unrefSchema, "g_settings_schema_unref");
        bind(object, g.settingsNew, "g_settings_new");
        bind(object, g.getBoolean, "g_settings_get_boolean");
        bind(object, g.getUint, "g_settings_get_uint");
        bind(object, g.getInt, "g_settings_get_int");
        bind(object, g.unref, "g_object_unref");
        return g;
    }();
    return loaded;
}

// Only a schema that is installed, with every key asked, is read: GSettings
// ends the program on one that is not.
bool installed(const char* name, std::initializer_list<const char*> keys) {
    const Gio& g = gio();
    if (!g.loaded()) return false;
    GSettingsSchemaSource* source = g.sourceDefault();
    if (!source) return false;
    // TRUE searches the parent sources too. The schema found is a reference of its own and is
    // released below; the default source is not owned here.
    GSettingsSchema* schema = g.lookup(source, name, TRUE);
    if (!schema) return false;
    bool all = true;
    for (const char* key : keys)
        all = all && g.hasKey(schema, key);
    g.unrefSchema(schema);
    return all;
}

void readKeyboard(DesktopHabitsState& h) {
    if (!installed(keyboardSchema, {"repeat", "delay", "repeat-interval"})) return;
    const Gio& g = gio();
    GSettings* settings = g.settingsNew(keyboardSchema);
    // Repeat switched off is stored as 0 and 0, which the clamps below can never produce: an
    // interval of 5 ms becomes 10.
    if (!g.getBoolean(settings, "repeat"))
        h.repeat = KeyRepeat{0, 0};
    else
        h.repeat =
            KeyRepeat{std::clamp(static_cast<int>(g.getUint(settings, "delay")), 100, 2000),
                      std::clamp(static_cast<int>(g.getUint(settings, "repeat-interval")), 10,
                                 2000)};
    g.unref(settings);
}

void readDesktop(DesktopHabitsState& h) {
    // Comes first because the return below, taken when the mouse settings are missing, would
    // otherwise skip the keyboard.
    readKeyboard(h);
    if (!installed(mouseSchema, {"double-click", "drag-threshold"})) return;
    const Gio& g = gio();
    GSettings* settings = g.settingsNew(mouseSchema);
    h.doubleClickMs = std::clamp(g.getInt(settings, "double-click"), 100, 2000);
    h.dragThreshold = std::clamp(g.getInt(settings, "drag-threshold"), 1, 50);
    g.unref(settings);
}

} // namespace

void DesktopHabits::takeOn() {
    DesktopHabitsState& h = habits();
    // Must be set before applyAt() at the end, which hands nothing to the mouse while it is false.
    h.taken = true;
    readDesktop(h);
    unsigned long long ms = 0;
    int x = 0, y = 0, windowX = -1, windowY = -1;
    const std::string note = Dos::sharedNote(clickNote);
    // Reads the fields in the order noteClick() writes them: "81234 100 60 300 180" gives 5,
    // "81234 100 60" gives 3. An empty note gives fewer than 3, and no click is handed on.
    const int fields =
        std::sscanf(note.c_str(), "%llu %d %d %d %d", &ms, &x, &y, &windowX, &windowY);
    if (fields < 5) windowX = windowY = -1; // an older note says only the screen point
    if (fields >= 3)
        MouseDevice::setActedClick(MouseDevice::Click{ms, static_cast<std::int16_t>(x),
                                                      static_cast<std::int16_t>(y), windowX,
                                                      windowY});
    // Taken on once the window is shown: at the factor it was laid out at.
    applyAt(h.factor);
}

void DesktopHabits::applyAt(int factor) {
    DesktopHabitsState& h = habits();
    h.factor = factor;
    if (!h.taken) return;
    // A factor below 1 counts as 1, which also avoids dividing by zero. The divisions round down:
    // at factor 3 a threshold of 8 becomes 2 and the distance 5 becomes 1; at factor 6 the
    // distance would be 0 and is raised to 1. The last argument stays in window pixels.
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

// Before takeOn() this gives the defaults set in DesktopHabitsState.
KeyRepeat DesktopHabits::keyRepeat() {
    return habits().repeat;
}

unsigned long long DesktopHabits::now() {
    using namespace std::chrono;
    // A steady clock does not jump when the calendar time is set, so the time between two clicks
    // stays true.
    return static_cast<unsigned long long>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
