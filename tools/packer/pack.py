#!/usr/bin/env python3
"""Packs the game's readable content for the asset store. The build runs one step a product, so that a change to a
source file rebuilds only what comes from it:

  pack.py atlas OUTPUT SPRITE.svg...     one atlas: OUTPUT.png and its sprite table OUTPUT.sprites
  pack.py texture OUTPUT.png SOURCE.svg  one big texture
  pack.py manifests ASSETS LIST ...      drops what LIST does not name, then writes the three built-in manifests
  pack.py publish ASSETS OUTPUT ...      writes what a resource server serves: OUTPUT/download/<kind>/ with md5.txt

An atlas is drawn as one SVG document that holds every sprite in its place, so that rsvg-convert rasterises it in one
go; every picture is then written again with rows that decode quickly (see STORED_PIXELS). A sprite's pivot and
nine-slice border are attributes of its own file's root: data-pivot="x y" (fractions from the lower-left corner, 0.5
0.5 when absent) and data-border="left bottom right top" (pixels, none when absent). A sprite whose root has
data-trim="true", a frame of an effect, is stored without the transparent pixels around it: the atlas is drawn once to
find them and once more without them, and the sprite table says how many columns and rows were cut on each side, so
that the game draws it in its whole frame as before.
"""

import argparse
import hashlib
import re
import struct
import subprocess
import sys
import tempfile
import zlib
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", XLINK)

# Transparent pixels between sprites, so that filtering never pulls in a neighbour.
PADDING = 2
# The widest an atlas is made; a narrower one is taken where it holds the same sprites in fewer pixels.
ATLAS_WIDTH = 1024
WIDTH_STEP = 16
# Pictures are stored with unfiltered rows, which decode several times faster than the rows that rsvg-convert
# filters for size, at about the same size once compressed; a big texture at least this big (a backdrop) is stored
# without compression too, so that the frame that first shows it no longer waits tens of milliseconds on inflating it.
# So is an atlas of the interface (one without trimmed frames): a page brought back after its icons were let go
# waits on them in its first frame, and the interface's atlases are some 12 MiB together. The atlases of effects, which
# hold most of the pixels and are shown a few at a time, are compressed.
STORED_PIXELS = 640 * 1136


class ContentError(Exception):
    """A fault in a source file, reported with the file's name."""


@dataclass
class Sprite:
    name: str
    root: ElementTree.Element
    width: int
    height: int
    pivot: tuple
    border: tuple
    trim: bool = False
    x: int = 0
    y: int = 0
    # Transparent columns and rows cut from the drawn frame: left, bottom, right, top.
    cut: tuple = (0, 0, 0, 0)


def numbers(text, count, source, attribute):
    values = text.split()
    try:
        parsed = tuple(float(v) for v in values)
    except ValueError:
        parsed = ()
    if len(parsed) != count:
        raise ContentError(f"{source}: {attribute} needs {count} numbers, not \"{text}\"")
    return parsed


