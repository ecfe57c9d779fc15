#pragma once
// Find: type a few letters of a button's title or command and start it,
// whatever page it lies on. The text field at the top takes the typing; the
// list below shows the best twelve buttons of the whole desk for it, two
// columns of six, best first down the left column, and follows each key.
// Up, Down, PgUp and PgDn move the selection; Left, Right, Home, End,
// Delete and Backspace edit the text as in every field; Enter or a click
// starts the selected button as a click on it would; Esc closes.
//
// The desk and the usage log are read once, when the dialog opens.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desk/ButtonSearch.h"
#include "ui/Dialog.h"

class FindResultItem;
class IconImage;
class TextField;

struct DeskState;

class FindDialog : public Dialog {
  public:
    static constexpr int rows = 6, columns = 2, lines = rows * columns;
    static constexpr int fieldChars = 30;
    static constexpr int firstLine = 2; // the close box and the field come first

    explicit FindDialog(DeskState& state);
    ~FindDialog() override;

    // The keys that open Find on the desk.
    static bool isFindKey(std::uint16_t code);

    void draw() override;
    void key(std::uint16_t code) override;
    void command(int code) override;

    const std::vector<const IndexedButton*>& hits() const { return hits_; }
    int selected() const { return selected_; }
    const ButtonSearch& search() const { return search_; }
    std::string text() const;

  private:
    void addControls();
    void editKey(std::uint16_t code);
    void refresh();
    void showHits();
    void select(int index);
    void chooseFocused();
    void start();
    void drawListPanel();
    void drawCount();
    IconImage* iconFor(const std::string& file);

    ButtonSearch search_;
    TextField* field_ = nullptr;
    std::array<FindResultItem*, lines> items_{};
    std::vector<const IndexedButton*> hits_;
    int selected_ = 0;
    std::map<std::string, std::unique_ptr<IconImage>> icons_;
    DeskState& state_;
};
