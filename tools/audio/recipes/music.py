"""The four battle tunes; their notes are in scores/."""
from score import tune


def march_of_ages():
    return tune("march_of_ages")


def boar_jig():
    return tune("boar_jig")


def midnight_shuffle():
    return tune("midnight_shuffle")


def skyward():
    return tune("skyward")


RECIPES = {
    "Music1": march_of_ages,
    "Music2": boar_jig,
    "Music3": midnight_shuffle,
    "Music4": skyward,
}
