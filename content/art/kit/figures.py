"""The figure kit: a cultivator composed from a pose, a robe, a hairstyle, a weapon and a five-colour palette.

Coordinates: the origin is the centre of the head, the feet stand at y = 380, the figure faces right and the wind
blows to the left. Layers are drawn back to front: ribbon or cape, back hair, far sleeve, skirt, torso, near
sleeve, weapon, head. A pose is three pairs of edge splines (skirt, far sleeve, near sleeve) and the hand anchors;
`cloth()` lofts a piece of cloth between two edges and derives its folds, pigment and hem.
"""

import math
import random
from dataclasses import dataclass

from .ink import PIGMENT, brush, cloud, ribbon
from .svg import (CINNABAR, GOLD, INK, LIGHT, circle, clip, ellipse, filter_of, group, line, linear, mix, path,
                  points, polygon, radial, rect, spline, vertical_text)

SKIN = "#F8E6D0"
WHITE = "#F8F3E6"


@dataclass
class Palette:
    """Robe top and lower colours, the trim of collar and hem, an accent for ribbons and ornaments, and the hair."""
    top: str
    low: str
    trim: str
    accent: str
    hair: str = "#1C2024"
    skin: str = SKIN


@dataclass
class Look:
    pose: str
    robe: str
    hair: str
    weapon: str
    palette: Palette
    feminine: bool = False


def cloth(edge_a, edge_b, top, low, trim=None, folds=5, bulge=14, wave=5, seed=1, motif=None):
    """A piece of cloth lofted between two edge splines that start together at the body and part towards the hem.
    The hem bulges outward and waves; folds run along the cloth, pigment blooms inside, a band of trim lines the hem."""
    a, b = spline(edge_a), spline(edge_b)
    rng = random.Random(seed)
    dx, dy = b[-1][0] - a[-1][0], b[-1][1] - a[-1][1]
    d = math.hypot(dx, dy)
    nx, ny = -dy / d, dx / d
    # The hem bulges away from the body, whichever way the edges run.
    if nx * (a[-1][0] + b[-1][0] - a[-6][0] - b[-6][0]) + ny * (a[-1][1] + b[-1][1] - a[-6][1] - b[-6][1]) < 0:
        nx, ny = -nx, -ny

    def at(u, i):
        k = (i / 32) ** 3 * (bulge * math.sin(math.pi * u) + wave * math.sin(u * math.pi * folds))
        return a[i][0] + (b[i][0] - a[i][0]) * u + nx * k, a[i][1] + (b[i][1] - a[i][1]) * u + ny * k

    def row(i):
        return [at(j / 36, i) for j in range(37)]

    shape = polygon(a + row(32) + b[::-1])
    outline = mix(low, INK, 0.78)
    out = path(shape, linear((0, top), (0.35, top), (1, low)))
    inner = path(shape, mix(low, INK, 0.3), f=PIGMENT, o=0.5)
    if trim:
        inner += path(polygon(row(28) + row(32)[::-1]), trim) + line(polygon(row(27), ""), GOLD, 1.1)
    for j in range(folds):
        u = (j + rng.uniform(0.4, 0.9)) / (folds + 0.2)
        fold = [at(u + 0.035 * math.sin(i / 6 + j), i) for i in range(rng.choice((4, 8, 12)), 33, 4)]
        inner += (brush(fold, rng.uniform(9, 16), mix(low, INK, 0.55), 1.7, o=0.2) +
                  brush(fold, 1.7, outline, 1.1, o=0.7) + brush([(x + 5, y) for x, y in fold], 4, "#ffffff", 1.2, o=0.13))
    if motif:
        for _ in range(9):
            x, y = at(rng.uniform(0.1, 0.9), rng.randint(15, 26))
            inner += "".join(circle(x + 2.8 * math.cos(t * 1.257), y + 2.8 * math.sin(t * 1.257), 1.5, motif, o=0.85)
                             for t in range(5))
    return (out + group(inner, clip=clip(path(shape))) + brush(a[::4], 3.6, outline, 0.9) +
            brush(b[::4], 3.8, outline, 1.3) + line(polygon(row(32), ""), outline, 1))


@dataclass
class Pose:
    skirt: tuple
    far: tuple
    near: tuple
    grip: tuple  # the weapon hand: x, y, angle
    free: tuple  # the other hand: x, y, angle
    lean: float = 0
    lift: float = 0


