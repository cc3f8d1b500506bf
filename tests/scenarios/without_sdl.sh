#!/bin/sh
# Without a usable SDL2 (here a broken libSDL2-2.0.so.0 found first on the library path) the
# headless game still plays, as it never opens SDL, and the window refuses to start with the
# reason instead of the loader stopping the program before it begins.
# usage: without_sdl.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/lib"
: > "$work/lib/libSDL2-2.0.so.0"
status=0
LD_LIBRARY_PATH="$work/lib" "$game" --headless --bot --days 1 --seed 1 --data-dir "$work/data" \
    > "$work/out" 2> "$work/err" || status=$?
if [ $status -ne 0 ] || ! grep -q '"day":1' "$work/out"; then
    echo "the headless day without SDL: status $status, $(cat "$work/out" "$work/err")"
    exit 1
fi
status=0
LD_LIBRARY_PATH="$work/lib" "$game" --data-dir "$work/data" > "$work/out" 2> "$work/err" ||
    status=$?
if [ $status -eq 0 ] || ! grep -q "Cannot start SDL: cannot load libSDL2-2.0.so.0: .*file too short" "$work/err"; then
    echo "the window without SDL: status $status, $(cat "$work/err")"
    exit 1
fi
echo ok
