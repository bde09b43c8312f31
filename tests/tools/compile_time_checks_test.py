#!/usr/bin/python3
"""The compile-time checks of the planet economy, without exceptions: what
they refuse does not compile, with the check's name in the message, and what
they accept does.

    compile_time_checks_test.py COMPILER SRC_DIR
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

COMPILER = sys.argv[1] if len(sys.argv) > 1 else "c++"
SRC = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else pathlib.Path(__file__).parents[2] / "src")

CP850 = '#include "rules/cp850.h"\nusing keldran::rules::operator""_cp850;\n'
COLUMNS = '#include "analysis/figure_columns.h"\nusing keldran::analysis::FigureColumn;\n'


def tables_with(old, new):
    text = (SRC / "rules" / "tables.cpp").read_text(encoding="utf-8")
    assert old in text, old
    return text.replace(old, new)


CASES = [
    # (what, source, the check's name in the error, or None where it compiles)
    ("a text of code page 850", CP850 + 'constexpr auto text = "Número"_cp850;\n', None),
    ("a character outside it", CP850 + 'constexpr auto text = "5 €"_cp850;\n',
     "CharacterNotInCodePage850"),
    ("a column of the row", COLUMNS + 'constexpr auto column = FigureColumn("colonos");\n', None),
    ("a misspelt column", COLUMNS + 'constexpr auto column = FigureColumn("colonoss");\n',
     "NoSuchFigureColumn"),
    ("the game's tables", tables_with("", ""), None),
    ("a race's name longer than its field",
     tables_with('"Humanoides"', '"Humanoides del norte"'), "TextLongerThanItsField"),
]


def compile_source(text):
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "check.cpp"
        source.write_text(text, encoding="utf-8")
        return subprocess.run([COMPILER, "-std=c++20", "-fno-exceptions", "-fsyntax-only",
                               f"-I{SRC}", str(source)], capture_output=True, text=True)


class CompileTimeChecksTest(unittest.TestCase):
    def test_refuses_what_it_checks(self):
        for what, text, check in CASES:
            with self.subTest(what):
                result = compile_source(text)
                if check is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(check, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
