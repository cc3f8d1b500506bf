#!/bin/sh
# A player fills every order by tapping the food buttons, paging as needed, until an order of
# seven items comes (the most a bento holds: 2 carbs, 2 protein, 2 vegetables, 1 drink). Every
# item of it shows in the order bubble, each tap ticks one off, and the seventh delivers it.
# usage: order_seven.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"CurrentLanguage": "English", "tutorial": 1, "tutorialAdminWindow": 1, "tutorialPurchaseWindow": 1,
"tutorialCustomizeWindow": 1, "dontShowNewsScreenAgain": 1}' > "$work/data/preferences.json"
PYTHONPATH="$(dirname "$0")" python3 - "$game" "$work/data" <<'CHECK'
import sys
from kb_drive import Game

PANEL = "Canvas/ItemPanel/Japanese"
game = Game(sys.argv[1], sys.argv[2], "--no-tutorials", "--seed", "7")
printed, s = game.output("wait 6", f"nodes {PANEL}")
# The panel's tree: pages (Carbs, Protein...) two spaces in, their food buttons six.
part_of, page = {}, None
for line in printed[1:]:
    name = line.strip().split(" ")[0]
    depth = (len(line) - len(line.lstrip(" "))) // 2
    if depth == 1:
        page = name
    elif depth == 3 and "ItemButton" in line:
        part_of[name] = page


def in_bento(state):
    return sum(len(v) for v in state["bento"].values())


def tap_item(name, state):
    """Taps a food button, turning the pages until its page shows; the state after the tap."""
    before = in_bento(state)
    for _ in range(4):
        state = game.state(f"tap {PANEL}/{part_of[name]}/Buttons/{name}")
        if in_bento(state) > before or state["stats"]["completed"] > s["stats"]["completed"]:
            return state
        game.run(f"tap {PANEL}/Next")
    return None


problems = []
s = game.state("tap Canvas/SignHolder/Sign", "wait 1", "tap Canvas/StartDayWindow/Panel/Go", "wait 1")
served, seven = 0, None
while seven is None and s["gameState"] != "END" and served < 60:
    if s["gameState"] != "PREPARING" or s["order"]["failed"]:
        s = game.state("wait 0.2")
        continue
    items = s["order"]["items"]
    shown = [slot["picture"] for slot in s["orderView"] if slot["picture"]]
    if len(shown) != sum(1 for i in items if i):
        problems.append(f"the bubble shows {shown} of the order {items}")
    completed = s["stats"]["completed"]
    for n, name in enumerate(i for i in items if i):
        after = tap_item(name, s)
        if after is None:
            problems.append(f"the button of {name} could not be tapped")
            break
        s = after
        placed = sum(slot["placed"] for slot in s["orderView"])
        if s["stats"]["completed"] == completed and placed != n + 1:
            problems.append(f"{n + 1} items placed, {placed} ticked off: {s['orderView']}")
    if s["stats"]["completed"] != completed + 1:
        problems.append(f"the filled order {items} was not delivered: {s['stats']}")
        break
    served += 1
    if len([i for i in items if i]) == 7:
        seven = items
    s = game.state("wait 2.5")
errors = game.finish()
if seven is None:
    problems.append(f"no order of seven items in the {served} orders of the day (seed 7)")
if problems:
    print("\n".join(problems[:10]))
    sys.exit(1)
print(f"ok: order {served} of the day held seven items, {seven}, all shown, ticked off and delivered")
CHECK
