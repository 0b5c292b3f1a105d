"""Plays an ABC score from scores/. Each voice is rendered alone and set to the level that the score asks for.

A voice opens with `V:<number> % <name>, level <dB>, pan <-1..1>`.
"""
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from meter import loudest
from synth import RATE, gain, wrap

SCORES = Path(__file__).parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
VOICE = re.compile(r"^V:\d+ % [^,]+, level (\S+), pan (\S+)\n(.*?)(?=^V:|\Z)", re.MULTILINE | re.DOTALL)
ROOM = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.7", "-o", "synth.reverb.damp=0.4"]


def synthesize(abc):
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        source.write_text(abc)
        log = subprocess.run(["abc2midi", source, "-o", midi], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", log):
            raise ValueError(f"{log}\n{abc}")
        options = ["-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", *ROOM]
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def voices(text):
    header = text[: text.index("\nV:") + 1]
    for level, pan, notes in VOICE.findall(text):
        voice = synthesize(header + notes.rstrip() + "\n")
        balance = np.sqrt([1 - float(pan), 1 + float(pan)])
        yield voice * balance * gain(float(level) - loudest(voice, window=3))


def perform(text):
    parts = list(voices(text))
    length = max(map(len, parts))
    return sum(np.pad(part, ((0, length - len(part)), (0, 0))) for part in parts)


def jingle(name):
    """In mono, and starting on its first note."""
    signal = perform((SCORES / f"{name}.abc").read_text()).mean(axis=1)
    return signal[np.argmax(np.abs(signal) > 0.01 * np.abs(signal).max()) :]


def tune(name):
    """A stereo loop, as long as the score's `% loop: <n> beats` at its tempo."""
    text = (SCORES / f"{name}.abc").read_text()
    beats = int(re.search(r"^% loop: (\d+) beats", text, re.MULTILINE)[1])
    tempo = int(re.search(r"^Q:.*=(\d+)", text, re.MULTILINE)[1])
    return wrap(perform(text), beats * 60 / tempo)
