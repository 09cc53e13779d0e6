#!/usr/bin/env bash
# Runs atspi_check.py in a D-Bus session of its own; exit 77 (skipped) with the
# reason when the machine lacks what the accessibility bus needs.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIP: dbus-run-session is missing (Debian dbus-x11 / dbus)"
  exit 77
fi
if ! python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
  echo "SKIP: the AT-SPI Python bindings are missing (Debian python3-pyatspi)"
  exit 77
fi
exec dbus-run-session -- python3 "$here/atspi_check.py" "$@"
