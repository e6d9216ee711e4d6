"""Reads roster.tsv, the list of every figure of the game with its look."""

from dataclasses import dataclass
from pathlib import Path

from .beasts import Coat
from .figures import Look, Palette

ROSTER = Path(__file__).resolve().parent.parent / "roster.tsv"


@dataclass
class Figure:
    id: str
    name: str
    kind: str  # hero, girl or monster
    quality: int
    type: int
    species: str
    look: Look = None
    coat: Coat = None

    @property
    def is_person(self):
        return self.species == "person"


def load(path=ROSTER):
    figures = []
    lines = [ln for ln in path.read_text("utf-8").splitlines() if ln and not ln.startswith("#")]
    header = lines[0].split("\t")
    for number, text in enumerate(lines[1:], 2):
        cells = dict(zip(header, text.split("\t")))
        if len(cells) != len(header):
            raise ValueError(f"{path}: row {number} has {len(text.split(chr(9)))} cells, not {len(header)}")
        figure = Figure(cells["id"], cells["name"], cells["class"], int(cells["quality"]), int(cells["type"]),
                        cells["species"])
        if figure.is_person:
            palette = Palette(cells["top"], cells["low"], cells["trim"], cells["accent"], cells["hair_colour"],
                              cells["skin"])
            figure.look = Look(cells["pose"], cells["robe"], cells["hair"], cells["weapon"], palette,
                               cells["feminine"] == "1")
        else:
            figure.coat = Coat(cells["top"], cells["low"], cells["trim"], cells["accent"])
        figures.append(figure)
    return figures
