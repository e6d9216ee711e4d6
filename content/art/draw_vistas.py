#!/usr/bin/env python3
"""Draws the two views that frame the game: the mountain of the login with the brush-written name over it, and the
mountain of the function menu, whose buildings and peaks the menu's plaques hang beside.

  textures/Login/landscape   720 x 1280  sun, peaks, the stair to a pavilion, clouds, the hero on a cliff; the foot
                                         darkens under the login's panels; shown covering the screen
  textures/Login/logo        320 x 480   云阶 in brush strokes with a seal beside it, on a clear ground
  textures/Home/fun-map      860 x 1200  shown at its own size, centred, so that its middle 640 x 944 is on every
                                         shape of screen; SITES are where the plaques' buildings stand
"""

from kit import roster
from kit.figures import figure
from kit.ink import (blur, brush, cliff, cloud, crag, crane_in_flight, displace, eat, far_hills, glow, hall, mist, noise,
                     paper, peak, pine, reeds, rock, seal, stair, sun)
from kit.output import run
from kit.svg import (CINNABAR, GOLD, INK, LIGHT, PALE_GOLD, circle, ellipse, filter_of, group, line, linear, path,
                     points, rect)

MAP_WIDTH, MAP_HEIGHT = 860, 1200
LOGIN_WIDTH, LOGIN_HEIGHT = 720, 1280

# Where the function menu's buildings stand, in the picture's pixels (x right, y down). The template hangs each
# plaque from the picture's middle: a plaque at `pos="dx dy"` is at (430 + dx, 600 - dy) here, beside its building.
SITES = {
    "menpai": (420, 446),  # the sect's hall on the summit, under the sun
    "pataDiff": (622, 600),  # the pagoda on the right-hand peak
    "tianyuanCopy": (236, 548),  # the heavenly ring on the left-hand peak
    "shilian": (524, 766),  # the hall of trials on its crag
    "pvp": (150, 746),  # the sword standing in its rock
    "heroCollection": (506, 936),  # the hall of heroes by the stair
    "girlCollection": (652, 1000),  # the pavilion under the plum tree
    "qiyu": (118, 1004),  # the old pine with the gourd of fortune
}


def main_hero(scale, flip=False):
    """The first hero of the roster, the player's own, standing with the sword."""
    hero = next(fig for fig in roster.load() if fig.id == "hero-1")
    return group(ellipse(0, 380, 60, 9, INK, o=0.3, f=blur(3)) + figure(hero.look), 0, 0, scale, flip=flip)


# The function menu's mountain.

def map_sky():
    out = paper(MAP_WIDTH, MAP_HEIGHT)
    out += rect(0, 0, MAP_WIDTH, 520, linear((0, "#7FA3A0", 0.4), (1, "#7FA3A0", 0)))
    out += sun(430, 356, 82, "#C9492F")
    out += far_hills(160, 330, 300, 260, 5, opacity=0.3) + far_hills(720, 340, 300, 260, 6, opacity=0.3)
    out += crane_in_flight(620, 250, 0.8, True) + crane_in_flight(668, 282, 0.56, True) + crane_in_flight(220, 170, 0.6)
    return out


def heavenly_ring(x, y):
    """The armillary ring of 天元 on its stand, gilt, with a soft light behind it."""
    ring = (glow(0, -40, 48, "#FFE9A8", 0.7) + rect(-24, -4, 48, 7, "#D8CFB8", s=INK, w=0.8) +
            line("M-12,-4L0,-14L12,-4", INK, 3) + circle(0, -40, 26, "#22343A", s=GOLD, w=4) +
            circle(0, -40, 33, s="#8A6A30", w=2.2) + ellipse(0, -40, 33, 11, s=GOLD, w=1.4, o=0.8))
    stars = points("-15,-48 -7,-50 -1,-45 4,-39 3,-31 13,-29 16,-37")
    ring += line("M" + " L".join(f"{a:.0f},{b:.0f}" for a, b in stars), PALE_GOLD, 1)
    ring += "".join(circle(a, b, 2, LIGHT) for a, b in stars)
    return group(ring, x, y)


def sword_in_rock(x, y):
    """The great sword of 论剑, driven into the peak, a red ribbon on its hilt."""
    blade = path("M-10,-86H10L8,6H-8Z", linear((0, "#E8F0EC"), (0.5, "#C0D0CE"), (0.51, "#6E8A8E"), (1, "#93ABAC"),
                                               vector=(0, 0, 1, 0)), s=INK, w=1.2)
    hilt = (rect(-4, -118, 8, 30, INK) + path("M-24,-82Q0,-102 24,-82L11,-84H-11Z", GOLD, s=INK, w=1) +
            circle(0, -121, 6, GOLD, s=INK, w=1))
    ribbon = brush("0,-120 -18,-112 -30,-120 -52,-104", 7, CINNABAR)
    return group(blade + hilt + ribbon, x, y, rotate=5)


