#!/bin/sh
# The include rule between folders holds for the sources, and the check catches a breach.
# usage: layering.sh SOURCE_ROOT
set -eu
root="$1"
check="$root/tools/layers/check_includes.py"
python3 "$check" "$root"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/core" "$work/orders" "$work/engine"
printf '#include "orders/OrderHandler.h"\n' > "$work/core/GameManager.cpp"
printf '#include <SDL.h>\n' > "$work/engine/Window.cpp"
printf '#include "core/GameManager.h"\n' > "$work/orders/OrderHandler.cpp"
if python3 "$check" "$work" > "$work/out.txt"; then
    echo "a day cycle that includes the orders passed the check"; cat "$work/out.txt"; exit 1
fi
grep -q "core/GameManager.cpp:1: core/ includes orders/OrderHandler.h" "$work/out.txt" ||
    { echo "the breach is not named:"; cat "$work/out.txt"; exit 1; }
grep -q "engine/Window.cpp:1: includes SDL.h" "$work/out.txt" ||
    { echo "SDL outside platform/ is not named:"; cat "$work/out.txt"; exit 1; }
[ "$(grep -c 'includes' "$work/out.txt")" -eq 3 ] ||
    { echo "only the two breaches are reported:"; cat "$work/out.txt"; exit 1; }
echo "ok: the sources keep the layering and a breach is caught"
