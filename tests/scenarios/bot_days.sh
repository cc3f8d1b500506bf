#!/bin/sh
# The bot plays two whole days headless, through taps only: one line per day, then a summary.
# Headless, the game opens none of SDL's libraries (they come with a window or a capture).
# usage: bot_days.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/loader" \
    "$game" --headless --bot --days 2 --seed 1 --data-dir "$work/data" > "$work/out.jsonl"
if grep -h "calling init:.*libSDL2" "$work"/loader.*; then
    echo "a headless run opened SDL's libraries"
    exit 1
fi
python3 - "$work/out.jsonl" <<'CHECK'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
days, summary = lines[:-1], lines[-1]
problems = []
if [d["day"] for d in days] != [1, 2] or summary["days"] != 2:
    problems.append(f"two day lines and a summary of 2 days, got {lines}")
for d in days:
    if d["completed"] < 1 or d["payout"] < d["dayMoney"]:
        problems.append(f"day {d['day']}: orders filled and paid out with Amiru's bonus: {d}")
if summary["money"] != sum(d["payout"] for d in days):
    problems.append("the money is the sum of the payouts")
if summary["completed"] != sum(d["completed"] for d in days) or summary["wrong"] != 0:
    problems.append(f"the summary adds the days up: {summary}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {summary}")
CHECK
