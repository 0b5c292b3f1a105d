"""The nine skills, each a small scene of its own."""
from foley import BELL, STEEL, bubble, bubbles, burst, explosion, gunshot, knock, ring, rubble, scatter, sparkle
from foley import splash, thump, twang, whoosh, wings
from score import jingle
from synth import drive, mix, noise, pulses, resonate, reverb, saw, shape, sine, struck, unit

IMPACT = 0.9  # seconds from a skill's use to its blow


def healing_chant():
    rattle = shape(noise(1.8, 3500, 8000) * pulses(1.8, 8, 6), [1, 0.6, 1, 0])
    return mix(unit(jingle("healing_chant")), 0.35 * rattle, (IMPACT, 0.14 * sparkle(1.1, 14)))


def arrow_volley():
    strings = mix(twang(0.25, 160), scatter(0.22, 9, lambda pitch: twang(0.22, pitch), (130, 230)))
    flight = scatter(0.65, 14, lambda pitch: whoosh(0.35, [pitch, pitch * 0.5], sharpness=9), (2400, 4500), dying=False)
    landing = scatter(0.8, 24, lambda pitch: mix(knock(0.08, pitch), thump(0.08, pitch / 3) / 2), (380, 750))
    return reverb(mix(strings, (0.15, 0.5 * flight), (IMPACT - 0.05, landing)), 0.4, 0.15)


def falling_bomb():
    whistle = shape(sine(IMPACT, [2100, 1550, 750]) + whoosh(IMPACT, [2100, 750], (1, 1), 8) / 2, [0.7, 1, 0.9])
    blast = mix(explosion(2.2, 52), (0.12, 0.5 * explosion(1.2, 80, seed=1)), (0.3, 0.25 * rubble(1.5, 45)))
    return reverb(mix(0.5 * knock(0.15, 380, STEEL), 0.2 * whistle, (IMPACT, blast)), 1.0, 0.3)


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
    """Two passes, three seconds apart."""
    rotor = drive(noise(5.4, 70, 800) * pulses(5.4, [14, 14, 12, 14, 13, 11], 5), 2.5)
    turbine = resonate(saw(5.4, [610, 620, 520, 610, 590, 480]), 2200, 2)
    flight = shape(rotor + 0.06 * turbine, [0.45, 0.9, 1, 0.7, 0.5, 0.7, 1, 0.9, 0.4, 0])
    guns = 0.6 * mix(*((0.075 * shot, gunshot(0.13, 170, seed=shot)) for shot in range(12)))
    return mix(flight, (IMPACT - 0.1, guns), (IMPACT + 2.9, guns), (IMPACT + 3, 0.7 * explosion(1.0, 75)))


def spiked_wheel():
    rumble = drive(noise(3.2, 50, 420) * (0.5 + pulses(3.2, [2.5, 4], 1)), 2)
    spikes = (mix(knock(0.22, 520 + 90 * (step % 3), STEEL), 0.7 * thump(0.12, 110)) for step in range(19))
    clatter = mix(*((0.22 * step**0.9, spike) for step, spike in enumerate(spikes)))
    blows = mix(*((delay, explosion(0.3, 120)) for delay in (0, 0.58, 0.75, 1.08, 1.58)))
    rolling = shape(mix(0.6 * rumble, 0.55 * clatter, 0.3 * rubble(3.0, 70)), [0.7, 0.9, 1, 1, 0.8, 0.4, 0])
    return mix(rolling, (IMPACT, 0.6 * blows))


def mosquito_swarm():
    def mosquito(number):
        pitch = 410 + 37 * number
        return wings(3.0, [pitch * 0.9, pitch * 1.1, pitch * 0.88], number) * pulses(3.0, 0.7 + 0.31 * number, 1)
    
    return shape(mix(*map(mosquito, range(8))), [0.35, 0.8, 1, 1, 0.8, 0.4, 0])


def tidal_wave():
    swell = whoosh(3.0, [220, 600, 1300, 700, 400, 300], (0.35, 0.7, 1, 0.8, 0.5, 0.2, 0), sharpness=0.8)
    foam = shape(noise(2.4, 2200, 7000), [0, 1, 0.6, 0.3, 0.1, 0])
    breaker = mix(0.6 * splash(1.5), 0.4 * thump(0.5, 70), (0.4, 0.2 * bubbles(1.7, 60, (300, 1300))))
    return mix(swell, (0.7, 0.25 * foam), (IMPACT, breaker))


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
