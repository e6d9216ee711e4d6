"""The ink-wash kit: paper, brush strokes, washes, mist, peaks, clouds and the small things of a landscape.

Textures come from SVG filters built on fractal noise: displacement frays an edge, a second noise thins the alpha
the way ink soaks unevenly into paper. Filters are costly to rasterise, so they sit on groups, never on many
small elements one by one.
"""

import math
import random

from .svg import (CINNABAR, GOLD, INK, LIGHT, MIST, PAPER, circle, clip, define, ellipse, filter_of, group, line,
                  linear, mask, mix, offset_sides, path, points, polygon, radial, rect, spline, vertical_text)


def noise(frequency, octaves=3, seed=2, result="n"):
    return (f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}" '
            f'result="{result}"/>')


def displace(scale):
    """Pushes the source by the noise called "n"."""
    return (f'<feDisplacementMap in="SourceGraphic" in2="n" scale="{scale}" xChannelSelector="R" '
            'yChannelSelector="G" result="d"/>')


def eat(frequency, gain, bias):
    """Thins the displaced picture's alpha where a second noise is low, as ink that did not take."""
    return (noise(frequency, 4, 7, "m") +
            f'<feColorMatrix in="m" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {gain} 0 0 0 {bias}"/>'
            '<feComposite in="d" operator="in"/>')


def blur(amount, margin=60):
    return filter_of(f'<feGaussianBlur stdDeviation="{amount}"/>', margin)


# The shared textures.
EDGE = filter_of(noise(0.07) + displace(3.5))
BRUSH_EDGE = filter_of(noise(0.09) + displace(5) + eat(".012 .28", 5, -1.1), 30)
WASH = filter_of(noise(0.035, 4) + displace(9) + eat(".035 .014", 1.1, 0.35))
SUN = filter_of(noise(0.03, 4) + displace(4) + eat(".008 .05", 0.9, 0.45))
BLOT = filter_of(noise(0.02, 4) + displace(30) + eat(0.018, 1.6, -0.05), 25)
SEAL = filter_of(noise(0.12) + displace(2.5) + eat(0.3, 7, -1.3))
MIST_FILTER = filter_of(noise(".009 .03", 4) + displace(70) + '<feGaussianBlur stdDeviation="9 5"/>', 70)
ROCK = filter_of(noise(0.06, 4) + displace(6) + eat(".06 .03", 0.5, 0.72))
PIGMENT = filter_of(noise(".035 .018", 4, 5) +
                    '<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2.6 0 0 0 -1.15"/>'
                    '<feComposite in="SourceGraphic" operator="in"/>', 0)


def brush(stroke, width=3, colour=INK, taper=0.65, **extra):
    """A tapered stroke along a spline. A point may carry its own width as a third value (the pressure)."""
    p = points(stroke)
    has_pressure = len(p[0]) > 2
    curve = spline(p, max(24, len(p) * 3, 48 if has_pressure else 0))

    def width_at(t, q):
        if has_pressure:
            return q[2]
        return width * abs(math.sin(math.pi * t ** taper)) ** 0.8

    left, right = offset_sides(curve, width_at)
    return path(polygon(left + right[::-1]), colour, **extra)


def ribbon(stroke, width, colour, twists=3.2):
    """A silk band that twists as it flies: its width swells and narrows along the way."""
    curve = spline(stroke, 100)

    def width_at(t, q):
        return width * (0.14 + 0.86 * abs(math.sin(t * math.pi * twists + 0.5))) * min(1, (1 - t) * 9, t * 12 + 0.2)

    left, right = offset_sides(curve, width_at)
    fill = linear((0, mix(colour, LIGHT, 0.3)), (0.5, colour), (1, mix(colour, LIGHT, 0.15)))
    return path(polygon(left + right[::-1]), fill, s=mix(colour, INK, 0.5), w=0.7, o=0.93)


def seal(characters, x, y, size=40, colour=CINNABAR):
    """A red seal stamp with the characters written downwards."""
    height = size * (0.2 + 0.8 * len(characters))
    body = (rect(-size / 2, 0, size, height, colour, rx=size * 0.12, f=SEAL) +
            rect(-size * 0.42, size * 0.08, size * 0.84, height - size * 0.16, s=LIGHT, w=size * 0.025, rx=2, o=0.7) +
            vertical_text(characters, 0, size * 0.75, size * 0.7, LIGHT, bold=True))
    return group(body, x, y)


