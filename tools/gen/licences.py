"""assets/LICENSES.md: where every piece of the content pack comes from."""

TEXT = """# Licences of the content pack

Everything under `assets/` except `assets/scenes/` and `assets/settings.json` is produced by
`tools/gen/build.py`. What it makes (pictures, sounds, music, voice lines, records and translated
texts) is licensed under Creative Commons Attribution 4.0 International (CC BY 4.0, full text in
`LICENSE-CC-BY-4.0` at the top of the source tree): credit "Kotori Bento developers". The scene
files and the settings are part of the program, under the MIT licence of `LICENSE`. The Debian
package lists the same in `/usr/share/doc/kotori-bento/copyright`.

| What | Where | Source | Licence |
|---|---|---|---|
| Pictures (food, customers, administrators, gallery, scenery, mini room, interface) | `Sprites/` | Drawn by our generator with Pillow. Many pictures are built around glyphs of **Noto Color Emoji** (Google, Debian package `fonts-noto-color-emoji`), rendered, scaled, sometimes tinted and combined with our own shapes. | Our drawing: CC BY 4.0. Emoji glyphs: SIL Open Font License 1.1 (Noto Color Emoji); the OFL allows embedding the rendered glyphs in artwork. |
| Text in pictures (sign, logo, coin) | `Sprites/UI/` | Rendered with **Quicksand** Bold | SIL Open Font License 1.1 |
| Fonts `Quicksand-Regular.ttf`, `Quicksand-Bold.ttf` | `Fonts/` | **Quicksand** by The Quicksand Project Authors (first designed by Andrew Paglinawan), copied unchanged from Debian's `fonts-quicksand`; the Debian package uses that package's files instead | SIL Open Font License 1.1, full text and copyright in `Fonts/Quicksand-OFL.txt` |
| Voice lines | `Sounds/Voices/` | Spoken by **espeak-ng** (formant synthesis) and trimmed with sox | CC BY 4.0. espeak-ng is GPL-3.0-or-later; the speech it writes is program output, not a copy of the program, and carries no GPL obligations of its own. |
| Effects and music | `Sounds/SFX/`, `Sounds/Music/` | Synthesised with **sox** from our own note lists | CC BY 4.0 |
| Records and translated texts | `records/`, `translations/` | Written by our generator | CC BY 4.0 |
"""


def write(root):
    (root / "LICENSES.md").write_text(TEXT, encoding="utf-8")
