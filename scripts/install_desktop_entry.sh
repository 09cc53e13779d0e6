#!/usr/bin/env bash
# Puts a launcher entry and its icon into the menu of the person who runs it:
#   install_desktop_entry.sh DIST
# Only that person's own data folder is written (XDG_DATA_HOME, by default
# ~/.local/share); the entry points at DIST/DOVEDOVA where it stands now, so it
# is run again after the tree is moved.
set -euo pipefail
DIST=$(cd "${1:?dist folder}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
apps="$data/applications"
icons="$data/icons/hicolor/scalable/apps"
mkdir -p "$apps" "$icons"
install -m 644 "$here/dist_files/dovedova.svg" "$icons/dovedova.svg"
# The entry quotes the program's path; characters that a desktop entry would
# read as codes or escapes inside quotes are refused rather than escaped.
for p in "$DIST" "$icons"; do
  case "$p" in
    *[\"\`\$\\%]*|*$'\n'*)
      echo "La carpeta $p té caràcters que una drecera del menú no admet (\" \` \$ \\ %): mou el programa a una altra carpeta." >&2
      exit 1 ;;
  esac
done
# sed reads '&', '|' and '\' in a replacement as codes.
esc() { printf '%s' "$1" | sed -e 's/[&|\\]/\\&/g'; }
sed -e "s|@EXEC@|$(esc "$DIST/DOVEDOVA")|" -e "s|@DIR@|$(esc "$DIST")|" -e "s|@ICON@|$(esc "$icons/dovedova.svg")|" \
    "$here/dist_files/dovedova.desktop.in" > "$apps/dovedova.desktop.tmp"
chmod 644 "$apps/dovedova.desktop.tmp"
mv -f "$apps/dovedova.desktop.tmp" "$apps/dovedova.desktop"
if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database -q "$apps" || true; fi
