"""The command line shared by the generators: `python3 SCRIPT OUTDIR` writes one SVG per asset under OUTDIR, in the
folders of the packed layout (atlas/<Atlas>/<sprite>.svg, textures/<Folder>/<name>.svg)."""

import sys
from pathlib import Path

from .svg import document


class Writer:
    def __init__(self, root):
        self.root = Path(root)
        self.count = 0

    def write(self, relative, width, height, body, root_attributes=""):
        target = self.root / (relative + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(document(width, height, body, root_attributes), encoding="utf-8")
        self.count += 1


def run(generate, usage):
    """Calls `generate(writer)` for the folder named on the command line."""
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(f"usage: {Path(sys.argv[0]).name} OUTDIR\n{usage}")
    writer = Writer(sys.argv[1])
    generate(writer)
    print(f"{Path(sys.argv[0]).name}: {writer.count} pictures in {writer.root}")
