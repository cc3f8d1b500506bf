#!/usr/bin/python3
"""Builds the whole content pack under assets/ (all but assets/scenes/).

    /usr/bin/python3 tools/gen/build.py            # everything
    /usr/bin/python3 tools/gen/build.py --no-sound # pictures, records, fonts, docs only

The output is deterministic: running it twice gives the same files.
"""
import argparse
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import catalogue as cat  # noqa: E402
from cast import ADMINISTRATORS, CUSTOMERS  # noqa: E402

REPO = HERE.parent.parent
ASSETS = REPO / "assets"
KEEP = {"scenes", "README.md", "translations"}  # entries of assets/ that this tool never touches
FONT_DIR = Path("/usr/share/fonts/truetype/quicksand")
FONT_COPYRIGHT = Path("/usr/share/doc/fonts-quicksand/copyright")


# ------------------------------------------------------------- pictures ----
def _save(img, rel):
    from paint import save
    save(img, ASSETS / rel)
    return rel


def job_food(food):
    from food import food_icon, food_sprite
    _, pic_dir, icon_dir = cat.food_folders(food)
    return [_save(food_sprite(food), f"{pic_dir}/{cat.picture_name(food.name)}.png"),
            _save(food_icon(food), f"{icon_dir}/{cat.icon_name(food.name)}.png")]


def job_scenery(s):
    from paint import fit_icon, tint
    from shop import scenery_picture
    _, pic_dir, icon_dir = cat.scenery_folders(s)
    picture = scenery_picture(s)
    icon = fit_icon(picture, 128, tint(_SCENERY_TILE[s.category], 0.25), pad=0.12)
    return [_save(picture, f"{pic_dir}/{cat.picture_name(s.name)}.png"),
            _save(icon, f"{icon_dir}/{cat.icon_name(s.name)}.png")]


_SCENERY_TILE = {}


def job_room(o):
    from room import FOLDERS, room_icon, room_picture
    picture = room_picture(o)
    folder = f"Sprites/MiniRoom/{FOLDERS[o.category]}"
    return [_save(picture, f"{folder}/{cat.picture_name(o.name)}.png"),
            _save(room_icon(o, picture), f"Sprites/MiniRoom/Icons/{FOLDERS[o.category]}/{cat.icon_name(o.name)}.png")]


def job_customer(c):
    from characters import bust
    out = []
    for mood, name in zip(("normal", "happy", "sad"), cat.customer_faces(c)):
        out.append(_save(bust(c.look, c.outfit, mood, 256), f"Sprites/Customers/{c.name}/{name}.png"))
    return out


def job_administrator(a):
    from characters import full_figure, portrait
    out = []
    for k, outfit in enumerate(a.outfits):
        portrait_name, full_name = cat.outfit_assets(a.name, k)
        out.append(_save(portrait(a.look, outfit, a.badge, 256), f"Sprites/Administrators/{a.name}/{portrait_name}.png"))
        out.append(_save(full_figure(a.look, outfit, "normal", (342, 512)),
                         f"Sprites/Administrators/{a.name}/{full_name}.png"))
    return out


def job_gallery(a):
    from gallery import memory
    return [_save(memory(a, i), f"Sprites/Gallery/{a.name}/{name}.png")
            for i, name in enumerate(cat.memory_names(a))]


def job_ui(_):
    from ui import NINE_SLICE, all_pictures
    out = [_save(img, f"Sprites/UI/{name}.png") for name, img in all_pictures()]
    return out, dict(NINE_SLICE)


# --------------------------------------------------------------- sounds ----
def job_sound(kind):
    import sounds
    {"voices": sounds.write_voices, "effects": sounds.write_effects, "music": sounds.write_music}[kind](ASSETS)
    return kind


# ---------------------------------------------------------------- fonts ----
def write_fonts():
    folder = ASSETS / "Fonts"
    folder.mkdir(parents=True, exist_ok=True)
    for style in ("Regular", "Bold"):
        shutil.copyfile(FONT_DIR / f"Quicksand-{style}.ttf", folder / f"Quicksand-{style}.ttf")
    (folder / "Quicksand-OFL.txt").write_text(_ofl_text(), encoding="utf-8")


def _ofl_text():
    """The font's copyright lines and the SIL Open Font License, from the package's copyright file."""
    text = FONT_COPYRIGHT.read_text(encoding="utf-8")
    lines = [ln[1:] if ln.startswith(" ") else ln for ln in text.splitlines()]
    out = "\n".join(ln if ln.strip() != "." else "" for ln in lines)
    return "Quicksand font files (Quicksand-Regular.ttf, Quicksand-Bold.ttf), as shipped by Debian's fonts-quicksand.\n\n" + out + "\n"


