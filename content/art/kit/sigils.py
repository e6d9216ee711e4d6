"""Emblems drawn in light strokes on a round ground: the skill icons, the sect crests and the realm badges.
Each motif is a function of one colour, centred on the origin within about 34 units."""

import math

from .figures import weapon
from .ink import SEAL, brush, cloud, glow
from .svg import (CINNABAR, GOLD, INK, LIGHT, PANEL_BOTTOM, PANEL_TOP, circle, ellipse, group, line, linear, mix, path,
                  radial, rect, text)


def disc(colour, radius=44):
    """The ground of a skill icon: dark ink lit from within by the skill's colour."""
    return (circle(0, 0, radius, radial((0, mix(colour, INK, 0.35)), (0.7, mix(colour, INK, 0.72)), (1, INK))) +
            circle(0, 0, radius - 3, s=mix(colour, LIGHT, 0.3), w=1.2, o=0.55))


def sword_qi(c):
    out = ""
    for i, a in enumerate((-30, 0, 30)):
        out += group(path("M-3,30L-2,-26L0,-34L2,-26L3,30Z", linear((0, "#FFFFFF"), (1, c))) +
                     line("M-8,22H8", GOLD, 3), 0, 4, 1, a)
    return glow(0, 0, 34, c, 0.6) + out


def slash(c):
    return (glow(0, 0, 34, c, 0.5) + path("M-30,26C-10,10 10,-10 28,-32C18,-6 0,14 -30,26Z", LIGHT, s=c, w=2) +
            path("M-20,32C0,22 18,4 32,-16C22,8 4,24 -20,32Z", c, o=0.7))


def thrust(c):
    return (glow(0, 0, 34, c, 0.5) + line("M-30,30L22,-22", "#3A2620", 4) +
            path("M34,-34L14,-24L24,-14Z", LIGHT, s=INK, w=1) +
            "".join(line(f"M{-26 + i * 6},{10 - i * 12}l-14,14", c, 2, o=0.8) for i in range(3)))


def impact(c):
    rays = "".join(line(f"M{12 * math.cos(a):.1f},{12 * math.sin(a):.1f}L{32 * math.cos(a):.1f},{32 * math.sin(a):.1f}",
                        c, 3) for a in [i * math.pi / 4 + 0.3 for i in range(8)])
    return glow(0, 0, 34, c, 0.7) + rays + circle(0, 0, 12, LIGHT, s=c, w=2)


def flame(c):
    return (glow(0, 6, 34, c, 0.6) +
            path("M0,-34C14,-18 24,-6 20,12C16,28 -16,28 -20,12C-24,-2 -12,-8 -8,-20C-4,-10 0,-6 4,-12C8,-20 4,-26 0,-34Z",
                 linear((0, "#FFF2C0"), (0.5, c), (1, mix(c, INK, 0.3))), s=mix(c, INK, 0.4), w=1) +
            path("M0,-4C8,4 10,12 6,20C2,26 -8,24 -8,16C-8,8 -2,4 0,-4Z", "#FFF6D8"))


def wave(c):
    return (glow(0, 0, 34, c, 0.5) +
            "".join(path(f"M-30,{y}C-20,{y - 12} -8,{y - 12} 0,{y}C8,{y + 12} 20,{y + 12} 30,{y}", s=LIGHT if i == 1 else c,
                         w=4 - i) for i, y in enumerate((-12, 2, 16))) +
            "".join(circle(x, y, 2.5, LIGHT) for x, y in ((-22, -24), (14, -22), (24, 26))))


def thunder(c):
    return (glow(0, 0, 34, c, 0.7) +
            path("M6,-34L-16,4H-2L-10,34L18,-6H4L14,-34Z", linear((0, "#FFFFFF"), (1, c)), s=mix(c, INK, 0.3), w=1.2))


