#pragma once
// A view that writes every call it gets into a shared log ("A.down",
// "A.key(1e00)", "A.focus1", ...), and answers as the test sets it up. It
// draws a plain filled rectangle.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/View.h"

struct CallLog {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
    void clear() { calls.clear(); }
    // The calls joined by blanks, easy to compare in one assertion.
    std::string str() const {
        std::string s;
        for (const auto& c : calls)
            s += (s.empty() ? "" : " ") + c;
        return s;
    }
    bool has(const std::string& call) const {
        for (const auto& c : calls)
            if (c == call) return true;
        return false;
    }
};

class RecordingView : public View {
  public:
    RecordingView(std::string name, CallLog& log, int x, int y, int w, int h, int colour = 8)
        : name_(std::move(name)), log_(log) {
        setPosition(x, y);
        setSize(w, h);
        setFill(1, colour);
    }
    ~RecordingView() override { log_.add(name_ + ".destroy"); }

    // What the view answers.
    int pressResult = 0;           // mouseButton(1)
    int releaseResult = 0;         // mouseButton(0)
    int keyResult = 0;             // key() of any other code
    std::uint16_t hotKey = 0xFFFF; // key(hotKey) answers 1
    int dragResult = 0;
    bool logFocus = true; // showFocus calls are many; tests may mute them
    bool logDraw = false;

    void draw() override {
        if (logDraw) log_.add(name_ + ".draw");
        View::draw();
    }
    int mouseButton(int down, int, int) override {
        log_.add(name_ + (down ? ".down" : ".up"));
        return down ? pressResult : releaseResult;
    }
    void mouseLeft() override { log_.add(name_ + ".left"); }
    int key(std::uint16_t code) override {
        char buf[16];
        std::snprintf(buf, sizeof buf, ".key(%x)", code);
        log_.add(name_ + buf);
        return code == hotKey ? 1 : keyResult;
    }
    int drag(int fromX, int fromY, int px, int py) override {
        char buf[48];
        std::snprintf(buf, sizeof buf, ".drag(%d,%d,%d,%d)", fromX, fromY, px, py);
        log_.add(name_ + buf);
        if (dragResult) setPosition(x_ + px - fromX, y_ + py - fromY);
        return dragResult;
    }
    void showFocus(int on) override {
        if (logFocus) log_.add(name_ + ".focus" + std::to_string(on));
    }

    const std::string& name() const { return name_; }

  private:
    std::string name_;
    CallLog& log_;
};
