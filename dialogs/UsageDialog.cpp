/*
 * Shows a usage summary as two blocks of bars, all time and the last 7 days, with a note on the
 * log beneath. The constructor picks the row count from the screen height and derives the window
 * height from it, so rows_ must be set before the window opens and is drawn. draw() runs down the
 * window with one y: each drawPeriod() call returns where the next part begins. Colours are read
 * from the desk's settings at each drawing.
 */
#include "dialogs/UsageDialog.h"

#include <algorithm>
#include <string>

#include "core/DeskState.h"
#include "desk/ImageButton.h"
#include "platform/bios/KeyCodes.h"
#include "platform/graphics/Graphics.h"
#include "ui/Commands.h"

namespace {
constexpr int Width = 600;
constexpr int RowHeight = 12, HeadingHeight = 16, Gap = 8;
// Columns are offsets from the window's left edge; the bar column is 224 wide, which is the length
// of a full bar.
constexpr int TitleColumn = 14, BarLeft = 222, BarRight = 446, TimeRight = Width - 14;

std::string runsText(std::int64_t runs) {
    return std::to_string(runs) + (runs == 1 ? " run" : " runs");
}

// The first 25 characters: the column the log gives a title.
std::string shownTitle(const std::string& title) {
    if (title.empty()) return "(no title)";
    // A title of 26 characters or more becomes 24 and a "~", so it still fills just 25.
    return title.size() > 25 ? title.substr(0, 24) + "~" : title;
}
} // namespace

UsageDialog::UsageDialog(DeskState& state, UsageSummary summary)
    : summary_(std::move(summary)), state_(state) {
    const bool tall = Graphics::maxY() > 350;
    rows_ = tall ? 12 : 8;
    // Two period blocks and a line for the note, below a top strip of 50. With 12 rows this is 50
    // + 8 + 2 * 168 + 24 = 418, with 8 rows 322. A change to what draw() stacks must be made here
    // too.
    const int height =
        50 + Gap + 2 * (HeadingHeight + rows_ * RowHeight + Gap) + HeadingHeight + Gap;
    const int y = (Graphics::maxY() + 1 - height) / 2;
    if (!open(20, y, Width, height, state_.settings.backgroundColor, 1, 50, "Usage")) return;
    addControl(new ImageButton(x_ + 7, y_ + 7, "TB-1.TBI", CmdClose, Scan::AltS));
    draw();
    focusControl(0);
}

// Draws one block from top and returns the y below it. The block takes the height of rows_ rows
// however few programs there are, so the parts below stay in place.
int UsageDialog::drawPeriod(int top, const char* name, const UsageSummary::Period& period) {
    const DeskSettings& settings = state_.settings;
    Graphics::setColor(settings.textColor);
    Graphics::setTextJustify(LeftText, TopText);
    Graphics::outTextXY(x_ + TitleColumn, top + 4, name);
    Graphics::setTextJustify(RightText, TopText);
    Graphics::outTextXY(x_ + TimeRight, top + 4,
                        runsText(period.runs) + "  " + UsageSummary::timeText(period.seconds));
    Graphics::line(x_ + TitleColumn, top + HeadingHeight - 2, x_ + TimeRight,
                   top + HeadingHeight - 2);
    int y = top + HeadingHeight;
    if (period.programs.empty()) {
        Graphics::setTextJustify(LeftText, TopText);
        Graphics::outTextXY(x_ + TitleColumn, y + 2, "No program ran.");
        return top + HeadingHeight + rows_ * RowHeight + Gap;
    }
    // The first program's time sets the scale, so the list is expected with the longest first. At
    // least 1 keeps the division below from being by zero when no time was logged.
    const std::int64_t longest = std::max<std::int64_t>(1, period.programs.front().seconds);
    const int shown = std::min<int>(rows_, static_cast<int>(period.programs.size()));
    for (int i = 0; i < shown; ++i, y += RowHeight) {
        // With 15 programs and 12 rows, the row at i = 11 adds up programs 11 to 14 and reads "4
        // others"; with exactly 12 programs the last row is an ordinary one.
        const UsageSummary::Program& program = period.programs[i];
        // The last row speaks for every program that found no row.
        const bool rest = i == rows_ - 1 && static_cast<int>(period.programs.size()) > rows_;
        std::int64_t runs = program.runs, seconds = program.seconds;
        std::string title = shownTitle(program.title);
        if (rest) {
            runs = seconds = 0;
            for (std::size_t k = i; k < period.programs.size(); ++k) {
                runs += period.programs[k].runs;
                seconds += period.programs[k].seconds;
            }
            title = std::to_string(period.programs.size() - i) + " others";
        }
        Graphics::setColor(settings.textColor);
        Graphics::setTextJustify(LeftText, TopText);
        Graphics::outTextXY(x_ + TitleColumn, y + 2, title);
        // The cap matters for the "others" row, whose sum can exceed the longest single program.
        // With a longest of 3600 seconds, 900 seconds give 224 * 900 / 3600 = 56.
        const int length = static_cast<int>((BarRight - BarLeft) *
                                            std::min<std::int64_t>(seconds, longest) / longest);
        Graphics::setFillStyle(SolidFill, settings.barColor);
        if (length > 0)
            Graphics::bar(x_ + BarLeft, y + 1, x_ + BarLeft + length, y + RowHeight - 2);
        // The frame spans the full column over the fill, so a row with no bar still shows its
        // scale.
        Graphics::setColor(settings.barColor);
        Graphics::rectangle(x_ + BarLeft, y + 1, x_ + BarRight, y + RowHeight - 2);
        Graphics::setColor(settings.textColor);
        Graphics::setTextJustify(RightText, TopText);
        Graphics::outTextXY(x_ + TimeRight, y + 2,
                            std::to_string(runs) + "x " + UsageSummary::timeText(seconds));
    }
    return top + HeadingHeight + rows_ * RowHeight + Gap;
}

void UsageDialog::draw() {
    // The base drawing goes first, since the panel and the text are painted over it.
    Dialog::draw();
    const DeskSettings& settings = state_.settings;
    Graphics::setFillStyle(SolidFill, settings.textBoxColor);
    Graphics::bar(x_ + 8, y_ + 50 + Gap / 2, x_ + Width - 8, y_ + height_ - Gap / 2);
    Graphics::setTextStyle(DefaultFont, HorizontalDir, 0);
    int y = y_ + 50 + Gap;
    y = drawPeriod(y, "All time", summary_.allTime());
    y = drawPeriod(y, "Last 7 days", summary_.lastWeek());
    Graphics::setColor(settings.textColor);
    Graphics::setTextJustify(LeftText, TopText);
    // An empty log is tested first; lines left out are mentioned only when there are some.
    const std::string note =
        summary_.lines() == 0 ? std::string("The usage log is empty: no program was started yet.")
        : summary_.skipped() > 0
            ? std::to_string(summary_.skipped()) + " of " + std::to_string(summary_.lines()) +
                  " lines of USAGE.LOG were not the desk's and are left out."
            : std::to_string(summary_.lines()) + " lines of USAGE.LOG.";
    Graphics::outTextXY(x_ + TitleColumn, y + 2, note);
}

// Other codes are dropped here and do not reach Dialog::command().
void UsageDialog::command(int code) {
    if (code == CmdClose) close();
}
