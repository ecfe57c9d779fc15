#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CriticalErrorRecorder.h"
#include "core/DeskState.h"
#include "icons/ChooserList.h"
#include "icons/ChooserListing.h"
#include "icons/FileChooserDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/dos/Dos.h"
#include "support/ControlScreen.h"
#include "support/ScratchDrive.h"
#include "support/Screenshot.h"
#include "support/TestDesk.h"
#include "ui/ColourButton.h"
#include "ui/Commands.h"
#include "ui/MessageBox.h"
#include "ui/TextField.h"
#include "ui/WindowStack.h"

namespace fs = std::filesystem;

namespace {

// The dialog the chooser opens over: a close box and two fields, like the
// Path and Program fields of the Add dialog; the first has the focus.
class FieldWindow : public Dialog {
  public:
    // pathChars limits the length of the Path field, so a test can make it too short for a chosen
    // path.
    explicit FieldWindow(int pathChars = 50) {
        open(75, 75, 500, 325, 56, SolidFill, 25, "Fields");
        addControl(new ColourButton(82, 82, 25, 25, 1, CmdClose));
        path = new TextField(145, 190, pathChars, "", "Path", 1, 30);
        program = new TextField(145, 230, 50, "", "Program", 6, 50);
        addControl(path);
        addControl(program);
        draw();
        // Controls count from 0 in the order they were added: the close box is 0, Path is 1 and
        // Program is 2.
        focusControl(1);
    }
    TextField* path;
    TextField* program;
};

class FileChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        controlscreen::openVga();
        controlscreen::resetDesk();
        Dos::setDrive(3);
        CriticalErrorRecorder::install(testDeskState().diskError);
    }
    void TearDown() override {
        while (topWindow() && topWindow() != base_)
            topWindow()->close();
        for (Dialog* d : pendingDeletion())
            delete d;
        pendingDeletion().clear();
        delete base_;
        topWindow() = nullptr;
        Dos::setCriticalErrorHandler(nullptr);
    }

    // Parent directories are created on the way, so put("APPS/WP/WP.EXE") also makes APPS and WP.
    void put(const std::string& name) const {
        fs::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name) << "x";
    }
    void mkdir(const std::string& name) const { fs::create_directories(root_ / name); }
    // The toolbar pictures of the page buttons, where the chooser will look for them.
    void pagePictures(const std::string& dir) const {
        for (const char* name : {"TB-5.TBI", "TB-6.TBI"}) {
            // A picture that has not been built is passed over, so paging can be tested without
            // it.
            const fs::path built = fs::path(TOVANDEL_BIN_DIR) / name;
            if (fs::exists(built)) fs::copy_file(built, root_ / dir / name);
        }
    }

    // The window beneath the chooser, which hands it the note of disk errors.
    FieldWindow* base(int pathChars = 50) {
        base_ = new FieldWindow(pathChars);
        base_->noteDiskErrorsIn(testDeskState().diskError);
        return base_;
    }
    FileChooserDialog* iconChooser() {
        return new FileChooserDialog("Icon Files", ".ICN", ":", ":", FileChooserDialog::FullPath);
    }

    // The sixteen lines as they are shown.
    static std::vector<std::string> lines(Dialog* chooser) {
        std::vector<std::string> texts;
        DisplayList& controls = chooser->controls();
        // Reading the texts moves the display list's own cursor. Controls before firstLine are not
        // entry lines and are skipped.
        controls.goFirst();
        for (int i = 0; i < controls.count(); ++i, controls.goNext())
            if (i >= FileChooserDialog::firstLine) texts.push_back(controls.currentItem()->text());
        return texts;
    }
    static std::vector<std::string> entries(const ChooserList& list) {
        std::vector<std::string> all;
        // lastIndex is the index of the last entry, not a count, hence the <= here.
        for (int i = 0; i <= list.lastIndex(); ++i)
            all.push_back(list.entry(i));
        return all;
    }
    // The top window is looked up again for each key, because a key may open or close a window and
    // the next one must go to whatever is then on top.
    static void keys(std::initializer_list<std::uint16_t> codes) {
        for (std::uint16_t code : codes)
            topWindow()->key(code);
    }
    // Moves the focus down to the line showing the text and presses Enter.
    static void choose(FileChooserDialog* chooser, const std::string& text) {
        // One full round of the lines is enough to meet each text on the page, and the bound turns
        // a missing text into a test failure instead of an endless loop. Entries on other pages
        // are not found.
        for (int step = 0; step < FileChooserDialog::lineCount; ++step) {
            if (chooser->focused()->text() == text) {
                topWindow()->key(Key::Enter);
                return;
            }
            topWindow()->key(Key::Down);
        }
        ADD_FAILURE() << text << " is not on the page";
    }

    ScratchDrive drive_;
    const fs::path root_ = drive_.root();
    FieldWindow* base_ = nullptr;
};

