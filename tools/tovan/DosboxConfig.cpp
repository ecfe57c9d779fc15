/*
 * Splits DOSBox configuration text into settings and start-up lines, and finds the files such text
 * can come from. settingsOf and autoexecOf walk a text with the same header test, so the section
 * one leaves out is the one the other gathers. Nothing is kept between calls. The file searches
 * test for a regular file but open none, and an empty string means that nothing was found.
 */
#include "tools/tovan/DosboxConfig.h"

#include "platform/dos/Dos.h"
#include "platform/dos/Trimmed.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// "[autoexec]" in any case: a section header. Other headers end it.
bool isHeader(const std::string& line) {
    // The length test keeps front() and back() off an empty line and lets isAutoexec subtract 2;
    // "[]" gives an empty name.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

bool isAutoexec(const std::string& header) {
    std::string name = header.substr(1, header.size() - 2);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "autoexec";
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace

std::string DosboxConfig::padSettings() {
    return "[joystick]\n"
           "joysticktype=auto\n"
           "timed=true\n"
           "autofire=false\n"
           "swap34=false\n"
           "buttonwrap=false\n";
}

std::string DosboxConfig::settingsOf(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    bool skipping = false;
    for (std::string line; std::getline(in, line);) {
        const std::string bare = trimmed(line);
        // The flag changes before the line is copied, so the [autoexec] header goes with its
        // section and the next other header stays.
        if (isHeader(bare)) skipping = isAutoexec(bare);
        if (!skipping) out += line + "\n";
    }
    return out;
}

std::vector<std::string> DosboxConfig::autoexecOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const std::string bare = trimmed(line);
        if (isHeader(bare)) {
            inside = isAutoexec(bare);
            continue;
        }
        if (inside && !bare.empty() && bare[0] != '#') lines.push_back(bare);
    }
    return lines;
}

std::string DosboxConfig::userFile(const std::string& startDirectory, const std::string& home,
                                   const std::string& version) {
    const std::string local = (fs::path(startDirectory) / "dosbox.conf").string();
    // With an empty start directory, local would be a bare dosbox.conf, looked for in this
    // process's current directory.
    if (!startDirectory.empty() && isFile(local)) return local;
    if (home.empty() || version.empty()) return {};
    const std::string own = (fs::path(home) / ".dosbox" / ("dosbox-" + version + ".conf")).string();
    return isFile(own) ? own : std::string();
}

std::string DosboxConfig::versionOf(const std::string& versionText) {
    const std::string mark = "version ";
    const std::size_t at = versionText.find(mark);
    if (at == std::string::npos) return {};
    std::size_t end = at + mark.size();
    while (end < versionText.size() && versionText[end] != ',' &&
           !std::isspace(static_cast<unsigned char>(versionText[end])))
        ++end;
    const std::string version = versionText.substr(at + mark.size(), end - at - mark.size());
    // Only what can be part of a file name DOSBox makes.
    for (char c : version)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return {};
    return version;
}

std::string DosboxConfig::programFile(const std::string& programDosPath) {
    const std::size_t cut = programDosPath.find_last_of("\\/:");
    const std::size_t dot = programDosPath.rfind('.');
    // A dot before the last separator belongs to a directory: C:\A.B\RUN stays whole, while
    // C:\A.B\RUN.COM loses its .COM.
    const std::string stem = dot == std::string::npos || (cut != std::string::npos && dot < cut)
                                 ? programDosPath
                                 : programDosPath.substr(0, dot);
    // With both files present .DBX wins; .CONF is tried when .DBX is missing or its host path is
    // no regular file.
    for (const char* extension : {".DBX", ".CONF"}) {
        const std::string candidate = stem + extension;
        if (!Dos::exists(candidate)) continue;
        const std::string host = Dos::hostPath(candidate);
        if (isFile(host)) return host;
    }
    return {};
}
