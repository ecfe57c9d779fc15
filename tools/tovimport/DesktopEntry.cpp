/*
 * Reads one desktop entry file through GLib and decides whether its application is to be shown.
 * The checks run in a fixed order, and the first that fails sets skipReason and ends the reading
 * with false, so an entry with several grounds for being left out reports just the first. The
 * fields are filled along the way, and those after a failed check keep what they held before. The
 * lookup helpers turn a missing key into an empty or false value, so that optional keys need no
 * handling of their own.
 */
#include "tools/tovimport/DesktopEntry.h"

#include "tools/tovimport/ExecLine.h"

#include <glib.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* group = G_KEY_FILE_DESKTOP_GROUP;

// Lets the key file be freed on every early return of read().
struct KeyFileDeleter {
    void operator()(GKeyFile* k) const { g_key_file_free(k); }
};

// Only keys that are there are asked for: GLib translates the message of
// a missing key, made even when no one takes it, and its translation table
// is shared by every thread (entries are read several at a time).
bool has(GKeyFile* keys, const std::string& key) {
    return g_key_file_has_key(keys, group, key.c_str(), nullptr) == TRUE;
}

// A missing key and an unreadable value both come back as an empty string.
std::string stringOf(GKeyFile* keys, const char* key) {
    if (!has(keys, key)) return {};
    gchar* value = g_key_file_get_string(keys, group, key, nullptr);
    std::string out = value ? value : "";
    g_free(value);
    return out;
}

bool booleanOf(GKeyFile* keys, const char* key) {
    return has(keys, key) && g_key_file_get_boolean(keys, group, key, nullptr) == TRUE;
}

// Empty elements are dropped: "A;;B;" gives A and B.
std::vector<std::string> listOf(GKeyFile* keys, const char* key) {
    std::vector<std::string> out;
    if (!has(keys, key)) return out;
    gchar** values = g_key_file_get_string_list(keys, group, key, nullptr, nullptr);
    for (gchar** v = values; v && *v; ++v)
        if (**v) out.emplace_back(*v);
    g_strfreev(values);
    return out;
}

// The key in the first of the user's languages that the entry has, as
// g_key_file_get_locale_string finds it ("Name[de_DE]", "Name[de]", ...,
// then "Name"); the key itself when there is none.
std::string localizedKey(GKeyFile* keys, const char* key) {
    for (const gchar* const* language = g_get_language_names(); *language; ++language) {
        const std::string candidate = std::string(key) + "[" + *language + "]";
        if (has(keys, candidate)) return candidate;
    }
    return key;
}

// Null when the key is missing or holds nothing GLib can read.
gchar* localeString(GKeyFile* keys, const char* key) {
    // Unlike localizedKey, this goes on to the next language when a value is there but cannot be
    // read. The caller frees the result with g_free.
    for (const gchar* const* language = g_get_language_names(); *language; ++language) {
        const std::string candidate = std::string(key) + "[" + *language + "]";
        if (!has(keys, candidate)) continue;
        if (gchar* value = g_key_file_get_string(keys, group, candidate.c_str(), nullptr))
            return value;
    }
    return has(keys, key) ? g_key_file_get_string(keys, group, key, nullptr) : nullptr;
}

} // namespace

// OnlyShowIn and NotShowIn name desktops by the names in $XDG_CURRENT_DESKTOP.
bool DesktopEntry::shownOnThisDesktop(void* keyFile) {
    // The parameter is a void pointer, so the header needs no GLib types.
    GKeyFile* keys = static_cast<GKeyFile*>(keyFile);
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    std::vector<std::string> desktops;
    if (current) {
        // The variable may hold several names: "ubuntu:GNOME" gives two, and a match on either
        // counts. When it is unset the list stays empty, so an entry with OnlyShowIn is left out
        // and NotShowIn excludes nothing.
        gchar** parts = g_strsplit(current, ":", -1);
        for (gchar** p = parts; p && *p; ++p)
            if (**p) desktops.emplace_back(*p);
        g_strfreev(parts);
    }
    auto listed = [&](const std::vector<std::string>& names) {
        for (const std::string& d : desktops)
            for (const std::string& n : names)
                if (d == n) return true;
        return false;
    };
    const std::vector<std::string> only = listOf(keys, "OnlyShowIn");
    // An empty or missing OnlyShowIn sets no limit. An entry that passes here can still be refused
    // by NotShowIn below.
    if (!only.empty() && !listed(only)) {
        skipReason = "only for another desktop (OnlyShowIn)";
        return false;
    }
    if (listed(listOf(keys, "NotShowIn"))) {
        skipReason = "not for this desktop (NotShowIn)";
        return false;
    }
    return true;
}

