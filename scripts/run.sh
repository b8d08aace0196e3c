#!/usr/bin/env bash
# Installs what Corvane needs to build and run, builds it and starts it.
#
# Run it as the user who uses Corvane (root, or a user with sudo rights):
# packages and the udev rule are installed as root (through sudo when needed),
# while the program is built and started as that user. Corvane keeps its
# settings and themes beside its executable, so this tree must belong to the
# user who runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# A build left by another user (root, say) would give a program that cannot
# save its settings or create a theme: stop before building over it.
unwritable=$(find "$root" "$root/out" "$root/out/release" -maxdepth 0 ! -writable -print -quit 2>/dev/null || true)
if [ -z "$unwritable" ] && [ -d "$root/out/release" ]; then
  unwritable=$(find "$root/out/release" ! -writable -print -quit 2>/dev/null || true)
fi
if [ -n "$unwritable" ]; then
  echo "run.sh: $unwritable is not writable by $(id -un)." >&2
  echo "run.sh: Corvane's folder must belong to the user who runs it; as root:" >&2
  echo "    chown -R $(id -un): $root" >&2
  exit 1
fi

bash "$root/scripts/setup.sh"

# Lets the logged-in user open the display over hidraw (installed once).
rule="$root/resources/99-corvane.rules"
installed=/etc/udev/rules.d/99-corvane.rules
if [ -d /etc/udev/rules.d ] && ! cmp -s "$rule" "$installed"; then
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
