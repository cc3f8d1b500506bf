#!/bin/sh
# Installs the package with apt-get as a player's machine gets it, starts the game with its menu
# entry's command, then removes the package again and checks that nothing of it is left. Needs
# root; leaves the machine as it found it (fonts-quicksand too, when the package brought it).
#   sudo sh dist/try-package.sh build/package/kotori-bento_0.1.0_amd64.deb
set -eu
deb=$(realpath "$1")
id=io.github.kotoribento.KotoriBento
fail() { echo "$*"; exit 1; }
dpkg -s kotori-bento > /dev/null 2>&1 && fail "kotori-bento is installed already; remove it first"
font_before=$(dpkg-query -W -f='${Status}' fonts-quicksand 2>/dev/null || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

apt-get install -y "$deb"
dpkg -L kotori-bento > "$work/files"

# The command of the menu entry, on the PATH of a desktop session (which holds /usr/games).
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")
cd "$work"
printf 'wait 5\nnodes\nquit\n' | env -u DISPLAY PATH="/usr/games:$PATH" $exec_line --headless \
    --script - --data-dir "$work/data" > out.txt || fail "the game failed: $(cat out.txt)"
grep -q ItemPanel out.txt || fail "the game did not reach its shop: $(cat out.txt)"
# And in a window, under Xvfb when there is one: ten seconds of play, then a stop like a logout's.
if command -v xvfb-run > /dev/null; then
    status=0
    PATH="/usr/games:$PATH" xvfb-run -a timeout 10 $exec_line --data-dir "$work/window" || status=$?
    [ "$status" -eq 124 ] || fail "the window closed by itself (status $status)"
    grep -q "Content folder: /usr/share/kotori-bento" "$work/window/kotori-bento.log" ||
        fail "the window did not start: $(cat "$work/window/kotori-bento.log")"
fi

apt-get purge -y kotori-bento
[ -n "$font_before" ] || apt-get purge -y fonts-quicksand
dpkg -s kotori-bento > /dev/null 2>&1 && fail "kotori-bento is still installed"
while read -r path; do
    [ -d "$path" ] && [ ! -L "$path" ] && continue  # folders shared with other packages stay
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "left behind: $path"
done < "$work/files"
for folder in /usr/share/kotori-bento /usr/share/doc/kotori-bento; do
    [ ! -e "$folder" ] || fail "left behind: $folder"
done
echo "ok: installed, played from the menu entry's command, removed with nothing left"
