#!/bin/sh
# What a user who makes a mistake lives through, with the installed commands
# under a scratch home: a removed button, an arranged page and a button
# added before a program was run are all taken back with Ctrl+Z, one after
# the other, also after the desk was started anew; a key letter another
# button has is told of before it is kept; the tools say what is wrong in
# one line, answer --version, print titles in the terminal's characters and
# name why a write failed; icnconv on a missing directory ends with status 1;
# the DOS import starts the game rather than its installer, titled after the
# folder that names it; the applications import leaves Tovandel itself out,
# passes over an icon that shows nothing and cuts titles at a word; an
# import is taken back whole, and a removed imported button comes back with
# --restore; an import fills pages only as far as the display the desk last
# ran on shows them, and lays out again what it filled further, split
# categories too, also in a desk copied and moved elsewhere.
# Usage: test-take-back.sh BUILD_DIR
set -eu
work=$(mktemp -d /tmp/tvback.XXXXXX)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix="$work/prefix"
cmake --install "$1" --prefix "$prefix" > "$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install"; }
home="$work/home"
desk="$work/desk"
mkdir -p "$home" "$desk"
W="$work"
export W

# tovan on the desk directory (or with the arguments given) with a script of
# keys; a script may end by leaving the next one for the desk that comes
# back after a program.
run_desk() {
    cp "$1" "$work/script.txt"
    shift
    [ $# -gt 0 ] || set -- "$desk"
    (cd "$home" && timeout 120 env -u TOVANDEL_DRIVES -u TOVANDEL_DOS_STATE -u TOVANDEL_SCALE \
        -u XDG_DATA_HOME HOME="$home" TOVANDEL_SCRIPT="$work/script.txt" SDL_AUDIODRIVER=dummy \
        "$prefix/bin/tovan" "$@" < /dev/null > "$work/out.txt" 2>&1) ||
        { s=$?; cat "$work/out.txt"; fail "tovan ended with status $s"; }
}
titles() { tr -d '\r' < "$desk/PF-AA.AAA" | awk 'NR > 2 && (NR - 3) % 13 == 2'; }
xs() { tr -d '\r' < "$desk/PF-AA.AAA" | awk 'NR > 2 && (NR - 3) % 13 == 0'; }
expect_titles() {
    got=$(titles | tr '\n' ' ')
    [ "$got" = "$1" ] || fail "$2: the page holds '$got', not '$1'"
}

# --- Undo on the desk ---------------------------------------------------------
# Three buttons, the last one starting a program; the program hands the desk
# that comes back the rest of the script.
printf 'key Alt+S\n' > "$work/stop.txt"
cat > "$work/make.txt" <<SCRIPT
key Alt+H
key Alt+A
type Alpha
key Alt+O
key Alt+A
type Beta
key Alt+O
key Alt+A
type Gamma
key Alt+M
type cp \$W/after.txt \$W/script.txt
key Alt+O
key Esc
key Tab
key Tab
key Enter
SCRIPT
# Back from the program: Alpha is removed, the page arranged, and the desk left.
cat > "$work/after.txt" <<SCRIPT
key Alt+H
key Alt+R
key Enter
key Alt+O
key Esc
key Alt+A
key Alt+S
SCRIPT
run_desk "$work/make.txt"
expect_titles "Beta Gamma " "after the remove"
[ "$(xs | head -n 1)" = 47 ] || fail "the page was not arranged"
arranged=$(cat "$desk/PF-AA.AAA" | cksum)

# A new start of the desk: Ctrl+Z takes back Alt+A, then the remove, then
# the three adds (the launch between them and the start keep them).
printf 'key Ctrl+Z\nkey Alt+S\n' > "$work/one.txt"
run_desk "$work/one.txt"
expect_titles "Beta Gamma " "after undoing Alt+A"
[ "$(xs | head -n 1)" = 171 ] || fail "Ctrl+Z did not take back Alt+A"
printf 'key Ctrl+Z\nkey Ctrl+Z\nkey Alt+S\n' > "$work/two.txt"
run_desk "$work/two.txt"
expect_titles "Alpha Beta " "after undoing the remove and the last add"
printf 'key Ctrl+Z\nkey Ctrl+Z\nkey Ctrl+Z\nshot %s\nkey Enter\nkey Alt+S\n' "$work/nothing.png" \
    > "$work/three.txt"
run_desk "$work/three.txt"
expect_titles "" "after undoing every add"
[ -s "$work/nothing.png" ] || fail "no picture of 'There is nothing to undo.'"
# The undo is a change too: after the next change it comes back.
printf 'key Alt+H\nkey Alt+A\ntype Delta\nkey Alt+O\nkey Esc\nkey Ctrl+Z\nkey Ctrl+Z\nkey Alt+S\n' \
    > "$work/redo.txt"
run_desk "$work/redo.txt"
expect_titles "Alpha " "after taking back an undo"

# Another desk's change meanwhile is not overwritten: the page is changed
# behind the desk's back, and the undo refused.
printf 'key Alt+H\nkey Alt+A\ntype Epsilon\nkey Alt+O\nkey Esc\nkey Alt+S\n' > "$work/add.txt"
run_desk "$work/add.txt"
cp "$desk/PF-AA.AAA" "$work/theirs"
printf '\r\n' >> "$desk/PF-AA.AAA"
theirs=$(cksum < "$desk/PF-AA.AAA")
printf 'key Ctrl+Z\nkey Enter\nkey Alt+S\n' > "$work/refused.txt"
run_desk "$work/refused.txt"
[ "$(cksum < "$desk/PF-AA.AAA")" = "$theirs" ] || fail "an undo overwrote another desk's change"
[ -e "$desk/UNDO.JRN" ] || fail "no undo journal in the desk directory"

# --- A key letter another button has ------------------------------------------
cp "$work/theirs" "$desk/PF-AA.AAA"
before=$(cksum < "$desk/PF-AA.AAA")
# Alpha's key is empty: a clash needs a key first.
printf 'key Alt+H\nkey Alt+V\nkey Enter\nkey Alt+K\ntype h\nkey Alt+O\nkey Esc\nkey Esc\nkey Alt+S\n' \
    > "$work/keyed.txt"
run_desk "$work/keyed.txt"
keyed=$(cksum < "$desk/PF-AA.AAA")
[ "$keyed" != "$before" ] || fail "the key was not given"
# Adding a button with the same key: told, nothing saved; OK again keeps it.
printf 'key Alt+H\nkey Alt+A\ntype Help\nkey Alt+K\ntype h\nkey Alt+O\nshot %s\nkey Enter\nkey Esc\nkey Esc\nkey Alt+S\n' \
    "$work/told.png" > "$work/clash.txt"
run_desk "$work/clash.txt"
[ "$(cksum < "$desk/PF-AA.AAA")" = "$keyed" ] || fail "a clashing key was saved without a word"
[ -s "$work/told.png" ] || fail "no picture of the key's message"
printf 'key Alt+H\nkey Alt+A\ntype Help\nkey Alt+K\ntype h\nkey Alt+O\nkey Enter\nkey Alt+O\nkey Esc\nkey Alt+S\n' \
    > "$work/keep.txt"
run_desk "$work/keep.txt"
titles | grep -qx Help || fail "OK again did not keep the clashing key"

# --- The tools tell what is wrong ---------------------------------------------
tool() { # status, expected first line of stderr, command...
    want=$1 line=$2
    shift 2
    s=0
    "$@" > "$work/t.out" 2> "$work/t.err" || s=$?
    [ "$s" = "$want" ] || { cat "$work/t.out" "$work/t.err"; fail "$*: status $s, not $want"; }
    [ "$(head -n 1 "$work/t.err")" = "$line" ] ||
        { cat "$work/t.err"; fail "$*: says '$(head -n 1 "$work/t.err")'"; }
}
tool 2 "tovimport: unknown option -x" "$prefix/bin/tovimport" -x
[ "$(sed -n 2p "$work/t.err")" = "Usage: tovimport [--verbose] apps [DESK]" ] ||
    fail "no usage after what was wrong"
tool 2 "tovimport: unknown command bogus" "$prefix/bin/tovimport" bogus
tool 2 "tovimport: apps takes one argument at most, the desk directory" "$prefix/bin/tovimport" apps a b
tool 0 "" "$prefix/bin/tovimport" --version
grep -qx 'tovimport (Tovandel) [0-9.]*' "$work/t.out" || fail "tovimport --version: $(cat "$work/t.out")"
tool 1 "icnconv: cannot find the directory /nonexistent" "$prefix/bin/icnconv" /nonexistent
convert -size 16x16 xc:'#FF0000' "$work/logo.png"
(cd "$work" && tool 1 "tovimport: cannot write x.y.icn: not a DOS file name (at most eight characters, a point and three)" \
    "$prefix/bin/tovimport" picture logo.png x.y.icn)

# --- Imports that pick what a user would pick ---------------------------------
dos="$work/dos"
mkdir -p "$dos/QUEST/GAME" "$dos/A/B/C/D" "$dos/KEEN"
printf '@echo off\r\n' > "$dos/QUEST/INSTALL.BAT"
printf 'MZ' > "$dos/QUEST/GAME/QUEST.EXE"
printf '\303' > "$dos/A/B/C/D/FOUR.COM"
printf 'MZ' > "$dos/KEEN/KEEN.EXE"
ln -s ../KEEN "$dos/A/LINKED"
ddesk="$work/ddesk"
mkdir "$ddesk"
HOME="$home" "$prefix/bin/tovimport" dos "$dos" "$ddesk" > "$work/t.out" 2>&1 ||
    { cat "$work/t.out"; fail "tovimport dos"; }
page=$(tr -d '\r' < "$ddesk/PF-AA.AAA" | awk 'NR == 6')
got=$(tr -d '\r' < "$ddesk/$(basename "$(echo "$page" | tr '\\' '/')")" |
    awk 'NR > 2 && (NR - 3) % 13 == 2 { t = $0 } NR > 2 && (NR - 3) % 13 == 4 { print t "=" $0 }' |
    tr '\n' ' ')
[ "$got" = "FOUR=FOUR.COM KEEN=KEEN.EXE QUEST=QUEST.EXE QUEST Setup=INSTALL.BAT " ] ||
    fail "tovimport dos made: $got"

# A page removed by mistake comes back with its buttons at the next start,
# the folder and the desk named from where the user stands.
mkdir "$work/pdesk"
(cd "$work" && HOME="$home" "$prefix/bin/tovimport" dos dos pdesk > "$work/t.out" 2>&1) ||
    { cat "$work/t.out"; fail "tovimport dos with relative names"; }
page=$(tr -d '\r' < "$work/pdesk/PF-AA.AAA" | awk 'NR == 6')
page=${page##*\\}
kept=$(cksum < "$work/pdesk/$page")
printf 'key Alt+H\nkey Alt+R\nkey Enter\nkey Alt+O\nkey Esc\nkey Alt+S\n' > "$work/rmpage.txt"
run_desk "$work/rmpage.txt" "$work/pdesk"
[ ! -e "$work/pdesk/$page" ] || fail "the page $page was not removed"
run_desk "$work/one.txt" "$work/pdesk"
[ "$(cksum < "$work/pdesk/$page")" = "$kept" ] || fail "Ctrl+Z did not bring the page back whole"
[ "$(tr -d '\r' < "$work/pdesk/PF-AA.AAA" | sed -n 2p)" = 0 ] || fail "no page button back"

apps="$work/apps"
mkdir -p "$apps/applications" "$apps/icons/hicolor/scalable/apps" "$apps/icons/hicolor/48x48/apps"
printf '[Desktop Entry]\nType=Application\nName=Tovandel\nExec=tovan\nCategories=Utility;\n' \
    > "$apps/applications/tovandel.desktop"
printf '[Desktop Entry]\nType=Application\nName=Terminal\nName[de]=Textbearbeitungs-Einstellungen\nExec=true\nIcon=term\nCategories=Utility;\n' \
    > "$apps/applications/term.desktop"
printf '[Desktop Entry]\nType=Application\nName=Caf\303\251 Cr\303\250me\nExec=true\nCategories=Utility;\n' \
    > "$apps/applications/cafe.desktop"
# The drawing holds an empty text alone: it shows nothing on a button.
printf "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'><text x='0' y='20'></text></svg>" \
    > "$apps/icons/hicolor/scalable/apps/term.svg"
convert -size 48x48 xc:'#0000AA' "$apps/icons/hicolor/48x48/apps/term.png"
adesk="$work/adesk"
mkdir "$adesk"
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$apps" LANGUAGE=de LC_ALL=C.UTF-8 \
    "$prefix/bin/tovimport" --verbose apps "$adesk" > "$work/t.out" 2>&1 ||
    { cat "$work/t.out"; fail "tovimport apps"; }
grep -q "added: Caf$(printf '\303\251') Cr$(printf '\303\250')me" "$work/t.out" ||
    { cat "$work/t.out"; fail "titles not in the terminal's characters"; }
grep -q 'skipped: tovandel.desktop: Tovandel itself' "$work/t.out" || fail "Tovandel was imported"
# tovan --usage shows the desk's titles (code page 437: 0x82 is an e with an
# acute) in the terminal's characters: UTF-8, or '?' in a plain C locale.
udesk="$work/udesk"
mkdir "$udesk"
printf 'Caf\202 Cr\212me               Sun Jan 03 10:00:00 2027    Elapsed Time:  0:10:00\r\n' \
    > "$udesk/USAGE.LOG"
LC_ALL=C.UTF-8 "$prefix/bin/tovan" --usage "$udesk" > "$work/t.out" 2>&1 || fail "tovan --usage"
grep -q "  Caf$(printf '\303\251') Cr$(printf '\303\250')me  " "$work/t.out" ||
    { cat "$work/t.out"; fail "tovan --usage: titles not in UTF-8"; }
LC_ALL=C "$prefix/bin/tovan" --usage "$udesk" > "$work/t.out" 2>&1 || fail "tovan --usage in C"
grep -q "  Caf? Cr?me  " "$work/t.out" || { cat "$work/t.out"; fail "tovan --usage in the C locale"; }
if cat "$adesk"/PF-* | tr -d '\r' | grep -qx Tovandel; then fail "a Tovandel button"; fi
cat "$adesk"/PF-* | tr -d '\r' | grep -qx Textbearbeitungs || fail "the German title was not cut at a word"
icon=$(cat "$adesk"/PF-* | tr -d '\r' | grep -a -A3 -x Textbearbeitungs | sed -n 4p)
case "$icon" in *TI-APP.ICN) fail "the terminal got the generic icon, not its picture" ;; esac

# XTerm's own entries, as the system has them: their drawing holds text
# alone, so the buttons show the system's pixmap of it.
if [ -e /usr/share/applications/debian-xterm.desktop ] && [ -e /usr/share/pixmaps/mini.xterm_32x32.xpm ]; then
    xt="$work/xterm"
    mkdir -p "$xt/applications" "$work/xdesk"
    cp /usr/share/applications/debian-xterm.desktop /usr/share/applications/debian-uxterm.desktop \
        "$xt/applications/"
    ln -s /usr/share/icons "$xt/icons"
    HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$xt" \
        "$prefix/bin/tovimport" apps "$work/xdesk" > "$work/t.out" 2>&1 ||
        { cat "$work/t.out"; fail "tovimport apps of XTerm"; }
    (cd "$work" && "$prefix/bin/tovimport" picture /usr/share/pixmaps/mini.xterm_32x32.xpm XPM.ICN \
        > /dev/null) || fail "tovimport picture of XTerm's pixmap"
    for t in XTerm UXTerm; do
        icon=$(cat "$work/xdesk"/PF-* | tr -d '\r' | grep -a -A3 -x "$t" | sed -n 4p)
        [ -n "$icon" ] || fail "no $t button"
        cmp -s "$work/xdesk/${icon##*\\}" "$work/XPM.ICN" || fail "$t's icon $icon is not its pixmap"
    done
else
    echo "SKIP: XTerm's entries and pixmaps are not installed (scripts/install-deps installs xterm)"
fi

# --- Pages no fuller than the display the desk last ran on ---------------------
many="$work/many"
mkdir -p "$many/applications"
i=0
while [ $i -lt 40 ]; do
    printf '[Desktop Entry]\nType=Application\nName=App %d\nExec=true %d\nCategories=Utility;\n' \
        $((100 + i)) $i > "$many/applications/app$i.desktop"
    i=$((i + 1))
done
# The fullest page of a desk, as its number of buttons.
fullest() { for f in "$1"/PF-*; do tr -d '\r' < "$f" | sed -n 2p; done | sort -n | tail -n 1; }
for display in E V; do
    shown="$work/shown$display"
    mkdir "$shown"
    run_desk "$work/stop.txt" "$display" "$shown"
    HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$many" \
        "$prefix/bin/tovimport" apps "$shown" > "$work/t.out" 2>&1 ||
        { cat "$work/t.out"; fail "tovimport apps after a desk shown as $display"; }
    grep -q '40 added' "$work/t.out" || { cat "$work/t.out"; fail "not 40 applications added"; }
    last=$(fullest "$shown")
    case $display in
    E) [ "$last" = 14 ] || fail "after an EGA run the fullest page holds $((last + 1)) buttons, not 15"
       grep -q 'Pages of 15 buttons' "$work/t.out" || fail "the import did not say its pages hold 15" ;;
    V) [ "$last" = 19 ] || fail "after a VGA run the fullest page holds $((last + 1)) buttons, not 20" ;;
    esac
