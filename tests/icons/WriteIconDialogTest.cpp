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
                IconBuffer::pixels()[x][y] = static_cast<std::int16_t>((3 * x + y) % 16);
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
    EXPECT_EQ(back, IconBuffer::pixels());
}

// An empty name would make a nameless ".ICN" file.
TEST_F(WriteIconDialogTest, AFileThatCannotBeMadeIsReportedAndTheDialogStays) {
    for (const std::string name : {"A:\\NODIR\\X", ""}) {
        SCOPED_TRACE(name);
        dialog->nameField()->setText(name);
        press(Enter);
        expectMessage("Unable to write to this file.");
        dismissMessage();
        EXPECT_EQ(topWindow(), dialog);
        EXPECT_EQ(dialog->nameField()->text(), name);
    }
    EXPECT_FALSE(std::filesystem::exists(hostFile(".ICN")));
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
