#!/bin/sh
# Lets the bot play in the real window under Xvfb and keeps a burst of screenshots, from which
# the combo and delivery cue pictures of docs/screenshots/ are picked by eye.
# usage: bot_burst.sh KOTORI_BENTO OUT_DIR [SECONDS]
set -eu
game="$1"
out="$2"
seconds="${3:-24}"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 800x1000x24" "$0" "$@"
fi
mkdir -p "$out"
data=$(mktemp -d)
"$game" --bot --no-tutorials --seed 1 --data-dir "$data" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT
window=$(xdotool search --sync --onlyvisible --name "Kotori Bento" | head -n 1)
i=0
while [ $i -lt $((seconds * 4)) ]; do
    import -window "$window" "$out/burst-$(printf %03d $i).png"
    sleep 0.25
    i=$((i + 1))
done
