/*
 * Builds, fills, checks and reads back the form that describes one button. Commands move the focus
 * between the fields, open a chooser on one of them or paste the session's clipboard into them.
 * storeFields rewrites the fields in their stored form, and collect takes them as they stand, so
 * storeFields has to run first if the entry is to hold DOS names. The checks tell the user the
 * reason in a message box and return a bool, which leaves the next step to the derived dialog.
 */
#include "dialogs/ButtonEditorDialog.h"

#include "core/Capacity.h"
#include "core/DeskState.h"
#include "desk/DeskSession.h"
#include "desk/ImageButton.h"
#include "deskfile/PageFile.h"
#include "deskfile/RecordPlaces.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/CodePageLetters.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/CaptionButton.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/IconField.h"
#include "ui/MessageBox.h"
#include "ui/PasswordField.h"
#include "ui/PasswordScramble.h"
#include "ui/TextField.h"
#include "ui/YesNoToggle.h"

namespace {
// addForm gives nearly all its controls fixed x positions, so a new formX alone would move the
// window and the close box but not the rest.
constexpr int formX = 75;
constexpr int formWidth = 500;
constexpr int formHeight = 325;

// With a lowest line of 349 the form covers 12 to 337; starting at 75 it would reach 400, below
// the screen.
int formTop() {
    return Graphics::maxY() > 350 ? 75 : 12;
}

// Lets keys be compared without regard to case: "q" and "Q" both give "Q". An empty text comes
// back empty.
std::string upperFirst(std::string text) {
    if (!text.empty()) text[0] = CodePageLetters::upper(text[0]);
    return text;
}
} // namespace

int ButtonEditorDialog::openForm(const std::string& title) {
    return open(formX, formTop(), formWidth, formHeight, 56, SolidFill, 25, title);
}

// The order of the addControl calls fixes the positions named in Index: the close box, the two
// chooser buttons, Copy and Paste take 0 to 4, so the title field lands on 5 and the icon field on
// 10. A control put in between would send the focus to the wrong field. For a page button the
// batch, variables and wait toggles start at 0, whatever the entry holds.
void ButtonEditorDialog::addForm(const ButtonEntry& shown) {
    // The rows are placed from the window's top, so openForm must have succeeded before.
    const int t = y_;
    const bool program = shown.isPage == 0;
    addControl(new ColourButton(x_ + 7, t + 7, 25, 25, 1, CmdClose));
    addControl(new CaptionButton(145, t + 40, 25, 25, 60, CmdProgramFiles, "Program Files", 13, 8,
                                 Scan::AltF));
    addControl(
        new CaptionButton(302, t + 40, 25, 25, 60, CmdIconFiles, "Icon Files", 13, 0, Scan::AltI));
    addControl(new CaptionButton(473, t + 45, 25, 25, 59, CmdCopy, "Copy", 5, 0, Scan::AltC));
    addControl(new CaptionButton(473, t + 75, 25, 25, 59, CmdPaste, "Paste", 5, 0, Scan::AltP));
    addControl(title_ = new TextField(145, t + 75, 20, shown.title, "Button Title", 0, Scan::AltB));
    addControl(password_ =
                   new PasswordField(327, t + 75, 10, shown.password, "Password", 7, Scan::AltD));
    addControl(key_ = new TextField(429, t + 75, 1, shown.key, "Key", 0, Scan::AltK));
    addControl(
        path_ = new TextField(145, t + 115, 50, program ? shown.path : "", "Path", 1, Scan::AltA));
    addControl(program_ = new TextField(145, t + 155, 50, program ? shown.program : "", "Program",
                                        6, Scan::AltM));
    addControl(
        icon_ = new IconField(145, t + 195, 50, shown.icon, "Icon", 3, Scan::AltN, 111, t + 256));
    addControl(page_ =
                   new YesNoToggle(175, t + 245, shown.isPage ? 1 : 0, "Page", 12, 3, Scan::AltE));
    addControl(batch_ = new YesNoToggle(175, t + 275, program ? shown.isBatchFile : 0, "Batch File",
                                        12, 2, Scan::AltT));
    addControl(variables_ = new YesNoToggle(365, t + 245, program ? shown.askVariables : 0,
                                            "Variables", 12, 0, Scan::AltV));
    addControl(wait_ = new YesNoToggle(365, t + 275, program ? shown.waitAfter : 0, "Wait", 12, 0,
                                       Scan::AltW));
    addControl(new ImageButton(86, t + 121, "TB-4.TBI", CmdOk, Scan::AltO));
}

