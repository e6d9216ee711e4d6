"""Spirit beasts. Each species is drawn once, standing on the ground line y = 0 and facing right, and takes its
colours from a `Coat`, so that one drawing serves several kinds of enemy."""

import math
from dataclasses import dataclass

from .ink import PIGMENT, brush, cloud
from .svg import (CINNABAR, GOLD, INK, LIGHT, circle, ellipse, group, line, linear, mix, offset_sides, path,
                  polygon, spline)

WHITE = "#FFFCF2"


@dataclass
class Coat:
    """The main colour of a beast, its markings, its pale underside and the colour of its eyes and fire."""
    main: str
    mark: str
    belly: str = WHITE
    eye: str = INK


def fox(coat):
    """A fox of many tails, sitting, with the tails fanned behind it."""
    edge = dict(s=mix(coat.main, "#5A4640", 0.7), w=1.2)
    out = ""
    for i in (0, 8, 1, 7, 2, 6, 3, 5, 4):
        tail = "0,0,6 -14,-50,16 2,-100,33 14,-142,33 4,-176,16 -18,-198,0"
        fill = linear((0, coat.mark), (0.2, mix(coat.mark, coat.main, 0.5)), (0.5, coat.main), (1, mix(coat.main, "#BBAA90", 0.3)))
        body = (brush(tail, 0, fill, **edge) + brush("-12,-50 4,-100 14,-142 6,-170", 1.3, "#8A6A5A") +
                brush("-4,-66 14,-104 23,-138", 1, "#8A6A5A"))
        out += group(body, -16, -26, (0.8, 0.95)[i % 2] + i * 0.018, -86 + i * 12.5)
    out += path("M62,-80L76,-10Q90,-8 88,0H66L46,-70Z", mix(coat.main, INK, 0.1), **edge)
    out += path("M34,-150C26,-118 -8,-104 -30,-70C-50,-36 -40,0 -10,0H30Q32,-10 14,-12Q30,-26 28,-50L42,-8Q40,0 48,0H64"
                "Q66,-8 55,-11L58,-68C82,-88 86,-116 74,-142Z", linear((0, coat.belly), (1, coat.main)), **edge)
    out += brush("-8,-66 20,-56 24,-30 10,-12", 2.2, "#5A4640") + line("M56,-116l4,18l6,-14l3,12", "#9A8878", 1)
    out += path("M62,-176L78,-212Q88,-190 82,-168Z", coat.mark, **edge)
    out += path("M22,-140L32,-152L24,-152Q32,-162 34,-172Q26,-196 34,-214Q52,-200 58,-180C76,-182 86,-170 92,-158"
                "Q102,-150 116,-147Q114,-138 98,-135C76,-126 50,-124 22,-140Z", coat.belly, **edge)
    out += (path("M38,-202Q50,-190 50,-178L39,-174Z", coat.mark) + circle(115, -146, 3, INK) +
            brush("64,-163 73,-157 84,-155", 3.6, coat.eye) + brush("76,-160 64,-166 54,-166", 3, coat.mark) +
            brush("74,-176 80,-170 83,-164", 4, coat.mark) + brush("42,-148 52,-144 64,-146", 2.6, coat.mark) +
            line("M30,-128Q52,-112 77,-122", coat.mark, 3.5) + circle(60, -112, 6, GOLD, **edge) +
            brush("-22,-52 -8,-46 -6,-32 -18,-30", 3.4, coat.mark))
    return group(out, 20, 0)


def crane(coat):
    """A crane on one leg with its wings raised."""
    edge = dict(s="#3A4448", w=0.9)

    def wing(x, y, angle, colour):
        out = ""
        for length, shade, width in ((128, coat.mark, 17), (92, colour, 19), (54, coat.belly, 17)):
            for i in range(13):
                a = math.radians(-178 + i * 6.6)
                bx, by = i * 1.6, -i * 6.2
                k = length * (0.62 + i * 0.036)
                out += brush([(bx, by), (bx + k * 0.5 * math.cos(a) + 3, by + k * 0.5 * math.sin(a) - 4),
                              (bx + k * math.cos(a), by + k * math.sin(a))], width, shade, 1.2, **edge)
        return group(out + brush("0,10,20 14,-40,20 20,-84,10 14,-112,0", 0, coat.belly), x, y, 0.86, angle)

    out = wing(-4, -116, 6, mix(coat.main, "#888880", 0.25))
    out += line("M4,-76L8,-40L4,0l16,0M4,0l-10,1M-6,-78L26,-54L0,-36l-4,10", "#3A3430", 2.8)
    for i in range(6):
        out += brush([(-20, -96), (-56, -90 + i * 3), (-92 + i * 5, -76 + i * 7)], 13, coat.mark)
    out += path("M-56,-90C-30,-126 30,-130 50,-108C54,-84 10,-62 -56,-90Z", linear((0, coat.belly), (1, coat.main)), **edge)
    out += brush("34,-100,26 60,-122,17 60,-154,11 62,-186,10 80,-196,13", 0,
                 linear((0, coat.mark), (0.55, coat.mark), (0.75, coat.belly), (1, coat.belly)))
    out += (ellipse(80, -196, 11, 7.5, coat.belly, **edge) + path("M89,-199L126,-188L88,-192Z", GOLD, **edge) +
            ellipse(80, -202, 7, 3.4, CINNABAR) + circle(83, -196, 1.5, coat.eye))
    return out + wing(-4, -100, -28, coat.main)


