"""Buttons, coins, and the calls that open and close a battle."""
from foley import BELL, STEEL, bubble, burst, explosion, knock, ring, rubble, sparkle, thump, whoosh
from score import jingle
from synth import mix, noise, resonate, reverb, saw, shape, sine, struck, unit


def click():
    return mix(bubble(0.07, 560), 0.4 * knock(0.04, 1100))


def close():
    return mix(0.6 * knock(0.05, 780), (0.035, struck(sine(0.1, [620, 330]), fall=4)))


def tab():
    return mix(knock(0.08, 440), (0.04, 0.7 * knock(0.1, 660)), 0.15 * whoosh(0.1, [1200, 2800]))


def equip():
    chime = mix(*((0.06 * step, ring(0.4, pitch, BELL)) for step, pitch in enumerate((784, 1047, 1568))))
    return reverb(mix(knock(0.06, 520), 0.3 * ring(0.12, 1900, STEEL), (0.05, 0.6 * chime)), 0.4, 0.2)


def buy():
    return mix(bubble(0.06, 380), (0.02, 0.5 * ring(0.12, 1047, BELL)), (0.08, 0.6 * ring(0.25, 1568, BELL)))


def blocked():
    def grunt(seconds, pitch):
        folds = saw(seconds, [pitch, pitch * 0.93])
        return struck(resonate(folds, 480, 1.2) + 0.8 * resonate(folds, 1500, 3), attack=0.004, fall=1.5)

    return mix(grunt(0.08, 196), (0.11, grunt(0.14, 147)))


def coin():
    return mix(ring(0.09, 1760, BELL), 0.4 * ring(0.05, 2900, STEEL), (0.045, 0.6 * ring(0.2, 2637, BELL)))


def victory():
    return jingle("victory")


def collapse():
    """Heard whichever base falls: a crack, beams giving way, the crash, and stones settling."""
    beams = shape(resonate(saw(0.5, [45, 28, 60]), [520, 300], 7), [0, 1, 0.7, 0])
    rumble = struck(noise(2.2, 50, 420), attack=0.2, fall=3)
    first = mix(0.8 * explosion(0.7, 95), 0.6 * burst(0.1, 900, 5000), (0.1, 0.5 * beams))
    crash = mix(explosion(1.4, 60, seed=1), 0.6 * rubble(1.7, 70, (220, 1400)), (0.4, 0.5 * thump(0.3, 85)))
    return reverb(mix(first, rumble, (0.45, crash)), 0.8, 0.25)


def battle_begin():
    return jingle("battle_begin")


def unlock():
    return mix(unit(jingle("unlock")), (0.4, 0.12 * sparkle(0.9, 16)))


def enemy_wave():
    """A horn's short call up a fourth over a drum tap: waves often come a second apart, so it is over in half that."""

    def blare(seconds, pitch):
        reed = saw(seconds, [pitch * 0.96, pitch, pitch])
        return struck(resonate(reed, [pitch * 2, pitch * 4, pitch * 3], 1.4), attack=0.01, fall=3.5)

    drum = mix(0.4 * knock(0.07, 210), 0.25 * thump(0.09, 110))
    return mix(drum, (0.02, 0.7 * blare(0.1, 220)), (0.13, blare(0.3, 293.7)))


RECIPES = {
    "UiClick": click,
    "CloseButtonClick": close,
    "BottomMenuClick": tab,
    "SkillEquip": equip,
    "BuyClick": buy,
    "BlockedButtonClick": blocked,
    "CoinDrop": coin,
    "Victory": victory,
    "Defeat": collapse,
    "BattleBegin": battle_begin,
    "SFX_Destribution": unlock,
    "EnemySpawn": enemy_wave,
}
