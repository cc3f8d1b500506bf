#!/bin/sh
# Runs the fuzz target of each file reader for SECONDS (default 600), all readers at once, one
# process each, from corpora seeded with the shipped files. Build the targets first:
#   CXX=clang++ CC=clang cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
#       -DKB_FUZZ=ON -DKB_TESTS=OFF -DKB_BENCH=OFF && cmake --build build/fuzz -j 4
# usage: tools/reliability/fuzz.sh [SECONDS] [READER...]
#   READER: Save Preferences Records Translations Scene Script MiniRoom Relaxed Progress (default:
#   all)
# Corpora grow in build/fuzz/corpus/READER, logs go to build/fuzz/logs/READER.log and any input
# that crashes a reader is kept as build/fuzz/crashes/READER/crash-*.
set -eu
cd "$(dirname "$0")/../.."
seconds="${1:-600}"
[ $# -gt 0 ] && shift
readers="${*:-Save Preferences Records Translations Scene Script MiniRoom Relaxed Progress}"
build=build/fuzz
# The save and preference targets write their input to a temporary folder on every run: keep it
# in memory where there is such a folder, so that flushing it to disk does not set the pace.
[ -d /dev/shm ] && export TMPDIR=/dev/shm

seeds() {
    case "$1" in
    Save) echo tests/fuzz/seeds/save ;;
    Preferences) echo tests/fuzz/seeds/preferences ;;
    Records) echo assets/records ;;
    Translations) echo assets/translations ;;
    Scene) echo assets/scenes tests/scenes ;;
    Script) echo tests/fuzz/seeds/script ;;
    MiniRoom) echo tests/fuzz/seeds/miniroom ;;
    Relaxed) echo tests/fuzz/seeds/relaxed ;;
    Progress) echo tests/fuzz/seeds/progress ;;
    *) echo "unknown reader $1" >&2; exit 2 ;;
    esac
}

pids=""
for reader in $readers; do
    mkdir -p "$build/corpus/$reader" "$build/crashes/$reader" "$build/logs"
    # The first folder is the growing corpus; the seed folders are only read.
    "$build/tests/fuzz/fuzz_$reader" -max_total_time="$seconds" -rss_limit_mb=1024 \
        -timeout=30 -print_final_stats=1 -artifact_prefix="$build/crashes/$reader/" \
        "$build/corpus/$reader" $(seeds "$reader") > "$build/logs/$reader.log" 2>&1 &
    pids="$pids $!"
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
for reader in $readers; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$reader.log" | grep -o '[0-9]*$' || echo "?")
    crashes=$(ls "$build/crashes/$reader" | wc -l)
    echo "$reader: $seconds s, $runs runs, $crashes crashing inputs"
done
exit $status
