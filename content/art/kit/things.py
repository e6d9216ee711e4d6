"""Small objects for item icons, each centred on the origin within about 40 units, drawn in ink line and flat
colour with one highlight so that they read at 96 pixels and below. Most take a main colour so that one drawing
serves a family of items (gems of each grade, pills, chests of each quality)."""

import math

from .figures import flower, weapon
from .ink import brush, cloud, glow, ribbon
from .svg import (CINNABAR, GOLD, INK, JADE, LIGHT, PAPER, circle, ellipse, group, line, linear, mix, path, polygon,
                  radial, rect, text, vertical_text)

EDGE = dict(s=INK, w=1.4)


def shaded(colour):
    return linear((0, mix(colour, "#FFFFFF", 0.45)), (0.55, colour), (1, mix(colour, INK, 0.35)))


def gilt():
    return linear((0, "#F3E0A8"), (0.5, GOLD), (1, "#94733A"))


def herb(colour="#E5604A"):
    leaves = ""
    for y, z, a in ((24, 1, -62), (22, 1, 60), (8, 0.85, -42), (6, 0.85, 46)):
        leaf = (brush("0,0 4,-18 0,-38", 15, linear((0, "#CFE8B0"), (1, "#4E9A68")), 1, **EDGE) +
                line("M0,0Q4,-18 0,-34", INK, 0.6))
        leaves += group(leaf, 0, y, z, a)
    berries = "".join(circle(x, y, 5, colour, **EDGE) for x, y in ((2, -22), (10, -20), (7, -29)))
    return brush("-4,32 0,6 6,-20", 4, "#9CC48A") + leaves + berries


def gem(colour="#6CCBB4"):
    light, dark = mix(colour, "#FFFFFF", 0.5), mix(colour, INK, 0.35)
    return (path("M0,-32L19,-12L14,22L0,32L-15,20L-19,-10Z", colour, **EDGE) +
            path("M0,-32L7,-8L0,32L-15,20L-19,-10Z", light) + path("M7,-8L19,-12L14,22L0,32Z", dark) +
            line("M-19,-10L7,-8L0,-32", "#fff", 1))


def coin():
    return (circle(0, 0, 28, gilt(), **EDGE) + circle(0, 0, 22, s="#7A5A24", w=1.6) +
            rect(-8, -8, 16, 16, INK, s="#7A5A24", w=3))


def coins():
    out = ""
    for x, y in ((-12, 14), (12, 14), (0, -6)):
        out += group(coin(), x, y, 0.7)
    return out


def spirit_stones(colour="#6CCBB4", count=3):
    spots = [(0, 4, 0.9), (-18, 16, 0.6), (18, 18, 0.6), (-6, 26, 0.5), (10, -20, 0.5)][:count]
    return "".join(group(gem(colour), x, y, z) for x, y, z in spots)


def pill(colour="#D8502C"):
    return (glow(0, -4, 38, mix(colour, "#FFD890", 0.5), 0.9) +
            circle(0, -4, 20, linear((0, mix(colour, "#FFE6A0", 0.6)), (1, colour)), **EDGE) +
            line("M-12,0C-8,-16 12,-14 10,-2C8,6 -3,4 0,-3", "#FFF3D0", 1.6) + cloud(-2, 24, 0.4))


def potion(colour="#C83A3A"):
    """A medicine bottle of glazed porcelain with a cloth stopper."""
    return (path("M-8,-30H8V-20C22,-14 26,0 24,12C22,28 12,34 0,34C-12,34 -22,28 -24,12C-26,0 -22,-14 -8,-20Z",
                 shaded(colour), **EDGE) +
            path("M-10,-36H10L8,-28H-8Z", "#C8A878", **EDGE) + line("M-9,-24H9", CINNABAR, 3) +
            ellipse(-10, 4, 4, 9, "#fff", o=0.5) + rect(-9, 6, 18, 16, PAPER, **EDGE) +
            line("M0,9V19", CINNABAR, 2.2))


