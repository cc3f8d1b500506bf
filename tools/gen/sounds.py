"""Sounds: administrator voice lines (espeak-ng), interface effects and the
music loop (sox). Work files are 16-bit mono 22050 Hz WAV; what is shipped is
mono 22050 Hz Ogg Vorbis. sox runs with -R so that every run writes the same
bytes."""
import subprocess
import tempfile
from pathlib import Path

from catalogue import voice_assets
from cast import ADMINISTRATORS

RATE = "22050"
OUT_FORMAT = ["-r", RATE, "-c", "1", "-b", "16"]   # work files
OGG = ["-r", RATE, "-c", "1", "-C", "3"]             # shipped files


def _sox(*args):
    subprocess.run(["sox", "-R", *map(str, args)], check=True)


def voice_line(admin, text, path):
    """One spoken line in the administrator's own voice, trimmed and normalised."""
    with tempfile.TemporaryDirectory() as tmp:
        raw = Path(tmp) / "raw.wav"
        v = admin.voice
        subprocess.run(["espeak-ng", "-v", v.voice, "-p", str(v.pitch), "-s", str(v.speed), "-w", str(raw), text],
                       check=True)
        _sox(raw, *OGG, path, "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%",
             "reverse", "norm", "-3", "fade", "0.01", "pad", "0", "0.05")


def write_voices(root):
    for admin in ADMINISTRATORS:
        folder = root / "Sounds" / "Voices" / admin.name
        folder.mkdir(parents=True, exist_ok=True)
        for kind, lines in admin.lines.items():
            for asset, text in zip(voice_assets(admin, kind), lines):
                voice_line(admin, text, folder / f"{asset}.ogg")


# Interface effects: name -> sox synth arguments and effects.
EFFECTS = {
    "ButtonClick": ["synth", "0.07", "sine", "1400-900", "fade", "0", "0.07", "0.06", "gain", "-8"],
    "WindowOpen": ["synth", "0.22", "sine", "500-1100", "fade", "0.02", "0.22", "0.1", "gain", "-9"],
    "WindowClose": ["synth", "0.22", "sine", "1000-450", "fade", "0.01", "0.22", "0.12", "gain", "-9"],
    "Missed": ["synth", "0.5", "triangle", "440-196", "tremolo", "9", "40", "fade", "0.01", "0.5", "0.25", "gain", "-7"],
    "Shutter": ["synth", "0.1", "whitenoise", "band", "3200", "1600", "fade", "0", "0.1", "0.08", "gain", "-9"],
}


def _till(path):
    """A cash register: a drawer rattle followed by a two-tone bell."""
    with tempfile.TemporaryDirectory() as tmp:
        t = Path(tmp)
        _sox("-n", *OUT_FORMAT, t / "rattle.wav", "synth", "0.12", "brownnoise", "band", "2500", "1200",
             "fade", "0", "0.12", "0.08", "gain", "-6")
        _sox("-n", *OUT_FORMAT, t / "bell1.wav", "synth", "0.5", "sine", "2093", "sine", "4186",
             "remix", "-", "fade", "0", "0.5", "0.45", "gain", "-10")
        _sox("-n", *OUT_FORMAT, t / "bell2.wav", "synth", "0.7", "sine", "2637", "sine", "5274",
             "remix", "-", "fade", "0", "0.7", "0.65", "gain", "-10")
        _sox(t / "bell1.wav", t / "b1.wav", "pad", "0.1")
        _sox(t / "bell2.wav", t / "b2.wav", "pad", "0.22")
        _sox("-m", t / "rattle.wav", t / "b1.wav", t / "b2.wav", *OGG, path, "norm", "-3")


def _level_up(path):
    """A rising major arpeggio with a sparkly top note."""
    with tempfile.TemporaryDirectory() as tmp:
        t = Path(tmp)
        notes = []
        for i, n in enumerate(("C5", "E5", "G5", "C6")):
            length = 0.12 if i < 3 else 0.6
            f = t / f"n{i}.wav"
            _sox("-n", *OUT_FORMAT, f, "synth", length, "square", n, "sine", n, "remix", "-",
                 "fade", "0.005", length, length * 0.6, "gain", "-14")
            notes.append(f)
        _sox(*notes, *OUT_FORMAT, t / "arp.wav")
        _sox("-n", *OUT_FORMAT, t / "shine.wav", "synth", "0.5", "sine", "4186", "fade", "0", "0.5", "0.45",
             "gain", "-22", "pad", "0.36")
        _sox("-m", t / "arp.wav", t / "shine.wav", *OGG, path, "reverb", "20", "norm", "-3")


def write_effects(root):
    folder = root / "Sounds" / "SFX"
    folder.mkdir(parents=True, exist_ok=True)
    for name, args in EFFECTS.items():
        _sox("-n", *OGG, folder / f"{name}.ogg", *args)
    _till(folder / "Till.ogg")
    _level_up(folder / "LevelUp.ogg")


# The music: a I-vi-IV-V progression in C with a pentatonic melody, 16 bars at
# 120 bpm (32 s). Each bar: a chord of plucked notes and four melody notes.
CHORDS = (("C3", "E3", "G3"), ("A2", "C3", "E3"), ("F2", "A2", "C3"), ("G2", "B2", "D3"))
MELODY = (
    ("E5", "G5", "A5", "G5"), ("E5", "D5", "C5", "D5"), ("C5", "D5", "E5", "G5"), ("D5", "E5", "D5", "B4"),
    ("E5", "G5", "C6", "A5"), ("G5", "E5", "D5", "C5"), ("A4", "C5", "D5", "E5"), ("G5", "D5", "E5", "D5"),
)
BEAT = 0.5


def _bar(tmp, i, chord, notes):
    chord_file = tmp / f"c{i}.wav"
    _sox("-n", *OUT_FORMAT, chord_file, "synth", BEAT * 4, *[x for n in chord for x in ("pluck", n)],
         "remix", "-", "fade", "0", BEAT * 4, "0.4", "gain", "-14")
    melody_files = []
    for j, n in enumerate(notes):
        f = tmp / f"m{i}_{j}.wav"
        _sox("-n", *OUT_FORMAT, f, "synth", BEAT, "sine", n, "sine", n, "remix", "-",
             "fade", "0.01", BEAT, "0.3", "gain", "-12")
        melody_files.append(f)
    line = tmp / f"l{i}.wav"
    _sox(*melody_files, line)
    bar = tmp / f"b{i}.wav"
    _sox("-m", chord_file, line, bar)
    return bar


def write_music(root):
    folder = root / "Sounds" / "Music"
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        t = Path(tmp)
        bars = [_bar(t, i, CHORDS[i % 4], MELODY[i % len(MELODY)]) for i in range(16)]
        _sox(*bars, *OGG, folder / "ShopMusic.ogg", "reverb", "30", "norm", "-4")
