#!/usr/bin/env bash
# Installs what Corvane needs, builds it and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/configure.sh" release
if [ "$(id -u)" -eq 0 ] && [ -d /etc/udev/rules.d ] && [ -f "$root/resources/99-corvane.rules" ]; then
  install -m 0644 "$root/resources/99-corvane.rules" /etc/udev/rules.d/99-corvane.rules
  command -v udevadm >/dev/null && udevadm control --reload-rules 2>/dev/null || true
fi
exec "$root/out/release/bin/corvane" "$@"
