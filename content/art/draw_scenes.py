#!/usr/bin/env python3
"""Draws the landscape of each of the five scenes of the adventure, the ground on which its chapters are fought.
The upper third is the view (sky, sun or moon, peaks and halls in mist), the rest the field where the two lines of
fighters stand, with a few things of the place at its edges so that the middle stays clear.

  textures/ChapterScene/scene-1 .. scene-5   720 x 1280
"""

import random
from dataclasses import dataclass, field

from kit.ink import (EDGE, bamboo, bare_tree, blur, brush, cliff, cloud, crag, crane_in_flight, far_hills, glow, hall,
                     mist, paper, peak, pine, reeds, rock, stair, sun)
from kit.output import run
from kit.svg import GOLD, INK, LIGHT, circle, ellipse, group, line, linear, mix, path, rect

WIDTH, HEIGHT = 720, 1280
HORIZON = 470


@dataclass
class Scene:
    id: str
    name: str
    sky: str  # the tint at the top of the paper
    paper: str
    light: str  # the sun or the moon
    moon: bool
    peaks: str
    ground_top: str
    ground_bottom: str
    strokes: str  # the dry-brush marks on the ground
    seed: int
    halls: list = field(default_factory=list)  # (x, y, scale, storeys) on crags
    water: bool = False
    embers: bool = False
    stair: bool = False
    clouds: bool = False


SCENES = [
    Scene("scene-1", "青岚谷", "#7FA3A0", "#F1E7D0", "#C23E2C", False, "#2F6F6A", "#B4B08C", "#6E8A7C", "#4F6A58", 3,
          halls=[(520, 250, 1.0, 2)], stair=True),
    Scene("scene-2", "落霞岭", "#D8945C", "#F3E3C8", "#D2502E", False, "#7A5A3A", "#C8A878", "#8A6A4A", "#6A4A2E", 7,
          halls=[(200, 240, 0.9, 5)]),
    Scene("scene-3", "寒月潭", "#6A86A8", "#E8EAE4", "#F4F0DC", True, "#3A5A78", "#A8B8C0", "#5A7488", "#3A5068", 11,
          halls=[(560, 300, 0.8, 1)], water=True),
    Scene("scene-4", "焚天原", "#8A3A2A", "#E8D4BC", "#E8602E", False, "#4A2E2A", "#8A6A58", "#3A2A26", "#2A1A16", 17,
          embers=True),
    Scene("scene-5", "云巅天阙", "#C9A45C", "#F6EFDD", "#F4D890", False, "#5A8A8A", "#E8E0C8", "#B8B098", "#9A9070", 23,
          halls=[(360, 230, 1.25, 3), (150, 330, 0.8, 2), (590, 320, 0.8, 2)], clouds=True),
]


def sky(scene):
    out = paper(WIDTH, HEIGHT, scene.paper)
    out += rect(0, 0, WIDTH, HORIZON, linear((0, scene.sky, 0.45), (1, scene.sky, 0)))
    if scene.moon:
        out += glow(540, 150, 120, "#FFF8E0", 0.7) + circle(540, 150, 58, scene.light, s="#D8D0B0", w=1.5, o=0.95)
    else:
        out += sun(540 if scene.seed % 2 else 180, 160, 86, scene.light)
    return out


def view(scene):
    rng = random.Random(scene.seed)
    out = far_hills(200, 230, 320, 220, scene.seed, mix(scene.peaks, "#9FB4BC", 0.5), 0.35)
    out += far_hills(540, 250, 320, 220, scene.seed + 1, mix(scene.peaks, "#9FB4BC", 0.5), 0.35)
    out += mist(360, 400, 380, 30)
    for i, (x, w, h) in enumerate(((90, 300, 300), (640, 300, 300), (360, 240, 220))):
        out += group(peak(x, 200 + i * 40 + rng.uniform(-20, 20), w, h, scene.seed * 10 + i, scene.peaks,
                          5, 0.35 if scene.embers else 0), o=0.9)
    for x, y, scale, storeys in scene.halls:
        out += crag(x, y + 4, 30 * scale, scene.peaks) + hall(x, y, scale, storeys)
    if scene.stair:
        out += stair("470,460,120 430,380,70 480,320,44 520,260,28")
    out += mist(200, 440, 260, 24, 0.95) + mist(560, 470, 240, 22, 0.9)
    if scene.clouds:
        for x, y, s, flip in ((120, 260, 0.9, False), (600, 230, 0.8, True), (360, 380, 1.1, False),
                              (250, 170, 0.6, True)):
            out += cloud(x, y, s, flip)
    if not scene.embers:
        out += crane_in_flight(200, 120, 0.8, True) + crane_in_flight(250, 150, 0.55, True)
    return out


