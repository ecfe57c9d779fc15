#include "icons/IconPainterFixture.h"

#include "iconfile/IconFile.h"
#include "icons/FileChooserDialog.h"
#include "icons/WriteIconDialog.h"
#include "ui/TextField.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class WriteIconDialogTest : public IconPainterFixture {
  protected:
    void SetUp() override {
        IconPainterFixture::SetUp();
        openPainter();
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                testSession().iconPicture[x][y] = static_cast<std::int16_t>((3 * x + y) % 16);
        press(AltW);
        dialog = dynamic_cast<WriteIconDialog*>(topWindow());
        ASSERT_NE(dialog, nullptr);
    }
    void writeName(const std::string& name) {
        type(name);
        press(Enter);
    }
    // The picture's file image, spelt out: 31, 31, 3, then column by column
    // two rows a byte, the upper row in the high half.
    static Bytes expectedFile() {
        Bytes bytes{31, 31, 3};
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; y += 2)
                bytes.push_back(
                    static_cast<std::uint8_t>((3 * x + y) % 16 << 4 | (3 * x + y + 1) % 16));
        return bytes;
    }

    WriteIconDialog* dialog = nullptr;
};

TEST_F(WriteIconDialogTest, ANameWithoutExtensionSavesAnIcnFileAndSaysSoAfterClosing) {
    type("A:\\SMILE");
    press(Enter);
    EXPECT_EQ(fileBytes("SMILE.ICN"), expectedFile());
    expectMessage("Icon file saved.");
    EXPECT_EQ(topWindow()->previousWindow(), painter); // the dialog has gone
    dismissMessage();
    EXPECT_EQ(topWindow(), painter);
}

TEST_F(WriteIconDialogTest, AReservedFileIsReplacedByOneThatReadsBack) {
    putFile("OLD.ICN", Bytes(515, 0));
    writeName("A:\\OLD.ICN");
    expectMessage("Icon file saved.");
    dismissMessage();
    EXPECT_EQ(fileBytes("OLD.ICN"), expectedFile());
    IconPixels back{};
    EXPECT_EQ(IconFile::read("A:\\OLD", back), Loaded);
    EXPECT_EQ(back, testSession().iconPicture);
}

// An empty name would make a nameless ".ICN" file; a new file needs a name
// DOS could give it (no wildcards, blanks or devices, 8.3): the dialog's own
// message, never "saved", and no file.
TEST_F(WriteIconDialogTest, AFileThatCannotBeMadeIsReportedAndTheDialogStays) {
    for (const std::string name :
         {"A:\\NODIR\\X", "", "A:\\*.ICN", "A:\\A B.ICN", "A:\\CON.ICN", "A:\\NUL", "A:\\LPT1.ICN",
          "A:\\COM3", "A:\\ICON?.ICN", "A:\\TOOLONGNAME.ICN", "A:\\X.ICNS"}) {
        SCOPED_TRACE(name);
        dialog->nameField()->setText(name);
        press(Enter);
        expectMessage("Unable to write to this file.");
        dismissMessage();
        EXPECT_EQ(topWindow(), dialog);
        EXPECT_EQ(dialog->nameField()->text(), name);
    }
    EXPECT_TRUE(std::filesystem::is_empty(hostFile("")));
    Dos::setDrive(0);
    EXPECT_FALSE(Dos::exists(".ICN"));
}

// Only icon files are offered; the chosen path is written over on OK.
TEST_F(WriteIconDialogTest, IconFilesOffersOnlyIconFiles) {
    putFile("FACE.ICN", Bytes(515, 0));
    putFile("WIN16.ICO", Bytes(766, 0));
    Dos::setDrive(0);
    click(140 + 5, 223 + 5);
    auto* chooser = dynamic_cast<FileChooserDialog*>(topWindow());
    ASSERT_NE(chooser, nullptr);
    int icon = -1;
    for (int i = 0; i <= chooser->list().lastIndex(); ++i) {
        EXPECT_NE(chooser->list().entry(i), "WIN16.ICO");
        if (chooser->list().entry(i) == "FACE.ICN") icon = i;
    }
    ASSERT_GE(icon, 0);
    ASSERT_LT(icon, FileChooserDialog::lineCount);
    chooser->focused()->showFocus(0);
    chooser->focusControl(FileChooserDialog::firstLine + icon);
    press(Enter);
    ASSERT_EQ(topWindow(), dialog);
    EXPECT_EQ(dialog->nameField()->text(), "A:\\FACE.ICN");
    click(79 + 10, 233 + 10); // OK
    expectMessage("Icon file saved.");
    EXPECT_EQ(fileBytes("FACE.ICN"), expectedFile());
}

} // namespace

namespace {

// Saving over an icon named the way DOS sees it writes the host file under
// its own name: a long name given by its short name, another case. Its
// rights stay too. A symbolic link in the icon's place (anyone who may write
// a shared directory can plant one towards a file of the user's) is not
// written through: the link and what it leads to stay as they were.
TEST_F(WriteIconDialogTest, SavingOverAnIconKeepsItsHostNameAndRightsAndNeverFollowsALink) {
    namespace fs = std::filesystem;
    fs::create_directories(hostFile("MANY"));
    fs::create_directories(hostFile("REAL"));
    putFile("MANY/icon number 23 with a long name.icn", Bytes(515, 0));
    putFile("Face.icn", Bytes(515, 0));
    putFile("REAL/target.icn", Bytes(515, 0));
    fs::create_symlink(hostFile("REAL/target.icn"), hostFile("LINKED.ICN"));
    fs::permissions(hostFile("Face.icn"), fs::perms(0640));
    DosFind find;
    ASSERT_TRUE(Dos::findFirst("A:\\MANY\\*.ICN", AttrArchive, find));
    const std::string shortName = find.name;
    ASSERT_NE(shortName.find('~'), std::string::npos);
    struct Case {
        std::string typed, host;
    } cases[] = {{"A:\\MANY\\" + shortName, "MANY/icon number 23 with a long name.icn"},
                 {"A:\\FACE.ICN", "Face.icn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->nameField()->setText(c.typed);
        press(Enter);
        expectMessage("Icon file saved.");
        dismissMessage();
        EXPECT_EQ(fileBytes(c.host), expectedFile());
        press(AltW);
        dialog = dynamic_cast<WriteIconDialog*>(topWindow());
        ASSERT_NE(dialog, nullptr);
    }
    dialog->nameField()->setText("A:\\LINKED.ICN");
    press(Enter);
    expectMessage("Unable to write to this file.");
    dismissMessage();
    EXPECT_EQ(fileBytes("REAL/target.icn"), Bytes(515, 0));
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(hostFile("")))
        names.push_back(e.path().lexically_relative(hostFile("")).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Face.icn", "LINKED.ICN", "MANY",
                                               "MANY/icon number 23 with a long name.icn", "REAL",
                                               "REAL/target.icn"}));
    EXPECT_TRUE(fs::is_symlink(hostFile("LINKED.ICN")));
    EXPECT_EQ(fs::status(hostFile("Face.icn")).permissions() & fs::perms::all, fs::perms(0640));
}

} // namespace
