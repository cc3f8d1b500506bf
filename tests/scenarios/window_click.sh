#!/bin/sh
# The real window under Xvfb: it draws the scene, and a pointer click on a button runs the
# button's action (here: showing a red panel).
# usage: window_click.sh KOTORI_BENTO SCENE_FILE [SCREENSHOT_DIR]
set -eu
game="$1"
scene="$2"
shots="${3:-}"
. "$(dirname "$0")/window.sh"
own_display 900x900x24 "$0" "$@"
start_game --scene "$scene"
sleep 1

# Colour of one pixel of the window, as "r,g,b" from 0 to 255.
pixel() {
    import -window "$window" "$work/shot.png"
    convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# The panel's pixel once it matches the extended pattern $1. On a busy machine a frame may come
# late: give it a few seconds, then hand back the last colour seen.
settle() {
    tries=0
    while seen=$(pixel 225 125); ! echo "$seen" | grep -Eq "$1"; do
        tries=$((tries + 1))
        [ $tries -lt 30 ] || break
        sleep 0.5
    done
    echo "$seen"
}
# The panel sits at canvas (360, 200): the 450 x 800 window shows the canvas at 0.625.
before=$(settle '^2[0-9]{2},2[0-9]{2},2[0-9]{2}$')
[ -n "$shots" ] && cp "$work/shot.png" "$shots/window-before.png"
case "$before" in 2[0-9][0-9],2[0-9][0-9],2[0-9][0-9]) ;; *) echo "the window does not draw the backdrop: $before"; exit 1 ;; esac

xdotool mousemove --window "$window" 225 400 click 1
after=$(settle '^2[0-9]{2},[0-9]{1,2},[0-9]{1,2}$')
[ -n "$shots" ] && cp "$work/shot.png" "$shots/window-after.png"
case "$after" in 2[0-9][0-9],[0-9],[0-9]|2[0-9][0-9],[0-9][0-9],[0-9][0-9]) ;; *) echo "the click did not show the panel: $after"; exit 1 ;; esac
echo "ok: backdrop $before, after the click $after"
