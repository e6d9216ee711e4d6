#!/usr/bin/env python3
"""Packs the game's readable content for the asset store. The build runs one step a product, so that a change to a
source file rebuilds only what comes from it:

  pack.py atlas OUTPUT SPRITE.svg...   one atlas: OUTPUT.png and its sprite table OUTPUT.sprites
  pack.py manifests ASSETS LIST ...    drops what LIST does not name, then writes the three built-in manifests
  pack.py publish ASSETS OUTPUT ...    writes what a resource server serves: OUTPUT/download/<kind>/ with md5.txt

An atlas is drawn as one SVG document that holds every sprite in its place, so that rsvg-convert rasterises it in one
go and no picture is ever decoded here. A sprite's pivot and nine-slice border are attributes of its own file's root:
data-pivot="x y" (fractions from the lower-left corner, 0.5 0.5 when absent) and data-border="left bottom right top"
(pixels, none when absent).
"""

import argparse
import hashlib
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", XLINK)

# Transparent pixels between sprites, so that filtering never pulls in a neighbour.
PADDING = 2
ATLAS_WIDTH = 1024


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
    x: int = 0
    y: int = 0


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
    rename_ids(root, f"s{index}-")
    return Sprite(path.stem, root, width, height, pivot, border)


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


def place(sprites):
    """Shelf packing, tallest first. Returns the atlas height."""
    widest = max(s.width for s in sprites) + 2 * PADDING
    width = max(ATLAS_WIDTH, widest)
    x = y = shelf = 0
    for sprite in sorted(sprites, key=lambda s: (-s.height, s.name)):
        if x + sprite.width + 2 * PADDING > width:
            x, y, shelf = 0, y + shelf, 0
        sprite.x, sprite.y = x + PADDING, y + PADDING
        x += sprite.width + 2 * PADDING
        shelf = max(shelf, sprite.height + 2 * PADDING)
    return width, y + shelf


def pack_atlas(output, sources, rsvg):
    if not sources:
        raise ContentError(f"{output}: an atlas needs at least one sprite")
    sprites = [read_sprite(Path(path), i) for i, path in enumerate(sorted(sources, key=lambda p: Path(p).name))]
    names = [s.name.lower() for s in sprites]
    if len(set(names)) != len(names):
        raise ContentError(f"{output}: two sprites share a name when letter case is ignored")
    width, height = place(sprites)
    document = ElementTree.Element(f"{{{SVG}}}svg", width=str(width), height=str(height))
    for sprite in sprites:
        sprite.root.set("x", str(sprite.x))
        sprite.root.set("y", str(sprite.y))
        sprite.root.set("overflow", "hidden")
        document.append(sprite.root)
    output.parent.mkdir(parents=True, exist_ok=True)
    drawing = output.with_suffix(".atlas.svg")
    ElementTree.ElementTree(document).write(drawing, encoding="utf-8", xml_declaration=True)
    subprocess.run([rsvg, "--format=png", "--output", str(output.with_suffix(".png")), str(drawing)], check=True)
    drawing.unlink()
    lines = ["# name\tx\ty\twidth\theight\tpivot x\tpivot y\tborder left\tbottom\tright\ttop"]
    for s in sprites:
        fields = [s.name, s.x, s.y, s.width, s.height, *s.pivot, *s.border]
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
        name, x, y, w, h, px, py, left, bottom, right, top = line.split("\t")
        # The published rectangle counts rows from the picture's bottom edge.
        flipped = format_number(float(height) - float(y) - float(h))
        lines.append("\t".join(["sprite", "0", "0", "0", name, x, flipped, w, h, px, py, "0", left, bottom, right, top]))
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
