#!/bin/sh
# A player opens the mini room from the side menu, places the sofa, drags it, makes it bigger and
# mirrors it, closes the room, and finds it just so after the game starts again.
# usage: mini_room.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
room=Canvas/MiniRoomWindow/Panel
{ cat "$(dirname "$0")/new_player.script"; cat <<SCRIPT
tap Canvas/SideMenu/MiniRoom
wait 0.5
tap $room/Controls/Palette/Furniture/Sofa
drag $room/RoomArea/Room/Sofa -150 60
slider $room/Controls/Size/Slider 1.25
tap $room/Controls/Flip
tap $room/Close
wait 1
state
SCRIPT
} | "$game" --headless --no-tutorials --data-dir "$work/data" --script - > "$work/first.txt"
file="$work/data/SaveGame/MiniRoom.save"
[ -f "$file" ] || { echo "closing the room wrote no MiniRoom.save"; exit 1; }
want='"objectsInScene":[{"id":0,"roomCategory":1,"positionX":-150.0,"positionY":210.0,"rotation":0.0,"scale":1.25,"isFlipped":true}]'
grep -qF "$want" "$file" || { echo "the room file holds:"; cat "$file"; exit 1; }
"$game" --headless --no-tutorials --data-dir "$work/data" --script - > "$work/second.txt" <<'SCRIPT'
wait 6
state
SCRIPT
placed='"objects":[{"category":"Furniture","flipped":true,"id":0,"rotation":0.0,"scale":1.25,"x":-150.0,"y":210.0}]'
grep -qF "$placed" "$work/second.txt" || { echo "after a restart the room is:"; cat "$work/second.txt"; exit 1; }
grep -qF '"selected":0' "$work/second.txt" || { echo "the sofa is not selected"; exit 1; }
echo "ok: the sofa stands where it was left after a restart"