TEST_F(FileChooserTest, RootListsDrivesThenPlainDirectoriesThenWantedFilesWithoutParent) {
    mkdir("ICONS");
    mkdir("APPS");
    mkdir(".HIDDEN");
    for (const char* name : {"FACE.ICN", "FACE.ICO", "README", "TB.ICN.BAK"})
        put(name);
    base();
    auto* chooser = iconChooser();
    // Directories come out by name although ICONS was made first. The dot directory is left out,
    // and so is TB.ICN.BAK, as only its last extension counts. There is no B: because only one
    // diskette drive is set up.
    EXPECT_EQ(entries(chooser->list()),
              (std::vector<std::string>{"A:", "C:", "D:", "APPS\\", "ICONS\\", "FACE.ICN"}));
    EXPECT_EQ(lines(chooser)[5], "FACE.ICN");
    EXPECT_EQ(lines(chooser)[6], "");
    EXPECT_EQ(chooser->currentPath(), "D:\\");
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine);
}

TEST_F(FileChooserTest, SecondDisketteAppearsWhenTheMachineHasTwo) {
    // Naming B: in the drive settings is what makes the second diskette appear in the list.
    Dos::configureDrives("B=" + root_.string() + ";C=/;D=" + root_.string());
    Dos::setDrive(3);
    // build reads the current drive and directory, so both must be set before it, and entries may
    // be read only after it.
    ChooserList list({".ICN", ":", ":"});
    list.build();
    EXPECT_EQ(entries(list), (std::vector<std::string>{"A:", "B:", "C:", "D:"}));
}

TEST_F(FileChooserTest, ExtensionsFilterFilesAndColonStandsForNone) {
    for (const char* name : {"FACE.ICN", "FACE.ICO", "GAME.EXE", "RUN.BAT", "TOOL.COM", "NOTE"})
        put("F/" + std::string(name));
    EXPECT_TRUE(Dos::changeDirectory("D:\\F"));
    struct Case {
        ChooserList::Extensions wanted;
        std::vector<std::string> files;
    } cases[] = {
        {{".ICN", ":", ":"}, {"FACE.ICN"}},
        {{".ICN", ".ICO", ":"}, {"FACE.ICN", "FACE.ICO"}},
        {{".ICN", ".ICN", ".ICN"}, {"FACE.ICN"}},
        {{".COM", ".EXE", ".BAT"}, {"GAME.EXE", "RUN.BAT", "TOOL.COM"}},
        {{":", ":", ":"}, {}},
    };
    for (const Case& c : cases) {
        ChooserList list(c.wanted);
        list.build();
        std::vector<std::string> files = entries(list);
        files.erase(files.begin(), files.begin() + 4); // A: C: D: ..\ first
        EXPECT_EQ(files, c.files) << c.wanted[0] << c.wanted[1] << c.wanted[2];
    }
}