// tryExec must not be empty, since its first character is read; read() asks only when the key has
// a value. A name without a leading slash is looked for in PATH.
bool DesktopEntry::tryExecFound(const std::string& tryExec) const {
    if (tryExec.front() == '/') return g_file_test(tryExec.c_str(), G_FILE_TEST_IS_EXECUTABLE);
    gchar* found = g_find_program_in_path(tryExec.c_str());
    const bool ok = found != nullptr;
    g_free(found);
    return ok;
}

bool DesktopEntry::read(const std::string& path) {
    file = path;
    std::unique_ptr<GKeyFile, KeyFileDeleter> keys(g_key_file_new());
    // A file that cannot be loaded and one without the desktop entry group are refused with the
    // same reason.
    if (!g_key_file_load_from_file(keys.get(), path.c_str(), G_KEY_FILE_NONE, nullptr) ||
        !g_key_file_has_group(keys.get(), group)) {
        skipReason = "not a desktop entry";
        return false;
    }
    GKeyFile* k = keys.get();
    if (stringOf(k, "Type") != "Application") {
        skipReason = "not an application (Type=" + stringOf(k, "Type") + ")";
        return false;
    }
    if (booleanOf(k, "Hidden")) {
        skipReason = "hidden (Hidden=true)";
        return false;
    }
    if (booleanOf(k, "NoDisplay")) {
        skipReason = "not for menus (NoDisplay=true)";
        return false;
    }
    if (!shownOnThisDesktop(k)) return false;
    const std::string tryExec = stringOf(k, "TryExec");
    if (!tryExec.empty() && !tryExecFound(tryExec)) {
        skipReason = "program not installed (TryExec=" + tryExec + ")";
        return false;
    }
    // The name in the first of the user's languages that the entry has.
    gchar* localized = localeString(k, "Name");
    // The text is copied before GLib's string is freed in the next line.
    name = localized ? localized : "";
    g_free(localized);
    if (name.empty()) {
        skipReason = "no name";
        return false;
    }
    const std::string exec = stringOf(k, "Exec");
    // The test for empty comes first, so split() gets only a line with text in it, and the reason
    // below can tell the two cases apart.
    if (exec.empty() || !ExecLine::split(exec, command)) {
        skipReason = exec.empty() ? "no command (Exec)" : "command cannot be read: " + exec;
        return false;
    }
    workingDirectory = stringOf(k, "Path");
    icon = stringOf(k, "Icon");
    terminal = booleanOf(k, "Terminal");
    categories = listOf(k, "Categories");
    // The words are appended one by one, so those of an earlier read must go first; the other
    // fields are simply overwritten.
    otherWords.clear();
    if (gchar* generic = localeString(k, "GenericName")) {
        if (*generic) otherWords.emplace_back(generic);
        g_free(generic);
    }
    // With no form of Keywords present, localizedKey gives back the plain key, has() fails and the
    // list stays null, which the loop and g_strfreev both accept.
    gchar** keywords = has(k, localizedKey(k, "Keywords"))
                           ? g_key_file_get_locale_string_list(k, group, "Keywords", nullptr,
                                                               nullptr, nullptr)
                           : nullptr;
    for (gchar** w = keywords; w && *w; ++w)
        if (**w) otherWords.emplace_back(*w);
    g_strfreev(keywords);
    return true;
}
