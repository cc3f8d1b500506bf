#!/bin/sh
# A new game taps the ad-locked Dango, accepts the offer and waits the sponsor break: Dango is
# unlocked, and still unlocked after a restart. With --ads show-fails the break never plays, the
# dialog stays open and Dango stays locked. The bot told to watch videos accepts the offer.
# usage: ad_unlock.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first_start="$(cat "$(dirname "$0")/new_player.script")
state
tap Canvas/ItemPanel/Japanese/Carbs/Buttons/Dango
wait 1
state
tap Canvas/WatchAdsWindow/Panel/Yes
wait 2
state
wait 4
state
wait 6
quit"
printf '%s\n' "$first_start" | "$game" --headless --no-tutorials --data-dir "$work/data" --script - > "$work/watch.jsonl" 2> "$work/err"
printf 'wait 5\nstate\nquit\n' | "$game" --headless --no-tutorials --data-dir "$work/data" --script - > "$work/restart.jsonl" 2>> "$work/err"
printf '%s\n' "$first_start" | "$game" --headless --no-tutorials --ads show-fails --data-dir "$work/fails" --script - \
    > "$work/fails.jsonl" 2>> "$work/err"
{
    cat "$(dirname "$0")/new_player.script"
    printf 'tap Canvas/ItemPanel/Japanese/Carbs/Buttons/Dango\nbot on watch-ads\nwait 7\nstate\nquit\n'
} | "$game" --headless --no-tutorials --data-dir "$work/bot" --script - > "$work/bot.jsonl" 2>> "$work/err"
python3 - "$work" <<'CHECK'
import json, os, sys
work = sys.argv[1]
def states(name):
    return [json.loads(l) for l in open(os.path.join(work, name)) if l.startswith("{")]
problems = []
def expect(ok, what, state):
    if not ok:
        problems.append(f"{what}: {json.dumps(state.get('ads'))} {state.get('unlockedItems')}")
before, asked, playing, after = states("watch.jsonl")
expect("Dango" not in before["unlockedItems"], "a new game starts with Dango locked", before)
expect(asked["ads"]["dialog"] and asked["ads"]["pending"] == 1, "the tap opens the offer", asked)
expect(playing["ads"]["breakPlaying"] and 0 < playing["ads"]["breakProgress"] < 1,
       "the break plays after yes", playing)
expect("Dango" not in playing["unlockedItems"], "nothing is given before the break ends", playing)
expect("Dango" in after["unlockedItems"] and not after["ads"]["dialog"]
       and after["ads"]["lastNotice"] == "closed", "the finished break unlocks Dango", after)
(restarted,) = states("restart.jsonl")
expect("Dango" in restarted["unlockedItems"], "Dango stays unlocked after a restart", restarted)
fails = states("fails.jsonl")
last = fails[-1]
expect(last["ads"]["mode"] == "show-fails" and last["ads"]["dialog"] and last["ads"]["pending"] == 1
       and not last["ads"]["breakPlaying"], "with show-fails the offer stays open after yes", last)
expect("Dango" not in last["unlockedItems"], "with show-fails Dango stays locked", last)
(by_bot,) = states("bot.jsonl")
expect("Dango" in by_bot["unlockedItems"], "the bot told to watch accepts the offer", by_bot)
if problems:
    print("\n".join(problems))
    sys.exit(1)
print("ok: Dango earned by a break and kept; show-fails keeps it locked")
CHECK
