#!/usr/bin/env bash
# fuzz.sh [--runs N | --seconds S] [target...]: builds the fuzz targets with
# clang (configure.sh fuzz) and runs each (default: all of tests/fuzz) for N
# executions (default one million) or for S seconds. Each corpus grows under
# out/fuzz/corpus/<target>, starting from tests/fuzz/seeds/<target> and the
# inputs of past findings in tests/fuzz/regressions/<target>. A crash, hang,
# leak or failed check leaves its input in out/fuzz/findings/<target>/ and
# makes the script fail; fix it and copy the input to the regressions, which
# the ordinary tests replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/ownership.sh"
check_tree_ownership fuzz.sh "$root" "$root/out/fuzz" "$@"
limit=(-runs=1000000)
case "${1:-}" in
  --runs) limit=(-runs="$2"); shift 2 ;;
  --seconds) limit=(-max_total_time="$2"); shift 2 ;;
esac
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

bash "$root/scripts/setup.sh" --test
bash "$root/scripts/configure.sh" fuzz

# The theme and settings writers sync every file: in memory that costs nothing.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# Quoted, as the sanitizers split their options at blanks and colons.
export LSAN_OPTIONS="suppressions=\"$root/tests/lsan.supp\":print_suppressions=0"
failed=()
for target in "${targets[@]}"; do
  corpus="$root/out/fuzz/corpus/$target"
  findings="$root/out/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  inputs=("$corpus" "$root/tests/fuzz/seeds/$target")
  [ -d "$root/tests/fuzz/regressions/$target" ] && inputs+=("$root/tests/fuzz/regressions/$target")
  echo "== fuzz_$target"
  log="$root/out/fuzz/$target.log"
  if "$root/out/fuzz/bin/fuzz_$target" "${limit[@]}" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$findings/" "${inputs[@]}" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    tail -n 40 "$log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz findings in: ${failed[*]} (inputs under out/fuzz/findings)" >&2
  exit 1
fi
