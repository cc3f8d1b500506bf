#!/bin/sh
# A balance report of three seeded games for each of two profiles side by side: each game plays
# as the same seed and profile do on their own (at the report's 30 frames a second), and the report holds a row per game and day,
# the unlocks, the charts and the page.
# usage: bot_runs.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --headless --bot --days 2 --runs 3 --seed 5 --profile perfect,casual \
    --data-dir "$work/report" > "$work/summary.json"
"$game" --headless --bot --days 2 --seed 6 --profile casual --fps 30 --data-dir "$work/alone" \
    > "$work/alone.jsonl"
python3 - "$work" <<'CHECK'
import csv, json, os, sys, xml.dom.minidom
work = sys.argv[1]
folder = os.path.join(work, "report", "balance")
summary = json.load(open(os.path.join(work, "summary.json")))
rows = list(csv.DictReader(open(os.path.join(folder, "balance.csv"))))
problems = []
if summary["runs"] != 3 or summary["daysPlayed"] != 12 or summary["profiles"] != ["perfect", "casual"]:
    problems.append(f"three games of two days for two profiles: {summary}")
want = [(p, s, d) for p in ("casual", "perfect") for s in "567" for d in "12"]
if sorted((r["profile"], r["seed"], r["day"]) for r in rows) != want:
    problems.append(f"a row per profile, seed and day: {[(r['profile'], r['seed'], r['day']) for r in rows]}")
alone = [json.loads(l) for l in open(os.path.join(work, "alone.jsonl"))][:-1]
second = [r for r in rows if r["seed"] == "6" and r["profile"] == "casual"]
for day, row in zip(alone, second):
    if (int(row["served"]), int(row["money"]), row["difficulty"]) != \
            (day["completed"], day["money"], day["difficulty"]):
        problems.append(f"seed 6 plays as on its own: {row} against {day}")
if any(r["for_sale"] != "-1" for r in rows if r["profile"] == "perfect"):
    problems.append("the perfect player never shops")
unlocks = list(csv.DictReader(open(os.path.join(folder, "unlocks.csv"))))
for u in unlocks:
    if u["profile"] != "casual" or not u["name"]:
        problems.append(f"only the casual player unlocks things: {u}")
chart = xml.dom.minidom.parse(os.path.join(folder, "balance.svg"))
if len(chart.getElementsByTagName("polyline")) != 4 * 2:
    problems.append("the charts draw a median for each profile")
page = open(os.path.join(folder, "balance.html")).read()
for part in ("<svg", "What a day pays at each difficulty", "Where progress stalls"):
    if part not in page:
        problems.append(f"the page holds {part}")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"ok: {summary}")
CHECK