def gourd_of_fortune(x, y):
    """The gourd that hangs from the old pine of 奇遇, glowing with luck."""
    gourd = path("M0,-16C-7,-16 -9,-7 -5,-3C-16,1 -18,21 0,23C18,21 16,1 5,-3C9,-7 7,-16 0,-16Z",
                 linear((0, "#F4D890"), (1, "#B8802A")), s=INK, w=1)
    return group(glow(0, 4, 34, "#FFE9A8", 0.8) + line("M0,-16V-40", "#5A3A22", 1.4) + gourd +
                 line("M-6,-3H6", CINNABAR, 2.4), x, y)


def plum_tree(x, y, scale=1):
    """A plum tree in flower beside the pavilion of 仙缘."""
    body = brush("0,0,10 -6,-30,8 6,-60,6 -2,-90,3", 0, "#2A2220")
    for limb in ("-4,-36 -30,-52 -52,-50", "4,-56 30,-70 56,-66", "0,-80 -20,-98 -34,-110"):
        body += brush(limb, 4, "#2A2220", 0.4)
    petals = ""
    for bx, by in ((-52, -50), (-40, -58), (-26, -50), (56, -66), (40, -74), (28, -66), (-34, -110), (-20, -100),
                   (-4, -92), (10, -66), (-10, -40), (22, -84)):
        petals += circle(bx, by, 6, "#E88AA8", o=0.85) + circle(bx + 5, by - 4, 4, "#F4B8C8", o=0.85)
    return group(body + petals, x, y, scale)


def map_buildings():
    sites = SITES
    out = ""
    # The far range: the summit of the sect and the two peaks at its sides.
    x, y = sites["menpai"]
    out += group(peak(x, y, 300, 560, 4), o=0.92) + crag(x, y + 2, 46) + hall(x, y, 1.2)
    out += mist(430, 640, 360, 36)
    x, y = sites["pataDiff"]
    out += peak(x, y, 230, 400, 15, "#356C78", 5) + crag(x, y + 2, 28, "#356C78") + hall(x, y, 1.0, 5, 30, 0.88)
    x, y = sites["tianyuanCopy"]
    out += peak(x, y, 230, 380, 9, "#3F7F6A", 5) + crag(x, y + 2, 32, "#3F7F6A") + heavenly_ring(x, y)
    out += cloud(560, 470, 0.7) + cloud(300, 420, 0.6, True)
    # The stair climbs from the foot of the view to the sect.
    out += stair("402,1190,170 362,1064,112 410,952,80 372,842,60 420,742,46 396,642,36 426,540,28 420,452,24")
    out += mist(330, 700, 130, 14, 0.8) + mist(480, 860, 110, 12, 0.75) + mist(420, 620, 100, 10, 0.85)
    # The middle range, with a peak at each side for the screens wider than 9:16.
    out += peak(26, 640, 220, 360, 41, "#3F7F6A", 4) + peak(846, 620, 230, 380, 43, "#356C78", 4)
    x, y = sites["shilian"]
    out += peak(x, y, 220, 260, 31, "#3F7F6A", 5) + crag(x, y + 2, 34, "#3F7F6A") + hall(x, y, 0.95, 2, 40, 0.6, True)
    x, y = sites["pvp"]
    out += peak(x - 6, y, 220, 260, 17, lobes=5) + crag(x, y + 2, 24) + sword_in_rock(x, y)
    out += cloud(700, 700, 0.6, True) + mist(430, 880, 430, 30)
    # The near range, at the foot of the stair.
    x, y = sites["heroCollection"]
    out += peak(x + 10, y, 210, 200, 23, "#2A524C", 3, 0.3) + crag(x, y + 2, 40, "#2A524C") + hall(x, y, 1.0, 2, 42)
    x, y = sites["girlCollection"]
    out += (peak(x, y, 200, 200, 19, "#2A524C", 3, 0.2) + crag(x, y + 2, 34, "#2A524C") +
            plum_tree(x - 40, y, 0.8) + hall(x, y, 0.8, 1))
    x, y = sites["qiyu"]
    out += (rock(x + 20, y + 30, 44, "#3A5A50", 3) + pine(x - 30, y + 16, 0.9, seed=5) +
            gourd_of_fortune(x + 40, y - 64))
    return out


