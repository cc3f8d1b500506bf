#!/bin/sh
# The driver refuses what it cannot run instead of exiting 0 having run nothing.
# usage: driver_refusals.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
"$game" --headless --script "$work" --data-dir "$work/data" 2> "$work/err" || status=$?
if [ $status -ne 2 ] || ! grep -q "cannot read the script $work: it is a folder" "$work/err"; then
    echo "a folder given as the script: status $status, $(cat "$work/err")"
    exit 1
fi
printf 'wait 1e300\nstate\n' > "$work/script"
status=0
"$game" --headless --script "$work/script" --data-dir "$work/data" > "$work/out" 2> "$work/err" ||
    status=$?
if [ $status -ne 1 ] || ! grep -q "line 1: wait 1e300: a wait is at most 86400 seconds" "$work/err"; then
    echo "an endless wait: status $status, $(cat "$work/err")"
    exit 1
fi
echo ok
