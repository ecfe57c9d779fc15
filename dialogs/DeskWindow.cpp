/*
 * Shows one page level of the desk as a full-screen window and turns keys, clicks and control
 * commands into actions on it. The controls are the toolbar's buttons followed by one button for
 * each page entry, so toolbarCount() converts between a control position and an entry index.
 * shown_ holds the page as this window last read or saved it; changes go through PageChange, which
 * works on the file, and the window is then rebuilt where the two may differ. While a keyboard
 * move is under way, most other input is ignored or refused.
 */
#include "dialogs/DeskWindow.h"

#include <algorithm>
#include <vector>

#include "core/DeskState.h"
#include "desk/DeskButton.h"
#include "desk/DeskSession.h"
#include "deskfile/PageChange.h"
#include "deskfile/PageFile.h"
#include "dialogs/BackgroundPicture.h"
#include "dialogs/ButtonPasswordPrompt.h"
#include "dialogs/ButtonPlacement.h"
#include "dialogs/CommandLinePrompt.h"
#include "dialogs/DeskToolbar.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ModifyDialog.h"
#include "dialogs/ModifyPasswordPrompt.h"
#include "dialogs/PageArrangement.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "platform/pcx/Pcx.h"
#include "ui/Beep.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/PasswordScramble.h"
#include "ui/TitleBar.h"
#include "ui/WindowFrame.h"

DeskWindow::DeskWindow(DeskSession& session, int colour, int pattern, const std::string& title,
                       Buttons buttons)
    : session_(session), state_(session.state), opener_(session) {
    // Kept as the window's own copy, because currentLevel changes as subpages open and close,
    // while this window must go on reading the page file of its own level.
    level_ = state_.currentLevel;
    noteDiskErrorsIn(session.state.diskError);
    open(0, 0, Graphics::maxX(), Graphics::maxY(), colour, pattern, 50, title);
    // Otherwise the first draw makes them, through makeButtons.
    if (buttons == Buttons::Now) buildControls();
    movingButton_ = nullptr;
    Pcx::setDisplay(Graphics::maxY() > 350 ? 7 : 5);
}

DeskWindow::~DeskWindow() = default;

bool DeskWindow::locked() const {
    return !state_.lockedMode.empty();
}

// Also the position of the first page button. On an unlocked top level it is 4, so control 6 shows
// entry 2 of the page.
int DeskWindow::toolbarCount() const {
    return DeskToolbar(level_, locked()).count();
}

// As any window opens, but in the configured title colours and without
// saving the screen beneath: the desk window covers it all.
int DeskWindow::open(int x, int y, int width, int height, int fillColour, int fillStyle,
                     int titleHeight, const std::string& title) {
    openOnTop(x, y, width, height, fillColour, fillStyle, titleHeight, title,
              state_.settings.barColor, state_.settings.titleColor);
    return 1;
}

void DeskWindow::makeButtons() {
    // draw calls this each time, so the guard keeps a second set of buttons from being added.
    if (buttonsMade_) return;
    buildControls();
    focusControl(toolbarCount());
    if (focused_) focused_->showFocus(0);
}

// Adds to whatever controls are there, so a caller replacing an old set must call removeControls
// first, as rebuild and showAfresh do.
void DeskWindow::buildControls() {
    buttonsMade_ = true;
    // A keyboard move begun on a button of the old set (its hold not yet
    // over, so the Helper menu and Alt+A were still allowed) must not go on
    // with a button that the rebuild has deleted.
    movingButton_ = nullptr;
    dragging_ = 0;
    // A page that cannot be read shows as an empty one.
    (void)shown_.read(state_.desk, state_.levelPageFile[level_]);
    DeskToolbar(level_, locked()).addTo(*this, state_.settings);
    for (int i = 0; i <= shown_.lastIndex(); ++i) {
        addControl(new DeskButton(state_, session_.launcher, shown_.entries()[i], i));
    }
}

void DeskWindow::draw() {
    makeButtons();
    const DeskSettings& settings = state_.settings;
    if (state_.deskChanged && level_ == 0) {
        frame_->setTitle(state_.levelTitle[0]);
        frame_->setFill(fillStyle_, settings.backgroundColor);
        // Kept in step with the frame, because rebuild fills the page area with fillColour_
        // without going through the frame.
        fillColour_ = settings.backgroundColor;
        frame_->setTitleBarColour(settings.barColor);
        frame_->setTitleTextColour(settings.titleColor);
    }
    frame_->paintBackground();
    const std::string& picture = settings.pcxFile;
    if (level_ == 0 && !picture.empty())
        tellPicture_ = BackgroundPicture(session_.pictureRefusedTold).draw(picture);
    // Painted after the picture, so the picture cannot cover it; the controls follow, as the
    // toolbar lies on the title bar.
    frame_->titleBar()->draw();
    drawControls();
    if (tellPicture_) {
        // Cleared before the box opens, so that a redraw caused by the box does not open another.
        tellPicture_ = false;
        new MessageBox("Message", pictureRefused);
    }
}

