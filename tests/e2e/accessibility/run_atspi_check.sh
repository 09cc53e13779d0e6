#!/usr/bin/env bash
# Runs atspi_check.py in a D-Bus session of its own; exit 77 (skipped) with the
# reason when the machine lacks what the accessibility bus needs.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIP: dbus-run-session is missing (Debian dbus-x11 / dbus)"
  exit 77
fi
# The GObject bindings come with the system's Python (python3-pyatspi), not
# with an interpreter a developer put first on the PATH (pyenv, a venv), so
# Debian's own is asked first.
has_atspi() {
  "$1" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null
}
python=""
for candidate in /usr/bin/python3 "$(command -v python3 2>/dev/null)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ] && has_atspi "$candidate"; then
    python="$candidate"
    break
  fi
done
if [ -z "$python" ]; then
  echo "SKIP: the AT-SPI Python bindings are missing (Debian python3-pyatspi)"
  exit 77
fi
exec dbus-run-session -- "$python" "$here/atspi_check.py" "$@"
