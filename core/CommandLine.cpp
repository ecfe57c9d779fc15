#include "core/CommandLine.h"

#include <cctype>
#include <cstdio>

#include "core/DeskDirectory.h"
#include "core/TextFile.h"
#include "platform/dos/Dos.h"

namespace {
bool isDisplayLetter(const std::string& text) {
    return text == "E" || text == "e" || text == "V" || text == "v";
}
} // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.empty() ? 0 : arguments.size() - 1;
    if (count >= 1) display_ = arguments[1];
    if (count >= 3) {
        returnForm_ = true;
        waitForEnter_ = arguments[2] == "Y";
        const int level = TextFile::toInt16(arguments[3]);
        levels_ = level < 0 ? 0 : (level > 4 ? 4 : level);
        if (count >= 4 && arguments[4] != ".") {
            hasConfigDir_ = true;
            configDir_ = arguments[4];
        }
    } else if (count == 2) {
        hasConfigDir_ = true;
        configDir_ = arguments[2];
    } else if (count == 1 && !isDisplayLetter(arguments[1])) {
        hasConfigDir_ = true;
        configDir_ = arguments[1];
    }
}

Desk CommandLine::apply() const {
    if (waitForEnter_) {
        // C streams: the desk runs before the C++ streams are set up.
        std::fputs("Press ENTER to return to Tovandel.\n", stdout);
        std::fflush(stdout);
        std::getchar();
    }
    return Desk{hasConfigDir_ ? checkedConfigDir(configDir_) : std::string()};
}

std::string CommandLine::withBackslash(const std::string& text) {
    if (text.size() >= 2 && text.back() != '\\') return text + "\\";
    return text;
}

int CommandLine::directoryExists(const std::string& configDir) {
    DosFile* probe = TextFile::openRead(configDir + "NUL");
    if (!probe) return 0;
    (void)TextFile::close(probe); // only opened to see that it is there
    return 1;
}

// A relative name is made whole from the current drive and directory the
// desk started in, before start-up changes to the program's own directory:
// afterwards it would name a directory there, and every change made on the
// desk would go to files nobody reads again.
std::string CommandLine::absolute(const std::string& text) {
    const bool hasDrive = text.size() >= 2 && text[1] == ':';
    const std::string rest = hasDrive ? text.substr(2) : text;
    const bool rooted = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
    int drive = Dos::currentDrive();
    if (hasDrive) {
        const int letter = std::toupper(static_cast<unsigned char>(text[0]));
        if (letter < 'A' || letter > 'Z') return text;
        drive = letter - 'A';
    }
    const std::string driveText = std::string(1, static_cast<char>('A' + drive)) + ":";
    if (rooted) return driveText + rest;
    std::string base = Dos::currentDirectory(drive);
    if (base.empty()) return text; // an unmapped drive: said so below
    if (rest.empty()) return base;
    if (base.back() != '\\') base += '\\';
    return base + rest;
}

std::string CommandLine::checkedConfigDir(const std::string& text) {
    // The launch file hands the directory back as one word of its last line.
    if (text.find_first_of(" \t") != std::string::npos)
        stop("Configuration directory name holds a blank.", text,
             "the return from a program would split it; give the desk a drive of its own");
    const std::string whole = absolute(text);
    // Every file name of the desk starts with the directory; one that does
    // not fit would be cut and name the wrong files.
    if (whole.size() > longestArgument)
        stop("Configuration directory name is too long.", whole,
             "longer than " + std::to_string(longestArgument) + " characters");
    const std::string dir = withBackslash(whole);
    // A new page file's name, the directory and "PF-XXXXXX", must fit the
    // page button's path; a longer directory could show its pages but
    // never add one.
    if (dir.size() > DeskDirectory::longest)
        stop("Configuration directory name is too long for its page files.", whole,
             std::to_string(dir.size()) + " characters with its final backslash, at most " +
                 std::to_string(DeskDirectory::longest) +
                 " (the 50 characters of a page button's path less the 9 of a page file's "
                 "name); give the desk a drive of its own");
    if (directoryExists(dir)) return dir;
    const int letter = whole.size() >= 2 && whole[1] == ':' ? whole[0] : 0;
    if (letter && Dos::driveRoot(std::toupper(letter) - 'A').empty())
        stop("Cannot find configuration directory.", whole,
             std::string("drive ") + static_cast<char>(std::toupper(letter)) +
                 ": is not in the drive table");
    stop("Cannot find configuration directory.", whole,
         Dos::exists(whole) ? "not a directory" : "no such directory");
}

void CommandLine::stop(const char* message, const std::string& path, const std::string& reason) {
    std::printf("\n\n%s\n%s: %s.\nTovandel aborted.\n\n", message, path.c_str(), reason.c_str());
    std::fflush(stdout);
    Dos::exit(1);
}
