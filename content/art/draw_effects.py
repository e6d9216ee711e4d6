#!/usr/bin/env python3
"""Draws the battle and celebration effects as frame sequences. Each effect is one atlas whose sprites are its
frames, f00, f01 ... in playing order, shown 15 a second. An effect is a function of the time t from 0 (first frame)
to 1 (last frame); a bound buff loops, so its last frame leads back into its first.

  atlas/skill_release/release-N/fNN   192 x 192  10 frames  at the caster (release_effect = release-N)
  atlas/skill_hit/hit-N/fNN           160 x 160  10 frames  on the target  (hit_effect = hit-N)
  atlas/buff/bind/bind-N/fNN          160 x 160   8 frames  looping while a buff holds (load_effect = bind-N)
  atlas/buff/trigger/trigger-N/fNN    160 x 160   8 frames  when a buff acts (trigger_effect = trigger-N)
  atlas/skill_fly/fly-N/fNN            96 x  48   6 frames  looping while a projectile flies, nose to the right
                                                            (project_effect = fly-N, whose template names the atlas)
  atlas/celebrate/celebrate-N/fNN     360 x 360  12-16 frames  level-ups, breakthroughs and victories

Effects are drawn with gradients only, no filters, so that the many frames rasterise quickly. Each frame is trimmed of
its transparent edges in the atlas.
"""

import math
import random

from kit.ink import brush, cloud
from kit.output import run
from kit.svg import CINNABAR, GOLD, INK, LIGHT, circle, ellipse, group, line, linear, mix, path, radial, rect, text


def ease_out(t):
    return 1 - (1 - t) ** 3


def bell(t):
    """Rises from 0 to 1 at the middle and falls back to 0."""
    return math.sin(math.pi * min(1, max(0, t)))


def glow(r, colour, opacity=0.8, x=0, y=0):
    if r <= 0 or opacity <= 0:
        return ""
    return circle(x, y, r, radial((0, colour, min(1, opacity)), (0.45, colour, min(1, opacity) * 0.45), (1, colour, 0)))


def sparkle(x, y, r, colour=LIGHT, opacity=1):
    if r <= 0:
        return ""
    return path(f"M{x},{y - r}Q{x},{y} {x + r},{y}Q{x},{y} {x},{y + r}Q{x},{y} {x - r},{y}Q{x},{y} {x},{y - r}Z", colour,
                o=round(opacity, 2))


def ring(r, colour, width, opacity):
    if r <= 0 or opacity <= 0:
        return ""
    return circle(0, 0, r, s=colour, w=max(0.5, width), o=round(opacity, 2))


def sparkles(rng, t, count, spread, colour, size=6):
    out = ""
    for i in range(count):
        a = rng.uniform(0, 2 * math.pi)
        start = rng.uniform(0, 0.5)
        u = min(1, max(0, (t - start) / 0.5))
        if u <= 0:
            continue
        d = spread * (0.3 + 0.7 * ease_out(u)) * rng.uniform(0.6, 1)
        out += sparkle(d * math.cos(a), d * math.sin(a), size * bell(u) * rng.uniform(0.6, 1.2), colour, bell(u))
    return out


# Skill releases, at the caster.

def release_sword(t, colour="#57A6FF"):
    out = glow(70 * bell(t), colour, 0.7)
    for i, a in enumerate((-50, -25, 0, 25, 50)):
        u = min(1, max(0, t * 1.6 - i * 0.08))
        if u <= 0:
            continue
        blade = path("M-3,0L-2,-56L0,-68L2,-56L3,0Z", linear((0, "#FFFFFF"), (1, colour)), o=round(bell(u), 2))
        out += group(blade + line("M-8,-4H8", GOLD, 2.5, o=round(bell(u), 2)), 0, 20, 0.6 + 0.6 * ease_out(u), a * u)
    return out + sparkles(random.Random(1), t, 10, 80, LIGHT)


