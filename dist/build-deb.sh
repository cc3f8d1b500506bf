#!/bin/sh
# Builds the Debian package from a copy of the source tree and leaves kotori-bento_VERSION_ARCH.deb
# (with its debug symbols, .buildinfo and .changes) in OUT. Needs dpkg-dev, debhelper and the
# build dependencies of debian/control.
#   sh dist/build-deb.sh OUT [JOBS]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs="${2:-3}"
src="$out/kotori-bento"

# Only the sources go into the copy, never a build folder or git's own files; dpkg-buildpackage
# writes the package beside the copy.
rm -rf "$src" "$out"/kotori-bento*_*
mkdir "$src"
tar -C "$top" --exclude=./build --exclude='./build?*' --exclude=./out --exclude=./.git \
    --exclude=node_modules --exclude=__pycache__ -cf - . | tar -C "$src" -xf -
(cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc)
rm -rf "$src"
ls "$out"/kotori-bento_*.deb
