#include "core/CommandLine.h"

#include <cstdio>

#include "core/DeskState.h"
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

void CommandLine::apply() const {
    if (waitForEnter_) {
        // C streams: the desk runs before the C++ streams are set up.
        std::fputs("Press ENTER to return to Tovandel.\n", stdout);
        std::fflush(stdout);
        std::getchar();
    }
    if (hasConfigDir_)
        setConfigDir(configDir_);
    else
        deskState().configDir.clear();
}

std::string CommandLine::withBackslash(const std::string& text) {
    if (text.size() >= 2 && text.back() != '\\') return text + "\\";
    return text;
}

int CommandLine::directoryExists(const std::string& configDir) {
    DosFile* probe = TextFile::openRead(configDir + "NUL");
    if (!probe) return 0;
    TextFile::close(probe);
    return 1;
}

void CommandLine::setConfigDir(const std::string& text) {
    // Every file name of the desk starts with the directory; one that does
    // not fit would be cut and name the wrong files.
    if (text.size() > longestArgument) stop("Configuration directory name is too long.");
    deskState().configDir = withBackslash(text);
    if (!directoryExists(deskState().configDir)) stop("Cannot find configuration directory.");
}

void CommandLine::stop(const char* message) {
    std::printf("\n\n%s\nTovandel aborted.\n\n", message);
    std::fflush(stdout);
    Dos::exit(1);
}