def wind(c):
    return (glow(0, 0, 34, c, 0.4) +
            "".join(path(f"M-30,{y}H{10 + k}C{24 + k},{y} {24 + k},{y - 16} {12 + k},{y - 14}", s=LIGHT if i == 1 else c,
                         w=3.4) for i, (y, k) in enumerate(((-14, -6), (2, 4), (18, -10)))))


def frost(c):
    arms = ""
    for i in range(6):
        a = i * 60
        arms += group(line("M0,0V-30M0,-18l-8,-8M0,-18l8,-8M0,-8l-6,-6M0,-8l6,-6", LIGHT, 2.4), rotate=a)
    return glow(0, 0, 34, c, 0.6) + arms + circle(0, 0, 5, c, s=LIGHT, w=1.5)


def venom(c):
    return (glow(0, 4, 34, c, 0.6) +
            "".join(circle(x, y, r, mix(c, INK, 0.2), s=LIGHT, w=1, o=0.9)
                    for x, y, r in ((-10, 6, 14), (10, 2, 12), (0, -12, 12), (-16, -10, 7))) +
            path("M-6,14C-6,24 -2,30 0,34C2,30 6,24 6,14Z", c, s=LIGHT, w=1) + circle(-4, -8, 2.6, LIGHT) +
            circle(6, -8, 2.6, LIGHT))


def heal_lotus(c):
    out = ""
    for a, z in ((-60, 0.8), (60, 0.8), (-30, 0.95), (30, 0.95), (0, 1.05)):
        out += group(path("M0,0C-10,-10 -7,-22 0,-30C7,-22 10,-10 0,0Z", LIGHT, s=c, w=1.4), 0, 18, z, a)
    return glow(0, 0, 34, c, 0.6) + out + line("M-18,20H18", c, 2)


def shield(c):
    return (glow(0, 0, 34, c, 0.5) + path("M0,-32L26,-22V0C26,16 12,26 0,32C-12,26 -26,16 -26,0V-22Z", mix(c, INK, 0.2),
                                          s=LIGHT, w=2.2) +
            path("M0,-22L16,-16V0C16,10 8,16 0,20Z", LIGHT, o=0.35) + line("M-12,2H12M0,-10V14", LIGHT, 2))


def talisman(c):
    return (glow(0, 0, 34, c, 0.6) + group(rect(-12, -30, 24, 60, "#EFCB6E", s=INK, w=1) +
                                           text("敕", 0, -6, 15, CINNABAR, bold=True) +
                                           text("令", 0, 14, 15, CINNABAR, bold=True), rotate=-10))


def notes(c):
    return (glow(0, 0, 34, c, 0.5) + path("M-14,18V-22L16,-28V12", s=LIGHT, w=3) +
            ellipse(-20, 18, 7, 5, LIGHT) + ellipse(10, 12, 7, 5, LIGHT) + line("M-14,-14L16,-20", LIGHT, 3) +
            path("M-30,-4C-24,-10 -18,-10 -12,-4", s=c, w=2) + path("M18,24C24,18 30,18 34,24", s=c, w=2))


def moon(c):
    return (glow(0, 0, 34, c, 0.5) + circle(0, 0, 26, LIGHT, s=c, w=1.4) + circle(12, -8, 22, mix(c, INK, 0.62)) +
            circle(18, -16, 2, LIGHT) + circle(24, 4, 1.5, LIGHT))


def sun_disc(c):
    rays = "".join(group(path("M-4,-22L0,-34L4,-22Z", LIGHT), rotate=i * 30) for i in range(12))
    return glow(0, 0, 34, c, 0.7) + rays + circle(0, 0, 18, c, s=LIGHT, w=2) + circle(0, 0, 10, LIGHT, o=0.7)