POSES = {
    "stand": Pose(("-22,116 -38,200 -70,296 -140,356", "22,116 34,200 40,300 60,374"),
                  ("10,38 36,56 50,104 80,112", "10,80 24,140 36,200 50,240"),
                  ("-14,40 -18,84 -18,118 4,130", "-14,39 -48,70 -64,170 -84,256"), (88, 114, 8), (8, 136, -20)),
    "lunge": Pose(("-22,116 -56,186 -112,262 -186,300", "22,116 62,184 80,258 66,356"),
                  ("10,38 40,48 76,58 112,52", "10,96 40,128 62,160 66,176"),
                  ("-12,38 -42,48 -76,52 -106,28", "-16,100 -52,130 -104,152 -158,140"), (120, 54, 38),
                  (-108, 28, -130), 7, 14),
    "fly": Pose(("-22,116 -28,190 -72,262 -168,288", "22,116 50,206 20,312 -84,378"),
                ("10,38 36,52 66,62 88,30", "10,88 40,122 66,160 84,172"),
                ("-12,38 -40,56 -64,96 -98,112", "-14,84 -32,130 -66,186 -128,214"), (92, 22, 4), (-100, 114, 165), 5,
                -4),
    "guard": Pose(("-24,116 -46,200 -68,290 -112,364", "24,116 44,200 58,290 78,368"),
                  ("10,38 40,54 56,96 84,84", "12,84 30,130 50,170 68,196"),
                  ("-12,38 -44,56 -62,110 -66,160", "-16,70 -24,120 -30,180 -44,232"), (92, 84, 4), (-66, 166, 100)),
    "sit": Pose(("-22,116 -40,168 -104,186 -108,214 -150,236", "22,116 36,166 98,176 118,200 92,232"),
                ("10,38 38,58 52,110 76,134", "10,84 24,130 40,176 62,204"),
                ("-14,40 -20,84 -20,122 2,138", "-14,39 -50,72 -70,150 -96,212"), (82, 140, 0), (6, 142, 10), 0, 84),
    # Casting: the weapon hand raised high, the sleeve falling back from the arm.
    "cast": Pose(("-22,116 -44,196 -84,286 -150,340", "22,116 40,200 50,296 70,370"),
                 ("10,38 38,30 62,0 78,-40", "10,84 44,70 76,20 86,-30"),
                 ("-14,40 -20,84 -20,118 6,128", "-14,39 -52,74 -70,160 -92,236"), (84, -36, -10), (10, 134, -20), -3,
                 0),
}


def hand(x, y, angle, skin=SKIN):
    return group(path("M-4,-5C4,-7 10,-7 19,-4C22,-2 18,0 13,0C17,3 13,7 6,6L-4,5Z", skin, s="#6B4A3C", w=0.8),
                 x, y, rotate=angle)


def fist(x, y, angle, skin=SKIN):
    return group(path("M-15,-2Q-8,-8 0,-8Q7,-7 7,-1Q7,8 -1,8Q-8,8 -14,7Z", skin, s="#6B4A3C", w=0.8) +
                 line("M0,-3h6M0,1h6M-1,4.5h6", "#9A7460", 0.6), x, y, rotate=angle)


def flower(x, y, r, colour):
    petals = "".join(circle(x + r * math.cos(t * 1.257), y + r * math.sin(t * 1.257), r * 0.75, colour,
                            s=mix(colour, INK, 0.4), w=0.4) for t in range(5))
    return petals + circle(x, y, r * 0.5, "#F2D58A")


# Back hair: where the mass of hair behind the head flows, by hairstyle.
HAIR_FLOW = {
    "tail": [(-4, -40), (-30, -42), (-50, -4), (-84, 26), (-124, 22)],
    "crown": [(-8, -14), (-20, 18), (-38, 46), (-66, 56), (-96, 76)],
    "hat": [(-8, -14), (-20, 18), (-38, 46), (-66, 56), (-96, 76)],
    "buns": [(-8, -14), (-22, 24), (-40, 56), (-60, 96), (-88, 116)],
    "loops": [(-8, -14), (-22, 24), (-40, 56), (-60, 96), (-88, 116)],
    "hood": [(-8, -14), (-14, 18), (-22, 40), (-30, 56), (-40, 70)],
    "bald": [],
}
DEFAULT_FLOW = [(-8, -18), (-26, 20), (-52, 52), (-88, 62), (-122, 92)]


