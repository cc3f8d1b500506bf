#!/bin/sh
# An ad-locked decoration is earned through the sponsor break: accepted, the break plays and the
# polka bento box is unlocked; declined, it stays locked.
# usage: scenery_ad_unlock.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ask="$(cat "$(dirname "$0")/new_player.script")
tap Canvas/SideMenu/Scenery
wait 0.6
tap Canvas/CustomizationWindow/Panel/Shop
wait 0.6
tap Canvas/SceneryShopWindow/Panel/Pages/Bento/PolkaBento/Buy
wait 1"
printf '%s\ntap Canvas/WatchAdsWindow/Panel/Yes\nwait 7\nstate\nquit\n' "$ask" |
    "$game" --headless --no-tutorials --data-dir "$work/watch" --script - > "$work/watch.jsonl" 2> "$work/err"
printf '%s\ntap Canvas/WatchAdsWindow/Panel/No\nwait 1\nstate\nquit\n' "$ask" |
    "$game" --headless --no-tutorials --data-dir "$work/decline" --script - > "$work/decline.jsonl" 2>> "$work/err"
if grep -q '^line ' "$work/err"; then grep '^line ' "$work/err"; exit 1; fi
grep -q '"unlocked":\[[^]]*"PolkaBento(Clone)"' "$work/watch.jsonl" ||
    { echo "the break did not unlock the polka bento box"; exit 1; }
if grep -q '"unlocked":\[[^]]*"PolkaBento(Clone)"' "$work/decline.jsonl"; then
    echo "a declined offer unlocked the polka bento box"; exit 1
fi
echo "ok: the break earns the polka bento box, a refusal does not"