done
# Pages filled with 20 before the desk ever ran are laid out again once it has
# run as EGA: no page fuller than 15, each application on one button, and a
# button the user added to the last page of the category kept where it is.
late="$work/late"
mkdir "$late"
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$many" \
    "$prefix/bin/tovimport" apps "$late" > "$work/t.out" 2>&1 || { cat "$work/t.out"; fail "tovimport apps"; }
[ "$(fullest "$late")" = 19 ] || fail "a desk that never ran did not get pages of 20"
tail_page=
for f in "$late"/PF-*; do [ "$(tr -d '\r' < "$f" | sed -n 2p)" = 1 ] && tail_page=$f; done
[ -n "$tail_page" ] || fail "no page of two buttons after the first import"
{ printf '\r\n2\r\n'; tr -d '\r' < "$tail_page" | awk 'NR > 2' | sed 's/$/\r/'
  tr -d '\r' < "$tail_page" | awk 'NR > 2 && NR <= 15 {
      if (NR == 3) print 419; else if (NR == 4) print 95; else if (NR == 5) print "User Tool";
      else if (NR == 7) print "usertool"; else print }' | sed 's/$/\r/'; } > "$work/page.new"
mv "$work/page.new" "$tail_page"
run_desk "$work/stop.txt" E "$late"
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$many" \
    "$prefix/bin/tovimport" apps "$late" > "$work/t.out" 2>&1 || { cat "$work/t.out"; fail "tovimport apps after EGA"; }
