#!/usr/bin/env python3
"""Kills a bot run with SIGKILL at random moments, again and again on one data folder, and checks
after each kill that a restart loads the last complete progress.

usage: crashtest.py KOTORI_BENTO [--trials N] [--seed S] [--keep DIR]

Each trial starts the game on the same data folder (so the progress grows from trial to trial):
every other trial `--headless --bot` (the save and the preferences), the others a script that
edits the mini room and makes relaxed bentos (their files, and the save). It kills the game after
a random time, in about a third of the trials also kills the next start while it recovers the
files (promoting a temporary file, setting files aside), and then:
  - every file the game writes that is present is whole: savegame.save, preferences.json,
    MiniRoom.save and RelaxedBentos.save parse completely (a temporary or ".writing" file may be
    cut short: that is what they are for);
  - nothing was set aside as unreadable;
  - the expected progress is that of temp.save when it parses completely (the newer, complete
    copy), else of savegame.save; likewise the room and the relaxed bentos with their own
    temporary files;
  - a restarted game reports exactly that money and experience, and experience never goes back;
    it has as many objects in the room, and (once the relaxed window opens) as many foods in the
    relaxed bentos, as those files hold.
The folder starts with a save of some progress (money 500, experience 900), so that even runs
too short for a day's payout have progress to lose.
Prints one line per trial and a summary; exits 1 on the first trial that loses progress.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time


# A complete save as the game writes it, with the progress the first trial starts from.
STARTING_SAVE = {
    "playerMoney": 500, "playerXP": 900, "playerLevel": 5, "selectedAdmin": "Amiru(Clone)",
    "selectedAdminOutfit": 0, "selectFoodMenu": "Japanese",
    "itemsUnlocked": ["Gohan,True", "Onigiri,True", "Karaage,True", "Carrot,True", "Matcha,True"],
    "galleryPicturesUnlocked": [], "administratorsUnlocked": ["Amiru(Clone),True"],
    "administratorsOutfitsUnlocked": ["Amiru(Clone)-0:True|1:False|2:False|"],
    "scenaryCustomizationUnlocked": [], "scenaryCustomizationSelectedObjects": [],
}


# The room's controls and the relaxed window, as the scenario tests drive them.
ROOM = "Canvas/MiniRoomWindow/Panel"
RELAXED = "Canvas/RelaxedWindow/Panel"
FOODS = "Canvas/RelaxedWindow/ItemsPlace/ItemPanel/Japanese/Carbs/Buttons"
# A player's first steps (taps that find nothing to tap, once done, are reported and skipped).
FIRST_STEPS = ("wait 6\ntap Canvas/LanguageWindow/Panel/English\nwait 2.5\n"
               "tap Canvas/LanguageWindow/Panel/Close\nwait 1\ntap Canvas/NewsWindow/Panel/Close\n"
               "wait 1\n")


def editing_script(rng):
    """Places a sofa and moves it while the room writes its file every 5 seconds, then makes
    relaxed bentos, each finished one writing the collection."""
    lines = [FIRST_STEPS, "tap Canvas/SideMenu/MiniRoom\nwait 0.5\n",
             f"tap {ROOM}/Controls/Palette/Furniture/Sofa\n"]
    # Long enough in game time that a release build is still at it when the kill comes.
    for _ in range(60):
        lines.append(f"drag {ROOM}/RoomArea/Room/Sofa {rng.randint(-60, 60)} "
                     f"{rng.randint(-60, 60)}\nwait 2.6\n")
    lines.append(f"tap {ROOM}/Close\nwait 1\ntap Canvas/SideMenu/Relaxed\nwait 1\n")
    for i in range(2000):
        food = rng.choice(["Gohan", "Onigiri"])
        lines.append(f"tap {RELAXED}/Slots/Slot{i % 8 + 1}\nwait 0.3\ntap {FOODS}/{food}\n"
                     f"wait 0.2\ntap {RELAXED}/MakeBentoWindow/Panel/Done\nwait 0.3\n")
    return "".join(lines)


def parses(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def expected_progress(save_folder):
    """The progress a load must restore: a complete temp.save wins over savegame.save."""
    for name in ("temp.save", "savegame.save"):
        record = parses(os.path.join(save_folder, name))
        if isinstance(record, dict):
            return name, record.get("playerMoney", 0), record.get("playerXP", 0)
    return None, 0, 100  # a new game: no money, the scene's 100 experience


def expected_file(save_folder, name, temp):
    """What a load must read of one of the files: a complete temporary file wins."""
    for candidate in (temp, name):
        record = parses(os.path.join(save_folder, candidate))
        if isinstance(record, dict):
            return record
    return None


def room_objects(save_folder):
    record = expected_file(save_folder, "MiniRoom.save", "MiniRoomTemp.save")
    return len(record.get("objectsInScene", [])) if record else 0


def relaxed_foods(save_folder):
    record = expected_file(save_folder, "RelaxedBentos.save", "RelaxedBentosTemp.save")
    if not record:
        return 0
    return sum(len(slot.get("foodsInBento", [])) for slot in record.get("bentoSlots", []))


def files_at_kill(data):
    """The game's files present after the kill, by name, and which were cut short."""
    present, cut = [], []
    for root, _, names in os.walk(data):
        for name in names:
            present.append(name)
            if name.endswith(".writing") or name == "temp.save":
                if parses(os.path.join(root, name)) is None:
                    cut.append(name)
    return present, cut


