"""Two thuds count as one on a phone only when they share both their colour and their shape in time.

    cd tools/audio && python3 -m unittest
"""
import unittest

from foley import WOOD, burst, ring
from measure import THUDS_APART, nearest_thuds
from synth import mix, noise, shape

KNOCK = ring(0.15, 800, WOOD)
HISS = burst(0.2, 1500, 5000)


class NearestThudsTest(unittest.TestCase):
    def test_a_softer_copy_is_heard_as_the_same_thud(self):
        distance, pair = nearest_thuds({"knock": KNOCK, "softer": 0.2 * KNOCK})
        self.assertLess(distance, 0.1)
        self.assertEqual(pair, ("knock", "softer"))

    def test_thuds_apart_in_colour_or_in_time_are_told_apart(self):
        cases = (
            ("a higher knock", KNOCK, ring(0.15, 2400, WOOD)),
            ("a hiss that swells late", HISS, mix((0.05, shape(noise(0.2, 1500, 5000), [0, 0.2, 1, 0])))),
        )
        for name, one, other in cases:
            with self.subTest(name):
                distance, _ = nearest_thuds({"one": one, "other": other})
                self.assertGreaterEqual(distance, THUDS_APART)

    def test_the_nearest_pair_is_the_one_reported(self):
        clips = {"knock": KNOCK, "softer": 0.5 * KNOCK, "hiss": HISS}
        self.assertEqual(nearest_thuds(clips)[1], ("knock", "softer"))


if __name__ == "__main__":
    unittest.main()
