#!/bin/sh
# One seed, four display rates: the bot finishes every day at each, and serves about as many
# orders per day at each, as the game and the bot keep time in seconds rather than in frames.
# usage: bot_frame_rates.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The four games run side by side; each leaves its exit status beside its lines.
for fps in 30 60 120 144; do
    (status=0
     "$game" --headless --bot --days 3 --seed 7 --fps "$fps" --data-dir "$work/data$fps" \
         > "$work/$fps.jsonl" || status=$?
     echo "$status" > "$work/$fps.status") &
done
wait
python3 - "$work" <<'CHECK'
import json, os, sys
work = sys.argv[1]
runs = {fps: [json.loads(l) for l in open(os.path.join(work, f"{fps}.jsonl"))]
        for fps in (30, 60, 120, 144)}
problems = []
served = {}
for fps, lines in runs.items():
    days, summary = lines[:-1], lines[-1]
    if open(os.path.join(work, f"{fps}.status")).read().strip() != "0":
        problems.append(f"{fps} fps: the game reported that the days could not be finished")
    if summary["days"] != 3 or [d["day"] for d in days] != [1, 2, 3]:
        problems.append(f"{fps} fps: every day ends, got {summary}")
    served[fps] = [d["completed"] for d in days]
reference = served[60]
for fps, per_day in served.items():
    for day, (got, want) in enumerate(zip(per_day, reference), 1):
        if abs(got - want) > 0.05 * want:
            problems.append(f"{fps} fps, day {day}: {got} orders against {want} at 60 fps")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: orders per day {served}")
CHECK
