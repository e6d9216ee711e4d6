#!/usr/bin/env python3
"""Draws the banners of the zones in the login's server list: a dark panel, so that the zone's name and description
stay readable in light text on its left, with a far range of hills in the zone's own hue to the right and a glowing
treasure stone between them. The list row stretches the banner to its own size, which is the size drawn here.

  atlas/2dui_cangbaoshi/2dui_cangbaoshi_<guid>  560 x 74  banner of the zone whose global id is <guid>
"""

import random

from kit.ink import far_hills, glow, ridge
from kit.output import run
from kit.svg import INK, LIGHT, PANEL_BOTTOM, PANEL_TOP, circle, line, linear, mix, path, polygon, rect, spline

WIDTH, HEIGHT = 560, 74

# The hue of each zone's hills and stone, by global id: jade, azure, amethyst and amber.
ZONES = {1: "#4FA88F", 2: "#5B93D6", 3: "#A27BD8", 4: "#D9A14A"}


def panel(hue):
    ground = linear((0, mix(PANEL_TOP, hue, 0.12)), (1, PANEL_BOTTOM))
    out = rect(1, 1, WIDTH - 2, HEIGHT - 2, ground, rx=8)
    # A wash of the zone's hue that deepens towards the right, where the name is not.
    out += rect(1, 1, WIDTH - 2, HEIGHT - 2, linear((0, hue, 0), (0.55, hue, 0.06), (1, hue, 0.28),
                                                    vector=(0, 0, 1, 0)), rx=8)
    return out


def hills(hue, seed):
    rng = random.Random(seed)
    out = far_hills(360, 14, 300, 60, seed, colour=mix(hue, LIGHT, 0.25), opacity=0.6)
    # Two nearer ridges in ink, their feet cut by the bottom of the banner.
    for x, y, width, shade in ((300, 44, 260, 0.6), (470, 40, 240, 0.7)):
        outline = spline(ridge(x, y, width, 44, rng, 1.8), 40)
        body = polygon(outline + [(outline[-1][0], HEIGHT), (outline[0][0], HEIGHT)])
        out += path(body, linear((0, mix(hue, INK, shade)), (1, INK, 0.2)))
    return out


def stone(hue, x, y):
    """A faceted stone with a soft glow and a glint."""
    facets = [(0, -10), (8, -4), (5, 8), (-5, 8), (-8, -4)]
    shape = " ".join(f"{x + dx},{y + dy}" for dx, dy in facets)
    out = glow(x, y, 24, hue, 0.5)
    out += f'<polygon points="{shape}" fill="{mix(hue, LIGHT, 0.15)}" stroke="{INK}" stroke-width="1.2"/>'
    centre = f"{x - 1.5},{y + 1}"
    out += line(f"M{x},{y - 10}L{centre}L{x + 5},{y + 8}M{centre}L{x - 8},{y - 4}M{centre}L{x - 5},{y + 8}M{centre}"
                f"L{x + 8},{y - 4}", mix(hue, INK, 0.45), 0.8)
    out += circle(x - 3, y - 5, 1.5, LIGHT, o=0.9)
    return out


def rim(hue):
    return (rect(1, 1, WIDTH - 2, HEIGHT - 2, s=mix(hue, LIGHT, 0.35), w=1.5, o=0.55, rx=8) +
            rect(0, 0, WIDTH, HEIGHT, s=INK, w=1, rx=9))


def banner(guid, hue):
    return panel(hue) + hills(hue, guid * 7) + stone(hue, 392, 22) + rim(hue)


def generate(out):
    for guid, hue in ZONES.items():
        out.write(f"atlas/2dui_cangbaoshi/2dui_cangbaoshi_{guid}", WIDTH, HEIGHT, banner(guid, hue))


if __name__ == "__main__":
    run(generate, __doc__)
