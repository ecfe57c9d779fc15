#pragma once
// The desks Find searches. D:\BIG: a top page of 10 page buttons and 10
// programs, ten pages of the same below it, and under each of those ten
// pages of 18 programs: 2,020 buttons on 111 pages. D:\HUGE: one level more
// of the same, 20,220 buttons on 1,111 pages. Each has usage logs of 1,000
// and of 1,000,000 launches (years of use) beside it, put in place by the
// benchmark that uses it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DeskState.h"

class BigDesk {
  public:
    struct Shape {
        const char* dir;
        const char* folder;
        int levels; // levels of 10 page buttons and 10 programs above the last
        int buttons;
    };
    static const Shape shapes[2];

    // Writes the desk's pages, as the desk in that directory writes its own,
    // and its usage logs; false when something was not written.
    [[nodiscard]] static bool write(const std::filesystem::path& scratch, const Shape& form,
                                    const std::vector<std::string>& icons);

    // Find over a big desk (state.range(0)): the desk's levels point there
    // while this lives, and its usage log is the one of state.range(1) lines,
    // without an index yet.
    BigDesk(benchmark::State& state, DeskState& desk, const std::filesystem::path& scratch);
    ~BigDesk();
    BigDesk(const BigDesk&) = delete;
    BigDesk& operator=(const BigDesk&) = delete;

    const Shape& shape;

  private:
    DeskState& desk_;
    DeskState saved_;
};