def paper(width, height, tint=PAPER):
    """Rice paper: a flat ground, a faint brown cloud of noise and short fibres."""
    grain = filter_of(noise(0.008, 3) + '<feColorMatrix values="0 0 0 0 .66 0 0 0 0 .52 0 0 0 0 .3 .22 0 0 0 -.075"/>', 0)
    fibres = filter_of(noise(".25 .6", 2) + '<feColorMatrix values="0 0 0 0 .45 0 0 0 0 .36 0 0 0 0 .2 .5 0 0 0 -.31"/>',
                       0)
    return rect(0, 0, width, height, tint) + rect(0, 0, width, height, f=grain) + rect(0, 0, width, height, f=fibres)


def mist(x, y, rx, ry, opacity=0.9, colour=MIST):
    """A bank of mist; the invisible padding rectangle keeps the displaced edge inside the filter region."""
    body = rect(x - rx - 40, y - ry - 40, 2 * rx + 80, 2 * ry + 80) + ellipse(x, y, rx, ry, colour)
    return group(body, f=MIST_FILTER, o=opacity)


def fade_below(body, top, bottom):
    """Lets `body` dissolve between the heights `top` (solid) and `bottom` (gone)."""
    ramp = linear((0, "#fff"), (1, "#000"), vector=(0, top, 0, bottom), user_space=True)
    return group(body, mask=mask(rect(-400, -400, 2800, 2800, ramp)))


def wash_blot(x, y, radius, colour, opacity=0.42):
    """A soaked round of colour behind a figure."""
    return circle(x, y, radius, colour, o=opacity, f=BLOT)


def ridge(x, y, width, height, rng, steepness=2.1):
    """The outline of one hill: a summit at (x, y), slopes falling `height` over `width`, with a little jitter."""
    out = []
    lean = rng.uniform(-0.18, 0.18) * width
    for i in range(-9, 10):
        u = i / 9
        d = abs(u) ** steepness * 0.75 + abs(u) * 0.25
        jitter = min(1, 0.3 + abs(i) * 0.4)
        out.append((x + u * width / 2 * (0.72 + 0.4 * d) + lean * d + rng.uniform(-1, 1) * width * 0.025,
                    y + height * d + rng.uniform(-1, 1) * height * 0.032 * jitter))
    return out


def far_hills(x, y, width, height, seed, colour="#6F8F94", opacity=0.4):
    """Three pale ridges in wash, for the distance."""
    rng = random.Random(seed)
    body = ""
    for dx, dy, size in ((0, 0, 0.8), (-0.3, 0.25, 0.7), (0.33, 0.36, 0.7)):
        outline = spline(ridge(x + dx * width, y + dy * height, width * size, height * (1 - dy), rng, 1.7), 60)
        body += path(polygon(outline), linear((0, colour), (0.45, colour, 0.55), (0.95, colour, 0)))
    return group(body, f=WASH, o=opacity)


def peak(x, y, width, height, seed, colour="#2F6F6A", lobes=7, dark=0.0):
    """A mountain of stacked rock lobes: a wash from jade at the top to ochre, texture strokes (cun), a contour and
    moss dots. The foot fades away so that mist can take over."""
    rng = random.Random(seed)
    body = ""
    for j in range(lobes):
        depth = j / lobes * 0.62
        side = (-1) ** j if j else 0
        lx = x + side * width * rng.uniform(0.1, 0.17 + depth * 0.42)
        ly = y + height * depth
        lw = width * (rng.uniform(0.34, 0.52) if j else 0.66)
        lh = height * (1 - depth) * (0.85 if j else 1)
        outline = ridge(lx, ly, lw, lh, rng, 2.5)
        curve = spline(outline, 72)
        tone = mix(colour, rng.choice(["#2B5670", "#4F8C6E", colour]), 0.4 * (1 - dark))
        ochre = mix("#D9C9A0", INK, dark * 0.8)
        lobe = path(polygon(curve), linear((0, mix(tone, INK, 0.4)), (0.14, tone), (0.42, mix(tone, ochre, 0.62)),
                                           (0.72, ochre), (1, ochre, 0)))
        for i in range(int(lw / 3.4)):
            a = rng.choice(curve[12:60])
            length = rng.uniform(0.07, 0.3) * lh
            dx = (a[0] - lx) * 0.22
            a = (a[0] - dx * rng.uniform(0.3, 2), a[1] + rng.uniform(4, lh * 0.2))
            wide = i % 4 == 0
            stroke = [a, (a[0] + dx * 0.3 + rng.uniform(-4, 4), a[1] + length * 0.45), (a[0] + dx * 0.8, a[1] + length)]
            if wide:
                lobe += brush(stroke, rng.uniform(7, 15), INK, o=0.13)
            else:
                lobe += brush(stroke, rng.uniform(0.8, 2.2), INK, o=round(rng.uniform(0.2, 0.55), 2))
        lobe += brush(outline[10:1:-1], 3.2, INK, o=0.8) + brush(outline[8:17], 2.4, INK, o=0.7)
        for i in range(9):
            a = rng.choice(curve[22:50])
            for _ in range(3):
                lobe += ellipse(a[0] + rng.uniform(-6, 6), a[1] + rng.uniform(-3, 4), rng.uniform(1.5, 4),
                                rng.uniform(1, 2), "#16292A", o=0.75)
        body += lobe
    return fade_below(group(body, f=ROCK), y + height * 0.55, y + height * 0.98)


