"""Oscillators, envelopes, filters and mixing. A signal is a numpy array; times are seconds, pitches hertz.

Wherever a pitch is asked for, a list glides evenly through its values and an array gives one value per sample.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    """Scales to a peak of 1, so that a recipe's factors compare like with like."""
    return signal / np.abs(signal).max()


def line(seconds, levels):
    """An envelope through evenly spaced levels."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(levels)), levels)


def glide(seconds, pitch):
    return pitch if isinstance(pitch, np.ndarray) else np.exp(line(seconds, np.log(np.atleast_1d(pitch))))


def vibrato(seconds, pitch, rate, depth):
    return glide(seconds, pitch) * (1 + depth * sine(seconds, rate))


def sine(seconds, pitch):
    return np.sin(2 * np.pi * np.cumsum(glide(seconds, pitch)) / RATE)


def saw(seconds, pitch):
    """A sawtooth whose jump is rounded over two samples, against aliasing."""
    step = glide(seconds, pitch) / RATE
    phase = np.cumsum(step) % 1
    return 2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2


def pulses(seconds, rate, sharpness):
    """An envelope that beats `rate` times a second, starting on a beat."""
    return (0.5 + 0.5 * np.cos(2 * np.pi * np.cumsum(glide(seconds, rate)) / RATE)) ** sharpness


def dice(seed):
    """The legacy generator: its numbers are the same in every version of numpy."""
    return np.random.RandomState(seed)


def band(signal, low, high):
    """Keeps `low` to `high`. The filter is circular, so a loop stays a loop."""
    hertz = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low=20, high=16000, seed=0):
    return unit(band(dice([seed, int(low), int(high)]).randn(samples(seconds)), low, high))


def resonate(signal, pitch, sharpness):
    """A band-pass filter whose centre may move (state-variable form; keep it under 6 kHz)."""
    tuning = 2 * np.sin(np.pi * glide(len(signal) / RATE, pitch) / RATE)
    low = middle = 0.0
    result = []
    for value, step in zip(signal.tolist(), tuning.tolist()):
        low += step * middle
        middle += step * (value - low - middle / sharpness)
        result.append(middle)
    return unit(np.array(result))


def shape(signal, levels):
    return signal * line(len(signal) / RATE, levels)


def struck(signal, attack=0.001, fall=5.0):
    """Rises in `attack`, then dies away by `fall` time constants over the signal's length."""
    progress = np.linspace(0, 1, len(signal))
    rise = np.minimum(np.arange(len(signal)) / samples(attack), 1)
    return signal * rise * np.exp(-fall * progress) * (1 - progress**4)


def drive(signal, amount):
    """Saturates. The overtones let a phone's speaker suggest bass that it cannot play."""
    return unit(np.tanh(amount * unit(signal)))


def mix(*layers):
    """Sums layers; each is a signal or a pair (start, signal)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        result[start : start + len(signal)] += signal
    return result


def reverb(signal, seconds, wet):
    room = struck(noise(seconds, 200, 4500), attack=0.015, fall=6)
    room /= np.sqrt(np.sum(room**2))
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    return mix(signal, wet * np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length])


def wrap(signal, seconds):
    """Makes a loop: whatever rings past its end is heard at its start."""
    length = samples(seconds)
    result = np.zeros((length,) + signal.shape[1:])
    for start in range(0, len(signal), length):
        lap = signal[start : start + length]
        result[: len(lap)] += lap
    return result


def cut(signal, seconds, fade):
    """Makes a loop that stops short: whatever rings past its end dies away in its last `fade` seconds."""
    length = samples(seconds)
    ending = np.clip((length - np.arange(length)) / samples(fade), 0, 1)
    return signal[:length] * ending.reshape((-1,) + (1,) * (signal.ndim - 1))
