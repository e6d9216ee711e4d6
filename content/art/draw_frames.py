#!/usr/bin/env python3
"""Draws the quality frames that every item, hero and skill icon sits in: for each of the six qualities the
border, the background under the icon and the border of fragments (the pieces that make up a hero or an item).
Higher qualities get richer corners. The borders may be drawn nine-sliced at other sizes.

  atlas/Frame/UI_kuang_big_bian_<quality>  96 x 96  border, clear inside, sliced 22 px
  atlas/Frame/UI_kuang_big_di_<quality>    96 x 96  background
  atlas/Frame/UI_kuang_sui_<quality>       96 x 96  fragment border, clear inside, sliced 22 px
with <quality> white, green, blue, zi, yellow, red, and the two sprites of an empty equipment slot:
  atlas/Frame/UI_kaung_xuanzhong_01         96 x 96  gold rim of an empty slot, clear inside, sliced 22 px
  atlas/Frame/UI_kuang_9g_di_01             96 x 96  dark paper under an empty slot
"""

from kit.ink import SEAL
from kit.output import run
from kit.svg import (GOLD, INK, LIGHT, QUALITY, QUALITY_NAMES, circle, group, line, linear, mix, path, radial, rect,
                     text)

SIZE = 96
SLICE = 'data-border="22 22 22 22"'


def rim(colour):
    return linear((0, mix(colour, LIGHT, 0.45)), (0.5, colour), (1, mix(colour, INK, 0.25)))


def corner(grade, colour):
    """The ornament of the top-left corner; the other three are turned copies."""
    edge = dict(s=INK, w=0.8)
    if grade >= 4:
        return (path("M-48,-48h22l-4,6h-7l-5,5v7l-6,4Z", colour, **edge) + circle(-41, -41, 2.6, LIGHT, **edge) +
                line("M-44,-26v-10M-26,-44h-10", mix(colour, LIGHT, 0.4), 1.2))
    if grade >= 2:
        return path("M-48,-48h18l-4,5h-9v9l-5,4Z", colour, **edge)
    return path("M-48,-48h13l-13,13Z", colour, **edge)


def corners(grade, colour):
    return "".join(group(corner(grade, colour), 48, 48, rotate=a) for a in (0, 90, 180, 270))


def border(grade):
    colour = QUALITY[grade]
    out = (rect(1.5, 1.5, 93, 93, s=rim(colour), w=3.4, rx=3) + rect(4, 4, 88, 88, s=INK, w=1, o=0.75, rx=2) +
           rect(-0.2, -0.2, 96.4, 96.4, s=INK, w=1.2, rx=3.5))
    if grade >= 3:
        out += rect(6.5, 6.5, 83, 83, s=mix(colour, LIGHT, 0.3), w=0.7, o=0.5, rx=2)
    if grade == 5:
        out += "".join(circle(x, y, 1.6, LIGHT, o=0.9) for x, y in ((48, 2), (48, 94), (2, 48), (94, 48)))
    return out + corners(grade, colour)


def background(grade):
    colour = QUALITY[grade]
    return (rect(0, 0, SIZE, SIZE, radial((0, mix(colour, INK, 0.42)), (1, mix(colour, INK, 0.82))), rx=3) +
            circle(48, 40, 34, mix(colour, LIGHT, 0.2), o=0.12))


def fragment_border(grade):
    """A fragment's border: the rim broken into pieces at the corners, with a small seal saying it is a piece."""
    colour = QUALITY[grade]
    pieces = ""
    for a in (0, 90, 180, 270):
        pieces += group(path("M-46,-30V-46H-30M-20,-46H20M-46,-20V20", s=rim(colour), w=3.4), 48, 48, rotate=a)
    out = pieces + rect(4, 4, 88, 88, s=INK, w=1, o=0.6, rx=2, stroke_dasharray="14 6")
    seal = group(rect(-11, -11, 22, 22, mix(colour, INK, 0.15), rx=3, s=INK, w=0.8, f=SEAL) +
                 text("碎", 0, 6, 15, LIGHT if grade >= 2 else INK, bold=True), 80, 80)
    return out + corners(min(grade, 2), colour) + seal


def empty_slot_rim():
    """A thin gold rim with a brush corner on each side: a place waiting for a piece."""
    out = rect(2, 2, 92, 92, s=mix(GOLD, INK, 0.25), w=2.6, rx=4) + rect(6, 6, 84, 84, s=INK, w=0.8, o=0.6, rx=3)
    return out + corners(1, GOLD)


def empty_slot_background():
    return (rect(0, 0, SIZE, SIZE, radial((0, mix(INK, LIGHT, 0.16)), (1, mix(INK, LIGHT, 0.04))), rx=4) +
            circle(48, 48, 30, mix(GOLD, INK, 0.5), o=0.12))


def generate(out):
    out.write("atlas/Frame/UI_kaung_xuanzhong_01", SIZE, SIZE, empty_slot_rim(), " " + SLICE)
    out.write("atlas/Frame/UI_kuang_9g_di_01", SIZE, SIZE, empty_slot_background())
    for grade, name in enumerate(QUALITY_NAMES):
        out.write(f"atlas/Frame/UI_kuang_big_bian_{name}", SIZE, SIZE, border(grade), " " + SLICE)
        out.write(f"atlas/Frame/UI_kuang_big_di_{name}", SIZE, SIZE, background(grade))
        out.write(f"atlas/Frame/UI_kuang_sui_{name}", SIZE, SIZE, fragment_border(grade), " " + SLICE)


if __name__ == "__main__":
    run(generate, __doc__)
