/*
 * Recognises DOS programs among command words and runs them in DOSBox on the host. The search
 * turns a word into a DOS name with its extension, or into nothing, so that the caller can try the
 * word as something else. A run finds the emulator, plans the session from the current drives and
 * directory, writes temporary settings files and starts DOSBox with them. Failures before or at
 * the start are reported on stderr and give status 1.
 */
#include "tools/tovan/DosProgram.h"

#include "platform/dos/Dos.h"
#include "platform/os/HostProcess.h"
#include "tools/options/TerminalText.h"
#include "tools/tovan/DosboxConfig.h"
#include "tools/tovan/DosboxSession.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only the last path component counts, so C:\A.B\RUN has no extension. A name whose only dot comes
// first has none either.
std::string extensionOf(const std::string& word) {
    const std::size_t nameStart = word.find_last_of("\\/:");
    const std::string name = nameStart == std::string::npos ? word : word.substr(nameStart + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string ext = name.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

bool startsWithMz(const std::string& dosPath) {
    DosFile* file = Dos::open(dosPath, "rb");
    if (!file) return false;
    char head[2] = {};
    const std::size_t got = Dos::read(head, sizeof head, file);
    Dos::closeAfterReading(file);
    return got == 2 && head[0] == 'M' && head[1] == 'Z';
}

// A COM file has no signature to test, so its extension is enough. Any other name, .EXE included,
// must start with the bytes MZ. Directories are ruled out first, since a name that exists may be
// one.
bool isDosProgram(const std::string& dosPath) {
    if (!Dos::exists(dosPath)) return false;
    const std::string host = Dos::hostPath(dosPath);
    std::error_code ec;
    if (host.empty() || !fs::is_regular_file(host, ec)) return false;
    return extensionOf(dosPath) == "COM" || startsWithMz(dosPath);
}

bool executable(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return !ec && fs::is_regular_file(status) &&
           (status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_exec)) != fs::perms::none;
}

void complain(const std::string& text) {
    std::fflush(stdout);
    std::fprintf(stderr, "Tovandel: %s\n", text.c_str());
}

bool writeFile(const std::string& hostPath, const std::string& text) {
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // tested next.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

// A word with an extension is tested as written and nothing is added to it. Without one, .COM is
// tried before .EXE, so RUN gives RUN.COM when both exist.
std::string DosProgram::find(const std::string& word) {
    if (word.empty() || word.find_first_of("*?") != std::string::npos) return {};
    if (!extensionOf(word).empty()) return isDosProgram(word) ? word : std::string();
    for (const char* ext : {".COM", ".EXE"})
        if (isDosProgram(word + ext)) return word + ext;
    return {};
}

// Walks PATH from left to right and takes the first executable regular file. An unset or empty
// PATH falls back to the usual directories. Empty and relative entries are skipped, so the result
// is absolute and does not depend on the current directory.
std::string DosProgram::dosboxPath() {
    const char* path = std::getenv("PATH");
    std::string list = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string dir = list.substr(start, end - start);
        start = end + 1;
        if (dir.empty() || dir[0] != '/') continue;
        const fs::path candidate = fs::path(dir) / "dosbox";
        if (executable(candidate)) return candidate.string();
    }
    return {};
}

namespace {

// A file that cannot be opened reads as empty text, so an unreadable settings file does not stop
// the run.
std::string readFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings files of one DOSBox run, removed again when it ends.
class ConfigFiles {
  public:
    ~ConfigFiles() {
        for (const std::string& path : paths_)
            std::remove(path.c_str());
    }
    // A new file with the text; false when it cannot be written.
    bool add(const std::string& text) {
        const std::string path = HostProcess::createTemporaryFile("tovan-dosbox-");
        if (path.empty()) return false;
        // Recorded before writing, so that the destructor also removes a file whose writing
        // failed.
        paths_.push_back(path);
        return writeFile(path, text);
    }
    // Keeps the order in which the files were added, which decides whose settings win.
    std::vector<std::string> arguments() const {
        std::vector<std::string> args;
        for (const std::string& path : paths_) {
            args.push_back("-conf");
            args.push_back(path);
        }
        return args;
    }

  private:
    std::vector<std::string> paths_;
};

// The user's own DOSBox file, for the DOSBox found and the directory the
// program starts in.
std::string userConfigFile(const std::string& dosbox, const std::string& startDirectory) {
    const char* home = std::getenv("HOME");
    const std::string version =
        DosboxConfig::versionOf(HostProcess::outputOf(dosbox, {"--version"}, 4096));
    return DosboxConfig::userFile(startDirectory, home ? home : "", version);
}

} // namespace

int DosProgram::run(const std::string& dosPath, const std::string& arguments) {
    const std::string dosbox = dosboxPath();
    if (dosbox.empty()) {
        complain("DOS programs need DOSBox: install the dosbox package");
        return 1;
    }
    DosboxSession::DriveRoots roots;
    for (int d = 0; d < DosboxSession::driveCount; ++d)
        roots[d] = Dos::driveRoot(d);
    const std::string start = Dos::hostPath(Dos::currentDirectory());
    DosboxSession session;
    // The plan must succeed before configText is asked for below; on failure the session holds the
    // reason.
    if (!session.plan(roots, Dos::currentDrive(), start, Dos::hostPath(dosPath), arguments)) {
        complain("DOSBox cannot run " + TerminalText::of(dosPath) + ": " + session.error());
        return 1;
    }
    // The pad's settings first, the user's over them, ours over those, the
    // program's own last.
    const std::string user = userConfigFile(dosbox, start);
    const std::string own = DosboxConfig::programFile(dosPath);
    // This text is used twice: its autoexec part goes into the session's file, its settings into
    // the last file.
    const std::string ownText = own.empty() ? std::string() : readFile(own);
    ConfigFiles files;
    // The first failed write stops the chain. An absent user or program file is passed over and
    // does not count as a failure.
    const bool written = files.add(DosboxConfig::padSettings()) &&
                         (user.empty() || files.add(DosboxConfig::settingsOf(readFile(user)))) &&
                         files.add(session.configText(DosboxConfig::autoexecOf(ownText))) &&
                         (own.empty() || files.add(DosboxConfig::settingsOf(ownText)));
    if (!written) {
        complain("cannot write the DOSBox settings for " + TerminalText::of(dosPath));
        return 1;
    }
    std::fflush(nullptr);
    // The settings files must outlive this call; they are removed when the function returns,
    // whichever way it does.
    const int status = HostProcess::runProgram(dosbox, files.arguments(), start);
    if (status < 0) {
        complain("DOSBox could not be started");
        return 1;
    }
    return status;
}