def release_fire(t, colour="#E8602E"):
    out = glow(80 * ease_out(t), "#FFB060", 0.8 * (1 - t))
    out += ring(20 + 70 * ease_out(t), colour, 10 * (1 - t), 1 - t)
    rng = random.Random(2)
    for i in range(12):
        a = i / 12 * 2 * math.pi + rng.uniform(-0.1, 0.1)
        d = 14 + 66 * ease_out(t)
        out += group(path("M0,-14C8,-6 8,6 0,12C-8,6 -8,-6 0,-14Z", linear((0, "#FFF2C0"), (1, colour)),
                          o=round(1 - t, 2)), d * math.cos(a), d * math.sin(a), 1 + t, math.degrees(a) + 90)
    return out


def release_water(t, colour="#4E8FB0"):
    out = glow(60, colour, 0.4 * bell(t))
    for k in range(3):
        u = min(1, max(0, t * 1.5 - k * 0.25))
        out += ring(10 + 80 * ease_out(u), mix(colour, LIGHT, 0.4), 5 * (1 - u), bell(u))
    rng = random.Random(3)
    for i in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d = 20 + 60 * ease_out(t)
        out += circle(d * math.cos(a), d * math.sin(a) - 20 * t, 3 + 3 * rng.random(), LIGHT, o=round(bell(t), 2))
    return out


def bolt(rng, x0, y0, x1, y1, colour, width, opacity):
    pts = [(x0, y0)]
    for i in range(1, 6):
        u = i / 6
        pts.append((x0 + (x1 - x0) * u + rng.uniform(-12, 12), y0 + (y1 - y0) * u + rng.uniform(-6, 6)))
    pts.append((x1, y1))
    d = "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return line(d, colour, width * 2.6, o=round(opacity * 0.4, 2)) + line(d, "#FFFFFF", width, o=round(opacity, 2))


def release_thunder(t, colour="#BC7CF2"):
    out = glow(80, colour, 0.8 * bell(t))
    rng = random.Random(int(t * 9) + 4)
    for i in range(4):
        a = rng.uniform(0, 2 * math.pi)
        out += bolt(rng, 0, 0, 84 * math.cos(a), 84 * math.sin(a), colour, 2.2, bell(t))
    return out + circle(0, 0, 14 * bell(t), "#FFFFFF", o=round(bell(t), 2))


def release_wind(t, colour="#5FC872"):
    out = glow(70, colour, 0.35 * bell(t))
    for k in range(4):
        r = 24 + k * 16
        a0 = t * 360 + k * 70
        arc = (f"M{r * math.cos(math.radians(a0)):.1f},{r * math.sin(math.radians(a0)):.1f}"
               f"A{r},{r} 0 0 1 {r * math.cos(math.radians(a0 + 120)):.1f},{r * math.sin(math.radians(a0 + 120)):.1f}")
        out += path(arc, s=LIGHT if k % 2 else colour, w=4 - k * 0.6, o=round(bell(t), 2))
    rng = random.Random(5)
    for i in range(6):
        a = rng.uniform(0, 2 * math.pi) + t * 4
        d = 30 + 50 * t
        out += group(path("M0,-8C5,-4 5,4 0,8C-5,4 -5,-4 0,-8Z", colour, o=round(bell(t), 2)), d * math.cos(a),
                     d * math.sin(a), 1, math.degrees(a))
    return out


def release_bloom(t, colour="#5FC872"):
    out = glow(80 * bell(t), "#F8F0C0", 0.7)
    opening = ease_out(min(1, t * 1.4))
    for i, a in enumerate((-70, -35, 0, 35, 70)):
        petal = path("M0,0C-12,-14 -8,-32 0,-44C8,-32 12,-14 0,0Z", linear((0, "#FFFFFF"), (1, colour)), s=colour, w=1,
                     o=round(bell(t) * 1.2 if t > 0.5 else 1, 2))
        out += group(petal, 0, 24, 0.5 + 0.6 * opening, a * opening)
    return out + sparkles(random.Random(6), t, 12, 80, "#F4F8C0")


