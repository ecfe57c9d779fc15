#!/bin/sh
# Installs the build into an empty prefix and uses the installed commands as
# users with all kinds of home directories would: a blank in the name, a
# name of 80 characters, letters beyond ASCII, and a desk named by a
# relative path. In each the desk starts, a subpage is added and opened, a
# program is launched from it and the desk comes back; the page files lie in
# the desk directory. The first start of tovan without arguments brings the
# demo desk along. A copied desk opens with all its pages and edits only
# itself. icnconv runs through its link. An imported desk names every place
# on the desk's drives and keeps working moved and copied; a typed host path
# becomes a DOS name that DOSBox's shell finds too; a Path with no room for
# its backslash is refused; tovan E opens the user's desk; a DOS desk
# directory too long for its page names is refused.
# Usage: test-install.sh BUILD_DIR   (or PREFIX_DIR with --installed: the
# commands are taken from there and nothing is installed)
set -eu
# A name that is a DOS name as it stands: a made-up short name for it would
# count among the other runs' folders in /tmp, which come and go meanwhile.
work=$(mktemp -d /tmp/tvXXXXXX)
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
# The installed importer reads the installed menu entries onto a desk (one
# with a short name: a page file's name must fit a button's 50 characters),
# but never Tovandel's own: a desk inside the desk.
mkdir -p "$work/imphome" "$work/more/applications"
printf '[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nCategories=Utility;\n' \
    > "$work/more/applications/editor.desktop"
short=$(mktemp -d /tmp/tvi.XXXXXX)
HOME="$work/imphome" XDG_DATA_HOME= XDG_DATA_DIRS="$prefix/share:$work/more" \
    "$prefix/bin/tovimport" --verbose apps "$short" > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt"; rm -rf "$short"; fail "tovimport"; }
own=$(cat "$short"/PF-* | tr -d '\r' | grep -c '^Tovandel$' || true)
other=$(cat "$short"/PF-* | tr -d '\r' | grep -c '^Editor$' || true)
rm -rf "$short"
[ "$other" != 0 ] || { cat "$work/out.txt"; fail "tovimport put no button on the desk"; }
[ "$own" = 0 ] || { cat "$work/out.txt"; fail "tovimport put Tovandel on its own desk"; }
grep -q 'skipped: tovandel.desktop: Tovandel itself' "$work/out.txt" ||
    { cat "$work/out.txt"; fail "tovimport did not read the installed entry"; }

