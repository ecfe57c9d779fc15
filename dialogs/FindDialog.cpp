/*
 * Turns typing into a ranked list and starts the chosen button. An edit of the field runs through
 * editKey and refresh, which fetch new hits, hand them to the fixed set of lines and select the
 * first. hits_ and items_ run in parallel, so selected_ names both a hit and the line that shows
 * it. Enter and a click on a filled line both end in start, which closes the dialog and hands over
 * to a FindRoute.
 */
#include "dialogs/FindDialog.h"

#include <algorithm>

#include "core/DeskState.h"
#include "dialogs/FindResultItem.h"
#include "dialogs/FindRoute.h"
#include "iconfile/IconImage.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/ColourButton.h"
#include "ui/CommandRoute.h"
#include "ui/Commands.h"
#include "ui/TextField.h"
#include "ui/WindowFrame.h"

namespace {
constexpr int Width = 620, Height = 340;
constexpr int LineWidth = 290, LineHeight = 40;
constexpr int ListLeft = 15, ListTop = 84;
constexpr int white = 15, black = 0, darkGrey = 7;
} // namespace

bool FindDialog::isFindKey(std::uint16_t code) {
    return code == Key::F3 || code == Key::CtrlF;
}

FindDialog::FindDialog(DeskState& state) : state_(state) {
    search_.load(state.desk, state.levelPageFile[0], state.levelTitle[0]);
    const int top = Graphics::maxY() > 350 ? 70 : 4;
    // A refused open leaves field_ and the entries of items_ null, so nothing below may run;
    // text() allows for that state.
    if (!open(Graphics::maxX() / 2 - Width / 2, top, Width, Height, 56, SolidFill, 25, "Find"))
        return;
    addControls();
    hits_ = search_.find("", lines);
    showHits();
    draw();
    select(0);
    focusControl(1);
}

// Defined here, where IconImage is a complete type, because icons_ holds unique_ptrs that must be
// able to delete one.
FindDialog::~FindDialog() = default;

// The order of the addControl calls fixes the control numbers: close box 0, field 1, lines from 2
// on. focusControl(1) and firstLine rely on it.
void FindDialog::addControls() {
    addControl(new ColourButton(x_ + 7, y_ + 7, 25, 25, 1, CmdClose));
    field_ = new TextField(x_ + 20, y_ + 40, fieldChars, "", "Title or Command", -1, -1);
    addControl(field_);
    for (int i = 0; i < lines; ++i) {
        // Fills the left column first: i = 7 gives column 1, row 1, so that line starts at x_ + 15
        // + 3 + 294 = x_ + 312.
        const int column = i / rows, row = i % rows;
        items_[i] =
            new FindResultItem(x_ + ListLeft + 3 + column * (LineWidth + 4),
                               y_ + ListTop + 3 + row * LineHeight, LineWidth, LineHeight - 1);
        addControl(items_[i]);
    }
}

std::string FindDialog::text() const {
    return field_ ? field_->rawText() : std::string();
}

void FindDialog::draw() {
    if (frame_) frame_->draw();
    drawListPanel();
    drawControls();
    drawCount();
}

void FindDialog::drawListPanel() {
    const int left = x_ + ListLeft, top = y_ + ListTop;
    const int right = left + columns * (LineWidth + 4) + 2, bottom = top + rows * LineHeight + 4;
    Graphics::setFillStyle(SolidFill, white);
    Graphics::bar(left, top, right, bottom);
    Graphics::setLineStyle(SolidLine, 0, NormalWidth);
    Graphics::setColor(black);
    Graphics::rectangle(left, top, right, bottom);
}

// How many buttons match, beside the field.
void FindDialog::drawCount() {
    const int left = x_ + 300, top = y_ + 40;
    Graphics::setFillStyle(SolidFill, 56);
    Graphics::bar(left, top, x_ + Width - 12, top + 20);
    const std::size_t all = search_.index().buttons().size();
    const std::string count = std::to_string(search_.matched()) + " of " + std::to_string(all) +
                              (all == 1 ? " button" : " buttons");
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    Graphics::setTextJustify(RightText, CenterText);
    Graphics::setColor(darkGrey);
    Graphics::outTextXY(x_ + Width - 20, top + 11, count);
}