def release_charms(t, colour="#F4BE48"):
    out = glow(80, colour, 0.5 * bell(t))
    for i in range(5):
        a = math.radians(i * 72 + t * 200)
        d = 56 * ease_out(min(1, t * 2))
        charm = rect(-8, -16, 16, 32, "#EFCB6E", s=INK, w=0.8) + text("令", 0, 6, 12, CINNABAR, bold=True)
        out += group(charm, d * math.cos(a), d * math.sin(a), 1, math.degrees(a) + 90, o=round(min(1, bell(t) * 1.5), 2))
    return out + ring(60, colour, 2, bell(t) * 0.8)


def release_shadow(t, colour="#6E4A8A"):
    rng = random.Random(7)
    out = glow(70, colour, 0.6 * bell(t))
    for i in range(9):
        x = rng.uniform(-50, 50)
        u = (t + rng.random()) % 1
        out += circle(x, 40 - 100 * u, 10 + 16 * u, mix(colour, INK, 0.3), o=round(0.6 * bell(u) * bell(t) * 1.5, 2))
    out += "".join(sparkle(rng.uniform(-40, 40), rng.uniform(-50, 30), 5, "#E0C0FF", bell(t)) for _ in range(4))
    return out


# Hits, on the target.

def hit_slash(t, colour="#FFFFFF"):
    out = ""
    for i, a in enumerate((-40, 40)):
        u = min(1, max(0, t * 2 - i * 0.3))
        if u <= 0:
            continue
        length = 120 * ease_out(u)
        cut = path(f"M{-length / 2},0Q0,{-18} {length / 2},0Q0,{-5} {-length / 2},0Z", colour, s=CINNABAR, w=1,
                   o=round(1 - t * 0.7, 2))
        out += group(line(f"M{-length / 2},-4H{length / 2}", CINNABAR, 10, o=round(0.5 * (1 - t), 2)) + cut, rotate=a)
    return glow(50, "#FFD0C0", 0.6 * bell(t)) + out


def hit_impact(t, colour="#F4BE48"):
    rays = ""
    for i in range(10):
        a = i / 10 * 2 * math.pi
        r0, r1 = 10 + 30 * t, 30 + 50 * ease_out(t)
        rays += line(f"M{r0 * math.cos(a):.1f},{r0 * math.sin(a):.1f}L{r1 * math.cos(a):.1f},{r1 * math.sin(a):.1f}",
                     colour, 5 * (1 - t), o=round(1 - t, 2))
    return glow(60 * bell(t), colour, 0.8) + rays + ring(20 + 50 * ease_out(t), LIGHT, 4 * (1 - t), 1 - t)


def hit_fire(t, colour="#E8602E"):
    rng = random.Random(8)
    out = glow(70 * bell(t), "#FFC060", 0.9)
    for i in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = 60 * ease_out(t) * rng.uniform(0.5, 1)
        out += circle(d * math.cos(a), d * math.sin(a) - 20 * t, 8 * (1 - t) + 2, rng.choice(("#FFF2C0", colour, "#F4BE48")),
                      o=round(1 - t, 2))
    return out


def hit_ice(t, colour="#9AD0F0"):
    out = glow(50, colour, 0.6 * bell(t))
    for i in range(7):
        a = i / 7 * 360
        grow = ease_out(min(1, t * 2))
        shard = path("M0,0L-6,-10L0,-44L6,-10Z", linear((0, "#FFFFFF"), (1, colour)), s=mix(colour, INK, 0.3), w=0.8,
                     o=round(1 - max(0, t - 0.6) * 2.5, 2))
        out += group(shard, rotate=a, scale=0.4 + 0.8 * grow)
    return out


def hit_thunder(t, colour="#BC7CF2"):
    rng = random.Random(int(t * 9) + 9)
    out = glow(60, colour, 0.9 * bell(t))
    out += bolt(rng, rng.uniform(-10, 10), -80, 0, 10, colour, 3, 1 - t * 0.7)
    return out + ring(30 * ease_out(t) + 6, LIGHT, 3 * (1 - t), 1 - t)


