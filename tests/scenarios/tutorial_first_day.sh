#!/bin/sh
# A new player's first day, tap by tap: the host's greeting (restarted in each language the
# player picks), the sign, her order, an item added and tapped out again under the pointing hand,
# both timers pointed out and held still until her last line, the rest of the day played, and
# her end-of-day lines once the shop is closed again. A second start shows no tutorial.
# usage: tutorial_first_day.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PYTHONPATH="$(dirname "$0")" python3 - "$game" "$work/data" <<'CHECK'
import sys
from kb_drive import Game

game_path, data = sys.argv[1], sys.argv[2]
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


game = Game(game_path, data, "--seed", "3")
TUTORIAL = "Canvas/Tutorial/DialogueBox"
s = game.state("wait 6")
t = s["tutorial"]
check(s["languageWindow"] and t["firstDay"] == "BeginDay" and t["dialogueShown"] and t["isTutorialTime"],
      f"a first start greets behind the language window: {t}")

# A language picked during the greeting restarts it in that language.
s = game.state("tap Canvas/LanguageWindow/Panel/Portuguese", "wait 3", "tap Canvas/LanguageWindow/Panel/Close", "wait 0.5",
               "tap Canvas/NewsWindow/Panel/Close", "wait 0.5")
check(s["tutorial"]["dialogue"][0].startswith("Oi, meu nome") and s["tutorial"]["dialogueIndex"] == 0,
      f"the greeting restarts in Portuguese: {s['tutorial']}")
s = game.state(f"tap {TUTORIAL}")
check(s["tutorial"]["dialogueIndex"] == 1 and s["tutorial"]["dialogueShown"], "a tap shows the next line")

# Tapping the greeting away does not open the day.
s = game.state(f"tap {TUTORIAL}", f"tap {TUTORIAL}", "wait 2")
check(not s["tutorial"]["dialogueShown"] and s["gameState"] == "STOPPED" and s["tutorial"]["firstDay"] == "BeginDay",
      f"the greeting's last line closes the box and the shop stays closed: {s['gameState']}")
check(game.expect_refused("tap Canvas/SideMenu/Administrators", "not interactable")
      and game.expect_refused("tap Canvas/SideMenu/Gallery", "not interactable"), "the side buttons are locked")

# Changing the language again in the settings greets once more, from the first line.
s = game.state("tap Canvas/SideMenu/Settings", "wait 1", "tap Canvas/SettingsWindow/Panel/Language", "wait 0.5",
               "tap Canvas/LanguageWindow/Panel/Spanish", "wait 3", "tap Canvas/LanguageWindow/Panel/Close", "wait 1")
check(s["tutorial"]["dialogue"][0].startswith("Hola, me llamo") and s["tutorial"]["dialogueIndex"] == 0
      and s["tutorial"]["dialogueShown"], f"the greeting restarts in Spanish: {s['tutorial']}")
# The line that asks for the sign lets the sign itself be tapped, and makes way for its window.
s = game.state(f"tap {TUTORIAL}", f"tap {TUTORIAL}", "tap Canvas/SettingsWindow/Panel/Close", "wait 1")
check(s["tutorial"]["dialogueIndex"] == 2 and s["tutorial"]["dialogueShown"], f"the sign is asked for: {s['tutorial']}")
s = game.state("tap Canvas/SignHolder/Sign", "wait 1")
check(s["windows"]["startDay"] and not s["tutorial"]["dialogueShown"],
      f"a tap on the sign opens the day's window at once: {s['windows']} {s['tutorial']}")
s = game.state("tap Canvas/StartDayWindow/Panel/Go", "wait 3")
t = s["tutorial"]
check(s["gameState"] == "PREPARING" and t["firstDay"] == "ItemAddedToBento" and t["dialogueShown"]
      and t["dialogue"][0].startswith("¿Ves el globo"), f"the host comes as the first customer: {t}")
full_day, full_order = s["dayLenght"], s["order"]["timerMax"]


def timers_held(s):
    return s["gameTimer"] == full_day and s["order"]["timer"] == full_order


check(timers_held(s), f"both timers stand still: {s['gameTimer']}, {s['order']['timer']}")
order = [item for item in s["order"]["items"] if item]
parts = {}
for part in ("Carbs", "Protein", "Vegetables", "Drink"):
    printed, _ = game.output(f"nodes Canvas/ItemPanel/Japanese/{part}/Buttons")
    for line in printed[1:]:
        if line.startswith("  ") and not line.startswith("   "):
            parts[line.split()[0]] = part
page = 0


def tap_item(name):
    global page
    target = ("Carbs", "Protein", "Vegetables", "Drink").index(parts[name])
    while page != target:
        game.run("tap Canvas/ItemPanel/Japanese/Next", "wait 0.3")
        page = (page + 1) % 4
    game.run(f"tap Canvas/ItemPanel/Japanese/{parts[name]}/Buttons/{name}", "wait 0.2")


