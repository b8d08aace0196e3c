#!/usr/bin/env bash
# clazy.sh: compiles the whole tree (program, libraries, tests, benchmarks)
# with clazy's level-0 and level-1 checks under out/clazy, prints every
# warning in our own sources and exits 1 when there is one (2 when the build
# itself fails).
#
# A single warning is silenced where it stands with
# "// clazy:exclude=<check>" and the reason beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/out/clazy"
jobs=$(nproc 2>/dev/null || echo 2)

source "$root/scripts/ownership.sh"
check_tree_ownership clazy.sh "$root" "$out" "$@"

if ! command -v clazy >/dev/null; then
    echo "clazy is not installed (Debian package clazy), which this installs:" >&2
    echo "    $(shell_words bash "$root/scripts/setup.sh" --test)" >&2
    exit 2
fi

# Checks left out of the two levels, each with its reason:
#   qproperty-without-notify: our Q_PROPERTYs are the elements' and the
#     canvas's theme fields, read and written by name through QMetaProperty by
#     the theme reader and writer and the designer's property page, which
#     reads them again after each of its own writes. Nothing binds to them
#     (no QML), so change signals would be API without a listener.
export CLAZY_CHECKS="level0,level1,no-qproperty-without-notify"

# Warnings are this script's findings, listed below, not build errors.
options=(-DCMAKE_CXX_COMPILER=clazy -DCORVANE_TESTS=ON -DCORVANE_BENCH=ON -DCORVANE_WERROR=OFF)

# A cache keeps the options it was made with, so a build folder made with
# other options (an older version of this script) is made afresh.
stamp="$out/clazy-options"
if [ -f "$out/CMakeCache.txt" ] && [ "$(cat "$stamp" 2>/dev/null)" != "${options[*]}" ]; then
    rm -rf "$out"
fi
cmake -S "$root" -B "$out" "${options[@]}" >/dev/null
echo "${options[*]}" >"$stamp"

# The checks run while compiling, so every file is compiled again each time.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
if ! cmake --build "$out" --clean-first -j "$jobs" >"$log" 2>&1; then
    grep -E 'error' "$log" | head -n 40 >&2 || true
    echo "clazy: the build failed; its errors are above" >&2
    exit 2
fi

# Each warning once (a header is seen from every file that includes it), with
# its path relative to the tree. Qt's headers are system headers, where clang
# reports nothing; sources that moc, uic and rcc generate under out/ are not
# ours and are left out.
warnings=$(
    { grep -E '^[^:]+:[0-9]+:[0-9]+: warning: ' "$log" || true; } |
        while IFS= read -r line; do
            file=${line%%:*}
            rest=${line#*:}
            file=$(realpath -m "$file")
            case "$file" in
                "$root"/out/*) continue ;;
                "$root"/*) echo "${file#"$root"/}:$rest" ;;
            esac
        done | sort -u
)

echo "clazy: $((SECONDS - start)) s with $jobs jobs"
if [ -n "$warnings" ]; then
    echo "$warnings"
    echo "clazy: $(echo "$warnings" | wc -l) warning(s)"
    exit 1
fi
echo "clazy: no warnings"
