#include "fuzz/FuzzFileEntries.h"

#include <string>
#include <vector>

#include "core/Capacity.h"
#include "core/CommandLine.h"
#include "core/DeskConfig.h"
#include "core/DeskState.h"
#include "core/StartUp.h"
#include "core/UndoJournal.h"
#include "core/UsageLog.h"
#include "deskfile/PageFile.h"
#include "fuzz/FuzzDrive.h"
#include "fuzz/FuzzScreen.h"
#include "iconfile/IconFile.h"
#include "iconfile/IconImage.h"
#include "platform/graphics/Graphics.h"
#include "platform/pcx/Pcx.h"
#include "tools/icnconv/IconConverter.h"

namespace {

// Texts are kept whole as read, however long, and a carriage return inside a
// line stays part of its text; what the desk must never do is take a line
// feed into one, which would shift every later line of the page when it is
// written back.
bool oneLineEach(const ButtonEntry& e) {
    for (const std::string* text : {&e.title, &e.path, &e.program, &e.icon, &e.password, &e.key})
        if (text->find('\n') != std::string::npos) return false;
    return true;
}

bool same(const ButtonEntry& a, const ButtonEntry& b) {
    return a.x == b.x && a.y == b.y && a.icon == b.icon && a.title == b.title && a.path == b.path &&
           a.program == b.program && a.password == b.password && a.key == b.key &&
           a.isPage == b.isPage && a.waitAfter == b.waitAfter && a.askVariables == b.askVariables &&
           a.isBatchFile == b.isBatchFile;
}

bool samePage(const PageFile& a, const PageFile& b) {
    if (a.lastIndex() != b.lastIndex()) return false;
    for (int i = 0; i <= a.lastIndex(); ++i)
        if (!same(a.entries()[i], b.entries()[i])) return false;
    return true;
}

// A DOS text file of exactly n lines, every one ended by CR LF.
bool hasLines(const std::string& bytes, int n) {
    int lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        if (i == 0 || bytes[i - 1] != '\r') return false;
        ++lines;
    }
    return lines == n && !bytes.empty() && bytes.back() == '\n';
}

bool sameSettings(const DeskSettings& a, const DeskSettings& b) {
    return a.stopButton == b.stopButton && a.helperButton == b.helperButton &&
           a.diskAccess == b.diskAccess && a.usageLog == b.usageLog &&
           a.cursorMark == b.cursorMark && a.arrangeIconsOption == b.arrangeIconsOption &&
           a.backgroundColor == b.backgroundColor && a.textColor == b.textColor &&
           a.barColor == b.barColor && a.titleColor == b.titleColor &&
           a.textBoxColor == b.textBoxColor && a.cursorColor == b.cursorColor &&
           a.blankerOn == b.blankerOn && a.blankerMouse == b.blankerMouse &&
           a.deskPassword == b.deskPassword && a.pcxFile == b.pcxFile &&
           a.blankMinutes == b.blankMinutes;
}

// The state a run of the desk on D: starts with.
DeskState freshState() {
    DeskState state;
    state.desk.dir = "D:\\";
    return state;
}

} // namespace

// A page read from any bytes holds at most 20 entries whose texts are one
// line each, and writing it out and reading it back, or copying the file and
// reading the copy, gives the same page.
bool FuzzFileEntries::pageFile(const std::uint8_t* data, std::size_t size) {
    const DeskState state = freshState();
    const FuzzDrive& drive = FuzzDrive::enter();
    drive.put("PF-AA.AAB", data, size);
    PageFile page;
    const int result = page.read(state.desk, "D:\\PF-AA.AAB");
    bool ok = page.lastIndex() >= -1 && page.lastIndex() < PageFile::capacity;
    if (result == 0) ok = ok && page.lastIndex() == -1;
    for (int i = 0; ok && i <= page.lastIndex(); ++i)
        ok = oneLineEach(page.entries()[i]);
    ok = ok && page.write(state.desk, "D:\\PF-AA.AAC") == 1 &&
         hasLines(drive.get("PF-AA.AAC"), 2 + 13 * (page.lastIndex() + 1));
    PageFile again;
    ok = ok && again.read(state.desk, "D:\\PF-AA.AAC") == 1 && samePage(page, again);
    // A copy keeps the file line for line, as the user wrote it, so it need
    // not match what the desk writes; read as a page it must give the same.
    PageFile copy;
    ok = ok && PageFile::copyPageFile(state.desk, "D:\\PF-AA.AAB", "D:\\PF-AA.AAD") == result &&
         (result == 0 || (copy.read(state.desk, "D:\\PF-AA.AAD") == 1 && samePage(page, copy)));
    return ok;
}

// TB.GNF of any bytes gives settings whose texts fit, written back as 20
// lines that read the same; start-up takes over exactly those settings.
bool FuzzFileEntries::configFile(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    DeskState state = freshState();
    drive.put("TB.GNF", data, size);
    DeskConfig config;
    bool ok = config.read("D:\\TB.GNF") == 1;
    ok = ok && config.mainTitle().size() <= Capacity::mainTitle &&
         config.deskPassword().size() <= Capacity::password &&
         config.pcxFile().size() <= Capacity::pcxFile &&
         config.blankMinutes().size() <= Capacity::blankMinutes;
    StartUp::readConfiguration(state);
    ok = ok && sameSettings(state.settings, config.settings()) &&
         state.levelTitle[0] == config.mainTitle();
    ok = ok && config.write("D:\\TB.GNF") == 1 && hasLines(drive.get("TB.GNF"), 20);
    DeskConfig again;
    ok = ok && again.read("D:\\TB.GNF") == 1 && sameSettings(again.settings(), config.settings()) &&
         again.mainTitle() == config.mainTitle();
    return ok;
}

