#!/usr/bin/env bash
# Installs what Corvane needs, builds it with the sanitizers and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/ownership.sh"
check_tree_ownership test.sh "$root" "$root/out/test"
bash "$root/scripts/setup.sh" --test
bash "$root/scripts/configure.sh" test
cd "$root/out/test"
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
