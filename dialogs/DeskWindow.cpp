#include "dialogs/DeskWindow.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/DeskFiles.h"
#include "core/DeskState.h"
#include "core/LaunchDirectory.h"
#include "core/UsageSummary.h"
#include "desk/DeskButton.h"
#include "desk/DeskSession.h"
#include "desk/ImageButton.h"
#include "deskfile/DeskPages.h"
#include "deskfile/PageChange.h"
#include "deskfile/PageFile.h"
#include "dialogs/AltHPasswordPrompt.h"
#include "dialogs/AltSPasswordPrompt.h"
#include "dialogs/ButtonPasswordPrompt.h"
#include "dialogs/CommandLinePrompt.h"
#include "dialogs/FindDialog.h"
#include "dialogs/HelperDialog.h"
#include "dialogs/InformationDialog.h"
#include "dialogs/ModifyDialog.h"
#include "dialogs/ModifyPasswordPrompt.h"
#include "dialogs/PainterPasswordPrompt.h"
#include "dialogs/UndoCommand.h"
#include "dialogs/UndoPasswordPrompt.h"
#include "dialogs/UsageDialog.h"
#include "icons/IconPainterDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "platform/graphics/Graphics.h"
#include "platform/pcx/Pcx.h"
#include "ui/Beep.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/PasswordScramble.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

namespace {

int gridX(int slot) {
    return PageFile::gridX(slot);
}
int gridY(int slot) {
    return PageFile::gridY(slot);
}
} // namespace

DeskWindow::DeskWindow(DeskSession& session, int colour, int pattern, const std::string& title,
                       Buttons buttons)
    : session_(session), state_(session.state) {
    level_ = state_.currentLevel;
    noteDiskErrorsIn(session.state.diskError);
    open(0, 0, Graphics::maxX(), Graphics::maxY(), colour, pattern, 50, title);
    if (buttons == Buttons::Now) buildControls();
    movingButton_ = nullptr;
    Pcx::setDisplay(Graphics::maxY() > 350 ? 7 : 5);
}

DeskWindow::~DeskWindow() = default;

bool DeskWindow::locked() const {
    return !state_.lockedMode.empty();
}

int DeskWindow::toolbarCount() const {
    if (level_ == 0) return locked() ? 2 : 4;
    return locked() ? 1 : 2;
}

// As any window opens, but in the configured title colours and without
// saving the screen beneath: the desk window covers it all.
int DeskWindow::open(int x, int y, int width, int height, int fillColour, int fillStyle,
                     int titleHeight, const std::string& title) {
    openOnTop(x, y, width, height, fillColour, fillStyle, titleHeight, title,
              state_.settings.barColor, state_.settings.titleColor);
    return 1;
}

// The toolbar buttons mark their focus too: on a page without buttons the
// focus lands on the first of them, and Enter there must not surprise.
void DeskWindow::addToolbarButton(int x, const char* picture, int command, int hotKey) {
    auto* button = new ImageButton(x, 7, picture, command, hotKey);
    button->marksFocus(state_.settings);
    addControl(button);
}

void DeskWindow::addToolbar() {
    if (level_ == 0) {
        addToolbarButton(7, "TB-1.TBI", CmdClose, Scan::AltS);
        if (locked()) {
            addToolbarButton(582, "TB-2.TBI", CmdInformation, Scan::AltI);
            return;
        }
        addToolbarButton(58, "TB-2.TBI", CmdInformation, Scan::AltI);
        addToolbarButton(531, "TB-7.TBI", CmdPainter, Scan::AltP);
        addToolbarButton(582, "TB-3.TBI", CmdHelper, Scan::AltH);
        return;
    }
    addToolbarButton(7, "TB-8.TBI", CmdClose, Scan::AltS);
    if (!locked()) addToolbarButton(582, "TB-3.TBI", CmdHelper, Scan::AltH);
}

void DeskWindow::makeButtons() {
    if (buttonsMade_) return;
    buildControls();
    focusControl(toolbarCount());
    if (focused_) focused_->showFocus(0);
}

