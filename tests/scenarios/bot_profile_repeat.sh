#!/bin/sh
# A profile and a seed give one game exactly: the same day lines twice over, and another seed
# another game. A profile from a file plays as its fields say.
# usage: bot_profile_repeat.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"name": "hasty", "reactionSeconds": 0.3, "wrongTapChance": 0.3, "buysScenery": false}' \
    > "$work/hasty.json"
for run in a b; do
    "$game" --headless --bot --days 3 --seed 11 --profile novice --data-dir "$work/$run" \
        > "$work/$run.jsonl"
done
"$game" --headless --bot --days 3 --seed 12 --profile novice --data-dir "$work/c" > "$work/c.jsonl"
"$game" --headless --bot --days 2 --seed 11 --profile "$work/hasty.json" --data-dir "$work/d" \
    > "$work/d.jsonl"
if "$game" --headless --bot --days 1 --profile "$work/none.json" --data-dir "$work/e" \
    2> "$work/e.err"; then
    echo "a missing profile file is refused"; exit 1
fi
python3 - "$work" <<'CHECK'
import json, os, sys
work = sys.argv[1]
def days(name):
    return [json.loads(l) for l in open(os.path.join(work, name + ".jsonl"))][:-1]
a, b, c, d = days("a"), days("b"), days("c"), days("d")
problems = []
if len(a) != 3 or a != b:
    problems.append(f"seed 11 plays the same twice:\n{a}\n{b}")
if a == c:
    problems.append("seed 12 plays another game")
if any("unlocked" not in day or "difficulty" not in day for day in a):
    problems.append(f"a spending player's day tells what is unlocked: {a[0]}")
if any(day["difficulty"] == "hard" for day in a + c):
    problems.append("a novice never plays hard")
if len(d) != 2 or any(day["unlocked"]["scenery"] for day in d):
    problems.append(f"the file's player buys no scenery: {d}")
if sum(day["wrong"] for day in d) != 0 or sum(day["completed"] for day in d) < 1:
    problems.append(f"wrong taps are taken out again before the bento goes: {d}")
if "none.json" not in open(os.path.join(work, "e.err")).read():
    problems.append("the refusal names the file")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {a[-1]['money']} coins and level {a[-1]['level']} after three novice days")
CHECK
