#!/bin/sh
# F3 walks the day cycle through its states in declaration order, each after its wait, as the
# state lines of the headless driver show.
# usage: day_states.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --data-dir "$work/data" --script - > "$work/out.txt" <<'SCRIPT'
wait 5
state
press F3
state
wait 0.1
state
wait 0.15
state
wait 0.2
state
frames 1
press F3
state
wait 0.25
state
wait 0.2
state
SCRIPT
states=$(grep -o '"gameState":"[A-Z_]*"' "$work/out.txt" | cut -d'"' -f4 | tr '\n' ' ')
expected="STOPPED BEGGINING BEGGINING ADMIN_BEGIN PREPARING ADMIN_END DELIVERING BEGGINING "
if [ "$states" != "$expected" ]; then
    echo "states: $states"
    echo "wanted: $expected"
    exit 1
fi
echo "ok: $states"
