"""The reader of the pages' blocks (pages.py) on a page of odd fences: each
row of EXPECTED is a block that it must read, in the page's order, with its
info string, section, first and last line and text."""
import pathlib
import unittest

import pages

FIXTURE = pathlib.Path(__file__).resolve().parent / "fixtures" / "odd_fences.md"

# info string | section | opening fence's line | closing fence's line | text
EXPECTED = [
    ("markdown", "Longer fences", 7, 13, "A block that shows a block:\n\n```sh\necho inside\n```\n"),
    ("text", "Longer fences", 15, 17, "A tilde fence holds backticks: ```\n"),
    ("sh", "Closing fences", 21, 23, 'echo "closed by a longer fence"\n'),
    ("sh", "Closing fences", 25, 27, 'echo "closed by a fence with spaces after it"\n'),
    ("console", "Closing fences", 29, 32, "  $ echo indented\n  indented\n"),
    ("sh root", "Closing fences", 34, 36, 'echo "the info string is all of it"\n'),
    ("python   file=gen.py", "Closing fences", 40, 42, 'print("the info string, trimmed")\n'),
    ("text", "The last section", 46, 49, "a block that the page never closes\n"),
]


class OddFences(unittest.TestCase):
    def setUp(self):
        self.text = FIXTURE.read_text()
        self.blocks = pages.blocks(self.text)

    def test_every_block_as_expected(self):
        self.assertEqual(len(self.blocks), len(EXPECTED), [block.info for block in self.blocks])
        for block, (info, section, start, end, text) in zip(self.blocks, EXPECTED):
            with self.subTest(block=start):
                self.assertEqual((block.info, block.section, block.start, block.end, block.text),
                                 (info, section, start, end, text))

    def test_info_string_picks_whole_strings(self):
        self.assertEqual([block.start for block in pages.with_info(self.text, "sh")], [21, 25])
        self.assertEqual([block.start for block in pages.with_info(self.text, "sh root")], [34])
        self.assertEqual(self.blocks[6].language, "python")

    def test_outside_blocks_keeps_lines_and_blanks_blocks(self):
        outside = pages.outside_blocks(self.text).split("\n")
        lines = self.text.split("\n")
        self.assertEqual(len(outside), len(lines))
        for block in self.blocks:
            for number in range(block.start, min(block.end, len(lines)) + 1):
                self.assertEqual(outside[number - 1], "", f"line {number}")
        self.assertEqual(outside[4], "## Longer fences")
        self.assertIn("Not a fence", outside[37])


if __name__ == "__main__":
    unittest.main()
