# Sourced by the README's commands: keeps a build folder in the checkout usable by whoever owns
# the checkout, whoever ran the command before.

# Stops with one message when the folder cannot be used: it holds files of another user (an
# earlier run as root leaves such files, which this user could not replace), or it cannot be
# made. A configure step that never finished is started afresh, so a run that stopped early
# (a package missing, an interrupt) leaves nothing that the next run trips over.
check_build_folder() {
  local folder="$1" foreign
  if ((EUID != 0)) && [[ -e "$folder" ]]; then
    foreign="$(find "$folder" ! -user "$EUID" -print -quit 2>/dev/null || true)"
    if [[ -n "$foreign" ]]; then
      echo "Cannot build: $folder holds files of $(stat -c %U "$foreign"), left by a run as that" \
        "user. Make them yours with \"sudo chown -R $(id -un): $folder\" (or remove the folder)," \
        "then run this command again." >&2
      exit 1
    fi
  fi
  if ! mkdir -p "$folder" 2>/dev/null || [[ ! -w "$folder" ]]; then
    echo "Cannot build: $folder cannot be made or written to by $(id -un)." >&2
    exit 1
  fi
  if [[ -f "$folder/CMakeCache.txt" && ! -f "$folder/build.ninja" ]]; then
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
  fi
}

# Run as root in a checkout that a user owns, gives the folder back to that user, so that the
# user can still rebuild and play after root has.
hand_back_build_folder() {
  local folder="$1" owner
  ((EUID == 0)) && [[ -e "$folder" ]] || return 0
  owner="$(stat -c %u:%g "$(dirname "$folder")")"
  [[ "$owner" == 0:0 ]] || chown -R "$owner" "$folder"
}
