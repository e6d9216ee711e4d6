#!/usr/bin/env python3
"""Draws every icon listed in icons.tsv: goods, player props, equipment, skills, sect crests and realm badges.
Item icons are drawn on a clear ground, because the game lays them over the background and under the frame of
their quality; skill icons, crests and badges carry their own round ground.

  atlas/GoodIcon/good-N        96 x 96
  atlas/PlayerIcon/<prop key>  96 x 96
  atlas/EquipIcon/equip-N      96 x 96
  atlas/SkillIcon/skill-N      96 x 96
  atlas/MenPaiUI/sect-N        96 x 96
  atlas/jingjie_lev/realm-N    96 x 96
"""

from pathlib import Path

from kit import sigils, things
from kit.beasts import HEADS, Coat, beast
from kit.output import run
from kit.svg import circle, clip, group, mix

CATALOGUE = Path(__file__).resolve().parent / "icons.tsv"
SIZE = 96


def read_catalogue(path=CATALOGUE):
    rows = []
    lines = [ln for ln in path.read_text("utf-8").splitlines() if ln and not ln.startswith("#")]
    header = lines[0].split("\t")
    for number, text in enumerate(lines[1:], 2):
        cells = text.split("\t")
        if len(cells) != len(header):
            raise ValueError(f"{path}: row {number} has {len(cells)} cells, not {len(header)}")
        rows.append({k: (None if v == "-" else v) for k, v in zip(header, cells)})
    return rows


def thing(recipe, colour, colour2, number):
    """A drawing of kit/things.py with the row's colours and number as its arguments."""
    draw = getattr(things, recipe)
    arguments = {"gem": lambda: (colour,), "chest": lambda: (colour, colour2, number == "1"),
                 "spirit_stones": lambda: (colour, int(number)), "crown_of_stones": lambda: (colour, int(number)),
                 "token": lambda: (colour, colour2), "book": lambda: (colour, colour2),
                 "ore": lambda: (colour, colour2), "scroll": lambda: (colour, colour2), "robe": lambda: (colour, colour2),
                 "crown_icon": lambda: (colour, colour2), "hairpin": lambda: (colour, colour2),
                 "necklace": lambda: (colour, colour2), "ring": lambda: (colour, colour2)}
    if recipe in arguments:
        return draw(*arguments[recipe]())
    return draw(colour) if colour else draw()


def gem_of_grade(colour, grade):
    """A gem grows in size and light with its grade."""
    scale = 0.75 + 0.1 * grade
    halo = things.glow(0, 0, 24 + grade * 5, mix(colour, "#FFFFFF", 0.3), 0.25 + grade * 0.12)
    sparkles = "".join(circle(x, y, 2.4, "#FFFFFF", o=0.9) for x, y in ((24, -24), (-26, -14), (20, 26))[:grade - 1])
    return halo + group(things.gem(colour), 0, 0, scale) + sparkles


def icon(row):
    recipe, colour, colour2, number = row["recipe"], row["colour"], row["colour2"], row["number"]
    kind, _, detail = recipe.partition(":")
    if kind == "sigil":
        return sigils.skill_icon(detail, colour)
    if kind == "crest":
        return sigils.crest(detail, colour, row["name"])
    if kind == "realm":
        return sigils.realm_badge(int(number), colour, detail)
    if kind == "weapon":
        body = things.held_weapon(detail, colour, float(number))
    elif kind == "beast":
        hx, hy, scale = HEADS[detail]
        coat = Coat(colour, colour2, "#FFFCF2")
        head = group(beast(detail, coat), -hx * scale * 1.1, -hy * scale * 1.1, scale * 1.1)
        body = group(head, clip=clip(circle(0, 0, 42))) + circle(0, 0, 42, s="#C9A45C", w=3)
    elif recipe == "gem" and number and row["atlas"] == "GoodIcon":
        body = gem_of_grade(colour, int(number))
    else:
        body = thing(recipe, colour, colour2, number)
    return group(body, SIZE / 2, SIZE / 2)


def generate(out):
    for row in read_catalogue():
        out.write(f"atlas/{row['atlas']}/{row['id']}", SIZE, SIZE, icon(row))


if __name__ == "__main__":
    run(generate, __doc__)
