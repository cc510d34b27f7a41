"""Bakes small folders of art and scores with the real tools and checks what comes out."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts/bake"))

from art import bake_art
from atlas import MARGIN, PAGE_SIDE, pack
from audio import bake_audio
from common import BakeError, Cache

SQUARE = '<svg width="{size}" height="{size}"><params size="20"/><rect width="{size}" height="{size}" fill="{paint}"/></svg>'
SCORE = "X:1\nT:Test\n% bake: {}\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\n{}\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "baked"

    def bake(self, step, files):
        sources = Path(tempfile.mkdtemp(dir=self.folder))
        for name, text in files.items():
            (sources / name).parent.mkdir(parents=True, exist_ok=True)
            (sources / name).write_text(text)
        step(sources, self.output, Cache(self.folder / "cache"))

    def sprite(self, name):
        """The sprite's entry, its page's file name and its pixels."""
        index = json.loads((self.output / "sprites.json").read_text())
        entry = index["sprites"][name]
        file = index["pages"][entry["page"]]["file"]
        x, y, width, height = entry["rect"]
        with Image.open(self.output / file) as page:
            return entry, file, page.convert("RGBA").crop((x, y, x + width, y + height))

    def samples(self, name):
        raw = subprocess.check_output(["sox", self.output / f"audio/{name}.ogg", "-c1", "-t", "f32", "-"])
        return struct.unpack(f"{len(raw) // 4}f", raw)

    def test_rows_make_variants_and_large_opaque_ones_become_jpeg_pages(self):
        self.bake(bake_art, {
            "ui/square.part.svg": SQUARE,
            "ui/all.sprites": '@square paint\nred #ff0000 border="1 2 3 4"\nblue #0000ff size=40\nwall #00ff00 size=500'})
        entry, file, pixels = self.sprite("red")
        self.assertEqual((entry["size"], entry["border"], file), ([20, 20], [1, 2, 3, 4], "art/ui_0.png"))
        self.assertEqual(pixels.getcolors(), [(30 * 30, (255, 0, 0, 255))])
        self.assertEqual(self.sprite("blue")[2].getcolors(), [(60 * 60, (0, 0, 255, 255))])
        self.assertEqual(self.sprite("wall")[1], "art/ui-wall.jpg")

    def test_a_changed_part_remakes_its_users_and_stale_pages_go(self):
        user = '<svg width="40" height="20"><part name="square" paint="#ff0000"/></svg>'
        self.bake(bake_art, {"ui/square.part.svg": SQUARE, "ui/user.svg": user, "old/other.svg": user})
        self.assertEqual(self.sprite("user")[2].getpixel((31, 5)), (255, 0, 0, 0), "colour is bled past the edge")
        self.bake(bake_art, {"ui/square.part.svg": SQUARE.replace('"20"', '"30"'), "ui/user.svg": user})
        self.assertEqual(self.sprite("user")[2].getpixel((31, 5)), (255, 0, 0, 255))
        self.assertEqual([page.name for page in (self.output / "art").iterdir()], ["ui_0.png"])

    def test_packed_sprites_stay_apart_and_on_their_pages(self):
        sizes = {f"s{n}": (37 * n % 600 + 1, 91 * n % 500 + 1) for n in range(150)}
        pages = pack(sizes)
        self.assertCountEqual([name for page in pages for name in page.rects], sizes)
        for page in pages:
            self.assertLessEqual(max(page.size()), PAGE_SIDE)
            covered = Image.new("1", page.size())
            for x, y, width, height in page.rects.values():
                box = (x - MARGIN, y - MARGIN, x + width + MARGIN, y + height + MARGIN)
                self.assertIsNone(covered.crop(box).getbbox())
                covered.paste(1, box)

    def test_faults_name_their_file(self):
        def drawing(body):
            return f'<svg width="8" height="8">{body}</svg>'

        cases = [
            (bake_art, {"a/x.svg": drawing(""), "b/x.svg": drawing("")}, r"b/x.svg.*already used by .*a/x.svg"),
            (bake_art, {"a/x.svg": drawing('<icon name="no-such" size="8"/>')}, r"a/x.svg: there is no icon 'no-such'"),
            (bake_art, {"a/x.svg": drawing('<part name="x"/>')}, r"a/x.svg.*includes itself"),
            (bake_art, {"a/x.svg": drawing('<g id="{a.b}"/>')}, r"a/x.svg.*only arithmetic"),
            (bake_art, {"a/x.svg": "<svg"}, r"a/x.svg.*line 1"),
            (bake_art, {"a/s.part.svg": SQUARE, "a/l.sprites": "@s\nrow"}, r"l.sprites:2.*'paint' is not defined"),
            (bake_audio, {"x.abc": SCORE.format("level=-9", "c4|")}, r"x.abc: give either"),
            (bake_audio, {"x.abc": SCORE.format("bars=3", "c4|c3|c4|")}, r"x.abc: Warning.*Bar"),
            (bake_audio, {"x.abc": SCORE.format("bars=1", "z4|")}, r"x.abc: the score is silent"),
        ]
        for step, files, message in cases:
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.bake(step, files)

    def test_an_effect_starts_at_once_and_a_loop_rings_across_its_seam(self):
        self.bake(bake_audio, {"tap.abc": SCORE.format("seconds=0.5", "z c3|"), "loop.abc": SCORE.format("bars=1", "z3 c|")})
        tap, loop = self.samples("tap"), self.samples("loop")
        self.assertEqual((len(tap), len(loop)), (22050, 88200))
        self.assertGreater(max(tap[:441]), 0.02)
        self.assertGreater(max(loop[:441]), 0.01)


if __name__ == "__main__":
    unittest.main()