def hit_poison(t, colour="#7AB03A"):
    rng = random.Random(10)
    out = ""
    for i in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d = 50 * ease_out(t) * rng.uniform(0.4, 1)
        out += circle(d * math.cos(a), d * math.sin(a), 6 + 10 * t, mix(colour, INK, 0.2), o=round(0.8 * (1 - t), 2))
    return glow(50, colour, 0.6 * bell(t)) + out


# Bound buffs, looping: every motion is periodic in t.

def bind_shield(t, colour="#F4BE48"):
    pulse = 0.5 + 0.5 * math.sin(t * 2 * math.pi)
    out = circle(0, 0, 60, radial((0, colour, 0), (0.75, colour, 0.12 + 0.06 * pulse), (1, colour, 0.5)))
    out += circle(0, 0, 60, s=mix(colour, LIGHT, 0.4), w=1.5, o=0.7)
    for i in range(6):
        a = math.radians(i * 60 + t * 60)
        out += sparkle(58 * math.cos(a), 58 * math.sin(a), 4 + 2 * pulse, LIGHT, 0.9)
    return out


def bind_poison(t, colour="#7AB03A"):
    out = ""
    for i in range(6):
        u = (t + i / 6) % 1
        x = 30 * math.sin(i * 2.1)
        out += circle(x, 40 - 90 * u, 8 + 10 * u, mix(colour, INK, 0.15), o=round(0.55 * bell(u), 2))
    return out


def bind_stun(t, colour="#F4BE48"):
    out = ellipse(0, -52, 40, 12, s=colour, w=2, o=0.6)
    for i in range(3):
        a = t * 2 * math.pi + i * 2 * math.pi / 3
        x, y = 40 * math.cos(a), -52 + 12 * math.sin(a)
        out += glow(14, colour, 0.6, x, y) + sparkle(x, y, 13, colour, 1) + sparkle(x, y, 6, LIGHT, 1)
    return out


def bind_burn(t, colour="#E8602E"):
    out = glow(50, "#FFB060", 0.3)
    for i in range(5):
        u = (t + i / 5) % 1
        x = -36 + i * 18
        flame = path("M0,-20C8,-10 10,0 0,10C-10,0 -8,-10 0,-20Z", linear((0, "#FFF2C0"), (1, colour)),
                     o=round(bell(u), 2))
        out += group(flame, x, 40 - 60 * u, 0.6 + 0.6 * bell(u))
    return out


def bind_regen(t, colour="#5FC872"):
    out = ""
    for i in range(5):
        u = (t + i / 5) % 1
        x = 40 * math.sin(i * 1.7 + u * 3)
        leaf = path("M0,-8C6,-4 6,4 0,8C-6,4 -6,-4 0,-8Z", colour, s=mix(colour, INK, 0.4), w=0.6, o=round(bell(u), 2))
        out += group(leaf, x, 50 - 100 * u, 1.2, u * 180)
    return out + glow(40, colour, 0.2)


def bind_might(t, colour="#FF5A4A"):
    out = glow(60, colour, 0.25)
    for i in range(4):
        u = (t + i / 4) % 1
        x = -30 + i * 20
        arrow = path("M0,-12L8,0H3V12H-3V0H-8Z", colour, s=LIGHT, w=0.8, o=round(bell(u), 2))
        out += group(arrow, x, 40 - 80 * u)
    return out


def bind_seal(t, colour="#57A6FF"):
    out = ring(56, colour, 2, 0.7) + ring(46, LIGHT, 1, 0.5)
    for i in range(8):
        a = math.radians(i * 45 + t * 45)
        out += group(rect(-4, -7, 8, 14, "#EFCB6E", s=INK, w=0.6), 52 * math.cos(a), 52 * math.sin(a) * 0.4 + 40, 1,
                     math.degrees(a) + 90)
    return out


# Buff triggers, once.

