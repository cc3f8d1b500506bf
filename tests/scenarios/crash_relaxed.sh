#!/bin/sh
# The game is killed at random moments while relaxed bentos are made (the collection written at
# every finished bento): after every kill the collection reads whole at the next start, nothing is
# set aside as unreadable, and the bento of slot 1, which every version of the file has, is there.
# usage: crash_relaxed.sh KOTORI_BENTO [ROUNDS]
set -eu
game="$1"
rounds="${2:-8}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/kill_during.sh"
data="$work/data"
window=Canvas/RelaxedWindow/Panel
foods=Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Japanese/Carbs/Buttons
{
    cat "$(dirname "$0")/new_player.script"
    printf 'tap Canvas/SideMenu/Relaxed\nwait 1\ntap %s/Slots/Slot1\nwait 0.5\n' "$window"
    printf 'tap %s/Gohan\nwait 0.3\ntap %s/MakeBentoWindow/Panel/Done\nwait 1\n' "$foods" "$window"
} | "$game" --headless --no-tutorials --data-dir "$data" --script - > /dev/null
[ -f "$data/SaveGame/RelaxedBentos.save" ] || { echo "no collection to start from"; exit 1; }
# Making bentos until the game is killed: every finished bento writes the collection.
edit="$work/edit.txt"
{
    printf 'wait 6\ntap Canvas/NewsWindow/Panel/Close\nwait 1\ntap Canvas/SideMenu/Relaxed\nwait 1\n'
    i=0
    while [ $i -lt 300 ]; do
        printf 'tap %s/Slots/Slot%d\nwait 0.3\n' "$window" $((i % 8 + 2))
        printf 'tap %s/Onigiri\nwait 0.2\n' "$foods"
        printf 'tap %s/MakeBentoWindow/Panel/Done\nwait 0.3\n' "$window"
        i=$((i + 1))
    done
} > "$edit"
check() {
    printf 'wait 6\ntap Canvas/NewsWindow/Panel/Close\nwait 1\ntap Canvas/SideMenu/Relaxed\nwait 1\nstate\n' |
        "$game" --headless --no-tutorials --data-dir "$data" --script - > "$work/state.txt" 2> "$work/log.txt" || true
    nothing_set_aside "$data" "$1" "$work/log.txt"
    grep -q '"items":{"Carbs":\["Gohan"\]' "$work/state.txt" ||
        { echo "round $1: slot 1 lost its bento:"; cat "$work/state.txt"; exit 1; }
    grep -q '"loaded":true' "$work/state.txt" || { echo "round $1: the collection was not read"; exit 1; }
}
kill_rounds "$rounds" "$game" "$data" "$edit" check
echo "ok: $rounds kills while making bentos, the collection read whole every time"
