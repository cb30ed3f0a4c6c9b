#!/usr/bin/env bash
# Builds the Debian packages tallerion and tallerion-data with `dpkg-buildpackage -us -uc -b`
# from a copy of the checkout in build-deb/, so that the checkout itself stays clean, and checks
# them with lintian --pedantic. The .deb files land in build-deb/. Installs the missing build
# packages first (the Build-Depends of debian/control).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-deb"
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
source_copy="$out/tallerion-$version"
rm -rf "$source_copy"
mkdir -p "$source_copy"
tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
  -cf - . | tar -C "$source_copy" -xf -
(cd "$source_copy" && dpkg-buildpackage -us -uc -b -j"$(nproc)")
rm -rf "$source_copy"

arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
debs=("$out/tallerion_${version}_$arch.deb" "$out/tallerion-data_${version}_all.deb")
ls -l "${debs[@]}"
# No error, warning or info line: every tag that is accepted has an override that says why.
lintian --pedantic --info --fail-on error,warning,info,pedantic "${debs[@]}"
echo "lintian --pedantic: clean"
