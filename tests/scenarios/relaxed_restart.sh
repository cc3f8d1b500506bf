#!/bin/sh
# A bento made in the relaxed window is kept in its slot across a restart, for sale at a day's end.
# usage: relaxed_restart.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
foods=Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Japanese/Carbs/Buttons
"$game" --headless --no-tutorials --seed 1 --data-dir "$work/data" --script - > "$work/first.txt" <<SCRIPT
$(cat "$(dirname "$0")/new_player.script")
tap Canvas/SideMenu/Relaxed
wait 1
tap Canvas/RelaxedWindow/Panel/Slots/Slot2
wait 0.5
tap $foods/Gohan
wait 0.3
tap $foods/Onigiri
wait 0.3
tap Canvas/RelaxedWindow/Panel/MakeBentoWindow/Panel/Done
wait 1
state
SCRIPT
"$game" --headless --no-tutorials --seed 1 --data-dir "$work/data" --script - > "$work/second.txt" <<'SCRIPT'
wait 6
state
tap Canvas/NewsWindow/Panel/Close
wait 1
tap Canvas/SideMenu/Relaxed
wait 1
state
SCRIPT
slot='{"customization":["LacquerBento","WhiteNapkin","WoodenHashi","BambooCupHolder"],"items":{"Carbs":["Gohan","Onigiri"],"Drink":[],"Protein":[],"Vegetables":[]},"slotID":2}'
grep -qF "$slot" "$work/first.txt" || { echo "the bento was not made:"; cat "$work/first.txt"; exit 1; }
grep -qF '"slotsWithBentos":[2]' "$work/first.txt" || { echo "slot 2 is not for sale"; exit 1; }
[ "$(sed -n 1p "$work/second.txt" | grep -c '"loaded":false')" -eq 1 ] ||
    { echo "the collection was read before the window opened"; exit 1; }
sed -n 2p "$work/second.txt" | grep -qF "$slot" || { echo "the bento did not survive the restart:"; cat "$work/second.txt"; exit 1; }
sed -n 2p "$work/second.txt" | grep -qF '"slotsWithBentos":[2]' || { echo "slot 2 is no longer for sale"; exit 1; }
echo "ok: the bento of slot 2 survives a restart"
