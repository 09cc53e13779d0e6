#!/usr/bin/env bash
# Installs what is missing, builds in Release, lays out the portable program
# tree in dist/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRANVEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-release
bash scripts/layout_dist.sh build-release dist

program=dist/DOVEDOVA
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No hi ha cap pantalla gràfica (DISPLAY): el programa s'obre dins d'una pantalla virtual Xvfb."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$program"
fi
exec "$program"
