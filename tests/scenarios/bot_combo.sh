#!/bin/sh
# With the bot playing a seeded day, the state lines show the combo announced with the fourth
# quick order and the till ringing after every success.
# usage: bot_combo.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "bot on"
    i=0
    while [ $i -lt 400 ]; do echo "wait 0.1"; echo "state"; i=$((i + 1)); done
} > "$work/script.txt"
"$game" --headless --seed 1 --data-dir "$work/data" --script "$work/script.txt" > "$work/states.jsonl"
python3 - "$work/states.jsonl" <<'CHECK'
import json, sys
# Lines from before the shop has loaded carry no game fields yet.
lines = [s for s in map(json.loads, open(sys.argv[1])) if "gameState" in s]
problems = []
first_combo = next((s for s in lines if s["combo"]), None)
if first_combo is None:
    problems.append("a combo is announced")
elif first_combo["stats"]["completed"] != 3 or first_combo["streak"] != 3:
    problems.append(f"the combo comes with the fourth order, after three quick successes: {first_combo['stats']}")
elif first_combo["voice"] is None or "Combo" not in first_combo["voice"]:
    problems.append(f"the administrator cheers the combo: {first_combo['voice']}")
completions = [i for i in range(1, len(lines)) if lines[i]["stats"]["completed"] > lines[i - 1]["stats"]["completed"]]
# The till rings 2 s after a success: look at the successes the script ran long enough to hear.
heard = [a for a in completions if a + 25 < len(lines)]
for a, b in zip(heard, (completions + [len(lines)])[1:len(heard) + 1]):
    if not any(s["sound"] == "Till" for s in lines[a:b]):
        problems.append(f"the till rings after the success seen at line {a}")
if len(completions) < 4:
    problems.append(f"the bot completes orders ({len(completions)} seen)")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: combo announced with {first_combo['stats']['completed']} done, till after {len(completions)} successes")
CHECK