def crag(x, y, width, colour="#2F6F6A", seed=None):
    """A flat summit for a building to stand on."""
    rng = random.Random(int(x) if seed is None else seed)
    w = width
    outline = spline([(-w * 1.15, w * 1.9), (-w * 0.92, w * 0.9), (-w * 1.02, w * 0.2), (-w * 0.8, 0), (0, -2),
                      (w * 0.85, 0), (w * 1.02, w * 0.3), (w * 0.9, w), (w * 1.2, w * 1.9)], 48)
    body = path(polygon(outline), linear((0, mix(colour, INK, 0.45)), (0.3, colour), (0.6, mix(colour, PAPER, 0.15)),
                                         (1, colour, 0)), s=linear((0, INK), (0.7, INK, 0)), w=1.8)
    for _ in range(16):
        a, b = rng.uniform(-0.85, 0.85) * w, rng.uniform(3, w * 0.5)
        body += brush([(a, b), (a + rng.uniform(-3, 3), b + w * 0.4), (a * 1.1, b + w * rng.uniform(0.7, 1.1))],
                      rng.choice((1.4, 2, 6)), INK, o=0.3)
    for _ in range(22):
        body += ellipse(rng.choice((-1, 1)) * w * rng.uniform(0.72, 1.05), rng.uniform(-4, 7), rng.uniform(2, 5), 2,
                        "#16292A", o=0.8)
    return group(body, x, y, f=filter_of(noise(0.06, 4) + displace(6)))


def pine(x, y, scale=1, flip=False, seed=1):
    """A crooked pine leaning out from a cliff."""
    rng = random.Random(seed)
    bark = "#2A2622"
    body = brush("0,4,15 8,-30,11 -6,-62,9 14,-96,7 44,-118,2", 0, bark)
    for limb in ("4,-40 36,-52 78,-48", "-4,-64 -26,-80 -52,-80", "8,-88 44,-84 92,-90", "14,-96 0,-114 -14,-118"):
        body += brush(limb, 4.5, bark, 0.4)
    for cx, cy in ((72, -54), (-44, -86), (82, -96), (42, -124), (-8, -122), (40, -92)):
        body += ellipse(cx, cy - 3, 29, 9, "#2C5A50", o=0.6, f=blur(2.5))
        needles = ""
        for _ in range(9):
            a, b = cx + rng.uniform(-24, 24), cy + rng.uniform(-4, 6)
            needles += "".join(f"M{a:.0f},{b:.0f}l{12 * math.cos(t * 0.36 + 0.13):.1f},{-9 * math.sin(t * 0.36 + 0.13):.1f}"
                               for t in range(9))
        body += line(needles, "#142624", 0.8)
    return group(body, x, y, scale, flip=flip)


def roof(half_width, y, height=15):
    """A sweeping tiled roof with upturned eaves."""
    w = half_width
    return (path(f"M{-w},{y - 7}Q{-w * .55},{y - 2} {-w * .36},{y - height}H{w * .36}Q{w * .55},{y - 2} {w},{y - 7}"
                 f"Q{w * .88},{y + 2} {w * .6},{y + 2}H{-w * .6}Q{-w * .88},{y + 2} {-w},{y - 7}Z", "#22343A") +
            line(f"M{-w},{y - 7}Q{-w * .88},{y + 2} {-w * .6},{y + 2}H{w * .6}Q{w * .88},{y + 2} {w},{y - 7}", GOLD, 0.9) +
            line(f"M{-w * .4},{y - height - 3}l2,3H{w * .4 - 2}l2,-3", INK, 1.8))


