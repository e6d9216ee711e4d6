#!/usr/bin/env python3
"""Draws the kit of the home screen: the emblem of every bottom-menu button and function-map feature, the grounds
they stand on, and the brush banner that names a chapter. A template lays an emblem over its ground:

  <Image sprite="HomeKit/badge"/> then <Image sprite="HomeKit/map-mail"/>     a round badge of the function map
  <Image sprite="HomeKit/plaque"/> with the feature's name written down it     a plaque hanging from a building
  <Image sprite="HomeKit/menu-disc"/> then <Image sprite="HomeKit/menu-fun"/>  a button of the bottom menu

  atlas/HomeKit/menu-<entry>    96 x 96   emblems of the bottom menu (kit/emblems.py MENU)
  atlas/HomeKit/map-<entry>     96 x 96   emblems of the function map (kit/emblems.py MAP)
  atlas/HomeKit/badge           96 x 96   a lacquered disc with a gilt rim
  atlas/HomeKit/badge-label     64 x 28   the paper tab under a badge, sliced 8 px
  atlas/HomeKit/plaque          64 x 160  a board with a gilt cap, hanging on a cord with a red tassel
  atlas/HomeKit/menu-disc       72 x 72   the ink disc of a bottom-menu button
  atlas/HomeKit/menu-disc-on    88 x 88   the raised cinnabar disc of the button whose page is shown
  atlas/HomeKit/menu-glow       96 x 104  the gold light behind that button, with its underline
  atlas/HomeKit/banner          400 x 64  a dark brush stroke for a title, sliced 90 px at each end
"""

from kit import emblems
from kit.ink import BRUSH_EDGE, blur, brush
from kit.output import run
from kit.svg import (CINNABAR, GOLD, INK, LIGHT, PALE_GOLD, PANEL_BOTTOM, PANEL_TOP, circle, group, line, linear, mix,
                     path, radial, rect)

ICON = 96
GILT = linear((0, "#F3E0A8"), (0.5, GOLD), (1, "#8E6E36"))


def notched(x, y, width, height, notch):
    """A rectangle whose corners are cut inwards in quarter circles, the outline of a lacquered board."""
    k = notch
    return (f"M{x + k},{y}H{x + width - k}a{k},{k} 0 0 0 {k},{k}V{y + height - k}a{k},{k} 0 0 0 {-k},{k}H{x + k}"
            f"a{k},{k} 0 0 0 {-k},{-k}V{y + k}a{k},{k} 0 0 0 {k},{-k}Z")


def emblem(draw):
    return group(draw(), ICON / 2, ICON / 2, 1.45)


def badge():
    lacquer = radial((0, PANEL_TOP), (0.8, PANEL_BOTTOM), (1, "#0E1316"))
    return (circle(48, 51, 42, INK, o=0.35, f=blur(3)) + circle(48, 48, 42, lacquer, s=GILT, w=3) +
            circle(48, 48, 36.5, s=GOLD, w=0.8, o=0.6))


def badge_label():
    return path(notched(1, 1, 62, 26, 5), LIGHT, s="#7A6234", w=1.2)


def plaque():
    """The board takes the top 116 px, where the name is written; the cord and tassel hang below it."""
    board = notched(6, 14, 52, 102, 8)
    tassel = (line("M32,116V128", CINNABAR, 1.8) + circle(32, 130, 3.2, GOLD, s=INK, w=0.6) +
              brush("32,132,6 32,142,7 30,156,2", 0, CINNABAR) +
              line("M29,136Q28,146 27,154M35,136Q35,146 34,153", "#7A2018", 0.8, o=0.7))
    cap = path("M18,15Q26,12 32,3Q38,12 46,15Z", GILT, s=INK, w=0.6) + circle(32, 4, 2.6, GOLD, s=INK, w=0.6)
    return (group(rect(8, 20, 52, 100, INK, rx=8), o=0.35, f=blur(4)) + tassel +
            path(board, linear((0, PANEL_TOP), (1, PANEL_BOTTOM)), s=GILT, w=2) +
            path(notched(11, 19, 42, 92, 6), s=GOLD, w=0.7, o=0.6) + cap)


def menu_disc():
    return circle(36, 36, 31, "#12181B", s=GOLD, w=1.2, so=0.6) + circle(36, 36, 27, s=GOLD, w=0.5, o=0.3)


def menu_disc_on():
    fired = linear((0, "#D45A42"), (1, "#8A251C"))
    return (circle(44, 48, 38, INK, o=0.4, f=blur(3)) + circle(44, 44, 38, fired, s=GILT, w=3) +
            circle(44, 44, 32, s=PALE_GOLD, w=0.8, o=0.5))


def menu_glow():
    return rect(0, 0, 96, 104, linear((0, GOLD, 0), (1, GOLD, 0.42))) + line("M18,100H78", PALE_GOLD, 3)


def title_banner():
    """A broad stroke of ink laid on with a loaded brush: dense in the middle, dry and frayed at its two ends, where
    single hairs of the brush run out beyond it."""
    body = brush([(10, 36, 8), (34, 32, 40), (120, 31, 50), (290, 32, 50), (362, 30, 40), (392, 26, 6)], 0, INK)
    for y, start, end in ((14, 22, 70), (50, 14, 90), (12, 330, 384), (52, 300, 394)):
        body += brush([(start, y + 1), ((start + end) / 2, y), (end, y - 1)], 4, INK, o=0.8)
    soft = brush([(30, 33, 12), (60, 33, 36), (330, 32, 36), (370, 32, 10)], 0, mix(INK, PANEL_TOP, 0.5))
    return group(body, f=BRUSH_EDGE) + group(soft, f=blur(3), o=0.8)


def generate(out):
    for name, draw in emblems.MENU.items():
        out.write(f"atlas/HomeKit/menu-{name}", ICON, ICON, emblem(draw))
    for name, draw in emblems.MAP.items():
        out.write(f"atlas/HomeKit/map-{name}", ICON, ICON, emblem(draw))
    out.write("atlas/HomeKit/badge", ICON, ICON, badge())
    out.write("atlas/HomeKit/badge-label", 64, 28, badge_label(), ' data-border="8 8 8 8"')
    out.write("atlas/HomeKit/plaque", 64, 160, plaque())
    out.write("atlas/HomeKit/menu-disc", 72, 72, menu_disc())
    out.write("atlas/HomeKit/menu-disc-on", 88, 88, menu_disc_on())
    out.write("atlas/HomeKit/menu-glow", 96, 104, menu_glow())
    out.write("atlas/HomeKit/banner", 400, 64, title_banner(), ' data-border="90 0 90 0"')


if __name__ == "__main__":
    run(generate, __doc__)