def gourd(colour="#F6D08A"):
    return group(rect(-4, -36, 8, 10, "#7A4E2A", **EDGE) +
                 circle(0, -15, 13, linear((0, colour), (1, mix(colour, "#B06A22", 0.6))), **EDGE) +
                 circle(0, 13, 21, linear((0, colour), (1, mix(colour, "#B06A22", 0.8))), **EDGE) +
                 ellipse(-9, 7, 4, 7, "#fff", o=0.5) + line("M-10,-5H10", CINNABAR, 4) +
                 ribbon("8,-5 22,-4 24,12 34,20", 6, "#E5604A", 1.5), rotate=14)


def book(colour="#35507A", title="真诀"):
    return group(rect(-20, -27, 45, 58, PAPER, **EDGE) + rect(-24, -30, 45, 58, colour, **EDGE) +
                 rect(1, -25, 15, 36, PAPER) + vertical_text(title, 8.5, -10, 13, INK, bold=True) +
                 line("M-17,-30V28M-24,-20h7M-24,-6h7M-24,8h7M-24,20h7", PAPER, 1), rotate=-8)


def scroll(colour="#C8A878", ribbon_colour=CINNABAR):
    return group(rect(-26, -20, 52, 40, PAPER, **EDGE) + line("M-18,-10H18M-18,-2H14M-18,6H18M-18,14H8", "#8A7A60", 1.2) +
                 rect(-32, -24, 8, 48, colour, rx=3, **EDGE) + rect(24, -24, 8, 48, colour, rx=3, **EDGE) +
                 line("M-28,-24V-30M-28,24V30M28,-24V-30M28,24V30", INK, 2) +
                 brush("-4,20 0,30 -6,38", 5, ribbon_colour) + circle(-2, 20, 4, ribbon_colour, **EDGE), rotate=-12)


def chest(colour="#8A4A2A", band=GOLD, open_lid=False):
    out = (path("M-32,-4H32V28H-32Z", shaded(colour), **EDGE) +
           path("M-32,-4C-32,-26 32,-26 32,-4Z", shaded(mix(colour, "#FFFFFF", 0.1)), **EDGE) +
           line("M-20,-20V28M20,-20V28", band, 5) + line("M-32,-4H32", band, 4) +
           rect(-7, -6, 14, 14, band, **EDGE) + circle(0, 2, 2.5, INK))
    if open_lid:
        out = glow(0, -10, 40, "#FFE9A8", 0.9) + out
    return out


def select_chest(colour="#4A3A6A"):
    return chest(colour, "#E8D8A8") + group(text("选", 0, 6, 16, INK, bold=True), 0, 0)


def flower_icon(colour="#E88AA8", centre="#F2D58A"):
    out = brush("0,36 -2,10 2,-6", 4, "#4E9A68")
    out += group(brush("0,0 6,-10 0,-22", 12, "#6FB070", **EDGE), -2, 18, 1, -60)
    for i in range(6):
        a = i * math.pi / 3
        out += ellipse(math.cos(a) * 12, -12 + math.sin(a) * 12, 11, 8, shaded(colour),
                       transform=f"rotate({math.degrees(a):.0f} {math.cos(a) * 12:.1f} {-12 + math.sin(a) * 12:.1f})",
                       s=mix(colour, INK, 0.5), w=1)
    return out + circle(0, -12, 7, centre, **EDGE)


def lotus(colour="#F0A0B8"):
    out = ellipse(0, 22, 30, 8, "#4E9A68", **EDGE)
    for a, z in ((-60, 0.8), (60, 0.8), (-30, 0.95), (30, 0.95), (0, 1.05)):
        out += group(path("M0,0C-11,-10 -7,-22 0,-32C7,-22 11,-10 0,0Z", shaded(colour), s=mix(colour, INK, 0.5), w=1),
                     0, 18, z, a)
    return out


