#!/bin/sh
# The game is killed at random moments while the room is being edited (the room file written every
# 5 seconds of virtual time, the save game every 5 seconds of play): after every kill both files
# still read whole at the next start, none is set aside as unreadable, and the room holds its
# sofa, which every version of the file has.
# usage: crash_files.sh KOTORI_BENTO [ROUNDS]
set -eu
game="$1"
rounds="${2:-8}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/kill_during.sh"
data="$work/data"
room=Canvas/MiniRoomWindow/Panel
{
    cat "$(dirname "$0")/new_player.script"
    printf 'tap Canvas/SideMenu/MiniRoom\nwait 0.5\ntap %s/Controls/Palette/Furniture/Sofa\nwait 6\n' "$room"
    printf 'tap %s/Close\nwait 1\n' "$room"
} | "$game" --headless --no-tutorials --data-dir "$data" --script - > /dev/null
[ -f "$data/SaveGame/MiniRoom.save" ] || { echo "no room file to start from"; exit 1; }
# Editing that goes on until the game is killed: every step moves or resizes an object and waits
# long enough for a write.
edit="$work/edit.txt"
{
    printf 'wait 6\ntap Canvas/SideMenu/MiniRoom\nwait 0.5\ntap %s/Controls/DecorationTab\n' "$room"
    printf 'tap %s/Controls/Palette/Decoration/Teddy\n' "$room"
    i=0
    while [ $i -lt 400 ]; do
        printf 'drag %s/RoomArea/Room/Teddy %d %d\n' "$room" $((i % 7 * 20 - 60)) $((i % 5 * 30 - 60))
        printf 'slider %s/Controls/Size/Slider 0.%d\nwait 2.6\n' "$room" $((i % 9 + 1))
        i=$((i + 1))
    done
} > "$edit"
check() {
    "$game" --headless --no-tutorials --data-dir "$data" --script - > "$work/state.txt" 2> "$work/log.txt" <<'SCRIPT'
wait 6
state
SCRIPT
    nothing_set_aside "$data" "$1" "$work/log.txt"
    grep -q '"category":"Furniture","flipped":false,"id":0' "$work/state.txt" ||
        { echo "round $1: the room lost its sofa:"; cat "$work/state.txt"; exit 1; }
    grep -q '"gameLoaded":true' "$work/state.txt" || { echo "round $1: the save did not load"; exit 1; }
}
kill_rounds "$rounds" "$game" "$data" "$edit" check
echo "ok: $rounds kills while editing, both files read whole every time"