def stars(c):
    def star(x, y, r):
        pts = []
        for i in range(10):
            a = math.pi / 2 + i * math.pi / 5
            k = r if i % 2 == 0 else r * 0.45
            pts.append(f"{x + k * math.cos(a):.1f},{y - k * math.sin(a):.1f}")
        return path("M" + " ".join(pts) + "Z", LIGHT, s=c, w=1)
    return (glow(0, 0, 34, c, 0.5) + star(-10, -6, 14) + star(14, 10, 9) + star(14, -18, 6) + star(-14, 20, 5) +
            line("M-10,-6L14,10L14,-18M14,10L-14,20", c, 1, o=0.8))


def dragon_head(c):
    return (glow(0, 0, 34, c, 0.5) +
            path("M-26,10C-22,-12 -4,-22 14,-18L30,-24L24,-12C32,-6 32,6 26,10L10,12C0,24 -14,26 -26,10Z",
                 mix(c, INK, 0.2), s=LIGHT, w=1.6) +
            brush("-8,-16 -20,-30 -30,-32", 4, LIGHT) + brush("4,-18 0,-32 -8,-38", 4, LIGHT) + circle(10, -6, 3, LIGHT) +
            brush("22,10 34,18 30,30", 2, LIGHT))


def phoenix_feather(c):
    return glow(0, 0, 34, c, 0.6) + group(path("M0,34C-16,8 -14,-18 0,-36C14,-18 16,8 0,34Z", mix(c, INK, 0.2), s=LIGHT, w=1.6) +
                                          ellipse(0, -10, 7, 10, LIGHT) + ellipse(0, -10, 3, 5, c) +
                                          line("M0,34V0", LIGHT, 1.4), rotate=25)


def yin_yang(c):
    return (glow(0, 0, 34, c, 0.5) + circle(0, 0, 26, LIGHT, s=c, w=2) +
            path("M0,-26A13,13 0 0 1 0,0A13,13 0 0 0 0,26A26,26 0 0 1 0,-26Z", mix(c, INK, 0.4)) +
            circle(0, -13, 4, mix(c, INK, 0.4)) + circle(0, 13, 4, LIGHT))


def vortex(c):
    return glow(0, 0, 34, c, 0.6) + "".join(
        path(f"M0,0C{8 * k},-{10 * k} {20 * k},-{4 * k} {22 * k},{8 * k}", s=LIGHT if k == 1 else c, w=3.2,
             transform=f"rotate({i * 90})") for i in range(4) for k in (1, 1.4))


def eye(c):
    return (glow(0, 0, 34, c, 0.5) + path("M-30,0C-14,-20 14,-20 30,0C14,20 -14,20 -30,0Z", LIGHT, s=c, w=2) +
            circle(0, 0, 10, mix(c, INK, 0.3)) + circle(0, 0, 4, INK) + circle(-3, -3, 2, "#fff"))


def leaf_storm(c):
    out = ""
    for i, (x, y, a) in enumerate(((-16, -12, -30), (12, -18, 20), (18, 10, 70), (-10, 16, 130), (0, 0, -80))):
        out += group(path("M0,-12C8,-6 8,6 0,12C-8,6 -8,-6 0,-12Z", LIGHT if i % 2 else c, s=INK, w=0.6) +
                     line("M0,-12V12", mix(c, INK, 0.4), 0.8), x, y, 1.1, a)
    return glow(0, 0, 34, c, 0.5) + out


def mountain(c):
    return (glow(0, 0, 34, c, 0.4) + path("M-32,22L-10,-18L0,-4L12,-26L32,22Z", mix(c, INK, 0.2), s=LIGHT, w=2) +
            path("M-10,-18L-4,-8L0,-4L4,-14L12,-26L18,-12L8,-10Z", LIGHT, o=0.7))


def fist_sigil(c):
    return (glow(0, 0, 34, c, 0.6) +
            path("M-18,-8C-18,-22 -6,-24 0,-20C6,-26 16,-22 18,-14C24,-12 26,0 20,8L14,24H-12L-20,8Z", LIGHT, s=c, w=2) +
            line("M-8,-18V-4M2,-18V-4M12,-14V0", c, 1.6) + line("M-26,-20l-6,-6M26,-22l6,-6M-30,4h-6M30,4h6", c, 2.4))


