#!/bin/sh
# The window's shape under Xvfb: --window opens it at a size, F11's choice is stored and the next
# start opens the same way, and --fullscreen or --window choose for one start only. (Xvfb has no
# window manager to resize a fullscreen window: the game's log says how it opened.)
# usage: window_shape.sh KOTORI_BENTO SCENE_FILE
set -eu
game="$1"
scene="$2"
. "$(dirname "$0")/window.sh"
own_display 1000x1100x24 "$0" "$@"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

# How many starts have said how they open the window.
openings() {
    n=$(grep -c "The window opens" "$work/data/kotori-bento.log" 2>/dev/null || true)
    echo "${n:-0}"
}
# Starts the game on the data folder kept between starts; sets $window. The window shows before
# the game has read its preferences, so this waits for the start's own word on how it opened.
start() {
    before=$(openings)
    "$game" --scene "$scene" --data-dir "$work/data" "$@" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "Kotori Bento" | head -n 1)
    tries=0
    while [ "$(openings)" = "$before" ]; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "the game never said how it opened the window"
        sleep 0.1
    done
    sleep 1
}
# Ends the game as a logout would; it stores its preferences on the way out.
stop() {
    kill -TERM $pid
    wait $pid || true
    pid=""
}
# Through the X server's own input, as a keyboard would (the key goes where the pointer is).
press_f11() {
    xdotool mousemove --window "$window" 10 10 key F11
    sleep 1
}
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
# How the last start opened the window, from its log.
opened() { sed -n 's/.*The window opens //p' "$work/data/kotori-bento.log" | tail -n 1; }
stored() { sed -n 's/.*"fullscreen": *\([0-9]\).*/\1/p' "$work/data/preferences.json"; }

start --window 600x900
[ "$(size)" = "600x900" ] || fail "--window 600x900 opened a window of $(size)"
[ "$(opened)" = "as a window" ] || fail "--window opened the window $(opened)"
press_f11
stop
[ "$(stored)" = 1 ] || fail "F11's choice is not stored: $(cat "$work/data/preferences.json")"

start
[ "$(opened)" = "in fullscreen" ] || fail "after F11 the next start opened the window $(opened)"
press_f11
stop
[ "$(stored)" = 0 ] || fail "leaving fullscreen is not stored: $(cat "$work/data/preferences.json")"

start
[ "$(opened)" = "as a window" ] || fail "after F11 again the window opened $(opened)"
[ "$(size)" = "450x800" ] || fail "the window opened at $(size), not 450x800"
stop
start --fullscreen
[ "$(opened)" = "in fullscreen" ] || fail "--fullscreen opened the window $(opened)"
stop
[ "$(stored)" = 0 ] || fail "--fullscreen changed the stored choice: $(cat "$work/data/preferences.json")"
echo "ok: --window, F11 remembered, --fullscreen for one start"