void DeskWindow::rebuild() {
    removeControls();
    buildControls();
    Graphics::setFillStyle(fillStyle_, fillColour_);
    // Only the area from row 75 down, inside a border of 3 pixels, is cleared; the title bar stays
    // as it is.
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
    // Negative when the focus is on a toolbar button, which has no place in the page file.
    const int index = focusedIndex() - toolbarCount();
    if (!focused_ || index < 0 || index > shown_.lastIndex()) return;
    // Has to come before the save, since it may still change the position that is written.
    moveOffOthers();
    const char* refusal = nullptr;
    {
        PageChange change(state_.desk, state_.levelPageFile[level_], "Move of a button");
        const int found = change.find(shown_.entries()[index]);
        // Asked before the new position is set, while the page is still as it was read.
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
                // Nobody else changed the page, so the saved page is just what the screen shows
                // and no rebuild is needed. Otherwise a successful save goes on to showAfresh with
                // no message, which brings in the other desk's changes.
                shown_ = change.page();
                return;
            }
        }
    }
    // The block above has ended the PageChange by now, so the page is read again only after the
    // change is over.
    showAfresh(index, refusal);
}

// A button dropped over another or over the toolbar moves to the nearest
// free grid place, if there is one.
void DeskWindow::moveOffOthers() {
    std::vector<ButtonPlacement::Corner> others;
    controls_.goFirst();
    for (int i = 0; i < controls_.count(); ++i, controls_.goNext()) {
        View* other = controls_.currentItem();
        if (i >= toolbarCount() && other != focused_) others.push_back({other->x(), other->y()});
    }
    const ButtonPlacement placement(std::move(others), state_.pageCapacity, Graphics::maxY());
    ButtonPlacement::Corner corner{focused_->x(), focused_->y()};
    // freePlace is asked only for a taken corner and leaves the place it found in corner. If the
    // page has no room, the button stays where it was dropped.
    if (!placement.taken(corner) || !placement.freePlace(corner)) return;
    focused_->setPosition(corner.x, corner.y);
    focused_->showFocus(0);
    draw();
    focused_->showFocus(1);
}

void DeskWindow::showAfresh(int index, const char* message) {
    removeControls();
    buildControls();
    draw();
    // The page may have become shorter. With 4 toolbar buttons, entry 3 would be control 7; if the
    // last control is now 6, that one gets the focus. A negative index counts as the first entry.
    focusControl(std::min(toolbarCount() + std::max(index, 0), lastIndex()));
    if (message) new MessageBox("Message", message);
}

// Arranges the page as it is on disk, buttons another desk added included.
const char* DeskWindow::arrangeIcons() {
    PageChange change(state_.desk, state_.levelPageFile[level_], "Arrange Icons");
    if (const char* refused = change.refusal()) return refused;
    PageArrangement::arrange(change.page());
    return change.save() ? nullptr : "The arranged page was not saved.";
}

// --- keys -------------------------------------------------------------------

void DeskWindow::key(std::uint16_t code) {
    // Find changes nothing by itself, so locked desks keep it too.
    if (FindDialog::isFindKey(code)) {
        if (!moving()) new FindDialog(state_);
        return;
    }
    // A character code of 0 marks an extended key, which only its scan code identifies.
    if (charOf(code) != 0)
        keyCharacter(code);
    else
        keyExtended(code);
}

void DeskWindow::keyCharacter(std::uint16_t code) {
    const int focus = focusedIndex(), last = lastIndex(), a = toolbarCount();
    switch (charOf(code)) {
    case KeyChar::Enter:
        // Enter acts on the focused button, so it works only while the cursor setting is on.
        if (state_.settings.cursorMark != 1) return;
        clickFocused();
        // Enter is also what ends a keyboard move; until this is cleared, most other keys stay
        // blocked.
        movingButton_ = nullptr;
        dragging_ = 0;
        return;
    case KeyChar::Tab:
        if (moving()) return;
        // Tab goes round the page buttons only. With a = 4 and last = 9, it steps from 9 back by 5
        // to 4, leaving out the toolbar.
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
        if (!locked() && !moving()) opener_.askMainPasswordThen(code);
        return;
    default:
        if (!moving()) hotKeySearch(code);
        return;
    }
}