def arrow_rain(c):
    return glow(0, 0, 34, c, 0.5) + "".join(
        line(f"M{x},-30L{x - 10},24", LIGHT, 2) + path(f"M{x - 10},24l-4,-10l9,2Z", c) for x in (-16, 0, 16, 30))


def blade_ring(c):
    return (glow(0, 0, 34, c, 0.5) + circle(0, 0, 24, s=LIGHT, w=3) +
            "".join(group(path("M0,-24L6,-34L10,-24Z", LIGHT), rotate=i * 45) for i in range(8)) + circle(0, 0, 8, c))


def ghost_hand(c):
    return (glow(0, 0, 34, c, 0.6) +
            path("M-14,30C-18,10 -22,-6 -20,-14C-18,-20 -12,-18 -12,-10L-10,-26C-10,-32 -2,-32 -2,-26V-30C-2,-36 6,-36 6,-30"
                 "V-26C6,-32 14,-32 14,-26V-10C16,-16 22,-14 22,-8C20,6 16,20 10,30Z", mix(c, INK, 0.2), s=LIGHT, w=1.8))


def cloud_step(c):
    return glow(0, 0, 34, c, 0.4) + cloud(0, 4, 0.42, False, LIGHT, c) + line("M-24,-18l10,6M-8,-26l6,8M10,-24l2,8", LIGHT, 2)


def roar(c):
    return (glow(0, 0, 34, c, 0.6) + "".join(path(f"M{-6 + r * 0.3},-{r}A{r},{r} 0 0 1 {-6 + r * 0.3},{r}", s=LIGHT if i % 2 else c, w=3)
                    for i, r in enumerate((10, 18, 26, 34))) + circle(-14, 0, 6, LIGHT))


MOTIFS = {f.__name__: f for f in (sword_qi, slash, thrust, impact, flame, wave, thunder, wind, frost, venom, heal_lotus,
                                  shield, talisman, notes, moon, sun_disc, stars, dragon_head, phoenix_feather,
                                  yin_yang, vortex, eye, leaf_storm, mountain, fist_sigil, arrow_rain, blade_ring,
                                  ghost_hand, cloud_step, roar)}


def skill_icon(motif, colour):
    return group(disc(colour) + MOTIFS[motif](colour), 48, 48)


def crest(motif, colour, name):
    """A sect crest: a gilt rim around a dark disc with the sect's motif and its first character as a seal."""
    rim = linear((0, "#F3E0A8"), (0.5, GOLD), (1, "#94733A"))
    body = (circle(0, 0, 46, linear((0, PANEL_TOP), (1, PANEL_BOTTOM)), s=rim, w=4) + circle(0, 0, 40, s=GOLD, w=0.8, o=0.6) +
            group(MOTIFS[motif](colour), 0, -4, 1.05) +
            group(rect(-10, 0, 20, 20, CINNABAR, rx=2, f=SEAL) + text(name[0], 0, 16, 15, LIGHT, bold=True), 24, 22))
    return group(body, 48, 48)


def realm_badge(level, colour, motif):
    """A realm badge: a lotus-petal rosette whose number of petals grows with the realm, around the realm's motif."""
    petals = 6 + level
    out = ""
    for i in range(petals):
        out += group(path("M0,-46C8,-38 8,-30 0,-24C-8,-30 -8,-38 0,-46Z", mix(colour, LIGHT, 0.25), s=mix(colour, INK, 0.4),
                          w=1), rotate=i * 360 / petals)
    out += circle(0, 0, 30, linear((0, mix(colour, INK, 0.45)), (1, INK)), s=GOLD, w=2)
    out += group(MOTIFS[motif](colour), 0, 0, 0.8)
    return group(out, 48, 48)
