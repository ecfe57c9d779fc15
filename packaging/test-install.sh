#!/bin/sh
# Installs the build into an empty prefix and uses the installed programs as
# a user would: tovan with a new empty directory (a plain host path whose
# name is no DOS 8.3 name) starts a working desk whose files appear there; a
# launch from that desk runs its program and brings the desk back; tovan
# without arguments keeps the desk in the user's data directory; icnconv
# runs through its link.
# Usage: test-install.sh BUILD_DIR
set -eu
build=$1
# Short, because the desk's configuration directory holds at most 59 characters.
work=$(mktemp -d /tmp/tvinst.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }
for f in bin/tovan bin/icnconv bin/tovimport lib/tovandel/tovandel lib/tovandel/tovan \
         lib/tovandel/icnconv lib/tovandel/tovimport share/man/man1/tovimport.1 \
         lib/tovandel/TOVAN.BAT lib/tovandel/TB-1.TBI lib/tovandel/TB-8.TBI \
         lib/tovandel/icons/SHELL.ICN share/applications/tovandel.desktop \
         share/icons/hicolor/32x32/apps/tovandel.png share/man/man1/tovan.1 share/man/man1/icnconv.1; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -L "$prefix/bin/icnconv" ] || fail "bin/icnconv is no link"
[ -L "$prefix/bin/tovimport" ] || fail "bin/tovimport is no link"
grep -qx 'Terminal=true' "$prefix/share/applications/tovandel.desktop" || fail "desktop entry"

# Runs the installed tovan from the host root with the script given, as a
# user starts it: no drive table, so C: is the host root.
desk() {
    script=$1; shift
    (cd / && timeout 60 env -u TOVANDEL_DRIVES -u TOVANDEL_DOS_STATE -u TOVANDEL_SCALE \
        TOVANDEL_SCRIPT="$script" SDL_AUDIODRIVER=dummy "$prefix/bin/tovan" "$@" \
        < /dev/null > "$work/out.txt" 2>&1)
}

dir="$work/Desk-Files.today"
mkdir "$dir"
printf 'key Alt+S\n' > "$work/stop.txt"
desk "$work/stop.txt" "$dir" || { s=$?; cat "$work/out.txt"; fail "tovan DIR ended with status $s"; }
[ "$(od -An -c "$dir/PF-AA.AAA" | tr -d ' \n')" = '\r\n-1\r\n' ] ||
    fail "no empty root page in $dir: $(ls -A "$dir")"

# A button whose program notes that it ran and hands the returning desk the
# script that stops it. It runs in the configuration directory, the current
# one at the launch; its command holds at most 50 characters.
printf '\r\n0\r\n47\r\n95\r\nNote\r\n\r\ntouch ran.txt;cp ../stop.txt ../script.txt\r\nICONS\\SHELL.ICN\r\n\r\nN\r\n0\r\n0\r\n0\r\n0\r\n\r\n' \
    > "$dir/PF-AA.AAA"
printf 'key n\n' > "$work/script.txt"
desk "$work/script.txt" "$dir" || { s=$?; cat "$work/out.txt"; fail "the launch cycle ended with status $s"; }
[ -e "$dir/ran.txt" ] || { cat "$work/out.txt"; fail "the button's program did not run"; }
[ ! -e "$dir/APPBATCH.BAT" ] || fail "a launch file was left behind"
grep -q '^Note ' "$dir/USAGE.LOG" || fail "the launch was not logged"

# A link to the program itself: tovan finds its wrapper and the desk beside
# its real executable, not beside the link.
mkdir "$work/links" "$work/other-desk"
ln -s "$prefix/lib/tovandel/tovan" "$work/links/tovan"
(cd / && timeout 60 env -u TOVANDEL_DRIVES -u TOVANDEL_DOS_STATE TOVANDEL_SCRIPT="$work/stop.txt" \
    SDL_AUDIODRIVER=dummy "$work/links/tovan" "$work/other-desk" < /dev/null > "$work/out.txt" 2>&1) ||
    { cat "$work/out.txt"; fail "tovan through a link"; }
[ -e "$work/other-desk/PF-AA.AAA" ] || fail "tovan through a link started no desk"

# Without arguments: the user's data directory.
mkdir "$work/home"
HOME="$work/home" XDG_DATA_HOME= desk "$work/stop.txt" || { cat "$work/out.txt"; fail "tovan alone"; }
[ -e "$work/home/.local/share/tovandel/PF-AA.AAA" ] || fail "tovan alone keeps no desk in the data directory"

"$prefix/bin/icnconv" "$work/home" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "icnconv"; }
# The installed importer puts the installed menu entry on a desk (one with a
# short name: a page file's name must fit a button's 50 characters).
short=$(mktemp -d /tmp/tvi.XXXXXX)
HOME="$work/home" XDG_DATA_HOME= XDG_DATA_DIRS="$prefix/share" "$prefix/bin/tovimport" apps \
    "$short" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; rm -rf "$short"; fail "tovimport"; }
found=$(cat "$short"/PF-* | tr -d '\r' | grep -c '^Tovandel$' || true)
rm -rf "$short"
[ "$found" != 0 ] || { cat "$work/out.txt"; fail "tovimport put no Tovandel button on the desk"; }
echo "installed desk works"
