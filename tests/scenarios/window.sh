# Sourced by the window scenarios (not run on its own).

# Runs the calling script again (the arguments after the screen) under an Xvfb display of its own
# with a screen of the given size, searched from a number of its own so parallel runs do not
# collide; returns at once when a display is already there.
own_display() {
    screen="$1"
    shift
    [ -n "${DISPLAY:-}" ] && return 0
    exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 $screen" "$@"
}

# Starts $game in a window with these arguments and a data folder in a fresh $work folder, sets
# $window to its window, and on exit ends the game and removes $work.
start_game() {
    work=$(mktemp -d)
    "$game" "$@" --data-dir "$work/data" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
    window=$(xdotool search --sync --onlyvisible --name "Kotori Bento" | head -n 1)
}
