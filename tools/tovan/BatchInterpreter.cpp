#include "tools/tovan/BatchInterpreter.h"

#include "core/LaunchDirectory.h"
#include "platform/dos/Dos.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/os/HostProcess.h"
#include "tools/options/TerminalText.h"
#include "tools/tovan/DosProgram.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// A batch file calling itself for ever must not eat the machine.
constexpr std::size_t maxCallDepth = 64;

std::string upper(std::string s) {
    // toupper is undefined for negative values, hence the cast for characters above 127.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Matches the bare name only; a word with a path in front goes on to the other lookups.
bool isDeskCommand(const std::string& word) {
    const std::string w = upper(word);
    return w == "TOVANDEL" || w == "TOVANDEL.EXE";
}

// The batch file a command word names: the word itself when it ends in .BAT,
// the word with .BAT added when it has no extension and that file exists,
// else empty (the word is a host command).
std::string batchFileFor(const std::string& word) {
    // Only the last path part is searched for a dot: C:\MY.DIR\RUN has no extension, so RUN.BAT is
    // tried there. A word ending in .BAT is returned unchecked, and a missing file is reported
    // when it is loaded.
    const std::size_t nameStart = word.find_last_of("\\/:");
    const std::string name = nameStart == std::string::npos ? word : word.substr(nameStart + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return Dos::exists(word + ".BAT") ? word + ".BAT" : std::string();
    return upper(name.substr(dot + 1)) == "BAT" ? word : std::string();
}

bool hasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

bool fileExists(const std::string& name) {
    // A pattern such as *.TXT holds as soon as one match is found.
    if (!hasWildcard(name)) return Dos::exists(name);
    DosFind find;
    return Dos::findFirst(name, 0, find);
}

// The host file a command word names through the DOS layer, when it is one
// the host may run: a program picked in the chooser is stored by its DOS
// name ("BACKUP~1", "RUN"), which the host shell would not find, and DOS
// looks in the current directory first. Empty otherwise.
std::string hostProgramFor(const std::string& word) {
    if (word.empty() || word.find_first_of("*?\"'") != std::string::npos) return {};
    if (!Dos::exists(word)) return {};
    const std::string host = Dos::hostPath(word);
    // With an error code the call reports failure instead of throwing, and the word falls through
    // to the shell.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(host, ec);
    // One of the three execute bits is enough.
    constexpr auto run = std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                         std::filesystem::perms::others_exec;
    if (ec || !std::filesystem::is_regular_file(status) ||
        (status.permissions() & run) == std::filesystem::perms::none)
        return {};
    return host;
}

// One word for /bin/sh, whatever the name holds.
std::string shellQuoted(const std::string& text) {
    // Within single quotes the shell takes everything literally but the quote itself, so each one
    // closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool isDriveOnly(const std::string& path) {
    return path.size() == 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

} // namespace

BatchInterpreter::BatchInterpreter(std::string deskProgram, LaunchHold& launchHold)
    : deskProgram_(std::move(deskProgram)), launchHold_(launchHold) {}

int BatchInterpreter::run(const std::string& dosPath, const std::string& name,
                          const std::string& tail) {
    // With an empty stack the file becomes the first frame; if it cannot be loaded, status_ is
    // already 1.
    if (!startBatch(dosPath, name, tail, false)) return status_;
    while (!frames_.empty()) {
        Frame& frame = frames_.back();
        if (frame.next >= frame.script.size()) {
            // Dropping a finished frame lets its caller go on at its own next line.
            frames_.pop_back();
            continue;
        }
        // The position moves on before the line runs, so a called file returns to the line after
        // the call and a goto can simply overwrite it.
        std::string expanded = BatchLine::expand(frame.script.line(frame.next++), frame.parameters);
        // Checked after expansion, because parameters can lengthen a line.
        if (expanded.size() > BatchLine::maxLength) {
            std::fprintf(stderr, "Line cut to %zu characters\n", BatchLine::maxLength);
            expanded.resize(BatchLine::maxLength);
        }
        const BatchLine line = BatchLine::parse(expanded);
        echoLine(line);
        execute(line); // may replace or add frames: the reference above is dead now
    }
    return status_;
}

void BatchInterpreter::execute(const BatchLine& line) {
    switch (line.kind) {
    case BatchLine::Kind::Empty:
    case BatchLine::Kind::Label:
    case BatchLine::Kind::Rem:
        break;
    case BatchLine::Kind::EchoState:
        printEchoState();
        break;
    case BatchLine::Kind::EchoOn:
        echo_ = true;
        break;
    case BatchLine::Kind::EchoOff:
        echo_ = false;
        break;
    case BatchLine::Kind::Echo:
        std::printf("%s\n", TerminalText::of(line.text).c_str());
        break;
    case BatchLine::Kind::Drive:
        changeDrive(line.drive);
        break;
    case BatchLine::Kind::Cd:
        changeDirectory(line.text);
        break;
    case BatchLine::Kind::Call:
        runCall(line.text);
        break;
    case BatchLine::Kind::Goto:
        runGoto(line.text);
        break;
    case BatchLine::Kind::If:
        runIf(line);
        break;
    case BatchLine::Kind::Command:
        runCommand(line, false);
        break;
    case BatchLine::Kind::Invalid:
        fail("Syntax error");
        break;
    }
}

void BatchInterpreter::echoLine(const BatchLine& line) const {
    if (!echo_ || line.silent || line.kind == BatchLine::Kind::Empty ||
        line.kind == BatchLine::Kind::Label)
        return;
    std::printf("%s>%s\n", TerminalText::of(Dos::currentDirectory()).c_str(),
                TerminalText::of(line.line).c_str());
}

void BatchInterpreter::printEchoState() const {
    std::printf("ECHO is %s\n", echo_ ? "on" : "off");
}

void BatchInterpreter::changeDrive(int drive) {
    // Drives count from 0 for A, so C is 2; one without a root is not mounted.
    if (drive < 0 || drive >= 26 || Dos::driveRoot(drive).empty()) return fail("Invalid drive");
    Dos::setDrive(drive);
    status_ = 0;
}

void BatchInterpreter::changeDirectory(const std::string& path) {
    if (path.empty()) {
        std::printf("%s\n", TerminalText::of(Dos::currentDirectory()).c_str());
    } else if (isDriveOnly(path)) {
        const std::string dir = Dos::currentDirectory(std::toupper(path[0]) - 'A');
        if (dir.empty()) return fail("Invalid drive");
        std::printf("%s\n", TerminalText::of(dir).c_str());
    } else if (!Dos::changeDirectory(path)) {
        return fail("Invalid directory");
    }
    status_ = 0;
}

// Only a command can start a batch file, so only that kind needs the called flag. The text is
// parsed again but its parameters are not expanded a second time.
void BatchInterpreter::runCall(const std::string& command) {
    const BatchLine inner = BatchLine::parse(command);
    if (inner.kind == BatchLine::Kind::Command)
        runCommand(inner, true);
    else
        execute(inner);
}

void BatchInterpreter::runIf(const BatchLine& line) {
    bool holds = false;
    switch (line.condition) {
    case BatchLine::Condition::Exist:
        holds = fileExists(line.left);
        break;
    case BatchLine::Condition::ErrorLevel:
        // The test is "at least": status 2 meets levels 1 and 2 but not 3. A word that is no
        // number counts as 0.
        holds = status_ >= std::atoi(line.left.c_str());
        break;
    case BatchLine::Condition::Equal:
        holds = line.left == line.right;
        break;
    }
    // The inequality applies the negation: a missing file gives false, which differs from a set
    // negate, so the command runs.
    if (holds != line.negate) execute(BatchLine::parse(line.text));
}

// Searches the running script only. The result is the index of the line after the label, so
// jumping backward makes a loop.
void BatchInterpreter::runGoto(const std::string& label) {
    Frame& frame = frames_.back();
    const long at = label.empty() ? -1 : frame.script.lineAfterLabel(label);
    if (at < 0) {
        // DOS abandons the batch file whose label is missing.
        fail("Label not found");
        // The frame reference is dead after this. If the file was called, its caller goes on.
        frames_.pop_back();
        return;
    }
    frame.next = static_cast<std::size_t>(at);
}

namespace {

// A host program knows nothing of drive letters: a word of its command tail
// that is the full DOS name of a file or directory on one of our drives
// ("D:\MYTOOL.SH", as the desk stores every place) is handed over as the
// host path it names. Quoted words, words with the shell's special
// characters, bare drive roots and names of nothing are left as written.
std::string hostArguments(const std::string& arguments) {
    std::string out;
    std::size_t at = 0;
    while (at < arguments.size()) {
        const std::size_t end = std::min(arguments.find(' ', at), arguments.size());
        const std::string word = arguments.substr(at, end - at);
        const bool dosName = word.size() > 3 && std::isalpha(static_cast<unsigned char>(word[0])) &&
                             word[1] == ':' && word[2] == '\\' &&
                             word.find_first_of("'\"`$;&|<>*?()") == std::string::npos;
        // Resolved without the critical-error prompt: a word such as "Q:\\X"
        // on no drive of ours is simply not one of our names.
        const ResolvedPath target = dosName ? DosPathResolver::resolve(word) : ResolvedPath{};
        const bool ours = target.found() && !target.parts.empty();
        out += ours ? shellQuoted(target.host) : word;
        if (end < arguments.size()) out += ' ';
        at = end + 1;
    }
    return out;
}

} // namespace

void BatchInterpreter::runCommand(const BatchLine& line, bool called) {
    if (isDeskCommand(line.word)) return runDesk(line.arguments);
    const std::string batch = batchFileFor(line.word);
    if (!batch.empty()) {
        startBatch(batch, line.word, line.arguments, called);
        return;
    }
    const std::string dosProgram = DosProgram::find(line.word);
    if (!dosProgram.empty()) return runDos(dosProgram, line.arguments);
    const std::string hostProgram = hostProgramFor(line.word);
    const std::string arguments = hostArguments(line.arguments);
    const std::string tail = arguments.empty() ? "" : " " + arguments;
    if (!hostProgram.empty()) return runHost(shellQuoted(hostProgram) + tail);
    runHost(arguments == line.arguments ? line.text : line.word + tail);
}

bool BatchInterpreter::startBatch(const std::string& path, const std::string& name,
                                  const std::string& tail, bool called) {
    // Only calls deepen the stack, so replacing a frame needs no limit. With 64 frames present the
    // next call is refused.
    if (called && frames_.size() >= maxCallDepth) {
        fail("Too many nested batch files");
        return false;
    }
    // Filled aside and stored only once loaded, so a missing file leaves the running script in
    // place to go on with its next line.
    Frame frame;
    if (!frame.script.load(path)) {
        fail("Bad command or file name");
        return false;
    }
    // %0 is the name as given and the first word of the tail becomes %1; words beyond the last
    // parameter are dropped.
    frame.parameters[0] = name;
    const std::vector<std::string> words = BatchLine::split(tail, true);
    for (std::size_t i = 0; i < words.size() && i + 1 < frame.parameters.size(); ++i)
        frame.parameters[i + 1] = words[i];
    if (called || frames_.empty())
        frames_.push_back(std::move(frame));
    else
        frames_.back() = std::move(frame);
    return true;
}

void BatchInterpreter::runDesk(const std::string& tail) {
    std::fflush(nullptr);
    Dos::saveSharedState();
    const int status = HostProcess::runProgram(deskProgram_, BatchLine::split(tail, false),
                                               Dos::hostPath(Dos::currentDirectory()));
    Dos::loadSharedState();
    LaunchDirectory::holdForSession(launchHold_);
    if (status < 0) return fail("Bad command or file name");
    status_ = status;
}

// Shares the machine state as for the desk program, and the shell starts in the host directory
// behind the current DOS directory.
void BatchInterpreter::runHost(const std::string& command) {
    std::fflush(nullptr);
    Dos::saveSharedState();
    const int status = HostProcess::runShell(command, Dos::hostPath(Dos::currentDirectory()));
    Dos::loadSharedState();
    if (status < 0) return fail("Bad command or file name");
    status_ = status;
}

// DOSBox neither sees nor changes our drives' current directories, so the
// shared machine state needs no saving around it.
void BatchInterpreter::runDos(const std::string& program, const std::string& arguments) {
    std::fflush(nullptr);
    status_ = DosProgram::run(program, arguments);
}

void BatchInterpreter::fail(const char* message) {
    // Standard output goes first, so the message appears after the lines printed before it.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    status_ = 1;
}
