# The benchmark programs, included by Bench.cmake for scripts/bench only,
# in the scope of the top directory once the whole tree is read.
find_package(benchmark REQUIRED)
set(_bench_dir ${CMAKE_BINARY_DIR}/bench)
set(_bench_src ${TOVANDEL_BENCH_SOURCE})

# The least an SDL start can cost: the baseline of the start-up figures.
add_executable(sdl_baseline ${_bench_src}/SdlBaseline.cpp)
target_link_libraries(sdl_baseline PRIVATE PkgConfig::SDL2)

# The floor of a first frame under X: Xlib alone.
find_package(X11 REQUIRED)
add_executable(xlib_floor ${_bench_src}/XlibFloor.cpp)
target_link_libraries(xlib_floor PRIVATE X11::X11)

# The yardstick of an import: GLib's listing of the installed applications.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
add_executable(glib_listing ${_bench_src}/GlibListing.cpp)
target_link_libraries(glib_listing PRIVATE PkgConfig::GIO)

# A program timed to the first pixels it changes on the X server's screen.
add_executable(first_pixels ${_bench_src}/FirstPixels.cpp)
target_link_libraries(first_pixels PRIVATE X11::X11)

# The in-process figures.
add_executable(bench_desk ${_bench_src}/DeskBench.cpp ${_bench_src}/BigDesk.cpp)
target_include_directories(bench_desk PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bench_desk PRIVATE tv_dialogs tv_icons tv_desk tv_ui tv_core tv_iconfile
                      tv_pcx tv_graphics tv_dos tv_bios tv_os benchmark::benchmark)

# The driver that runs the programs and prints the table.
add_executable(bench_run
  ${_bench_src}/main.cpp
  ${_bench_src}/BenchHost.cpp
  ${_bench_src}/BenchSuite.cpp
  ${_bench_src}/BenchmarkCsv.cpp
  ${_bench_src}/ChildProcess.cpp
  ${_bench_src}/DeskSandbox.cpp
  ${_bench_src}/IconConversionRows.cpp
  ${_bench_src}/IdleProcessorRows.cpp
  ${_bench_src}/ImportRows.cpp
  ${_bench_src}/InProcessRows.cpp
  ${_bench_src}/LaunchCycleRows.cpp
  ${_bench_src}/ProgramSeries.cpp
  ${_bench_src}/ResultRows.cpp
  ${_bench_src}/ResultTable.cpp
  ${_bench_src}/StartUpRows.cpp
  ${_bench_src}/Statistics.cpp)
target_include_directories(bench_run PRIVATE ${CMAKE_SOURCE_DIR})

set_target_properties(sdl_baseline xlib_floor glib_listing first_pixels bench_desk bench_run PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_bench_dir})
add_custom_target(bench DEPENDS sdl_baseline xlib_floor glib_listing first_pixels bench_desk bench_run
                  tovandel tovan icnconv tovimport)
