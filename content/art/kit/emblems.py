"""The emblems of the home screen's entries: one flat drawing for each button of the bottom menu and each feature of
the function map, in pale gold with dark details, the way they are cut into lacquer. Each is a function of no
arguments, centred on the origin within about 30 units, and reads on a dark ground of any shape.
"""

import math

from .svg import CINNABAR, GOLD, JADE, PALE_GOLD, circle, ellipse, group, line, path, rect

FACE = PALE_GOLD
CUT = "#222C31"  # the lines cut into the pale face
RED = "#E5604A"  # the warm accent, lighter than cinnabar so that it reads on ink


def outlined(d, fill=FACE):
    """A pale shape with a thin dark rim, so that it holds on light grounds too."""
    return path(d, fill, s=CUT, w=1.4)


# The bottom menu.

def taiji():
    """功能: the great ultimate, the sum of all the arts."""
    return (circle(0, 0, 27, CUT, s=FACE, w=3) +
            path("M0,-27A27,27 0 0 1 0,27A13.5,13.5 0 0 1 0,0A13.5,13.5 0 0 0 0,-27Z", FACE) +
            circle(0, -13.5, 4.5, CUT) + circle(0, 13.5, 4.5, FACE))


def pouch():
    """背包: a drawstring pouch, tied with a red cord."""
    return (outlined("M-8,-12C-30,2 -28,26 0,26C28,26 30,2 8,-12L15,-24Q0,-19 -15,-24Z") +
            line("M-10,-12H10", RED, 4) + line("M4,-12l10,7M4,-12l4,11", RED, 2.4) +
            circle(0, 9, 7, s=CUT, w=2) + line("M-4,9h8M0,5v8", CUT, 1.6))


def hidden_realm():
    """秘境: peaks with a cave mouth under a crescent moon."""
    return (outlined("M-30,24L-14,-8L-7,2L4,-24L18,2L22,-3L31,24Z") + path("M-5,24V13A7,7 0 0 1 9,13V24Z", CUT) +
            line("M4,-24L-2,-12M18,2L12,8", CUT, 1.6) + path("M-24,-22A8,8 0 1 0 -14,-12A6.5,6.5 0 1 1 -24,-22Z", FACE))


def crossed_swords():
    """战斗: two swords crossed."""
    def sword():
        return (outlined("M-3.5,12V-26L0,-33L3.5,-26V12Z") + line("M0,-24V8", CUT, 1.2) + line("M-9,13H9", FACE, 4.5) +
                line("M0,14V27", FACE, 3.5) + circle(0, 29, 3, RED))
    return group(sword(), rotate=-40) + group(sword(), rotate=40)


def disciple():
    """弟子: a young cultivator with a topknot and a sword on the back."""
    return (line("M13,-6L-12,26", CUT, 4) + line("M13,-6L-12,26", FACE, 2) + circle(0, -22, 5, FACE, s=CUT, w=1.4) +
            line("M-10,-22H10", FACE, 2) + ellipse(0, -9, 9, 10, FACE, s=CUT, w=1.4) +
            outlined("M-25,27Q-22,7 -8,4L0,12L8,4Q22,7 25,27Z") + line("M0,12V27M-8,4L0,12L8,4", CUT, 1.6))


def lotus():
    """仙侣: a lotus in flower, the emblem of a bond of two."""
    petals = ""
    for angle, scale in ((-70, 0.78), (70, 0.78), (-35, 0.92), (35, 0.92), (0, 1.05)):
        petals += group(path("M0,0C-12,-11 -8,-24 0,-33C8,-24 12,-11 0,0Z", FACE, s=CUT, w=1.5), 0, 15, scale, angle)
    return petals + line("M-13,22H13", FACE, 2.5) + circle(0, 6, 3, RED)


def cave_dwelling():
    """洞府: a dwelling's roof on two pillars over a doorway of rock."""
    return (outlined("M-29,-7Q-13,-6 0,-23Q13,-6 29,-7Q24,1 15,1H-15Q-24,1 -29,-7Z") + line("M0,-23v-6", FACE, 2.2) +
            line("M-14,3V20M14,3V20M-22,23H22M-14,7H14", FACE, 3.6) + path("M-7,21V12A7,7 0 0 1 7,12V21Z", CUT))