// Program Files lists what can run here: a button's command is a host
// command line, so a script without an extension counts, by its DOS name.
// A longer extension never passes for a wanted one.
// A directory left alone is listed once for any number of opens; once a
// file comes, goes or is renamed the next open lists it afresh. (The listing
// is kept only once the directory's stamp has settled, two seconds after
// its last change, so the test waits for that.)
TEST_F(FileChooserTest, ReopeningAnUnchangedDirectoryShowsTheSameListAChangedOneIsReadAgain) {
    mkdir("MANY");
    for (int i = 0; i < 30; ++i)
        put("MANY/I" + std::to_string(i) + ".ICN");
    EXPECT_TRUE(Dos::changeDirectory("D:\\MANY"));
    std::string stamp, again;
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    ASSERT_TRUE(Dos::directoryStamp("", stamp));
    ChooserList pictures({".BMP", ":", ":"}); // other extensions: their own listing
    pictures.build();
    EXPECT_EQ(pictures.lastIndex(), 3);
    ChooserList first({".ICN", ":", ":"});
    first.build();
    ASSERT_EQ(first.lastIndex(), 3 + 1 + 30 - 1); // A: C: D: ..\ and the 30
    ChooserList second({".ICN", ":", ":"});
    second.build();
    EXPECT_EQ(entries(second), entries(first));
    ASSERT_TRUE(Dos::directoryStamp("", again));
    EXPECT_EQ(again, stamp);

    put("MANY/NEW.ICN");
    fs::rename(root_ / "MANY/I0.ICN", root_ / "MANY/RENAMED.ICN");
    fs::remove(root_ / "MANY/I1.ICN");
    EXPECT_FALSE(Dos::directoryStamp("", again)); // changed a moment ago: nothing is kept
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    ChooserList third({".ICN", ":", ":"});
    third.build();
    const std::vector<std::string> now = entries(third);
    EXPECT_EQ(now.size(), entries(first).size());
    for (const char* shown : {"NEW.ICN", "RENAMED.ICN"})
        EXPECT_NE(std::find(now.begin(), now.end(), shown), now.end()) << shown;
    for (const char* gone : {"I0.ICN", "I1.ICN"})
        EXPECT_EQ(std::find(now.begin(), now.end(), gone), now.end()) << gone;
}