// The toggles and buttons are worked by mouse or Alt key; the keyboard focus
// always goes back to the fields.
void ButtonEditorDialog::keepFocusOnFields() {
    const int index = focusedIndex();
    // Positions 5 to 10, Title to Icon, may keep the focus.
    if (index >= TitleIndex && index <= IconIndex) return;
    if (focused()) focused()->showFocus(0);
    focusControl(TitleIndex);
}

void ButtonEditorDialog::command(int code) {
    // Done before the routing, so nextField and previousField find the focus on one of the six
    // fields.
    keepFocusOnFields();
    using D = ButtonEditorDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close},
                                                 {CmdNextField, &D::nextField},
                                                 {CmdPreviousField, &D::previousField},
                                                 {CmdPaste, &D::paste},
                                                 {CmdProgramFiles, &D::chooseProgram},
                                                 {CmdIconFiles, &D::chooseIcon}};
    // CmdOk and CmdCopy have no route here: a derived dialog that acts on them must do so before
    // it passes the code on.
    if (!routeCommand(*this, code, routes)) Dialog::command(code);
}

void ButtonEditorDialog::chooseProgram() {
    openChooser(PathIndex, true);
}

void ButtonEditorDialog::chooseIcon() {
    openChooser(IconIndex, false);
}

// Enter in the Icon field shows the icon just typed and stays there.
void ButtonEditorDialog::nextField() {
    if (focusedIndex() != IconIndex) {
        focusNext(0, 1);
        return;
    }
    icon_->draw();
    icon_->showFocus(1);
}

void ButtonEditorDialog::previousField() {
    // From Title the focus stays put; a step back would reach the Paste button at 4.
    if (focusedIndex() > TitleIndex) focusPrevious(0, 1);
}

// The chooser writes into the focused field: programs split into Path and
// Program, icons as a full path into Icon.
void ButtonEditorDialog::openChooser(int fieldIndex, bool programs) {
    // The focus is moved before the chooser is made, because the chooser is not told which field
    // it is to fill.
    if (focused()) focused()->showFocus(0);
    focusControl(fieldIndex);
    if (programs)
        new FileChooserDialog("Program Files", ".COM", ".EXE", ".BAT", FileChooserDialog::Split,
                              true);
    else
        new FileChooserDialog("Icon Files", ".ICN", ":", ":", FileChooserDialog::FullPath);
}

bool ButtonEditorDialog::pageMarked() {
    return page_->isMarked() != 0;
}

ButtonEntry ButtonEditorDialog::collect() {
    // The raised key goes back into the field as well, so a later copyToClipboard takes it in the
    // same form.
    key_->setText(upperFirst(key_->text()));
    ButtonEntry entry;
    const bool page = pageMarked();
    entry.setFields(title_->text(), page ? "" : asDirectory(path_->text()),
                    page ? "" : program_->text(), icon_->text(), password_->text(), key_->text(),
                    page ? 1 : 0, page ? 0 : wait_->isMarked(), page ? 0 : variables_->isMarked(),
                    page ? 0 : batch_->isMarked());
    return entry;
}

// A first OK with the clashing key "E" tells the user, notes "E" in toldKey_ and returns true; the
// next OK with "E" returns false and lets it through. Just the last key told is kept, so going to
// another clashing key and back to "E" brings the message again.
bool ButtonEditorDialog::keyClashTold(const ButtonEntry& entry, const PageFile& page,
                                      int editedIndex) {
    const std::string key = upperFirst(entry.key);
    // A button without a key clashes with none.
    if (key.empty() || key == toldKey_) return false;
    for (int i = 0; i <= page.lastIndex(); ++i) {
        // The edited button is passed over, or it would clash with its own key; a negative
        // editedIndex passes over none.
        if (i == editedIndex || upperFirst(page.entries()[i].key) != key) continue;
        toldKey_ = key;
        new MessageBox("Message", "The key " + key + " is already \"" + page.entries()[i].title +
                                      "\"'s: OK again keeps it.");
        return true;
    }
    return false;
}

// Stops at the first field that is refused, so one message appears at most; fields before it may
// already have been rewritten. Path and Program of a page button are not checked, since collect
// leaves them out.
bool ButtonEditorDialog::storeFields() {
    if (!pageMarked()) {
        if (!storeField(*path_, "Path", RecordPlaces::typedPlace(path_->text()), true) ||
            !storeField(*program_, "Program", RecordPlaces::typedCommand(program_->text()), false))
            return false;
    }
    return storeField(*icon_, "Icon", RecordPlaces::typedPlace(icon_->text()), false);
}

