"""Levels in decibels, where 0 is full scale."""
import numpy as np

from synth import RATE, samples


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(signal):
    return decibels(np.abs(signal).max())


def heard_power(signal):
    """Power per sample as the ear weighs it on a small speaker: less bass, 4 dB more presence."""
    channels = signal.reshape(len(signal), -1)
    size = 1 << len(signal).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weight = hertz / np.hypot(hertz, 150) * (1 + 0.58 * hertz**2 / (hertz**2 + 1700**2))
    weighted = np.fft.irfft(np.fft.rfft(channels, size, axis=0) * weight[:, None], axis=0)
    return np.mean(weighted[: len(signal)] ** 2, axis=1)


def window_powers(signal, window):
    """The mean heard power of every stretch of `window` seconds."""
    width = samples(window)
    energy = np.cumsum(np.pad(heard_power(signal), (1, max(0, width - len(signal)))))
    return (energy[width:] - energy[:-width]) / width


def loudest(signal, window=0.1):
    return decibels(np.sqrt(window_powers(signal, window).max()))


def average(signal):
    return decibels(np.sqrt(heard_power(signal).mean()))
