"""The small noises of things, from which the recipes are put together."""
from synth import dice, drive, glide, mix, noise, pulses, resonate, saw, shape, sine, struck, unit, vibrato

# Overtones as (ratio to the pitch, strength).
WOOD = ((1, 1), (1.58, 0.6), (2.57, 0.45), (4.1, 0.2))
STONE = ((1, 1), (1.37, 0.8), (1.93, 0.7), (2.71, 0.5), (3.6, 0.3))
STEEL = ((1, 1), (1.007, 0.5), (1.52, 0.7), (2.32, 0.6), (2.76, 0.5), (3.89, 0.3), (5.4, 0.15))
BELL = ((1, 1), (2, 0.35), (3.01, 0.14), (4.2, 0.07))


def ring(seconds, pitch, material):
    """A struck body. Its higher overtones die sooner."""
    partials = (level * struck(sine(seconds, pitch * ratio), fall=4 + ratio) for ratio, level in material)
    return unit(mix(*partials))


def burst(seconds, low, high, seed=0):
    return unit(struck(noise(seconds, low, high, seed)))


def thump(seconds, pitch):
    return drive(struck(sine(seconds, [pitch * 2.2, pitch, pitch * 0.75, pitch * 0.6, pitch * 0.5])), 2.5)


def knock(seconds, pitch, material=WOOD):
    return mix(ring(seconds, pitch, material), 0.4 * burst(0.015, 1200, 6000))


def whoosh(seconds, pitch, levels=(0.3, 1, 0.4, 0), sharpness=2.5):
    return shape(resonate(noise(seconds, 60, 6000), pitch, sharpness), levels)


def twang(seconds, pitch):
    string = saw(seconds, [pitch * 1.25, pitch, pitch * 0.97, pitch * 0.95])
    return struck(resonate(string, [pitch * 9, pitch * 3, pitch * 2], 1.5))


def bubble(seconds, pitch):
    return struck(sine(seconds, [pitch, pitch * 2.1]), attack=0.003, fall=3.5)


def scatter(seconds, count, make, pitches, seed=0, dying=True):
    """`count` of make(pitch) at random times and pitches; when `dying`, ever sparser and softer."""
    chance = dice([seed, count])
    layers = []
    for _ in range(count):
        place = chance.rand() ** (1.6 if dying else 1)
        level = chance.uniform(0.35, 1) * (1 - 0.85 * place if dying else 1)
        layers.append((place * seconds, level * make(chance.uniform(*pitches))))
    return unit(mix(*layers))


def bubbles(seconds, count, pitches, dying=True):
    return scatter(seconds, count, lambda pitch: bubble(0.025 + 25 / pitch, pitch), pitches, dying=dying)


def crackle(seconds, count, dying=True):
    return scatter(seconds, count, lambda pitch: burst(0.008, pitch, pitch * 2.5), (900, 3200), dying=dying)


def rubble(seconds, count, pitches=(350, 1500)):
    return scatter(seconds, count, lambda pitch: knock(0.02 + 30 / pitch, pitch, STONE), pitches)


def sparkle(seconds, count):
    return scatter(seconds, count, lambda pitch: ring(0.25, pitch, BELL), (2000, 4400))


def explosion(seconds, pitch, seed=0):
    roar = struck(resonate(noise(seconds, 40, 2600, seed), [pitch * 16, pitch * 5, pitch * 3, pitch * 2], 0.9), fall=4)
    return drive(mix(0.6 * thump(seconds * 0.6, pitch), 1.5 * roar, 0.5 * burst(0.06, 600, 6000, seed)), 2.2)


def gunshot(seconds, pitch, seed=0):
    return drive(mix(burst(seconds * 0.3, 700, 7000, seed), burst(seconds, 150, 1600, seed), thump(0.08, pitch) / 2), 3)


def flame(seconds, pitch, levels=(0.5, 1, 0.7, 0.3, 0)):
    flutter = 1 + 0.9 * noise(seconds, 12, 45)
    return mix(whoosh(seconds, pitch, levels, sharpness=1.1) * flutter, 0.3 * crackle(seconds, int(seconds * 30)))


def splash(seconds):
    spray = struck(noise(seconds, 700, 5500) * (1 + noise(seconds, 15, 70)), attack=0.008, fall=4)
    return mix(spray, 0.5 * bubbles(seconds * 0.8, int(seconds * 35), (400, 1500)))


def throat(seconds, pitch, vowel, roughness=0.0):
    """A voice; `vowel` is the path of its lower formant."""
    folds = saw(seconds, glide(seconds, pitch) * (1 + roughness * noise(seconds, 20, 120)))
    formant = glide(seconds, vowel)
    return unit(resonate(folds, formant, 4) + 0.5 * resonate(folds, formant * 2.1, 5))


def zap(seconds, pitch, warble):
    path = vibrato(seconds, pitch, warble, 0.12)
    return struck(sine(seconds, path) + 0.35 * saw(seconds, path * 0.502), fall=3)


def arc(seconds, hum):
    """Electricity: a jittering buzz and sparks in step with it."""
    buzz = resonate(saw(seconds, hum * (1 + 0.5 * noise(seconds, 10, 60))), [2200, 1100], 1)
    return struck(drive(buzz + 0.6 * noise(seconds, 2000, 7000) * pulses(seconds, hum / 3, 4), 3), fall=2.5)


def wings(seconds, pitch, seed=0):
    """An insect's whine, never quite steady."""
    return resonate(saw(seconds, glide(seconds, pitch) * (1 + 0.07 * noise(seconds, 1, 7, seed))), 1500, 0.9)
