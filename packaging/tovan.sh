#!/bin/sh
# Starts Tovandel: runs the wrapper TOVAN.BAT through tovan, from the program
# directory beside this script's bin directory. Without arguments the desk's
# files live in the user's data directory; the first start, with no desk
# there yet, puts a copy of the demo desk there. A display letter alone
# (E or V) opens that same desk on that display, and --session alone that
# same desk as the whole session. Other arguments are passed on unchanged
# (see tovan(1)).
self=$(readlink -f "$0") || exit 1
lib="${self%/bin/*}/lib/tovandel"
display=
case $#:${1-} in
    0:) ;;
    1:[EeVv]) display=$1 ;;
    1:--session) display=$1 ;;
    *) exec "$lib/tovan" "$@" ;;
esac
desk="${XDG_DATA_HOME:-$HOME/.local/share}/tovandel"
if [ ! -e "$desk/PF-AA.AAA" ]; then
    mkdir -p "$desk" || exit 1
    cp -R -n "$lib/demo/." "$desk/" || exit 1
fi
if [ -n "$display" ]; then
    set -- "$display" "$desk"
else
    set -- "$desk"
fi
exec "$lib/tovan" "$@"
