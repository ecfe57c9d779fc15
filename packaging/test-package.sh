#!/bin/sh
# Builds the Debian package with scripts/package (which fails on any lintian
# error), unpacks it into a scratch root with dpkg -x and runs the installed
# desk there through the install test: whole launch cycles under every kind
# of home directory. Skipped (status 77) where Debian's packaging tools are
# missing.
# Usage: test-package.sh SOURCE_DIR
set -eu
top=$1
for tool in dpkg-buildpackage dh lintian fakeroot dpkg; do
    command -v "$tool" > /dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
work=$(mktemp -d /tmp/tvpkg.XXXXXX)
trap 'rm -rf "$work"' EXIT
bash "$top/scripts/package" "$work/out" > "$work/package.log" 2>&1 ||
    { cat "$work/package.log"; echo "FAIL: scripts/package"; exit 1; }
cat "$work/package.log"
deb=$(ls "$work"/out/tovandel_*.deb)
dpkg -x "$deb" "$work/root"
for f in usr/bin/tovan usr/bin/icnconv usr/lib/tovandel/tovandel usr/lib/tovandel/demo/PF-AA.AAA \
         usr/share/man/man1/tovan.1.gz usr/share/applications/tovandel.desktop \
         usr/share/icons/hicolor/32x32/apps/tovandel.png usr/share/doc/tovandel/copyright; do
    [ -e "$work/root/$f" ] || { echo "FAIL: not in the package: $f"; exit 1; }
done
sh "$top/packaging/test-install.sh" "$work/root/usr" --installed
