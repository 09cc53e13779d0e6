#!/usr/bin/env bash
# Lays out the portable program tree from a build folder:
#   DIST/DOVEDOVA  DIST/MOTOR/BRANVEL  DIST/CARTUTXOS/CARTUTX_*.db  DIST/PORTADES/*.png  DIST/EINES/ (tools for cartridge authors and branvel_export for dietitians)
# Programs, cartridges and covers are refreshed; user data (USUARIS/, MOTOR/data …) is never touched.
set -euo pipefail
BUILD=${1:?build folder}
DIST=${2:?dist folder}

mkdir -p "$DIST/MOTOR" "$DIST/CARTUTXOS" "$DIST/PORTADES"
install -m 755 -C "$BUILD/bin/DOVEDOVA" "$DIST/DOVEDOVA"
install -m 755 -C "$BUILD/bin/BRANVEL" "$DIST/MOTOR/BRANVEL"

shopt -s nullglob
cartridges=("$BUILD"/cartridges/CARTUTX_*.db)
for c in "${cartridges[@]}"; do install -m 644 -C "$c" "$DIST/CARTUTXOS/"; done
mkdir -p "$DIST/EINES"
for t in menu_preview cartridge_builder branvel_export; do
  if [ -f "$BUILD/bin/$t" ]; then install -m 755 -C "$BUILD/bin/$t" "$DIST/EINES/"; fi
done
covers=("$BUILD"/covers/*.png)
for p in "${covers[@]}"; do install -m 644 -C "$p" "$DIST/PORTADES/"; done