def length(text, source, attribute):
    match = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", text or "")
    if not match:
        raise ContentError(f"{source}: the root needs a {attribute} in pixels, not \"{text}\"")
    return int(-(-float(match[1]) // 1))


def read_sprite(path, index):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{path}: {error}") from None
    if root.tag != f"{{{SVG}}}svg":
        raise ContentError(f"{path}: not an SVG document")
    width = length(root.get("width"), path, "width")
    height = length(root.get("height"), path, "height")
    if "viewBox" not in root.attrib:
        root.set("viewBox", f"0 0 {root.get('width')} {root.get('height')}")
    pivot = numbers(root.attrib.pop("data-pivot", "0.5 0.5"), 2, path, "data-pivot")
    border = numbers(root.attrib.pop("data-border", "0 0 0 0"), 4, path, "data-border")
    if border[0] + border[2] > width or border[1] + border[3] > height:
        raise ContentError(f"{path}: the border is wider than the sprite")
    trim = root.attrib.pop("data-trim", "false")
    if trim not in ("true", "false"):
        raise ContentError(f"{path}: data-trim is true or false, not \"{trim}\"")
    if trim == "true" and any(border):
        raise ContentError(f"{path}: a sprite with a border cannot be trimmed")
    rename_ids(root, f"s{index}-")
    return Sprite(path.stem, root, width, height, pivot, border, trim == "true")


def rename_ids(root, prefix):
    """Gives every id of one sprite a prefix of its own, because all sprites of an atlas share one document."""
    reference = re.compile(r"url\(#([^)]+)\)")
    for element in root.iter():
        for name, value in list(element.attrib.items()):
            if name == "id":
                element.set(name, prefix + value)
            elif name in ("href", f"{{{XLINK}}}href") and value.startswith("#"):
                element.set(name, "#" + prefix + value[1:])
            elif "url(#" in value:
                element.set(name, reference.sub(lambda m: f"url(#{prefix}{m[1]})", value))
        if element.tag == f"{{{SVG}}}style" and element.text:
            element.text = reference.sub(lambda m: f"url(#{prefix}{m[1]})", element.text)


def shelves(sprites, width):
    """Shelf packing, tallest first, into `width` columns. Returns the height used."""
    x = y = shelf = 0
    for sprite in sorted(sprites, key=lambda s: (-s.height, s.name)):
        if x + sprite.width + 2 * PADDING > width:
            x, y, shelf = 0, y + shelf, 0
        sprite.x, sprite.y = x + PADDING, y + PADDING
        x += sprite.width + 2 * PADDING
        shelf = max(shelf, sprite.height + 2 * PADDING)
    return y + shelf


def place(sprites):
    """Lays the sprites out on the width, up to ATLAS_WIDTH, that needs the fewest pixels (the narrower of equals).
    Returns the atlas's width and height."""
    widest = max(s.width for s in sprites) + 2 * PADDING
    widths = sorted({widest, *range(-(-widest // WIDTH_STEP) * WIDTH_STEP, ATLAS_WIDTH + 1, WIDTH_STEP)})
    best = min(((width, shelves(sprites, width)) for width in widths), key=lambda size: (size[0] * size[1], size[0]))
    shelves(sprites, best[0])
    return best


def png_chunks(data):
    """Each chunk of a PNG after its signature, as (offset, length of its contents, kind)."""
    at = 8
    while at + 8 <= len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield at, size, kind
        at += size + 12


def read_rows(data, source):
    """The width, height, bytes a pixel and unfiltered rows of an 8-bit RGB or RGBA PNG without interlacing, as
    rsvg-convert writes them."""
    width, height = png_size(data, source)
    channels = {2: 3, 6: 4}.get(data[25])
    if data[24] != 8 or channels is None or data[28] != 0:
        raise ContentError(f"{source}: not an 8-bit RGB or RGBA picture without interlacing")
    pixels = (data[at + 8:at + 8 + size] for at, size, kind in png_chunks(data) if kind == b"IDAT")
    raw = zlib.decompress(b"".join(pixels))
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise ContentError(f"{source}: its pixel data has the wrong length")
    rows, previous = [], bytearray(stride)
    step = channels
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(step, stride):
                row[i] = (row[i] + row[i - step]) & 255
        elif kind == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                row[i] = (row[i] + (((row[i - step] if i >= step else 0) + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a, b, c = (row[i - step], previous[i], previous[i - step]) if i >= step else (0, previous[i], 0)
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise ContentError(f"{source}: unknown row filter {kind}")
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def read_png(data, source):
    """The width, height and rows of an 8-bit RGBA PNG as rsvg-convert writes it, each row width * 4 bytes."""
    width, height, channels, rows = read_rows(data, source)
    if channels != 4:
        raise ContentError(f"{source}: not an 8-bit RGBA picture without interlacing")
    return width, height, rows


def fast_png(data, source, stored_from=None):
    """The PNG re-encoded for decoding speed: the same pixels and chunks, its rows unfiltered, its pixel data
    compressed at the fastest level, or not at all for a picture of `stored_from` pixels or more."""
    width, height, _, rows = read_rows(data, source)
    level = 0 if stored_from is not None and width * height >= stored_from else 1
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), level)
    kept, placed = [data[:8]], False
    for at, size, kind in png_chunks(data):
        if kind != b"IDAT":
            kept.append(data[at:at + size + 12])
        elif not placed:
            kept.append(struct.pack(">I", len(pixels)) + b"IDAT" + pixels +
                        struct.pack(">I", zlib.crc32(b"IDAT" + pixels) & 0xFFFFFFFF))
            placed = True
    return b"".join(kept)


def draw_texture(output, source, rsvg):
    """One big texture: the SVG drawn by rsvg-convert, stored for decoding speed."""
    output.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        drawn = Path(folder) / "drawn.png"
        subprocess.run([rsvg, "--format=png", "--output", str(drawn), str(source)], check=True)
        output.write_bytes(fast_png(drawn.read_bytes(), source, stored_from=STORED_PIXELS))


def opaque_bounds(alphas, sprite):
    """The smallest rectangle (left, top, right, bottom, exclusive) of the sprite's frame whose outside is wholly
    transparent, in the frame's pixels; one pixel at its middle for a frame that is wholly transparent."""
    left, top, right, bottom = sprite.width, sprite.height, 0, 0
    for y in range(sprite.height):
        row = alphas[sprite.y + y][sprite.x:sprite.x + sprite.width]
        kept = row.lstrip(b"\0")
        if not kept:
            continue
        left = min(left, len(row) - len(kept))
        right = max(right, len(row.rstrip(b"\0")))
        top = min(top, y)
        bottom = y + 1
    if right == 0:
        return sprite.width // 2, sprite.height // 2, sprite.width // 2 + 1, sprite.height // 2 + 1
    return left, top, right, bottom


def trim(sprites, width, height, rsvg):
    """Cuts each trimmed sprite down to the part of its frame that is not transparent, as drawn in the atlas."""
    with tempfile.TemporaryDirectory() as folder:
        drawn = Path(folder) / "whole.png"
        draw(sprites, width, height, drawn, rsvg)
        _, _, rows = read_png(drawn.read_bytes(), drawn)
    alphas = [row[3::4] for row in rows]
    for sprite in sprites:
        if not sprite.trim:
            continue
        left, top, right, bottom = opaque_bounds(alphas, sprite)
        sprite.cut = (left, sprite.height - bottom, sprite.width - right, top)
        # The frame's own drawing, seen through a window on the part that is kept.
        box = [float(v) for v in sprite.root.get("viewBox").replace(",", " ").split()]
        scale_x, scale_y = box[2] / sprite.width, box[3] / sprite.height
        sprite.root.set("viewBox", f"{box[0] + left * scale_x:g} {box[1] + top * scale_y:g} "
                                   f"{(right - left) * scale_x:g} {(bottom - top) * scale_y:g}")
        sprite.root.set("preserveAspectRatio", "none")
        sprite.width, sprite.height = right - left, bottom - top
        sprite.root.set("width", str(sprite.width))
        sprite.root.set("height", str(sprite.height))


def draw(sprites, width, height, png, rsvg):
    document = ElementTree.Element(f"{{{SVG}}}svg", width=str(width), height=str(height))
    for sprite in sprites:
        sprite.root.set("x", str(sprite.x))
        sprite.root.set("y", str(sprite.y))
        sprite.root.set("overflow", "hidden")
        document.append(sprite.root)
    drawing = png.with_suffix(".atlas.svg")
    ElementTree.ElementTree(document).write(drawing, encoding="utf-8", xml_declaration=True)
    try:
        subprocess.run([rsvg, "--format=png", "--output", str(png), str(drawing)], check=True)
    finally:
        drawing.unlink()


def pack_atlas(output, sources, rsvg):
    if not sources:
        raise ContentError(f"{output}: an atlas needs at least one sprite")
    sprites = [read_sprite(Path(path), i) for i, path in enumerate(sorted(sources, key=lambda p: Path(p).name))]
    names = [s.name.lower() for s in sprites]
    if len(set(names)) != len(names):
        raise ContentError(f"{output}: two sprites share a name when letter case is ignored")
    width, height = place(sprites)
    output.parent.mkdir(parents=True, exist_ok=True)
    if any(s.trim for s in sprites):
        trim(sprites, width, height, rsvg)
        width, height = place(sprites)
    draw(sprites, width, height, output.with_suffix(".png"), rsvg)
    picture = output.with_suffix(".png")
    interface = not any(s.trim for s in sprites)
    picture.write_bytes(fast_png(picture.read_bytes(), picture, stored_from=0 if interface else None))
    # A trimmed sprite's line goes on with the columns and rows cut from its frame; its pivot is a fraction of the
    # whole frame.
    lines = ["# name\tx\ty\twidth\theight\tpivot x\tpivot y\tborder left\tbottom\tright\ttop"
             "\t[cut left\tbottom\tright\ttop]"]
    for s in sprites:
        fields = [s.name, s.x, s.y, s.width, s.height, *s.pivot, *s.border] + (list(s.cut) if any(s.cut) else [])
        lines.append("\t".join(format_number(f) for f in fields))
    output.with_suffix(".sprites").write_text("\n".join(lines) + "\n", encoding="utf-8")


def format_number(value):
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


# The manifests describe each file as the resource server would publish it, so that a file is fetched only when its
# published form differs from the built-in one.

def png_size(data, source):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ContentError(f"{source}: not a PNG file")
    return struct.unpack(">II", data[16:24])


def published_texture(png, source):
    width, height = png_size(png, source)
    return struct.pack("<iiii", width, height, 0, 0) + png


def published_atlas(png, table, source):
    """The published atlas: a header, the picture, then a line a sprite with the fields of the published table."""
    width, height = png_size(png, source)
    lines = []
    for line in table.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, x, y, w, h, px, py, left, bottom, right, top, *cut = line.split("\t")
        # The published rectangle counts rows from the picture's bottom edge; the cut of a trimmed frame follows.
        flipped = format_number(float(height) - float(y) - float(h))
        lines.append("\t".join(["sprite", "0", "0", "0", name, x, flipped, w, h, px, py, "0", left, bottom, right, top,
                                *cut]))
    text = ("\n".join(lines) + "\n").encode("utf-8")
    return struct.pack("<iiii", width, height, len(png), 0) + png + text


def manifest(version, app_version, cells):
    lines = [str(version), app_version]
    for path, data in cells:
        lines.append(f"{path}\t{hashlib.md5(data).hexdigest()}\t{len(data)}\t0")
    return "\n".join(lines) + "\n"


def published_kinds(assets):
    """The published files of the three kinds, as (packed folder, server folder, [(manifest path, bytes)])."""
    textures = []
    for png in sorted((assets / "textures").rglob("*.png")):
        name = png.relative_to(assets / "textures").with_suffix("").as_posix()
        textures.append((name + ".txt", published_texture(png.read_bytes(), png)))
    atlases = []
    # Effect atlases are nested: the atlas skill_release/release-1 keeps its path.
    for table in sorted((assets / "atlas").rglob("*.sprites")):
        png = table.with_suffix(".png")
        name = table.relative_to(assets / "atlas").with_suffix("").as_posix()
        atlases.append((name + ".txt", published_atlas(png.read_bytes(), table.read_text("utf-8"), png)))
    # Data tables are published as they are packed.
    tables = [(t.name, t.read_bytes()) for t in sorted((assets / "Dict").glob("dict_*.txt"))]
    return (("Dict", "txt", tables), ("textures", "texture", textures), ("atlas", "atlas", atlases))


def write_manifests(assets, version, app_version):
    for folder, _, cells in published_kinds(assets):
        (assets / folder).mkdir(parents=True, exist_ok=True)
        (assets / folder / "md5.txt").write_text(manifest(version, app_version, cells), encoding="utf-8")


def publish(assets, output, version, app_version):
    """Writes each published file under its manifest path, beside the kind's manifest, as the server serves them."""
    for _, kind, cells in published_kinds(assets):
        folder = output / "download" / kind
        for path, data in cells:
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_bytes(data)
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "md5.txt").write_text(manifest(version, app_version, cells), encoding="utf-8")


def prune(assets, expected):
    """Removes packed files whose source is gone, so that the store never serves them."""
    keep = {Path(line).resolve() for line in expected.read_text("utf-8").splitlines() if line}
    keep |= {(assets / folder / "md5.txt").resolve() for folder in ("Dict", "textures", "atlas")}
    for file in sorted(assets.rglob("*")):
        if file.is_file() and file.resolve() not in keep:
            file.unlink()


def check_names(assets):
    """The store ignores letter case and extensions within a kind: two files that would answer to one path clash."""
    kinds = {".xml": "text", ".txt": "text", ".json": "text", ".bytes": "text", ".png": "image", ".jpg": "image",
             ".jpeg": "image", ".wav": "sound", ".ogg": "sound", ".sprites": "atlas"}
    seen = {}
    for file in sorted(assets.rglob("*")):
        kind = kinds.get(file.suffix.lower())
        if not kind or not file.is_file():
            continue
        key = (kind, file.relative_to(assets).with_suffix("").as_posix().lower())
        if key in seen:
            raise ContentError(f"{file} and {seen[key]} answer to the same asset path")
        seen[key] = file


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    atlas = commands.add_parser("atlas", help="packs the sprites into one atlas")
    atlas.add_argument("output", type=Path, help="the atlas's packed path without extension")
    atlas.add_argument("sprites", nargs="+")
    atlas.add_argument("--rsvg", default="rsvg-convert")
    texture = commands.add_parser("texture", help="draws one big texture")
    texture.add_argument("output", type=Path, help="the texture's packed PNG")
    texture.add_argument("source", type=Path, help="its SVG")
    texture.add_argument("--rsvg", default="rsvg-convert")
    manifests = commands.add_parser("manifests", help="prunes the packed folder and writes the built-in manifests")
    manifests.add_argument("assets", type=Path)
    manifests.add_argument("expected", type=Path, help="a file that lists every packed file, one a line")
    manifests.add_argument("--version", type=int, required=True)
    manifests.add_argument("--app-version", required=True)
    published = commands.add_parser("publish", help="writes the downloads that a resource server publishes")
    published.add_argument("assets", type=Path)
    published.add_argument("output", type=Path)
    published.add_argument("--version", type=int, required=True)
    published.add_argument("--app-version", required=True)
    arguments = parser.parse_args()
    try:
        if arguments.command == "atlas":
            pack_atlas(arguments.output, arguments.sprites, arguments.rsvg)
        elif arguments.command == "texture":
            draw_texture(arguments.output, arguments.source, arguments.rsvg)
        elif arguments.command == "publish":
            publish(arguments.assets, arguments.output, arguments.version, arguments.app_version)
        else:
            prune(arguments.assets, arguments.expected)
            check_names(arguments.assets)
            write_manifests(arguments.assets, arguments.version, arguments.app_version)
    except (ContentError, subprocess.CalledProcessError, OSError) as error:
        sys.exit(f"pack.py: {error}")


if __name__ == "__main__":
    main()