grep -q '40 button(s) moved' "$work/t.out" || { cat "$work/t.out"; fail "the pages of 20 were not laid out again"; }
[ "$(fullest "$late")" = 14 ] || fail "after an EGA run the fullest page holds $(($(fullest "$late") + 1)) buttons"
apps_shown=$(cat "$late"/PF-* | tr -d '\r' | grep -a -c -x 'App 1[0-9][0-9]')
[ "$apps_shown" = 40 ] || fail "$apps_shown application buttons, not 40"
[ "$(cat "$late"/PF-* | tr -d '\r' | grep -a -x 'App 1[0-9][0-9]' | sort -u | wc -l)" = 40 ] ||
    fail "an application has two buttons"
tr -d '\r' < "$tail_page" | grep -a -B2 -x 'User Tool' | head -n 2 | tr '\n' ' ' | grep -q '^419 95 $' ||
    fail "the user's button did not stay where it was"
before=$(ls -l --time-style=full-iso "$late" | md5sum)
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$many" \
    "$prefix/bin/tovimport" apps "$late" > "$work/t.out" 2>&1 || fail "tovimport apps a third time"
grep -q '0 added, 0 updated, 40 unchanged' "$work/t.out" || { cat "$work/t.out"; fail "a third import changed buttons"; }
[ "$(ls -l --time-style=full-iso "$late" | md5sum)" = "$before" ] || fail "a third import wrote the desk"

