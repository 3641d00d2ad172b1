#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/install-deps.sh          packages to build and run the program
#   scripts/install-deps.sh --test   plus the packages the tests need
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libqt6svg6
          libzip-dev libgl1-mesa-dev fonts-noto-cjk python3-fonttools libc-bin xdg-utils
          qt6-translations-l10n qt6-charts-dev libqt6opengl6-dev)
if [ "${1:-}" = "--test" ]; then
  packages+=(python3-docx libreoffice-writer-nogui poppler-utils
             libbenchmark-dev xvfb xauth imagemagick
             desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev lintian
             clang libclang-rt-14-dev clang-format clang-tidy qt6-base-private-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