def trigger_heal(t, colour="#5FC872"):
    out = glow(50 * bell(t), colour, 0.6)
    rng = random.Random(11)
    for i in range(6):
        x = rng.uniform(-40, 40)
        y = 30 - 80 * ease_out(t) * rng.uniform(0.6, 1)
        out += group(path("M-2,-8H2V-2H8V2H2V8H-2V2H-8V-2H-2Z", LIGHT, s=colour, w=1, o=round(bell(t), 2)), x, y,
                     1 + rng.random())
    return out


def trigger_poison(t, colour="#7AB03A"):
    return (glow(40, colour, 0.7 * bell(t)) + ring(10 + 40 * ease_out(t), colour, 6 * (1 - t), 1 - t) +
            sparkles(random.Random(12), t, 6, 40, "#D8F0A0", 5))


def trigger_burn(t, colour="#E8602E"):
    return glow(60 * bell(t), "#FFB060", 0.9) + hit_fire(t, colour)


def trigger_shield(t, colour="#F4BE48"):
    return ring(30 + 30 * ease_out(t), LIGHT, 6 * (1 - t), 1 - t) + bind_shield(t, colour) if t < 0.99 else ""


# Projectiles, looping while they fly: each points to the right, its nose at the right edge, its trail behind it.

def trail(length, colour, width, opacity, wobble=0.0, t=0.0):
    """A tapering streak from the nose (x = 30) back to the tail."""
    tail = 30 - length
    w = width / 2
    bend = wobble * math.sin(2 * math.pi * t)
    d = f"M30,0C10,{-w:.1f} {tail + 10:.1f},{-w * 0.5 + bend:.1f} {tail:.1f},{bend:.1f}" \
        f"C{tail + 10:.1f},{w * 0.5 + bend:.1f} 10,{w:.1f} 30,0Z"
    return path(d, linear((0, colour, 0), (1, colour, opacity), vector=(0, 0, 1, 0)))


def fly_qi(t, colour="#F4BE48"):
    pulse = 1 + 0.12 * math.sin(2 * math.pi * t)
    out = trail(70, colour, 18, 0.7, 3, t) + trail(50, "#FFFFFF", 6, 0.8)
    return out + glow(16 * pulse, colour, 0.9, 26) + circle(28, 0, 6 * pulse, "#FFFFFF", o=0.95)


def fly_sword(t, colour="#57A6FF"):
    out = trail(76, colour, 14, 0.6, 1.5, t)
    blade = path("M44,0L24,-4L-6,-3L-6,3L24,4Z", linear((0, "#FFFFFF"), (1, colour)), s=mix(colour, INK, 0.3), w=0.8)
    guard = line("M-6,-8V8", GOLD, 3)
    shimmer = line(f"M{-4 + 44 * t:.1f},-2L{2 + 44 * t:.1f},-2", "#FFFFFF", 1.5, o=round(bell(t), 2))
    return out + glow(14, colour, 0.5, 20) + blade + guard + shimmer


def fly_crescent(t, colour="#E8602E"):
    out = trail(60, "#B93A2B", 22, 0.55, 2, t)
    sway = 2 * math.sin(2 * math.pi * t)
    moon = path(f"M30,{-18 + sway:.1f}C52,-8 52,8 30,{18 + sway:.1f}C40,8 40,-8 30,{-18 + sway:.1f}Z",
                linear((0, "#FFE0A0"), (1, colour)), s="#B93A2B", w=1)
    return out + glow(20, colour, 0.6, 32) + moon


def fly_frost(t, colour="#9AD0F0"):
    out = trail(64, colour, 16, 0.5, 2, t)
    rng = random.Random(11)
    for i in range(5):
        u = (t + i / 5) % 1
        out += circle(30 - 70 * u, rng.uniform(-8, 8), 2.5 * (1 - u) + 0.5, "#FFFFFF", o=round(1 - u, 2))
    shard = path("M46,0L30,-7L6,-3L0,0L6,3L30,7Z", linear((0, "#FFFFFF"), (1, colour)), s="#4E8FB0", w=1)
    facet = line("M46,0L6,0", "#FFFFFF", 1, o=0.8)
    return out + shard + facet


