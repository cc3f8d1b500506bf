#!/bin/sh
# Installs the build into a temporary prefix as a player's machine gets it, starts the installed
# game headless from another folder and checks that it found its own content; the desktop entry
# and the AppStream metainfo pass their validators.
# usage: install.sh CMAKE BUILD_DIR
set -eu
cmake="$1"
build="$2"
id=io.github.kotoribento.KotoriBento
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"
game="$prefix/bin/kotori-bento"
content="$prefix/share/kotori-bento"
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for f in "$game" "$content/scenes/loader.json" "$content/scenes/game.json" "$content/LICENSES.md" \
         "$desktop" "$metainfo" "$prefix/share/man/man6/kotori-bento.6" \
         "$prefix/share/doc/kotori-bento/headless.md"; do
    [ -e "$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%w x %h' "$icon")" = "$size x $size" ] || fail "icon $icon is not $size px"
done

# The desktop entry starts what was installed, with the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "the desktop entry runs \"$exec_line\", not installed"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry's icon is not $id"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" > "$work/appstream.txt" ||
    fail "appstreamcli rejects $metainfo: $(cat "$work/appstream.txt")"

# Started from elsewhere, the installed game finds the content installed beside it.
cd "$work"
unset DISPLAY
printf 'wait 5\nnodes\nquit\n' | "$game" --headless --script - --data-dir "$work/data" > out.txt ||
    fail "the installed game failed: $(cat out.txt)"
grep -q "^scene Game" out.txt || fail "no game scene from the installed game: $(cat out.txt)"
grep -q "ItemPanel" out.txt || fail "the game scene's nodes are missing"
grep -q "Content folder: $content\$" "$work/data/kotori-bento.log" ||
    fail "the content did not come from $content: $(grep 'Content folder' "$work/data/kotori-bento.log")"

# --assets still picks another content folder.
if printf 'quit\n' | "$game" --headless --script - --data-dir "$work/data" \
        --assets "$work/elsewhere" > other.txt 2>&1; then
    fail "the game ran without content in --assets: $(cat other.txt)"
fi
grep -q "$work/elsewhere" other.txt || fail "the error does not name --assets' folder: $(cat other.txt)"
echo "ok: installed into $prefix, game scene built from $content, entry and metainfo valid"
