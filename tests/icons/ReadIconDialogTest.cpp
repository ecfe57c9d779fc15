/*
 * Drives the painter's read dialog with typed names, key presses and clicks at fixed screen
 * positions, then checks the top window, the session's picture and the pixels on screen. The
 * fixture opens the painter and presses AltR, so a test body starts with the dialog on top. Files
 * a test needs are put on drive A before their name is entered. A successful read closes the
 * dialog and redraws the canvas; a refusal shows a message and leaves the dialog open with its
 * name.
 */
#include "icons/IconPainterFixture.h"

#include "icons/FileChooserDialog.h"
#include "icons/ReadIconDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/host/SdlImages.h"
#include "support/WholeFile.h"
#include "ui/TextField.h"

#include <cstdlib>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 515-byte icon file in which pixel (x, y) has colour (x + y) % 16.
Bytes diagonalIcon(int version) {
    // The three header bytes are followed by 16 bytes for each column, 3 + 32 * 16 = 515. Byte k
    // of column x holds rows 2k and 2k + 1, the upper row in the high half: x = 3, k = 2 gives
    // colours 7 and 8, so 0x78.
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
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // dialog.
        ASSERT_NE(dialog, nullptr);
    }
    void readName(const std::string& name) {
        type(name);
        press(Enter);
    }
    // Relies on the picture still being colour 8 throughout, as it was when the painter opened. A
    // failed ASSERT leaves only this helper; the calling test goes on.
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
    // One byte short of the 515 a complete icon file has, so the read must fail on length although
    // the file exists.
    putFile("SHORT.ICN", Bytes(514, 0));
    const Case cases[] = {
        {"A:\\TB-9.TBI", "Can't edit a reserved Tovandel file."},
        {"A:\\SHORT", "Unable to read this file."},
        {"A:\\MISSING", "Unable to read this file."},
        {"", "Unable to read this file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same dialog serves all the cases and keeps the refused name, so the text is replaced
        // here; typing might add to the previous name.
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
// the fixture) become colour 8; the other pixels take the standard colours
// the fixture's picture has (x + 3y mod 16), through the file's colour table.
TEST_F(ReadIconDialogTest, AWindowsIconLoadsWithItsMaskInColour8) {
    const Bytes ico = readFileBytes(TOVANDEL_FIXTURES "/icons/WIN16.ICO");
    ASSERT_EQ(ico.size(), 766u);
    putFile("WIN16.ICO", ico);
    testDeskState().paintColour = 8;
    fillPixels(testSession().iconPicture, 3); // so that colour 8 can only come from the mask
    // Puts the 3s on the screen too, so a read that changed the picture without redrawing the
    // canvas would fail the last check.
    canvas->draw();
    readName("A:\\WIN16.ICO");
    ASSERT_EQ(topWindow(), painter);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y) {
            // The corner is a triangle: (2, 3) sums to 5 and is masked, while (3, 3) sums to 6 and
            // keeps its own colour, (3 + 9) % 16 = 12.
            const bool transparent = x + y < 6 || (x >= 28 && y >= 28);
            ASSERT_EQ(picture(x, y), transparent ? 8 : (x + 3 * y) % 16) << x << "," << y;
        }
    expectCanvasShowsPicture();
}

// A picture is converted as it is read: scaled to 32 x 32, its transparent
// part on the face colour, its colours the desk's own.
TEST_F(ReadIconDialogTest, APictureIsConvertedIntoThePainter) {
    SdlImages::useForIcons(); // as the desk does at switch-on
    putFile("HALF.PNG", Bytes(3, 0));
    const std::string host = Dos::hostPath("A:\\HALF.PNG");
    // Needs ImageMagick's convert on the machine; it replaces the three placeholder bytes with a
    // real PNG. The quotes keep the shell from taking # as the start of a comment. The rectangle
    // includes both ends, so it fills columns 0 to 31 of 64, which become columns 0 to 15 after
    // scaling.
    const std::string make = "convert -size 64x64 xc:none -fill '#5555FF' -draw 'rectangle 0,0 "
                             "31,63' PNG32:'" +
                             host + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
    readName("A:\\HALF.PNG");
    ASSERT_EQ(topWindow(), painter);
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(picture(x, y), x < 16 ? 12 : 8) << x << "," << y;
    expectCanvasShowsPicture();
}

TEST_F(ReadIconDialogTest, EscAndTheCloseBoxLeaveEverythingAsItWas) {
    // The name is valid and the file readable, so an unchanged picture shows that Esc cancelled
    // the read, not that the read failed.
    putFile("FACE.ICN", diagonalIcon(3));
    type("A:\\FACE");
    press(Esc);
    EXPECT_EQ(topWindow(), painter);
    expectPictureUnchanged();
    press(AltR);
    click(75 + 5, 182 + 5);
    EXPECT_EQ(topWindow(), painter);
}

// The chooser lists icon files, Windows icons and pictures; the chosen
// file's full path lands in the name field, whatever had the focus.
TEST_F(ReadIconDialogTest, IconFilesOpensTheChooserWhosePickLandsInTheField) {
    putFile("FACE.ICN", diagonalIcon(3));
    putFile("WIN16.ICO", Bytes(766, 0));
    putFile("NOTE.TXT", Bytes(3, 0));
    // Three zero bytes are no real picture; the files need only be listed, which must work from
    // their names.
    for (const char* picture : {"PHOTO.PNG", "LOGO.SVG", "SCAN.JPE", "OLD.XPM"})
        putFile(picture, Bytes(3, 0));
    Dos::setDrive(0);
    const int driveBefore = Dos::currentDrive();
    dialog->focusControl(IconFileDialog::OkButton);
    press(Key::AltI);
    auto* chooser = dynamic_cast<FileChooserDialog*>(topWindow());
    ASSERT_NE(chooser, nullptr);
    int icon = -1, windowsIcon = -1, pictures = 0;
    for (int i = 0; i <= chooser->list().lastIndex(); ++i) {
        const std::string& e = chooser->list().entry(i);
        EXPECT_NE(e, "NOTE.TXT");
        if (e == "FACE.ICN") icon = i;
        if (e == "WIN16.ICO") windowsIcon = i;
        if (e == "PHOTO.PNG" || e == "LOGO.SVG" || e == "SCAN.JPE" || e == "OLD.XPM") ++pictures;
    }
    EXPECT_EQ(pictures, 4);
    ASSERT_GE(icon, 0);
    ASSERT_GE(windowsIcon, 0);
    // Only the first lineCount entries have a line control to focus, so an entry further down
    // could not be chosen by firstLine + icon.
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
