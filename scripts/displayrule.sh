# Sourced by run.sh, after ownership.sh. install_display_rule <rule file>
# <rules folder> installs the udev rule that lets the logged-in user open the
# display under the rule file's own name, and removes the rule an earlier
# set-up left under another name. The rule tags the display for "uaccess",
# which systemd's 73-seat-late.rules turns into the seat user's access: udev
# reads the rules of all its folders in the order of their file names, so
# the rule's name sorts before that file's (70-), or the tag comes too late.
# Root rights are asked for, through sudo, only where the folder is not
# writable; where sudo cannot give them, the command for root is said. Sets
# display_rule_changed when the folder changed, and display_rule_note,
# printed as well, when the rule could not be installed.
earlier_display_rules=(99-corvane.rules)

install_display_rule() {
  local rule=$1 folder=$2 name old stale=() as_root=()
  name=$(basename "$rule")
  display_rule_changed=""
  display_rule_note=""
  if [ ! -d "$folder" ]; then
    display_rule_note="run.sh: $folder does not exist, so the rule for the display was not installed: only root can open it over USB (a serial display needs the dialout group either way)."
    echo "$display_rule_note" >&2
    return 0
  fi
  for old in "${earlier_display_rules[@]}"; do
    if [ -e "$folder/$old" ] || [ -L "$folder/$old" ]; then stale+=("$folder/$old"); fi
  done
  if cmp -s "$rule" "$folder/$name" && [ ${#stale[@]} -eq 0 ]; then return 0; fi
  if [ ! -w "$folder" ]; then
    if ! sudo_works "run.sh: sudo asks for root rights to install $folder/$name, which lets $(id -un) open the display"; then
      display_rule_note="run.sh: sudo cannot install the rule for the display for $(id -un) here, so it was not installed; as root (then plug the display in again): $(shell_words install -m 0644 "$rule" "$folder/$name")"
      if [ ${#stale[@]} -gt 0 ]; then display_rule_note+=" && $(shell_words rm -f "${stale[@]}")"; fi
      echo "$display_rule_note" >&2
      return 0
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" install -m 0644 "$rule" "$folder/$name"
  if [ ${#stale[@]} -gt 0 ]; then "${as_root[@]}" rm -f "${stale[@]}"; fi
  display_rule_changed=1
}
