#!/usr/bin/env python3
"""Tests of the content packer: atlases, the published forms behind the manifests, pruning and name clashes."""

import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

import pack

SPRITE = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" {extra}>
  <defs><linearGradient id="fill"><stop offset="0" stop-color="{colour}"/></linearGradient></defs>
  <rect width="{w}" height="{h}" fill="url(#fill)"/>
</svg>
"""


def idat(png):
    """The PNG's pixel data, as its chunks hold it."""
    return b"".join(png[at + 8:at + 8 + size] for at, size, kind in pack.png_chunks(png) if kind == b"IDAT")


class PackerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.rsvg = shutil.which("rsvg-convert")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def sprite(self, name, w, h, colour="#ff0000", extra=""):
        path = self.folder / "art" / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(SPRITE.format(w=w, h=h, colour=colour, extra=extra), encoding="utf-8")
        return str(path)

    def test_an_atlas_keeps_each_sprite_in_its_own_place_with_its_own_ids(self):
        sprites = [self.sprite("b_button", 40, 20, "#00ff00", 'data-border="8 4 8 4" data-pivot="0 1"'),
                   self.sprite("a_icon", 30, 30, "#0000ff")]
        output = self.folder / "out" / "Kit"
        pack.pack_atlas(output, sprites, self.rsvg)
        lines = [line.split("\t") for line in output.with_suffix(".sprites").read_text().splitlines()[1:]]
        self.assertEqual([fields[0] for fields in lines], ["a_icon", "b_button"])
        button = lines[1]
        self.assertEqual(button[3:5], ["40", "20"])
        self.assertEqual(button[5:], ["0", "1", "8", "4", "8", "4"])
        areas = [tuple(int(v) for v in fields[1:5]) for fields in lines]
        (ax, ay, aw, ah), (bx, by, bw, bh) = areas
        self.assertTrue(ax + aw + pack.PADDING <= bx or bx + bw + pack.PADDING <= ax or
                        ay + ah + pack.PADDING <= by or by + bh + pack.PADDING <= ay, areas)
        png = output.with_suffix(".png").read_bytes()
        width, height = pack.png_size(png, "atlas")
        self.assertGreaterEqual(width, max(ax + aw, bx + bw))
        self.assertGreaterEqual(height, max(ay + ah, by + bh))
        self.assertFalse(output.with_suffix(".atlas.svg").exists())

    def test_faulty_sprites_are_reported_with_their_file(self):
        cases = {
            "wide_border": 'data-border="30 0 30 0"',
            "bad_pivot": 'data-pivot="middle"',
        }
        for name, extra in cases.items():
            with self.subTest(name):
                path = self.sprite(name, 40, 20, extra=extra)
                with self.assertRaisesRegex(pack.ContentError, name):
                    pack.pack_atlas(self.folder / "out" / "Bad", [path], self.rsvg)
        clash = [self.sprite("Same", 4, 4), str(self.folder / "other" / "same.svg")]
        Path(clash[1]).parent.mkdir()
        shutil.copy(clash[0], clash[1])
        with self.assertRaisesRegex(pack.ContentError, "share a name"):
            pack.pack_atlas(self.folder / "out" / "Clash", clash, self.rsvg)

    def test_a_trimmed_frame_keeps_only_its_drawn_pixels_and_says_what_was_cut(self):
        # A 50x40 frame that draws a 12x10 block 6 columns from its left and 8 rows from its top, and one that draws
        # nothing at all.
        block = ('<svg xmlns="http://www.w3.org/2000/svg" width="50" height="40" data-trim="true" data-pivot="0.5 0">'
                 '<rect x="6" y="8" width="12" height="10" fill="#336699"/></svg>')
        paths = [self.folder / "art" / "f00.svg", self.folder / "art" / "f01.svg"]
        paths[0].parent.mkdir(parents=True)
        paths[0].write_text(block)
        paths[1].write_text(block.replace('fill="#336699"', 'fill="none"'))
        output = self.folder / "out" / "Fx"
        pack.pack_atlas(output, [str(p) for p in paths], self.rsvg)
        lines = {f[0]: f for f in (l.split("\t") for l in output.with_suffix(".sprites").read_text().splitlines()[1:])}
        drawn, empty = lines["f00"], lines["f01"]
        self.assertEqual(drawn[3:5], ["12", "10"])
        self.assertEqual(drawn[5:7], ["0.5", "0"])
        self.assertEqual(drawn[11:], ["6", "22", "32", "8"])
        self.assertEqual(empty[3:5], ["1", "1"])
        self.assertEqual(int(empty[3]) + int(empty[11]) + int(empty[13]), 50)
        self.assertEqual(int(empty[4]) + int(empty[12]) + int(empty[14]), 40)
        width, height, rows = pack.read_png(output.with_suffix(".png").read_bytes(), "atlas")
        self.assertLess(width * height, 50 * 40)
        x, y = int(drawn[1]), int(drawn[2])
        kept = [rows[y + row][x * 4:(x + 12) * 4] for row in range(10)]
        self.assertEqual(kept, [bytes([0x33, 0x66, 0x99, 0xFF]) * 12] * 10)
        self.assertEqual(rows[int(empty[2])][int(empty[1]) * 4 + 3], 0)
        # The published table carries the cut behind the border.
        published = pack.published_atlas(output.with_suffix(".png").read_bytes(),
                                         output.with_suffix(".sprites").read_text(), "atlas")
        text = published[16 + len(output.with_suffix(".png").read_bytes()):].decode()
        first = next(line.split("\t") for line in text.splitlines() if line.split("\t")[4] == "f00")
        self.assertEqual(first[16:], ["6", "22", "32", "8"])

    def test_a_texture_is_stored_with_its_pixels_in_unfiltered_rows_and_a_big_one_uncompressed(self):
        source = self.folder / "art" / "sky.svg"
        source.parent.mkdir(parents=True)
        source.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">'
                          '<linearGradient id="g"><stop offset="0" stop-color="#123456"/>'
                          '<stop offset="1" stop-color="#fedcba" stop-opacity="0.5"/></linearGradient>'
                          '<circle cx="20" cy="15" r="14" fill="url(#g)"/></svg>')
        drawn = self.folder / "drawn.png"
        subprocess.run([self.rsvg, "--format=png", "--output", str(drawn), str(source)], check=True)
        expected = pack.read_rows(drawn.read_bytes(), drawn)
        self.addCleanup(setattr, pack, "STORED_PIXELS", pack.STORED_PIXELS)
        for stored_from, stored in ((10 ** 9, False), (40 * 30, True)):
            with self.subTest(stored=stored):
                pack.STORED_PIXELS = stored_from
                output = self.folder / "out" / "sky.png"
                pack.draw_texture(output, source, self.rsvg)
                data = output.read_bytes()
                self.assertEqual(pack.read_rows(data, output), expected)
                width, height, channels, _ = expected
                raw = zlib.decompress(idat(data))
                self.assertEqual([raw[y * (width * channels + 1)] for y in range(height)], [0] * height)
                self.assertEqual(len(idat(data)) > len(raw), stored)

    def test_an_interface_atlas_is_stored_uncompressed_and_an_effects_atlas_compressed(self):
        for name, extra, stored in (("Icons", "", True), ("Effect", 'data-trim="true"', False)):
            with self.subTest(atlas=name):
                output = self.folder / "out" / name
                pack.pack_atlas(output, [self.sprite(f"{name}-a", 40, 20, extra=extra)], self.rsvg)
                data = output.with_suffix(".png").read_bytes()
                self.assertEqual(len(idat(data)) > len(zlib.decompress(idat(data))), stored)

    def test_a_sliced_sprite_cannot_be_trimmed(self):
        path = self.sprite("both", 40, 20, extra='data-border="4 4 4 4" data-trim="true"')
        with self.assertRaisesRegex(pack.ContentError, "both.*cannot be trimmed"):
            pack.pack_atlas(self.folder / "out" / "Bad", [path], self.rsvg)

    def test_an_atlas_takes_the_width_that_needs_fewest_pixels(self):
        sprites = [self.sprite(f"s{i}", 96, 48) for i in range(6)]
        output = self.folder / "out" / "Row"
        pack.pack_atlas(output, sprites, self.rsvg)
        width, height = pack.png_size(output.with_suffix(".png").read_bytes(), "atlas")
        self.assertLessEqual(width * height, 6 * 100 * 52)

    def test_the_published_atlas_counts_rows_from_the_bottom(self):
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + struct.pack(">II", 64, 32) + b"rest"
        table = "# header\nframe\t4\t2\t10\t8\t0.5\t0.5\t1\t2\t3\t4\n"
        published = pack.published_atlas(png, table, "atlas")
        self.assertEqual(struct.unpack("<iiii", published[:16]), (64, 32, len(png), 0))
        self.assertEqual(published[16:16 + len(png)], png)
        fields = published[16 + len(png):].decode().strip().split("\t")
        self.assertEqual(len(fields), 16)
        self.assertEqual(fields[4:11], ["frame", "4", "22", "10", "8", "0.5", "0.5"])
        self.assertEqual(fields[12:], ["1", "2", "3", "4"])

    def test_manifests_list_each_published_file_and_stale_files_go(self):
        assets = self.folder / "assets"
        (assets / "textures" / "UI").mkdir(parents=True)
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + struct.pack(">II", 2, 3)
        (assets / "textures" / "UI" / "Paper.png").write_bytes(png)
        (assets / "ui").mkdir()
        (assets / "ui" / "Old.xml").write_text("<Page/>")
        expected = self.folder / "expected.txt"
        expected.write_text(str(assets / "textures" / "UI" / "Paper.png") + "\n")
        pack.prune(assets, expected)
        self.assertFalse((assets / "ui" / "Old.xml").exists())
        pack.write_manifests(assets, 3, "14")
        lines = (assets / "textures" / "md5.txt").read_text().splitlines()
        self.assertEqual(lines[:2], ["3", "14"])
        path, digest, size, level = lines[2].split("\t")
        self.assertEqual((path, size, level), ("UI/Paper.txt", str(16 + len(png)), "0"))
        self.assertEqual(len(digest), 32)
        self.assertEqual((assets / "Dict" / "md5.txt").read_text(), "3\n14\n")

    def test_publishing_writes_each_file_under_its_manifest_path_as_the_manifest_describes_it(self):
        assets = self.folder / "assets"
        (assets / "textures" / "UI").mkdir(parents=True)
        png = b"\x89PNG\r\n\x1a\n" + b"\0\0\0\x0dIHDR" + struct.pack(">II", 2, 3)
        (assets / "textures" / "UI" / "Paper.png").write_bytes(png)
        (assets / "Dict").mkdir()
        (assets / "Dict" / "dict_good.txt").write_bytes(b"rows")
        output = self.folder / "published"
        pack.publish(assets, output, 4, "14")
        texture = (output / "download" / "texture" / "UI" / "Paper.txt").read_bytes()
        self.assertEqual(texture, struct.pack("<iiii", 2, 3, 0, 0) + png)
        self.assertEqual((output / "download" / "txt" / "dict_good.txt").read_bytes(), b"rows")
        cells = [line.split("\t") for line in (output / "download" / "txt" / "md5.txt").read_text().splitlines()[2:]]
        self.assertEqual(cells, [["dict_good.txt", pack.hashlib.md5(b"rows").hexdigest(), "4", "0"]])
        self.assertEqual((output / "download" / "atlas" / "md5.txt").read_text(), "4\n14\n")

    def test_two_files_that_answer_to_one_path_clash(self):
        assets = self.folder / "assets"
        (assets / "ui").mkdir(parents=True)
        (assets / "ui" / "Box.xml").write_text("a")
        (assets / "ui" / "box.txt").write_text("b")
        with self.assertRaisesRegex(pack.ContentError, "same asset path"):
            pack.check_names(assets)


if __name__ == "__main__":
    unittest.main()
