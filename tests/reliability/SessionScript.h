#pragma once
// The long random session's script: tens of thousands of random but
// well-formed events for the scripted host, made from a fixed seed as a list
// of steps. Every step starts with a wait of stepTicks clock ticks (so that
// the time of a launch tells which step was running) and a few Esc presses
// that bring the desk back to its top page; then it does one thing a user
// does: random keys of every kind the key table names, clicks and drags on
// the page, or a visit to a dialog that adds, changes, copies, pastes or
// removes buttons and pages, or sets options.
//
// Never sent: Alt+S outside the Helper menu (it leaves the desk), the desk
// password outside its prompt, the toggles that switch STOP, the Helper
// button or Disk Access. The desk the session runs on has STOP off and a desk
// password, so that no random key can end it.

#include <random>
#include <string>
#include <vector>

namespace session {

inline constexpr const char* password = "SESAME";
inline constexpr int stepTicks = 55; // about three seconds of the desk's clock

struct Step {
    std::vector<std::string> lines; // script lines, the wait first
    int events = 0;                 // lines other than waits
    int dialogs = 0;                // dialogs the step opens, when all goes as planned
};

class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    Step next() {
        Step s;
        s.lines.push_back("wait " + std::to_string(stepTicks));
        for (int i = 0; i < 4; ++i)
            key(s, "Esc");
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
            randomKeys(s);
            break;
        case 4:
        case 5:
        case 6:
            randomMouse(s);
            break;
        case 7:
        case 8:
        case 9:
            add(s);
            break;
        case 10:
        case 11:
            remove(s);
            break;
        case 12:
        case 13:
            modify(s);
            break;
        case 14:
            copyAndPaste(s);
            break;
        case 15:
            options(s);
            break;
        case 16:
            information(s);
            break;
        case 17:
            painter(s);
            break;
        case 18:
            keyboardMove(s);
            break;
        default:
            chooser(s);
            break;
        }
        return s;
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int between(int low, int high) { return low + pick(high - low + 1); }
    template <class T> const T& oneOf(const std::vector<T>& v) {
        return v[pick(static_cast<int>(v.size()))];
    }

    static void line(Step& s, const std::string& text) {
        s.lines.push_back(text);
        ++s.events;
    }
    static void key(Step& s, const std::string& name) { line(s, "key " + name); }
    static void type(Step& s, const std::string& text) { line(s, "type " + text); }

    std::string word(int low, int high) {
        std::string w;
        for (int i = between(low, high); i > 0; --i)
            w += static_cast<char>('A' + pick(26));
        return w;
    }

    // Every key name of the script language with every modifier, and the
    // printable characters, less what could leave the desk.
    std::string randomKey() {
        static const std::vector<std::string> names{
            "Enter", "Esc",  "Tab", "Backspace", "Space", "Up",  "Down", "Left", "Right",
            "PgUp",  "PgDn", "Del", "Home",      "End",   "Ins", "F1",   "F2",   "F3",
            "F4",    "F5",   "F6",  "F7",        "F8",    "F9",  "F10"};
        static const std::string characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                              "0123456789-=[];',./\\`!@$%^&*()_+{}:\"<>?|~";
        static const std::vector<std::string> modifiers{"", "", "", "Shift+", "Ctrl+", "Alt+"};
        for (;;) {
            const std::string modifier = oneOf(modifiers);
            const std::string name =
                pick(2) ? oneOf(names)
                        : std::string(1, characters[pick(static_cast<int>(characters.size()))]);
            const std::string full = modifier + name;
            if (full == "Alt+s" || full == "Alt+S") continue;
            return full;
        }
    }

    void randomKeys(Step& s) {
        for (int i = between(10, 30); i > 0; --i)
            key(s, randomKey());
    }

    // Clicks and drags on the page, below the toolbar.
    void randomMouse(Step& s) {
        for (int i = between(4, 12); i > 0; --i) {
            const int x = between(30, 610), y = between(90, 440);
            if (pick(3)) {
                line(s, "click " + std::to_string(x) + " " + std::to_string(y));
                continue;
            }
            line(s, "press " + std::to_string(x) + " " + std::to_string(y));
            for (int m = between(1, 4); m > 0; --m)
                line(s, "move " + std::to_string(between(30, 610)) + " " +
                            std::to_string(between(90, 440)));
            line(s, "release " + std::to_string(between(30, 610)) + " " +
                        std::to_string(between(90, 440)));
        }
    }

    // Down to a subpage now and then, by the keys the session gives pages.
    void maybeSubpage(Step& s) {
        if (pick(3) == 0) key(s, "p");
        if (pick(4) == 0) key(s, "q");
    }

    void helper(Step& s) {
        key(s, "Alt+H");
        type(s, password);
        key(s, "Enter");
        ++s.dialogs;
    }

