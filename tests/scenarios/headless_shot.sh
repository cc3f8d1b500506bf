#!/bin/sh
# The headless driver prints the node tree and writes a picture of the scene, with no display.
# usage: headless_shot.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY
printf 'frames 3\nnodes\nwait 5\nnodes\nshot a.png\nquit\n' | "$game" --headless --script - --data-dir "$work/data" > out.txt
grep -q "^scene Loader" out.txt || { echo "the game starts with the loading scene:"; cat out.txt; exit 1; }
grep -q "^scene Game" out.txt || { echo "no node tree of the game:"; cat out.txt; exit 1; }
grep -q "ItemPanel" out.txt || { echo "the game scene's nodes are missing"; exit 1; }
size=$(identify -format '%w x %h' a.png)
[ "$size" = "720 x 1280" ] || { echo "picture is $size"; exit 1; }
# A drawn scene has many colours; an empty one has one.
colours=$(convert a.png -format '%k' info:)
[ "$colours" -gt 100 ] || { echo "the picture has only $colours colours"; exit 1; }
echo "ok: tree printed, 720 x 1280 picture with $colours colours"
