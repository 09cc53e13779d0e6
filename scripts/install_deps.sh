#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when one is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libsqlitecpp-dev libsqlite3-dev sqlite3
  libssl-dev libsodium-dev
  libbenchmark-dev
  fonts-open-sans fonts-noto-core fonts-dejavu-core fonts-urw-base35 fonts-liberation fonts-noto-color-emoji
  xvfb xauth poppler-utils desktop-file-utils
  # the accessibility check: its bus, its Python bindings, a session bus and a window manager
  at-spi2-core python3-pyatspi dbus-x11 openbox
  qt6-translations-l10n
  # lupdate, which the build runs to keep translations/*.ts current
  qt6-l10n-tools
  libxlsxwriter-dev python3-openpyxl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Instal·lant paquets: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
