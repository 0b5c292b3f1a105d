"""The bass of each battle tune keeps off the tune's semitones, but for passing notes.

    cd tools/audio && python3 -m unittest
"""
import unittest

import harmony
from recipes import music

LONGEST_RUB = 0.5  # quarter notes: a passing eighth is fine, a held clash is heard


class BassTest(unittest.TestCase):
    def test_bass_never_holds_a_semitone_against_the_tune(self):
        for recipe in music.RECIPES.values():
            with self.subTest(tune=recipe.__name__):
                self.assertLessEqual(harmony.longest_bass_rub(recipe.__name__), LONGEST_RUB)


if __name__ == "__main__":
    unittest.main()
