#!/usr/bin/python3
"""Decodes the committed clips, prints their measurements and fails if one breaks a rule."""
import itertools
import json
import subprocess
import sys

import numpy as np

import harmony
import meter
import score
from catalogue import AMBIENCE, ASSETS, BATTLE, CATALOGUE, GROUPS, INTERFACE, MUSIC, SKILLS
from recipes.battle import THUDS
from synth import RATE, dice, gain, mix, samples

HIGHEST_PEAK = -0.5  # dB
LOUDNESS_TOLERANCE = 1.5  # dB either side of the group's
LATEST_ONSET = 15  # ms, until within 20 dB of the peak
DEEPEST_LULL = -15  # dB under a loop's average, over a quarter of a second
SHARPEST_JOIN = 1.5  # times the sharpest bends near it
CODING_NOISE = -48  # dB; Vorbis leaves bends this small everywhere
DEEPEST_JOIN = -10  # dB under the quietest moments elsewhere in the loop
MARGIN_UNDER = 3  # dB between music and effects, and between ambience and music
MOST_LIMITING = 3  # dB that the mixer's limiter may have to take off a peak
MOST_RUB = 0.5  # of a tune's time in which the victory call is a semitone from one of its notes
FANFARE_ALONE = 12  # dB between the battle's fanfare and the opening of any tune under it
MOST_PHONE_LOSS = 6  # dB, so that an effect is not all bass that a phone leaves out and headphones boom with
THUDS_APART = 4.5  # dB between the phone-band spectra of two thuds that swell and fade alike
ALIKE_IN_TIME = 0.6  # correlation of loudness envelopes above which two thuds are heard as one shape
LARGEST_TOTAL = 12_000_000  # bytes
FASTEST_GAME = 1.5  # times real time, under the speed boost


def decode(path, group):
    rate, channels = (int(subprocess.check_output(["soxi", option, path])) for option in ("-r", "-c"))
    if (rate, channels) != (RATE, group.channels):
        sys.exit(f"{path}: {rate} Hz and {channels} channels")
    return np.frombuffer(subprocess.check_output(["sox", path, "-t", "f32", "-"]), np.float32).reshape(-1, channels)


def loop_start(path):
    """The frame of the file from which the game plays a loop again, as its LOOPSTART comment gives it."""
    comments = subprocess.check_output(["soxi", "-a", path], text=True).split()
    return next((int(comment.split("=")[1]) for comment in comments if comment.startswith("LOOPSTART=")), 0)


def onset(signal):
    return 1000 * np.argmax(np.abs(signal[:, 0]) > gain(meter.peak(signal) - 20)) / RATE


def around_join(signal, seconds, start=0):
    """The end of a loop and what it goes on with: its start, or the frame from which it plays again."""
    return np.concatenate([signal[-samples(seconds) :], signal[start : start + samples(seconds)]])


def heard_twice(signal, start):
    """A loop as it plays through and goes round once more."""
    return np.concatenate([signal, signal[start:]])


def join_click(signal, start=0):
    """A click is a bend in the waveform sharper than its neighbours'."""
    bends = np.abs(np.diff(around_join(signal, 0.03, start), 2, axis=0)).max(axis=1)
    middle = len(bends) // 2
    return bends[middle - 1 : middle + 1].max() / max(np.percentile(bends, 99), gain(CODING_NOISE))


def join_gap(signal, start):
    at_join = meter.window_powers(around_join(signal, 0.05, start), 0.01).min()
    return 10 * np.log10(at_join / np.percentile(meter.window_powers(signal, 0.01), 2))


def opening(group, sound_type):
    """Seconds at the start of a loop that are meant to be quiet."""
    return score.opening(group.recipes[sound_type].__name__) if group is MUSIC else 0


def readings(signal, group, quiet_start, start):
    """Rows of (name, value, lowest allowed, highest allowed). A loop plays again from the frame `start`."""
    loudness = group.measure(signal)
    yield "seconds", len(signal) / RATE, *group.seconds
    yield "peak", meter.peak(signal), -20, HIGHEST_PEAK
    yield "loudness", loudness, group.loudness - LOUDNESS_TOLERANCE, group.loudness + LOUDNESS_TOLERANCE
    if group.loops:
        after_opening = heard_twice(signal, start)[samples(quiet_start) :]
        yield "lull", 10 * np.log10(meter.window_powers(after_opening, 0.25).min()) - loudness, DEEPEST_LULL, 0
        yield "join click", join_click(signal, start), 0, SHARPEST_JOIN
        yield "join gap", join_gap(signal, start), DEEPEST_JOIN, np.inf
    else:
        yield "onset ms", onset(signal), 0, LATEST_ONSET
        yield "end level", meter.peak(signal[-8:]), -np.inf, -45
        yield "phone loss", meter.phone_loss(signal), -np.inf, MOST_PHONE_LOSS


