#!/bin/sh
# The real window under Xvfb at 720 x 1280: F9 saves a picture 8 times its size and F10 one 16
# times its size, drawn in tiles and written band by band.
# usage: window_shots.sh KOTORI_BENTO SCENE_FILE
set -eu
game="$1"
scene="$2"
. "$(dirname "$0")/window.sh"
own_display 800x1400x24 "$0" "$@"
# The pictures go into $work, removed at the end: nothing of them stays behind.
start_game --scene "$scene"
xdotool windowsize --sync "$window" 720 1280
xdotool windowfocus --sync "$window"
sleep 1
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "720x1280" ] || { echo "the window is $geometry, not 720x1280"; exit 1; }

# ImageMagick's default policy refuses pictures above 16384 pixels a side, even to read their
# size; this run allows larger ones.
mkdir "$work/policy"
cat > "$work/policy/policy.xml" <<'POLICY'
<policymap>
  <policy domain="resource" name="width" value="32KP"/>
  <policy domain="resource" name="height" value="32KP"/>
</policymap>
POLICY

# Presses a key, waits for the picture (it appears whole, under its own name) and checks its size.
shot() {
    key="$1" file="$work/data/ScreenShots/$2" expected="$3"
    xdotool key "$key"
    waited=0
    while [ ! -f "$file" ]; do
        [ "$waited" -lt 600 ] || { echo "$key saved no $2"; ls -la "$work/data/ScreenShots"; exit 1; }
        sleep 1
        waited=$((waited + 1))
    done
    size=$(MAGICK_CONFIGURE_PATH="$work/policy" identify -ping -format '%w x %h' "$file")
    [ "$size" = "$expected" ] || { echo "$key saved $size, not $expected"; exit 1; }
    rm -f "$file"
    echo "ok: $key saved $2 at $size after about $waited s"
}
shot F9 ScreenShot0.png "5760 x 10240"
shot F10 ScreenShot1.png "11520 x 20480"