void DeskWindow::buildControls() {
    buttonsMade_ = true;
    // A keyboard move begun on a button of the old set (its hold not yet
    // over, so the Helper menu and Alt+A were still allowed) must not go on
    // with a button that the rebuild has deleted.
    movingButton_ = nullptr;
    dragging_ = 0;
    // A page that cannot be read shows as an empty one.
    (void)shown_.read(state_.desk, state_.levelPageFile[level_]);
    addToolbar();
    for (int i = 0; i <= shown_.lastIndex(); ++i) {
        addControl(new DeskButton(state_, session_.launcher, shown_.entries()[i], i));
    }
}

// A background picture that is there but cannot be shown (not a picture,
// or one larger than the bounds) is told once in a run; the desk goes on
// without it. A missing file stays unsaid, as it always was.
bool DeskWindow::pictureToTell(const std::string& file, int result) {
    std::string& told = session_.pictureRefusedTold;
    if (result != PcxFormatError || told == file) return false;
    told = file;
    return true;
}

void DeskWindow::drawPicture() {
    const std::string& file = state_.settings.pcxFile;
    if (level_ != 0 || file.empty()) return;
    PcxHeader header;
    const int read = Pcx::readHeader(file, header);
    if (read != PcxSuccess) {
        tellPicture_ = pictureToTell(file, read);
        return;
    }
    const int w = header.xMax - header.xMin;
    const int h = header.yMax - header.yMin;
    const int maxy = Graphics::maxY();
    const int px = w >= 640 ? 0 : (640 - w) / 2;
    const int py = maxy > h ? (maxy - h) / 2 : 0;
    tellPicture_ = pictureToTell(file, Pcx::display(file, px, py));
}

void DeskWindow::draw() {
    makeButtons();
    const DeskSettings& settings = state_.settings;
    if (state_.deskChanged && level_ == 0) {
        frame_->setTitle(state_.levelTitle[0]);
        frame_->setFill(fillStyle_, settings.backgroundColor);
        fillColour_ = settings.backgroundColor;
        frame_->setTitleBarColour(settings.barColor);
        frame_->setTitleTextColour(settings.titleColor);
    }
    frame_->paintBackground();
    drawPicture();
    frame_->titleBar()->draw();
    drawControls();
    if (tellPicture_) {
        tellPicture_ = false;
        new MessageBox("Message", pictureRefused);
    }
}

void DeskWindow::rebuild() {
    removeControls();
    buildControls();
    Graphics::setFillStyle(fillStyle_, fillColour_);
    Graphics::bar(3, 75, Graphics::maxX() - 3, Graphics::maxY() - 3);
    drawControls();
}

void DeskWindow::dragFinished() {
    saveDroppedPosition();
}

// The button moved is looked for in the page as it is on disk now, so a
// button another desk added meanwhile stays; a button another desk changed
// or removed is not moved, and the user is told.
void DeskWindow::saveDroppedPosition() {
    const int index = focusedIndex() - toolbarCount();
    if (!focused_ || index < 0 || index > shown_.lastIndex()) return;
    moveOffOthers();
    const char* refusal = nullptr;
    {
        PageChange change(state_.desk, state_.levelPageFile[level_], "Move of a button");
        const int found = change.find(shown_.entries()[index]);
        const bool fresh = change.unchanged(shown_);
        if (change.refusal()) {
            refusal = change.refusal();
        } else if (found < 0) {
            refusal = PageChange::changedElsewhere;
        } else {
            change.select(found);
            if (!change.page().setCurrentPosition(focused_->x(), focused_->y()) || !change.save()) {
                refusal = "The button's new place was not saved.";
            } else if (fresh) {
                shown_ = change.page();
                return;
            }
        }
    }
    showAfresh(index, refusal);
}

namespace {
// What a page button covers: its picture and the title beneath it.
constexpr int coveredWidth = 50, coveredHeight = 71;
// The title bar and its toolbar reach down to here.
constexpr int toolbarBottom = 57;

bool overlaps(int ax, int ay, int bx, int by) {
    return ax <= bx + coveredWidth && bx <= ax + coveredWidth && ay <= by + coveredHeight &&
           by <= ay + coveredHeight;
}
} // namespace

// Whether a button with its corner there would lie over the toolbar or over
// a page button other than the focused one.
bool DeskWindow::placeTaken(int px, int py) {
    if (py <= toolbarBottom) return true;
    controls_.goFirst();
    for (int i = 0; i < controls_.count(); ++i, controls_.goNext()) {
        View* other = controls_.currentItem();
        if (i >= toolbarCount() && other != focused_ && overlaps(px, py, other->x(), other->y()))
            return true;
    }
    return false;
}