def fly_thunder(t, colour="#BC7CF2"):
    rng = random.Random(int(t * 6) + 21)
    out = trail(56, colour, 20, 0.5)
    for _ in range(3):
        a = rng.uniform(math.pi * 0.6, math.pi * 1.4)
        out += bolt(rng, 28, 0, 28 + 26 * math.cos(a), 22 * math.sin(a), colour, 1.4, 0.9)
    return out + glow(18, colour, 0.9, 28) + circle(28, 0, 7, "#FFFFFF", o=0.95)


def fly_petals(t, colour="#F0A0B8"):
    out = trail(64, colour, 16, 0.45, 3, t)
    for i in range(4):
        u = (t + i / 4) % 1
        x = 34 - 64 * u
        y = 9 * math.sin(2 * math.pi * (u * 1.5 + i / 4))
        petal = path("M0,-6C4,-3 4,3 0,6C-4,3 -4,-3 0,-6Z", "#FFFFFF" if i % 2 else colour, o=round(1 - 0.7 * u, 2))
        out += group(petal, x, y, 1.2 - 0.5 * u, u * 360 + i * 90)
    return out + glow(14, colour, 0.7, 34)


def fly_arrow(t, colour="#C9A45C"):
    out = trail(52, "#F6EEDA", 6, 0.5, 0.8, t)
    shaft = line("M-28,0H34", "#6B4A2A", 2.4)
    head = path("M46,0L32,-6L35,0L32,6Z", linear((0, "#FFFFFF"), (1, "#8A949A")), s=INK, w=0.8)
    flick = 3 * math.sin(2 * math.pi * t)
    fletch = path(f"M-28,0L-38,{-7 + flick:.1f}L-22,0L-38,{7 - flick:.1f}Z", CINNABAR, o=0.9)
    return out + shaft + head + fletch


# Celebrations.

def celebrate_rays(t, colour="#F4BE48"):
    out = glow(170 * ease_out(min(1, t * 2)), "#FFF2C0", 0.8 * (1 - t * 0.5))
    for i in range(16):
        a = math.radians(i * 22.5 + t * 30)
        r = 170 * ease_out(min(1, t * 2))
        w = 10
        out += path(f"M0,0L{r * math.cos(a - 0.06):.1f},{r * math.sin(a - 0.06):.1f}L{r * math.cos(a + 0.06):.1f},"
                    f"{r * math.sin(a + 0.06):.1f}Z", linear((0, colour, 0.7), (1, colour, 0)), o=round(1 - t * 0.6, 2))
    out += cloud(-90, 90 - 20 * t, 1.1, False, "#FAF4E4", GOLD) + cloud(90, 100 - 20 * t, 1.0, True, "#FAF4E4", GOLD)
    return out + sparkles(random.Random(13), t, 20, 160, "#FFF8D0", 10)


def celebrate_petals(t, colour="#F0A0B8"):
    rng = random.Random(14)
    out = glow(150 * bell(t), "#FFF2E0", 0.5)
    for i in range(30):
        x0 = rng.uniform(-170, 170)
        y = -180 + 380 * ((t + rng.random()) % 1)
        x = x0 + 20 * math.sin(y / 30 + i)
        petal = path("M0,-7C5,-3 5,3 0,7C-5,3 -5,-3 0,-7Z", rng.choice((colour, "#FFFFFF", "#F4BE48")),
                     o=round(min(1, bell(t) * 2), 2))
        out += group(petal, x, y, 1.3, y + i * 40)
    return out + sparkles(rng, t, 12, 150, "#FFFFFF", 8)