// The kept listing is the program's: a listing of a test's own keeps
// nothing yet, and at its end the program's serves again.
TEST_F(FileChooserTest, AKeptListingOfItsOwnStartsEmptyAndHandsBack) {
    mkdir("OWN");
    put("OWN/REAL.ICN");
    EXPECT_TRUE(Dos::changeDirectory("D:\\OWN"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    std::string stamp;
    ASSERT_TRUE(Dos::directoryStamp("", stamp));
    ChooserListing& program = ChooserListing::installed();
    program.stamp = stamp;
    program.extensions = {".ICN", ":", ":"};
    program.programs = false;
    program.entries = {"KEPT.ICN"};
    const auto shown = [] {
        ChooserList list({".ICN", ":", ":"});
        list.build();
        return entries(list).back();
    };
    EXPECT_EQ(shown(), "KEPT.ICN");
    {
        ChooserListing fresh;
        EXPECT_EQ(shown(), "REAL.ICN");
    }
    EXPECT_EQ(shown(), "KEPT.ICN");
}

TEST_F(FileChooserTest, ProgramFilesListsHostProgramsByTheirDosNames) {
    for (const char* name : {"backup", "my tool.sh", "notes.txt", "RUN.BAT", "x.icnx", "GAME.EXE"})
        put("P/" + std::string(name));
    for (const char* name : {"backup", "my tool.sh"})
        fs::permissions(root_ / "P" / name, fs::perms::owner_exec, fs::perm_options::add);
    mkdir("P/bin.d");
    fs::permissions(root_ / "P" / "bin.d", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(Dos::changeDirectory("D:\\P"));
    DosFind tool;
    ASSERT_TRUE(Dos::findFirst("MYTO*.SH", 0, tool));
    ChooserList programs({".COM", ".EXE", ".BAT"}, true);
    programs.build();
    std::vector<std::string> files = entries(programs);
    files.erase(files.begin(), files.begin() + 5); // A: C: D: ..\ BIN.D\ first
    EXPECT_EQ(files, (std::vector<std::string>{"BACKUP", "GAME.EXE", tool.name, "RUN.BAT"}));
    ChooserList icons({".ICN", ":", ":"});
    icons.build();
    // x.icnx shows as X~1.ICN, as in DOSBox; only Program Files lists programs.
    EXPECT_EQ(icons.lastIndex(), 5);
    EXPECT_EQ(entries(icons).back(), "X~1.ICN");
}

TEST_F(FileChooserTest, ListStopsAt1024Entries) {
    mkdir("MANY");
    for (int i = 0; i < 1100; ++i)
        put("MANY/F" + std::to_string(i) + ".ICN");
    EXPECT_TRUE(Dos::changeDirectory("D:\\MANY"));
    ChooserList list({".ICN", ":", ":"});
    list.build();
    EXPECT_EQ(list.lastIndex(), 1023);
    EXPECT_EQ(list.entry(3), "..\\");
}

TEST_F(FileChooserTest, EnteringSubdirectoryPutsParentFirstAndChoosingFileGivesFullPath) {
    mkdir("ICONS/OLD");
    put("ICONS/FACE.ICN");
    put("ICONS/FACE.ICO");
    FieldWindow* window = base();
    auto* chooser = iconChooser();
    choose(chooser, "ICONS\\");
    // The chooser's path ends in a backslash, ready for a file name to be added; the DOS current
    // directory has none. Entering a directory really changes the latter while the chooser is
    // open.
    EXPECT_EQ(chooser->currentPath(), "D:\\ICONS\\");
    EXPECT_EQ(Dos::currentDirectory(), "D:\\ICONS");
    EXPECT_EQ(lines(chooser),
              (std::vector<std::string>{"A:", "C:", "D:", "..\\", "OLD\\", "FACE.ICN", "", "", "",
                                        "", "", "", "", "", "", ""}));
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine);
    choose(chooser, "FACE.ICN");
    EXPECT_EQ(topWindow(), window);
    EXPECT_EQ(window->path->text(), "D:\\ICONS\\FACE.ICN");
    // In FullPath mode only the field that had the focus is filled.
    EXPECT_EQ(window->program->text(), "");
    EXPECT_EQ(window->focused(), window->path);
    // Choosing a file also puts back the drive and directory that were current when the chooser
    // opened.
    EXPECT_EQ(Dos::currentDrive(), 3);
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
}

TEST_F(FileChooserTest, ParentEntryLeadsBackUp) {
    mkdir("APPS/WP");
    EXPECT_TRUE(Dos::changeDirectory("D:\\APPS\\WP"));
    base();
    auto* chooser = iconChooser();
    EXPECT_EQ(chooser->currentPath(), "D:\\APPS\\WP\\");
    choose(chooser, "..\\");
    EXPECT_EQ(chooser->currentPath(), "D:\\APPS\\");
    EXPECT_EQ(lines(chooser)[4], "WP\\");
    keys({Key::Esc});
    EXPECT_EQ(Dos::currentDirectory(), "D:\\APPS\\WP");
}

TEST_F(FileChooserTest, SplitModePutsDirectoryInFocusedFieldAndNameInTheNext) {
    put("APPS/WP/WP.EXE");
    FieldWindow* window = base();
    auto* chooser =
        new FileChooserDialog("Program Files", ".COM", ".EXE", ".BAT", FileChooserDialog::Split);
    choose(chooser, "APPS\\");
    choose(chooser, "WP\\");
    choose(chooser, "WP.EXE");
    EXPECT_EQ(topWindow(), window);
    EXPECT_EQ(window->path->text(), "D:\\APPS\\WP\\");
    EXPECT_EQ(window->program->text(), "WP.EXE");
    // Split mode fills two fields and leaves the focus on the second, where the name went.
    EXPECT_EQ(window->focused(), window->program);
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
}

TEST_F(FileChooserTest, CloseBoxAndEscPutStartingDriveAndDirectoryBackAndChangeNoField) {
    mkdir("ICONS");
    for (bool useCloseBox : {false, true}) {
        FieldWindow* window = base();
        window->path->setText("KEEP");
        auto* chooser = iconChooser();
        choose(chooser, "ICONS\\");
        // The directory was changed on D: before switching to C:, so cancelling has to restore
        // D:'s directory as well as the current drive.
        choose(chooser, "C:");
        EXPECT_EQ(Dos::currentDrive(), 2);
        if (useCloseBox) {
            // The 1 and the 0 are press and release, which together make one click inside the
            // close box.
            chooser->mouseButton(chooser->x() + 10, chooser->y() + 10, 1);
            chooser->mouseButton(chooser->x() + 10, chooser->y() + 10, 0);
        } else {
            keys({Key::Esc});
        }
        EXPECT_EQ(topWindow(), window);
        EXPECT_EQ(Dos::currentDrive(), 3);
        EXPECT_EQ(Dos::currentDirectory(), "D:\\");
        EXPECT_EQ(window->path->text(), "KEEP");
        window->close();
        // The dialog is taken out of the list before it is deleted by hand, or the loop below
        // would delete it a second time.
        std::erase(pendingDeletion(), window);
        delete window;
        for (Dialog* closed : pendingDeletion()) // the chooser
            delete closed;
        pendingDeletion().clear();
        // Teardown would otherwise delete the freed dialog again after the last round.
        base_ = nullptr;
    }
}

TEST_F(FileChooserTest, DriveNotReadyShowsMessageAndChooserGoesOnWithTheDirectoryShown) {
    mkdir("ICONS");
    put("ICONS/FACE.ICN");
    FieldWindow* window = base();
    auto* chooser = iconChooser();
    const std::vector<std::string> before = lines(chooser);
    choose(chooser, "A:");
    auto* box = dynamic_cast<MessageBox*>(topWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->previousWindow(), chooser);
    EXPECT_EQ(testDeskState().diskError.noted, 0);
    EXPECT_EQ(Dos::currentDrive(), 3);
    keys({Key::Enter}); // closes the message
    EXPECT_EQ(topWindow(), chooser);
    EXPECT_EQ(lines(chooser), before);
    EXPECT_EQ(chooser->currentPath(), "D:\\");
    chooser->focusControl(FileChooserDialog::firstLine);
    choose(chooser, "ICONS\\");
    EXPECT_EQ(chooser->currentPath(), "D:\\ICONS\\");
    choose(chooser, "FACE.ICN");
    EXPECT_EQ(window->path->text(), "D:\\ICONS\\FACE.ICN");
    EXPECT_EQ(Dos::currentDirectory(), "D:\\");
}

TEST_F(FileChooserTest, PagesTurnBySixteenAndStopAtBothEnds) {
    mkdir("MANY");
    for (int i = 0; i < 40; ++i)
        put("MANY/I" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ICN");
    pagePictures("MANY");
    EXPECT_TRUE(Dos::changeDirectory("D:\\MANY"));
    base();
    auto* chooser = iconChooser(); // 3 drives, ..\ and 40 icons: 44 entries
    ASSERT_EQ(chooser->list().lastIndex(), 43);
    keys({Key::Down, Key::Down, Key::PageUp});
    EXPECT_EQ(chooser->firstShown(), 0);
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine);
    keys({Key::PageDown});
    EXPECT_EQ(chooser->firstShown(), 16);
    EXPECT_EQ(lines(chooser)[0], "I12.ICN");
    screenshot::save("chooser-icons");
    keys({Key::PageDown, Key::Down, Key::PageDown});
    EXPECT_EQ(chooser->firstShown(), 32);
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine);
    EXPECT_EQ(lines(chooser)[11], "I39.ICN");
    EXPECT_EQ(lines(chooser)[12], "");
    keys({Key::PageUp});
    EXPECT_EQ(chooser->firstShown(), 16);
}

// The wheel over the names scrolls them three lines a notch, no further
// than the last name on the last line; over the page buttons it does
// nothing. The focus stays on its line.
TEST_F(FileChooserTest, TheWheelScrollsTheNamesByThreeLinesANotch) {
    mkdir("MANY");
    for (int i = 0; i < 40; ++i)
        put("MANY/I" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ICN");
    EXPECT_TRUE(Dos::changeDirectory("D:\\MANY"));
    base();
    auto* chooser = iconChooser(); // 44 entries: the last full page starts at 28
    keys({Key::Down});
    DisplayList& controls = chooser->controls();
    controls.goFirst();
    for (int i = 0; i < FileChooserDialog::firstLine + 5; ++i)
        controls.goNext();
    const View* line = controls.currentItem();
    const int px = line->x() + 5, py = line->y() + 3;
    const struct {
        int notches, firstShown;
    } turns[] = {{1, 3}, {2, 9}, {-1, 6}, {-5, 0}, {20, 28}, {1, 28}};
    for (const auto& t : turns) {
        chooser->wheel(px, py, t.notches);
        EXPECT_EQ(chooser->firstShown(), t.firstShown) << t.notches;
        EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine + 1) << t.notches;
    }
    EXPECT_EQ(lines(chooser)[15], "I39.ICN");
    chooser->wheel(chooser->x() + 170, chooser->y() + 160, -3); // on Page Up
    EXPECT_EQ(chooser->firstShown(), 28);
}

// Entering a directory by a click is the click's whole effect: the second
// click of a double click, which lands on the new list, is left out by
// the mouse (a click on a file closes the chooser, which counts already).
TEST_F(FileChooserTest, EnteringADirectoryTellsThatTheClickActed) {
    mkdir("APPS/WP");
    EXPECT_TRUE(Dos::changeDirectory("D:\\APPS\\WP"));
    base();
    auto* chooser = iconChooser();
    EXPECT_FALSE(chooser->takeActed());
    choose(chooser, "..\\");
    EXPECT_EQ(chooser->currentPath(), "D:\\APPS\\");
    EXPECT_TRUE(chooser->takeActed());
    EXPECT_FALSE(chooser->takeActed()) << "told once";
    keys({Key::Down});
    EXPECT_FALSE(chooser->takeActed());
}

TEST_F(FileChooserTest, BlankLineDoesNothingAndKeepsChooserOpen) {
    FieldWindow* window = base();
    auto* chooser = iconChooser(); // A: C: D:
    keys({Key::Up});               // from the first line four steps back to the last line
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine + 15);
    keys({Key::Enter});
    EXPECT_EQ(topWindow(), chooser);
    EXPECT_EQ(chooser->currentPath(), "D:\\");
    EXPECT_EQ(window->path->text(), "");
    keys({Key::Down}); // from the last line back to the first
    EXPECT_EQ(chooser->focusedIndex(), FileChooserDialog::firstLine);
}

TEST_F(FileChooserTest, PathTooLongForTheFieldIsRefusedAndChooserStays) {
    put("LONGNAME/SUBDIR01/FACE.ICN");
    // The field takes 20 characters, fewer than the full path needs; the path must be refused
    // whole, not cut to fit.
    FieldWindow* window = base(20);
    auto* chooser = iconChooser();
    choose(chooser, "LONGNAME\\");
    choose(chooser, "SUBDIR01\\");
    choose(chooser, "FACE.ICN"); // D:\LONGNAME\SUBDIR01\FACE.ICN has 29 characters
    ASSERT_NE(dynamic_cast<MessageBox*>(topWindow()), nullptr);
    EXPECT_EQ(topWindow()->previousWindow(), chooser);
    EXPECT_EQ(window->path->text(), "");
    // The starting directory is restored only when the chooser closes, and here it is still open
    // under the message.
    EXPECT_EQ(Dos::currentDirectory(), "D:\\LONGNAME\\SUBDIR01");
}

} // namespace
