#pragma once
// What the Add and View/Modify dialogs share: the form of sixteen controls
// that holds one button's information, the keys that move through its
// fields, the file choosers that fill them, and the button clipboard.

#include <string>

#include "deskfile/ButtonEntry.h"
#include "ui/Dialog.h"

struct DeskSession;
class IconField;
class PageFile;
class PasswordField;
class TextField;
class View;

class ButtonEditorDialog : public Dialog {
  public:
    // Positions of the controls in the form.
    enum Index {
        CloseIndex = 0,
        TitleIndex = 5,
        PasswordIndex,
        KeyIndex,
        PathIndex,
        ProgramIndex,
        IconIndex,
        PageIndex,
    };

    void command(int code) override;

    const std::string& pastedPageFile() const { return pastedPageFile_; }

  protected:
    // The desk the form edits a button of, and its clipboard.
    explicit ButtonEditorDialog(DeskSession& session) : session_(session) {}

    // Opens the window at the form's place; 0 when it could not be opened.
    int openForm(const std::string& title);
    // Adds the sixteen controls filled from the entry (as it lies in the page
    // file for a program button; a page button shows neither path nor program).
    void addForm(const ButtonEntry& shown);
    void keepFocusOnFields();

    // The button as the form describes it now. A page button gets no path:
    // the caller decides which page file it opens.
    ButtonEntry collect();
    // Puts the Path, Program and Icon fields in the form they are stored
    // (a host path as its DOS name, the Path with its final backslash) and
    // shows them so; false, with a message naming the field and the reason,
    // when one cannot be stored whole. Nothing is cut.
    bool storeFields();
    // The Path field as a directory: a backslash is added unless the text is
    // shorter than two characters or already ends in one or in a colon.
    static std::string asDirectory(const std::string& path);
    // Puts the form on the clipboard; a page button's page file is pagePath.
    void copyToClipboard(const std::string& pagePath);
    void paste();
    // A new, empty page file; false (with a message) when none can be made.
    bool createPage(std::string& name);
    // True (with a message) when the pasted page has come to contain page
    // buttons since it was copied: a copy would make two pages share one
    // subpage file, and removing either page button would delete it.
    bool pastedPageRefused();

    bool pageMarked();
    // True (with a message) when the entry's key is already the key of
    // another button of the page (the edited one, editedIndex, aside) and
    // the user has not been told of it yet: the letter would start only
    // the first of them. OK again keeps the key.
    bool keyClashTold(const ButtonEntry& entry, const PageFile& page, int editedIndex);

    TextField* title_ = nullptr;
    PasswordField* password_ = nullptr;
    TextField* key_ = nullptr;
    TextField* path_ = nullptr;
    TextField* program_ = nullptr;
    IconField* icon_ = nullptr;
    View* page_ = nullptr;
    View* batch_ = nullptr;
    View* variables_ = nullptr;
    View* wait_ = nullptr;
    std::string pastedPageFile_;
    std::string toldKey_; // the clashing key the user was told of
    DeskSession& session_;

  private:
    bool storeField(TextField& field, const char* name, const std::string& stored, bool directory);
    void nextField();
    void previousField();
    void openChooser(int fieldIndex, bool programs);
    void chooseProgram();
    void chooseIcon();
};
