"""Runs the pack builder on small sources, and reads what it made with readers that are not its own."""

import contextlib
import io
import plistlib
import sys
import tempfile
import unittest
import wave
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sandbox/pack"))

from builder.art.styles import STYLES
from builder.command import main


def numbers(braced):
    return [float(part) for part in braced.replace("{", "").replace("}", "").split(",")]


class BuilderTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = root / "source", root / "output"
        (self.source / "feature").mkdir(parents=True)

    def run_builder(self, *options, **sources):
        for name, text in sources.items():
            (self.source / "feature" / f"{name}.yaml").write_text(text)
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(printed):
            status = main(["--source", str(self.source), "--output", str(self.output), *options])
        return status, printed.getvalue()

    def build(self, **sources):
        status, printed = self.run_builder(**sources)
        self.assertEqual(status, 0, printed)
        return printed

    def plist(self, name):
        return plistlib.loads((self.output / name).read_bytes())

    def image(self, name):
        with Image.open(self.output / name) as image:
            return image.convert("RGBA")

    def test_words_of_several_sources_merge_and_stay_as_typed(self):
        self.build(a='w.plist: {no: yes, n<1..3>: "<$1> & 007", price: $1.50}', b="w.plist: {n2: two, no: yes}")
        self.assertEqual(self.plist("word/en.lproj/w.plist"),
                         {"no": "yes", "n1": "<1> & 007", "n2": "two", "n3": "<3> & 007", "price": "$1.50"})

    def test_a_conflict_warns_with_both_places_and_fails_a_strict_run(self):
        for first, second in (("w.plist: {k: one}", "\nw.plist: {k: two}"), ("x.png: slot", "\nx.png: orb")):
            with self.subTest(first):
                self.assertRegex(self.build(a=first, b=second), r"warning: feature/b.yaml:2: .* feature/a.yaml:1")
                self.assertEqual(self.run_builder("--strict")[0], 1)

    def test_only_what_changed_is_made_again_and_what_is_gone_is_removed(self):
        self.build(a="a/<1..3>.png: slot\nb/old.png: orb")
        (self.output / "foreign").write_text("")
        self.assertEqual(self.build(), "")
        # The changed picture, and the list of surfaces, which the orb has left.
        self.assertIn("made 2 of 4", self.build(a="a/<1..3>.png: slot\na/2.png: {style: slot, size: 20}"))
        self.assertEqual([self.image(f"images/a/{n}.png").width for n in (1, 2, 3)], [76, 20, 76])
        self.assertFalse((self.output / "images/b").exists())
        self.assertTrue((self.output / "foreign").exists())

    def test_mistakes_are_told_with_their_line_and_keep_failing(self):
        node = "x.map:\n  nodes:\n    - "
        for source, complaint in (
            (node + "button: {colour: red}", ':3: unknown key "colour"; did you mean color'),
            (node + "buton: {}", ':3: unknown kind of node "buton"'),
            (node + "label: {word: w/b}\nw.plist: {a: A}", ':3: word: unknown key of w.plist "b"'),
            (node + "picture: {image: none.png}", ':3: unknown picture "none.png"'),
            (node + "slot: {at: [1]}", ":3: at: expected a list of 2"),
            (node + "slot: {var: s<1..2>}", ":3: a repeated node needs"),
            (node + "include: {file: x.map}", ":3: x.map contains itself"),
            ("x.png: {color: !each red blue, style: orb}", "has no pattern number 1"),
            ("x.png: {glyph: Q}", ':1: "Q" is not in the emoji font'),
            ("../../x.png: slot", "outside the pack"),
            ("a/b.plist: {}", "Put its kind before it"),
            ("w.plist:\n  a: A\n  a: B", ':3: "a" is already given'),
            ("w.plist:\n  a: @ left", ":2: "),
            ("x.act: {parts: [{style: glow, moves: 1 Wobble()}]}", 'unknown action "Wobble"'),
        ):
            with self.subTest(source):
                status, printed = self.run_builder(a=source)
                self.assertIn(complaint, printed)
                self.assertEqual((status, self.run_builder()[0]), (1, 1))

    def test_a_grid_repeats_nodes_and_their_children_from_the_parents_corner(self):
        self.build(a="""
x.map:
  nodes:
    - card:
        size: [200, 100]
        anchor: bottomleft
        nodes:
          - slot: {var: s<1..3>, at: [10, 20], step: [50, 40], columns: 2, nodes: [label: {var: n$1, text: !each a b}]}
""")
        slots = self.plist("ui/x.map")["nodeGraph"]["children"][0]["children"]
        self.assertEqual([(slot["initProperty"]["var"], slot["initProperty"]["pos"]) for slot in slots],
                         [("s1", "{10,-80}"), ("s2", "{60,-80}"), ("s3", "{10,-40}")])
        labels = [slot["children"][0]["initProperty"] for slot in slots]
        self.assertEqual([(label["var"], label["wordString"]) for label in labels],
                         [("n1", "a"), ("n2", "b"), ("n3", "a")])

    def test_labels_take_an_ink_that_shows_on_what_lies_below(self):
        self.build(a="x.map: {nodes: [panel: {color: parchment}, label: {}, well: {size: 50}, label: {}]}")
        _, on_parchment, _, on_well = self.plist("ui/x.map")["nodeGraph"]["children"]
        self.assertLess(numbers(on_parchment["initProperty"]["color"])[1], 100)
        self.assertGreater(numbers(on_well["initProperty"]["color"])[1], 200)

    def test_each_frame_of_a_sheet_lies_where_its_list_says(self):
        self.build(a="sheet s.plist: {f<1..5>.png: {style: solid, size: [301, 2$1], color: [$1, 0, 0]}}")
        frames, sheet = self.plist("images/s.plist")["frames"], self.image("images/s.png")
        for n in range(1, 6):
            x, y, width, height = numbers(frames[f"f{n}.png"]["frame"])
            self.assertEqual(sheet.crop((x, y, x + width, y + height)).getcolors(), [(301 * (20 + n), (n, 0, 0, 255))])

    def test_every_style_draws_at_its_own_size_and_at_awkward_ones(self):
        sizes = ("", ", size: 1", ", size: [300, 6]", ", size: [7, 90]")
        self.build(a="".join(f"<{'|'.join(STYLES)}>{index}.png: {{style: $1{size}}}\n" for index, size in enumerate(sizes)))
        empty = {name for name in STYLES if not self.image(f"images/{name}0.png").getbbox()}
        self.assertEqual(empty, {"blank", "glyph"})

    def test_moves_of_a_rig_combine_and_take_their_steps_length(self):
        self.build(a="""
sheet coatImages/pet1.plist:
  pet-1-<head|chin|body|tail|rwing|arm1|arm2|arm3|arm4>.png: {style: pet, part: $1}
x.act:
  rig: pet
  moves: {upper: "0.5 MoveBy(0,2); 0.25", head: "0.5 FadeOut(); 0.25 Hide()"}
""")
        action = self.plist("action/x.act")
        frames = {part["initProperty"]["tag"]: part["frames"] for part in action["children"]}
        self.assertEqual(frames["50"], [{"during_time": "0.5", "actions": ["MoveBy(0.5,0,2)", "FadeOut(0.5)"]},
                                        {"during_time": "0.25", "actions": ["Hide()"]}])
        self.assertEqual((frames["51"], action["maxtime"], action["sheetimages"]), ([], "0.75", "coatImages/pet1.png"))

    def test_an_action_file_lists_the_pictures_drawn_for_it_for_preloading(self):
        self.build(a="""
f.png: glow
x.act: {images: [g.png], parts: [{style: ring}, {image: f.png}, {style: ring}]}
""")
        images = self.plist("action/x.act")["images"].split(",")
        self.assertEqual(len(images), 2)
        self.assertEqual(images[0], "g.png")
        self.assertTrue(images[1].startswith("made/ring-") and (self.output / "images" / images[1]).exists())

    def test_the_smaller_kinds_land_in_their_folders_in_their_formats(self):
        self.build(a="""
f<1..2>.png: glow
animations a.plist: {a: {delay: 0.2, frames: [f<2..1>.png]}}
particles fx/p.plist: {motion: burst, count: 7}
t.xml: {9: {price: ["{1,60}"], on: true}}
t.csv: [[1, 2], "3,4"]
s.wav: {notes: C5 - E5, beat: 0.5}
actionsets set.plist: {hero: {members: [a.act, {actFile: b.act}], z: 2}}
trees.sprite: {oak: 🌳}
scene wood.map: {layers: {back: [], front: [{sprite: trees/oak, at: [5, 6]}]}}
""")
        self.assertEqual(self.plist("ani/a.plist"), {"a": ["0.2", "f2.png", "f1.png"]})
        particles = self.plist("particle/fx/p.plist")
        self.assertEqual(particles["maxParticles"], "7")
        self.assertTrue(self.image("particle/fx/" + particles["textureFileName"]).getbbox())
        self.assertEqual(self.plist("configXml/t.xml"), {"9": {"price": ["{1,60}"], "on": True}})
        self.assertEqual((self.output / "configXml/t.csv").read_text(), "1,2\n3,4\n")
        with wave.open(str(self.output / "sound/effect/s.wav")) as sound:
            self.assertEqual(sound.getnframes() / sound.getframerate(), 1.5)
        hero = self.plist("set.plist")["hero"]
        self.assertEqual([hero["actSpriteSet"][key]["actFile"] for key in hero["actSpriteKeySet"].split(",")],
                         ["a.act", "b.act"])
        scene, sprites = self.plist("wood.map"), self.plist("ChessBoardRes/sprite/trees.sprite")
        self.assertEqual(scene["mapInfo"]["layerNameArray"], "back,front")
        [placement] = sprites["mapSpriteData"][scene["mapLayers"]["front"]["0"]["mapSpriteName"]]
        self.assertEqual(sprites["mapSpriteData"][placement]["scale"], "1")
        self.assertTrue(self.image(sprites["imagePath"]).getbbox())