bool ButtonEditorDialog::storeField(TextField& field, const char* name, const std::string& stored,
                                    bool directory) {
    const std::string typed = field.text();
    const std::string label = name;
    // An empty stored name for a text that is not empty means that the path could not be turned
    // into a DOS name; an empty field is accepted.
    if (stored.empty() && !typed.empty()) {
        new MessageBox("Message", label + ": no drive of the drive table holds this host path.");
        return false;
    }
    const std::string whole = directory ? asDirectory(stored) : stored;
    if (whole.size() > Capacity::path) {
        // Tells a path that is too long only through the added backslash from one that is too long
        // by itself. A directory of 50 characters grows to 51 and differs from stored, so the
        // first message is chosen; a program name of 51 equals stored and gets the second, with
        // its length.
        const bool backslash = whole.size() == Capacity::path + 1 && whole != stored;
        new MessageBox("Message", backslash ? label + " has no room for its final backslash: at "
                                                      "most 49 characters."
                                            : label + " is too long as a DOS name: " +
                                                  std::to_string(whole.size()) +
                                                  " characters, the field holds 50.");
        return false;
    }
    // The field is rewritten only after the length check, so a refused text stays as the user
    // typed it.
    if (whole != typed) {
        field.setText(whole);
        field.draw();
    }
    return true;
}

std::string ButtonEditorDialog::asDirectory(const std::string& path) {
    // A text ending in a colon is left alone because to DOS "C:" is the current directory of the
    // drive, while a backslash would make it the root.
    if (path.size() < 2 || path.back() == '\\' || path.back() == ':') return path;
    return path + '\\';
}

void ButtonEditorDialog::copyToClipboard(const std::string& pagePath) {
    ButtonEntry& clip = session_.clipboard;
    const bool page = pageMarked();
    clip.title = title_->text();
    // Passed on in the form the field's text() gives; paste puts it through unscramble.
    clip.password = password_->text();
    clip.key = key_->text();
    // The path is copied as it stands in the field; a missing final backslash is added when
    // collect or storeField handles the pasted text.
    clip.path = page ? pagePath : path_->text();
    clip.program = page ? "" : program_->text();
    clip.icon = icon_->text();
    clip.isPage = page ? 1 : 0;
    clip.waitAfter = page ? 0 : static_cast<std::int16_t>(wait_->isMarked());
    clip.askVariables = page ? 0 : static_cast<std::int16_t>(variables_->isMarked());
    clip.isBatchFile = page ? 0 : static_cast<std::int16_t>(batch_->isMarked());
    new MessageBox("Message", "Button information has been copied to clipboard.");
}

// The password goes into the field as it was typed, so that the button made
// on OK has the same stored form.
void ButtonEditorDialog::paste() {
    const ButtonEntry& clip = session_.clipboard;
    title_->setText(clip.title);
    key_->setText(clip.key);
    icon_->setText(clip.icon);
    password_->setText(PasswordScramble::unscramble(clip.password));
    page_->setMarked(clip.isPage);
    wait_->setMarked(clip.waitAfter);
    variables_->setMarked(clip.askVariables);
    batch_->setMarked(clip.isBatchFile);
    if (clip.isPage == 1) {
        // The page file is kept aside and not shown in the Path field; pastedPageRefused looks for
        // it here.
        pastedPageFile_ = clip.path;
        path_->setText("");
        program_->setText("");
    } else {
        path_->setText(clip.path);
        program_->setText(clip.program);
    }
    drawControls();
    focusControl(TitleIndex);
}

// All names taken, or a configuration directory where nothing can be created:
// the user is told, and no button is made that would open a page with no file.
bool ButtonEditorDialog::createPage(std::string& name) {
    // The file is created only when a name was found; name then holds it for the caller.
    if (PageFile::newPageName(session_.state.desk, name) &&
        PageFile::createEmpty(session_.state.desk, name))
        return true;
    new MessageBox("Message", "Unable to create a new page file.");
    return false;
}

bool ButtonEditorDialog::pastedPageRefused() {
    // No page was pasted, so there is nothing to refuse.
    if (pastedPageFile_.empty()) return false;
    // The file is read anew, since what the page held at the time of the copy may no longer be
    // true.
    PageFile source;
    // A page that cannot be read shows as an empty one.
    (void)source.read(session_.state.desk, pastedPageFile_);
    if (!source.hasSubpages()) return false;
    new MessageBox("Message", "Pages containing subpages can't be copied.");
    return true;
}
