#!/usr/bin/env python3
"""Computes the tables that are curves rather than lists of named things, each from its formula, as table sources
in the same tab-separated form as the hand-written ones beside this file. The build packs them like the others.

  curves.py --list     prints the file names it writes
  curves.py OUTDIR     writes them
"""

import argparse
from pathlib import Path

MAX_PLAYER_LEVEL = 100
MAX_HERO_LEVEL = 100
# A hero skill rises to its hero, who ends one level past the last level row.
MAX_SKILL_LEVEL = MAX_HERO_LEVEL + 1
QUALITIES = range(10, 16)
TOP_STAR = 6


def player_level():
    """Experience to leave each player level: slow at first, steepening towards the cap."""
    rows = [["id", "level", "quality", "exp"]]
    for level in range(1, MAX_PLAYER_LEVEL + 1):
        rows.append([level, level, 0, round(60 * level ** 1.75 + 40 * level)])
    return rows


def hero_level():
    """Experience a hero needs to leave each level; better heroes need a little more."""
    rows = [["id", "level", "quality", "exp"]]
    for quality in QUALITIES:
        factor = 1 + 0.08 * (quality - 10)
        for level in range(1, MAX_HERO_LEVEL + 1):
            rows.append([quality * 1000 + level, level, quality, round((40 * level ** 1.6 + 60) * factor)])
    return rows


def hero_star():
    """Fragments and coins for each star-up from star 1; the top star has a row too, read by the red dots."""
    fragments = {1: 10, 2: 20, 3: 40, 4: 80, 5: 120, 6: 160}
    rows = [["id", "star", "quality", "suipian", "cost_coin"]]
    for quality in QUALITIES:
        for star in range(1, TOP_STAR + 1):
            rows.append([quality * 100 + star, star, quality, fragments[star],
                         round(5000 * star * (1 + 0.25 * (quality - 10)))])
    return rows


def skill_level():
    """Skill points and coins to raise a skill from each level to the next."""
    rows = [["id", "level", "cost_point", "cost_coin"]]
    for level in range(1, MAX_SKILL_LEVEL + 1):
        rows.append([level, level, 1 + level // 10, 200 * level + 20 * level * level])
    return rows


def dual_cultivation():
    """Daily dual cultivations with a companion and what each gives, by player level."""
    rows = [["id", "level", "count", "exp", "coin"]]
    # A player can stand one level past the last level row.
    for level in range(1, MAX_PLAYER_LEVEL + 2):
        rows.append([level, level, 3 + level // 20, 30 + 12 * level, 500 + 150 * level])
    return rows


def coin_purchase():
    """The daily exchange of spirit stones for coins: each exchange of the day costs more and gives a little more;
    the later ones need a higher membership level."""
    rows = [["id", "vip", "ruby", "coin"]]
    for count in range(0, 20):
        rows.append([count, count // 4, 20 + 10 * count, 20000 + 2000 * count])
    return rows


TABLES = {
    "dict_player_level.tsv": player_level,
    "dict_hero_hero_lev.tsv": hero_level,
    "dict_hero_hero_star.tsv": hero_star,
    "dict_hero_skill_lev.tsv": skill_level,
    "dict_player_shuangxiu.tsv": dual_cultivation,
    "dict_recharge_buy_coin.tsv": coin_purchase,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("outdir", nargs="?", type=Path)
    parser.add_argument("--list", action="store_true")
    arguments = parser.parse_args()
    if arguments.list:
        print("\n".join(TABLES))
        return
    if not arguments.outdir:
        parser.error("OUTDIR or --list is needed")
    arguments.outdir.mkdir(parents=True, exist_ok=True)
    for name, table in TABLES.items():
        text = "\n".join("\t".join(str(cell) for cell in row) for row in table()) + "\n"
        (arguments.outdir / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
