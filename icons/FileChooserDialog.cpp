#include "icons/FileChooserDialog.h"

#include <algorithm>

#include "core/DiskErrorNote.h"
#include "core/TextFile.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/PickItem.h"
#include "ui/TextField.h"
#include "ui/WindowStack.h"

namespace {
constexpr int lastLine = FileChooserDialog::firstLine + FileChooserDialog::lineCount - 1;
constexpr int lineChars = 14;
} // namespace

FileChooserDialog::FileChooserDialog(const std::string& title, const std::string& extension1,
                                     const std::string& extension2, const std::string& extension3,
                                     int mode, bool programs)
    : list_({extension1, extension2, extension3}, programs) {
    mode_ = mode;
    // The window is 345 high: from 2 it ends at 347 and still fits a 350-line screen, while taller
    // screens start it at 55.
    const int top = Graphics::maxY() > 350 ? 55 : 2;
    if (!open(Graphics::maxX() / 2 - 115, top, 230, 345, 56, SolidFill, 25, title)) return;
    // Recorded before the user can move anywhere, since restoreStart() relies on both values.
    startDrive_ = Dos::currentDrive();
    startDirectory_ = Dos::currentDirectory();
    buildControls();
    list_.build();
    // Needs the controls and the list to exist already: it writes entries into the PickItems that
    // buildControls() made.
    fillLines(0);
    takeCurrentPath();
    draw();
    focusControl(firstLine);
}

void FileChooserDialog::buildControls() {
    // The order of adding fixes the positions: these three take 0 to 2, so the first line lands on
    // firstLine, 3.
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    addControl(new ImageButton(x_ + 160, y_ + 150, "TB-5.TBI", CmdPageUp, Scan::PageUp));
    addControl(new ImageButton(x_ + 160, y_ + 210, "TB-6.TBI", CmdPageDown, Scan::PageDown));
    for (int i = 0; i < lineCount; ++i) {
        lines_[i] = new PickItem(x_ + 20, y_ + 75 + 16 * i, "", lineChars);
        addControl(lines_[i]);
    }
}

void FileChooserDialog::draw() {
    Dialog::draw();
    drawPathBar();
}

void FileChooserDialog::command(int code) {
    using D = FileChooserDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::leave},
                                                 {CmdNextField, &D::nextLine},
                                                 {CmdPreviousField, &D::previousLine},
                                                 {CmdPick, &D::pick},
                                                 {CmdPageUp, &D::pageUp},
                                                 {CmdPageDown, &D::pageDown},
                                                 {CmdScrollUp, &D::scrollUp},
                                                 {CmdScrollDown, &D::scrollDown}};
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

void FileChooserDialog::pageUp() {
    turnPage(-lineCount);
}

void FileChooserDialog::pageDown() {
    turnPage(lineCount);
}

// A wheel notch moves the names by a few lines, no further than the last
// name on the last line; the focus stays on its line.
void FileChooserDialog::scrollBy(int lines) {
    const int last = std::max<int>(0, list_.lastIndex() - lineCount + 1);
    const int start = std::clamp(firstShown_ + lines, 0, std::max(last, firstShown_));
    if (start == firstShown_) return;
    showPage(start);
    if (focused()) focused()->showFocus(1);
}

void FileChooserDialog::scrollUp() {
    scrollBy(-wheelLines);
}

void FileChooserDialog::scrollDown() {
    scrollBy(wheelLines);
}

// Directories changed on other drives stay changed, as they would under DOS.
void FileChooserDialog::restoreStart() {
    Dos::setDrive(startDrive_);
    // A start directory removed meanwhile leaves the drive where it is: there
    // is nothing else to go back to.
    static_cast<void>(Dos::changeDirectory(startDirectory_));
}

void FileChooserDialog::leave() {
    restoreStart();
    close();
}

void FileChooserDialog::nextLine() {
    focusNext(0, focusedIndex() == lastLine ? 4 : 1);
}

void FileChooserDialog::previousLine() {
    // The same jump backwards: four steps back from 3 pass the buttons and wrap to 18.
    focusPrevious(0, focusedIndex() <= firstLine ? 4 : 1);
}

void FileChooserDialog::turnPage(int step) {
    if (focused()) focused()->showFocus(0);
    // showPage() refuses a start outside the list. With 40 entries the starts go 0, 16, 32; a
    // further 48 is ignored and the page stays, though the focus still returns to the top line.
    showPage(firstShown_ + step);
    focusControl(firstLine);
}

