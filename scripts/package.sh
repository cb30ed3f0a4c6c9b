#!/usr/bin/env bash
# Builds the Debian source package and the binary packages tallerion and tallerion-data with
# `dpkg-buildpackage -us -uc` from a copy of the checkout in build-deb/, so that the checkout
# itself stays clean, and checks them all with lintian --pedantic: no error, warning, info or
# pedantic tag. The .dsc, the source tarball and the .deb files land in build-deb/. Installs the
# missing build packages first (the Build-Depends of debian/control).
#
# With --reproducible it then builds everything a second time, from a copy at another path with
# fresh file times, in another time zone, locale and umask, and compares the sha256 of every
# .deb; where two differ it names the first file that differs (with diffoscope if installed).
# Usage: package.sh [--reproducible]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-deb"
reproducible=0
case "${1:-}" in
  --reproducible) reproducible=1 ;;
  "") ;;
  *) echo "Usage: $0 [--reproducible]" >&2; exit 2 ;;
esac
source "$root/scripts/build-folder.sh"
# dpkg-dev reads the Build-Depends; those that are missing are installed with lintian, by name
# (versions and alternatives left to apt; debhelper-compat is debhelper's).
bash "$root/scripts/install-deps.sh" --packages dpkg-dev
mapfile -t unmet < <(cd "$root" && { dpkg-checkbuilddeps 2>&1 || true; } |
  sed -n 's/.*Unmet build dependencies: //p' | sed -e 's/([^)]*)//g' -e 's/ *| *[^ ]*//g' |
  tr -s ' ' '\n' | sed -e '/^$/d' -e 's/^debhelper-compat$/debhelper/')
bash "$root/scripts/install-deps.sh" --packages "${unmet[@]}" lintian
check_build_folder "$out"
trap 'hand_back_build_folder "$out"' EXIT

version="$(cd "$root" && dpkg-parsechangelog -SVersion)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
# DEB_BUILD_OPTIONS=parallel=N chooses the jobs, as for any Debian package; else every core.
jobs="$(sed -n 's/.*\bparallel=\([0-9]\+\).*/\1/p' <<<"${DEB_BUILD_OPTIONS:-}")"
jobs="${jobs:-$(nproc)}"

# Copies the checkout, less what building and testing leave in it, to FOLDER/tallerion-VERSION
# and builds the source and binary packages there; they land in FOLDER. Usage: build_in FOLDER
build_in() {
  local copy="$1/tallerion-$version"
  rm -rf "$copy"
  mkdir -p "$copy"
  tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./Testing -cf - . | tar -C "$copy" -xf -
  (cd "$copy" && dpkg-buildpackage -us -uc -j"$jobs")
  rm -rf "$copy"
}

build_in "$out"
debs=("$out/tallerion_${version}_$arch.deb" "$out/tallerion-data_${version}_all.deb"
  "$out/tallerion-dbgsym_${version}_$arch.deb")
ls -l "$out/tallerion_$version.dsc" "$out/tallerion_$version.tar.xz" "${debs[@]}"
# No error, warning or info line: every tag that is accepted has an override that says why.
lintian --pedantic --info --fail-on error,warning,info,pedantic \
  "$out/tallerion_$version.dsc" "${debs[@]:0:2}"
echo "lintian --pedantic: the source package and both binary packages are clean"
((reproducible)) || exit 0

# The second build: another path (of another length), file times of a fresh checkout, the
# other side of the date line, a Hungarian locale if there is one, and a strict umask.
bash "$root/scripts/install-deps.sh" --packages diffoscope-minimal || true
second="$out/reproducible/second-build-at-another-path"
rm -rf "$out/reproducible"
mkdir -p "$second"
locale="C.UTF-8"
locale -a 2>/dev/null | grep -qix 'hu_HU.utf8' && locale="hu_HU.UTF-8"
(
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL="$locale" LANGUAGE=hu
  touch_copy() { find "$1" -exec touch {} +; }
  copy="$second/tallerion-$version"
  mkdir -p "$copy"
  tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./Testing -cf - . | tar -C "$copy" --no-same-permissions -xf -
  touch_copy "$copy"
  (cd "$copy" && dpkg-buildpackage -us -uc -j"$jobs")
  rm -rf "$copy"
)

# Names the first file that differs between two packages: diffoscope's report where it is
# installed, else the first line of their file lists (names, modes, owners, times) or of their
# contents that differs. Usage: first_difference A.deb B.deb
first_difference() {
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$1" "$2" | head -40 || true
    return
  fi
  local kind a b
  listing() { dpkg-deb "$1" "$2" | tar -tv --full-time -f - | LC_ALL=C sort -k6; }
  for kind in --ctrl-tarfile --fsys-tarfile; do
    if diff <(listing "$kind" "$1") <(listing "$kind" "$2") | grep -m2 '^[<>]'; then
      return
    fi
  done
  a="$(mktemp -d)" b="$(mktemp -d)"
  dpkg-deb -R "$1" "$a/p" && dpkg-deb -R "$2" "$b/p"
  diff -rq "$a/p" "$b/p" | head -1 || true
  rm -rf "$a" "$b"
}

status=0
for deb in "${debs[@]}"; do
  name="$(basename "$deb")"
  one="$(sha256sum <"$deb" | cut -d' ' -f1)"
  two="$(sha256sum <"$second/$name" | cut -d' ' -f1)"
  if [[ "$one" == "$two" ]]; then
    echo "same     $one  $name"
  else
    echo "DIFFERS  $one  $name"
    echo "         $two  (the second build)"
    first_difference "$deb" "$second/$name"
    status=1
  fi
done
if ((status)); then
  echo "Not reproducible: the packages above differ between the two builds." >&2
else
  echo "Reproducible: every .deb is byte for byte the same from both builds."
fi
exit "$status"
