#include "core/UsageLog.h"

#include "core/DeskFiles.h"
#include "core/DeskLock.h"
#include "core/DeskState.h"
#include "core/LaunchDirectory.h"
#include "core/StateDirectory.h"
#include "core/TextFile.h"
#include "platform/dos/Dos.h"

namespace {
std::string twoDigits(std::int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}
} // namespace

std::string UsageLog::elapsedText(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds leave a rest of 125 and show as 1:02:05.
    const std::int32_t rest = seconds % 3600;
    return std::to_string(seconds / 3600) + ":" + twoDigits(rest / 60) + ":" + twoDigits(rest % 60);
}

std::string UsageLog::line(const std::string& title, const std::string& date,
                           std::int32_t elapsed) {
    std::string text = title;
    // UsageCounts reads the title back from these 25 columns. A longer title is not cut and pushes
    // the date to the right.
    if (text.size() < 25) text.append(25 - text.size(), ' ');
    return text + date + "    Elapsed Time:  " + elapsedText(elapsed);
}

int UsageLog::writeUsageLog(const Desk& desk) {
    bool named = false;
    const std::string dir = LaunchDirectory::current(desk, named);
    if (!named) return 0; // no launch of this wrapper's session left one
    TextFile text;
    std::string fields[3];
    bool complete = false;
    // The desk's own file, written under this name before the launch.
    if (DosFile* log = TextFile::openOwnRead(dir + DeskFiles::launchLog)) {
        complete = true;
        for (std::string& field : fields) {
            field = text.readLine(log);
            if (text.atEnd()) complete = false;
        }
        (void)TextFile::close(log); // read only
    }
    // Gone whether or not the line could be added: a LOG.TMP left would be
    // logged again at the next return. One that cannot be removed is
    // removed by the next fresh start.
    (void)TextFile::removeOwn(dir + DeskFiles::launchLog);
    if (!complete) return 0;
    const std::int32_t elapsed =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Dos::time()) -
                                  static_cast<std::uint32_t>(TextFile::toInt32(fields[1])));
    return append(desk, StateDirectory::forLaunch(desk), line(fields[0], fields[2], elapsed));
}

// Under the desk's lock, in one write: desks sharing the log, on one machine
// or on several over a network drive (where appends of two machines can
// land on the same place), never mix or lose lines.
int UsageLog::append(const Desk& desk, const std::string& dir, const std::string& text) {
    DeskLock lock(desk);
    if (lock.busy()) return 0;
    return Dos::appendWhole(dir + DeskFiles::usageLog, text + "\n") ? 1 : 0;
}
