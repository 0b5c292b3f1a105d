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


def phone_bands(signal):
    """Levels in dB of the thirds of an octave a phone's speaker plays, 0.7 to 11 kHz, around their mean."""
    mono = signal.reshape(len(signal), -1).mean(axis=1)
    hertz = np.fft.rfftfreq(len(mono), 1 / RATE)
    power = np.abs(np.fft.rfft(mono) * phone(hertz)) ** 2
    edges = 700 * 2 ** (np.arange(13) / 3)  # twelve bands, up to 11.2 kHz
    bands = [power[(hertz >= low) & (hertz < high)].sum() for low, high in zip(edges, edges[1:])]
    levels = 10 * np.log10(np.maximum(bands, 1e-12))
    return levels - levels.mean()


def spectral_distance(one, other):
    """The root mean square of two sounds' differences in dB over the phone's bands, loudness set aside."""
    return float(np.sqrt(np.mean((phone_bands(one) - phone_bands(other)) ** 2)))


def envelope(signal, step=0.005):
    """How loud a sound is heard through a phone, every `step` seconds from its start."""
    power = heard_power(signal)
    width = samples(step)
    return np.sqrt(np.add.reduceat(power, np.arange(0, len(power), width)) / width)


def envelope_correlation(one, other):
    """1 when two sounds swell and fade alike from their starts, 0 when their shapes in time share nothing."""
    shapes = [envelope(one), envelope(other)]
    length = max(map(len, shapes))
    padded = [np.pad(shape, (0, length - len(shape))) for shape in shapes]
    return float(np.corrcoef(*padded)[0, 1])
