#include "dialogs/FindRoute.h"

#include "core/DeskState.h"
#include "desk/DeskButton.h"
#include "deskfile/PageFile.h"
#include "dialogs/DeskWindow.h"
#include "dialogs/FindPasswordPrompt.h"
#include "ui/Beep.h"
#include "ui/Commands.h"
#include "ui/PasswordScramble.h"
#include "ui/WindowStack.h"

namespace {

bool sameButton(const ButtonEntry& e, const std::string& title, const std::string& path,
                int isPage) {
    return e.title == title && e.path == path && e.isPage == isPage;
}

} // namespace

FindRoute::FindRoute(DeskState& state, const IndexedButton& button, std::vector<PageStep> chain,
                     const std::string& topPage)
    : chain_(std::move(chain)), entry_(button.entry), entryIndex_(button.entryIndex),
      topPage_(topPage), state_(state) {}

// DOS names do not tell case apart.
bool FindRoute::samePage(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? static_cast<char>(a[i] - 32) : a[i];
        const char y = (b[i] >= 'a' && b[i] <= 'z') ? static_cast<char>(b[i] - 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

DeskWindow* FindRoute::topDesk() {
    return dynamic_cast<DeskWindow*>(topWindow());
}

DeskButton* FindRoute::buttonAt(DeskWindow* desk, int entryIndex) {
    desk->makeButtons();
    const int index = desk->toolbarCount() + entryIndex;
    if (entryIndex < 0 || index > desk->lastIndex()) return nullptr;
    DisplayList& list = desk->controls();
    list.goFirst();
    for (int i = 0; i < index; ++i)
        list.goNext();
    return dynamic_cast<DeskButton*>(list.currentItem());
}

// The page files may have changed since the desk was read (another desk on
// the same directory): every page on the way must still hold its button.
bool FindRoute::stillOnDisk() const {
    std::string file = topPage_;
    for (std::size_t step = 0; step <= chain_.size(); ++step) {
        PageFile page;
        const int index = step < chain_.size() ? chain_[step].entryIndex : entryIndex_;
        if (!page.read(state_.desk, file) || index > page.lastIndex()) return false;
        const ButtonEntry& e = page.entries()[static_cast<std::size_t>(index)];
        if (step == chain_.size())
            return sameButton(e, entry_.title, entry_.path, entry_.isPage) &&
                   e.program == entry_.program;
        if (!sameButton(e, chain_[step].title, chain_[step].pageFile, 1) ||
            e.password != chain_[step].password)
            return false;
        file = chain_[step].pageFile;
    }
    return false;
}

std::size_t FindRoute::sharedLevels(int openLevel) const {
    const DeskState& state = state_;
    std::size_t level = 0;
    while (level < chain_.size() && static_cast<int>(level) < openLevel &&
           samePage(state.levelPageFile[level + 1], chain_[level].pageFile))
        ++level;
    return level;
}

void FindRoute::start() {
    DeskWindow* desk = topDesk();
    if (!desk) return;
    if (!stillOnDisk()) {
        Beep::refuse();
        return;
    }
    shared_ = sharedLevels(desk->level());
    askFrom(shared_);
}

// Every password first, so that a Cancel leaves the desk as it was.
void FindRoute::askFrom(std::size_t step) {
    for (; step < chain_.size(); ++step) {
        if (!chain_[step].password.empty()) {
            new FindPasswordPrompt(state_, *this, step);
            return;
        }
    }
    go();
}

// A wrong password opens the prompt again, as a page button's does.
void FindRoute::passwordGiven(std::size_t step) {
    DeskState& state = state_;
    const bool right = PasswordScramble::sameStored(chain_[step].password, state.enteredText);
    state.enteredText.clear();
    if (!right) {
        new FindPasswordPrompt(state_, *this, step);
        return;
    }
    askFrom(step + 1);
}

// The window of the last shared level must still show the next button of
// the chain where the desk was read to have it: it may have been built from
// an older page file, and the levels above it must not close for nothing.
bool FindRoute::sharedWindowFits() const {
    for (Dialog* window = topWindow(); window; window = window->previousWindow()) {
        auto* desk = dynamic_cast<DeskWindow*>(window);
        if (!desk || desk->level() != static_cast<int>(shared_)) continue;
        const bool last = shared_ == chain_.size();
        DeskButton* button = buttonAt(desk, last ? entryIndex_ : chain_[shared_].entryIndex);
        if (!button) return false;
        return last ? button->title() == entry_.title && button->path() == entry_.path
                    : button->title() == chain_[shared_].title &&
                          button->path() == chain_[shared_].pageFile;
    }
    return false;
}

void FindRoute::go() {
    if (!sharedWindowFits()) {
        Beep::refuse();
        return;
    }
    DeskWindow* desk = topDesk();
    while (desk && desk->level() > static_cast<int>(shared_)) {
        desk->command(CmdClose);
        desk = topDesk();
    }
    for (std::size_t step = shared_; step < chain_.size(); ++step)
        if (!openStep(step)) {
            Beep::refuse();
            return;
        }
    activateButton();
}

// The page button's own activation opens the page; its password was asked
// for above, so it counts as given.
bool FindRoute::openStep(std::size_t step) {
    DeskWindow* desk = topDesk();
    if (!desk || desk->level() != static_cast<int>(step)) return false;
    const PageStep& page = chain_[step];
    DeskButton* button = buttonAt(desk, page.entryIndex);
    // The password asked for must be the one the page button holds now.
    if (!button || button->title() != page.title || button->path() != page.pageFile ||
        button->isPage() != 1 || button->password() != page.password)
        return false;
    DeskState& state = state_;
    state.passwordAccepted = 1;
    state.commandLineEntered = button->askVariables() == 1 ? 1 : 0;
    state.enteredText = state.commandLineEntered ? button->program() : std::string();
    press(desk, button, page.entryIndex);
    DeskWindow* opened = topDesk();
    return opened && opened->level() == static_cast<int>(step) + 1;
}

void FindRoute::activateButton() {
    DeskWindow* desk = topDesk();
    DeskButton* button = desk && desk->level() == static_cast<int>(chain_.size())
                             ? buttonAt(desk, entryIndex_)
                             : nullptr;
    if (!button || button->title() != entry_.title || button->path() != entry_.path) {
        Beep::refuse();
        return;
    }
    DeskState& state = state_;
    state.passwordAccepted = 0;
    state.commandLineEntered = 0;
    state.enteredText.clear();
    press(desk, button, entryIndex_);
}

// A press and release on the button itself, as the desk window routes them:
// the focus moves to it and what its activation reports goes to the desk.
// Going by the control, not by the point, keeps a button dropped over
// another from taking its place.
void FindRoute::press(DeskWindow* desk, DeskButton* button, int entryIndex) {
    if (View* old = desk->focused()) old->showFocus(0);
    desk->focusControl(desk->toolbarCount() + entryIndex);
    button->mouseButton(1, button->x(), button->y());
    const int command = button->mouseButton(0, button->x(), button->y());
    if (topWindow() == desk && desk->focused() == button) button->showFocus(1);
    if (command != CmdNone) desk->command(command);
}