# A category split by first letters at 20 a page, the desk then copied to
# another folder and run there as EGA: the next import there lays the pages
# of every run of letters out again for 15, each application still on one
# button, the user's button on a run's page kept where it is, every icon and
# batch file still named by a button; the first desk stays as it was. Moved
# on, the desk's next import changes nothing.
lots="$work/lots"
mkdir -p "$lots/applications"
i=0
while [ $i -lt 260 ]; do
    letter=$(printf "\\$(printf %o $((65 + i * 7 % 26)))")
    if [ $((i % 4)) = 0 ]; then exec_line="true --a-long-option-$(printf '%060d' 0)$i"; else exec_line="true $i"; fi
    printf '[Desktop Entry]\nType=Application\nName=%stool %d\nExec=%s\nCategories=Utility;\n' \
        "$letter" $((100 + i)) "$exec_line" > "$lots/applications/t$i.desktop"
    i=$((i + 1))
done
import_lots() {
    HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$lots" \
        "$prefix/bin/tovimport" apps "$1" > "$work/t.out" 2>&1 || { cat "$work/t.out"; fail "tovimport apps into $1"; }
}
# A button of the user's, made from the page's first one, appended to a page file.
add_button() {
    n=$(tr -d '\r' < "$1" | sed -n 2p)
    { printf '\r\n%d\r\n' $((n + 1)); tr -d '\r' < "$1" | awk 'NR > 2' | sed 's/$/\r/'
      tr -d '\r' < "$1" | awk -v x="$2" -v y="$3" -v t="$4" 'NR > 2 && NR <= 15 {
          if (NR == 3) print x; else if (NR == 4) print y; else if (NR == 5) print t;
          else if (NR == 7) print "usertool"; else print }' | sed 's/$/\r/'; } > "$work/page.new"
    mv "$work/page.new" "$1"
}
tools_shown() { cat "$1"/PF-* | tr -d '\r' | grep -a -x '[A-Z]tool [0-9]*'; }
split="$work/split"
mkdir "$split"
import_lots "$split"
[ "$(fullest "$split")" = 19 ] || fail "a desk that never ran did not get pages of 20"
run_page=
for f in "$split"/PF-*; do
    n=$(tr -d '\r' < "$f" | sed -n 2p)
    [ "$n" -lt 18 ] && tr -d '\r' < "$f" | sed -n 5p | grep -q -x '[A-Z]tool [0-9]*' && run_page=${f##*/}
done
[ -n "$run_page" ] || fail "no page of a run of letters with room"
add_button "$split/$run_page" 295 265 "Split Tool"
cp -a "$split" "$work/copy"
original=$(cd "$split" && ls -l --time-style=full-iso . && cat ./* | md5sum)
run_desk "$work/stop.txt" E "$work/copy"
import_lots "$work/copy"
grep -q '260 button(s) moved' "$work/t.out" || { cat "$work/t.out"; fail "the split pages were not laid out again"; }
[ "$(fullest "$work/copy")" = 14 ] || fail "after an EGA run a split page holds $(($(fullest "$work/copy") + 1)) buttons"
[ "$(tools_shown "$work/copy" | wc -l)" = 260 ] || fail "$(tools_shown "$work/copy" | wc -l) application buttons, not 260"
[ "$(tools_shown "$work/copy" | sort -u | wc -l)" = 260 ] || fail "an application has two buttons"
tr -d '\r' < "$work/copy/$run_page" | grep -a -B2 -x 'Split Tool' | head -n 2 | tr '\n' ' ' | grep -q '^295 265 $' ||
    fail "the user's button on a run's page did not stay where it was"
for f in $(cat "$work/copy"/PF-* | tr -d '\r' | grep -a -o '^D:\\[^ ]*\.\(ICN\|BAT\)' | sort -u); do
    [ -e "$work/copy/${f#D:\\}" ] || fail "a button names $f, which is not there"
done
for f in "$work/copy"/*.ICN "$work/copy"/*.BAT; do
    cat "$work/copy"/PF-* | tr -d '\r' | grep -a -q "^D:\\\\${f##*/}" || fail "no button names ${f##*/}"
done
[ "$(cd "$split" && ls -l --time-style=full-iso . && cat ./* | md5sum)" = "$original" ] ||
    fail "the import into the copy changed the first desk"
# The desk shows a run's page laid out again, and opens its pages.
printf 'key Enter\nkey Enter\nkey Enter\nshot %s\nkey Esc\nkey Esc\nkey Esc\nkey Alt+S\n' "$work/run.png" \
    > "$work/open.txt"
run_desk "$work/open.txt" E "$work/copy"
[ -s "$work/run.png" ] || fail "no picture of a run's page"
mv "$work/copy" "$work/moved"
before=$(ls -l --time-style=full-iso "$work/moved" | md5sum)
import_lots "$work/moved"
grep -q '0 added, 0 updated, 260 unchanged' "$work/t.out" || { cat "$work/t.out"; fail "the moved desk's import changed buttons"; }
[ "$(ls -l --time-style=full-iso "$work/moved" | md5sum)" = "$before" ] || fail "the moved desk's import wrote the desk"

# --ega still decides for a desk last shown as VGA.
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$many" \
    "$prefix/bin/tovimport" --ega apps "$work/shownV" > "$work/t.out" 2>&1 || fail "tovimport --ega"
grep -q 'Pages of 15 buttons' "$work/t.out" || { cat "$work/t.out"; fail "--ega was not followed"; }

# --- An import taken back -------------------------------------------------------
# On the desk: Applications, its first page, and its first button removed.
n=$(cat "$adesk"/PF-* | tr -d '\r' | awk 'NR > 2' | wc -l)
printf 'key Enter\nkey Enter\nkey Alt+H\nkey Alt+R\nkey Enter\nkey Alt+O\nkey Esc\nkey Esc\nkey Esc\nkey Alt+S\n' \
    > "$work/gone.txt"
run_desk "$work/gone.txt" "$adesk"
m=$(cat "$adesk"/PF-* | tr -d '\r' | awk 'NR > 2' | wc -l)
[ "$m" -lt "$n" ] || fail "no imported button was removed on the desk"
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$apps" LANGUAGE=de \
    "$prefix/bin/tovimport" apps "$adesk" > "$work/t.out" 2>&1 || fail "tovimport apps again"
grep -q '1 left alone' "$work/t.out" || { cat "$work/t.out"; fail "a removed button came back by itself"; }
HOME="$home" XDG_DATA_HOME="$home/none" XDG_DATA_DIRS="$apps" LANGUAGE=de \
    "$prefix/bin/tovimport" --restore apps "$adesk" > "$work/t.out" 2>&1 || fail "tovimport --restore"
grep -q '1 added' "$work/t.out" || { cat "$work/t.out"; fail "--restore brought nothing back"; }
# The whole Applications page goes, though it holds subpages.
HOME="$home" "$prefix/bin/tovimport" remove apps "$adesk" > "$work/t.out" 2>&1 ||
    { cat "$work/t.out"; fail "tovimport remove apps"; }
grep -q 'button(s) and 2 page(s) removed; kept 0' "$work/t.out" || { cat "$work/t.out"; fail "remove apps"; }
[ "$(tr -d '\r' < "$adesk/PF-AA.AAA" | sed -n 2p)" = -1 ] || fail "the Applications page is still there"
HOME="$home" "$prefix/bin/tovimport" remove dos "$dos" "$ddesk" > "$work/t.out" 2>&1 ||
    { cat "$work/t.out"; fail "tovimport remove dos"; }
grep -q '4 button(s) and 1 page(s) removed' "$work/t.out" || { cat "$work/t.out"; fail "remove dos"; }
echo "undo and the tools' words work as a user lives them"