def back_hair(style, colour, accent):
    flow = HAIR_FLOW.get(style, DEFAULT_FLOW)
    if not flow:
        return ""
    rng = random.Random(len(style))
    out = ""
    for i in range(13):
        strand = [(x + rng.uniform(-4, 4) * j, y + (i - 6) * j * 1.05 + rng.uniform(-2, 2) * j)
                  for j, (x, y) in enumerate(flow)]
        thick = 4 < i < 8
        out += brush(strand[:4 + (i % 3 > 0)], 14 if thick else 3, colour, 0.5, s=mix(colour, INK, 0.4), w=0.4,
                     o=0.95 if thick else 0.7)
    if style not in ("tail", "crown", "hat", "hood"):
        out += path("M-22,0L-26,50H18L17,0Z", mix(colour, INK, 0.15))
    if style in ("tail", "crown"):
        out += ribbon("-6,-42 -40,-36 -72,-52 -104,-40 -128,-54", 6, accent)
    if style == "hood":
        out += path("M-26,-30C-44,10 -48,60 -60,92L-20,84L10,40Z", accent, s=mix(accent, INK, 0.5), w=1)
    return out


def face(colour, feminine, demon=False, skin=SKIN):
    """The face in three-quarter view: skin, blush, closed serene eyes, brows, nose and lips."""
    ln = mix(colour, INK, 0.5)
    chin = ("C21,2 19,11 15,17C12,22 8,25 4,25C-5,24 -16,15 -17,-12Z" if feminine
            else "Q21,6 18,15Q13,24 8,27H2Q-8,22 -14,15Q-17,4 -17,-12Z")
    out = path("M-17,-12C-17,-30 18,-32 20,-9" + chin, skin, s="#7A5646", w=0.8)
    blush = 0.45 if feminine else 0.15
    out += (ellipse(-4, 9, 7, 5, radial((0, "#E8806C", blush), (1, "#E8806C", 0))) +
            ellipse(16, 8, 4, 4, radial((0, "#E8806C", blush * 0.9), (1, "#E8806C", 0))))
    if demon:
        out += brush("-9,-1 -3,1.2 3,0", 2.2, CINNABAR) + brush("18.5,-1 15,1 10.5,0.5", 1.8, CINNABAR)
    else:
        out += brush("-8,0 -3,2.6 3,2", 1.7) + brush("18.5,0 15,2.4 10.5,2", 1.5)
    if feminine:
        out += brush("3,-4.5 -3,-6.6 -9,-6", 1, ln) + brush("10,-4.5 15,-6.6 19,-6.4", 1, ln)
    else:
        out += brush("3.5,-5 -3,-6.4 -10,-7", 1.5, ln) + brush("10.5,-5 15,-6.4 19,-7", 1.3, ln)
    if feminine or demon:
        out += brush("7,-14 7,-11 7,-8", 2.6, CINNABAR, 1)
    out += line("M9,6l1.2,4l-2,.8", "#B88A74", 0.7)
    if feminine:
        out += brush("3,17 6,17.4 9,16.8", 2.6, CINNABAR, 1)
    else:
        out += brush("2,17 6,17.3 9.5,16.8", 0.9, "#9A6252", 1)
    return out


def fringe(colour, feminine):
    """The hair over the brow and the locks beside the face."""
    edge = dict(s=mix(colour, INK, 0.5), w=0.7)
    shine = mix(colour, "#9FB4BC", 0.4)
    out = path("M-20,14C-31,-12 -22,-36 1,-36C19,-36 28,-20 21,3C20,-8 15,-17 8,-21C3,-12 -6,-8 -13,-4L-15,14Z",
               colour, **edge)
    out += line("M5,-25Q-10,-22 -19,-8M3,-30Q-12,-28 -21,-16M11,-26Q19,-21 21,-12", shine, 0.7)
    if feminine:
        out += brush("-12,-10 -15,20 -17,48 -26,76", 5, colour) + brush("20,-10 22,16 19,40 22,60", 2.6, colour)
    else:
        out += brush("-13,-10 -15,12 -21,38", 5, colour) + brush("14,-22 23,-4 21,22", 2.4, colour)
    return out