def token(colour=JADE, mark="令"):
    """A jade tablet or sect token on a cord."""
    return (line("M0,-34V-22", CINNABAR, 2) + circle(0, -36, 4, s=CINNABAR, w=2) +
            path("M-18,-22H18L22,-10V24L0,34L-22,24V-10Z", shaded(colour), **EDGE) +
            path("M-12,-14H12L15,-6V20L0,27L-15,20V-6Z", s=LIGHT, w=1, o=0.7) + text(mark, 0, 12, 22, LIGHT, bold=True) +
            brush("0,34 2,44 -4,52", 6, CINNABAR))


def letter():
    return group(rect(-26, -16, 52, 32, PAPER, **EDGE) + line("M-26,-16L0,4L26,-16", INK, 1.2) +
                 circle(0, 4, 6, CINNABAR, **EDGE), rotate=-8)


def ore(colour="#8A9AA0", vein=GOLD):
    return (path("M-28,16L-22,-8L-6,-22L14,-18L28,-2L24,20L4,28L-16,26Z", shaded(colour), **EDGE) +
            path("M-6,-22L2,-2L28,-2M2,-2L-16,26", s=mix(colour, INK, 0.5), w=1.2) +
            line("M-18,4L-8,0L-2,8M8,10L16,6", vein, 2.4))


def wood_log():
    return group(rect(-30, -12, 56, 24, linear((0, "#B08050"), (1, "#6A4A2A")), rx=6, **EDGE) +
                 ellipse(26, 0, 7, 12, "#E8C890", **EDGE) + ellipse(26, 0, 3, 6, s="#8A6A40", w=1) +
                 line("M-22,-4H14M-16,4H18", "#5A3A20", 1), rotate=-20)


def silk_bolt(colour="#C8483A"):
    return (ellipse(-18, 0, 10, 24, shaded(colour), **EDGE) + rect(-18, -24, 36, 48, shaded(colour)) +
            line("M-18,-24H18M-18,24H18", INK, 1.4) + ellipse(18, 0, 10, 24, mix(colour, "#FFFFFF", 0.3), **EDGE) +
            ellipse(18, 0, 3, 8, mix(colour, INK, 0.3)) + ribbon("-10,24 -20,34 -12,42 -24,50", 7, colour, 1.2))


def feather(colour="#5FA896"):
    return group(path("M0,36C-16,10 -16,-20 0,-40C16,-20 16,10 0,36Z", shaded(colour), **EDGE) +
                 line("M0,40V-36", INK, 1.4) +
                 line("".join(f"M0,{y}l-10,-8M0,{y}l10,-8" for y in range(-24, 28, 8)), mix(colour, INK, 0.5), 0.8),
                 rotate=30)


def fang(colour="#F0E8D8"):
    return (path("M-14,-30C-6,-34 6,-34 14,-30C12,0 6,20 0,34C-6,20 -12,0 -14,-30Z", shaded(colour), **EDGE) +
            line("M-12,-24H12", "#8A6A4A", 3) + circle(0, -30, 4, s="#5A3E28", w=2))


def shard(colour="#9AB0C8"):
    """A broken piece: the fragment of an equipment."""
    return (path("M-20,-26L10,-30L26,-4L6,28L-22,10Z", shaded(colour), **EDGE) +
            path("M10,-30L0,-2L26,-4M0,-2L-22,10", s=LIGHT, w=1.2, o=0.7) +
            line("M-26,-30l8,6M24,24l6,6M-30,20l6,-2", GOLD, 2))


def monthly_card():
    return group(rect(-30, -20, 60, 40, linear((0, "#F3E0A8"), (1, "#B0802A")), rx=5, **EDGE) +
                 rect(-24, -14, 48, 28, s=INK, w=1, rx=3, o=0.6) + text("月", 0, 8, 22, CINNABAR, bold=True), rotate=-10)


def crown_of_stones(colour="#6CCBB4", count=5):
    return glow(0, 0, 40, colour, 0.5) + spirit_stones(colour, count)


