"""What each place sounds like behind the fight."""
from foley import BELL, STEEL, bubble, bubbles, crackle, explosion, gunshot, knock, ring, throat, wings
from outdoors import LOOP, bird, chord, creak, crickets, cry, far, frog, now_and_then, scene, surf, thunder, wash, wind
from synth import mix, noise, pulses, saw, shape, sine, struck, vibrato


def fern_valley():
    beast = shape(throat(1.8, [85, 120, 70], [300, 520, 280], roughness=0.15), [0, 1, 0.8, 0])
    return scene(
        (-3, wind(350)),
        (-13, wash(2000, 6000, swells=3)),
        (0, far(now_and_then(6, bird([2300, 3400, 2700], 0.11, 4)))),
        (-2, far(now_and_then(6, bird([1500, 1150], 0.24, 2)))),
        (-5, far(now_and_then(4, bird([4100, 3300], 0.04, 11)))),
        (-1, far(now_and_then(2, beast, apart=12))),
    )


def river_kingdoms():
    return scene(
        (-4, wash(300, 2200, swells=2, depth=0.2)),
        (-2, bubbles(LOOP, 900, (350, 1500), dying=False)),
        (-15, crickets(4700, 1.5)),
        (-1, far(now_and_then(4, bird([900, 1400, 1050], 0.3, 3)))),
        (-2, far(now_and_then(3, frog(520), apart=3, pattern=(0, 0.7)))),
    )


def highkeep():
    banners = wash(250, 1500, swells=3, depth=0.95) * pulses(LOOP, 7, 3)
    return scene(
        (0, wind(480)),
        (-7, banners),
        (2, far(now_and_then(2, mix(ring(3.5, 294, BELL), 0.5 * ring(3, 440, BELL)), apart=12, pattern=(0, 2.4, 4.8)))),
        (0, far(now_and_then(3, cry(0.32, [430, 470, 350], 1150, roughness=0.3), apart=3, pattern=(0, 0.6)))),
        (-6, far(now_and_then(2, ring(0.4, 1250, STEEL), apart=6, pattern=(0, 0.6, 1.2, 1.8)))),
    )


def powder_coast():
    return scene(
        (2, surf()),
        (-9, wind(600)),
        (-1, far(now_and_then(4, cry(0.36, [950, 1450, 1200, 880], 1900), apart=3, pattern=(0, 0.5, 0.9)))),
        (-3, now_and_then(4, creak(1.1, 480), apart=4)),
        (-2, far(now_and_then(2, explosion(1.8, 55), apart=12), high=700)),
    )


def iron_front():
    rounds = mix(*((0.1 * shot, gunshot(0.12, 160, seed=shot)) for shot in range(7)))
    plane = shape(saw(9, [92, 90, 78]) + saw(9, [94, 92.5, 80]), [0, 0.4, 1, 0.4, 0])
    return scene(
        (-2, wind(300)),
        (-12, wash(900, 4000, swells=2, depth=0.4)),
        (2, far(now_and_then(8, explosion(2.2, 50), apart=0.9), high=600)),
        (-3, far(now_and_then(8, rounds), high=1500)),
        (-3, far(now_and_then(2, plane, apart=12), high=650)),
    )


def orbit_city():
    shuttle = shape(sine(4, vibrato(4, [520, 500, 330, 300], 17, 0.02)), [0, 0.3, 1, 0.3, 0])
    return scene(
        (-4, chord(110, 165, 220, 330, 440)),
        (-9, wash(300, 1800, swells=2, depth=0.4)),
        (-3, far(now_and_then(4, shuttle, apart=6))),
        (-6, far(now_and_then(6, bird([1760, 1760], 0.06, 3)))),
        (-6, far(now_and_then(4, mix(ring(0.8, 880, BELL), (0.2, ring(1.2, 1320, BELL))), apart=3))),
    )