# --------------------------------------------------------------- checks ----
def check():
    """Asset names unique across assets/, every referenced asset present, scenery names unambiguous."""
    names = {}
    for path in sorted(ASSETS.rglob("*")):
        if path.is_file() and path.suffix.lower() in (".png", ".wav", ".ogg", ".ttf", ".otf", ".json", ".txt"):
            if path.stem in names:
                raise SystemExit(f"two assets named {path.stem}: {names[path.stem]} and {path}")
            names[path.stem] = path
    problems = []
    bad_chars = set(",-|:")
    records = cat.all_records()
    record_names = {name for _, name, _, _ in records}
    for folder, name, kind, record in records:
        if bad_chars & set(name):
            problems.append(f"record name {name} holds a separator character")
        for ref in _asset_refs(kind, record):
            if ref not in names:
                problems.append(f"{folder}/{name}: no asset named {ref}")
            elif bad_chars & set(ref):
                problems.append(f"asset name {ref} holds a separator character")
        for ref in _record_refs(kind, record):
            if ref not in record_names:
                problems.append(f"{folder}/{name}: no record named {ref}")
    scenery = [s.name for s in cat.SCENERY]
    for a in scenery:
        for b in scenery:
            if a != b and a in b:
                problems.append(f"scenery record {a} is contained in {b}")
    if problems:
        raise SystemExit("\n".join(problems))
    print(f"checked {len(names)} assets and {len(records)} records")


def _asset_refs(kind, r):
    if kind == "ItemSOBuilder":
        return [r["itemSprite"]] + ([r["itemIcon"]] if r["itemIcon"] else [])
    if kind == "CustomerSOBuilder":
        return [r["normal"], r["happy"], r["sad"]]
    if kind == "AdministratorSOBuilder":
        return [v for o in r["adminOutfits"] for v in (o["adminPortrait"], o["adminFullImage"])]
    if kind == "AdministratorSoundSOBuilder":
        return [s for field in ("welcome", "bye", "happyBento", "sadBento", "combo") for s in r[field]]
    if kind == "GalleryPictureSOBuilder":
        return [p["picture"] for p in r["pictures"]]
    if kind == "SCSOBuilder":
        return [r["sprite"]] + ([r["itemIcon"]] if r["itemIcon"] else [])
    if kind == "MiniRoomObjectFactory":
        return [r["objectSprite"], r["objectIconSprite"]]
    return []


def _record_refs(kind, r):
    if kind == "AdministratorSOBuilder":
        return [r["unlockableItem"], r["administratorSound"]]
    if kind == "GalleryPictureSOBuilder":
        return [r["administrator"]]
    return []


# ----------------------------------------------------------------- main ----
def clean():
    ASSETS.mkdir(exist_ok=True)
    for child in ASSETS.iterdir():
        if child.name in KEEP:
            continue
        if child.is_dir():
            shutil.rmtree(child)
        else:
            child.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--no-sound", action="store_true", help="keep the sounds already in assets/Sounds")
    parser.add_argument("--jobs", type=int, default=0, help="worker processes (default: one per core, at most 8)")
    args = parser.parse_args()

    import os
    jobs = args.jobs or min(8, os.cpu_count() or 1)
    kept_sounds = None
    if args.no_sound and (ASSETS / "Sounds").is_dir():
        import tempfile
        kept_sounds = Path(tempfile.mkdtemp(prefix="kb-sounds-")) / "Sounds"
        shutil.move(ASSETS / "Sounds", kept_sounds)
    clean()
    if kept_sounds:
        shutil.move(kept_sounds, ASSETS / "Sounds")
        kept_sounds.parent.rmdir()

    from paint import P
    _SCENERY_TILE.update({c: P[k] for c, k in zip(
        cat.SCENERY_FOLDERS, ("pink", "mint", "peach", "sky", "lilac", "lemon", "apricot", "mint", "peach",
                              "sky", "lilac", "lemon", "sky"))})

    tasks = ([(job_food, f) for f in cat.FOODS] + [(job_scenery, s) for s in cat.SCENERY]
             + [(job_room, o) for o in cat.ROOM_OBJECTS] + [(job_customer, c) for c in CUSTOMERS]
             + [(job_administrator, a) for a in ADMINISTRATORS] + [(job_gallery, a) for a in ADMINISTRATORS])
    if not args.no_sound:
        tasks += [(job_sound, k) for k in ("voices", "effects", "music")]
    with ProcessPoolExecutor(max_workers=jobs, initializer=_init_worker, initargs=(dict(_SCENERY_TILE),)) as pool:
        ui_future = pool.submit(job_ui, None)
        futures = [pool.submit(fn, arg) for fn, arg in tasks]
        for f in futures:
            f.result()
        _, nine_slice = ui_future.result()

    cat.write_records(ASSETS)
    write_fonts()
    import licences
    licences.write(ASSETS)
    check()

    import sheets
    sheets.write(ASSETS, REPO / "docs" / "content")
    import content_doc
    content_doc.write(REPO / "docs" / "content.md", nine_slice)
    print("content pack written to", ASSETS)


def _init_worker(tiles):
    _SCENERY_TILE.update(tiles)


if __name__ == "__main__":
    main()
