"""Levels in decibels, where 0 is full scale.

Loudness is weighed as the ear hears a sound through a speaker. The game is heard on a phone, whose speaker plays
little under 700 Hz, so that is the speaker a clip's loudness is judged by; `wide` serves to balance the parts of
one sound against each other as a good speaker plays them.
"""
import numpy as np

from synth import RATE, samples


def phone(hertz):
    """A phone's speaker: falls away under 700 Hz by 12 dB an octave."""
    return hertz**2 / np.sqrt(hertz**4 + 700.0**4)


def wide(hertz):
    """A speaker that plays the whole range, with the ear's lesser feel for deep bass."""
    return hertz / np.hypot(hertz, 150)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(signal):
    return decibels(np.abs(signal).max())


def heard_power(signal, speaker=phone):
    """Power per sample as the ear weighs it through `speaker`, with its 4 dB more feel for presence."""
    channels = signal.reshape(len(signal), -1)
    size = 1 << len(signal).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weight = speaker(hertz) * (1 + 0.58 * hertz**2 / (hertz**2 + 1700**2))
    weighted = np.fft.irfft(np.fft.rfft(channels, size, axis=0) * weight[:, None], axis=0)
    return np.mean(weighted[: len(signal)] ** 2, axis=1)


def window_powers(signal, window, speaker=phone):
    """The mean heard power of every stretch of `window` seconds."""
    width = samples(window)
    energy = np.cumsum(np.pad(heard_power(signal, speaker), (1, max(0, width - len(signal)))))
    return (energy[width:] - energy[:-width]) / width


def loudest(signal, window=0.1, speaker=phone):
    return decibels(np.sqrt(window_powers(signal, window, speaker).max()))


def average(signal, speaker=phone):
    return decibels(np.sqrt(heard_power(signal, speaker).mean()))


def phone_loss(signal):
    """How much quieter a sound's loudest moment is through a phone's speaker than through a wide one."""
    return loudest(signal, speaker=wide) - loudest(signal)
