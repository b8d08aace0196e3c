# Sourced by the scripts that build in this tree (run.sh, test.sh, clazy.sh,
# fuzz.sh, configure.sh), and by setup.sh for sudo_works.
# check_tree_ownership <script> <tree> <build folder> [argument...] stops the
# calling script, with what to do instead, before it builds in a tree it
# would leave unusable:
#  - run as root in a tree that belongs to another user (sudo bash ...): the
#    build would leave root-owned files behind, and run.sh would start the
#    program as root;
#  - a tree, or a build left in it, that this user cannot write: CMake would
#    stop with an error of its own.
# Root in a tree of its own (CI) passes. Every command it prints works pasted
# as printed, also for a tree whose path holds blanks or quotes.

# The words as one command line that a shell reads back as the same words.
shell_words() {
  local word quoted=()
  for word in "$@"; do
    if [[ $word =~ ^[A-Za-z0-9_./:=@%+,-]+$ ]]; then
      quoted+=("$word")
    else
      quoted+=("'${word//\'/\'\\\'\'}'")
    fi
  done
  echo "${quoted[*]}"
}

# Whether sudo runs commands as root for this user: at once (no password
# needed, or one typed lately), or once the password is typed at the
# terminal. Not where there is no sudo, no terminal to ask on, or no sudo
# rights for this user: sudo -v says so at once, without asking. The line
# why is sudo's prompt, so it shows only where sudo asks.
sudo_works() {
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  { : </dev/tty; } 2>/dev/null || return 1
  sudo -p "${1//%/%%}"$'\n''[sudo] password for %u: ' -v
}

# The scripts that install packages (through setup.sh) and so ask for root
# rights themselves where they need them; the others never do.
scripts_asking_for_root=(run.sh test.sh fuzz.sh)

# The command line with which root runs the words as user.
user_command() {
  local user=$1
  shift
  if command -v sudo >/dev/null; then
    shell_words sudo -u "$user" "$@"
  else
    # Without "-", so that the display the program opens stays known.
    local line
    printf -v line '%q ' "$@"
    shell_words su "$user" -c "${line% }"
  fi
}

check_tree_ownership() {
  local script=$1 root=$2 build=$3
  shift 3
  local me uid owner foreign path deep locked
  me=$(id -un)
  uid=$(id -u)
  owner=$(stat -c %U "$root")
  if [ "$uid" -eq 0 ] && [ "$(stat -c %u "$root")" -ne 0 ]; then
    echo "$script: $root belongs to $owner; run $script as $owner, not as root or through sudo" >&2
    if [[ " ${scripts_asking_for_root[*]} " == *" $script "* ]]; then
      echo "$script: (it asks for root rights itself where it needs them)." >&2
    fi
    echo "$script: as root, this runs it as $owner:" >&2
    echo "    $(user_command "$owner" bash "$root/scripts/$script" "$@")" >&2
    exit 1
  fi
  # What this user cannot write and does not own: the tree and out/
  # themselves, or anything in the build folder.
  foreign=$({
    find "$root" "$root/out" -maxdepth 0 ! -writable ! -user "$uid" -print 2>/dev/null || true
    if [ -d "$build" ]; then find "$build" ! -writable ! -user "$uid" -print -quit 2>/dev/null || true; fi
  } | head -n 1)
  if [ -n "$foreign" ]; then
    echo "$script: $foreign belongs to $(stat -c %U "$foreign"), so $me cannot write it." >&2
    if [ "$owner" != "$me" ]; then
      echo "$script: this tree belongs to $owner: run $script as $owner, or clone Corvane into a folder of your own and run it there." >&2
    else
      echo "$script: a run as another user left it; Corvane's folder must belong to the user who runs it. Give it back (as root):" >&2
      echo "    $(shell_words chown -R "$me:" "$root")" >&2
    fi
    exit 1
  fi
  # The rest is this user's own, with its write permission turned off: all
  # of it is turned on at once (the tree and out/ themselves, and the build).
  locked=()
  while IFS= read -r path; do locked+=("$path"); done < <(find "$root" "$root/out" -maxdepth 0 ! -writable -print 2>/dev/null)
  deep=""
  if [ -d "$build" ]; then deep=$(find "$build" ! -writable -print -quit 2>/dev/null || true); fi
  [ ${#locked[@]} -eq 0 ] && [ -z "$deep" ] && return 0
  echo "$script: ${locked[0]:-$deep} is $me's but not writable (its write permission is off); turn it on:" >&2
  if [ ${#locked[@]} -gt 0 ]; then echo "    $(shell_words chmod u+w "${locked[@]}")" >&2; fi
  if [ -n "$deep" ]; then echo "    $(shell_words chmod -R u+w "$build")" >&2; fi
  exit 1
}
