#!/usr/bin/python3
"""Renders the clips into assets/audio and writes their catalogue. Arguments choose clips by a part of their path."""
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import score
from catalogue import ASSETS, CATALOGUE, GROUPS
from measure import decode, join_click
from synth import RATE, band, gain, samples

CEILING = gain(-2.5)  # Vorbis overshoots a little
KNEE = CEILING * 0.6
VORBIS_QUALITY = "4"


def trim(signal):
    """Drops the inaudible tail and any offset, and leaves both ends at zero."""
    end = np.flatnonzero(np.abs(signal) > gain(-48) * np.abs(signal).max())[-1]
    signal = band(np.pad(signal[:end], (0, RATE)), 30, 14000)[:end]
    index = np.arange(end)
    return signal * np.minimum(index / samples(0.0007), 1) * np.minimum(index[::-1] / samples(0.012), 1)


def round_peaks(signal):
    excess = np.maximum(np.abs(signal) - KNEE, 0)
    return signal - np.sign(signal) * (excess - (CEILING - KNEE) * np.tanh(excess / (CEILING - KNEE)))


def master(signal, group):
    if not group.loops:
        signal = trim(signal)
    result = signal
    for _ in range(4):  # rounding the peaks takes back some of each gain
        signal = signal * gain(group.loudness - group.measure(result))
        result = round_peaks(signal)
    return result


def encode(signal, group, path, loop_start=0):
    """The game reads a loop start from the file's LOOPSTART comment."""
    source = ["-t", "f32", "-r", str(RATE), "-c", str(group.channels), "-"]
    target = ["-C", VORBIS_QUALITY, "--comment", f"LOOPSTART={loop_start}" if loop_start else "", path]
    # -R fixes the stream's serial number: the same recipe gives the same bytes.
    subprocess.run(["sox", "-R", *source, *target], input=signal.astype(np.float32).tobytes(), check=True)


def still_moments(loop, count):
    """The `count` moments, half a second apart at least, where the wave is nearest to rest."""
    slope = np.gradient(loop) * RATE / (2 * np.pi * 1000)  # as large as the wave itself at 1 kHz
    motion = np.convolve(np.pad(loop**2 + slope**2, 64, mode="wrap"), np.hanning(129), "valid")
    moments = []
    for moment in np.argsort(motion):
        if all(abs(moment - chosen) > samples(0.5) for chosen in moments):
            moments.append(moment)
        if len(moments) == count:
            return moments


def start_where_it_joins(loop, group):
    """Vorbis codes a file's two ends a little apart; of the stillest moments, begins the loop where they meet best."""
    with tempfile.TemporaryDirectory() as folder:
        trial = Path(folder) / "trial.ogg"

        def click(moment):
            encode(np.roll(loop, -moment), group, trial)
            return join_click(decode(trial, group))

        return np.roll(loop, -min(still_moments(loop, 6), key=click))


def end_where_it_joins(clip, group, length):
    """A tune's clip ends in the next round that it has begun, and goes round from `length` before its end. Of the
    stillest moments of its last seconds, ends it where Vorbis codes the join best. Returns the clip and the frame
    from which it goes round."""
    latest = len(clip) - samples(score.SETTLE / 2)
    with tempfile.TemporaryDirectory() as folder:
        trial = Path(folder) / "trial.ogg"

        def click(end):
            encode(clip[:end], group, trial, end - length)
            return join_click(decode(trial, group), end - length)

        end = min((latest + moment for moment in still_moments(clip[latest:].mean(axis=1), 4)), key=click)
    return clip[:end], end - length


def render(group, sound_type):
    signal = master(group.recipes[sound_type](), group)
    loop_start = 0
    if group.starts_anywhere:
        signal = start_where_it_joins(signal, group)
    if group.opens:
        signal, loop_start = end_where_it_joins(signal, group, score.round_frames(group.recipes[sound_type].__name__))
    path = ASSETS / group.link(sound_type)
    path.parent.mkdir(parents=True, exist_ok=True)
    encode(signal, group, path, loop_start)


def write_catalogue():
    lists = []
    for group in GROUPS:
        rows = map(group.row, group.recipes)
        lists.append(f'  "{group.key}": [\n' + ",\n".join(f"    {json.dumps(row)}" for row in rows) + "\n  ]")
    CATALOGUE.parent.mkdir(parents=True, exist_ok=True)
    CATALOGUE.write_text("{\n" + ",\n".join(lists) + "\n}\n")


def main(filters):
    clips = [(group, name) for group in GROUPS for name in group.recipes]
    chosen = [(group, name) for group, name in clips if any(part in group.link(name) for part in filters or [""])]
    with ProcessPoolExecutor(4) as pool:
        for job in [pool.submit(render, *clip) for clip in chosen]:
            job.result()
    write_catalogue()
    print(f"rendered {len(chosen)} clips")


if __name__ == "__main__":
    main(sys.argv[1:])