def long_night():
    howl = shape(sine(2.8, vibrato(2.8, [330, 520, 540, 500, 370], 5, 0.008)), [0, 1, 1, 0.7, 0])
    return scene(
        (-1, wind(280)),
        (-10, chord(110, 116.5, 155.5)),
        (-15, crickets(3900, 1.1)),
        (-14, wash(1500, 5000, swells=3)),
        (0, far(now_and_then(2, howl, apart=12))),
        (-1, far(now_and_then(4, cry(1.5, [105, 120, 82], [380, 560, 330], roughness=0.12), apart=4))),
        (-3, far(now_and_then(2, bird([400, 360], 0.26, 2), apart=6, pattern=(0, 1.2)))),
        (-5, far(now_and_then(4, creak(0.9, 850), apart=3))),
    )


def undergrowth():
    bee = shape(wings(3.5, [205, 230, 180]), [0, 0.3, 1, 0.3, 0])
    return scene(
        (-6, wash(200, 1500, swells=3)),
        (-8, crickets(4300, 2)),
        (-11, crickets(3300, 1.35)),
        (-1, now_and_then(4, bee, apart=5)),
        (-3, far(now_and_then(6, bubble(0.09, 700)))),
        (-3, far(now_and_then(3, frog(380), apart=3, pattern=(0, 0.7)))),
        (-11, crackle(LOOP, 110, dying=False)),
    )


def coral_deep():
    whale = shape(sine(3.2, vibrato(3.2, [240, 430, 470, 310], 4, 0.012)), [0, 1, 0.7, 0.8, 0])
    return scene(
        (0, wash(70, 380, swells=3)),
        (-14, wash(600, 3500, swells=2, depth=0.4)),
        (-8, far(bubbles(LOOP, 90, (250, 800), dying=False))),
        (-1, far(now_and_then(6, bubbles(1.3, 22, (350, 1200)), apart=2))),
        (0, far(now_and_then(4, whale, apart=6))),
    )


def storm_spires():
    """Dry wind and no rain, since it also blows over the Frost Peaks."""
    return scene(
        (1, wind(520)),
        (-4, wind(950, swells=5)),
        (-13, wash(2500, 7000, swells=4)),
        (4, now_and_then(4, thunder(), apart=7)),
        (-9, far(now_and_then(4, ring(1.2, 2200, BELL), apart=3, pattern=(0, 0.4)))),
    )


def ember_forge():
    return scene(
        (0, wash(60, 450, swells=5, depth=0.5)),
        (-5, crackle(LOOP, 320, dying=False)),
        (-3, bubbles(LOOP, 45, (100, 260), dying=False)),
        (0, far(now_and_then(4, knock(0.7, 830, STEEL), apart=5, pattern=(0, 0.9, 1.8)))),
        (-6, now_and_then(4, struck(noise(2, 2500, 7000), attack=0.15, fall=3), apart=4)),
    )


def dragons_crown():
    roar = cry(2.3, [75, 135, 120, 60], [350, 800, 650, 300], roughness=0.4)
    wingbeats = shape(noise(4, 70, 450) * pulses(4, 1.5, 5), [0, 1, 1, 0])
    return scene(
        (-1, wind(400)),
        (-6, chord(147, 220, 294, 440, 587)),
        (3, far(now_and_then(2, roar, apart=12))),
        (2, now_and_then(2, wingbeats, apart=12)),
        (-8, far(now_and_then(8, ring(1.6, 1760, BELL), apart=0.4))),
    )


RECIPES = {
    "EnvironmentStage1": fern_valley,
    "EnvironmentStage2": river_kingdoms,
    "EnvironmentStage3": highkeep,
    "EnvironmentStage4": powder_coast,
    "EnvironmentStage5": iron_front,
    "EnvironmentStage6": orbit_city,
    "envi_level_bg_time2": long_night,
    "envi_level_bg_time3": undergrowth,
    "envi_level_bg_time4_stage2": coral_deep,
    "envi_level_bg_time4_stage4": storm_spires,
    "envi_level_bg_time4_stage5": ember_forge,
    "envi_level_bg_time4_stage6": dragons_crown,
}
