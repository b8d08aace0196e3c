#!/usr/bin/env bash
# The set-up scripts in throwaway folders: where the display rule goes, and
# the commands the ownership check prints for a tree whose path holds a blank
# and a quote, run as printed (sudo and su stand in for themselves, noting the
# user; bash notes its words instead of running a script).
set -euo pipefail
export LC_ALL=C
source "$1/scripts/ownership.sh"
source "$1/scripts/displayrule.sh"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The rule replaces an earlier set-up's, is read before the seat rules act on
# its tag, and names the display.
mkdir "$work/rules.d"
touch "$work/rules.d/99-corvane.rules"
install_display_rule "$1/resources/70-corvane.rules" "$work/rules.d"
installed=$(ls "$work/rules.d")
[[ $installed != *$'\n'* && $installed < 73-seat-late.rules ]] || fail "installed: $installed"
rule=$(grep -v '^#' "$work/rules.d/$installed")
for term in 'KERNEL=="hidraw*"' 'ATTRS{idVendor}=="0483"' 'ATTRS{idProduct}=="0065"' 'TAG+="uaccess"'; do
  [[ $rule == *"$term"* ]] || fail "the rule lacks $term: $rule"
done

tree="$work/my corvane's"
mkdir -p "$tree/out/test/CMakeFiles"
check() { (check_tree_ownership test.sh "$tree" "$tree/out/test" --rerun 'a b') 2>"$work/said"; }
sudo() { if [ "$1" = -u ]; then as=$2; shift 2; fi; "$@"; }
su() { as=$1; eval "$3"; }
bash() { ran=$(printf '<%s>' "$@"); }
run_advice() { while IFS= read -r line; do eval "$line"; done < <(sed -n 's/^    //p' "$work/said"); }

if [ "$(id -u)" -eq 0 ]; then
  # Root in another user's tree is shown how to run the script as that user.
  chown -R nobody "$tree"
  ! check || fail "root passed in nobody's tree"
  as="" ran=""
  run_advice
  [ "$as" = nobody ] && [ "$ran" = "$(printf '<%s>' "$tree/scripts/test.sh" --rerun 'a b')" ] ||
    fail "ran <$ran> as <$as> after: $(cat "$work/said")"
else
  # A user's own tree and build with the write permission off: what is
  # printed turns it on.
  chmod u-w "$tree" "$tree/out/test/CMakeFiles"
  ! check || fail "passed in a tree without write permission"
  grep -q "is $(id -un)'s but not writable" "$work/said" || fail "said: $(cat "$work/said")"
  run_advice
  check || fail "still refused: $(cat "$work/said")"
fi