def dragon(coat):
    """A horned river dragon coiled over a cloud, its mane and fins in the marking colour."""
    dark = mix(coat.main, INK, 0.6)
    edge = dict(s=dark, w=1.2)
    spine = spline("56,-196,28 8,-196,34 -6,-150,38 52,-104,40 56,-44,38 -4,-26,34 -50,-76,28 -92,-84,20 -108,-126,11 "
                   "-92,-164,3", 120)
    back, front = offset_sides(spine, lambda t, q: q[2])
    back_in, front_in = offset_sides(spine, lambda t, q: q[2] * 0.4)
    _, fin_tip = offset_sides(spine, lambda t, q: q[2] + 26)
    out = ""
    for i in range(2, 114, 3):
        out += path(polygon([front[i], fin_tip[i + 4], front[i + 4]]), coat.mark, s=dark, w=0.6)
    for i in range(6):
        out += brush([(-94, -156), (-96 + i * 7 - 12, -184), (-108 + i * 13, -212 + abs(i - 2) * 7)], 11, coat.mark)
    for limb, x, y, angle in (("40,-112,20 84,-128,13 104,-112,9", 104, -112, 10),
                              ("-4,-150,18 -40,-134,12 -46,-156,8", -46, -156, -110),
                              ("40,-36,20 74,-20,12 92,-8,8", 92, -8, 0),
                              ("-36,-56,18 -54,-26,11 -76,-20,8", -76, -20, 170)):
        claws = "".join(brush([(-2, 0), (11, d * 0.8 - 3), (20, d + 4)], 6, GOLD, 0.4, s=dark, w=0.6) for d in (-13, 0, 13))
        out += brush(limb, 0, mix(coat.main, INK, 0.2), **edge) + group(claws, x, y, rotate=angle)
    body = polygon(back + front[::-1])
    out += path(body, linear((0, mix(coat.main, LIGHT, 0.2)), (1, mix(coat.main, INK, 0.25))), s=dark, w=1.8)
    out += path(body, INK, f=PIGMENT, o=0.6) + path(polygon(back + back_in[::-1]), coat.belly)
    out += line("".join(polygon([back[i], back_in[i]], "") for i in range(0, 120, 2)), dark, 0.7)
    scales = ""
    for i in range(0, 104, 2):
        if i % 4:
            q = spine[i]
        else:
            q = [(m + n) / 2 for m, n in zip(spine[i], front_in[i])]
        scales += f"M{q[0] - 3.5:.1f},{q[1]:.1f}q3.5,5 7,0"
    out += line(scales, mix(coat.main, LIGHT, 0.55), 0.9)
    mane = "".join(brush([(0, i * 4 - 8), (-24, i * 9 - 28), (-54 + abs(i - 3) * 4, i * 13 - 50)], 14, coat.mark, s=dark,
                         w=0.6) for i in range(7))
    mane += (brush("10,-16,7 -6,-44,6 -36,-66,1", 0, GOLD, **edge) + brush("-4,-40,5 0,-56,4 -6,-70,1", 0, GOLD, **edge) +
             brush("20,-18,6 16,-44,5 4,-62,1", 0, GOLD, **edge))
    mane += (path("M4,12Q30,30 56,22L52,17L26,8Z", coat.belly, **edge) +
             path("M-10,-8Q2,-26 22,-22Q32,-22 36,-12L54,-12Q60,-22 68,-14Q72,-2 62,4L28,8Q14,24 -4,16Z",
                  mix(coat.main, LIGHT, 0.2), **edge) +
             path("M54,5l3,9l3,-10M40,7l2,6l3,-7", WHITE) + path("M15,-13L31,-8Q20,-2 15,-13Z", "#FFE08A", **edge) +
             circle(24, -8, 2, coat.eye) + brush("34,-12 20,-18 4,-24", 5, WHITE) +
             brush("60,-2 84,-4 92,-28 112,-36", 2.6, dark) + brush("56,2 76,22 66,44 84,58", 2.6, dark) +
             brush("26,22 20,36 6,44", 9, coat.mark))
    return out + group(mane, 58, -196, 0.95, 6) + cloud(-20, -6, 0.9)


