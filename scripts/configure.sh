#!/usr/bin/env bash
# configure.sh <release|test|bench>: configures and builds Corvane under out/<kind>.
set -euo pipefail
kind=${1:-release}
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
case "$kind" in
  release) opts=(-DCMAKE_BUILD_TYPE=Release) ;;
  test)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_TESTS=ON -DCORVANE_SANITIZE=ON) ;;
  bench)   opts=(-DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=ON -DCORVANE_BENCH=ON) ;;
  *) echo "usage: $0 release|test|bench" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/out/$kind" "${opts[@]}"
cmake --build "$root/out/$kind" -j "$jobs"
