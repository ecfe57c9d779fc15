#pragma once
// Where the benchmark finds the programs it measures and works.

#include <filesystem>

struct BenchPaths {
    std::filesystem::path bin;   // the desk's own directory: tovandel, tovan, icnconv
    std::filesystem::path bench; // sdl_baseline, bench_desk
    std::filesystem::path work;  // an empty scratch directory
};
