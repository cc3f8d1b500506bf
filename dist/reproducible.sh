#!/bin/sh
# Builds the Debian package twice, in two folders of different names (so with different build
# paths), and checks that both packages are the same to the byte.
#   sh dist/reproducible.sh [JOBS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for build in first second-build; do
    sh "$here/build-deb.sh" "$work/$build" "${1:-3}" > "$work/$build.log" 2>&1 ||
        { tail -n 30 "$work/$build.log"; exit 1; }
done
status=0
for first in "$work"/first/*.deb; do
    second="$work/second-build/$(basename "$first")"
    if cmp -s "$first" "$second"; then
        echo "same: $(basename "$first") ($(sha256sum < "$first" | cut -c1-16))"
    else
        echo "DIFFERENT: $(basename "$first") (diffoscope shows where)"
        status=1
    fi
done
exit $status
