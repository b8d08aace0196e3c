#!/usr/bin/env bash
# The set-up scripts in throwaway folders: where the display rule goes, the
# build's own commands in a folder whose path holds a blank and a quote, and
# the commands the ownership check prints for such a tree, run as printed
# (sudo and su note the user, bash the script's words).
# "plain <folder>": what a user who is not root is told and asked, with sudo
# and the package tools played by stubs; run as nobody when the test runs as
# root.
set -euo pipefail
export LC_ALL=C
source "$1/scripts/ownership.sh"
source "$1/scripts/displayrule.sh"
fail() { echo "FAIL: $*" >&2; cat "$work/said" >&2 2>/dev/null; exit 1; }

if [ "${2:-}" = plain ]; then
  work=$3
  PATH="$work/stubs:$PATH"
  said() { grep -qF -- "$1" "$work/said" || fail "not said: $1"; }
  # No sudo rights: nothing is installed, and the commands for root are said.
  export SUDO_RIGHTS=none
  ! bash "$1/scripts/setup.sh" 2>"$work/said" || fail "setup.sh went on without its packages"
  said "    apt-get update && apt-get install -y --no-install-recommends build-essential cmake"
  mkdir "$work/locked" && chmod a-w "$work/locked"
  install_display_rule "$1/resources/70-corvane.rules" "$work/locked" 2>"$work/said"
  [ -z "$display_rule_changed" ] || fail "a rule installed without rights"
  said "as root (then plug the display in again): install -m 0644 $1/resources/70-corvane.rules $work/locked/70-corvane.rules"
  ! grep -v -e '^sudo -n true$' -e '^sudo -p .* -v$' "$work/sudo.log" || fail "sudo ran more than its checks"
  # Rights without a password: sudo installs both.
  export SUDO_RIGHTS=all
  bash "$1/scripts/setup.sh" 2>"$work/said" || fail "setup.sh without its packages"
  install_display_rule "$1/resources/70-corvane.rules" "$work/locked" 2>"$work/said"
  grep -q "^sudo env DEBIAN_FRONTEND=noninteractive apt-get install .* qttranslations5-l10n$" "$work/sudo.log" \
    && grep -q "^sudo install -m 0644 .*/70-corvane.rules$" "$work/sudo.log" || fail "$(cat "$work/sudo.log")"
  # Another user's tree is not for the taking; a build another user left in
  # one's own tree is taken back, as root (sudo or not).
  ! (check_tree_ownership test.sh / /nonexistent) 2>"$work/said" || fail "/ passed"
  said "test.sh: this tree belongs to root: run test.sh as root, or clone Corvane into a folder of your own"
  ! grep -q chown "$work/said" || fail "told to take root's tree"
  if [ -d "$work/mine" ]; then
    ! (check_tree_ownership test.sh "$work/mine" "$work/mine/out/test") 2>"$work/said" || fail "passed"
    said "Give it back (as root):" && said "    chown -R $(id -un): $work/mine"
  fi
  exit 0
fi

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# The rule replaces an earlier set-up's, is read before the seat rules act on
# its tag, and names the display.
mkdir "$work/rules" && touch "$work/rules/99-corvane.rules"
install_display_rule "$1/resources/70-corvane.rules" "$work/rules"
name=$(ls "$work/rules")
[[ $name < 73-seat-late.rules ]] || fail "installed as: $name"
grep -qE '^KERNEL=="hidraw\*", ATTRS\{idVendor\}=="0483", ATTRS\{idProduct\}=="0065", .*TAG\+="uaccess"' \
  "$work/rules/$name" || fail "the rule does not tag the display"

# Built in a folder whose path holds a blank and a quote, the translations and
# the interface pictures come out whole (lrelease's and rcc's paths too).
build="$work/my corvane's/build"
cmake -S "$1" -B "$build" >"$work/said" 2>&1 \
  && cmake --build "$build" --target corvane_resources corvane_translations >"$work/said" 2>&1 \
  && [ -f "$build/resources/libcorvane_resources.a" ] && [ -f "$build/bin/Korean.qm" ] || fail "not built in $build"

# Only the scripts that run setup.sh say they ask for root rights.
for name in run.sh test.sh fuzz.sh clazy.sh configure.sh; do
  [[ " ${scripts_asking_for_root[*]} " == *" $name "* ]] && asks=yes || asks=no
  grep -q '^bash "$root/scripts/setup.sh"' "$1/scripts/$name" && runs=yes || runs=no
  [ $asks = $runs ] || fail "$name: asks for root rights: $asks, runs setup.sh: $runs"
done

tree="$work/my corvane's"
mkdir -p "$tree/out/test/CMakeFiles"
check() { (check_tree_ownership test.sh "$tree" "$tree/out/test" --rerun 'a b') 2>"$work/said"; }
advice() { while IFS= read -r line; do eval "$line"; done < <(sed -n 's/^    //p' "$work/said"); }
sudo() { as=$2; "${@:3}"; }
su() { as=$1; eval "$3"; }
bash() { ran=$(printf '<%s>' "$@"); }
plain=(command bash "$1/tests/scripts/tst_setupscripts.sh" "$1")
if [ "$(id -u)" -eq 0 ]; then
  cp -r "$1/scripts" "$tree" && chown -R nobody "$tree"
  ! check && advice || fail "no advice for root in nobody's tree"
  grep -q "asks for root rights itself" "$work/said" || fail "test.sh does not say it asks for root rights"
  ! command bash "$tree/scripts/configure.sh" test 2>"$work/said" && grep -q "run configure.sh as nobody" "$work/said" \
    || fail "configure.sh built in nobody's tree as root"
  ! grep -q "asks for root rights" "$work/said" || fail "configure.sh says it asks for root rights"
  [ "$as $ran" = "nobody $(printf '<%s>' "$tree/scripts/test.sh" --rerun 'a b')" ] || fail "ran $ran as $as"
  # The plain user's part, from copies nobody can read.
  mkdir -p "$work/copy/tests/scripts" "$work/copy/resources" "$work/mine/out/test"
  cp -r "$1/scripts" "$work/copy" && cp "$1/resources/70-corvane.rules" "$work/copy/resources"
  cp "$1/tests/scripts/tst_setupscripts.sh" "$work/copy/tests/scripts"
  plain=(setpriv --reuid=nobody --regid=nogroup --clear-groups bash "$work/copy/tests/scripts/tst_setupscripts.sh" "$work/copy")
  rm "$work/said" && chown nobody "$work/mine" && chmod -R a+rX "$work" && chmod a+w "$work"
else
  chmod u-w "$tree" "$tree/out/test/CMakeFiles"
  ! check && grep -q "is $(id -un)'s but not writable" "$work/said" || fail "a locked tree passed"
  advice && check || fail "still refused"
fi

mkdir "$work/stubs"
printf '#!/bin/sh\nexit 1\n' >"$work/stubs/dpkg-query" # every package missing
cat >"$work/stubs/sudo" <<EOF
#!/bin/sh
echo "sudo \$*" | paste -sd ' ' >>"$work/sudo.log" # a prompt's lines on one
[ "\$SUDO_RIGHTS" = all ] && exit 0
[ "\$1" = -n ] || echo "\$(id -un) is not in the sudoers file." >&2
exit 1
EOF
chmod a+rx "$work"/stubs/*
"${plain[@]}" plain "$work" || fail "as a user without root rights"
