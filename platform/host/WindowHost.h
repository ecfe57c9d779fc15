#pragma once
// The window host: real input, real time, sound on the speaker.

#include "platform/host/HostDriver.h"

class WindowHost : public HostDriver {
  public:
    const char* videoDriver() const override { return nullptr; }
    void start(bool videoUp, bool clockGiven, bool clockValid, std::int64_t clockSeconds) override;
    void afterFirstFrame() override;
    bool padsAfterFirstFrame() const override { return true; }
    bool typesText() const override { return true; }
    bool needsWindow() const override { return true; }
    void beforeInput() override;
    std::uint64_t nowMs() const override;
    bool passEnded() override { return true; }

  private:
    // With TOVANDEL_CLOCK the virtual clock follows real time.
    bool followRealTime_ = false;
    std::uint64_t clockStartMs_ = 0;
    std::uint64_t ticksAdvanced_ = 0;
};
