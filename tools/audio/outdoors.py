"""Weather, water and wildlife for the ambiences. Steady layers repeat exactly in `LOOP` seconds, and what happens
now and then does so at random moments, so that a loop heard twice in a battle has no beat to it."""
import numpy as np

from foley import throat
from meter import loudest, wide
from synth import RATE, band, clock, dice, gain, mix, noise, pulses, resonate, reverb, saw, shape, sine, wrap

LOOP = 40
PACE = 20  # seconds in which a swell of count 1 rises once


def scene(*layers):
    """Loops layers, each given as (decibels at its loudest, signal)."""
    looped = ((level, wrap(signal, LOOP)) for level, signal in layers)
    levelled = (signal * gain(level - loudest(signal, window=0.4, speaker=wide)) for level, signal in looped)
    return band(sum(levelled), 40, 12000)


def at(times, signal):
    """Repeats a sound, a little higher or lower and softer or louder each time."""
    chance = dice(len(signal))
    index = np.arange(len(signal))
    takes = (np.interp(np.arange(0, len(signal), chance.uniform(0.985, 1.015)), index, signal) for _ in times)
    return mix(*((time, chance.uniform(0.6, 1) * take) for time, take in zip(times, takes)))


def now_and_then(count, signal, apart=1.0, pattern=(0,)):
    """Plays a sound `count` times at random over the loop, at least `apart` seconds from each other, counted across
    the join; each time as a `pattern` of offsets in seconds (a bell's strokes, a frog's two croaks)."""
    chance = dice([len(signal), count])
    starts = []
    while len(starts) < count:
        time = chance.uniform(0, LOOP)
        if all(abs((time - start + LOOP / 2) % LOOP - LOOP / 2) >= apart for start in starts):
            starts.append(time)
    return at(sorted(start + offset for start in starts for offset in pattern), signal)


def far(signal, high=4500):
    return band(reverb(np.pad(signal, (RATE // 10, 0)), 1.8, 0.8), 60, high)


def swell(count, offset=0.0):
    """Wanders between 0 and 1, rising about `count` times in `PACE` seconds."""
    turn = 2 * np.pi * clock(LOOP) / PACE
    return 0.5 + 0.35 * np.sin(count * turn + offset) + 0.15 * np.sin((2 * count + 1) * turn + 2.3 * offset)


def wash(low, high, swells, depth=0.7):
    return noise(LOOP, low, high) * (1 - depth * swell(swells, low))


def wind(pitch, swells=3):
    gusts = swell(swells, pitch)
    # The filter runs for two laps and the second is kept, so that it ends as it starts.
    whistle = resonate(np.tile(noise(LOOP, 60, 2500, pitch), 2), np.tile(pitch * (0.65 + 0.8 * gusts), 2), 5)
    return (whistle[len(gusts) :] + 0.5 * noise(LOOP, 70, pitch)) * (0.35 + 0.65 * gusts)


def surf():
    return noise(LOOP, 80, 900) * (0.2 + swell(3) ** 2) + 0.4 * noise(LOOP, 1200, 5500) * swell(3, -0.9) ** 3


def chord(*pitches):
    return sum(sine(LOOP, pitch) * swell(2 + number, pitch) / (1 + number / 2) for number, pitch in enumerate(pitches))


def thunder():
    roll = noise(5, 45, 500) * (1 + 0.9 * noise(5, 2, 12))
    return shape(roll, [0, 1, 0.6, 0.8, 0.45, 0.3, 0.2, 0.1, 0.04, 0])


def crickets(pitch, chirps_per_second):
    return sine(LOOP, pitch) * pulses(LOOP, 32, 2) * pulses(LOOP, chirps_per_second, 6) * swell(2, pitch)


def bird(pitch, seconds, notes):
    note = shape(sine(seconds, pitch) + 0.12 * sine(seconds, [2 * value for value in pitch]), [0, 1, 0.7, 0])
    return mix(*((1.5 * seconds * number, 0.92**number * note) for number in range(notes)))


def cry(seconds, pitch, vowel, roughness=0.03):
    return shape(throat(seconds, pitch, vowel, roughness), [0, 1, 0.9, 0.6, 0])


def frog(vowel):
    return cry(0.3, [95, 130], [vowel, vowel * 1.4]) * pulses(0.3, 24, 2)


def creak(seconds, pitch):
    return shape(resonate(band(saw(seconds, [22, 48, 30]), 300, 3000), [pitch, pitch * 1.2], 12), [0, 1, 0.8, 0])