def dice_of_fate():
    return (circle(0, 0, 30, linear((0, "#3A4A52"), (1, INK)), **EDGE) + circle(0, 0, 24, s=GOLD, w=1.4) +
            path("M0,-24A12,12 0 0 1 0,0A12,12 0 0 0 0,24A24,24 0 0 1 0,-24Z", LIGHT) +
            circle(0, -12, 4, INK) + circle(0, 12, 4, LIGHT))


# Equipment.

# Where the middle of each weapon of the figure kit lies along its length, so that an icon can centre it.
WEAPON_MIDDLES = {"sword": -62, "saber": -58, "spear": -120, "halberd": -125, "staff": -70, "rings": -110, "fan": -26,
                  "bow": 0, "dagger": -24}


def held_weapon(kind, accent=CINNABAR, scale=0.5):
    """A weapon of the figure kit laid diagonally across the icon, its middle on the centre; a long weapon's shaft
    runs out past the corner."""
    return group(group(weapon(kind, accent), 0, -WEAPON_MIDDLES.get(kind, 0)), 0, 0, scale, 45 if kind != "bow" else 20)


def gauntlet(colour="#8A6A4A"):
    return (path("M-16,28L-18,-6C-18,-20 -6,-26 4,-24L18,-18C24,-14 24,-4 18,0L16,28Z", shaded(colour), **EDGE) +
            line("M-14,10H16M-14,18H16", GOLD, 2.4) + line("M-10,-18l4,-6M0,-20l4,-6M10,-16l4,-6", INK, 1.4))


def bracers(colour="#6A4A3A"):
    one = (path("M-10,-26H10L14,26H-14Z", shaded(colour), **EDGE) + line("M-11,-14H11M-12,0H12M-13,14H13", GOLD, 1.8) +
           circle(0, 0, 3, CINNABAR))
    return group(one, -13, 0, 1, -10) + group(one, 13, 0, 1, 10)


def robe(colour="#4E8FB0", trim="#2B4A60"):
    return (path("M-12,-30L-34,-22L-40,6L-26,10L-24,34H24L26,10L40,6L34,-22L12,-30L0,-16Z", shaded(colour), **EDGE) +
            path("M-12,-30L0,-16L12,-30L6,-30L0,-22L-6,-30Z", "#F8F3E6", **EDGE) +
            line("M0,-16V34", trim, 3) + line("M-24,10H24", GOLD, 3) + line("M-40,6L-26,10M40,6L26,10", trim, 3))


def armour(colour="#56616A"):
    scales = "".join(f"M{x},{y}q5,5 10,0" for y in range(-10, 28, 7) for x in range(-20, 20, 10))
    return (path("M-14,-30L-32,-22L-34,6L-22,8L-22,32H22L22,8L34,6L32,-22L14,-30L0,-22Z", shaded(colour), **EDGE) +
            line(scales, mix(colour, INK, 0.5), 1) + circle(0, 0, 8, GOLD, **EDGE) + line("M-22,20H22", CINNABAR, 3))


def hat_icon(colour="#D9BC7C"):
    return (path("M-40,10Q-14,-4 0,-28Q14,-4 40,10Q0,2 -40,10Z", linear((0, colour), (1, mix(colour, INK, 0.4))), **EDGE) +
            path("M-40,10Q0,0 40,10Q0,16 -40,10Z", mix(colour, INK, 0.5), **EDGE) +
            line("".join(f"M0,-27L{x},6" for x in range(-30, 31, 10)), mix(colour, INK, 0.5), 0.7) +
            brush("-20,12 -24,28 -18,40", 3, CINNABAR))


def crown_icon(colour=GOLD, jewel="#4E8FB0"):
    return (path("M-24,16L-22,-6Q-8,2 0,-16Q8,2 22,-6L24,16Q0,10 -24,16Z", gilt(), **EDGE) +
            path("M-6,4V-20Q-6,-30 0,-32Q6,-30 6,-20V4Z", "#E6CB88", **EDGE) + circle(0, -12, 4, jewel, **EDGE) +
            line("M-34,10L34,4", colour, 3))