// A button dropped over another or over the toolbar would hide it, and
// clicks would go to the one on top: it moves to the free grid place
// nearest to where it was dropped instead (and stays put when none is free).
void DeskWindow::moveOffOthers() {
    const int x = focused_->x(), y = focused_->y();
    if (!placeTaken(x, y)) return;
    long best = -1;
    int bestX = x, bestY = y;
    for (int slot = 0; slot < state_.pageCapacity; ++slot) {
        const int gx = PageFile::gridX(slot), gy = PageFile::gridY(slot);
        if (gy + coveredHeight > Graphics::maxY() || placeTaken(gx, gy)) continue;
        const long d = long(gx - x) * (gx - x) + long(gy - y) * (gy - y);
        if (best < 0 || d < best) {
            best = d;
            bestX = gx;
            bestY = gy;
        }
    }
    if (best < 0) return;
    focused_->setPosition(bestX, bestY);
    focused_->showFocus(0);
    draw();
    focused_->showFocus(1);
}

void DeskWindow::showAfresh(int index, const char* message) {
    removeControls();
    buildControls();
    draw();
    focusControl(std::min(toolbarCount() + std::max(index, 0), lastIndex()));
    if (message) new MessageBox("Message", message);
}

// Arranges the page as it is on disk, buttons another desk added included.
const char* DeskWindow::arrangeIcons() {
    PageChange change(state_.desk, state_.levelPageFile[level_], "Arrange Icons");
    if (const char* refused = change.refusal()) return refused;
    PageFile& page = change.page();
    const int entries = page.lastIndex() + 1;
    std::vector<ButtonEntry> ordered;
    std::array<bool, 20> used{};
    for (int slot = 0; slot < entries; ++slot) {
        int best = -1;
        long bestDistance = 7000;
        for (int i = 0; i < entries; ++i) {
            if (used[i]) continue;
            const ButtonEntry& e = page.entries()[i];
            const long dx = static_cast<std::int16_t>(e.x - gridX(slot)) / 10;
            const long dy = static_cast<std::int16_t>(e.y - gridY(slot)) / 10;
            const long d = dx * dx + dy * dy;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best < 0) break;
        used[best] = true;
        ordered.push_back(page.entries()[best]);
        ordered.back().x = gridX(slot);
        ordered.back().y = gridY(slot);
    }
    // A button too far from every slot (a hand-edited position) keeps its
    // place at the end rather than being dropped from the page.
    for (int i = 0; i < entries; ++i)
        if (!used[i]) ordered.push_back(page.entries()[i]);
    for (std::size_t i = 0; i < ordered.size(); ++i)
        page.entries()[i] = ordered[i];
    return change.save() ? nullptr : "The arranged page was not saved.";
}

// --- keys -------------------------------------------------------------------

void DeskWindow::key(std::uint16_t code) {
    // Find changes nothing by itself, so locked desks keep it too.
    if (FindDialog::isFindKey(code)) {
        if (!moving()) new FindDialog(state_);
        return;
    }
    if (charOf(code) != 0)
        keyCharacter(code);
    else
        keyExtended(code);
}

void DeskWindow::keyCharacter(std::uint16_t code) {
    const int focus = focusedIndex(), last = lastIndex(), a = toolbarCount();
    switch (charOf(code)) {
    case KeyChar::Enter:
        if (state_.settings.cursorMark != 1) return;
        clickFocused();
        movingButton_ = nullptr;
        dragging_ = 0;
        return;
    case KeyChar::Tab:
        if (moving()) return;
        if (focus < last)
            focusNext(code, 1);
        else
            focusPrevious(code, last - a);
        return;
    case KeyChar::Space:
        if (moving()) return;
        moveFocus(a);
        return;
    case KeyChar::Esc:
        if (!moving()) command(CmdClose);
        return;
    case KeyChar::CtrlZ:
        if (!locked() && !moving()) askMainPasswordThen(code);
        return;
    default:
        if (!moving()) hotKeySearch(code);
        return;
    }
}

