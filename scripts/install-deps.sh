#!/usr/bin/env bash
# Installs the Debian packages that are missing from the given lists: `play` (building and
# playing, packages-play.txt), `test` (the tests' extras, packages-test.txt) or `--packages` and
# names. As root it runs apt-get; anyone else is told which packages are missing before sudo is
# asked to run apt-get, and only apt-get. If they cannot be installed, one message names them and
# the command that installs them, and the exit status is 1, before anything is built.
# Before anything is installed it says how many packages apt will install and how much it will
# download and take on disk (apt's own figures), and in a terminal it asks once; with no
# terminal (as in CI), or with --yes, it goes on without asking.
# Usage: install-deps.sh [--yes] [play] [test] | install-deps.sh [--yes] --packages NAME...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

assume_yes=0
if [[ "${1:-}" == --yes ]]; then
  assume_yes=1
  shift
fi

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

# The question and the figures in the user's language: Hungarian or English.
hungarian=0
[[ "${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}" == hu* ]] && hungarian=1

# apt's own figures for installing what is missing, without installing it: the number of
# packages, the download and the disk space, as "N|DOWNLOAD|DISK". apt-get with --assume-no
# stops at its question; no lock is needed, so no root either. Fails where the package lists do
# not know a package yet.
apt_figures() {
  local said
  said="$(LC_ALL=C apt-get -o Debug::NoLocking=1 install --assume-no --no-install-recommends \
    "${missing[@]}" 2>&1)" || true
  local upgraded installed download disk
  upgraded="$(sed -n 's/^\([0-9]*\) upgraded, .*/\1/p' <<<"$said")"
  installed="$(sed -n 's/.* \([0-9]*\) newly installed, .*/\1/p' <<<"$said")"
  download="$(sed -n 's/^Need to get \(.*\) of archives\.$/\1/p' <<<"$said")"
  disk="$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\.$/\1/p' \
    <<<"$said")"
  [[ -n "$installed" && -n "$upgraded" ]] || return 1
  # Only packages already downloaded: nothing to get.
  echo "$((installed + upgraded))|${download:-0 B}|${disk:-0 B}"
}

echo "Tallerion needs these Debian packages, which are missing: ${missing[*]}"
updated=0
if ! figures="$(apt_figures)"; then
  # A machine whose package lists were never fetched: apt knows no figures until they are.
  echo "The package lists do not know them yet: fetching the lists first with" \
    "\"${apt[*]} update\"."
  ((EUID == 0)) || command -v sudo >/dev/null || give_up "there is no sudo to install them with"
  "${apt[@]}" update || give_up "${apt[*]} update failed"
  updated=1
  figures="$(apt_figures)" || give_up "apt does not know them"
fi
IFS='|' read -r count download disk <<<"$figures"
if ((hungarian)); then
  echo "Az apt $count csomagot telepít velük együtt: $download letöltés, $disk hely a lemezen."
else
  echo "apt will install $count packages with what they need: $download to download, $disk of" \
    "disk space."
fi
if ((assume_yes)); then
  :
elif [[ -t 0 ]]; then
  if ((hungarian)); then prompt="Telepítsem? [I/n] "; else prompt="Install? [Y/n] "; fi
  read -r -p "$prompt" answer || answer=n
  if [[ -n "$answer" && ! "$answer" =~ ^[YyIi] ]]; then
    echo "Nothing was installed. $(install_command) installs them." >&2
    exit 1
  fi
elif ((hungarian)); then
  echo "Nincs terminál, amelyben kérdezhetnék: kérdés nélkül telepítem őket."
else
  echo "No terminal to ask in: installing them without asking."
fi
if ((EUID != 0)); then
  command -v sudo >/dev/null || give_up "there is no sudo to install them with"
  echo "Installing them with \"$(install_command)\"; sudo may ask for your password."
fi
export DEBIAN_FRONTEND=noninteractive
((updated)) || "${apt[@]}" update || give_up "${apt[*]} update failed"
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
  give_up "${apt[*]} install failed"
mapfile -t missing < <(missing_packages)
((${#missing[@]} == 0)) || give_up "apt-get did not install them"
