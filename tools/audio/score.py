"""Plays an ABC score from scores/. Each voice is rendered alone and set to the level that the score asks for.

A voice opens with `V:<number> % <name>, level <dB>, pan <-1..1>`. A tune gives its length as `% loop: <n> beats`
and the soft bars that it opens with, under the fanfare of a battle's start, as `% opening: <n> beats`. The opening
is heard once: after it the tune plays round and round.
"""
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from meter import loudest, wide
from synth import RATE, cut, gain, samples

SCORES = Path(__file__).parent / "scores"
BAND_STOP = 0.15  # seconds in which the last of what rings past a round of a tune dies away
SETTLE = 6  # seconds of its second round that a tune's clip ends with; half of them let what rang on die away
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
VOICE = re.compile(r"^V:\d+ % [^,]+, level (\S+), pan (\S+)\n(.*?)(?=^V:|\Z)", re.MULTILINE | re.DOTALL)
ROOM = ["-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.7", "-o", "synth.reverb.damp=0.4"]

# The chords a score may name after its root, as semitones above the root. The renderer is told each of them, so
# that it plays these notes and no guess of its own; any other name is refused.
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
}
CHORD = re.compile(r"[A-G][#b]?(?P<kind>[^/]*)(/[A-G][#b]?)?")
VOCABULARY = "".join(f"%%MIDI chordname {kind} {' '.join(map(str, notes))}\n" for kind, notes in CHORDS.items() if kind)


def check_chords(notes):
    """Refuses a chord whose name is not in CHORDS."""
    for name in re.findall(r'"([^"]*)"', notes):
        written = CHORD.fullmatch(name)
        if not written or written["kind"] not in CHORDS:
            raise ValueError(f'unknown chord "{name}"; known kinds: {", ".join(CHORDS)}')


def notate(header, notes, midi):
    """Writes the MIDI file of one voice."""
    check_chords(notes)
    source = midi.with_suffix(".abc")
    source.write_text(header + VOCABULARY + notes.rstrip() + "\n")
    log = subprocess.run(["abc2midi", source, "-o", midi], check=True, capture_output=True, text=True).stdout
    if re.search("Error|Warning", log):
        raise ValueError(f"{log}\n{notes}")


def synthesize(header, notes):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "voice.mid", Path(folder) / "voice.raw"
        notate(header, notes, midi)
        options = ["-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", *ROOM]
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def voices(text):
    header = text[: text.index("\nV:") + 1]
    for level, pan, notes in VOICE.findall(text):
        voice = synthesize(header, notes)
        balance = np.sqrt([1 - float(pan), 1 + float(pan)])
        yield voice * balance * gain(float(level) - loudest(voice, window=3, speaker=wide))


def perform(text):
    parts = list(voices(text))
    length = max(map(len, parts))
    return sum(np.pad(part, ((0, length - len(part)), (0, 0))) for part in parts)


def jingle(name):
    """In mono, and starting on its first note."""
    signal = perform((SCORES / f"{name}.abc").read_text()).mean(axis=1)
    return signal[np.argmax(np.abs(signal) > 0.01 * np.abs(signal).max()) :]


def seconds(text, what):
    """The length of the score's `% <what>: <n> beats` at its tempo."""
    beats = int(re.search(rf"^% {what}: (\d+) beats", text, re.MULTILINE)[1])
    return beats * 60 / int(re.search(r"^Q:.*=(\d+)", text, re.MULTILINE)[1])


def rounds(text):
    """The frames at which a tune's first round begins and ends."""
    return samples(seconds(text, "opening")), samples(seconds(text, "loop"))


def tune(name):
    """A stereo clip of the opening, a round of the tune, and the first `SETTLE` seconds of the next round, in which
    what rang on from the round before is heard. Ended anywhere in the second half of those seconds, and played
    again and again from a round before its end, the tune goes round without a seam: from there on, its first round
    is heard as every later one."""
    text = (SCORES / f"{name}.abc").read_text()
    start, end = rounds(text)
    settle = samples(SETTLE)
    played = perform(text)
    played = np.pad(played, ((0, max(0, end + settle - len(played))), (0, 0)))
    clip = played[: end + settle].copy()
    clip[end:] = cut(played[end:], SETTLE, BAND_STOP) + played[start : start + settle]
    return clip


def round_frames(name):
    """The length of a round of a tune, after its opening."""
    start, end = rounds((SCORES / f"{name}.abc").read_text())
    return end - start


def opening(name):
    """Seconds that a tune opens with, played softly so that the battle's fanfare is heard on its own."""
    return seconds((SCORES / f"{name}.abc").read_text(), "opening")
