"""The groups of sounds: where their clips go, how loud they are made and how loud they are played."""
from dataclasses import dataclass
from pathlib import Path

import meter
from recipes import ambience, battle, interface, music, skills

ASSETS = Path(__file__).resolve().parents[2] / "assets"
CATALOGUE = ASSETS / "data" / "sounds.json"

# Volumes that differ from their group's: what is heard all the time steps back, what ends a battle stands out.
VOLUMES = {"CoinDrop": 0.5, "BuyClick": 0.55, "EnemySpawn": 0.5, "Victory": 0.9, "Defeat": 0.9}


@dataclass(frozen=True)
class Group:
    folder: str
    key: str  # of its list in the catalogue
    recipes: dict  # sound type -> function that makes the clip and gives the file its name
    loudness: float  # dB, of the file through a phone's speaker
    volume: float
    seconds: tuple  # shortest and longest
    loops: bool = False
    starts_anywhere: bool = False  # a loop whose file may begin at any moment of it
    opens: bool = False  # a loop whose clip opens with bars that are heard once, as a tune's
    channels: int = 1

    def link(self, sound_type):
        return f"audio/{self.folder}/{self.recipes[sound_type].__name__}.ogg"

    def row(self, sound_type):
        return {"type": sound_type, "soundLink": self.link(sound_type), "volume": VOLUMES.get(sound_type, self.volume)}

    def measure(self, signal):
        """A loop is as loud as its average, an effect as its loudest moment."""
        return meter.average(signal) if self.loops else meter.loudest(signal)


INTERFACE = Group("interface", "soundsData", interface.RECIPES, -18.5, 0.7, (0.04, 4.5))
AMBIENCE = Group(
    "ambience", "environmentSoundsData", ambience.RECIPES, -28.5, 0.28, (30, 60), loops=True, starts_anywhere=True
)
MUSIC = Group("music", "musicSoundsData", music.RECIPES, -21, 0.32, (45, 75), loops=True, opens=True, channels=2)
BATTLE = Group("battle", "battleHitSoundsData", battle.RECIPES, -18.5, 0.4, (0.06, 1))
SKILLS = Group("skills", "skillsSoundsData", skills.RECIPES, -15.5, 0.7, (1, 6))
GROUPS = (INTERFACE, AMBIENCE, MUSIC, BATTLE, SKILLS)