def crowded_fight(played, seed):
    """200 units with eight sounds among them, and a skill, over the loops: what reaches the mixer's limiter.

    Like the mixer, it lets a clip start once in 40 ms and sound three times at once.
    """
    chance = dice(seed)
    length = samples(10)
    layers = [played[MUSIC.key][seed % 4][:length, 0], played[AMBIENCE.key][seed][:length, 0]]
    layers.append((3, played[SKILLS.key][seed][:, 0]))
    for index in chance.choice(len(played[BATTLE.key]), 8, replace=False):
        starts = np.cumsum(0.04 + chance.exponential(8 / 200, 100))
        clip = played[BATTLE.key][index][:, 0]
        layers += [(start, clip[: samples(ousted - start)]) for start, ousted in zip(starts, starts[3:])]
    return mix(*layers)


def nearest_thuds(clips):
    """Of the thuds in `clips` (by name) that swell and fade alike, the two whose spectra are nearest on a phone.

    Returns their distance in dB and their names; two thuds alike in both colour and shape are heard as one.
    """
    pairs = itertools.combinations(sorted(clips), 2)
    shaped_alike = [pair for pair in pairs if meter.envelope_correlation(*map(clips.get, pair)) > ALIKE_IN_TIME]
    return min(((meter.spectral_distance(*map(clips.get, pair)), pair) for pair in shaped_alike), default=(np.inf, ()))


def shortest_wave_gap():
    """Seconds of real time between two waves that do not come at once, at the fastest game speed."""
    timelines = (json.loads(path.read_text()) for path in (ASSETS / "data" / "timelines").glob("*.json"))
    stages = (stage for timeline in timelines for stage in timeline["stages"])
    times = (sorted(wave["time"] for wave in stage["spawnData"]["spawnWaves"]) for stage in stages)
    gaps = (later - earlier for each in times for earlier, later in zip(each, each[1:]))
    return min(gap for gap in gaps if gap > 0) / FASTEST_GAME


def overall_readings(played, by_type):
    def levels(*groups):
        return [group.measure(clip) for group in groups for clip in played[group.key]]

    files = {path for path in (ASSETS / "audio").rglob("*") if path.is_file()}
    yield "music under effects, dB", min(levels(INTERFACE, BATTLE, SKILLS)) - max(levels(MUSIC)), MARGIN_UNDER, 15
    yield "ambience under music, dB", min(levels(MUSIC)) - max(levels(AMBIENCE)), MARGIN_UNDER, 15
    fanfare = by_type["BattleBegin"]
    alone = min(meter.loudest(fanfare) - meter.loudest(tune[: len(fanfare)]) for tune in played[MUSIC.key])
    yield "fanfare over a tune's opening, dB", alone, FANFARE_ALONE, np.inf
    victory = harmony.pitch_classes(INTERFACE.recipes["Victory"].__name__).any(axis=0)
    tunes = (harmony.pitch_classes(recipe.__name__) for recipe in MUSIC.recipes.values())
    yield "victory rubbing a tune, share", max(harmony.rubs(victory, tune) for tune in tunes), 0, MOST_RUB
    fights = (crowded_fight(played, seed) for seed in range(len(played[SKILLS.key])))
    yield "peak of a crowded fight, dB", max(map(meter.peak, fights)), -20, MOST_LIMITING
    yield "wave call into the next wave, s", len(by_type["EnemySpawn"]) / RATE - shortest_wave_gap(), -np.inf, 0
    thuds = {recipe.__name__: by_type[kind] for kind, recipe in BATTLE.recipes.items() if recipe in THUDS}
    distance, pair = nearest_thuds(thuds)
    yield f"nearest thuds {'/'.join(pair)}, dB", distance, THUDS_APART, np.inf
    yield "files without a row", len(files) - sum(map(len, played.values())), 0, 0
    yield "total megabytes", sum(path.stat().st_size for path in files) / 1e6, 0, LARGEST_TOTAL / 1e6


def print_row(title, row):
    """Returns the number of faults, each of which is marked with "!"."""
    faults = [not low <= value <= high for _, value, low, high in row]
    print(f"{title:32}" + "".join(f"{cell[1]:11.2f}{' !'[fault]}" for cell, fault in zip(row, faults)))
    return sum(faults)


def main():
    catalogue = json.loads(CATALOGUE.read_text())
    played = {}
    by_type = {}
    faults = 0
    for group in GROUPS:
        rows = catalogue[group.key]
        clips = [decode(ASSETS / row["soundLink"], group) for row in rows]
        starts = [loop_start(ASSETS / row["soundLink"]) for row in rows]
        table = [
            list(readings(clip, group, opening(group, row["type"]), start))
            for clip, row, start in zip(clips, rows, starts)
        ]
        print(f"{group.folder.upper():32}" + "".join(f"{cell[0]:>11} " for cell in table[0]))
        faults += sum(print_row(row["type"], cells) for row, cells in zip(rows, table))
        played[group.key] = [clip * row["volume"] for clip, row in zip(clips, rows)]
        by_type.update((row["type"], clip) for row, clip in zip(rows, played[group.key]))
        print()
    faults += sum(print_row(cell[0], [cell]) for cell in overall_readings(played, by_type))
    print(f"\n{sum(map(len, played.values()))} clips, {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
