#!/usr/bin/env bash
# scripts/check-layers on small trees: quiet on includes that point down,
# failing on each kind of include out of place.
set -u
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME FILE=INCLUDE...: a tree of one-line files.
tree() {
  local root="$work/$1"
  shift
  for spec in "$@"; do
    local file=${spec%%=*} inc=${spec#*=}
    mkdir -p "$root/$(dirname "$file")"
    echo "#include $inc" >> "$root/$file"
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

exit $((failures > 0))
