#!/usr/bin/env bash
# Lays out the portable program tree from a build folder:
#   DIST/DOVEDOVA  DIST/MOTOR/BRANVEL  DIST/CARTUTXOS/CARTUTX_*.db  DIST/PORTADES/*.png  DIST/EINES/ (tools for cartridge authors)
#   DIST/LLEGEIX-ME.md (for the people who use it)  DIST/dovedova.svg (the icon)
# Programs, cartridges and covers are refreshed; user data (USUARIS/, MOTOR/data …) is never touched.
# Programs are laid out stripped; their debug symbols go apart, to DIST-simbols/,
# each named by its program with a checksum (gdb: symbol-file DIST-simbols/BRANVEL.debug).
set -euo pipefail
BUILD=${1:?build folder}
DIST=${2:?dist folder}
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$DIST/MOTOR" "$DIST/CARTUTXOS" "$DIST/PORTADES" "$DIST/EINES"
DIST=$(cd "$DIST" && pwd)
SYMBOLS=$DIST-simbols
mkdir -p "$SYMBOLS"

# install_program SOURCE DEST: the program stripped, its symbols kept apart.
install_program() {
  local src=$1 dest=$2 name
  name=$(basename "$dest")
  local tmp
  tmp=$(mktemp "$dest.XXXXXX")
  cp "$src" "$tmp"
  if command -v objcopy >/dev/null 2>&1 && objcopy --only-keep-debug "$src" "$SYMBOLS/$name.debug" 2>/dev/null; then
    chmod 644 "$SYMBOLS/$name.debug"
    strip --strip-unneeded "$tmp"
    (cd "$SYMBOLS" && objcopy --add-gnu-debuglink="$name.debug" "$tmp")
  fi
  chmod 755 "$tmp"
  if cmp -s "$tmp" "$dest"; then rm -f "$tmp"; else mv -f "$tmp" "$dest"; fi
}

install_program "$BUILD/bin/DOVEDOVA" "$DIST/DOVEDOVA"
install_program "$BUILD/bin/BRANVEL" "$DIST/MOTOR/BRANVEL"
for t in menu_preview cartridge_builder branvel_export recipe_import; do
  if [ -f "$BUILD/bin/$t" ]; then install_program "$BUILD/bin/$t" "$DIST/EINES/$t"; fi
done

shopt -s nullglob
cartridges=("$BUILD"/cartridges/CARTUTX_*.db)
for c in "${cartridges[@]}"; do install -m 644 -C "$c" "$DIST/CARTUTXOS/"; done
covers=("$BUILD"/covers/*.png)
for p in "${covers[@]}"; do install -m 644 -C "$p" "$DIST/PORTADES/"; done
install -m 644 -C "$here/dist_files/LLEGEIX-ME.md" "$DIST/LLEGEIX-ME.md"
install -m 644 -C "$here/dist_files/dovedova.svg" "$DIST/dovedova.svg"
