#!/usr/bin/env bash
# Installs what is missing, builds in Release, lays out the portable program
# tree in dist/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
# Release code with debug information: the laid-out programs are stripped and
# their symbols kept apart (dist-simbols/), so a crash report can still be read.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O3 -DNDEBUG -g" \
  -DBUILD_TESTING=OFF -DBRANVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-release
bash scripts/layout_dist.sh build-release dist
# A menu entry with its icon, for the person who runs this (their own ~/.local/share only).
bash scripts/install_desktop_entry.sh dist || echo "No s'ha pogut afegir la drecera al menú d'aplicacions; el programa funciona igualment."

program=dist/DOVEDOVA
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hi ha cap pantalla gràfica (DISPLAY): el programa s'obre dins d'una pantalla virtual Xvfb."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program"
fi
exec "$program"