void DeskWindow::keyExtended(std::uint16_t code) {
    const int scan = scanOf(code);
    const bool editable = !locked() && state_.settings.cursorMark == 1;
    switch (scan) {
    case Scan::AltI:
        if (!moving()) openInformation();
        return;
    case Scan::AltP:
        if (!locked() && !moving()) requestPainter();
        return;
    case Scan::AltU:
        if (!locked() && !moving()) openUsage();
        return;
    case Scan::AltA:
        if (locked() || moving() || state_.settings.arrangeIconsOption != 1) return;
        showAfresh(0, arrangeIcons());
        return;
    case Scan::AltS:
        if (!moving() && level_ == 0) askMainPasswordThen(code);
        return;
    case Scan::AltH:
        if (!locked() && !moving()) askMainPasswordThen(code);
        return;
    case Scan::CtrlLeft:
        if (editable) keyboardMove(-1, 0);
        return;
    case Scan::CtrlRight:
        if (editable) keyboardMove(1, 0);
        return;
    case Scan::CtrlPageDown:
        if (editable) keyboardMove(0, 1);
        return;
    case Scan::CtrlPageUp:
        if (editable) keyboardMove(0, -1);
        return;
    default:
        if (!moving()) keyFocusMove(scan, code);
        return;
    }
}

void DeskWindow::keyFocusMove(int scan, std::uint16_t code) {
    const int focus = focusedIndex(), last = lastIndex(), a = toolbarCount();
    switch (scan) {
    case Scan::Tab:
        if (focus > a)
            focusPrevious(code, 1);
        else
            focusNext(code, last - a);
        return;
    case Scan::Up:
        if (focus - 5 >= a) focusPrevious(code, 5);
        return;
    case Scan::Left:
        if (focus > 1 && (focus - a) % 5 != 0) focusPrevious(code, 1);
        return;
    case Scan::Right:
        if (focus < last && (focus - a) % 5 != 4) focusNext(code, 1);
        return;
    case Scan::Down:
        if (focus + 5 <= last) focusNext(code, 5);
        return;
    default:
        return;
    }
}

void DeskWindow::keyboardMove(int dx, int dy) {
    if (!movingButton_) movingButton_ = focused_;
    if (!movingButton_) return;
    const int x = movingButton_->x(), y = movingButton_->y();
    dragging_ = movingButton_->drag(x, y, x + dx, y + dy);
}

// --- commands ---------------------------------------------------------------

void DeskWindow::command(int code) {
    if (focusedIndex() < toolbarCount()) focusControl(toolbarCount());
    using D = DeskWindow;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::closeLevel},
                                                 {CmdHelper, &D::helperButton},
                                                 {CmdInformation, &D::openInformation},
                                                 {CmdPainter, &D::requestPainter},
                                                 {CmdAskPassword, &D::askButtonPassword},
                                                 {CmdAskCommandLine, &D::askCommandLine},
                                                 {CmdOpenPage, &D::openSubpage},
                                                 {CmdLevelLimit, &D::tellLevelLimit},
                                                 {CmdDriveError, &D::tellDriveError},
                                                 {CmdFieldTooLong, &D::tellDriveError},
                                                 {CmdLaunchNotWritten, &D::tellDriveError},
                                                 {CmdStateUnreachable, &D::tellDriveError}};
    routeCommand(*this, code, routes);
}

// The button is one more way to the Helper menu: the desk password guards it
// as it guards Alt+H.
void DeskWindow::helperButton() {
    if (state_.settings.helperButton == 1)
        askMainPasswordThen(Key::AltH);
    else
        Beep::refuse();
}

void DeskWindow::askButtonPassword() {
    new ButtonPasswordPrompt(state_, static_cast<DeskButton*>(focused_));
}

void DeskWindow::askCommandLine() {
    (new CommandLinePrompt(state_, static_cast<DeskButton*>(focused_)))->placeCaretAtEnd();
}

void DeskWindow::tellLevelLimit() {
    new MessageBox("Message", "Can't have more than five page levels.");
}

void DeskWindow::tellDriveError() {
    new MessageBox("Message", state_.diskError.message);
    state_.diskError.noted = 0;
}

void DeskWindow::closeLevel() {
    if (level_ > 0) {
        state_.currentLevel = static_cast<std::int16_t>(level_ - 1);
        close();
        return;
    }
    // STOP (and Esc, and closing the window) must not be a way round the
    // desk password that Alt+S asks for.
    if (state_.settings.stopButton == 1)
        askMainPasswordThen(Key::AltS);
    else
        Beep::refuse();
}