def head(style, palette, feminine):
    c, accent = palette.hair, palette.accent
    edge = dict(s=mix(c, INK, 0.5), w=0.7)
    shine = mix(c, "#9FB4BC", 0.4)
    demon = style == "horns" and not feminine
    out = ""
    # Shapes behind the face.
    if style == "loops":
        out += group(ellipse(0, -16, 9, 17, s=c, w=7.5), -9, -30, rotate=-24)
        out += group(ellipse(0, -16, 8, 15, s=c, w=7.5), 6, -30, rotate=18)
    if style == "bun":
        out += (ellipse(-9, -40, 19, 14, c) + ellipse(-22, -24, 13, 15, c) + ellipse(-4, -54, 11, 9, c) +
                line("M-22,-44Q-10,-54 4,-46", shine, 0.8))
    if style == "buns":
        out += circle(-21, -29, 12, c) + circle(17, -32, 11, c) + ribbon("-26,-20 -38,0 -36,18 -52,36", 6, accent, 2)
    if style in ("crown", "elder", "tail"):
        out += ellipse(-3, -40, 10, 11, c, **edge)
    if style == "hood":
        out += path("M-28,20C-36,-20 -24,-50 2,-50C26,-50 34,-24 28,0L22,24Z", accent, s=mix(accent, INK, 0.5), w=1)
    out += face(c, feminine, demon, palette.skin)
    if style == "bald":
        out += path("M-20,8C-26,-16 -18,-36 2,-36C20,-36 28,-22 22,-4C18,-14 10,-22 0,-22C-10,-22 -16,-12 -18,8Z",
                    palette.skin, s="#7A5646", w=0.8)
        out += "".join(circle(x, y, 1.6, "#C98F70") for x, y in ((-6, -28), (2, -30), (10, -28), (-2, -23), (6, -23)))
    else:
        out += fringe(c, feminine or style == "horns")
    # Ornaments on top.
    if style == "elder":
        out += (line("M-26,-36L20,-48", "#5A3E28", 2.6) + ellipse(-3, -41, 9, 10, c, **edge) +
                line("M-12,-35Q-2,-38 7,-35", accent, 4))
        out += (path("M-9,13Q6,22 18,11C20,40 10,66 -8,92C0,64 -10,42 -9,13Z", WHITE, s="#77776F", w=0.7) +
                line("M2,26Q6,50 0,70M10,24Q12,40 8,56", "#99998F", 0.6) +
                brush("6,12 -6,17 -14,32", 4, WHITE, s="#77776F", w=0.7) +
                brush("7,12 18,17 24,30", 4, WHITE, s="#77776F", w=0.7))
    if style == "crown":
        out += (line("M-24,-40L20,-44", GOLD, 2.2) +
                path("M-13,-33L-12,-44Q-3,-40 7,-45L9,-34Q-2,-37 -13,-33Z", GOLD, s="#6A4E20", w=0.8) +
                path("M-6,-35V-46Q-6,-54 -2,-56Q3,-54 3,-46V-36Z", "#E6CB88", s="#6A4E20", w=0.8) +
                circle(-1.5, -42, 2.4, accent))
    if style == "tail":
        out += path("M-14,-33L-12,-41L6,-42L7,-35Z", accent, **edge) + brush("8,-24 0,-14 -3,-1", 5, c)
    if style in ("bun", "loops"):
        out += (line("M-42,-36L-14,-28M-40,-35v20M-34,-33v13", GOLD, 1.4) + circle(-40, -13, 2.4, accent) +
                circle(-34, -18, 2, accent) + flower(-15, -27, 4.6, accent) + flower(-5, -34, 3, WHITE) +
                path("M2,-33l5,-10l3,8l7,-4l-2,9Z", GOLD))
    if style == "buns":
        out += flower(-16, -23, 3.4, accent) + flower(17, -25, 3, accent)
    if style == "horns":
        out += (brush("-12,-26,8 -22,-44,6 -18,-64,1", 0, GOLD) + brush("12,-30,7 19,-46,5 14,-63,1", 0, GOLD) +
                brush("-20,-42,4 -30,-46,3 -35,-55,1", 0, GOLD) + brush("18,-44,4 26,-48,3 29,-55,1", 0, GOLD))
    if style == "hat":
        brim = (path("M-58,-8Q-22,-24 0,-48Q22,-24 58,-8Q0,-16 -58,-8Z", linear((0, "#D9BC7C"), (1, "#9A7840")), s=INK,
                     w=1.1) + path("M-58,-8Q0,-18 58,-8Q0,-8 -58,-8Z", "#4A3A24") +
                line("".join(f"M0,-47L{x},-13" for x in range(-40, 41, 10)), "#6A4E20", 0.6))
        out += group(brim, 0, -1, rotate=-5)
    if style == "hood":
        out += path("M-26,-26C-20,-44 14,-50 26,-30C18,-38 -6,-40 -26,-26Z", mix(accent, INK, 0.3))
    if style == "veil":
        gauze = path("M-50,-30C-54,10 -50,50 -44,74Q0,86 50,70C52,40 52,0 50,-32Z", LIGHT, o=0.38, s=LIGHT, w=0.6)
        gauze += line("M-40,-26C-42,10 -40,44 -36,70M-10,-24V78M24,-26C26,10 26,40 28,70", LIGHT, 0.5, o=0.6)
        hat = (path("M-54,-30Q-20,-42 0,-60Q20,-42 54,-30Q0,-36 -54,-30Z", linear((0, "#4A3A34"), (1, "#22201E")), s=INK,
                    w=1) + line("M-54,-30Q0,-38 54,-30", accent, 1.6))
        out += group(gauze + hat, 0, 2, rotate=-4)
    return out


