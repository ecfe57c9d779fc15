#pragma once
// The desk with its Helper menu open on a scratch drive, for the dialogs that
// change pages, and the page-file layout to compare what they wrote against.

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/DeskFixture.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/HelperDialog.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "support/Input.h"
#include "support/Screenshot.h"
#include "support/WholeFile.h"
#include "ui/MessageBox.h"

// Keys are named as the keyboard header names them: press(Enter), press(AltO).
using namespace Key;

class ManageFixture : public DeskFixture {
  protected:
    // One button as its thirteen lines of a page file hold it.
    struct Entry {
        int x, y;
        std::string title, path, program, icon, password, key;
        int isPage = 0, waitAfter = 0, askVariables = 0, isBatchFile = 0;
    };

    // The desk of the root page with the Helper menu open over it.
    DeskWindow* openHelper() {
        auto* desk =
            new DeskWindow(testSession(), testDeskState().settings.backgroundColor, 1, "Tovandel");
        desk->draw();
        desk->focusControl(desk->toolbarCount());
        press(AltH);
        EXPECT_NE(dynamic_cast<HelperDialog*>(topWindow()), nullptr);
        return desk;
    }

    // The toolbar pictures, so that screenshots show the OK and page buttons.
    void copyPictures() const {
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "TB-" + std::to_string(i) + ".TBI";
            std::error_code ec;
            std::filesystem::copy_file(std::filesystem::path(TOVANDEL_BIN_DIR) / name, root_ / name,
                                       ec);
        }
    }

    // The page file as its layout lays it out: an empty line, the last index,
    // then thirteen lines per button.
    static std::vector<std::string> layout(const std::vector<Entry>& entries) {
        std::vector<std::string> lines{"", std::to_string(static_cast<int>(entries.size()) - 1)};
        for (const Entry& e : entries) {
            for (const std::string& line :
                 {std::to_string(e.x), std::to_string(e.y), e.title, e.path, e.program, e.icon,
                  e.password, e.key, std::to_string(e.isPage), std::to_string(e.waitAfter),
                  std::to_string(e.askVariables), std::to_string(e.isBatchFile), std::string()})
                lines.push_back(line);
        }
        return lines;
    }

    // The lines of a file on the scratch drive, each of which must end in CR LF.
    std::vector<std::string> lines(const std::string& name) const {
        const std::string bytes = readWholeFile(root_ / name);
        std::vector<std::string> result;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << name << ": a line without CR LF";
                break;
            }
            result.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return result;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }
    std::uintmax_t size(const std::string& name) const {
        return std::filesystem::file_size(root_ / name);
    }

    static View* control(Dialog* window, int index) {
        DisplayList& list = window->controls();
        list.goFirst();
        for (int i = 0; i < index; ++i)
            list.goNext();
        return list.currentItem();
    }
    // The window on top is a message box showing exactly this text: writing
    // the text again over its strip changes no pixel.
    static void expectMessage(const std::string& text) {
        auto* box = dynamic_cast<MessageBox*>(topWindow());
        ASSERT_NE(box, nullptr) << "no message box for: " << text;
        ASSERT_EQ(box->width(), static_cast<int>(text.size()) * 8 + 30) << text;
        const int left = box->x() + 10, right = box->x() + box->width() - 10;
        std::vector<int> before;
        for (int y = 190; y <= 215; ++y)
            for (int x = left; x <= right; ++x)
                before.push_back(Graphics::getPixel(x, y));
        Graphics::setFillStyle(SolidFill, 15);
        Graphics::bar(left, 190, right, 215);
        Graphics::setColor(0);
        Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
        Graphics::setTextJustify(CenterText, CenterText);
        Graphics::outTextXY(box->x() + box->width() / 2, 203, text);
        std::size_t i = 0;
        int differing = 0;
        for (int y = 190; y <= 215; ++y)
            for (int x = left; x <= right; ++x)
                differing += Graphics::getPixel(x, y) != before[i++];
        EXPECT_EQ(differing, 0) << text;
    }
};