// What STOP or the back button does on this page; refused during a
// keyboard move, which Enter ends, as Esc is.
void DeskWindow::closeRequested() {
    if (moving()) {
        Beep::refuse();
        return;
    }
    closeLevel();
}

void DeskWindow::secondaryClick(int px, int py) {
    if (locked() || moving() || buttonHeld_) return;
    View* clicked = controlAt(px, py);
    int index = 0;
    controls_.goFirst();
    for (; index < controls_.count() && controls_.currentItem() != clicked; ++index)
        controls_.goNext();
    const int entry = index - toolbarCount();
    if (clicked == nullptr || entry < 0) return;
    DeskState& state = state_;
    const std::string& stored = state_.settings.deskPassword;
    const bool given = stored.empty() || PasswordScramble::sameStored(stored, state.enteredText);
    state.enteredText.clear();
    if (!given) {
        new ModifyPasswordPrompt(state_, px, py);
        return;
    }
    moveFocus(index);
    new ModifyDialog(session_, entry, ModifyDialog::Opener::Desk);
}

void DeskWindow::openSubpage() {
    const DeskState& state = state_;
    auto* window =
        new DeskWindow(session_, state.settings.backgroundColor, 1, state.currentTitle());
    window->draw();
    window->focusControl(locked() ? 1 : 2);
}

void DeskWindow::askMainPasswordThen(std::uint16_t keyCode) {
    DeskState& state = state_;
    const std::string& stored = state_.settings.deskPassword;
    const bool isStop = scanOf(keyCode) == Scan::AltS;
    const bool isUndo = keyCode == Key::CtrlZ;
    if (stored.empty() || PasswordScramble::sameStored(stored, state.enteredText)) {
        if (isStop) leaveProgram();
        if (isUndo) {
            // The password typed for this undo opens nothing else.
            state.enteredText.clear();
            UndoCommand::run(state, UndoCommand::From::Desk);
            return;
        }
        openHelper();
        return;
    }
    state.enteredText.clear();
    if (isStop)
        new AltSPasswordPrompt(state);
    else if (isUndo)
        new UndoPasswordPrompt(state);
    else
        new AltHPasswordPrompt(state);
}

void DeskWindow::openHelper() {
    new HelperDialog(session_);
}
void DeskWindow::openInformation() {
    new InformationDialog(state_);
}
// Only reads USAGE.LOG, where this desk's launches write it.
void DeskWindow::openUsage() {
    UsageSummary summary(UsageSummary::localNow());
    // Without a log yet the window shows that nothing ran.
    static_cast<void>(summary.readLog(state_.desk));
    new UsageDialog(state_, std::move(summary));
}

// The desk password keeps users out of the painter as out of the Helper
// menu: with one set, the painter opens only once it is typed.
void DeskWindow::requestPainter() {
    const std::string& stored = state_.settings.deskPassword;
    const bool given = stored.empty() || PasswordScramble::sameStored(stored, state_.enteredText);
    // The password typed for the painter opens nothing else (its Read Icon
    // and Write Icon ask on their own).
    state_.enteredText.clear();
    if (given)
        openPainter();
    else
        new PainterPasswordPrompt(state_);
}

void DeskWindow::openPainter() {
    // The painter guards its Read Icon and Write Icon keys with the desk's own
    // password prompts, which send their key back to the painter on OK.
    DeskState& state = state_;
    auto prompter = [&state](std::uint16_t returnKey) {
        if (scanOf(returnKey) == Scan::AltS)
            new AltSPasswordPrompt(state);
        else
            new AltHPasswordPrompt(state);
    };
    new IconPainterDialog(state, session_.iconPicture, prompter, "Painter", 56, SolidFill);
}

// The wrapper runs a launch file it finds where the desk leaves it; after a
// stop there must be none.
void DeskWindow::leaveProgram() {
    LaunchDirectory::release(state_.desk);
    // Nothing more can be done on the way out: a launch file that cannot be
    // removed cannot be written over either.
    static_cast<void>(Dos::remove(DeskFiles::launchBatch));
    Dos::exit(0);
}

void DeskWindow::close() {
    closeFullScreen();
}
