#include "icons/IconPainterFixture.h"

#include "icons/FileChooserDialog.h"
#include "icons/ReadIconDialog.h"
#include "platform/bios/KeyCodes.h"
#include "support/WholeFile.h"
#include "ui/TextField.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 515-byte icon file in which pixel (x, y) has colour (x + y) % 16.
Bytes diagonalIcon(int version) {
    Bytes bytes{31, 31, static_cast<std::uint8_t>(version)};
    for (int x = 0; x < 32; ++x)
        for (int k = 0; k < 16; ++k)
            bytes.push_back(
                static_cast<std::uint8_t>((x + 2 * k) % 16 << 4 | (x + 2 * k + 1) % 16));
    return bytes;
}

class ReadIconDialogTest : public IconPainterFixture {
  protected:
    void SetUp() override {
        IconPainterFixture::SetUp();
        openPainter();
        press(AltR);
        dialog = dynamic_cast<ReadIconDialog*>(topWindow());
        ASSERT_NE(dialog, nullptr);
    }
    void readName(const std::string& name) {
        type(name);
        press(Enter);
    }
    void expectPictureUnchanged() {
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                ASSERT_EQ(picture(x, y), 8) << x << "," << y;
    }
    void expectCanvasShowsPicture() {
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y) {
                ASSERT_EQ(shownCell(x, y), picture(x, y)) << x << "," << y;
                ASSERT_EQ(shownPreview(x, y), picture(x, y)) << x << "," << y;
            }
    }

    ReadIconDialog* dialog = nullptr;
};

TEST_F(ReadIconDialogTest, ANameWithoutExtensionReadsTheIcnFileAndTheCanvasShowsIt) {
    putFile("FACE.ICN", diagonalIcon(3));
    type("A:\\FACE");
    press(Enter);
    EXPECT_EQ(topWindow(), painter);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(picture(x, y), (x + y) % 16) << x << "," << y;
    expectCanvasShowsPicture();
}

TEST_F(ReadIconDialogTest, OkReadsAsEnterDoes) {
    putFile("FACE.ICN", diagonalIcon(3));
    type("a:\\face.icn");
    click(79 + 10, 233 + 10);
    EXPECT_EQ(topWindow(), painter);
    EXPECT_EQ(picture(3, 4), 7);
}

TEST_F(ReadIconDialogTest, RefusalsShowTheirMessageAndLeaveTheDialogAndPictureAsTheyWere) {
    struct Case {
        std::string name;
        std::string message;
    };
    putFile("TB-9.TBI", diagonalIcon(0));
    putFile("SHORT.ICN", Bytes(514, 0));
    const Case cases[] = {
        {"A:\\TB-9.TBI", "Can't edit a reserved Tovandel file."},
        {"A:\\SHORT", "Unable to read this file."},
        {"A:\\MISSING", "Unable to read this file."},
        {"", "Unable to read this file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->nameField()->setText(c.name);
        press(Enter);
        expectMessage(c.message);
        expectPictureUnchanged();
        dismissMessage();
        EXPECT_EQ(topWindow(), dialog);
        EXPECT_EQ(dialog->nameField()->text(), c.name);
        EXPECT_EQ(dialog->focused(), dialog->nameField());
    }
}

// The mask's set bits (the transparent corner and the lower right block of
// the fixture) become colour 8; the other pixels keep the colour numbers the
// file stores, bottom row first.
TEST_F(ReadIconDialogTest, AWindowsIconLoadsWithItsMaskInColour8) {
    const Bytes ico = readFileBytes(TOVANDEL_FIXTURES "/icons/WIN16.ICO");
    ASSERT_EQ(ico.size(), 766u);
    putFile("WIN16.ICO", ico);
    paintColour() = 8;
    IconBuffer::fill(3); // so that colour 8 can only come from the mask
    canvas->draw();
    readName("A:\\WIN16.ICO");
    ASSERT_EQ(topWindow(), painter);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            const bool transparent = x + y < 6 || (x >= 28 && y >= 28);
            const int byte = ico[126 + 16 * (31 - y) + x / 2];
            const int stored = x % 2 == 0 ? byte >> 4 : byte & 15;
            ASSERT_EQ(picture(x, y), transparent ? 8 : stored) << x << "," << y;
        }
    expectCanvasShowsPicture();
}

TEST_F(ReadIconDialogTest, EscAndTheCloseBoxLeaveEverythingAsItWas) {
    putFile("FACE.ICN", diagonalIcon(3));
    type("A:\\FACE");
    press(Esc);
    EXPECT_EQ(topWindow(), painter);
    expectPictureUnchanged();
    press(AltR);
    click(75 + 5, 182 + 5);
    EXPECT_EQ(topWindow(), painter);
}

// The chooser lists icon files and Windows icons; the chosen file's full path
// lands in the name field, whatever had the focus.
TEST_F(ReadIconDialogTest, IconFilesOpensTheChooserWhosePickLandsInTheField) {
    putFile("FACE.ICN", diagonalIcon(3));
    putFile("WIN16.ICO", Bytes(766, 0));
    putFile("NOTE.TXT", Bytes(3, 0));
    Dos::setDrive(0);
    const int driveBefore = Dos::currentDrive();
    dialog->focusControl(IconFileDialog::OkButton);
    press(Key::AltI);
    auto* chooser = dynamic_cast<FileChooserDialog*>(topWindow());
    ASSERT_NE(chooser, nullptr);
    int icon = -1, windowsIcon = -1;
    for (int i = 0; i <= chooser->list().lastIndex(); ++i) {
        EXPECT_NE(chooser->list().entry(i), "NOTE.TXT");
        if (chooser->list().entry(i) == "FACE.ICN") icon = i;
        if (chooser->list().entry(i) == "WIN16.ICO") windowsIcon = i;
    }
    ASSERT_GE(icon, 0);
    ASSERT_GE(windowsIcon, 0);
    ASSERT_LT(icon, FileChooserDialog::lineCount);
    chooser->focused()->showFocus(0);
    chooser->focusControl(FileChooserDialog::firstLine + icon);
    press(Enter);
    ASSERT_EQ(topWindow(), dialog);
    EXPECT_EQ(dialog->nameField()->text(), "A:\\FACE.ICN");
    EXPECT_EQ(Dos::currentDrive(), driveBefore);
    press(Enter);
    EXPECT_EQ(topWindow(), painter);
    EXPECT_EQ(picture(5, 6), 11);
}

} // namespace
