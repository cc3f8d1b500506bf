#!/bin/sh
# Plays an instrumented build of the game headless, to record the profile that a Release build
# with KB_PGO is optimised with (cmake/ProfileGuided.cmake): the bot's days with and without the
# tutorials, and a start to the shop. Nothing is played again while the profile is of this very
# binary.
# Usage: train_profile.sh BINARY PROFILE_FOLDER
set -eu
bin=$1
profile=$2
stamp=$profile/trained
if [ -f "$stamp" ] && [ "$stamp" -nt "$bin" ]; then exit 0; fi
# Counts add up over runs: an older binary's must not mix in.
rm -rf "$profile"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The game's log stays out of the build's output unless a run fails.
play() {
    if ! "$bin" --headless "$@" >/dev/null 2>"$data/log"; then
        cat "$data/log" >&2
        echo "train_profile.sh: kotori-bento --headless $* failed" >&2
        exit 1
    fi
}
for seed in 1 2 3; do
    for tutorials in "" --no-tutorials; do
        play --bot --days 10 --seed "$seed" $tutorials --data-dir "$data/bot$seed$tutorials"
    done
done
printf 'frames 150\nstate\nquit\n' >"$data/start.txt"
play --script "$data/start.txt" --data-dir "$data/start"
touch "$stamp"