def celebrate_burst(t):
    """A breakthrough: a cinnabar ring that opens out, gold rays between its beads, and falling gold sparks."""
    r = 160 * ease_out(min(1, t * 1.6))
    fade = round(max(0.0, 1 - t * 0.8), 2)
    out = glow(150 * bell(t), "#FFE7B0", 0.7)
    out += circle(0, 0, r, s=CINNABAR, w=round(10 * (1 - t) + 2, 1), o=fade)
    for i in range(12):
        a = math.radians(i * 30 + t * 20)
        inner, outer = 0.35 * r, 0.95 * r
        out += path(f"M{inner * math.cos(a - 0.09):.1f},{inner * math.sin(a - 0.09):.1f}"
                    f"L{outer * math.cos(a):.1f},{outer * math.sin(a):.1f}"
                    f"L{inner * math.cos(a + 0.09):.1f},{inner * math.sin(a + 0.09):.1f}Z", GOLD, o=fade)
        bead = (r * math.cos(a + math.radians(15)), r * math.sin(a + math.radians(15)))
        out += circle(bead[0], bead[1], 5, CINNABAR, o=fade)
    return out + sparkles(random.Random(15), t, 24, 170, "#F4BE48", 9)


EFFECTS = [
    ("skill_release/release-1", 192, 10, release_sword), ("skill_release/release-2", 192, 10, release_fire),
    ("skill_release/release-3", 192, 10, release_water), ("skill_release/release-4", 192, 10, release_thunder),
    ("skill_release/release-5", 192, 10, release_wind), ("skill_release/release-6", 192, 10, release_bloom),
    ("skill_release/release-7", 192, 10, release_charms), ("skill_release/release-8", 192, 10, release_shadow),
    ("skill_hit/hit-1", 160, 10, hit_slash), ("skill_hit/hit-2", 160, 10, hit_impact),
    ("skill_hit/hit-3", 160, 10, hit_fire), ("skill_hit/hit-4", 160, 10, hit_ice),
    ("skill_hit/hit-5", 160, 10, hit_thunder), ("skill_hit/hit-6", 160, 10, hit_poison),
    ("buff/bind/bind-1", 160, 8, bind_shield), ("buff/bind/bind-2", 160, 8, bind_poison),
    ("buff/bind/bind-3", 160, 8, bind_stun), ("buff/bind/bind-4", 160, 8, bind_burn),
    ("buff/bind/bind-5", 160, 8, bind_regen), ("buff/bind/bind-6", 160, 8, bind_might),
    ("buff/bind/bind-7", 160, 8, bind_seal),
    ("buff/trigger/trigger-1", 160, 8, trigger_heal), ("buff/trigger/trigger-2", 160, 8, trigger_poison),
    ("buff/trigger/trigger-3", 160, 8, trigger_burn), ("buff/trigger/trigger-4", 160, 8, trigger_shield),
    ("celebrate/celebrate-1", 360, 16, celebrate_rays), ("celebrate/celebrate-2", 360, 16, celebrate_petals),
    ("celebrate/celebrate-3", 360, 12, celebrate_burst),
]

# Projectiles: (atlas, width, height, frames, drawing), all looping.
PROJECTILES = [
    ("skill_fly/fly-1", 96, 48, 6, fly_qi), ("skill_fly/fly-2", 96, 48, 6, fly_sword),
    ("skill_fly/fly-3", 96, 48, 6, fly_crescent), ("skill_fly/fly-4", 96, 48, 6, fly_frost),
    ("skill_fly/fly-5", 96, 48, 6, fly_thunder), ("skill_fly/fly-6", 96, 48, 6, fly_petals),
    ("skill_fly/fly-7", 96, 48, 6, fly_arrow),
]


# The atlas keeps only the part of each frame that is not transparent; the game draws it where the whole frame is.
TRIMMED = ' data-trim="true"'


def generate(out):
    for atlas, size, frames, draw in EFFECTS:
        # A looping effect's last frame must not repeat its first, so its time runs to just short of 1.
        looping = atlas.startswith("buff/bind/")
        for i in range(frames):
            t = i / frames if looping else i / (frames - 1)
            out.write(f"atlas/{atlas}/f{i:02d}", size, size, group(draw(t), size / 2, size / 2), TRIMMED)
    for atlas, width, height, frames, draw in PROJECTILES:
        for i in range(frames):
            out.write(f"atlas/{atlas}/f{i:02d}", width, height, group(draw(i / frames), width / 2, height / 2),
                      TRIMMED)


if __name__ == "__main__":
    run(generate, __doc__)
