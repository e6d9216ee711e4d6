#!/usr/bin/env python3
"""Draws every figure of roster.tsv three ways: the big picture of the hero screens, the fighter of the battle field
and the square icon of lists and frames.

  textures/HeroPic/<id>   400 x 560  picture on a soaked wash, every figure
  textures/GirlPic/<id>   400 x 560  the same picture, companions only, for the companion screens
  textures/Fighter/<id>   160 x 180  battle figure with a thin contour, feet at y = 172, facing right
  atlas/HeroIcon/<id>      96 x 96   head and shoulders on a ground of the figure's accent colour
"""

from kit import roster
from kit.beasts import HEADS, beast
from kit.figures import CONTOUR, figure, head_position
from kit.ink import BLOT, blur
from kit.output import run
from kit.svg import INK, PAPER, circle, clip, ellipse, group, linear, mix, rect

PICTURE = (400, 560)
FIGHTER = (160, 180)
ICON = 96

# How each species sits in its box: the horizontal middle of its drawing and the scale of the picture and fighter.
BEAST_FIT = {"fox": (-40, 1.05, 0.42), "crane": (0, 1.1, 0.5), "dragon": (0, 1.05, 0.46), "wolf": (-40, 1.05, 0.42),
             "wisp": (0, 1.0, 0.46)}


def backdrop_colour(fig):
    return fig.look.palette.accent if fig.is_person else fig.coat.mark


def picture(fig):
    w, h = PICTURE
    wash = circle(w / 2, h * 0.38, 150, mix(backdrop_colour(fig), PAPER, 0.45), o=0.42, f=BLOT)
    shadow = ellipse(w / 2, h - 64, 120, 10, INK, o=0.18, f=blur(5))
    if fig.is_person:
        body = group(figure(fig.look), 205, 150, 0.9)
    else:
        middle, scale, _ = BEAST_FIT[fig.species]
        body = group(beast(fig.species, fig.coat), w / 2 - middle * scale, h - 66, scale)
    return wash + shadow + body


def fighter(fig):
    w, h = FIGHTER
    shadow = ellipse(w / 2, h - 8, 40, 6, INK, o=0.25, f=blur(3))
    if fig.is_person:
        body = group(figure(fig.look), w / 2, h - 8 - 380 * 0.3, 0.3)
    else:
        middle, _, scale = BEAST_FIT[fig.species]
        body = group(beast(fig.species, fig.coat), w / 2 - middle * scale, h - 8, scale)
    return shadow + group(body, f=CONTOUR)


def icon(fig):
    if fig.is_person:
        pal = fig.look.palette
        pale_hair = pal.hair > "#A"
        ground = linear((0, mix(INK if pale_hair else PAPER, pal.accent, 0.45)), (1, pal.accent if pale_hair else PAPER))
        hx, hy = head_position(fig.look)
        body = group(figure(fig.look), 48 - hx * 0.72, 47 - hy * 0.72, 0.72)
        light = circle(50, 44, 36, "#F6EEDA", o=0.12 if pale_hair else 0.6)
    else:
        coat = fig.coat
        dark_beast = coat.main < "#8"
        ground = linear((0, mix(PAPER if dark_beast else coat.mark, PAPER, 0.3)), (1, mix(coat.mark, INK, 0.2)))
        hx, hy, scale = HEADS[fig.species]
        body = group(beast(fig.species, coat), 50 - hx * scale, 50 - hy * scale, scale)
        light = circle(50, 44, 36, "#F6EEDA", o=0.35)
    square = rect(0, 0, ICON, ICON, rx=4)
    return group(rect(0, 0, ICON, ICON, ground) + light + body, clip=clip(square))


def generate(out):
    for fig in roster.load():
        out.write(f"textures/HeroPic/{fig.id}", *PICTURE, picture(fig))
        if fig.kind == "girl":
            out.write(f"textures/GirlPic/{fig.id}", *PICTURE, picture(fig))
        out.write(f"textures/Fighter/{fig.id}", *FIGHTER, fighter(fig))
        out.write(f"atlas/HeroIcon/{fig.id}", ICON, ICON, icon(fig))


if __name__ == "__main__":
    run(generate, __doc__)
