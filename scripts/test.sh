#!/usr/bin/env bash
# Installs what is missing, builds everything with the tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DBRANVEL_BUILD_BENCH=ON -DBRANVEL_REQUIRE_LUPDATE=ON >/dev/null
cmake --build build-test
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j2
