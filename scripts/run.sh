#!/usr/bin/env bash
# Installs what Corvane needs to build and run, builds it and starts it.
#
# Run it as the user who uses Corvane, not through sudo: packages and the
# udev rule are installed as root (through sudo when needed; where sudo
# cannot, the commands for root are printed), while the program is built
# and started as that user.
# Corvane keeps its settings and themes beside its executable, so this tree
# must belong to the user who runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Stops before building in a tree that root or another user would leave
# unusable (a program that cannot save its settings or create a theme).
source "$root/scripts/ownership.sh"
check_tree_ownership run.sh "$root" "$root/out/release" "$@"

bash "$root/scripts/setup.sh"

# Lets the logged-in user open the display over hidraw (installed once).
source "$root/scripts/displayrule.sh"
install_display_rule "$root/resources/70-corvane.rules" /etc/udev/rules.d
if [ -n "$display_rule_changed" ] && command -v udevadm >/dev/null; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
  "${as_root[@]}" udevadm control --reload-rules 2>/dev/null || true
  "${as_root[@]}" udevadm trigger --subsystem-match=hidraw 2>/dev/null || true
fi

bash "$root/scripts/configure.sh" release
# The build's output has pushed the note out of sight by now.
if [ -n "$display_rule_note" ]; then echo "$display_rule_note" >&2; fi
exec "$root/out/release/bin/corvane" "$@"
