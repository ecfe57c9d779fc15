#!/bin/sh
# Starts Tovandel: runs the wrapper TOVAN.BAT through tovan, from the program
# directory beside this script's bin directory. Without arguments the desk's
# files live in the user's data directory, which is made when missing; with
# arguments they are passed on unchanged (see tovan(1)).
self=$(readlink -f "$0") || exit 1
program="${self%/bin/*}/lib/tovandel/tovan"
if [ $# -eq 0 ]; then
    desk="${XDG_DATA_HOME:-$HOME/.local/share}/tovandel"
    mkdir -p "$desk" || exit 1
    set -- "$desk"
fi
exec "$program" "$@"
