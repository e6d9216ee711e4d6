"""SVG building blocks: colours, shared definitions (gradients, filters, clips, masks) and element helpers.

Every helper returns markup as text. Definitions are kept in one registry for the whole run and named by their
content, so that a drawing can be built once and reused in several documents; a document carries only the
definitions that its body refers to.
"""

import math
import re

PAPER = "#F1E7D0"
MIST = "#F6EFDD"
INK = "#1B2226"
CINNABAR = "#B93A2B"
JADE = "#3F8577"
GOLD = "#C9A45C"
LIGHT = "#F6EEDA"
PALE_GOLD = "#EBD49A"
PANEL_TOP = "#2B373C"
PANEL_BOTTOM = "#161C20"

# Quality colours, lowest first; quality codes 10 to 15 index them from 10.
QUALITY = ["#E4E2D8", "#5FC872", "#57A6FF", "#BC7CF2", "#F4BE48", "#FF5A4A"]
QUALITY_NAMES = ["white", "green", "blue", "zi", "yellow", "red"]


def quality_colour(code):
    """The colour of a quality code (10 to 15); codes outside the range take the nearest end."""
    return QUALITY[max(0, min(5, code - 10))]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    channels = []
    for i in (1, 3, 5):
        x, y = int(a[i:i + 2], 16), int(b[i:i + 2], 16)
        channels.append("%02x" % round(x * (1 - t) + y * t))
    return "#" + "".join(channels)


_definitions = {}


def define(tag, attributes, body):
    """Registers a definition and returns its url() reference; equal definitions share one id."""
    key = (tag, attributes, body)
    if key not in _definitions:
        _definitions[key] = "d%d" % len(_definitions)
    return "url(#%s)" % _definitions[key]


def _stops(stops):
    out = []
    for stop in stops:
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}" stop-opacity="{opacity}"/>')
    return "".join(out)


def linear(*stops, vector=(0, 0, 0, 1), user_space=False):
    """A linear gradient, top to bottom unless `vector` (x1 y1 x2 y2) says otherwise."""
    attributes = 'x1="%s" y1="%s" x2="%s" y2="%s"' % vector
    if user_space:
        attributes += ' gradientUnits="userSpaceOnUse"'
    return define("linearGradient", attributes, _stops(stops))


def radial(*stops):
    return define("radialGradient", "", _stops(stops))


def filter_of(body, margin=15):
    """A filter whose region reaches `margin` percent beyond the element's box, working in sRGB."""
    attributes = (f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" height="{100 + 2 * margin}%" '
                  'color-interpolation-filters="sRGB"')
    return define("filter", attributes, body)


def clip(body):
    return define("clipPath", "", body)


def mask(body, box=(-400, -400, 2800, 2800)):
    attributes = 'maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s"' % box
    return define("mask", attributes, body)


_ATTRIBUTE_NAMES = {"o": "opacity", "s": "stroke", "w": "stroke-width", "f": "filter", "clip": "clip-path",
                    "so": "stroke-opacity", "fo": "fill-opacity"}


def _attributes(extra):
    return "".join(f' {_ATTRIBUTE_NAMES.get(k, k.replace("_", "-"))}="{v}"' for k, v in extra.items())


def path(d, fill="none", **extra):
    return f'<path d="{d}" fill="{fill}"{_attributes(extra)}/>'


def line(d, colour=INK, width=1.2, **extra):
    return path(d, s=colour, w=width, **extra)


def circle(x, y, r, fill="none", **extra):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"{_attributes(extra)}/>'


def ellipse(x, y, rx, ry, fill="none", **extra):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{_attributes(extra)}/>'


def rect(x, y, width, height, fill="none", **extra):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{fill}"{_attributes(extra)}/>'


def group(body, x=0, y=0, scale=1, rotate=0, flip=False, **extra):
    """Places `body` at (x, y), rotated by `rotate` degrees and scaled; `flip` mirrors it left to right."""
    sx = -scale if flip else scale
    transform = f"translate({x:.1f} {y:.1f}) rotate({rotate:.1f}) scale({sx:.3f} {scale:.3f})"
    return f'<g transform="{transform}"{_attributes(extra)}>{body}</g>'


def text(content, x, y, size=22, fill=LIGHT, anchor="middle", bold=False, halo=None, halo_width=4, spacing=0):
    """Text in the game's brush font; a halo draws an outline of that colour under it."""
    head = (f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}" font-weight="{700 if bold else 400}" '
            f'letter-spacing="{spacing}"')
    out = ""
    if halo:
        out += f'{head} fill="{halo}" stroke="{halo}" stroke-width="{halo_width}">{content}</text>'
    return out + f'{head} fill="{fill}">{content}</text>'


def vertical_text(content, x, y, size, fill=INK, gap=1.12, **extra):
    return "".join(text(ch, x, y + i * size * gap, size, fill, **extra) for i, ch in enumerate(content))


def points(stroke):
    """Points from text such as "0,0 10,4,2" (a third number is a pressure) or from a list of tuples."""
    if isinstance(stroke, str):
        return [tuple(float(v) for v in p.split(",")) for p in stroke.split()]
    return list(stroke)


def polygon(pts, close="Z"):
    return "M" + " ".join("%.1f,%.1f" % (p[0], p[1]) for p in pts) + close


def spline(stroke, samples=32):
    """A Catmull-Rom curve through the points, sampled evenly in parameter; extra coordinates are interpolated too."""
    p = points(stroke)
    padded = [p[0]] + p + [p[-1]]
    out = []
    for i in range(samples + 1):
        u = i / samples * (len(p) - 1)
        j = min(int(u), len(p) - 2)
        t = u - j
        a, b, c, d = padded[j:j + 4]
        out.append(tuple(0.5 * (2 * q1 + (q2 - q0) * t + (2 * q0 - 5 * q1 + 4 * q2 - q3) * t * t
                                + (3 * q1 - q0 - 3 * q2 + q3) * t ** 3) for q0, q1, q2, q3 in zip(a, b, c, d)))
    return out


def offset_sides(pts, width_at):
    """The two edges of a band around a polyline; `width_at(t, point)` gives the full width at fraction t."""
    left, right = [], []
    last = len(pts) - 1
    for i, q in enumerate(pts):
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, last)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        half = width_at(i / last, q) / 2 / (math.hypot(dx, dy) or 1)
        left.append((q[0] + dy * half, q[1] - dx * half))
        right.append((q[0] - dy * half, q[1] + dx * half))
    return left, right


def document(width, height, body, root_attributes=""):
    """A complete SVG document of the given pixel size with the definitions that `body` uses."""
    by_id = {v: k for k, v in _definitions.items()}
    needed, pending = [], re.findall(r"url\(#(d\d+)\)", body)
    seen = set()
    while pending:
        ident = pending.pop()
        if ident in seen:
            continue
        seen.add(ident)
        needed.append(ident)
        pending.extend(re.findall(r"url\(#(d\d+)\)", by_id[ident][2]))
    defs = "".join(f'<{by_id[i][0]} id="{i}" {by_id[i][1]}>{by_id[i][2]}</{by_id[i][0]}>'
                   for i in sorted(needed, key=lambda s: int(s[1:])))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{root_attributes} font-family="LXGW WenKai" stroke-linecap="round" '
            f'stroke-linejoin="round"><defs>{defs}</defs>{body}</svg>\n')