// Whatever MENUS.TMP holds, no more levels come back than were asked for
// and fit, each name and title fits its array, and the file is gone.
bool FuzzFileEntries::menusFile(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    DeskState state = freshState();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string level = input.substr(0, cut);
    const std::string menus = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    drive.put("MENUS.TMP", menus);
    const CommandLine commandLine({"TOVANDEL", "V", "N", level, "D:\\"});
    const int asked = commandLine.levelCount();
    bool ok = commandLine.returnForm() && asked >= 0 && asked <= 4;
    const int restored = StartUp::restoreLevels(state, asked);
    ok = ok && restored >= 0 && restored <= asked && !drive.has("MENUS.TMP");
    for (int k = 1; ok && k <= 4; ++k)
        ok = state.levelPageFile[k].size() <= Capacity::levelPageFile &&
             state.levelTitle[k].size() <= Capacity::levelTitle;
    return ok;
}

// LOG.TMP of any bytes is deleted, and USAGE.LOG grows by one whole line or
// not at all.
bool FuzzFileEntries::logFile(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    DeskState state = freshState();
    const std::string before = "OLD LINE\r\n";
    drive.put("USAGE.LOG", before);
    drive.put("LOG.TMP", data, size);
    const int written = UsageLog::writeUsageLog(state.desk);
    const std::string after = drive.get("USAGE.LOG");
    bool ok = !drive.has("LOG.TMP") && after.compare(0, before.size(), before) == 0;
    const std::string added = after.substr(before.size());
    if (written)
        ok = ok && added.size() >= 2 && added.find('\n') == added.size() - 1 &&
             added.compare(added.size() - 2, 2, "\r\n") == 0;
    else
        ok = ok && added.empty();
    return ok;
}

// An icon file of any bytes loads only colours 0 to 15, or leaves the
// picture alone; it draws without harm, and the converter either leaves it
// or turns it into a current icon file.
bool FuzzFileEntries::iconFile(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    FuzzScreen::open();
    drive.put("X.ICN", data, size);
    bool ok = true;
    for (const char* name : {"D:\\X", "D:\\X.ICN"}) {
        IconPixels pixels;
        for (auto& column : pixels)
            column.fill(7);
        const IconPixels before = pixels;
        const IconReadResult result = IconFile::read(name, pixels);
        for (const auto& column : pixels)
            for (std::int16_t cell : column)
                ok = ok && cell >= 0 && cell <= 15;
        if (result != Loaded) ok = ok && pixels == before;
    }
    IconImage image("D:\\X.ICN");
    image.draw(100, 100);
    image.draw(600, 440); // partly off the screen
    IconConverter converter;
    if (converter.convertFile("D:\\X.ICN") == 1) {
        const std::string out = drive.get("X.ICN");
        IconPixels pixels{};
        ok = ok && out.size() == 515 && out[2] == IconFile::currentVersion &&
             IconFile::read("D:\\X.ICN", pixels) == Loaded;
    }
    return ok;
}

// A PCX file of any bytes is shown or refused without harm, placed the way
// the desk places it.
bool FuzzFileEntries::pcxFile(const std::uint8_t* data, std::size_t size) {
    const FuzzDrive& drive = FuzzDrive::enter();
    FuzzScreen::open();
    drive.put("PIC.PCX", data, size);
    PcxHeader header;
    const int result = Pcx::readHeader("D:\\PIC.PCX", header);
    bool ok = result == PcxSuccess || result == PcxFileError || result == PcxFormatError;
    if (result == PcxSuccess) {
        ok = ok && header.xMax >= header.xMin && header.yMax >= header.yMin;
        const int w = header.xMax - header.xMin, h = header.yMax - header.yMin;
        const int maxy = Graphics::maxY();
        const int shown = Pcx::display("D:\\PIC.PCX", w >= 640 ? 0 : (640 - w) / 2,
                                       maxy > h ? (maxy - h) / 2 : 0);
        ok = ok && (shown == PcxSuccess || shown == PcxFormatError);
    }
    return ok;
}

// The journal names only plain files of the desk directory, never more than
// it keeps, and what it reads it writes back as it read it.
bool FuzzFileEntries::undoJournal(const std::uint8_t* data, std::size_t size) {
    UndoJournal journal;
    journal.parse(std::string(reinterpret_cast<const char*>(data), size));
    if (journal.entries().size() > 100000) return false;
    for (const JournalEntry& e : journal.entries())
        for (const JournalFile& f : e.files)
            if (f.name.empty() || f.name.find_first_of("\\/:") != std::string::npos) return false;
    UndoJournal again;
    again.parse(journal.text());
    return again.text() == journal.text() && again.entries().size() == journal.entries().size();
}
