#!/bin/sh
# The include rule between folders holds for the sources, and the check catches a breach.
# usage: layering.sh SOURCE_ROOT
set -eu
root="$1"
check="$root/tools/layers/check_includes.py"
python3 "$check" "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/core" "$work/orders" "$work/engine" "$work/gallery"
printf 'May use `engine/`.\n' > "$work/core/README.md"
printf 'May use `engine/`, `core/` and `ui/`.\n' > "$work/orders/README.md"
printf '#include "orders/OrderHandler.h"\n' > "$work/core/GameManager.cpp"
printf '#include <SDL.h>\n' > "$work/engine/Window.cpp"
printf '#include "core/GameManager.h"\n' > "$work/orders/OrderHandler.cpp"
printf '#include "records/Enumerations.h"\n' > "$work/orders/BentoHandler.cpp"
printf '#include "engine/Node.h"\n' > "$work/gallery/GalleryHandler.cpp"
if python3 "$check" "$work" > "$work/out.txt"; then
    echo "a day cycle that includes the orders passed the check"; cat "$work/out.txt"; exit 1
fi
for breach in "core/GameManager.cpp:1: core/ includes orders/OrderHandler.h, from a folder above" \
    "engine/Window.cpp:1: includes SDL.h" \
    "orders/README.md: may use ui/, which is not below orders/" \
    "orders/BentoHandler.cpp:1: orders/ includes records/Enumerations.h, not in its README" \
    "gallery/README.md: no \"May use\" sentence"; do
    grep -qF "$breach" "$work/out.txt" || { echo "not named: $breach"; cat "$work/out.txt"; exit 1; }
done
[ "$(grep -c ': ' "$work/out.txt")" -eq 5 ] ||
    { echo "only the five breaches are reported:"; cat "$work/out.txt"; exit 1; }
echo "ok: the sources keep the layering and a breach is caught"
