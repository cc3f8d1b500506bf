#!/bin/sh
# Leaving keeps the last seconds of play: the save holds the bot's last payout at the end of a
# run, and after SIGTERM in the middle of one (the game ends its frame, saves and says so).
# usage: exit_save.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
pid=""
"$game" --headless --bot --days 1 --seed 1 --data-dir "$work/end" > "$work/end.jsonl"

"$game" --headless --bot --days 1000 --seed 1 --data-dir "$work/term" > "$work/term.jsonl" \
    2> "$work/term.err" &
pid=$!
waited=0
until [ "$(wc -l < "$work/term.jsonl")" -ge 1 ]; do
    sleep 0.2
    waited=$((waited + 1))
    [ $waited -lt 600 ] || { echo "no day was played within 120 s"; exit 1; }
done
kill -TERM $pid
status=0
wait $pid || status=$?
pid=""
python3 - "$work" "$status" <<'CHECK'
import json, sys
work, status = sys.argv[1], int(sys.argv[2])
problems = []
for run in ("end", "term"):
    summary = json.loads(open(f"{work}/{run}.jsonl").read().splitlines()[-1])
    save = json.load(open(f"{work}/{run}/SaveGame/savegame.save"))
    if (save["playerMoney"], save["playerLevel"]) != (summary["money"], summary["level"]):
        problems.append(f"{run}: the save holds money {save['playerMoney']} and level "
                        f"{save['playerLevel']}, the run ended with {summary}")
if status != 128 + 15:
    problems.append(f"SIGTERM ends with status 143, not {status}")
err = open(f"{work}/term.err").read()
if "stopped by signal 15; the progress is saved" not in err:
    problems.append(f"SIGTERM is reported: {err[-500:]}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok")
CHECK
