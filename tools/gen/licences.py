"""assets/LICENSES.md: where every piece of the content pack comes from."""

TEXT = """# Licences of the content pack

Everything under `assets/` except `assets/scenes/` is produced by `tools/gen/build.py`.

| What | Where | Source | Licence |
|---|---|---|---|
| Pictures (food, customers, administrators, gallery, scenery, mini room, interface) | `Sprites/` | Drawn by our generator with Pillow. Many pictures are built around glyphs of **Noto Color Emoji** (Google, Debian package `fonts-noto-color-emoji`), rendered, scaled, sometimes tinted and combined with our own shapes. | Our drawing: same licence as the game. Emoji glyphs: SIL Open Font License 1.1 (Noto Color Emoji); the OFL allows embedding the rendered glyphs in artwork. |
| Text in pictures (sign, logo, coin) | `Sprites/UI/` | Rendered with **Quicksand** Bold | SIL Open Font License 1.1 |
| Fonts `Quicksand-Regular.ttf`, `Quicksand-Bold.ttf` | `Fonts/` | **Quicksand** by The Quicksand Project Authors (first designed by Andrew Paglinawan), copied unchanged from Debian's `fonts-quicksand` | SIL Open Font License 1.1, full text and copyright in `Fonts/Quicksand-OFL.txt` |
| Voice lines | `Sounds/Voices/` | Spoken by **espeak-ng** (formant synthesis) and trimmed with sox | espeak-ng is GPL-3.0-or-later; the speech it writes is program output, not a copy of the program, and carries no GPL obligations of its own. We treat it as our own recording. |
| Effects and music | `Sounds/SFX/`, `Sounds/Music/` | Synthesised with **sox** from our own note lists | Same licence as the game |
| Records | `records/` | Written by our generator | Same licence as the game |
"""


def write(root):
    (root / "LICENSES.md").write_text(TEXT, encoding="utf-8")