# The first item, tapped as soon as the host asks for it: the item buttons lock and a pointing
# hand marks the item in the bento.
game.run(f"tap {TUTORIAL}")
first = order[0]
tap_item(first)
printed, s = game.output(f"nodes Canvas/Bento/{parts[first]}Place")
t = s["tutorial"]
check(s["bento"][parts[first]] == [first] and t["dialogueShown"] and t["dialogue"][0].startswith("Si añades"),
      f"adding an item brings the removal lesson: {s['bento']} {t}")
check(any("Indicator(Clone)" in line and "(hidden)" not in line for line in printed),
      f"a pointing hand marks the added item: {printed}")
game.run(f"tap {TUTORIAL}", f"tap {TUTORIAL}")
check(game.expect_refused(f"tap Canvas/ItemPanel/Japanese/{parts[first]}/Buttons/{first}", "not interactable"),
      "the item buttons are locked until the item is taken out")
picture = printed[1].split()[0]
s = game.state(f"tap Canvas/Bento/{parts[first]}Place/{picture}", "wait 0.2")
t = s["tutorial"]
check(s["bento"][parts[first]] == [] and t["firstDay"] == "ItemRemovedBento" and t["dialogueIndex"] == 0,
      f"tapping the marked item takes it out: {s['bento']} {t}")


def shown(path):
    printed, _ = game.output(f"nodes {path}")
    return printed and "(hidden)" not in printed[0]


highlights = []
for _ in range(4):
    highlights.append((shown("Canvas/Order/Timer/Selected"), shown("Canvas/TopBar/DayBar/Selected")))
    game.run(f"tap {TUTORIAL}")
check(highlights == [(False, False), (True, False), (False, True), (False, False)],
      f"the order timer, then the day timer are highlighted: {highlights}")

# Her bento is finished; the next customer brings her last line, and the timers wait for it.
for item in order:
    tap_item(item)
s = game.state("wait 5")
t = s["tutorial"]
check(s["stats"]["completed"] == 1 and t["firstDay"] == "LeaveToUser" and t["isTutorialTime"]
      and t["dialogue"] == [t["dialogue"][0]] and t["dialogueShown"], f"her bento is served and she says goodbye: {t}")
held = game.state("wait 3")
check(held["gameTimer"] == s["gameTimer"] and held["order"]["timer"] == held["order"]["timerMax"],
      "both timers wait for her last line")
s = game.state(f"tap {TUTORIAL}", "wait 2")
t = s["tutorial"]
check(t["firstDay"] == "UserPlay" and not t["isTutorialTime"] and not t["dialogueShown"]
      and s["gameTimer"] < held["gameTimer"] and s["order"]["timer"] < s["order"]["timerMax"],
      f"after her last line a fresh order comes and both timers run: {t} {s['gameTimer']} {s['order']}")

# The rest of the day; at its end the tutorial still runs, and ends when the shop is closed again.
game.run("bot on")
for _ in range(600):
    s = game.state("wait 1")
    if s["windows"]["endOfDay"]:
        break
game.run("bot off")
check(s["gameState"] == "END" and s["tutorial"]["firstDay"] == "UserPlay" and "tutorial" not in s["tutorial"]["stored"],
      f"the day ends with the tutorial still running: {s['gameState']} {s['tutorial']}")
s = game.state("wait 2", "tap Canvas/EndDayScreen/Panel/Nice", "wait 1")
t = s["tutorial"]
check(s["gameState"] == "STOPPED" and t["firstDay"] == "EndOfDay" and t["stored"] == ["tutorial"] and t["dialogueShown"]
      and t["dialogue"][0].startswith("¡Felicidades"), f"closing the shop brings her last lines and stores the tutorial: {t}")
s = game.state(f"tap {TUTORIAL}", f"tap {TUTORIAL}", f"tap {TUTORIAL}", "wait 1")
check(not s["tutorial"]["dialogueShown"], "her last lines close")
errors = game.finish()
check(errors == [e for e in errors if "not interactable" in e] and len(errors) == 3,
      f"every other tap of the first run worked: {errors}")

# A second start: no tutorial, the side buttons work and both timers run from the first order.
game = Game(game_path, data, "--seed", "3")
s = game.state("wait 6", "tap Canvas/NewsWindow/Panel/Close", "wait 0.5", "tap Canvas/SideMenu/Gallery", "wait 1", "tap Canvas/GalleryWindow/Panel/Close", "wait 1",
               "tap Canvas/SignHolder/Sign", "wait 1", "tap Canvas/StartDayWindow/Panel/Go", "wait 4")
t = s["tutorial"]
check(t["firstDay"] == "EndOfDay" and not t["dialogueShown"] and not t["isTutorialTime"]
      and s["gameTimer"] < s["dayLenght"] and s["order"]["timer"] < s["order"]["timerMax"],
      f"a second start has no tutorial and both timers run: {t} {s['gameTimer']} {s['order']}")
check(game.finish() == [], "every tap of the second run worked")
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok: the first day is guided through every step, and only once")
CHECK
