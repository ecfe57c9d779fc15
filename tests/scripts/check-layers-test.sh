#!/usr/bin/env bash
# scripts/check-layers on small trees: quiet on includes that point down,
# failing on each kind of include out of place.
set -u
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=INCLUDE... FILE:=LINE...: a tree of small files, each
# line an include, or (for :=) the line as given (a CMakeLists.txt).
tree() {
  local root="$work/$1"
  shift
  for spec in "$@"; do
    local file line
    if [[ $spec == *:=* ]]; then
      file=${spec%%:=*} line=${spec#*:=}
    else
      file=${spec%%=*} line="#include ${spec#*=}"
    fi
    mkdir -p "$root/$(dirname "$file")"
    echo "$line" >> "$root/$file"
  done
  echo "$root"
}

expect() {
  local want=$1 name=$2
  shift 2
  local root
  root=$(tree "$name" "$@")
  if bash "$check" "$root" > /dev/null 2>&1; then got=pass; else got=fail; fi
  if [[ $got != "$want" ]]; then
    echo "FAILED: $name: expected $want, got $got" >&2
    failures=$((failures + 1))
  fi
}

expect pass down 'app/A.cpp="dialogs/D.h"' 'dialogs/D.h="ui/U.h"' 'ui/U.h="core/C.h"' \
  'core/C.h="iconfile/I.h"' 'iconfile/I.h="platform/dos/Dos.h"' 'platform/dos/Dos.h="platform/os/O.h"' \
  'platform/host/H.cpp="platform/mouse/M.h"' 'platform/host/H.cpp=<SDL.h>' 'platform/os/O.cpp=<unistd.h>'
expect fail ui-includes-dialogs 'ui/U.cpp="dialogs/D.h"'
expect fail core-includes-app 'core/C.cpp="app/DeskApp.h"'
expect fail platform-includes-core 'platform/graphics/G.cpp="core/C.h"'
expect fail dos-includes-host 'platform/dos/D.cpp="platform/host/Host.h"'
expect fail bios-includes-mouse 'platform/bios/B.cpp="platform/mouse/M.h"'
expect fail unknown-platform-folder 'platform/extra/E.cpp="platform/bios/B.h"'
expect fail sdl-outside-host 'ui/U.cpp=<SDL.h>'
expect fail posix-outside-os 'platform/dos/D.cpp=<sys/stat.h>'

# Every spelling of an include counts.
expect fail angle-brackets-up 'core/C.cpp=<dialogs/D.h>'
expect fail relative-up 'iconfile/I.cpp="../ui/U.h"'
expect fail relative-up-from-below 'platform/dos/sub/D.cpp="../../../ui/U.h"'
expect fail spaced-directive 'core/C.cpp=  "ui/U.h"' 'core/S.cpp:=#  include "desk/B.h"'
expect pass relative-down-and-beside 'ui/U.cpp="../core/C.h"' 'ui/V.cpp="U.h"' 'ui/W.cpp="./U.h"'
expect pass system-headers 'core/C.cpp=<string>' 'core/D.cpp=<gtest/gtest.h>'

# The tools: above every layer but the desk program, never beneath one.
expect fail layer-includes-tool 'platform/dos/D.cpp="tools/tovan/DeskDrive.h"'
expect fail layer-includes-tool-relative 'core/C.cpp="../tools/tovimport/I.h"'
expect fail layer-includes-tests 'core/C.cpp="tests/support/S.h"'
expect fail tool-includes-app 'tools/icnconv/M.cpp="app/DeskApp.h"'
expect fail tool-includes-other-tool 'tools/tovan/M.cpp="tools/tovimport/I.h"'
expect fail sdl-in-tool 'tools/icnconv/M.cpp=<SDL.h>'
expect fail posix-in-tool 'tools/tovimport/E.cpp=<unistd.h>'
expect pass tool-uses-layers 'tools/tovimport/I.cpp="deskfile/PageFile.h"' \
  'tools/tovan/M.cpp="tools/options/ToolOptions.h"' 'tools/tovan/B.cpp="tools/tovan/B.h"'

# Link lists: what a folder's CMakeLists.txt links and what its files include.
core_lib='tv_library(tv_core DIR x DEPS tv_dos)'
dos_lib='tv_library(tv_dos DIR x)'
graphics_lib='tv_library(tv_graphics DIR x)'
expect pass links-what-it-includes "core/CMakeLists.txt:=$core_lib" 'core/C.cpp="platform/dos/Dos.h"' \
  "platform/dos/CMakeLists.txt:=$dos_lib" "platform/graphics/CMakeLists.txt:=$graphics_lib"
expect fail links-what-it-does-not-include \
  'core/CMakeLists.txt:=tv_library(tv_core DIR x DEPS tv_dos tv_graphics)' \
  'core/C.cpp="platform/dos/Dos.h"' "platform/dos/CMakeLists.txt:=$dos_lib" \
  "platform/graphics/CMakeLists.txt:=$graphics_lib"
expect fail includes-what-it-does-not-link "core/CMakeLists.txt:=$core_lib" \
  'core/C.cpp="platform/dos/Dos.h"' 'core/D.cpp="platform/graphics/G.h"' \
  "platform/dos/CMakeLists.txt:=$dos_lib" "platform/graphics/CMakeLists.txt:=$graphics_lib"
expect fail tool-links-unused-layer \
  'tools/tovimport/CMakeLists.txt:=tv_library(tv_tovimport DIR x DEPS tv_desk tv_core)' \
  'tools/tovimport/I.cpp="core/C.h"' 'desk/CMakeLists.txt:=tv_library(tv_desk DIR x)' \
  'core/CMakeLists.txt:=tv_library(tv_core DIR x)'

exit $((failures > 0))