# --- Imported desks: every name on the desk's drives -------------------------
# The page file $1's button titled $2: the click on it, and the page it opens.
click_on() {
    tr -d '\r' < "$1" | awk -v t="$2" 'NR > 2 { k = (NR - 3) % 13 }
        NR > 2 && k == 0 { x = $0 } NR > 2 && k == 1 { y = $0 }
        NR > 2 && k == 2 && $0 == t { print "click " x + 16 " " y + 16; print "wait 5"; exit }'
}
page_of() {
    tr -d '\r' < "$1" | awk -v t="$2" 'NR > 2 { k = (NR - 3) % 13 }
        NR > 2 && k == 2 { hit = $0 == t } NR > 2 && k == 3 && hit { print; exit }'
}
# The host file a D: name stands for in desk directory $1 (names in any case).
on_desk() {
    p=$1
    rest=${2#D:\\}
    old_ifs=$IFS
    IFS='\'
    for part in $rest; do
        [ -n "$part" ] || continue
        match=$(ls -A "$p" 2> /dev/null | grep -i -x -F -- "$part" | head -n 1)
        [ -n "$match" ] || { IFS=$old_ifs; return 1; }
        p="$p/$match"
    done
    IFS=$old_ifs
    printf '%s\n' "$p"
}
# Every page of desk $1 names its places by DOS names, the desk's own on its
# drive, and each of those is there.
check_names() {
    dir=$1 what=$2
    if grep -a -l "$work" "$dir"/PF-* > /dev/null; then fail "$what: a page names a host path"; fi
    if tr -d '\r' < "$dir/PF-AA.AAA" | grep -a -q '^/'; then fail "$what: a page holds a host path"; fi
    for name in $(cat "$dir"/PF-* | tr -d '\r' | grep -a -o '^D:\\[^ ]*' | sort -u); do
        on_desk "$dir" "$name" > /dev/null || fail "$what: $name is not in the desk directory"
    done
}

# A home of 60 characters: its desk's host path is far too long for a page
# name of 50 characters, its drive's is not. The menu entry's command does
# not fit a button, so it lands in a batch file of the desk.
home="$work/home/$(printf 'i%.0s' $(seq 1 60))"
mkdir -p "$home" "$work/share/applications"
cat > "$work/share/applications/mytool.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=My Tool
Exec=sh -c "touch $work/tool-ran.txt; cp $work/up.txt $work/script.txt"
Categories=Utility;
ENTRY
# Back from the program two pages down: up to the top page, and stop.
printf 'key Esc\nkey Esc\nkey Alt+S\n' > "$work/up.txt"
printf 'key Alt+S\n' > "$work/stop.txt"
desk / "$home" "$work/stop.txt" # the first start brings the demo desk
data="$home/.local/share/tovandel"
HOME="$home" XDG_DATA_HOME= XDG_DATA_DIRS="$work/share" "$prefix/bin/tovimport" apps \
    > "$work/out.txt" 2>&1 || { cat "$work/out.txt"; fail "tovimport into the user's desk"; }
check_names "$data" "imported desk"
grep -a -q '^D:\\[A-Z0-9]*\.BAT' "$data"/PF-* || fail "the imported batch file is not named on D:"

# Starts My Tool through its pages on desk $1 (the installed tovan, no
# drive table) and checks that it ran.
run_tool() {
    dir=$1 what=$2
    apps=$(on_desk "$dir" "$(page_of "$dir/PF-AA.AAA" Applications)") ||
        fail "$what: no Applications page"
    acc=$(on_desk "$dir" "$(page_of "$apps" Accessories)") || fail "$what: no Accessories page"
    { click_on "$dir/PF-AA.AAA" Applications; click_on "$apps" Accessories
      click_on "$acc" "My Tool"; } > "$work/tool.txt"
    rm -f "$work/tool-ran.txt"
    desk / "$home" "$work/tool.txt" "$dir"
    [ -e "$work/tool-ran.txt" ] || { cat "$work/out.txt"; fail "$what: My Tool did not run"; }
}
run_tool "$data" "imported desk"

# Moved, the desk still runs its imported tool; copied, the copy changes
# only itself and every name in it is the copy's.
moved="$work/moved desk"
mv "$data" "$moved"
run_tool "$moved" "moved desk"
copy="$work/copied import"
cp -R "$moved" "$copy"
(cd "$moved" && cat PF-* | cksum) > "$work/before.txt"
{ click_on "$copy/PF-AA.AAA" Applications
  printf 'key Alt+H\nkey Alt+A\ntype Added\nkey Alt+O\nkey Esc\nkey Esc\nkey Alt+S\n'; } \
    > "$work/add.txt"
desk / "$home" "$work/add.txt" "$copy"
(cd "$moved" && cat PF-* | cksum) | cmp -s - "$work/before.txt" || fail "the copy changed the original"
grep -a -q '^Added' "$copy"/PF-* || fail "the copy's new button is not in the copy"
check_names "$copy" "copied import"
run_tool "$copy" "copied import"

# A host path typed as a button's Path, into a folder with a long name: it
# is stored as its DOS name, and the button's batch file runs there through
# tovan. The launch file the desk wrote for it then runs in DOSBox's own
# shell, which finds the folder under the same short name: the batch file's
# host command does nothing there, its echo writes a file in the folder.
typed="$work/typed"
folder="$work/Long Folder Name"
mkdir -p "$typed" "$folder"
cat > "$work/p.sh" <<PROGRAM
touch ran.txt
cp "$typed"/TW*.RUN/APPBATCH.BAT "$work/launch.bat"
cp "$work/back.txt" "$work/script.txt"
PROGRAM
printf '@echo off\r\nsh %s/p.sh\r\necho ran> HERE.TXT\r\n' "$work" > "$folder/SAVE.BAT"
cat > "$work/typed.txt" <<SCRIPT
key Alt+H
key Alt+A
type Typed
key Tab
key Tab
type t
key Alt+A
type $folder
key Alt+M
type SAVE.BAT
key Alt+T
key Alt+O
key Esc
key t
SCRIPT
desk / "$home" "$work/typed.txt" "$typed"
[ -e "$folder/ran.txt" ] || { cat "$work/out.txt"; fail "the typed Path was not where the program ran"; }
stored=$(tr -d '\r' < "$typed/PF-AA.AAA" | sed -n 6p)
case $stored in
    C:\\*\\) ;;
    *) fail "the typed Path is stored as $stored" ;;
esac
if command -v dosbox > /dev/null; then
    rm -f "$folder/HERE.TXT"
    printf '[autoexec]\r\nmount c /\r\nmount y "%s"\r\ncall y:\\launch.bat\r\nexit\r\n' "$work" \
        > "$work/dosbox.conf"
    HOME="$work" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 \
        dosbox -conf "$work/dosbox.conf" -noconsole > "$work/dosbox.log" 2>&1 ||
        { cat "$work/dosbox.log" "$work/launch.bat"; fail "dosbox"; }
    [ -e "$folder/HERE.TXT" ] || { cat "$work/launch.bat"; fail "DOSBox did not find the folder"; }
elif [ -n "${CI:-}" ]; then
    fail "dosbox is not installed"
fi

# A Path of exactly 50 characters has no room for its final backslash: the
# dialog says so and adds nothing.
cat > "$work/fifty.txt" <<SCRIPT
key Alt+H
key Alt+A
type Fifty
key Alt+A
type C:\\$(printf 'A%.0s' $(seq 1 47))
key Alt+O
shot $work/fifty.png
key Enter
key Esc
key Esc
key Alt+S
SCRIPT
desk / "$home" "$work/fifty.txt" "$typed"
if grep -a -q '^Fifty' "$typed/PF-AA.AAA"; then fail "a Path of 50 characters was cut"; fi

# tovan with a display letter alone opens the user's own desk.
home="$work/home/letter"
mkdir -p "$home"
desk / "$home" "$work/session.txt" E
check "$home/.local/share/tovandel" "tovan E"

# A DOS desk directory too long for its page names is refused at start.
mkdir -p "$work/$(printf 'L%.0s' $(seq 1 38))"
(cd / && env -u TOVANDEL_DOS_STATE HOME="$work" TOVANDEL_DRIVES="C=/;E=$work" \
    SDL_AUDIODRIVER=dummy timeout 60 "$prefix/bin/tovan" "E:\\$(printf 'L%.0s' $(seq 1 38))" \
    < /dev/null > "$work/out.txt" 2>&1) && fail "a desk directory of 42 characters was taken"
grep -q 'too long for its page files' "$work/out.txt" || { cat "$work/out.txt"; fail "no reason"; }
grep -q 'at most 41' "$work/out.txt" || { cat "$work/out.txt"; fail "no limit"; }
echo "installed desk works"
