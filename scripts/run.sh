#!/usr/bin/env bash
# Installs what Corvane needs to build and run, builds it and starts it.
#
# Run it as the user who uses Corvane (root, or a user with sudo rights), not
# through sudo: packages and the udev rule are installed as root (through
# sudo when needed), while the program is built and started as that user.
# Corvane keeps its settings and themes beside its executable, so this tree
# must belong to the user who runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Stops before building in a tree that root or another user would leave
# unusable (a program that cannot save its settings or create a theme).
source "$root/scripts/ownership.sh"
check_tree_ownership run.sh "$root" "$root/out/release"

bash "$root/scripts/setup.sh"

# Lets the logged-in user open the display over hidraw (installed once).
rule="$root/resources/99-corvane.rules"
installed=/etc/udev/rules.d/99-corvane.rules
if [ ! -d /etc/udev/rules.d ]; then
  echo "run.sh: /etc/udev/rules.d does not exist, so the rule for the display was not installed: only root can open it over USB (a serial display needs the dialout group either way)." >&2
elif ! cmp -s "$rule" "$installed"; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" install -m 0644 "$rule" "$installed"
  if command -v udevadm >/dev/null; then
    "${as_root[@]}" udevadm control --reload-rules 2>/dev/null || true
    "${as_root[@]}" udevadm trigger --subsystem-match=hidraw 2>/dev/null || true
  fi
fi

bash "$root/scripts/configure.sh" release
exec "$root/out/release/bin/corvane" "$@"