def steel():
    return linear((0, "#FFFFFF"), (0.5, "#DCE8E8"), (0.51, "#8CA6AC"), (1, "#B8CCD0"), vector=(0, 0, 1, 0))


def weapon(kind, accent):
    """A weapon drawn in the grip's frame: the hand at the origin, the blade pointing up."""
    edge = dict(s=INK, w=0.9)
    if kind == "sword":
        return (path("M-5,-14L-4,-150L0,-168L4,-150L5,-14Z", steel(), **edge) + rect(-3, -12, 6, 34, INK) +
                path("M-15,-19Q0,-12 15,-19L10,-9H-10Z", GOLD, **edge) + circle(0, 24, 4.5, GOLD, **edge) +
                ribbon("0,27 4,44 -6,60 -4,84", 7, CINNABAR, 1))
    if kind == "saber":
        return (path("M-4,-14C-8,-60 -6,-110 10,-156C14,-120 18,-70 8,-14Z", steel(), **edge) +
                path("M-4,-14C-8,-60 -6,-110 10,-156L6,-120C0,-80 0,-50 1,-14Z", "#7F989E") +
                rect(-3.5, -12, 7, 30, "#3A2620") + ellipse(2, -14, 13, 4, GOLD, **edge) +
                line("M0,-8h0M0,0h0M0,8h0", GOLD, 3) + brush("0,20 -2,34 -10,46", 6, accent))
    if kind == "spear":
        tassel = "".join(brush([(0, -122), (-8 - i * 2, -104 - i), (-16 - i * 6, -76 - i * 4)], 7, CINNABAR)
                         for i in range(5))
        return (line("M0,-120V284", "#3A2620", 5) + tassel +
                path("M0,-186Q4,-160 11,-142L3,-124H-3L-11,-142Q-4,-160 0,-186Z", steel(), **edge) +
                circle(0, -122, 5, GOLD, **edge))
    if kind == "halberd":
        return (line("M0,-140V284", "#3A2620", 5) +
                path("M0,-196Q4,-170 8,-152L2,-136H-2L-8,-152Q-4,-170 0,-196Z", steel(), **edge) +
                path("M2,-150C30,-160 44,-140 40,-116C30,-128 16,-130 2,-128Z", steel(), **edge) +
                brush("0,-130 -16,-118 -24,-96", 7, accent))
    if kind == "staff":
        return (brush("0,262,3 2,100,6 -3,-20,7 4,-100,9 22,-124,9 34,-108,6 24,-98,2", 0, "#5A3E28") +
                line("M30,-104V-76", CINNABAR, 1.4) + circle(30, -66, 9, "#D89A48", **edge) +
                circle(30, -46, 15, "#D89A48", **edge) + line("M23,-59h14", CINNABAR, 3) +
                ellipse(25, -50, 3, 5, LIGHT, o=0.5))
    if kind == "rings":  # a monk's staff with jingling rings
        rings = "".join(circle(x, -136, 9, s=GOLD, w=2.2) for x in (-10, 10))
        return (line("M0,-130V262", "#5A3E28", 5) + rings +
                path("M0,-170C-16,-160 -16,-130 0,-118C16,-130 16,-160 0,-170Z", s=GOLD, w=3) + circle(0, -172, 4, GOLD))
    if kind == "fan":
        ribs = "".join(f"M0,6l{70 * math.sin(i * .215):.0f},{-70 * math.cos(i * .215):.0f}" for i in range(-4, 5))
        return group(path("M0,6L-54,-40A70,70 0 0 1 54,-40Z", WHITE, **edge) +
                     line("M-50,-39A66,66 0 0 1 50,-39", accent, 7) + line(ribs, "#6A4E20", 0.7) +
                     flower(12, -36, 4, CINNABAR) + flower(-14, -30, 3, CINNABAR), rotate=22)
    if kind == "parasol":
        spokes = "".join(f"M0,-140Q{x * .7},-128 {x},{-100 + abs(x) * .07}" for x in range(-75, 76, 25))
        return group(line("M0,24V-130", "#5A3E28", 3) +
                     path("M-92,-92Q-56,-134 0,-140Q56,-134 92,-92Q0,-108 -92,-92Z",
                          linear((0, mix(accent, LIGHT, 0.4)), (1, accent)), **edge) +
                     path("M-92,-92Q0,-108 92,-92Q0,-84 -92,-92Z", mix(accent, INK, 0.45)) + line(spokes, INK, 0.6) +
                     flower(30, -118, 4, WHITE) + flower(48, -110, 3, WHITE) + flower(-36, -114, 3.5, WHITE), rotate=-26)
    if kind == "lamp":
        return (line("M-8,10L44,-40v22", "#5A3E28", 2.4) +
                circle(44, 8, 52, radial((0, "#FFD27A", 0.8), (1, "#FFD27A", 0))) +
                ellipse(44, 6, 19, 22, radial((0, "#FFF2C0"), (1, "#E2793C")), **edge) +
                ellipse(44, 6, 9, 22, s=CINNABAR, w=0.7) + line("M36,-17h16M36,29h16", INK, 4) +
                brush("44,30 43,46 38,66", 6, CINNABAR))
    if kind == "qin":
        return group(path("M-168,2L-120,-2L20,-4Q34,8 22,24L-120,20L-168,18Z", "#4A2A22", **edge) +
                     line("M-162,5L16,1M-162,9L16,7M-162,12L16,13M-162,15L16,19", "#E8D8A8", 0.6) +
                     line("M14,-3V23", GOLD, 3) + brush("22,22 24,44 16,68", 6, CINNABAR), 0, 8, rotate=-5)
    if kind == "charms":
        out = circle(16, -34, 46, radial((0, accent, 0.55), (1, accent, 0)))
        for x, y, a in ((-14, -48, -18), (20, -58, 6), (48, -34, 32)):
            out += group(rect(-10, -24, 20, 48, "#EFCB6E", **edge) + vertical_text("敕令", 0, -4, 16, CINNABAR, bold=True),
                         x, y, rotate=a)
        return out
    if kind == "bow":
        return (path("M-6,-150C40,-110 40,110 -6,150", s="#4A2A22", w=6) +
                path("M-6,-150C40,-110 40,110 -6,150", s=accent, w=2) + line("M-6,-150L-6,150", LIGHT, 0.8) +
                line("M-60,0H60", "#5A3E28", 2) + path("M60,0l-12,-5v10Z", steel(), **edge) +
                path("M-60,0l-10,-6h8l4,6l-4,6h-8Z", WHITE, **edge))
    if kind == "dagger":
        return (path("M-4,-8L-3,-70L0,-82L3,-70L4,-8Z", steel(), **edge) + rect(-3, -8, 6, 20, INK) +
                path("M-10,-10H10L6,-4H-6Z", GOLD, **edge) + brush("0,14 4,26 -2,36", 5, accent))
    if kind == "whisk":
        hairs = "".join(brush([(0, -60), (-10 - i * 3, -30 + i), (-26 - i * 5, 10 + i * 4)], 3, WHITE, s="#A0A098", w=0.3)
                        for i in range(7))
        return line("M0,30V-60", "#5A3E28", 4) + circle(0, -62, 4, GOLD) + hairs
    if kind == "flute":
        holes = "".join(circle(0, -y, 1.6, INK) for y in (20, 34, 48, 62, 76))
        return group(rect(-4, -110, 8, 130, linear((0, "#9FC47A"), (1, "#4E7A3A"), vector=(0, 0, 1, 0)), **edge) + holes +
                     line("M-4,-96h8M-4,0h8", "#2A3A20", 1.4) + brush("0,20 4,40 -4,60", 5, accent), rotate=-60)
    if kind == "gourd":
        return (line("M0,0V-20", "#5A3E28", 2) + circle(0, 8, 10, linear((0, "#F6D08A"), (1, "#C8842E")), **edge) +
                circle(0, 30, 15, linear((0, "#F6D08A"), (1, "#B06A22")), **edge) + line("M-8,18H8", CINNABAR, 3))
    if kind == "claws":
        return "".join(brush([(0, 0), (10 + i * 4, -14 + i * 8), (26 + i * 4, -20 + i * 10)], 4, "#E8E4D8", s=INK, w=0.6)
                       for i in range(3))
    if kind == "fists":
        return (circle(0, 0, 30, radial((0, accent, 0.8), (0.5, accent, 0.35), (1, accent, 0))) +
                line("M-10,-10a14,14 0 1 1 20,20M-4,-18a20,20 0 0 1 22,22", GOLD, 1.8))
    if kind == "mirror":
        return (line("M0,10V-20", "#5A3E28", 3) + circle(0, -40, 22, linear((0, "#F0F6F4"), (1, "#8FB4B0")), s=GOLD, w=3) +
                circle(0, -40, 34, radial((0, accent, 0.5), (1, accent, 0))) + brush("0,12 4,30 -4,46", 5, CINNABAR))
    if kind == "none":
        return ""
    raise ValueError(f"unknown weapon {kind}")


