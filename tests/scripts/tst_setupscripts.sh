#!/usr/bin/env bash
# The set-up scripts in throwaway folders: where the display rule goes, and the
# commands the ownership check prints for a tree whose path holds a blank and a
# quote, run as printed (sudo and su note the user, bash the script's words).
set -euo pipefail
export LC_ALL=C
source "$1/scripts/ownership.sh"
source "$1/scripts/displayrule.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/said" >&2 2>/dev/null; exit 1; }

# The rule replaces an earlier set-up's, is read before the seat rules act on
# its tag, and names the display.
mkdir "$work/rules" && touch "$work/rules/99-corvane.rules"
install_display_rule "$1/resources/70-corvane.rules" "$work/rules"
name=$(ls "$work/rules")
[[ $name < 73-seat-late.rules ]] || fail "installed as: $name"
grep -qE '^KERNEL=="hidraw\*", ATTRS\{idVendor\}=="0483", ATTRS\{idProduct\}=="0065", .*TAG\+="uaccess"' \
  "$work/rules/$name" || fail "the rule does not tag the display"

tree="$work/my corvane's"
mkdir -p "$tree/out/test/CMakeFiles"
check() { (check_tree_ownership test.sh "$tree" "$tree/out/test" --rerun 'a b') 2>"$work/said"; }
advice() { while IFS= read -r line; do eval "$line"; done < <(sed -n 's/^    //p' "$work/said"); }
sudo() { as=$2; "${@:3}"; }
su() { as=$1; eval "$3"; }
bash() { ran=$(printf '<%s>' "$@"); }
if [ "$(id -u)" -eq 0 ]; then
  cp -r "$1/scripts" "$tree" && chown -R nobody "$tree"
  ! check && advice || fail "no advice for root in nobody's tree"
  ! command bash "$tree/scripts/configure.sh" test 2>"$work/said" && grep -q "run configure.sh as nobody" "$work/said" \
    || fail "configure.sh built in nobody's tree as root"
  [ "$as $ran" = "nobody $(printf '<%s>' "$tree/scripts/test.sh" --rerun 'a b')" ] || fail "ran $ran as $as"
else
  chmod u-w "$tree" "$tree/out/test/CMakeFiles"
  ! check && grep -q "is $(id -un)'s but not writable" "$work/said" || fail "a locked tree passed"
  advice && check || fail "still refused"
fi
