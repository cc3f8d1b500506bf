#!/bin/sh
# The settings window's privacy caption opens the privacy page from the settings; a headless run
# logs the address instead of opening it.
# usage: privacy_link.sh KOTORI_BENTO
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
echo '{"privacyPolicy": "https://kotoribento.example.com/privacy-test"}' > "$work/data/settings.json"
{
    cat "$(dirname "$0")/new_player.script"
    printf 'tap Canvas/SideMenu/Settings\nwait 1\ntap Canvas/SettingsWindow/Panel/Privacy\nwait 0.5\nquit\n'
} | "$game" --headless --no-tutorials --data-dir "$work/data" --script - 2> "$work/err"
if ! grep -q "Headless, not opening https://kotoribento.example.com/privacy-test" "$work/data/kotori-bento.log"; then
    echo "the privacy page was not asked for:"
    cat "$work/err"
    exit 1
fi
echo "ok: the privacy caption asks for the page of the settings"
