#!/bin/sh
# Draws the application icon from the game's own pictures and writes it in the usual sizes.
# The icons are committed; run this again only when the pictures change. Needs ImageMagick.
#   sh dist/icons/make-icons.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sprites="$here/../../assets/Sprites"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The chick of the logo, lifted off the logo's white card: its yellows and its dark eye stay opaque,
# the card and its outline become transparent, with soft edges.
convert "$sprites/UI/Logo.png" -crop 110x110+505+15 +repage -alpha on -channel A \
    -fx "cc=saturation*(1-abs(2*lightness-1)); hh=(hue>0.03&&hue<0.2)?1:0; dd=(lightness<0.35)?1:0; a*min(1,max(1.6*cc*hh,dd))" \
    +channel "$work/chick.png"

# A mint tile holding the sakura bento with one food of each part, the chick perched on its edge,
# drawn at 512 x 512, the largest size, and made smaller from there.
food() { convert "$sprites/Foods/$1" -resize 124x124 "$work/$2.png"; }
food Slot1/OnigiriSprite.png carbs
food Slot2/SushiSprite.png protein
food Slot3/BroccoliSprite.png vegetables
food Slot4/MatchaSprite.png drink
convert "$sprites/UI/PanelMint.png" -resize 480x480 -background none -gravity northwest \
    -extent 512x512-16-16 \
    \( "$sprites/Furniture/Bento/SakuraBentoSprite.png" -resize 424x318 \) -geometry +44+172 -composite \
    "$work/carbs.png" -geometry +104+204 -composite \
    "$work/protein.png" -geometry +284+204 -composite \
    "$work/vegetables.png" -geometry +104+324 -composite \
    "$work/drink.png" -geometry +284+324 -composite \
    \( "$work/chick.png" -resize 208x208 \) -geometry +280-12 -composite \
    "$work/icon.png"

for size in 16 22 24 32 48 64 128 256 512; do
    convert "$work/icon.png" -filter Lanczos -resize "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "$here/${size}x${size}.png"
done
echo "icons written to $here"
