"""The nine skills, each a small scene of its own."""
from foley import BELL, STEEL, bubble, bubbles, burst, explosion, gunshot, knock, ring, rubble, scatter, sparkle
from foley import splash, thump, twang, whoosh, wings
from score import jingle
from synth import drive, mix, noise, pulses, resonate, reverb, saw, shape, sine, struck, unit


def healing_chant():
    rattle = shape(noise(1.8, 3500, 8000) * pulses(1.8, 8, 6), [1, 0.6, 1, 0])
    return mix(unit(jingle("healing_chant")), 0.15 * rattle, (1.0, 0.14 * sparkle(1.1, 14)))


def arrow_volley():
    strings = mix(twang(0.25, 160), scatter(0.22, 9, lambda pitch: twang(0.22, pitch), (130, 230)))
    flight = scatter(0.55, 14, lambda pitch: whoosh(0.35, [pitch, pitch * 0.5], sharpness=9), (2400, 4500), dying=False)
    landing = scatter(0.8, 24, lambda pitch: mix(knock(0.08, pitch), thump(0.08, pitch / 3) / 2), (380, 750))
    return reverb(mix(0.7 * strings, (0.1, 0.6 * flight), (0.6, landing)), 0.4, 0.15)


def falling_bomb():
    whistle = shape(sine(0.9, [2100, 1550, 750]) + 0.5 * whoosh(0.9, [2100, 750], (1, 1), 8), [0.5, 0.8, 1, 0.9])
    blast = mix(explosion(2.2, 52), (0.12, 0.5 * explosion(1.2, 80, seed=1)), (0.3, 0.25 * rubble(1.5, 45)))
    return reverb(mix(0.2 * whistle, (0.88, blast)), 1.0, 0.3)


def smoke():
    hiss = whoosh(1.9, [4200, 2400, 1300, 800], (0.6, 1, 0.8, 0.5, 0.2, 0), sharpness=1.3)
    billow = struck(noise(1.2, 120, 650), attack=0.05, fall=3)
    return mix(0.5 * knock(0.12, 760, STEEL), 0.7 * thump(0.16, 150), (0.06, 0.8 * hiss), (0.06, billow))


def potion():
    glugs = mix(*((0.11 * step, bubble(0.11, 240 + 45 * step)) for step in range(4)))
    rise = mix(*((0.07 * step, ring(0.6, pitch, BELL)) for step, pitch in enumerate((587, 740, 932, 1175, 1480, 1865))))
    cork = mix(bubble(0.05, 520), 0.5 * burst(0.02, 900, 4000), 0.3 * ring(0.3, 2100, STEEL))
    return reverb(mix(cork, (0.12, glugs), (0.45, 0.4 * bubbles(0.9, 30, (600, 2000))), (0.55, 0.5 * rise)), 0.7, 0.3)


def helicopter():
    rotor = drive(noise(3.4, 70, 800) * pulses(3.4, [14, 14, 13, 11.5], 5), 2.5)
    turbine = resonate(saw(3.4, [610, 620, 570, 500]), 2200, 2)
    rounds = ((0.55 + 0.075 * shot, gunshot(0.13, 170, seed=shot)) for shot in range(25) if shot not in (11, 12, 13))
    return mix(shape(rotor + 0.06 * turbine, [0.45, 0.9, 1, 1, 0.8, 0.4, 0]), 0.6 * mix(*rounds))


def spiked_wheel():
    rumble = drive(noise(3.2, 50, 420) * (0.5 + pulses(3.2, [2.5, 4], 1)), 2)
    spikes = (mix(ring(0.2, 330 + 47 * (step % 3), STEEL), thump(0.12, 110)) for step in range(19))
    clatter = mix(*((0.22 * step**0.9, spike) for step, spike in enumerate(spikes)))
    return shape(mix(rumble, 0.45 * clatter, 0.3 * rubble(3.0, 70)), [0.6, 0.9, 1, 1, 0.7, 0.3, 0])


def mosquito_swarm():
    def mosquito(number):
        pitch = 410 + 37 * number
        return wings(3.0, [pitch * 0.9, pitch * 1.1, pitch * 0.88], number) * pulses(3.0, 0.7 + 0.31 * number, 1)
    
    return shape(mix(*map(mosquito, range(8))), [0.35, 0.8, 1, 1, 0.8, 0.4, 0])


def tidal_wave():
    swell = whoosh(3.0, [220, 600, 1300, 700, 400, 300], (0.35, 0.7, 1, 0.8, 0.5, 0.2, 0), sharpness=0.8)
    foam = shape(noise(2.4, 2200, 7000), [0, 1, 0.6, 0.3, 0.1, 0])
    breaker = mix(0.6 * splash(1.5), 0.4 * thump(0.5, 70), (0.4, 0.2 * bubbles(1.7, 60, (300, 1300))))
    return mix(swell, (0.7, 0.25 * foam), (0.8, breaker))


RECIPES = {
    "Shaman": healing_chant,
    "Arrows": arrow_volley,
    "Fab": falling_bomb,
    "Smoke": smoke,
    "Potion": potion,
    "sfx_skil_t2_s3": helicopter,
    "sfx_skil_t2_s5": spiked_wheel,
    "sfx_skil_t3_s3": mosquito_swarm,
    "sfx_skil_t4_s2": tidal_wave,
}
