#include "platform/dos/PathKinds.h"

#include "platform/dos/Dos.h"

#include <cstdlib>
#include <filesystem>

// Paths are only told apart and joined by their names here: nothing looks
// at the disk.
namespace fs = std::filesystem;

namespace {

bool hasDriveLetter(const std::string& text) {
    return text.size() >= 2 && text[1] == ':';
}

// "~/x" is the user's home; any other text as it is.
std::string withHome(const std::string& text) {
    if (text != "~" && text.rfind("~/", 0) != 0) return text;
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') return text;
    return std::string(home) + text.substr(1);
}

// A DOS directory and the names below it, joined by one backslash (and
// ending in one when no name follows it).
std::string joined(std::string directory, const std::string& names) {
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory + names;
}

} // namespace

bool PathKinds::isHostPath(const std::string& text) {
    if (text.find('\\') != std::string::npos) return false;
    return text.rfind('/', 0) == 0 || text == "~" || text.rfind("~/", 0) == 0;
}

bool PathKinds::isHostArgument(const std::string& text) {
    return !hasDriveLetter(text) && text.find('\\') == std::string::npos;
}

bool PathKinds::isHostAndDosName(const std::string& text) {
    const std::size_t cut = text.find('\\');
    return cut != std::string::npos && cut > 0 && text[0] == '/' &&
           text.find('/', cut) == std::string::npos;
}

std::string PathKinds::dosForm(const std::string& text) {
    if (isHostPath(text)) return Dos::dosPathOf(absoluteHost(withHome(text), "/"));
    if (!isHostAndDosName(text)) return text;
    const std::size_t cut = text.find('\\');
    const std::string directory = Dos::dosPathOf(absoluteHost(text.substr(0, cut), "/"));
    return directory.empty() ? directory : joined(directory, text.substr(cut + 1));
}

std::string PathKinds::dosFormOfArgument(const std::string& argument,
                                         const std::string& startDirectory) {
    if (!isHostArgument(argument)) return argument;
    return Dos::dosPathOf(absoluteHost(withHome(argument), startDirectory));
}

std::string PathKinds::absoluteHost(const std::string& path, const std::string& startDirectory) {
    fs::path whole(path);
    if (whole.is_relative()) whole = fs::path(startDirectory) / whole;
    std::string text = whole.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}
