"""Which pitches a score sounds when, read from the notes the renderer is given."""
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from score import SCORES, VOICE, notate

STEP = 0.25  # quarter notes


def notes(header, voice):
    """(start, end, pitch) of every note of one voice, in quarter notes; none for a drum voice."""
    if "%%MIDI channel 10" in voice:
        return []
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "voice.mid"
        notate(header, voice, midi)
        events = subprocess.check_output(["mftext", midi], text=True)
    per_quarter = int(re.search(r"division=(\d+)", events)[1])
    started, played = {}, []
    event = r"Time=(\d+)\s+Note (on|off), chan=\d+ pitch=(\d+) vol=(\d+)"
    for time, kind, pitch, velocity in re.findall(event, events):
        time, pitch = int(time) / per_quarter, int(pitch)
        if kind == "on" and int(velocity):
            started[pitch] = time
        elif pitch in started:
            played.append((started.pop(pitch), time, pitch))
    return played


def voices(name):
    """For every sixteenth note of a score, which of the twelve pitch classes each of its pitched voices sounds."""
    text = (SCORES / f"{name}.abc").read_text()
    header = text[: text.index("\nV:") + 1]
    played = [notes(header, voice) for _, _, voice in VOICE.findall(text)]
    played = [voice for voice in played if voice]
    length = int(max(end for voice in played for _, end, _ in voice) / STEP) + 1
    sounding = np.zeros((len(played), length, 12), bool)
    for index, voice in enumerate(played):
        for start, end, pitch in voice:
            sounding[index, int(start / STEP) : max(int(end / STEP), int(start / STEP) + 1), pitch % 12] = True
    lowest = min(range(len(played)), key=lambda index: np.mean([pitch for _, _, pitch in played[index]]))
    return sounding, lowest


def pitch_classes(name):
    """For every sixteenth note of a score that sounds, which of the twelve pitch classes sound."""
    sounding = voices(name)[0].any(axis=0)
    return sounding[sounding.any(axis=1)]


def longest_bass_rub(name):
    """Quarter notes of the longest stretch in which the bass is a semitone from the tune, the score's first voice."""
    sounding, lowest = voices(name)
    bass = sounding[lowest]
    rubbing = (sounding[0] & (np.roll(bass, 1, axis=1) | np.roll(bass, -1, axis=1))).any(axis=1)
    longest = run = 0
    for step in rubbing:
        run = run + 1 if step else 0
        longest = max(longest, run)
    return longest * STEP


def rubs(over, under):
    """The share of the time that `under` sounds in which a pitch of `over` is a semitone from one of its own."""
    neighbours = np.roll(over, 1) | np.roll(over, -1)
    return (under & neighbours).any(axis=1).mean()
