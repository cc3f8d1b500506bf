#!/bin/sh
# Progress moves between devices: a player earns coins and experience, places the sofa in the mini
# room and keeps a relaxed bento, then exports from the settings window; a new player elsewhere
# imports that file and plays on with the first player's wallet, room and bento, the replaced
# files kept aside. A damaged progress file, or one whose writing fails, then changes nothing and
# says so.
# usage: progress_transfer.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
room=Canvas/MiniRoomWindow/Panel
foods=Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Japanese/Carbs/Buttons
settings=Canvas/SettingsWindow/Panel
field() { # the JSON of one top-level field of a state line, as the driver prints it
    python3 -c 'import json,sys; print(json.dumps(json.loads(sys.argv[1]).get(sys.argv[2]), sort_keys=True))' "$1" "$2"
}
"$game" --headless --no-tutorials --seed 3 --data-dir "$work/a" --bot --days 1 > /dev/null
{ cat <<SCRIPT
wait 6
tap Canvas/NewsWindow/Panel/Close
wait 1
tap Canvas/SideMenu/MiniRoom
wait 0.5
tap $room/Controls/Palette/Furniture/Sofa
drag $room/RoomArea/Room/Sofa -150 60
tap $room/Close
wait 1
tap Canvas/SideMenu/Relaxed
wait 1
tap Canvas/RelaxedWindow/Panel/Slots/Slot2
wait 0.5
tap $foods/Gohan
wait 0.3
tap Canvas/RelaxedWindow/Panel/MakeBentoWindow/Panel/Done
wait 1
tap Canvas/RelaxedWindow/Panel/Close
wait 1
tap Canvas/SideMenu/Settings
wait 1
tap $settings/Export
wait 1
state
SCRIPT
} | "$game" --headless --no-tutorials --seed 3 --data-dir "$work/a" --script - > "$work/a.txt"
exported="$work/a/kotori-bento-progress.json"
[ -f "$exported" ] || { echo "the export wrote no progress file:"; cat "$work/a.txt"; exit 1; }
a=$(tail -n 1 "$work/a.txt")
[ "$(field "$a" progressTransfer)" = '{"told": "transferExportedText"}' ] ||
    { echo "the export said: $(field "$a" progressTransfer)"; exit 1; }
[ "$(field "$a" money)" != 0 ] || { echo "the first player earned nothing to move"; exit 1; }

# A new player on another device: the file is put in its data folder and imported.
mkdir -p "$work/b"
cp "$exported" "$work/b/"
{ cat "$(dirname "$0")/new_player.script"; cat <<SCRIPT
state
tap Canvas/SideMenu/Settings
wait 1
tap $settings/Import
wait 12
state
tap Canvas/NewsWindow/Panel/Close
wait 1
tap Canvas/SideMenu/Relaxed
wait 1
state
SCRIPT
} | "$game" --headless --no-tutorials --seed 3 --data-dir "$work/b" --script - > "$work/b.txt"
before=$(sed -n 1p "$work/b.txt")
after=$(sed -n 2p "$work/b.txt")
relaxed=$(sed -n 3p "$work/b.txt")
[ "$(field "$before" money)" != "$(field "$a" money)" ] || { echo "the new player had the wallet before"; exit 1; }
for f in money xp level; do
    [ "$(field "$after" $f)" = "$(field "$a" $f)" ] ||
        { echo "after the import $f is $(field "$after" $f), exported $(field "$a" $f)"; exit 1; }
done
room_of() { python3 -c 'import json,sys; print(json.dumps(json.loads(sys.argv[1])["miniRoom"]["objects"]))' "$1"; }
[ "$(room_of "$after")" = "$(room_of "$a")" ] && [ "$(room_of "$a")" != "[]" ] ||
    { echo "the room after the import: $(room_of "$after"), exported: $(room_of "$a")"; exit 1; }
slots_of() { python3 -c 'import json,sys; print(json.dumps(json.loads(sys.argv[1])["relaxed"]["slots"]))' "$1"; }
[ "$(slots_of "$relaxed")" = "$(slots_of "$a")" ] ||
    { echo "the bentos after the import: $(slots_of "$relaxed"), exported: $(slots_of "$a")"; exit 1; }
[ "$(field "$after" progressTransfer)" = '{"told": "transferImportedText"}' ] ||
    { echo "after the import the game said: $(field "$after" progressTransfer)"; exit 1; }
[ -f "$work/b/SaveGame/savegame.save.before-import" ] || { echo "the replaced save was not kept aside"; exit 1; }

# The second player's game started again, importing whatever stands in its data folder as the
# progress file; its state line once the import is over goes to NAME.txt and its log to NAME.log.
import_again() {
    "$game" --headless --no-tutorials --seed 3 --data-dir "$work/b" --script - > "$work/$1.txt" 2> "$work/$1.log" <<SCRIPT
wait 6
tap Canvas/NewsWindow/Panel/Close
wait 1
tap Canvas/SideMenu/Settings
wait 1
tap $settings/Import
wait 3
state
SCRIPT
    tail -n 1 "$work/$1.txt"
}
sums() { cat "$work/b/SaveGame/savegame.save" "$work/b/SaveGame/MiniRoom.save" "$work/b/SaveGame/RelaxedBentos.save" | md5sum; }
kept=$(sums)

# A damaged file: nothing is replaced, the player is told.
head -c 200 "$exported" > "$work/b/kotori-bento-progress.json"
c=$(import_again damaged)
[ "$(field "$c" progressTransfer)" = '{"told": "transferDamagedText"}' ] ||
    { echo "a damaged file said: $(field "$c" progressTransfer)"; exit 1; }
[ "$(field "$c" money)" = "$(field "$a" money)" ] || { echo "a damaged file changed the wallet"; exit 1; }
[ "$(sums)" = "$kept" ] || { echo "a damaged file changed the progress files"; exit 1; }
grep -q "is not imported: it is not complete JSON" "$work/damaged.log" ||
    { echo "no log line says why:"; cat "$work/damaged.log"; exit 1; }

# A sound file whose last write fails (a folder stands where its temporary file goes): the files
# written before it are put back, and the player is told.
python3 - "$exported" "$work/b/kotori-bento-progress.json" <<'PY'
import json, sys
progress = json.load(open(sys.argv[1]))
save = json.loads(progress["saveGame"])
save["playerMoney"] = 7
progress["saveGame"] = json.dumps(save, indent=2)
room = json.loads(progress["miniRoom"])
room["objectsInScene"] = []
progress["miniRoom"] = json.dumps(room)
json.dump(progress, open(sys.argv[2], "w"), indent=2)
PY
mkdir "$work/b/SaveGame/RelaxedBentosTemp.save.writing"
d=$(import_again unwritten)
[ "$(field "$d" progressTransfer)" = '{"told": "transferNotWrittenText"}' ] ||
    { echo "a failed write said: $(field "$d" progressTransfer)"; cat "$work/unwritten.log"; exit 1; }
[ "$(sums)" = "$kept" ] && [ "$(field "$d" money)" = "$(field "$a" money)" ] ||
    { echo "a failed write left the progress changed"; exit 1; }
grep -q "the progress is not imported and the files are put back" "$work/unwritten.log" ||
    { echo "no log line tells of the failed write:"; cat "$work/unwritten.log"; exit 1; }
echo "ok: the progress moved to a new player; a damaged file and a failed write changed nothing"