def ground(scene):
    rng = random.Random(scene.seed + 5)
    out = rect(0, HORIZON - 20, WIDTH, HEIGHT - HORIZON + 20,
               linear((0, scene.ground_top, 0), (0.06, scene.ground_top, 0.45), (0.5, scene.ground_top, 0.55),
                      (1, scene.ground_bottom, 0.85)))
    marks = ""
    for _ in range(46):
        x, y = rng.uniform(-60, WIDTH), rng.uniform(HORIZON + 40, HEIGHT - 40)
        marks += brush([(x, y), (x + 60, y - 3), (x + rng.uniform(100, 200), y + 1)], rng.uniform(2, 9), scene.strokes,
                       o=0.2)
    out += group(marks, f=EDGE)
    # A pale path winds down the middle, where the fighters meet.
    out += group(brush("330,480,8 380,560,24 320,720,44 390,900,70 330,1280,110", 0, "#F6EFDD"), o=0.45, f=blur(8))
    if scene.water:
        lake = "M-20,560C120,540 260,556 380,548C520,540 640,560 740,552V760C600,780 480,740 340,770C200,800 80,760 -20,780Z"
        out += path(lake, linear((0, "#C8D4D8", 0.7), (0.5, "#8AA4B8", 0.7), (1, "#6A86A8", 0.3)), f=EDGE)
        out += line("M60,600h140M300,630h180M500,590h120M160,680h110M420,700h150", LIGHT, 2.2, o=0.7)
        out += group(ellipse(540, 610, 26, 60, "#FFF8E0", o=0.35), f=blur(6))
        for x in (130, 470):
            out += group(brush(f"{x},560 {x + 10},610 {x - 6},660", 14, "#2A3A48", o=0.2), f=blur(4))
    if scene.embers:
        cracks = ""
        for _ in range(9):
            x, y = rng.uniform(0, WIDTH), rng.uniform(HORIZON + 120, HEIGHT - 80)
            cracks += brush([(x, y), (x + rng.uniform(20, 60), y + rng.uniform(-10, 10)),
                             (x + rng.uniform(70, 150), y + rng.uniform(-20, 20))], rng.uniform(3, 7), "#FF7A2E")
        out += group(cracks, f=blur(3)) + group(cracks, o=0.8)
        for _ in range(40):
            x, y = rng.uniform(0, WIDTH), rng.uniform(HORIZON, HEIGHT)
            out += circle(x, y, rng.uniform(1.5, 4), rng.choice(("#FF8A3A", "#F4BE48", "#E8602E")), o=0.7)
    if scene.clouds:
        for i in range(9):
            x, y = rng.uniform(0, WIDTH), HORIZON + 80 + i * 90
            out += cloud(x, y, rng.uniform(0.8, 1.6), i % 2 == 0, "#FAF4E4", "#C9A45C")
    for x, y, s in ((30, 640, 1.2), (690, 660, 1.2), (60, 1000, 1.5), (670, 1040, 1.5), (300, 600, 0.7), (420, 620, 0.7)):
        out += reeds(x, y, s, int(x + y), mix(scene.strokes, INK, 0.3))
    for i, (x, y, r) in enumerate(((90, 820, 30), (640, 880, 24), (590, 1170, 38), (240, 560, 14))):
        out += rock(x, y, r, mix(scene.peaks, scene.ground_top, 0.3), scene.seed + i)
    return out


def foreground(scene):
    left = "M-20,1150Q60,1120 150,1140L230,1160Q250,1200 220,1230L240,1300H-20Z"
    out = cliff(left, scene.seed, mix(scene.peaks, INK, 0.5))
    if scene.id == "scene-1":
        out += pine(40, 1150, 0.9, seed=scene.seed)
    elif scene.id == "scene-2":
        out += bare_tree(90, 1150, 1.3, seed=scene.seed, leaves="#C8483A")
    elif scene.id == "scene-3":
        out += bamboo(640, 1250, 1.2, scene.seed) + bamboo(60, 1160, 0.9, scene.seed + 1)
    elif scene.id == "scene-4":
        out += bare_tree(100, 1150, 1.2, seed=scene.seed)
    else:
        out += cloud(560, 1200, 1.8, True) + pine(40, 1150, 0.8, seed=scene.seed)
    out += mist(360, 1270, 400, 30, 0.6)
    return out


def landscape(scene):
    return sky(scene) + view(scene) + ground(scene) + foreground(scene)


def generate(out):
    for scene in SCENES:
        out.write(f"textures/ChapterScene/{scene.id}", WIDTH, HEIGHT, landscape(scene))


if __name__ == "__main__":
    run(generate, __doc__)
