#pragma once
// The scripted host of the tests: runs invisibly (on SDL's dummy video
// driver, or in a real window when TOVANDEL_SCRIPT_WINDOW=1, for measuring
// the window), takes its input from the script named by TOVANDEL_SCRIPT,
// moves a virtual clock only with the script, and logs tones instead of
// sounding them.

#include "platform/host/HostDriver.h"

#include <string>

class ScriptedHost : public HostDriver {
  public:
    ScriptedHost(std::string script, std::string startDirectory, bool inWindow);
    const char* videoDriver() const override { return inWindow_ ? nullptr : "dummy"; }
    void start(bool videoUp, bool clockGiven, bool clockValid, std::int64_t clockSeconds) override;
    bool typesText() const override { return false; }
    bool needsWindow() const override { return false; } // the screen lives on without one
    void beforeInput() override;
    std::uint64_t nowMs() const override;
    bool passEnded() override;

  private:
    std::string script_;
    std::string startDirectory_;
    bool inWindow_ = false;
};