void DeskWindow::keyExtended(std::uint16_t code) {
    const int scan = scanOf(code);
    // Moving a button with the keyboard changes the page and needs a visible focus, so it takes
    // both an unlocked desk and the cursor setting.
    const bool editable = !locked() && state_.settings.cursorMark == 1;
    switch (scan) {
    case Scan::AltI:
        if (!moving()) opener_.openInformation();
        return;
    case Scan::AltP:
        if (!locked() && !moving()) opener_.requestPainter();
        return;
    case Scan::AltU:
        if (!locked() && !moving()) opener_.openUsage();
        return;
    case Scan::AltA:
        if (locked() || moving() || state_.settings.arrangeIconsOption != 1) return;
        // The argument is worked out first, so the page on disk is already arranged when
        // showAfresh reads it.
        showAfresh(0, arrangeIcons());
        return;
    case Scan::AltS:
        // Stopping the program belongs to the top level; on a subpage this key is ignored here.
        if (!moving() && level_ == 0) opener_.askMainPasswordThen(code);
        return;
    case Scan::AltH:
        if (!locked() && !moving()) opener_.askMainPasswordThen(code);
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
    // Shift+Tab arrives with no character, so it is handled here and not in keyCharacter. From the
    // first page button it wraps to the last: with a = 4 and last = 9, 5 steps forward.
    case Scan::Tab:
        if (focus > a)
            focusPrevious(code, 1);
        else
            focusNext(code, last - a);
        return;
    // The arrow keys treat the page buttons as rows of five and stop at the edges. With a = 4,
    // control 10 is entry 6, in the second row and column; Up leads to control 5, entry 1, and
    // from control 4 Left does nothing.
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
    // The first step picks the focused button, and later steps keep to it until the move ends.
    // Each key press drags it by one from where it now stands.
    if (!movingButton_) movingButton_ = focused_;
    if (!movingButton_) return;
    const int x = movingButton_->x(), y = movingButton_->y();
    dragging_ = movingButton_->drag(x, y, x + dx, y + dy);
}

// --- commands ---------------------------------------------------------------

void DeskWindow::command(int code) {
    // A click on the toolbar leaves the focus there. It goes back to the page first, because the
    // password and command line prompts below treat the focused control as a DeskButton.
    if (focusedIndex() < toolbarCount()) focusControl(toolbarCount());
    using D = DeskWindow;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::closeLevel},
                                                 {CmdAskPassword, &D::askButtonPassword},
                                                 {CmdAskCommandLine, &D::askCommandLine},
                                                 {CmdOpenPage, &D::openSubpage},
                                                 {CmdLevelLimit, &D::tellLevelLimit},
                                                 {CmdDriveError, &D::tellDriveError},
                                                 {CmdFieldTooLong, &D::tellDriveError},
                                                 {CmdLaunchNotWritten, &D::tellDriveError},
                                                 {CmdStateUnreachable, &D::tellDriveError}};
    using O = DeskOpener;
    static constexpr CommandRoute<O> openings[] = {{CmdHelper, &O::helperButton},
                                                   {CmdInformation, &O::openInformation},
                                                   {CmdPainter, &O::requestPainter}};
    // The opener gets only the codes that the window's own table does not know.
    if (!routeCommand(*this, code, routes)) routeCommand(opener_, code, openings);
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
    // Reset once the message has been handed to the box, so this error is not left standing as
    // noted.
    state_.diskError.noted = 0;
}

void DeskWindow::closeLevel() {
    if (level_ > 0) {
        // Must be set before the window goes, so that the desk state names the page beneath:
        // closing level 2 makes level 1 current.
        state_.currentLevel = static_cast<std::int16_t>(level_ - 1);
        close();
        return;
    }
    // STOP (and Esc, and closing the window) must not be a way round the
    // desk password that Alt+S asks for.
    if (state_.settings.stopButton == 1)
        opener_.askMainPasswordThen(Key::AltS);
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
    // Finds the position of the clicked control. With nothing under the pointer the search runs to
    // the end and the result could pass for an entry, so clicked is tested for null as well.
    for (; index < controls_.count() && controls_.currentItem() != clicked; ++index)
        controls_.goNext();
    const int entry = index - toolbarCount();
    if (clicked == nullptr || entry < 0) return;
    DeskState& state = state_;
    const std::string& stored = state_.settings.deskPassword;
    const bool given = stored.empty() || PasswordScramble::sameStored(stored, state.enteredText);
    // Emptied whether or not it matched, so a typed password serves for a single click.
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
    // The first page button: a subpage has 1 toolbar button when locked and 2 otherwise, as
    // DeskToolbar::count gives for levels above 0.
    window->focusControl(locked() ? 1 : 2);
}

void DeskWindow::leaveProgram() {
    opener_.leaveProgram();
}

void DeskWindow::close() {
    // The counterpart of open, which kept no copy of the screen beneath that an ordinary close
    // could put back.
    closeFullScreen();
}