# The function map: the round badges.

def task_scroll():
    """任务: the day's orders on a scroll."""
    return (rect(-17, -20, 34, 40, FACE, s=CUT, w=1.4) + line("M-22,-21H22M-22,21H22", FACE, 5.5) +
            line("M-22,-21H22M-22,21H22", CUT, 1, o=0.6) +
            line("M-10,-11H10M-10,-3H10M-10,5H4", CUT, 2) + rect(4, 8, 8, 8, CINNABAR))


def seal_stamp():
    """签到: a seal with its knob, over the red mark it leaves."""
    return (outlined("M-19,5H19V15H-19Z") + outlined("M-6,5C-3,-6 -12,-9 -10,-16C-7,-25 7,-25 10,-16C12,-9 3,-6 6,5Z") +
            line("M-16,23H16", RED, 5))


def letter():
    """邮件: a sealed letter."""
    return (rect(-24, -16, 48, 33, FACE, s=CUT, w=1.4, rx=2) + line("M-24,-15L0,4L24,-15", CUT, 2) +
            line("M-24,17L-7,-2M24,17L7,-2", CUT, 1.2, o=0.6) + circle(0, 4, 6, CINNABAR, s=CUT, w=1))


def furnace():
    """分解: a furnace that melts gear down, with its fire."""
    return (outlined("M-21,-4H21C23,18 -23,18 -21,-4Z") + line("M-12,12l-5,13M12,12l5,13", FACE, 3.6) +
            line("M-21,-1h-6v-8M21,-1h6v-8", FACE, 3.4) + line("M-13,4H13", CUT, 1.6) +
            outlined("M0,-30C13,-17 10,-8 0,-8C-10,-8 -10,-16 -5,-20C-4,-15 1,-18 0,-30Z", RED))


def banner():
    """招募: a recruiting banner on its pole."""
    return (line("M-16,-30V30", FACE, 4) + circle(-16, -31, 3.5, GOLD, s=CUT, w=1) +
            outlined("M-14,-24H22L15,-10L22,4H-14Z") + line("M-6,-17h16M-6,-10h10M-6,-3h16", CUT, 1.8) +
            line("M-14,4L-4,24", RED, 2.5))


def coin_string():
    """商店: old coins strung on a red cord."""
    coin = circle(0, 0, 12, FACE, s=CUT, w=1.4) + rect(-4, -4, 8, 8, CUT) + circle(0, 0, 9, s=CUT, w=0.8, o=0.6)
    return (line("M0,-30V28", RED, 2.4) + group(coin, -8, -12) + group(coin, 8, 2) + group(coin, -6, 16) +
            path("M0,24l-5,8h10Z", RED))


# The function map: the hanging plaques.

def gate():
    """门派: the archway at the gate of a sect."""
    return (outlined("M-30,-16Q-14,-15 -10,-24H10Q14,-15 30,-16Q26,-10 18,-10H-18Q-26,-10 -30,-16Z") +
            line("M-18,-8V26M18,-8V26M-8,-8V26M8,-8V26", FACE, 4) + line("M-22,-1H22", FACE, 3.4) +
            rect(-6, -8, 12, 7, CINNABAR) + line("M-26,27H26", FACE, 2.4))


def pagoda():
    """爬塔: a pagoda of five storeys."""
    out = ""
    width = 26
    for storey in range(5):
        y = 24 - storey * 11
        out += rect(-width * 0.36, y - 8, width * 0.72, 8, FACE, s=CUT, w=1)
        out += path(f"M{-width / 2},{y - 7}Q{-width * 0.2},{y - 8} {-width * 0.24},{y - 12}H{width * 0.24}"
                    f"Q{width * 0.2},{y - 8} {width / 2},{y - 7}Z", CUT, s=FACE, w=1.2)
        width *= 0.86
    return out + line("M0,-31V-40", FACE, 2) + circle(0, -34, 2.4, RED) + line("M-18,26H18", FACE, 2.4)