def kill_during_recovery(game, data, rng):
    """Starts the game on the folder and kills it within its first moments, while it loads."""
    start = subprocess.Popen([game, "--headless", "--script", "-", "--data-dir", data],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    start.stdin.write(b"wait 6\nquit\n")
    start.stdin.flush()
    time.sleep(rng.uniform(0.02, 1.5))
    start.send_signal(signal.SIGKILL)
    start.wait()


def restart_state(game, data):
    # The relaxed bentos are read when their window first opens; until a player has chosen a
    # language the tap finds the language window in the way and is reported (status 1).
    script = (f"wait 6\nstate\ntap Canvas/NewsWindow/Panel/Close\nwait 1\n"
              f"tap Canvas/SideMenu/Relaxed\nwait 1\nstate\nquit\n")
    run = subprocess.run([game, "--headless", "--script", "-", "--data-dir", data, "--seed", "1"],
                         input=script, capture_output=True, text=True, timeout=300)
    lines = [l for l in run.stdout.splitlines() if l.startswith("{")]
    if run.returncode not in (0, 1) or not lines:
        raise RuntimeError(f"the restart failed ({run.returncode}): {run.stderr[-2000:]}")
    return json.loads(lines[0]), json.loads(lines[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--trials", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="use and keep this data folder")
    parser.add_argument("--longest", type=float, default=6.0,
                        help="longest run before the kill, in seconds")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    data = args.keep or tempfile.mkdtemp(prefix="kb-crash-")
    os.makedirs(data, exist_ok=True)
    save_folder = os.path.join(data, "SaveGame")
    script = os.path.join(tempfile.mkdtemp(prefix="kb-crash-script-"), "editing.txt")
    if not os.path.exists(os.path.join(save_folder, "savegame.save")):
        os.makedirs(save_folder, exist_ok=True)
        with open(os.path.join(save_folder, "savegame.save"), "w", encoding="utf-8") as f:
            json.dump(STARTING_SAVE, f, indent=2)
    tally = {"trials": 0, "editing": 0, "kills": 0, "recoveryKills": 0, "cutShort": 0,
             "tempPromoted": 0, "relaxedCompared": 0, "lost": 0}
    last_xp = expected_progress(save_folder)[2]
    try:
        for trial in range(1, args.trials + 1):
            editing = trial % 2 == 0
            seed = str(rng.randrange(1 << 30))
            if editing:
                # From a file: written through a pipe, the script would be taken in only as
                # fast as it is played, and the kill would come after its end.
                with open(script, "w", encoding="utf-8") as f:
                    f.write(editing_script(rng))
                game = subprocess.Popen(
                    [args.game, "--headless", "--no-tutorials", "--script", script, "--data-dir",
                     data, "--seed", seed],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            else:
                game = subprocess.Popen(
                    [args.game, "--headless", "--bot", "--days", "100000", "--data-dir", data,
                     "--seed", seed],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                time.sleep(rng.uniform(0.05, args.longest))
            finally:
                killed = game.poll() is None
                if killed:
                    game.send_signal(signal.SIGKILL)
                game.wait()
            present, cut = files_at_kill(data)
            source, money, xp = expected_progress(save_folder)
            problems = []
            for whole in ("savegame.save", "preferences.json", "MiniRoom.save",
                          "RelaxedBentos.save"):
                path = os.path.join(save_folder if whole.endswith(".save") else data, whole)
                if os.path.exists(path) and parses(path) is None:
                    problems.append(f"{whole} is not whole")
            unreadable = [n for n in present if ".unreadable" in n]
            if unreadable:
                problems.append(f"set aside as unreadable: {unreadable}")
            recovery_kill = rng.random() < 0.3
            if recovery_kill:
                kill_during_recovery(args.game, data, rng)
            objects, foods = room_objects(save_folder), relaxed_foods(save_folder)
            state, opened = restart_state(args.game, data)
            placed = len(state.get("miniRoom", {}).get("objects", []))
            if placed != objects:
                problems.append(f"the restart's room has {placed} objects, its file {objects}")
            relaxed = opened.get("relaxed", {})
            if relaxed.get("loaded"):
                made = sum(len(items) for slot in relaxed.get("slots", [])
                           for items in slot.get("items", {}).values())
                if made != foods:
                    problems.append(f"the restart's relaxed bentos hold {made} foods, "
                                    f"their file {foods}")
            if not state.get("gameLoaded"):
                problems.append("the restart did not finish loading")
            if (state.get("money"), state.get("xp")) != (money, xp):
                problems.append(f"restart has money {state.get('money')} and experience "
                                f"{state.get('xp')}, the last complete progress ({source}) "
                                f"has {money} and {xp}")
            if xp < last_xp:
                problems.append(f"experience went back from {last_xp} to {xp}")
            last_xp = max(last_xp, xp)
            tally["trials"] += 1
            tally["editing"] += editing
            tally["relaxedCompared"] += bool(relaxed.get("loaded"))
            tally["kills"] += killed
            tally["recoveryKills"] += recovery_kill
            tally["cutShort"] += bool(cut)
            tally["tempPromoted"] += source == "temp.save"
            print(f"trial {trial} ({'editing' if editing else 'bot'}): "
                  f"{'killed' if killed else 'ended'}"
                  f"{', killed again while loading' if recovery_kill else ''}, "
                  f"cut short: {cut or 'none'}, "
                  f"progress from {source or 'no file'}: money {money}, experience {xp}, "
                  f"room objects {objects}, relaxed foods {foods}"
                  + (f"; LOST: {'; '.join(problems)}" if problems else ""), flush=True)
            if problems:
                tally["lost"] += 1
                break
    finally:
        shutil.rmtree(os.path.dirname(script), ignore_errors=True)
        if not args.keep:
            shutil.rmtree(data, ignore_errors=True)
    print(json.dumps(tally))
    return 1 if tally["lost"] else 0


if __name__ == "__main__":
    sys.exit(main())
