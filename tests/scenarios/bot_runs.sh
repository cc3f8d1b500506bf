#!/bin/sh
# A balance report of three seeded games side by side: each game plays as the same seed does on
# its own, and the report holds a row per game and day and a chart.
# usage: bot_runs.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --bot --days 2 --runs 3 --seed 5 --data-dir "$work/report" > "$work/summary.json"
"$game" --headless --bot --days 2 --seed 6 --data-dir "$work/alone" > "$work/alone.jsonl"
python3 - "$work" <<'CHECK'
import csv, json, os, sys, xml.dom.minidom
work = sys.argv[1]
folder = os.path.join(work, "report", "balance")
summary = json.load(open(os.path.join(work, "summary.json")))
rows = list(csv.DictReader(open(os.path.join(folder, "balance.csv"))))
problems = []
if summary["runs"] != 3 or summary["daysPlayed"] != 6:
    problems.append(f"three games of two days: {summary}")
if sorted((r["seed"], r["day"]) for r in rows) != [(s, d) for s in "567" for d in "12"]:
    problems.append(f"a row per seed and day: {[(r['seed'], r['day']) for r in rows]}")
alone = [json.loads(l) for l in open(os.path.join(work, "alone.jsonl"))][:-1]
second = [r for r in rows if r["seed"] == "6"]
for day, row in zip(alone, second):
    if (int(row["served"]), int(row["money"])) != (day["completed"], day["money"]):
        problems.append(f"seed 6 plays as on its own: {row} against {day}")
chart = xml.dom.minidom.parse(os.path.join(folder, "balance.svg"))
if len(chart.getElementsByTagName("polyline")) != 3 * 4:
    problems.append("the chart draws four lines for each game")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {summary}")
CHECK
