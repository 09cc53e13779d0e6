#!/usr/bin/env bash
# Lays out the portable tree from this build into a temporary folder, as
# scripts/run.sh does, and checks what a person receives: stripped programs
# whose symbols sit apart and are linked by name, the people's README, and a
# menu entry written only into the given data folder.
set -euo pipefail
BUILD=$(cd "${1:?build folder}" && pwd)
SRC=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$SRC/scripts/layout_dist.sh" "$BUILD" "$work/dist with space"
dist="$work/dist with space"
symbols="$dist-simbols"

for prog in "$dist/DOVEDOVA" "$dist/MOTOR/BRANVEL"; do
  [ -x "$prog" ] || fail "$prog missing"
  name=$(basename "$prog")
  readelf -S "$prog" | grep -q '\.debug_info' && fail "$name still carries debug information"
  readelf -S "$prog" | grep -q '\.gnu_debuglink' || fail "$name has no link to its symbols"
  [ -f "$symbols/$name.debug" ] || fail "$name.debug missing"
  readelf -S "$symbols/$name.debug" | grep -q '\.debug_info' || fail "$name.debug holds no debug information"
  [ "$(stat -c %s "$prog")" -lt "$(stat -c %s "$BUILD/bin/$name")" ] || fail "$name not smaller than the build's"
done

[ -s "$dist/LLEGEIX-ME.md" ] || fail "LLEGEIX-ME.md missing"
grep -q 'USUARIS' "$dist/LLEGEIX-ME.md" || fail "LLEGEIX-ME.md does not say where the data is"
ls "$dist"/CARTUTXOS/CARTUTX_*.db >/dev/null || fail "no cartridges laid out"

# Laying out again over the same tree changes nothing that was the same.
before=$(stat -c %Y "$dist/DOVEDOVA")
sleep 1
bash "$SRC/scripts/layout_dist.sh" "$BUILD" "$dist"
[ "$(stat -c %Y "$dist/DOVEDOVA")" = "$before" ] || fail "an unchanged program was rewritten"

XDG_DATA_HOME="$work/xdg" bash "$SRC/scripts/install_desktop_entry.sh" "$dist"
entry="$work/xdg/applications/dovedova.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=\"$dist/DOVEDOVA\"" "$entry" || fail "desktop entry does not run the laid-out launcher"
grep -qx "Icon=$work/xdg/icons/hicolor/scalable/apps/dovedova.svg" "$entry" || fail "desktop entry icon"
[ -f "$work/xdg/icons/hicolor/scalable/apps/dovedova.svg" ] || fail "icon not installed"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "desktop entry not valid"; fi
# A folder whose name a desktop entry cannot quote is refused, and nothing is written.
mkdir -p "$work/bad\$dir"
if XDG_DATA_HOME="$work/xdg2" bash "$SRC/scripts/install_desktop_entry.sh" "$work/bad\$dir" 2>/dev/null; then
  fail "a folder with \$ in its name was accepted"
fi
[ ! -e "$work/xdg2/applications/dovedova.desktop" ] || fail "an entry was written for a refused folder"
echo "1 passed, 0 failed"