def wolf(coat):
    """A wolf braced to spring, head low, tail streaming behind."""
    dark = mix(coat.main, INK, 0.65)
    edge = dict(s=dark, w=1.3)
    shade = mix(coat.main, INK, 0.3)

    def leg(stroke, colour):
        return brush(stroke, 0, colour, **edge) + ellipse(*[float(v) for v in stroke.split()[-1].split(",")[:2]], 11, 5,
                                                       colour, **edge)

    out = brush("-80,-100,14 -120,-112,28 -160,-104,30 -196,-124,14 -214,-146,0", 0,
                linear((0, coat.main), (1, coat.mark)), **edge)
    out += leg("-84,-80,30 -100,-50,16 -92,-26,12 -104,-4,10", shade) + leg("40,-84,26 30,-50,14 46,-4,10", shade)
    out += path("M-104,-106C-84,-142 10,-150 62,-132C92,-120 100,-84 74,-60C44,-40 -20,-46 -62,-52C-94,-58 -114,-78 -104,-106Z",
                linear((0, coat.main), (0.7, mix(coat.main, coat.belly, 0.5)), (1, coat.belly)), **edge)
    out += leg("-60,-80,30 -72,-46,16 -56,-24,12 -64,-4,10", coat.main) + leg("70,-84,28 60,-44,14 80,-4,10", coat.main)
    out += "".join(brush([(x, -134 + abs(x) * 0.05), (x - 10, -120), (x - 22, -106)], 3, dark, o=0.55)
                   for x in range(-84, 60, 12))
    out += brush("-70,-70 -30,-58 10,-60 50,-70", 4, coat.belly, o=0.8)
    head = (path("M0,-30C-10,-10 -4,14 20,18L60,28Q74,26 78,16Q70,8 58,4L40,-8C40,-26 26,-40 0,-30Z",
                 linear((0, coat.main), (1, coat.belly)), **edge) +
            path("M2,-28L-6,-58L18,-34Z", coat.mark, **edge) + path("M18,-32L22,-60L34,-28Z", coat.mark, **edge) +
            brush("26,-6 36,-8 44,-4", 3.2, coat.eye) + circle(77, 16, 3.4, INK) +
            line("M58,24l4,6l4,-6M48,22l3,5l3,-5", WHITE, 1.4) + brush("30,10 50,20 70,26", 1.6, dark) +
            "".join(brush([(-4, y), (-18, y + 6), (-26, y + 16)], 4, coat.belly, s=dark, w=0.5) for y in (-10, 0, 10)))
    out += group(head, 70, -120)
    return out


def wisp(coat):
    """A ghost fire: a column of flame with a face in it, hovering above its own glow."""
    out = ellipse(0, -8, 60, 10, coat.mark, o=0.25)
    flame = ("M0,-260C30,-220 70,-190 60,-130C54,-90 70,-60 50,-30C30,-4 -30,-4 -50,-30C-70,-60 -56,-100 -40,-130"
             "C-30,-160 -10,-170 -6,-200C-20,-180 -40,-180 -46,-200C-30,-220 -10,-230 0,-260Z")
    out += path(flame, linear((0, coat.mark, 0.2), (0.4, coat.main, 0.85), (1, coat.belly, 0.9)), s=mix(coat.main, INK, 0.4),
                w=1.4)
    out += path("M0,-200C20,-170 40,-140 30,-100C24,-70 30,-50 20,-36C8,-24 -18,-24 -26,-40C-36,-60 -24,-90 -16,-120Z",
                linear((0, coat.belly, 0.2), (1, WHITE, 0.9)))
    out += (path("M-22,-92Q-10,-96 -2,-84Q-12,-78 -22,-92Z", coat.eye) + path("M8,-84Q16,-96 28,-92Q18,-78 8,-84Z", coat.eye) +
            ellipse(3, -54, 7, 10, coat.eye, o=0.85))
    for i in range(5):
        x = -40 + i * 20
        out += brush([(x, -200 + abs(i - 2) * 20), (x + 10, -240 + abs(i - 2) * 24), (x - 4, -280 + abs(i - 2) * 30)], 10,
                     coat.main, o=0.6)
    for i, (x, y) in enumerate(((-70, -120), (74, -160), (-56, -210), (80, -70))):
        out += path(f"M{x},{y}c8,-10 10,-20 4,-30c10,8 14,22 4,34z", coat.main, o=0.7)
    return out


SPECIES = {"fox": fox, "crane": crane, "dragon": dragon, "wolf": wolf, "wisp": wisp}

# Where the head of each species is, and how much of the beast an icon shows.
HEADS = {"fox": (110, -160, 0.72), "crane": (86, -190, 1.0), "dragon": (80, -206, 0.76), "wolf": (120, -110, 0.72),
         "wisp": (4, -90, 0.62)}
# The height of each species above the ground line, for fitting it into a picture.
HEIGHTS = {"fox": 240, "crane": 250, "dragon": 260, "wolf": 170, "wisp": 270}


def beast(species, coat):
    return SPECIES[species](coat)