def hall(x, y, scale=1, storeys=2, width=44, shrink=0.76, gate=False):
    """A hall or pagoda of `storeys` floors; a gate has no walls on its ground floor."""
    body = "" if gate else rect(-width * 0.78, -1, width * 1.56, 6, "#D8CFB8", s=INK, w=0.7)
    top = 0
    roofs = ""
    w = width
    for i in range(storeys):
        if not (gate and i == 0):
            body += rect(-w * 0.56, top - 17, w * 1.12, 17, "#EBCB8B") + rect(-w * 0.1, top - 12, w * 0.2, 12, "#4A2A22")
        pillars = "".join(f"M{w * u:.1f},{top}v-17" for u in (-0.56, -0.24, 0.24, 0.56))
        body += line(pillars + f"M{-w * .56},{top - 13}h{w * 1.12}", CINNABAR, 2.4)
        roofs += roof(w, top - 18, 12 + 4 * (i == storeys - 1))
        top -= 27
        w *= shrink
    spire = line(f"M0,{top - 6}v-18", INK, 1.8) + circle(0, top - 13, 2.6, GOLD) if storeys > 2 else ""
    return group(body + roofs + spire, x, y, scale)


def stair(stroke, seed=2):
    """Loose stone slabs climbing a path, foreshortened with height, dissolving into cloud at the foot. Each point of
    `stroke` is x, y and the stair's width there."""
    curve = spline(stroke, 600)
    rng = random.Random(seed)
    slabs = []
    last_y = 1e9
    for x, y, w in curve:
        h = 1.9 + w * 0.085
        if y > last_y - h:
            continue
        last_y = y
        x += rng.uniform(-0.03, 0.03) * w
        a = w / 2
        riser = polygon([(x - a, y), (x + a, y), (x + a * 0.97, y + h * 0.46), (x - a * 0.97, y + h * 0.46)])
        tread = polygon([(x - a, y), (x + a, y), (x + a * 0.9, y - h * 0.5), (x - a * 0.9, y - h * 0.5)])
        slabs.append(path(riser, linear((0, "#56706A"), (1, "#A9B09A"), vector=(0, 0, 1, 0))) +
                     path(tread, linear((0, "#DDD6BA"), (0.6, "#FBF3DC"), vector=(0, 0, 1, 0))) +
                     brush([(x - a, y), (x, y + 0.3), (x + a, y)], 0.5 + w * 0.009, INK, o=0.55))
    foot = curve[0][1]
    head = curve[-1][1]
    return fade_below(group("".join(slabs[::-1]), f=filter_of(noise(0.08) + displace(1.6))), foot - (foot - head) * 0.2,
                      foot)


def cloud(x, y, scale=1, flip=False, fill="#FAF4E4", outline="#A98B52"):
    """An auspicious cloud: a scalloped body with curled lobes."""
    body = path("M-84,12C-62,12 -58,4 -46,2C-54,-14 -34,-26 -22,-16C-20,-38 16,-38 18,-16C32,-26 50,-14 44,0"
                "C60,6 76,2 98,-4C82,14 56,14 36,14C22,24 0,22 -10,17C-34,24 -60,18 -84,12Z", fill, s=outline, w=1.2)
    body += line("M-22,-16C-24,0 2,4 4,-10C4,-20 -10,-20 -9,-11M44,0C38,10 20,8 22,-3C24,-9 32,-7 30,-2"
                 "M-46,2C-40,10 -28,9 -26,3", outline, 1.2)
    return group(body, x, y, scale, flip=flip)


def crane_in_flight(x, y, scale=1, flip=False):
    """A small crane crossing the sky."""
    white = "#FCF8EC"
    body = (brush("0,0 -8,-14 -26,-24", 10, white, s=INK, w=0.6) + brush("-14,-19 -22,-23 -32,-25", 5) +
            brush("-20,4 -4,2 10,-1", 8, white, s=INK, w=0.6) + brush("-2,2 2,12 -8,24", 9, white, s=INK, w=0.6) +
            brush("0,16 -6,23 -14,27", 4.5) + line("M8,-1Q18,-3 26,-7l7,0M-18,4l-18,6M-18,5l-16,8", INK, 1.3) +
            circle(26, -8, 1.8, CINNABAR))
    return group(body, x, y, scale, flip=flip)


def reeds(x, y, scale=1, seed=1, colour="#27403A"):
    rng = random.Random(seed)
    body = ""
    for i in range(-4, 5):
        h = rng.uniform(14, 36)
        body += brush([(i, 0), (i * 2.4, -h * 0.6), (i * 6 + rng.uniform(-8, 8), -h)], 2.4, colour, 0.4, o=0.7)
    return group(body, x, y, scale)


def sun(x, y, radius, colour="#C23E2C"):
    return circle(x, y, radius, linear((0, colour), (1, "#E39A6A", 0.45)), f=SUN)


