"""Blows, shots and what they sound like on landing. All are short, since dozens play at once."""
from foley import STEEL, STONE, WOOD, arc, bubble, bubbles, burst, crackle, explosion, flame, gunshot, knock, ring
from foley import rubble, splash, throat, thump, twang, whoosh, zap
from synth import drive, mix, noise, pulses, resonate, reverb, saw, shape, sine, struck


def punch():
    knuckles = knock(0.04, 1900)
    return mix(thump(0.14, 160), 0.9 * burst(0.07, 400, 2600), 1.2 * knuckles)


def punch_quick():
    snap = burst(0.025, 3000, 8000)
    return mix(0.6 * thump(0.09, 240), 0.5 * burst(0.06, 900, 2000), 1.8 * snap)


def punch_heavy():
    smack = struck(resonate(noise(0.2, 300, 2500), 850, 2), fall=3)
    return mix(drive(mix(thump(0.26, 105), burst(0.14, 250, 1500)), 2), 2.2 * smack)


def punch_armoured():
    plate = ring(0.16, 1650, STEEL)
    return mix(thump(0.2, 130), 0.7 * burst(0.09, 300, 2200), 0.6 * ring(0.2, 430, STEEL), 1.5 * plate)


def club():
    clack = ring(0.07, 1450, WOOD)
    return mix(knock(0.17, 310), 0.7 * thump(0.14, 140), 0.4 * burst(0.06, 400, 1800), 1.6 * clack)


def club_heavy():
    trunk = ring(0.2, 980, WOOD)
    splinters = crackle(0.14, 10)
    return mix(knock(0.24, 205), 0.8 * thump(0.22, 105), 0.5 * burst(0.1, 300, 1600), 1.6 * trunk, splinters)


def stone():
    crack = ring(0.05, 2300, STONE)
    return mix(knock(0.1, 680, STONE), 0.6 * thump(0.11, 170), 1.3 * crack, (0.03, 0.8 * rubble(0.22, 8, (1800, 3600))))


def sword():
    return mix(0.8 * ring(0.42, 1320, STEEL), 0.7 * burst(0.07, 1800, 7000), 0.4 * thump(0.08, 210))


def spear():
    return mix(0.6 * whoosh(0.06, [1200, 3000]), (0.04, mix(knock(0.1, 470), 0.35 * ring(0.16, 1750, STEEL))))


def knife():
    slash = whoosh(0.1, [4800, 2000], (0.7, 1, 0.3, 0))
    return mix(slash, (0.03, 0.35 * ring(0.16, 2350, STEEL)), thump(0.06, 260) / 3)


def bow():
    return mix(twang(0.22, 190), (0.02, 0.45 * whoosh(0.2, [3200, 1400], sharpness=5)))


def bow_heavy():
    return mix(twang(0.26, 128), 0.6 * knock(0.05, 720), (0.02, 0.4 * whoosh(0.18, [2500, 1000], sharpness=5)))


def catapult():
    arm = mix(knock(0.16, 190), 0.6 * twang(0.3, 75), (0.03, 0.6 * whoosh(0.32, [400, 1100, 500])))
    return mix(0.5 * knock(0.04, 950), (0.04, 0.4 * knock(0.04, 820)), (0.08, arm))


def rifle():
    return reverb(gunshot(0.24, 180), 0.3, 0.25)


def grenade():
    return mix(explosion(0.55, 90), (0.08, 0.2 * rubble(0.35, 10, (700, 2000))))


def rocket():
    return mix(0.8 * gunshot(0.2, 110), whoosh(0.55, [500, 1700, 2600], (0.6, 1, 0.5, 0.2, 0), sharpness=1.8))


def fire_blast():
    return mix(explosion(0.5, 75, seed=2), (0.05, 0.7 * flame(0.6, [1200, 400])))


def blaster():
    return zap(0.2, [2400, 800, 420, 260], 45)


def blaster_double():
    return mix(zap(0.12, [3000, 1200, 700], 90), (0.08, 0.8 * zap(0.15, [2600, 1000, 520], 90)))


def blaster_heavy():
    return mix(drive(zap(0.4, [1300, 380, 190, 110], 32), 2.5), 0.6 * thump(0.2, 110), 0.4 * burst(0.1, 1200, 5000))


def blaster_bio():
    squelch = struck(resonate(zap(0.3, [900, 220, 340], 24), [1800, 500, 900], 3), fall=1)
    return mix(squelch, bubbles(0.2, 6, (300, 800)) / 2)


def mech():
    servo = shape(resonate(saw(0.2, [260, 520]), 1300, 3), [0, 1, 0.8, 0])
    ratchet = struck(noise(0.15, 2400, 4000) * pulses(0.15, 55, 8), fall=2)
    blow = mix(ring(0.34, 290, STEEL), 0.9 * thump(0.2, 100), 0.5 * burst(0.08, 900, 4000))
    return mix(blow, (0.13, 0.2 * servo), (0.01, 4.5 * ratchet))


def chainsaw():
    engine = resonate(saw(0.42, [85, 170, 185, 160, 120]), 950, 1.2)
    teeth = noise(0.42, 1800, 5500) * pulses(0.42, [42, 85, 60], 2)
    return shape(drive(engine + 0.5 * teeth, 4), [0.7, 1, 1, 0.8, 0.4, 0])


def bite():
    growl = struck(throat(0.14, [150, 105], [700, 400], roughness=0.3), attack=0.01, fall=1.5)
    return mix(0.6 * growl, (0.07, mix(knock(0.05, 850), 0.7 * thump(0.1, 170), 0.7 * crackle(0.08, 12))))


def mandibles():
    return mix(knock(0.04, 1500, STONE), (0.05, knock(0.06, 1100, STONE)), (0.05, 0.6 * crackle(0.07, 10)))


