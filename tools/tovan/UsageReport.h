#pragma once
// tovan --usage: the desk's usage log as a table in the terminal, each
// program's runs and time, most time first, for all time and the last seven
// days.

#include <string>

#include "core/UsageSummary.h"

class UsageReport {
  public:
    // The table of a summary; `source` names the log in its heading.
    static std::string table(UsageSummary& summary, const std::string& source);
    // Prints the table of the desk an argument names (empty: the user's own);
    // the exit status.
    static int run(const std::string& deskArgument);
};