// A blank line below the last entry offers nothing: the chooser stays as it is.
void FileChooserDialog::pick() {
    const int line = focusedIndex() - firstLine;
    if (line < 0 || line >= lineCount) return;
    const int index = firstShown_ + line;
    if (index > list_.lastIndex()) return;
    const std::string entry = list_.entry(index);
    if (ChooserList::isDirectory(entry))
        enterDirectory(entry);
    else if (ChooserList::isDrive(entry))
        enterDrive(entry);
    else
        chooseFile(entry);
}

// A directory that cannot be entered leaves the current one; the list is
// built afresh for whatever directory is current.
void FileChooserDialog::enterDirectory(const std::string& entry) {
    std::string target = currentPath_ + entry;
    target.pop_back();
    static_cast<void>(Dos::changeDirectory(target)); // refused: the list stays where it was
    freshListing();
    noteActed(); // the second click of a double click lands on the new list
}

// Opening TEST.TMP makes the system touch the drive; a drive that is not
// ready is reported by the critical-error handler instead of stopping us.
// After a failure the previous drive is made current again, so that the list
// on screen, which still shows its directory, goes on working.
void FileChooserDialog::enterDrive(const std::string& entry) {
    // A window with nowhere to note disk errors never learns of one.
    DiskErrorNote none;
    DiskErrorNote& errors = diskErrors_ ? *diskErrors_ : none;
    const int previous = Dos::currentDrive();
    errors.noted = 0;
    Dos::setDrive(entry[0] - 'A');
    TextFile::probeDrive();
    if (errors.noted == 0) {
        freshListing();
        noteActed();
        return;
    }
    errors.noted = 0;
    Dos::setDrive(previous);
    new MessageBox("Message", "Unable to access this drive.");
}

void FileChooserDialog::chooseFile(const std::string& name) {
    const bool split = mode_ == Split;
    // Checked while the chooser is still open, so that a refusal leaves it on screen for another
    // choice.
    if (!fitsTarget(split ? currentPath_ : currentPath_ + name)) {
        new MessageBox("Message", "This path is too long for the field.");
        return;
    }
    restoreStart();
    close();
    // With the chooser closed, the top window is the dialog that fitsTarget() reached as the
    // previous one.
    Dialog* below = topWindow();
    if (below == nullptr || below->focused() == nullptr) return;
    View* field = below->focused();
    field->setText(split ? currentPath_ : currentPath_ + name);
    field->draw();
    if (split) {
        // In Split mode the path stays in the first field and the name goes to the next control,
        // which keeps the focus.
        field = below->focusNext(0, 1);
        field->setText(name);
        field->draw();
    }
    field->showFocus(1);
}

// A text cut to the field's room would name another directory or file.
bool FileChooserDialog::fitsTarget(const std::string& text) {
    Dialog* below = previousWindow();
    // A focused control that is not a TextField gives null here and sets no limit.
    auto* field = below ? dynamic_cast<TextField*>(below->focused()) : nullptr;
    return field == nullptr || text.size() <= static_cast<std::size_t>(field->maxChars());
}

void FileChooserDialog::freshListing() {
    list_.build();
    showPage(0);
    // Must come before drawPathBar(), which prints currentPath_.
    takeCurrentPath();
    drawPathBar();
    if (focused()) focused()->showFocus(0);
    focusControl(firstLine);
}

void FileChooserDialog::takeCurrentPath() {
    currentPath_ = Dos::currentDirectory();
    if (currentPath_.empty() || currentPath_.back() != '\\') currentPath_ += '\\';
}

void FileChooserDialog::fillLines(int start) {
    firstShown_ = start;
    for (int i = 0; i < lineCount; ++i) {
        const int index = start + i;
        // Lines past the end are blanked: with lastIndex() 20 and start 16, five lines are filled
        // and eleven emptied.
        lines_[i]->setText(index <= list_.lastIndex() ? list_.entry(index) : "");
    }
}

void FileChooserDialog::showPage(int start) {
    if (start < 0 || start > list_.lastIndex()) return;
    fillLines(start);
    for (PickItem* line : lines_)
        line->draw();
}

void FileChooserDialog::drawPathBar() {
    const int left = x_ + 15, top = y_ + 44, right = x_ + 215, bottom = y_ + 62;
    Graphics::setFillStyle(SolidFill, 56);
    Graphics::bar(left, top, right, bottom);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(0);
    Graphics::rectangle(left, top, right, bottom);
    // Keeps the tail, where the current directory's name is: a path of 30 characters loses its
    // first 6.
    const std::string shown = currentPath_.size() > shownPathLength
                                  ? currentPath_.substr(currentPath_.size() - shownPathLength)
                                  : currentPath_;
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(LeftText, CenterText);
    Graphics::outTextXY(x_ + 19, y_ + 54, shown);
}
