#!/bin/sh
# Builds the Debian package from the source tree as `./setup.sh package` does, and checks it as a
# distribution would: lintian with no error and no warning, the desktop entry, the metainfo and
# the manual page through their validators, the game in /usr/games with Debian's hardening,
# Quicksand taken from fonts-quicksand, no build path in the program, and the packaged game
# started from its menu entry's command finding its content.
# usage: package.sh SOURCE_DIR [JOBS]
set -eu
source_dir="$1"
jobs="${2:-3}"
id=io.github.kotoribento.KotoriBento
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

sh "$source_dir/dist/build-deb.sh" "$work/out" "$jobs" > "$work/build.log" 2>&1 ||
    fail "the package does not build: $(tail -n 30 "$work/build.log")"
deb=$(ls "$work"/out/kotori-bento_*.deb)

lintian --fail-on error,warning --display-info "$deb" > "$work/lintian.txt" 2>&1 ||
    fail "lintian finds errors or warnings: $(cat "$work/lintian.txt")"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-quicksand' || fail "the package does not need fonts-quicksand"

root="$work/root"
dpkg-deb -x "$deb" "$root"
game="$root/usr/games/kotori-bento"
content="$root/usr/share/kotori-bento"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
man="$root/usr/share/man/man6/kotori-bento.6.gz"
for f in "$game" "$desktop" "$metainfo" "$man" "$root/usr/share/doc/kotori-bento/copyright" \
         "$root/usr/share/doc/kotori-bento/headless.md.gz" "$content/scenes/game.json"; do
    [ -e "$f" ] || fail "not in the package: ${f#"$root"}"
done
[ ! -e "$root/usr/bin" ] || fail "the package puts programs in /usr/bin: $(ls "$root/usr/bin")"

# The font is fonts-quicksand's, not a copy; here its files go where that package puts them.
fonts=/usr/share/fonts/truetype/quicksand
mkdir -p "$root$fonts"
for font in Quicksand-Regular Quicksand-Bold; do
    link="$content/Fonts/$font.ttf"
    [ -L "$link" ] || fail "Fonts/$font.ttf is not a link"
    target=$(realpath -m "$content/Fonts/$(readlink "$link")")
    [ "$target" = "$root$fonts/$font.ttf" ] || fail "Fonts/$font.ttf points at ${target#"$root"}"
    dpkg -L fonts-quicksand | grep -qx "$fonts/$font.ttf" || fail "fonts-quicksand has no $font.ttf"
    cp "$fonts/$font.ttf" "$root$fonts/"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstream-util validate-strict --nonet "$metainfo" > "$work/appstream.txt" ||
    fail "appstream-util rejects the metainfo: $(cat "$work/appstream.txt")"
appstreamcli validate --no-net "$metainfo" > "$work/appstream.txt" ||
    fail "appstreamcli rejects the metainfo: $(cat "$work/appstream.txt")"
LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" \
    > /dev/null 2> "$work/man.txt"
[ ! -s "$work/man.txt" ] || fail "the manual page has mistakes: $(cat "$work/man.txt")"

# The shipped settings name this application, and pages of the game's own home page: the page
# the rate prompt opens, and the privacy page from docs/.
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
python3 - "$content/settings.json" "$id" "$homepage" "$source_dir" > "$work/settings.txt" 2>&1 <<'PY' ||
import json, os, sys
settings, app_id, homepage, source = sys.argv[1:]
values = json.load(open(settings))
if values.get("packageId") != app_id:
    sys.exit(f"packageId is {values.get('packageId')!r}, not {app_id}")
if values.get("storePage") != homepage:
    sys.exit(f"storePage is {values.get('storePage')!r}, not the home page {homepage}")
privacy = values.get("privacyPolicy", "")
page = homepage + "/blob/main/"
if not privacy.startswith(page) or not os.path.isfile(os.path.join(source, privacy[len(page):])):
    sys.exit(f"privacyPolicy {privacy!r} is no page of {page} in the source tree")
PY
    fail "the shipped settings: $(cat "$work/settings.txt")"

# Hardening: a position-independent program, read-only relocations bound at start, stack
# protection and the fortified functions.
readelf -h "$game" | grep -q 'Type:.*DYN' || fail "the game is not position independent"
readelf -l "$game" | grep -q GNU_RELRO || fail "the game has no read-only relocations"
readelf -d "$game" | grep -q BIND_NOW || fail "the game does not bind at start"
readelf --dyn-syms -W "$game" > "$work/symbols.txt"
grep -q '__stack_chk_fail' "$work/symbols.txt" || fail "the game has no stack protection"
grep -q '_chk@' "$work/symbols.txt" || fail "the game uses no fortified functions"
# Built in a folder of this test's own, the program must not name it.
! grep -qaF "$work" "$game" || fail "the game holds its build path $work"

# Every option of --help is in the manual page.
"$game" --help > "$work/help.txt"
zcat "$man" | sed 's/\\-/-/g' > "$work/man.6"
for option in $(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u); do
    grep -qF -- "$option" "$work/man.6" || fail "the manual page lacks $option"
done

# The menu entry's command, run from elsewhere, starts the packaged game on its own content.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
cd "$work"
unset DISPLAY
printf 'wait 5\nnodes\nquit\n' | PATH="$root/usr/games:$PATH" $exec_line --headless --script - \
    --data-dir "$work/data" > out.txt || fail "the packaged game failed: $(cat out.txt)"
grep -q "ItemPanel" out.txt || fail "no game scene from the packaged game: $(cat out.txt)"
grep -q "Content folder: $content\$" "$work/data/kotori-bento.log" ||
    fail "the content did not come from $content: $(grep 'Content folder' "$work/data/kotori-bento.log")"
echo "ok: $(basename "$deb") is lintian clean, its entry, metainfo and manual page valid"