def mandibles_heavy():
    rasp = struck(noise(0.16, 900, 3200) * pulses(0.16, [90, 55], 3), fall=2)
    return mix(rasp, (0.06, knock(0.09, 560, STONE)), (0.06, 0.5 * thump(0.1, 190)))


def spit():
    return mix(0.7 * bubble(0.05, 330), (0.015, whoosh(0.16, [1500, 3800], (1, 0.6, 0.2, 0), sharpness=4)))


def spit_thick():
    gargle = whoosh(0.2, [600, 1900], sharpness=5) * pulses(0.2, 48, 1)
    return mix(gargle, 0.6 * bubble(0.09, 210), (0.07, 0.4 * bubbles(0.14, 4, (400, 900))))


def dragon_breath():
    roar = shape(throat(0.55, [95, 125, 70], [450, 800, 380], roughness=0.35), [0.5, 1, 0.7, 0.3, 0])
    return mix(0.8 * roar, (0.05, flame(0.65, [600, 1800, 700])))


def spark():
    return mix(arc(0.24, 150), 0.4 * zap(0.07, [4000, 1400], 120))


def lightning():
    return mix(arc(0.42, 85), burst(0.06, 1200, 7000), 0.5 * explosion(0.4, 100, seed=3))


def fire():
    return flame(0.45, [450, 1500, 900, 500])


def water():
    return mix(splash(0.36), 0.6 * bubble(0.1, 260))


def land_soft():
    settling = shape(noise(0.22, 2500, 7000) * (1 + noise(0.22, 40, 200)), [0.3, 1, 0.6, 0.2, 0])
    return mix(thump(0.13, 135), 0.8 * burst(0.12, 200, 1100), (0.11, 0.3 * thump(0.07, 170)), (0.03, 1.4 * settling))


def land_arrow():
    quiver = struck(resonate(saw(0.22, 340), 1100, 4) * pulses(0.22, 42, 2), fall=2.5)
    tip = burst(0.02, 5000, 10000)
    return mix(knock(0.06, 620), 0.6 * burst(0.04, 900, 4000), 0.9 * quiver, 2 * tip)


def land_heavy():
    return mix(thump(0.3, 90), 0.9 * burst(0.26, 150, 1200), (0.03, 1.6 * rubble(0.3, 12, (1100, 2400))))


def land_bolt():
    quiver = struck(sine(0.16, 250) * pulses(0.16, 58, 2), fall=3)
    return mix(knock(0.08, 400), 1.1 * ring(0.07, 2000, STEEL), 0.6 * thump(0.09, 180), 0.5 * quiver)


def land_rocket():
    return mix(explosion(0.75, 68, seed=4), (0.1, 0.22 * rubble(0.5, 14)))


def land_muffled():
    puff = whoosh(0.14, [1300, 750], (1, 0.6, 0.2, 0), sharpness=3)
    return mix(drive(mix(thump(0.16, 125), 1.3 * burst(0.17, 150, 650)), 2), 1.2 * puff)


def land_fire():
    return mix(0.6 * thump(0.14, 130), flame(0.45, [1400, 500], (1, 0.6, 0.3, 0.1, 0)), 0.15 * burst(0.5, 3000, 7000))


RECIPES = {
    "sfx_battle_hit_hands": punch,
    "sfx_battle_hit_hands_1": punch_quick,
    "sfx_battle_hit_hands2": punch_heavy,
    "sfx_battle_hit_hands2_1": punch_armoured,
    "sfx_battle_hit_club": club,
    "sfx_battle_hit_club_1": club_heavy,
    "sfx_battle_hit_stone": stone,
    "sfx_battle_hit_sword": sword,
    "sfx_battle_hit_spear": spear,
    "sfx_battle_hit_knife": knife,
    "sfx_battle_hit_bow": bow,
    "sfx_battle_hit_bow_1": bow_heavy,
    "sfx_battle_hit_catapult": catapult,
    "sfx_battle_hit_rifle": rifle,
    "sfx_battle_hit_grenade": grenade,
    "sfx_battle_hit_rocket": rocket,
    "sfx_battle_hit_boom_fire": fire_blast,
    "sfx_battle_hit_blaster": blaster,
    "sfx_battle_hit_blaster2": blaster_double,
    "sfx_battle_hit_blaster3": blaster_heavy,
    "sfx_battle_hit_blaster_bio": blaster_bio,
    "sfx_battle_hit_mech": mech,
    "sfx_battle_hit_chainsaw": chainsaw,
    "sfx_battle_hit_bite": bite,
    "sfx_battle_hit_bite_bug": mandibles,
    "sfx_battle_hit_bite_bug2": mandibles_heavy,
    "sfx_battle_hit_spit": spit,
    "sfx_battle_hit_spit2": spit_thick,
    "sfx_battle_hit_spit_dragon": dragon_breath,
    "sfx_battle_hit_electric": spark,
    "sfx_battle_hit_electric2": lightning,
    "sfx_battle_hit_fire": fire,
    "sfx_battle_hit_water": water,
    "sfx_battle_drop": land_soft,
    "sfx_battle_drop_1": land_arrow,
    "sfx_battle_drop_2": land_heavy,
    "sfx_battle_drop_crossbow": land_bolt,
    "sfx_battle_drop_rocket": land_rocket,
    "sfx_battle_drop_shot_deaf": land_muffled,
    "sfx_battle_drop_fire": land_fire,
}

# The blows and landings a crowd plays most; on a phone each must still be told from the others.
THUDS = (
    punch,
    punch_quick,
    punch_heavy,
    punch_armoured,
    club,
    club_heavy,
    stone,
    mech,
    land_soft,
    land_arrow,
    land_heavy,
    land_bolt,
    land_muffled,
)
