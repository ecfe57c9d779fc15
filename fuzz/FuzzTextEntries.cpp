#include "fuzz/FuzzTextEntries.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/CommandLine.h"
#include "fuzz/FuzzDrive.h"
#include "iconfile/IconFile.h"
#include "platform/host/ScriptParser.h"
#include "tools/icnconv/IconConverter.h"
#include "tools/tovan/BatchLine.h"
#include "tools/tovan/BatchScript.h"

namespace {

std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string> lines(const std::string& input) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t end; (end = input.find('\n', from)) != std::string::npos; from = end + 1)
        out.push_back(input.substr(from, end - from));
    if (from < input.size()) out.push_back(input.substr(from));
    return out;
}

// Two icons in the old colour order, one current one and one too short.
void iconDirectory(const FuzzDrive& drive) {
    IconPixels pixels{};
    const IconBytes old = IconFile::encode(pixels, 1);
    const IconBytes current = IconFile::encode(pixels, IconFile::currentVersion);
    const std::string oldBytes(old.begin(), old.end());
    drive.put("OLD1.ICN", oldBytes);
    drive.put("OLD2.ICN", oldBytes);
    drive.put("NEW.ICN", std::string(current.begin(), current.end()));
    drive.put("SHORT.ICN", oldBytes.substr(0, 100));
}

bool sensible(const ScriptCommand& c) {
    switch (c.kind) {
    case ScriptCommand::Key:
    case ScriptCommand::Type:
    case ScriptCommand::Shot:
        return !c.text.empty();
    case ScriptCommand::Wait:
        return c.count >= 0 && c.count <= ScriptParser::maxWait;
    default:
        return c.x >= 0 && c.x <= ScriptParser::maxX && c.y >= 0 && c.y <= ScriptParser::maxY;
    }
}

bool sensible(const BatchLine& line) {
    if (line.kind == BatchLine::Kind::Drive) return line.drive >= 0 && line.drive < 26;
    return true;
}

} // namespace

// Every command line gives a level count of 0 to 4, the return form only
// from three arguments on, and a configuration directory that is either
// refused for its length or looked up on the disk.
bool FuzzTextEntries::deskCommandLine(const std::uint8_t* data, std::size_t size) {
    FuzzDrive::enter();
    std::vector<std::string> arguments{"TOVANDEL"};
    for (const std::string& line : lines(text(data, size)))
        if (arguments.size() < 7) arguments.push_back(line);
    const CommandLine commandLine(arguments);
    const std::size_t count = arguments.size() - 1;
    bool ok = commandLine.levelCount() >= 0 && commandLine.levelCount() <= 4 &&
              commandLine.returnForm() == (count >= 3);
    if (commandLine.waitForEnter()) ok = ok && commandLine.returnForm() && arguments[2] == "Y";
    if (commandLine.hasConfigDir()) {
        const std::string& dir = commandLine.configDirArgument();
        const std::string stored = CommandLine::withBackslash(dir);
        ok = ok && stored.size() <= dir.size() + 1;
        if (dir.size() <= CommandLine::longestArgument) (void)CommandLine::directoryExists(stored);
    }
    return ok;
}

// icnconv on a directory of a few icons: status 0 with as many converted
// lines as files converted, or status 1 for a directory name that is too long.
bool FuzzTextEntries::icnconvCommandLine(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    iconDirectory(drive);
    std::string argument = text(data, size);
    argument = argument.substr(0, argument.find('\0'));
    static std::FILE* out = std::tmpfile();
    if (!out) return false;
    std::rewind(out);
    IconConverter converter;
    const int status = converter.run(argument, out);
    std::string prefix;
    bool ok = status == (IconConverter::directoryPrefix(argument, prefix) ? 0 : 1) &&
              converter.convertedCount() >= 0 && converter.convertedCount() <= 2;
    return ok;
}

// A script parses into commands within their ranges, or is refused with the
// number of the line at fault.
bool FuzzTextEntries::script(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ScriptParser::parse(text(data, size), commands, error))
        return error.rfind("line ", 0) == 0;
    for (const ScriptCommand& c : commands)
        if (!sensible(c) || c.line < 1) return false;
    return true;
}

// A batch file loads as lines no longer than a DOS command line, and every
// line, expanded with parameters, takes apart into a well-formed command.
bool FuzzTextEntries::batchLines(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    drive.put("FUZZ.BAT", data, size);
    BatchScript script;
    bool ok = script.load("D:\\FUZZ.BAT");
    const BatchParameters parameters{"FUZZ", "V", "N", "2", "D:\\DESK", "", "", "", "", ""};
    for (std::size_t i = 0; ok && i < script.size(); ++i) {
        const std::string& line = script.line(i);
        ok = line.size() <= BatchLine::maxLength;
        const BatchLine parsed = BatchLine::parse(BatchLine::expand(line, parameters));
        ok = ok && sensible(parsed);
        BatchLine::split(parsed.arguments, true);
        BatchLine::split(parsed.text, false);
        if (parsed.kind == BatchLine::Kind::Goto) {
            const long at = script.lineAfterLabel(parsed.text);
            ok = ok && at >= -1 && at <= static_cast<long>(script.size());
        }
    }
    return ok;
}
