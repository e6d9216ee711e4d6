#!/usr/bin/env python3
"""Fails when a folder includes one that is not below it, or a library that belongs to the engine."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

RANKS = {
    "base": 0,
    "engine": 1,
    "data": 1,
    "protocol": 1,
    "app": 2,
    "resources": 3,
    "ui": 4,
    "net": 5,
    "model": 6,
    "platform": 7,
    "battle": 8,
    "guide": 9,
    "screens": 10,
    "login": 11,
    "startup": 12,
}

# Folders that may include less than their rank allows.
CONFINED = {
    "src/battle/sim/": ("base/", "data/", "battle/sim/"),
    "server/": ("base/", "data/", "protocol/", "server/"),
}

ENGINE_LIBRARIES = re.compile(r"SDL|ft2build|freetype/|curl/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def fault_of(source, header, quoted):
    """Says why `source` must not include `header`, or gives None."""
    target = header.split("/")[0]
    if not quoted and target not in RANKS:
        if ENGINE_LIBRARIES.match(header) and not source.startswith("src/engine/"):
            return "only the engine includes this library"
        return None
    for folder, allowed in CONFINED.items():
        if source.startswith(folder):
            return None if header.startswith(allowed) else f"{folder} stands on {', '.join(allowed)} alone"
    layer = source.split("/")[1]
    if layer not in RANKS:
        return f"{layer} has no rank in {Path(__file__).name}"
    if target not in RANKS or ".." in header:
        return "includes are written from src/, starting with a layer"
    if target != layer and RANKS[target] >= RANKS[layer]:
        return f"{target} is not below {layer}"
    return None


def find_faults():
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("server/**/*")]):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(ROOT).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if include and (fault := fault_of(source, include[2], include[1] == '"')):
                yield f"{source}:{number}: {include[2]}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or 0)