def cliff(d, seed=1, colour="#263634", box=(-20, 0, 760, 1300)):
    """A dark foreground cliff along the outline `d`, hatched with dry strokes inside it."""
    rng = random.Random(seed)
    x0, y0, w, h = box
    strokes = ""
    for _ in range(160):
        x, y = rng.uniform(x0, x0 + w), rng.uniform(y0, y0 + h)
        strokes += brush([(x, y), (x - rng.uniform(4, 16), y + 22), (x - rng.uniform(10, 34), y + rng.uniform(40, 80))],
                         rng.uniform(2, 11), rng.choice((INK, "#0E1416", "#7C9484")), o=0.35)
    body = (path(d, linear((0, "#3C5650"), (0.3, colour), (1, INK))) + group(strokes, clip=clip(path(d))) +
            line(d, INK, 3))
    return group(body, f=filter_of(noise(0.05, 4) + displace(11)))


def glow(x, y, radius, colour, opacity=0.8):
    return circle(x, y, radius, radial((0, colour, opacity), (1, colour, 0)))


def rock(x, y, size, colour, seed=1):
    """A boulder: an irregular lump washed from light to dark, with a few texture strokes and moss."""
    rng = random.Random(seed)
    outline = []
    for i in range(9):
        a = math.pi + i / 8 * math.pi
        r = size * rng.uniform(0.75, 1.1)
        outline.append((math.cos(a) * r * 1.3, math.sin(a) * r * 0.9))
    outline = [(-size * 1.4, size * 0.15)] + outline + [(size * 1.4, size * 0.15)]
    curve = spline(outline, 40)
    body = path(polygon(curve), linear((0, mix(colour, LIGHT, 0.35)), (0.6, colour), (1, mix(colour, INK, 0.5))))
    for _ in range(5):
        a = rng.choice(curve[8:32])
        body += brush([a, (a[0] * 0.8, a[1] + size * 0.3), (a[0] * 0.6 + rng.uniform(-4, 4), a[1] + size * 0.6)],
                      rng.uniform(1, 3), INK, o=0.5)
    body += brush(curve[2:38:3], 2.6, INK, o=0.8)
    for _ in range(5):
        a = rng.choice(curve[10:30])
        body += ellipse(a[0], a[1] + 2, rng.uniform(2, 4), 1.6, "#16292A", o=0.8)
    body += ellipse(0, size * 0.2, size * 1.5, size * 0.16, INK, o=0.25)
    return group(body, x, y, f=EDGE)


def bare_tree(x, y, scale=1, flip=False, seed=1, leaves=None):
    """A leafless or sparsely leaved tree of forked brush strokes; `leaves` dots the twigs with that colour."""
    rng = random.Random(seed)
    body = brush("0,0,16 6,-40,12 -4,-80,9 8,-120,6 2,-150,1", 0, "#2A2220")
    tips = []
    for base, angle, length in ((-40, -0.9, 70), (-70, 0.8, 80), (-100, -0.5, 60), (-120, 0.6, 50), (-60, -1.3, 50)):
        bx = 4 if base > -80 else 0
        ex, ey = bx + math.sin(angle) * length, base - math.cos(angle) * length
        body += brush([(bx, base), ((bx + ex) / 2 + rng.uniform(-8, 8), (base + ey) / 2), (ex, ey)], 5, "#2A2220", 0.4)
        for _ in range(2):
            tx, ty = ex + rng.uniform(-26, 26), ey - rng.uniform(10, 30)
            body += brush([(ex, ey), (tx, ty)], 2, "#2A2220", 0.4)
            tips.append((tx, ty))
    if leaves:
        for tx, ty in tips:
            for _ in range(6):
                body += circle(tx + rng.uniform(-14, 14), ty + rng.uniform(-10, 10), rng.uniform(3, 6), leaves, o=0.8)
    return group(body, x, y, scale, flip=flip)


def bamboo(x, y, scale=1, seed=1):
    rng = random.Random(seed)
    body = ""
    for i in range(3):
        bx = i * 22 - 22
        h = rng.uniform(220, 300)
        body += line(f"M{bx},0C{bx + 4},{-h * 0.5} {bx + 10},{-h * 0.8} {bx + 16},{-h}", "#3E6A48", 7)
        for k in range(1, 6):
            yy = -h * k / 6
            body += line(f"M{bx - 4 + k * 2.6},{yy}h9", "#1E3A28", 2)
            body += brush([(bx + k * 2.6, yy), (bx + k * 2.6 + rng.choice((-1, 1)) * 40, yy - 14)], 9, "#2E5A3A", 0.6,
                          o=0.85)
    return group(body, x, y, scale)
