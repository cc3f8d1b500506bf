#!/bin/sh
# The CPU the windowed game takes at rest, or while the bot plays, under Xvfb.
# Usage: window_at_rest.sh BINARY [first-start|closed-shop|bot] [software|default]
#   first-start  a new player's first start: the language window over the news (the default)
#   closed-shop  a player who chose English and asked not to see the news again: the shop before
#                its day opens
#   bot          the bot playing from a first start, for comparison with a busy shop
#   software     SDL's software renderer (SDL_RENDER_DRIVER=software, the default)
#   default      whatever renderer SDL picks (Mesa's llvmpipe under Xvfb)
# Prints the process's CPU time over 10 s, from 6 s after the start, as a share of one core, and
# its peak resident memory.
set -eu
bin=$(realpath "$1")
screen=${2:-first-start}
renderer=${3:-software}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 800x1400x24" "$0" "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ "$screen" = closed-shop ]; then
    "$bin" --headless --no-tutorials --data-dir "$data" \
        --script "$(dirname "$0")/closed_shop.script" >/dev/null 2>&1
fi
if [ "$renderer" = software ]; then export SDL_RENDER_DRIVER=software; fi
bot=""
if [ "$screen" = bot ]; then bot=--bot; fi
"$bin" --no-tutorials $bot --data-dir "$data" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 6
before=$(ticks)
sleep 10
after=$(ticks)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v kb="$peak" -v s="$screen" -v r="$renderer" \
    'BEGIN { printf "%s %s: %.3f cores, peak %.0f MB\n", s, r, t / hz / 10, kb / 1024 }'
