"""What each place sounds like behind the fight."""
from foley import BELL, STEEL, bubble, bubbles, crackle, explosion, gunshot, knock, ring, throat, wings
from outdoors import LOOP, at, bird, chord, creak, crickets, cry, far, frog, scene, surf, thunder, wash, wind
from synth import mix, noise, pulses, saw, shape, sine, struck, vibrato


def fern_valley():
    beast = shape(throat(1.8, [85, 120, 70], [300, 520, 280], roughness=0.15), [0, 1, 0.8, 0])
    return scene(
        (-3, wind(350)),
        (-13, wash(2000, 6000, swells=3)),
        (0, far(at([0.8, 7.3, 14.1], bird([2300, 3400, 2700], 0.11, 4)))),
        (-2, far(at([3.6, 11.2, 17.4], bird([1500, 1150], 0.24, 2)))),
        (-5, far(at([5.4, 15.9], bird([4100, 3300], 0.04, 11)))),
        (-1, far(at([8.8], beast))),
    )


def river_kingdoms():
    return scene(
        (-4, wash(300, 2200, swells=2, depth=0.2)),
        (-2, bubbles(LOOP, 900, (350, 1500), dying=False)),
        (-15, crickets(4700, 1.5)),
        (-1, far(at([2.5, 12.8], bird([900, 1400, 1050], 0.3, 3)))),
        (-2, far(at([6.4, 7.1, 16.6], frog(520)))),
    )


def highkeep():
    banners = wash(250, 1500, swells=3, depth=0.95) * pulses(LOOP, 7, 3)
    return scene(
        (0, wind(480)),
        (-7, banners),
        (2, far(at([2, 4.4, 6.8], mix(ring(3.5, 294, BELL), 0.5 * ring(3, 440, BELL))))),
        (0, far(at([10.5, 11.1, 17.6], cry(0.32, [430, 470, 350], 1150, roughness=0.3)))),
        (-6, far(at([13.4, 14, 14.6, 15.2], ring(0.4, 1250, STEEL)))),
    )


def powder_coast():
    return scene(
        (2, surf()),
        (-9, wind(600)),
        (-1, far(at([3, 3.5, 3.9, 12.6, 13.2], cry(0.36, [950, 1450, 1200, 880], 1900)))),
        (-3, at([7.2, 16.5], creak(1.1, 480))),
        (-2, far(at([9.6], explosion(1.8, 55)), high=700)),
    )


def iron_front():
    rounds = mix(*((0.1 * shot, gunshot(0.12, 160, seed=shot)) for shot in range(7)))
    plane = shape(saw(9, [92, 90, 78]) + saw(9, [94, 92.5, 80]), [0, 0.4, 1, 0.4, 0])
    return scene(
        (-2, wind(300)),
        (-12, wash(900, 4000, swells=2, depth=0.4)),
        (2, far(at([1.2, 6.8, 7.7, 14.3], explosion(2.2, 50)), high=600)),
        (-3, far(at([4.1, 11, 12.2, 17.5], rounds), high=1500)),
        (-3, far(at([8], plane), high=650)),
    )


def orbit_city():
    shuttle = shape(sine(4, vibrato(4, [520, 500, 330, 300], 17, 0.02)), [0, 0.3, 1, 0.3, 0])
    return scene(
        (-4, chord(110, 165, 220, 330, 440)),
        (-9, wash(300, 1800, swells=2, depth=0.4)),
        (-3, far(at([3, 13.5], shuttle))),
        (-6, far(at([1, 9.3, 17.8], bird([1760, 1760], 0.06, 3)))),
        (-6, far(at([7.5, 11.4], mix(ring(0.8, 880, BELL), (0.2, ring(1.2, 1320, BELL)))))),
    )


def long_night():
    howl = shape(sine(2.8, vibrato(2.8, [330, 520, 540, 500, 370], 5, 0.008)), [0, 1, 1, 0.7, 0])
    return scene(
        (-1, wind(280)),
        (-10, chord(110, 116.5, 155.5)),
        (-15, crickets(3900, 1.1)),
        (-14, wash(1500, 5000, swells=3)),
        (0, far(at([3], howl))),
        (-1, far(at([9, 16.2], cry(1.5, [105, 120, 82], [380, 560, 330], roughness=0.12)))),
        (-3, far(at([12.4, 13.6], bird([400, 360], 0.26, 2)))),
        (-5, far(at([7, 18.5], creak(0.9, 850)))),
    )


def undergrowth():
    bee = shape(wings(3.5, [205, 230, 180]), [0, 0.3, 1, 0.3, 0])
    return scene(
        (-6, wash(200, 1500, swells=3)),
        (-8, crickets(4300, 2)),
        (-11, crickets(3300, 1.35)),
        (-1, at([2, 12.5], bee)),
        (-3, far(at([6.7, 10.2, 18], bubble(0.09, 700)))),
        (-3, far(at([8, 8.7, 16.4], frog(380)))),
        (-11, crackle(LOOP, 110, dying=False)),
    )


def coral_deep():
    whale = shape(sine(3.2, vibrato(3.2, [240, 430, 470, 310], 4, 0.012)), [0, 1, 0.7, 0.8, 0])
    return scene(
        (0, wash(70, 380, swells=3)),
        (-14, wash(600, 3500, swells=2, depth=0.4)),
        (-8, far(bubbles(LOOP, 90, (250, 800), dying=False))),
        (-1, far(at([1, 8.4, 15.5], bubbles(1.3, 22, (350, 1200))))),
        (0, far(at([3.5, 12], whale))),
    )


def storm_spires():
    """Dry wind and no rain, since it also blows over the Frost Peaks."""
    return scene(
        (1, wind(520)),
        (-4, wind(950, swells=5)),
        (-13, wash(2500, 7000, swells=4)),
        (4, at([3.5, 13.2], thunder())),
        (-9, far(at([9, 9.3, 9.9, 18.2], ring(1.2, 2200, BELL)))),
    )


def ember_forge():
    return scene(
        (0, wash(60, 450, swells=5, depth=0.5)),
        (-5, crackle(LOOP, 320, dying=False)),
        (-3, bubbles(LOOP, 45, (100, 260), dying=False)),
        (0, far(at([2, 2.9, 3.8, 11.5, 12.4, 13.3, 13.75], knock(0.7, 830, STEEL)))),
        (-6, at([5.5, 15.6], struck(noise(2, 2500, 7000), attack=0.15, fall=3))),
    )


def dragons_crown():
    roar = cry(2.3, [75, 135, 120, 60], [350, 800, 650, 300], roughness=0.4)
    wingbeats = shape(noise(4, 70, 450) * pulses(4, 1.5, 5), [0, 1, 1, 0])
    return scene(
        (-1, wind(400)),
        (-6, chord(147, 220, 294, 440, 587)),
        (3, far(at([4.5], roar))),
        (2, at([11.5], wingbeats)),
        (-8, far(at([1, 9, 9.4, 17], ring(1.6, 1760, BELL)))),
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