def hairpin(colour=GOLD, jewel="#CF4A3A"):
    return group(line("M-34,0H24", colour, 3) + flower(26, 0, 9, jewel) + line("M8,0l4,14M14,0l4,16", colour, 1.4) +
                 circle(12, 16, 3, jewel) + circle(18, 18, 3, jewel), rotate=-30)


def pendant(colour=JADE):
    return (line("M0,-36V-18", CINNABAR, 1.6) + circle(0, -6, 18, shaded(colour), **EDGE) + circle(0, -6, 7, PAPER, **EDGE) +
            brush("0,12 0,26 -4,40", 5, CINNABAR) + brush("4,12 6,26 10,38", 4, CINNABAR))


def necklace(colour="#E8E0D0", stone="#CF4A3A"):
    beads = "".join(circle(28 * math.cos(a), -6 + 24 * math.sin(a), 4.2, colour, s=INK, w=0.8)
                    for a in [math.pi * (0.05 + i * 0.9 / 11) for i in range(12)])
    return beads + path("M0,22L8,32L0,42L-8,32Z", stone, **EDGE)


def ring(colour=GOLD, stone="#57A6FF"):
    return (ellipse(0, 8, 24, 22, s=gilt() if colour == GOLD else colour, w=7) + ellipse(0, 8, 24, 22, s=INK, w=0.8) +
            path("M-10,-14L0,-28L10,-14L0,-6Z", stone, **EDGE) + line("M-4,-18L0,-24", "#fff", 1.4))


def bell(colour="#B0802A"):
    return (line("M0,-34V-26", INK, 3) + circle(0, -36, 4, s=INK, w=2) +
            path("M-18,-26H18C20,0 24,14 30,22H-30C-24,14 -20,0 -18,-26Z", shaded(colour), **EDGE) +
            line("M-20,-8H20M-24,10H24", mix(colour, INK, 0.5), 1.6) + circle(0, 28, 5, INK))


def seal_icon(colour=CINNABAR):
    return (rect(-20, -6, 40, 32, shaded(colour), rx=3, **EDGE) + path("M-8,-6C-10,-20 -4,-30 0,-30C4,-30 10,-20 8,-6Z",
                                                                      shaded(mix(colour, GOLD, 0.5)), **EDGE) +
            text("印", 0, 18, 20, LIGHT, bold=True))


def pagoda(colour="#B0802A"):
    out = ""
    for i, w in enumerate((26, 20, 14)):
        y = 24 - i * 18
        out += rect(-w * 0.6, y - 12, w * 1.2, 12, "#EBCB8B", **EDGE)
        out += path(f"M{-w},{y - 10}Q{-w * .5},{y - 14} {-w * .4},{y - 20}H{w * .4}Q{w * .5},{y - 14} {w},{y - 10}Z",
                    shaded(colour), **EDGE)
    return glow(0, 0, 40, "#FFE9A8", 0.6) + out + line("M0,-34V-44", INK, 2) + circle(0, -46, 3, GOLD)


def mirror_icon(colour="#8FB4B0"):
    return (circle(0, -4, 26, linear((0, "#F0F6F4"), (1, colour)), s=gilt(), w=5) + circle(0, -4, 30, s=INK, w=1) +
            line("M-10,-16Q-4,-22 4,-20", "#fff", 2) + brush("0,22 2,34 -4,44", 6, CINNABAR))


def mount_saddle(colour="#8A4A2A"):
    return (path("M-30,0C-30,-16 -14,-22 0,-14C14,-22 30,-16 30,0C20,6 -20,6 -30,0Z", shaded(colour), **EDGE) +
            line("M-20,4V24M20,4V24", INK, 1.6) + ellipse(-20, 26, 6, 3, GOLD, **EDGE) + ellipse(20, 26, 6, 3, GOLD, **EDGE) +
            path("M-36,2Q0,14 36,2L32,10Q0,22 -32,10Z", CINNABAR, **EDGE))
