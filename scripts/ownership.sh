# Sourced by run.sh and test.sh. check_tree_ownership <script> <tree> <build
# folder> stops the calling script, with what to do instead, before it builds in a
# tree it would leave unusable:
#  - run as root in a tree that belongs to another user (sudo bash ...): the
#    build would leave root-owned files behind, and run.sh would start the
#    program as root;
#  - a tree, or a build left in it, that this user cannot write: CMake would
#    stop with an error of its own.
# Root in a tree of its own (CI) passes.
check_tree_ownership() {
  local script=$1 root=$2 build=$3
  local me owner unwritable
  me=$(id -un)
  owner=$(stat -c %U "$root")
  if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u "$root")" -ne 0 ]; then
    echo "$script: $root belongs to $owner; run $script as $owner, not as root or through sudo" >&2
    echo "$script: (it asks for root rights itself where it needs them):" >&2
    echo "    bash $root/scripts/$script" >&2
    exit 1
  fi
  unwritable=$(find "$root" "$root/out" "$build" -maxdepth 0 ! -writable -print -quit 2>/dev/null || true)
  if [ -z "$unwritable" ] && [ -d "$build" ]; then
    unwritable=$(find "$build" ! -writable -print -quit 2>/dev/null || true)
  fi
  [ -z "$unwritable" ] && return 0
  echo "$script: $unwritable is not writable by $me." >&2
  if [ "$owner" != "$me" ]; then
    echo "$script: this tree belongs to $owner: run $script as $owner, or make the tree yours as root:" >&2
  else
    echo "$script: another user built here; Corvane's folder must belong to the user who runs it. As root:" >&2
  fi
  echo "    chown -R $me: $root" >&2
  exit 1
}
