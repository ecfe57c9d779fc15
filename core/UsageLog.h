#pragma once
// USAGE.LOG: one line per launch, made at the next start from LOG.TMP, which
// the launch left behind (title, launch time in seconds, launch time as text).

#include <cstdint>
#include <string>

#include "core/Desk.h"

class UsageLog {
  public:
    // Turns LOG.TMP of the configuration directory into a line at the end of
    // USAGE.LOG and deletes LOG.TMP in every case. A missing or short LOG.TMP,
    // or a USAGE.LOG that cannot be opened, adds nothing. 1 if a line was added.
    [[nodiscard]] static int writeUsageLog(const Desk& desk);
    // Appends one line to USAGE.LOG of the DOS directory `dir`, under the
    // desk's lock; 1 if added.
    [[nodiscard]] static int append(const Desk& desk, const std::string& dir,
                                    const std::string& text);
    // The line for a title, the launch date text and the elapsed seconds.
    static std::string line(const std::string& title, const std::string& date,
                            std::int32_t elapsed);
    // h:mm:ss; a negative time (the clock set back) shows as 0:00:00.
    static std::string elapsedText(std::int32_t seconds);
};
