#!/usr/bin/env python3
"""Runs every art generator, rasterises all their pictures and the hand-drawn ones in parallel at the size the game
draws them, and lays the results out on contact sheets, one for each folder of pictures, so that the whole art can be
looked over.

  contact_sheet.py WORKDIR [--jobs N] [--only FOLDER...]

WORKDIR/svg receives the generated SVG, WORKDIR/png the rasterised pictures, WORKDIR/sheets the contact sheets.
The times it prints are those of the parallel rasterisation, the part of the asset build that costs.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
SHEET_WIDTH = 1800
LABEL = 22


def generate(svg_root, only):
    """Writes the generated pictures and copies the hand-drawn ones (atlas/ and textures/ here) beside them."""
    for script in sorted(HERE.glob("draw_*.py")):
        subprocess.run([sys.executable, str(script), str(svg_root)], check=True)
    for folder in ("atlas", "textures"):
        for drawn in (HERE / folder).rglob("*.svg"):
            target = svg_root / drawn.relative_to(HERE)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(drawn, target)
    sources = sorted(svg_root.rglob("*.svg"))
    if only:
        sources = [s for s in sources if any(part in s.relative_to(svg_root).as_posix() for part in only)]
    return sources


def rasterise(sources, svg_root, png_root, jobs):
    def one(source):
        target = png_root / source.relative_to(svg_root).with_suffix(".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        start = time.monotonic()
        subprocess.run(["rsvg-convert", "--format=png", "--output", str(target), str(source)], check=True)
        return target, time.monotonic() - start

    start = time.monotonic()
    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(one, sources))
    wall = time.monotonic() - start
    slowest = sorted(results, key=lambda r: -r[1])[:5]
    print(f"rasterised {len(results)} pictures in {wall:.1f} s on {jobs} workers "
          f"({sum(r[1] for r in results):.1f} s of work)")
    for target, seconds in slowest:
        print(f"  slowest: {target.relative_to(png_root)} {seconds:.2f} s")
    return [r[0] for r in results]


def png_size(path):
    data = path.read_bytes()[16:24]
    return int.from_bytes(data[:4], "big"), int.from_bytes(data[4:], "big")


def sheet(folder, pictures, target):
    """One sheet: the pictures of one folder in rows on a mid-grey ground (so that both pale and dark art read),
    each labelled with its name."""
    sizes = [png_size(p) for p in pictures]
    scale = 1.0
    widest = max(w for w, _ in sizes)
    frames = all(re.fullmatch(r"f\d\d", p.stem) for p in pictures)
    limit = 150 if frames else 240
    if widest > limit:
        scale = limit / widest
    gap = 14
    x = y = gap
    row_height = 0
    cells = []
    previous = None
    for picture, (w, h) in zip(pictures, sizes):
        w, h = w * scale, h * scale
        # Room for the label too, at about 8 px a character of the 14 px font.
        room = max(w, 8 * len(label(picture)))
        # The frames of each effect start a row of their own.
        if x + room + gap > SHEET_WIDTH or (frames and previous not in (None, picture.parent)):
            x, y = gap, y + row_height + LABEL + gap
            row_height = 0
        previous = picture.parent
        cells.append((picture, x, y, w, h))
        x += room + gap
        row_height = max(row_height, h)
    height = int(y + row_height + LABEL + gap)
    body = [f'<rect width="{SHEET_WIDTH}" height="{height}" fill="#8C8A84"/>',
            f'<rect width="{SHEET_WIDTH}" height="{height}" fill="#F1E7D0" opacity="0.35"/>']
    for picture, x, y, w, h in cells:
        # The drawing lies above the pictures: rsvg-convert reads images only from its own folder and below.
        href = escape(picture.relative_to(target.parent.parent).as_posix())
        body.append(f'<image x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" href="{href}"/>')
        body.append(f'<text x="{x:.0f}" y="{y + h + 16:.0f}" font-size="14" font-family="LXGW WenKai" '
                    f'fill="#101418">{escape(label(picture))}</text>')
    document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height}">' + "".join(body) +
                "</svg>")
    drawing = target.parent.parent / f"{target.stem}.sheet.svg"
    drawing.write_text(document, encoding="utf-8")
    subprocess.run(["rsvg-convert", "--format=png", "--output", str(target), str(drawing)], check=True)
    drawing.unlink()


def label(picture):
    if re.fullmatch(r"f\d\d", picture.stem):
        return f"{picture.parent.name} {picture.stem}"
    return picture.stem


def sheet_name(folder, png_root):
    """Effect frames are grouped by their kind (all skill releases on one sheet), other pictures by folder."""
    relative = folder.relative_to(png_root)
    if any(re.fullmatch(r"f\d\d", p.stem) for p in folder.glob("*.png")):
        relative = relative.parent
    return relative.as_posix().replace("/", "-")


def natural(path):
    """Orders hero-2 before hero-10."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", path.name)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("workdir", type=Path)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--only", nargs="*", default=[], help="rasterise only paths containing one of these texts")
    arguments = parser.parse_args()
    svg_root, png_root, sheet_root = (arguments.workdir / n for n in ("svg", "png", "sheets"))
    sheet_root.mkdir(parents=True, exist_ok=True)
    sources = generate(svg_root, arguments.only)
    pictures = rasterise(sources, svg_root, png_root, arguments.jobs)
    sheets = {}
    for picture in pictures:
        sheets.setdefault(sheet_name(picture.parent, png_root), []).append(picture)
    for name, members in sorted(sheets.items()):
        members.sort(key=lambda p: (natural(p.parent), natural(p)))
        sheet(name, members, sheet_root / f"{name}.png")
    print(f"sheets in {sheet_root}")


if __name__ == "__main__":
    main()