    void add(Step& s) {
        maybeSubpage(s);
        helper(s);
        key(s, "Alt+a");
        ++s.dialogs;
        key(s, "Alt+b");
        type(s, word(1, 20));
        key(s, "Alt+k");
        const bool page = pick(3) == 0;
        type(s, page ? oneOf(std::vector<std::string>{"p", "q", "r"})
                     : std::string(1, static_cast<char>('a' + pick(8))));
        if (page) {
            key(s, "Alt+e");
        } else {
            key(s, "Alt+a");
            type(s, "D:\\WORK\\");
            key(s, "Alt+m");
            type(s, "echo " + word(1, 8));
            if (pick(2)) key(s, "Alt+v");
            if (pick(4) == 0) key(s, "Alt+w");
            if (pick(4) == 0) key(s, "Alt+t");
            if (pick(4) == 0) {
                key(s, "Alt+d");
                type(s, word(3, 8));
            }
        }
        key(s, "Alt+n");
        type(s, "D:\\ICONS\\" + oneOf(std::vector<std::string>{"ONE", "TWO", "NONE"}) + ".ICN");
        key(s, pick(6) ? "Alt+o" : "Esc");
        key(s, "Esc");
    }

    void chooseEntry(Step& s) {
        for (int i = pick(6); i > 0; --i)
            key(s, "Down");
        key(s, "Enter");
    }

    void remove(Step& s) {
        maybeSubpage(s);
        helper(s);
        key(s, "Alt+r");
        ++s.dialogs;
        for (int marks = between(1, 2); marks > 0; --marks)
            chooseEntry(s);
        key(s, pick(4) ? "Alt+o" : "Esc");
        key(s, "Enter"); // a message, if one came
        key(s, "Esc");
    }

    void modify(Step& s) {
        maybeSubpage(s);
        helper(s);
        key(s, "Alt+v");
        chooseEntry(s);
        s.dialogs += 2;
        key(s, "Alt+b");
        for (int i = pick(4); i > 0; --i)
            key(s, "Backspace");
        type(s, word(1, 5));
        if (pick(5) == 0) key(s, "Alt+e"); // a page becomes a program button, or back
        if (pick(3) == 0) key(s, "Alt+v");
        key(s, pick(5) ? "Alt+o" : "Esc");
        key(s, "Enter");
        key(s, "Esc");
        key(s, "Esc");
    }

    void copyAndPaste(Step& s) {
        maybeSubpage(s);
        helper(s);
        key(s, "Alt+v");
        chooseEntry(s);
        key(s, "Alt+c");
        key(s, "Enter"); // "Button information has been copied to clipboard."
        key(s, "Esc");
        key(s, "Esc");
        key(s, "Alt+a");
        key(s, "Alt+p");
        key(s, "Alt+o");
        key(s, "Enter");
        key(s, "Esc");
        s.dialogs += 4;
    }

    void options(Step& s) {
        helper(s);
        switch (pick(3)) {
        case 0:
            key(s, "Alt+c");
            if (pick(2)) key(s, "Alt+a");
            key(s, "Alt+m");
            key(s, "End");
            key(s, "Backspace");
            type(s, word(1, 2));
            break;
        case 1:
            key(s, "Alt+l");
            for (int i = between(1, 8); i > 0; --i)
                key(s, "Alt+" + std::string(1, "gtceb"[pick(5)]));
            break;
        default:
            key(s, "Alt+s"); // Screen Blanker Options, in the Helper menu
            for (int i = between(0, 4); i > 0; --i)
                key(s, oneOf(std::vector<std::string>{"Tab", "Backspace", "1", "5", "Alt+b",
                                                      "Alt+m"}));
            break;
        }
        ++s.dialogs;
        key(s, pick(3) ? "Alt+o" : "Esc");
        key(s, "Esc");
    }

    void information(Step& s) {
        key(s, "Alt+I");
        ++s.dialogs;
        key(s, pick(2) ? "Esc" : "Enter");
    }

    void painter(Step& s) {
        key(s, "Alt+P");
        ++s.dialogs;
        static const std::vector<std::string> keys{"Up",    "Down", "Left", "Right", "Space",
                                                   "Enter", "Tab",  "1",    "7",     "Alt+f"};
        for (int i = between(5, 25); i > 0; --i)
            key(s, oneOf(keys));
        for (int i = between(0, 4); i > 0; --i)
            line(s, "click " + std::to_string(between(20, 620)) + " " +
                        std::to_string(between(60, 460)));
        key(s, "Esc");
    }

    void keyboardMove(Step& s) {
        maybeSubpage(s);
        for (int i = pick(5); i > 0; --i)
            key(s, "Tab");
        for (int i = between(1, 12); i > 0; --i)
            key(s, oneOf(std::vector<std::string>{"Ctrl+Left", "Ctrl+Right", "Ctrl+PgUp",
                                                  "Ctrl+PgDn"}));
        key(s, "Enter");
        if (pick(3) == 0) key(s, "Alt+A");
    }

    void chooser(Step& s) {
        helper(s);
        key(s, "Alt+a");
        key(s, pick(2) ? "Alt+f" : "Alt+i");
        s.dialogs += 2;
        for (int i = between(1, 6); i > 0; --i)
            key(s, oneOf(std::vector<std::string>{"Down", "Up", "PgDn", "PgUp", "Enter"}));
        key(s, "Esc");
        key(s, "Esc");
        key(s, "Esc");
    }

    std::mt19937 random_;
};

} // namespace session