def map_foreground():
    out = mist(430, 1080, 460, 34, 0.9)
    out += cliff("M140,1100Q220,1080 300,1090L360,1096Q380,1110 364,1130L380,1220H120Z", 3)
    out += group(main_hero(0.42), 300, 936)
    out += reeds(150, 1110, 1.1, 4) + reeds(730, 1100, 1.2, 8) + cloud(760, 1130, 1.2, True)
    return out


def fun_map():
    return map_sky() + map_buildings() + map_foreground()


# The login's mountain and the name of the game.

def login_landscape():
    """The name of the game takes the sky on the left, so the hero stands on the right-hand cliff, above the height
    where the login's panels begin (0.55 of the picture from the top on a 9:16 screen), looking across at the stair."""
    out = paper(LOGIN_WIDTH, LOGIN_HEIGHT)
    out += rect(0, 0, LOGIN_WIDTH, 520, linear((0, "#7FA3A0", 0.4), (1, "#7FA3A0", 0)))
    out += sun(520, 282, 104, "#C23E2C")
    out += far_hills(660, 330, 280, 320, 1) + far_hills(300, 470, 280, 280, 2, opacity=0.28)
    out += peak(510, 336, 330, 420, 4) + crag(510, 340, 46) + hall(510, 340, 1.1)
    out += mist(640, 540, 160, 24) + peak(150, 560, 260, 320, 8) + mist(360, 690, 320, 40)
    out += stair("300,830,210 400,712,132 376,610,86 470,518,58 446,436,40 500,376,30 510,344,24")
    out += mist(520, 596, 100, 12, 0.85) + mist(400, 486, 110, 12, 0.9) + mist(280, 770, 160, 16, 0.8)
    out += cloud(622, 404, 0.8) + cloud(400, 394, 0.6, True) + cloud(150, 640, 0.95, True)
    out += crane_in_flight(640, 160, 0.95, True) + crane_in_flight(688, 202, 0.66, True) + crane_in_flight(380, 250, 0.62)
    out += peak(60, 730, 320, 440, 21, "#22403E", 5, 0.5)
    out += cliff("M740,700Q664,680 598,694L470,698Q438,706 464,728L494,766L482,820L544,930L500,1300H740Z", 1)
    out += pine(706, 700, 0.86, True) + group(main_hero(0.56, True), 566, 487)
    # The foot darkens to ink, where the version check, the agreement and the zones stand.
    out += rect(0, 700, LOGIN_WIDTH, 580, linear((0, INK, 0), (0.25, INK, 0.75), (0.5, INK, 0.96), (1, INK)))
    return out


# 云 and 阶, stroke by stroke: each stroke is a list of points with the brush's width at each.
YUN = ["62,44,6 74,46,22 105,38,19 134,31,22 146,35,6",
       "8,98,5 24,103,25 80,90,16 150,79,20 180,82,26 194,89,5",
       "94,92,10 96,104,23 72,138,14 50,166,17 55,174,23 95,165,14 144,151,4",
       "122,120,3 142,144,17 160,172,27 157,192,5"]
JIE = ["28,42,9 48,36,13 72,28,18 66,48,11 52,70,7 70,92,14 72,114,19 46,112,3",
       "26,30,6 32,50,21 30,130,16 28,208,3",
       "130,2,6 134,20,22 110,64,15 74,102,2",
       "130,32,5 156,62,14 184,86,27 220,92,2",
       "110,100,5 116,118,19 108,160,14 82,196,2",
       "150,92,6 158,110,22 157,170,18 155,250,2"]
# Dry brush: the edge frays and the ink thins in streaks along the stroke.
DRY_BRUSH = filter_of(noise(0.11) + displace(4) + eat(".22 .05", 7, -1.35), 30)


def logo():
    """The name, and the red seal 拾级 to the right of it, under the motto that the login page writes there."""
    strokes = "".join(brush(s) for s in YUN) + group("".join(brush(s) for s in JIE), 4, 204)
    soak = group(strokes, f=blur(1.6), o=0.35)
    return group(soak + group(strokes, f=DRY_BRUSH), 14, 10) + seal("拾级", 296, 250, 34)


def generate(out):
    out.write("textures/Home/fun-map", MAP_WIDTH, MAP_HEIGHT, fun_map())
    out.write("textures/Login/landscape", LOGIN_WIDTH, LOGIN_HEIGHT, login_landscape())
    out.write("textures/Login/logo", 320, 480, logo())


if __name__ == "__main__":
    run(generate, __doc__)
