# Sourced by the crash scenarios. kill_during GAME DATA SCRIPT ROUND runs the game headless on a
# data folder with a script and kills it with SIGKILL after 0.5 to 4.5 seconds of wall time (a
# moment drawn from the round): before, during and after its first writes.
kill_during() {
    "$1" --headless --no-tutorials --data-dir "$2" --script "$3" > /dev/null 2>&1 &
    kill_pid=$!
    sleep "$(awk -v s="$4$$" 'BEGIN { srand(s); printf "%.2f", 0.5 + rand() * 4 }')"
    kill -9 "$kill_pid" 2>/dev/null || true
    wait "$kill_pid" 2>/dev/null || true
}

# nothing_set_aside DATA ROUND LOG fails the scenario when a file of the save folder could not be
# read after a kill (the game sets such a file aside as unreadable).
nothing_set_aside() {
    if ls "$1/SaveGame" | grep -q 'unreadable'; then
        echo "round $2: a file could not be read after the kill:"; ls "$1/SaveGame"; cat "$3"; exit 1
    fi
}

# kill_rounds ROUNDS GAME DATA SCRIPT CHECK plays ROUNDS rounds of kill_during, each followed by
# `CHECK ROUND`, which reads the data folder at the next start and fails the scenario if it must.
kill_rounds() {
    round=0
    while [ "$round" -lt "$1" ]; do
        kill_during "$2" "$3" "$4" "$round"
        "$5" "$round"
        round=$((round + 1))
    done
}
