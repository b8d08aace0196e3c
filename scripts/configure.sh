#!/usr/bin/env bash
# configure.sh <release|test|bench|fuzz>: configures and builds Corvane under out/<kind>.
# fuzz builds only the libFuzzer targets, with clang (scripts/fuzz.sh runs them).
set -euo pipefail
kind=${1:-release}
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
targets=()
case "$kind" in
  release) opts=(-DCMAKE_BUILD_TYPE=Release) ;;
  test)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCORVANE_TESTS=ON -DCORVANE_SANITIZE=ON) ;;
  bench)   opts=(-DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=ON -DCORVANE_BENCH=ON) ;;
  fuzz)    opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON
                 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
           targets=(--target corvane_fuzzers) ;;
  *) echo "usage: bash $(printf %q "$0") release|test|bench|fuzz" >&2; exit 2 ;;
esac
source "$root/scripts/ownership.sh"
check_tree_ownership configure.sh "$root" "$root/out/$kind" "$@"
cmake -S "$root" -B "$root/out/$kind" "${opts[@]}"
cmake --build "$root/out/$kind" -j "$jobs" "${targets[@]}"
