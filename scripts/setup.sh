#!/usr/bin/env bash
# setup.sh [--test]: installs the Debian packages Corvane needs to build and
# run; with --test also the tools of the tests, CI and the fuzzers.
# Packages already present are skipped, so a second run is quick. As root it
# calls apt-get directly, otherwise through sudo; where sudo cannot (no sudo,
# no sudo rights, no terminal to ask for the password on) it prints the
# command for root and stops.
set -euo pipefail
source "$(dirname "$0")/ownership.sh"

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev qttools5-dev-tools
  libhidapi-dev libasound2-dev
  fonts-dejavu-core fonts-wqy-microhei
  qttranslations5-l10n
)
case "${1:-}" in
  --test) packages+=(
            xvfb xauth
            clazy
            clang libclang-rt-14-dev) ;;
  "") ;;
  *) echo "usage: bash $(printf %q "$0") [--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo_works "setup.sh: sudo asks for root rights to install the packages Corvane needs: ${missing[*]}"; then
    echo "setup.sh: missing packages: ${missing[*]}; sudo cannot install them for $(id -un) here. Install them as root, then run this again:" >&2
    echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
