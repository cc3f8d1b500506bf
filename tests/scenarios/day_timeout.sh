#!/bin/sh
# A day left alone: F3 opens it and every order times out. The state lines show orders drawn
# with customers, the late warning, 5 % of the day lost per failure, and END right after the
# DELIVERING that follows the end of the day timer.
# usage: day_timeout.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo "wait 6"
    echo "press F3"
    i=0
    while [ $i -lt 700 ]; do echo "wait 0.1"; echo "state"; i=$((i + 1)); done
} > "$work/script.txt"
"$game" --headless --no-tutorials --seed 1 --data-dir "$work/data" --script "$work/script.txt" > "$work/states.jsonl" 2> "$work/log.txt"
python3 - "$work/states.jsonl" <<'CHECK'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
problems = []
preparing = [s for s in lines if s["gameState"] == "PREPARING" and not s["endDay"]]
if not preparing or any(s["customer"] is None or not s["order"]["items"] for s in preparing):
    problems.append("every order being prepared has items and a customer")
if not any(s["order"]["late"] for s in lines):
    problems.append("the late warning shows")
failures = 0
for before, after in zip(lines, lines[1:]):
    if after["stats"]["failed"] > before["stats"]["failed"]:
        failures += 1
        # The timer also runs for up to 0.1 s at 0.8 between the two lines.
        lost = before["gameTimer"] - after["gameTimer"]
        if not (0.05 * before["gameTimer"] - 0.01 <= lost <= 0.05 * before["gameTimer"] + 0.09):
            problems.append(f"a failure takes 5 % of {before['gameTimer']:.2f} s, not {lost:.2f} s")
if failures < 1 or lines[-1]["stats"]["completed"] != 0:
    problems.append(f"orders time out ({failures} failures seen)")
after_end = [s["gameState"] for s in lines if s["endDay"]]
if "BEGGINING" in after_end or not after_end or after_end[-1] != "END":
    problems.append(f"after the day timer ends the day goes to END: {sorted(set(after_end))}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {failures} orders timed out, the day ended with {lines[-1]['gameTimer']:.2f} s on the timer")
CHECK