# Weapons held in the open hand rather than gripped.
OPEN_HANDED = ("qin", "charms", "fists", "claws", "mirror")


def armour_skirt(cut):
    plates = ""
    for a, b in ((-0.08, 0.46), (0.56, 1.08)):
        plates += cloth([(x * 0.7, y) for x, y in cut(a, 0.42)], [(x * 0.9, y) for x, y in cut(b, 0.42)], "#4A5258",
                        "#252C30", GOLD, 3, 8, 0)
    return plates


def figure(look):
    """The whole figure of a `Look`, in the kit's coordinates."""
    pal = look.palette
    pose = POSES[look.pose]
    seated = look.pose == "sit"
    outline = mix(pal.low, INK, 0.8)
    edge = dict(s=outline, w=1.1)
    gx, gy, ga = pose.grip

    def tilt(body):
        return f'<g transform="rotate({pose.lean} 0 120)">{body}</g>'

    def head_frame(body):
        return group(body, 0, 3, 1.14, 5 if look.feminine else 0)

    out = cloud(-10, 246, 1.75) if seated else ""
    if look.robe == "silk":
        if seated:
            out += ribbon("-160,120 -110,90 -100,10 -52,-76 20,-90 80,-40 76,60 120,110 146,90", 15, pal.accent, 5)
        else:
            out += ribbon("-160,190 -112,130 -128,60 -84,-20 -52,-76 20,-90 70,-40 56,60 70,150 112,210 92,270 "
                          "124,310", 15, pal.accent, 5)
    if look.robe in ("armour", "cape"):
        out += cloth("-26,44 -76,90 -122,180 -184,240", "16,50 0,150 -40,260 -104,330", pal.accent,
                     mix(pal.accent, INK, 0.45), folds=5, wave=9)
    out += tilt(head_frame(back_hair(look.hair, pal.hair, pal.accent)) +
                cloth(*pose.far, mix(pal.top, INK, 0.08), pal.low, pal.trim, 3, 10, 3, 4))

    a, b = map(points, pose.skirt)

    def cut(u, k):
        """A line across the skirt at fraction u between its edges, shortened to k of its length."""
        return [(p[0] + (q[0] - p[0]) * u, 116 + (p[1] + (q[1] - p[1]) * u - 116) * k) for p, q in zip(a, b)]

    if look.robe == "silk":
        if seated:
            out += cloth(a, b, pal.top, pal.low, pal.trim, 4, 12, 2, 2, LIGHT)
        else:
            out += cloth(a, b, pal.top, pal.low, None, 8, 16, 7, 2, LIGHT)
            out += cloth(cut(-0.02, 0.5), cut(0.62, 0.48), pal.top, mix(pal.top, pal.low, 0.5), pal.trim, 4, 14, 4)
    else:
        out += cloth(a, b, WHITE, mix(WHITE, pal.low, 0.35), None, 7, 14, 6)
        motif = GOLD if look.robe == "coat" else None
        out += cloth(cut(-0.03, 0.96), cut(0.6, 0.97), pal.top, pal.low, pal.trim, 4, 10, 5, 3, motif)
        out += cloth(cut(0.86, 0.95), cut(1.03, 0.95), pal.top, pal.low, pal.trim, 1, 2, 1, 5)
    if look.robe == "armour":
        out += armour_skirt(cut)

    neck = mix(pal.skin, "#B07A60", 0.22)
    body = path("M-9,16L-11,42L2,58L11,40L9,20Z", neck)
    body += path("M-11,35L-32,50Q-28,90 -22,122H22Q32,84 28,50L11,35L3,54Z", pal.top, **edge)
    body += brush("-14,60 -15,84 -8,106", 12, pal.low, o=0.3) + brush("24,56 21,84 12,106", 9, pal.low, o=0.3)
    body += (brush("-11,33,5 -3,52,7 8,66,6", 0, WHITE, **edge) + brush("-16,37,7 -8,56,8 4,72,7", 0, pal.trim) +
             brush("11,33,4 5,54,6 -14,90,6", 0, WHITE, s=outline, w=0.6) + brush("16,37,7 10,60,9 -14,104,8", 0, pal.trim))
    if look.robe == "armour":
        body += (path("M-24,66Q2,76 28,64L23,112H-22Z", "#394146", s=GOLD, w=1.4) + circle(4, 88, 11, GOLD, **edge) +
                 circle(4, 88, 6, s=outline, w=0.8))
    sash = pal.accent if look.robe == "silk" else pal.trim
    body += path("M-24,104Q0,110 25,104L24,126Q0,132 -24,126Z", sash, **edge) + line("M-24,116Q0,122 24,116", GOLD, 2)
    if seated:
        out += cloud(-70, 250, 0.8) + cloud(74, 250, 0.7, True)
    if seated:
        out += ribbon("10,124 16,160 8,200 20,226", 10, pal.accent, 1.6)
    else:
        out += ribbon("10,124 16,170 8,220 -14,276", 10, pal.accent, 1.6)
    out += (line("M18,124L24,168", CINNABAR, 1.2) + circle(24, 172, 5, s="#7FC0A8", w=3.6) +
            brush("24,178 25,192 22,210", 5, CINNABAR))
    body += circle(9, 118, 5, GOLD, **edge)
    held = group(weapon(look.weapon, pal.accent), gx, gy, rotate=ga)
    motif = GOLD if look.robe == "coat" else None
    near_sleeve = cloth(*pose.near, pal.top, pal.low, pal.trim, 4, 16, 3, 6, motif)
    if look.weapon == "qin":
        body += near_sleeve + held + hand(*pose.free, pal.skin)
    else:
        body += hand(*pose.free, pal.skin) + near_sleeve + held
    if look.weapon in OPEN_HANDED:
        body += hand(gx - 9, gy + 2, -12, pal.skin)
    else:
        body += fist(gx, gy, ga * 0.5, pal.skin)
    if look.robe == "armour":
        for d in (20, 10, 0):
            body += group(path("M-16,40Q-44,36 -56,62Q-38,72 -20,60Z", "#394146", s=GOLD, w=1.6), -d * 0.3, d)
        body += path("M18,40Q40,38 50,58Q38,64 26,58Z", "#394146", s=GOLD, w=1.6)
    return group(out + tilt(body + head_frame(head(look.hair, pal, look.feminine))), 0, pose.lift)


def head_position(look):
    """Where the head sits in the kit's coordinates once the pose leans and lifts the figure."""
    pose = POSES[look.pose]
    return 120 * math.sin(math.radians(pose.lean)), pose.lift


CONTOUR = filter_of('<feMorphology in="SourceAlpha" operator="dilate" radius=".7"/>'
                    '<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .13 0 0 0 0 .15 0 0 0 .18 0"/>'
                    '<feComposite in="SourceGraphic"/>')
