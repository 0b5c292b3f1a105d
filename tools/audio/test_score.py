"""Every chord a score names sounds as named, and a name the renderer would have to guess is refused.

    cd tools/audio && python3 -m unittest
"""
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

from score import CHORDS, check_chords, notate

HEADER = "X:1\nM:4/4\nL:1/4\nK:C\n"


def chord_steps(name):
    """The semitones above the root of what the renderer plays for a chord, which it sounds above its bass."""
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "chord.mid"
        notate(HEADER, f'"{name}"z4 |]', midi)
        events = subprocess.check_output(["mftext", midi], text=True)
    pitches = sorted({int(pitch) for pitch in re.findall(r"Note on, chan=\d+ pitch=(\d+)", events)})
    return tuple(pitch - pitches[0] - 12 for pitch in pitches[1:])


class ChordTest(unittest.TestCase):
    def test_each_known_kind_plays_its_notes(self):
        for root in ("E", "Bb", "F#"):
            for kind, steps in CHORDS.items():
                with self.subTest(chord=root + kind):
                    self.assertEqual(chord_steps(root + kind), steps)

    def test_unknown_names_are_refused_when_rendering(self):
        for name in ("Eadd9", "Esus", "Ebogus", "H7", "C/X"):
            with self.subTest(chord=name), tempfile.TemporaryDirectory() as folder, self.assertRaises(ValueError):
                notate(HEADER, f'"{name}"z4 |]', Path(folder) / "chord.mid")

    def test_bass_notes_and_plain_chords_pass(self):
        check_chords('"Am"z4 | "G/B"z4 | "F#dim"z4 | "Bb7"z4 |')


if __name__ == "__main__":
    unittest.main()