def astrolabe():
    """天元: the heavenly ring with its stars."""
    stars = ((-14, -9), (-6, -12), (0, -5), (5, 1), (4, 9), (13, 10), (16, 2))
    trail = "M" + " L".join(f"{x},{y}" for x, y in stars)
    return (circle(0, 0, 27, CUT, s=FACE, w=3.4) + circle(0, 0, 21, s=GOLD, w=1, o=0.8) + line(trail, FACE, 1.3) +
            "".join(circle(x, y, 2.6, FACE) for x, y in stars) + line("M-30,0h-4M30,0h4M0,-30v-4M0,30v4", FACE, 2.4))


def trial_stele():
    """试炼: a stone of trial struck by lightning."""
    return (outlined("M-16,28V-14Q-16,-26 0,-26Q16,-26 16,-14V28Z") + line("M-22,29H22", FACE, 3) +
            path("M4,-22L-6,-2H1L-5,18L9,-6H2L8,-22Z", RED, s=CUT, w=1))


def sword_in_stone():
    """论剑: a sword standing in a rock, a ribbon on its hilt."""
    return (outlined("M-3.5,12V-22L0,-30L3.5,-22V12Z") + line("M0,-20V8", CUT, 1.2) + line("M-10,-22H10", FACE, 4.5) +
            line("M0,-23V-32", FACE, 3.4) + path("M0,-32C-8,-34 -14,-26 -22,-28C-16,-22 -8,-26 -2,-28Z", RED) +
            outlined("M-24,28C-22,16 -12,10 0,11C12,10 22,16 24,28Z", JADE))


def host_of_heroes():
    """群英: three cultivators side by side."""
    def bust(scale):
        return group(circle(0, -10, 6, FACE, s=CUT, w=1.2) + outlined("M-12,12Q-11,0 -4,-2L0,3L4,-2Q11,0 12,12Z"), 0,
                     0, scale)
    return group(bust(0.85), -15, 10) + group(bust(0.85), 15, 10) + group(bust(1.1), 0, 6) + line("M-27,21H27", FACE, 2)


def companions():
    """仙缘: two plum blossoms on one twig, the bonds of the heart."""
    def blossom(r):
        petals = "".join(circle(r * 0.62 * math.cos(a), r * 0.62 * math.sin(a), r * 0.52, FACE, s=CUT, w=1.2)
                         for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
        return petals + circle(0, 0, r * 0.32, RED)
    return (line("M-26,26C-14,14 -4,8 8,-4C14,-10 18,-20 20,-28", CUT, 3.4) + line("M-4,8C4,14 14,14 22,10", CUT, 2.4) +
            group(blossom(15), 6, -12) + group(blossom(12), -14, 10) + group(blossom(8), 20, 12))


def gourd_of_fortune():
    """奇遇: a gourd that lets out a wisp of luck."""
    return (outlined("M0,-16C-8,-16 -10,-6 -6,-2C-18,2 -20,24 0,26C20,24 18,2 6,-2C10,-6 8,-16 0,-16Z") +
            line("M-8,-2H8", RED, 3) + rect(-3, -22, 6, 6, CUT) +
            path("M2,-22C8,-32 18,-24 14,-18C10,-12 18,-8 24,-14", s=FACE, w=2.2) + circle(24, -15, 2.2, FACE))


# The entries by the names of their buttons, so that a template finds an entry's emblem under its own name.
MENU = {"fun": taiji, "bag": pouch, "mijing": hidden_realm, "battle": crossed_swords, "hero": disciple,
        "hougong": lotus, "dongfu": cave_dwelling}
MAP = {"zhuxian": task_scroll, "sign": seal_stamp, "mail": letter, "costEquip": furnace, "zhaomu": banner,
       "shop": coin_string, "menpai": gate, "pataDiff": pagoda, "tianyuanCopy": astrolabe, "shilian": trial_stele,
       "pvp": sword_in_stone, "heroCollection": host_of_heroes, "girlCollection": companions, "qiyu": gourd_of_fortune}