IconImage* FindDialog::iconFor(const std::string& file) {
    // A file not seen before gets a null entry here, which the next line fills; later hits with
    // the same icon share that picture, and nothing is taken out of the map.
    std::unique_ptr<IconImage>& icon = icons_[file];
    if (!icon) icon = std::make_unique<IconImage>(file);
    return icon.get();
}

void FindDialog::key(std::uint16_t code) {
    const int character = charOf(code), scan = scanOf(code);
    if (character == KeyChar::Esc) {
        close();
        return;
    }
    if (character == KeyChar::Enter) {
        start();
        return;
    }
    if (character == 0) {
        switch (scan) {
        case Scan::Up:
            select(selected_ - 1);
            return;
        case Scan::Down:
            select(selected_ + 1);
            return;
        case Scan::PageUp:
            select(std::max(selected_ - rows, 0));
            return;
        case Scan::PageDown:
            // With 12 hits and selected_ at 9 this gives min(15, 11) = 11. Without hits it gives
            // -1, which select turns away.
            select(std::min(selected_ + rows, static_cast<int>(hits_.size()) - 1));
            return;
        case Scan::Left:
        case Scan::Right:
        case Scan::Home:
        case Scan::End:
        case Scan::Delete:
            editKey(code);
            return;
        default:
            return; // F3 and every other key: nothing
        }
    }
    // Every character a field takes: printable ASCII and the upper half of
    // the character set (the letters of other languages) but for its
    // no-break space.
    if (character == KeyChar::Backspace || (character >= 32 && character <= 126) ||
        (character >= 128 && character <= 254))
        editKey(code);
}

// The field keeps the typing even after a press on a line moved the focus.
// A key that only moves the caret leaves the list as it is.
void FindDialog::editKey(std::uint16_t code) {
    if (focused_ != field_) moveFocus(1);
    const std::string before = field_->rawText();
    field_->key(code);
    if (field_->rawText() != before) refresh();
}

void FindDialog::refresh() {
    hits_ = search_.find(field_->rawText(), lines);
    // Unmarked before the lines are drawn, because draw repeats the red frame of a line that still
    // counts as selected.
    items_[static_cast<std::size_t>(selected_)]->setSelected(false);
    showHits();
    for (FindResultItem* item : items_)
        item->draw();
    // Set by hand, since select(0) does nothing when there are no hits and would leave the old
    // index standing.
    selected_ = 0;
    select(0);
    drawCount();
}

// Only hands the lines their content; the caller paints them. Lines beyond the last hit are
// emptied, so none keeps a button of an earlier search.
void FindDialog::showHits() {
    for (int i = 0; i < lines; ++i) {
        const IndexedButton* hit = i < static_cast<int>(hits_.size()) ? hits_[i] : nullptr;
        if (!hit) {
            items_[i]->show(nullptr, "", "", nullptr);
            continue;
        }
        items_[i]->show(hit, search_.index().chainText(*hit), search_.matchedWord(*hit),
                        iconFor(hit->entry.icon));
    }
}

// An index outside the hits is ignored, which stops Up on the first line and Down on the last.
void FindDialog::select(int index) {
    if (hits_.empty() || index < 0 || index >= static_cast<int>(hits_.size())) return;
    items_[static_cast<std::size_t>(selected_)]->setSelected(false);
    selected_ = index;
    items_[static_cast<std::size_t>(selected_)]->setSelected(true);
}

void FindDialog::command(int code) {
    using D = FindDialog;
    static constexpr CommandRoute<D> routes[] = {{CmdClose, &D::close},
                                                 {CmdPick, &D::chooseFocused}};
    routeCommand(*this, code, routes);
}

// The pick command does not say which line it came from, so the focused control tells. An empty
// line starts nothing and gives the focus back to the field.
void FindDialog::chooseFocused() {
    for (int i = 0; i < lines; ++i) {
        if (items_[i] != focused_) continue;
        if (i >= static_cast<int>(hits_.size())) break;
        select(i);
        start();
        return;
    }
    if (focused_ != field_) focusControl(1);
}

// The dialog closes first: the button is started from the desk window, as
// a click on it there would start it.
void FindDialog::start() {
    if (hits_.empty()) return;
    const IndexedButton& hit = *hits_[static_cast<std::size_t>(selected_)];
    // Built before close(): the route keeps its own copies of the entry, the chain and the top
    // page, so it needs nothing of the dialog afterwards.
    FindRoute route(state_, hit, search_.index().chainOf(hit), search_.index().topPage());
    close();
    route.start();
}
