#!/bin/sh
# Installs the build into an empty prefix and uses the installed commands as
# users with all kinds of home directories would: a blank in the name, a
# name of 80 characters, letters beyond ASCII, and a desk named by a
# relative path. In each the desk starts, a subpage is added and opened, a
# program is launched from it and the desk comes back; the page files lie in
# the desk directory. The first start of tovan without arguments brings the
# demo desk along. A copied desk opens with all its pages and edits only
# itself. icnconv runs through its link.
# Usage: test-install.sh BUILD_DIR   (or PREFIX_DIR with --installed: the
# commands are taken from there and nothing is installed)
set -eu
work=$(mktemp -d /tmp/tvinst.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
if [ "${2:-}" = "--installed" ]; then
    prefix=$1
else
    prefix="$work/prefix"
    cmake --install "$1" --prefix "$prefix" > "$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "cmake --install"; }
fi
lib=$(dirname "$(readlink -f "$prefix/bin/tovan")")/../lib/tovandel
[ -d "$lib" ] || lib="$prefix/lib/tovandel"
for f in bin/tovan bin/icnconv bin/tovimport lib/tovandel/tovandel lib/tovandel/tovan \
         lib/tovandel/icnconv lib/tovandel/tovimport share/man/man1/tovimport.1 \
         lib/tovandel/TOVAN.BAT lib/tovandel/TB-1.TBI lib/tovandel/TB-8.TBI \
         lib/tovandel/icons/SHELL.ICN lib/tovandel/demo/PF-AA.AAA lib/tovandel/demo/icons/SHELL.ICN \
         share/applications/tovandel.desktop share/icons/hicolor/32x32/apps/tovandel.png \
         share/man/man1/tovan.1 share/man/man1/icnconv.1; do
    # The Debian package holds the manual pages compressed.
    [ -e "$prefix/$f" ] || [ -e "$prefix/$f.gz" ] || fail "not installed: $f"
done
[ -L "$prefix/bin/icnconv" ] || fail "bin/icnconv is no link"
[ -L "$prefix/bin/tovimport" ] || fail "bin/tovimport is no link"
grep -qx 'Terminal=true' "$prefix/share/applications/tovandel.desktop" || fail "desktop entry"

# The button's program: it notes that it ran, in the directory it ran in,
# and hands the returning desk the script that stops it ($W has no blanks).
W="$work"
export W
printf 'key Esc\nkey Alt+S\n' > "$work/back.txt"
run="touch ran.txt;cp \$W/back.txt \$W/script.txt"

# Adds a subpage with key q on the top page, opens it, adds a program
# button with key r there and starts it.
cat > "$work/session.txt" <<SCRIPT
key Alt+H
key Alt+A
type Quick
key Tab
key Tab
type q
key Alt+E
key Alt+O
key Esc
key q
key Alt+H
key Alt+A
type Run
key Tab
key Tab
type r
key Alt+M
type $run
key Alt+O
key Esc
key r
SCRIPT

# tovan as the user types it, from a directory, with HOME and the script.
desk() {
    from=$1 home=$2 script=$3
    shift 3
    cp "$script" "$work/script.txt"
    (cd "$from" && timeout 120 env -u TOVANDEL_DRIVES -u TOVANDEL_DOS_STATE -u TOVANDEL_SCALE \
        -u XDG_DATA_HOME HOME="$home" TOVANDEL_SCRIPT="$work/script.txt" SDL_AUDIODRIVER=dummy \
        "$prefix/bin/tovan" "$@" < /dev/null > "$work/out.txt" 2>&1) ||
        { s=$?; cat "$work/out.txt"; fail "tovan $* in $home ended with status $s"; }
}

# The whole session on a desk directory: afterwards the program ran there,
# the launch was logged, nothing is left to run, and every page file of
# the desk lies in the desk directory (and is named there by its drive).
check() {
    dir=$1 what=$2
    [ -e "$dir/ran.txt" ] || { cat "$work/out.txt"; fail "$what: the program did not run in $dir"; }
    grep -q '^Run ' "$dir/USAGE.LOG" || fail "$what: the launch was not logged"
    for f in "$dir/APPBATCH.BAT" "$lib/APPBATCH.BAT" "$dir/MENUS.TMP" "$dir"/TW*.RUN; do
        [ ! -e "$f" ] || fail "$what: left behind: $f"
    done
    pages=$(grep -a -h -o 'PF-[A-Z][A-Z]\.[A-Z][A-Z][A-Z]' "$dir"/PF-* | sort -u)
    for p in $pages; do
        [ -e "$dir/$p" ] || fail "$what: page $p is not in the desk directory"
    done
    grep -a -q '^D:\\PF-' "$dir/PF-AA.AAA" || fail "$what: the subpage is not named on the desk's drive"
    if grep -a -l "$work" "$dir"/PF-* > /dev/null; then fail "$what: a page names a host path"; fi
}

long=$(printf 'a%.0s' $(seq 1 80))
for name in "John Smith" "$long" "J$(printf '\303\274')rgen $(printf '\303\230')rsted"; do
    home="$work/home/$name"
    mkdir -p "$home"
    desk / "$home" "$work/session.txt"
    data="$home/.local/share/tovandel"
    [ -e "$data/icons/SHELL.ICN" ] && [ -e "$data/PF-AA.AAC" ] ||
        fail "the first start in $home brought no demo desk: $(ls -A "$data")"
    check "$data" "home $name"
done

# A relative desk path, from the user's home directory.
home="$work/home/rel"
mkdir -p "$home/desks/my desk"
desk "$home" "$home" "$work/session.txt" "desks/my desk"
check "$home/desks/my desk" "relative desk"
[ ! -e "$home/.local" ] || fail "a named desk used the data directory"

# A copy of the first desk opens with its pages (the subpage's button runs
# in the copy) and changes only itself.
orig="$work/home/John Smith/.local/share/tovandel"
copy="$work/copied desk"
cp -R "$orig" "$copy"
rm "$copy/ran.txt"
(cd "$orig" && cat PF-* | cksum) > "$work/before.txt"
cat > "$work/copy.txt" <<SCRIPT
key q
key Alt+H
key Alt+A
type Another
key Alt+O
key Esc
key r
SCRIPT
desk / "$work" "$work/copy.txt" "$copy"
[ -e "$copy/ran.txt" ] || { cat "$work/out.txt"; fail "the copy's subpage did not open"; }
[ ! -e "$orig/ran.txt" ] || [ "$orig/ran.txt" -ot "$copy/ran.txt" ] || fail "the copy ran in the original"
(cd "$orig" && cat PF-* | cksum) | cmp -s - "$work/before.txt" || fail "the copy changed the original"
grep -a -q '^Another' "$copy"/PF-* || fail "the copy's new button is not in the copy"

"$prefix/bin/icnconv" "$work" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "icnconv"; }
# The installed importer puts the installed menu entry on a desk (one with a
# short name: a page file's name must fit a button's 50 characters).
mkdir "$work/imphome"
short=$(mktemp -d /tmp/tvi.XXXXXX)
HOME="$work/imphome" XDG_DATA_HOME= XDG_DATA_DIRS="$prefix/share" "$prefix/bin/tovimport" apps \
    "$short" > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; rm -rf "$short"; fail "tovimport"; }
found=$(cat "$short"/PF-* | tr -d '\r' | grep -c '^Tovandel$' || true)
rm -rf "$short"
[ "$found" != 0 ] || { cat "$work/out.txt"; fail "tovimport put no Tovandel button on the desk"; }
echo "installed desk works"
