# Included by scripts/bench through CMAKE_PROJECT_INCLUDE: adds the benchmark
# programs once the whole tree is read, so the normal build neither builds
# them nor needs Google Benchmark.
set(TOVANDEL_BENCH_SOURCE ${CMAKE_CURRENT_LIST_DIR})
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${TOVANDEL_BENCH_SOURCE}/BenchTargets.cmake)
