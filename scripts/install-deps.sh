#!/usr/bin/env bash
# Installs the Debian packages that are missing from the given lists: `play` (building and
# playing, packages-play.txt), `test` (the tests' extras, packages-test.txt) or `--packages` and
# names. As root it runs apt-get; anyone else is told which packages are missing before sudo is
# asked to run apt-get, and only apt-get. If they cannot be installed, one message names them and
# the command that installs them, and the exit status is 1, before anything is built.
# Usage: install-deps.sh [play] [test] | install-deps.sh --packages NAME...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

wanted=()
if [[ "${1:-}" == --packages ]]; then
  wanted=("${@:2}")
else
  for list in "${@:-play test}"; do
    for name in $list; do
      mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$here/packages-$name.txt" |
        sed '/^\s*$/d')
    done
  done
fi

missing_packages() {
  local name
  for name in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
      echo "$name"
  done
}

mapfile -t missing < <(missing_packages)
((${#missing[@]})) || exit 0

if ((EUID == 0)); then
  apt=(apt-get)
else
  apt=(sudo apt-get)
fi

# The command that installs what is still missing, for the message.
install_command() {
  if ((EUID == 0)); then
    echo "apt-get install ${missing[*]}"
  elif command -v sudo >/dev/null; then
    echo "sudo apt-get install ${missing[*]}"
  else
    echo "su -c 'apt-get install ${missing[*]}'"
  fi
}

give_up() {
  mapfile -t missing < <(missing_packages)
  echo "Cannot go on: the Debian packages ${missing[*]} are missing ($1). Install them with" \
    "\"$(install_command)\", then run this command again." >&2
  exit 1
}

echo "Tallerion needs these Debian packages, which are missing: ${missing[*]}"
if ((EUID != 0)); then
  command -v sudo >/dev/null || give_up "there is no sudo to install them with"
  echo "Installing them with \"$(install_command)\"; sudo may ask for your password."
fi
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" update -qq || give_up "${apt[*]} update failed"
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" ||
  give_up "${apt[*]} install failed"
mapfile -t missing < <(missing_packages)
((${#missing[@]} == 0)) || give_up "apt-get did not install them"
