#!/bin/sh
# A player who keeps tapping a drink while every order times out, the last one as the day ends:
# the taps land while an order is being prepared, but none after its failure, so the closed
# shop and the next day's first order start with an empty bento.
# usage: late_tap.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "wait 6"
    echo "tap Canvas/LanguageWindow/Panel/English"
    echo "wait 2.5"
    echo "tap Canvas/LanguageWindow/Panel/Close"
    echo "wait 1"
    echo "tap Canvas/NewsWindow/Panel/Close"
    echo "wait 1"
    echo "tap Canvas/SignHolder/Sign"
    echo "wait 1"
    echo "tap Canvas/StartDayWindow/Panel/Go"
    echo "wait 1"
    echo "tap Canvas/ItemPanel/Japanese/Previous"
    # Matcha cannot complete an order (every order holds a carb), so each order times out.
    i=0
    while [ $i -lt 1000 ]; do
        echo "tap Canvas/ItemPanel/Japanese/Drink/Buttons/Matcha"
        echo "wait 0.05"
        echo "state"
        i=$((i + 1))
    done
    echo "wait 3"
    echo "tap Canvas/EndDayScreen/Panel/Nice"
    echo "wait 3"
    echo "state"
    echo "tap Canvas/SignHolder/Sign"
    echo "wait 1"
    echo "tap Canvas/StartDayWindow/Panel/Go"
    echo "wait 0.8"
    echo "state"
} > "$work/script.txt"
# Taps outside an order are refused (they run no frame) and reported; the exit status says so.
"$game" --headless --no-tutorials --seed 1 --data-dir "$work/data" --script "$work/script.txt" \
    > "$work/states.jsonl" 2> "$work/log.txt" || true
python3 - "$work/states.jsonl" <<'CHECK'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
problems = []
def in_bento(s):
    return sum(len(v) for v in s["bento"].values())
day = lines[:-2]
if not any(s["gameState"] == "PREPARING" and s["bento"]["Drink"] == ["Matcha"] for s in day):
    problems.append("taps during an order put the drink into the bento")
failed_at_end = [a for b, a in zip(day, day[1:])
                 if a["stats"]["failed"] > b["stats"]["failed"] and a["endDay"]]
if not failed_at_end:
    problems.append("an order times out after the day timer ran out")
for s in day:
    if s["order"]["failed"] and in_bento(s):
        problems.append(f"a tap after a failure landed: {s['bento']} in {s['gameState']}")
        break
if day[-1]["gameState"] != "END":
    problems.append(f"the day ended: {day[-1]['gameState']}")
stopped, first = lines[-2], lines[-1]
if stopped["gameState"] != "STOPPED" or in_bento(stopped):
    problems.append(f"the closed shop has an empty bento: {stopped['gameState']} {stopped['bento']}")
if first["gameState"] != "PREPARING" or in_bento(first):
    problems.append(f"the next day's first order starts empty: {first['gameState']} {first['bento']}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {day[-1]['stats']['failed']} orders timed out; the next day starts with an empty bento")
CHECK
