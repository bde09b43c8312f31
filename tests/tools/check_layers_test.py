#!/usr/bin/python3
"""The include check on small source trees: which files it finds at fault."""
import importlib.util
import pathlib
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
found = importlib.util.spec_from_file_location("check_layers", CHECK)
check_layers = importlib.util.module_from_spec(found)
found.loader.exec_module(check_layers)


def include(*names):
    return "".join(f'#include "{name}"\n' if "/" in name else f"#include <{name}>\n"
                   for name in names)


# A tree whose every include goes down; each case adds files to it.
SOUND = {
    "main.cpp": include("driver/run.h", "iostream"),
    "rules/numeric.h": include("cstdint"),
    "record/planet_record.h": include("rules/numeric.h"),
    "analysis/forecast.h": include("record/planet_record.h", "vector"),
    "analysis/forecast.cpp": include("analysis/forecast.h"),
    "platform/console.h": include("rules/numeric.h", "cstdio"),
    "gamedata/game_data.h": include("record/planet_record.h", "platform/console.h",
                                    "filesystem"),
    "writers/rows/row.h": include("analysis/forecast.h", "gamedata/game_data.h"),
    "writers/web/page.h": include("writers/rows/row.h", "writers/web/generated_script.h"),
    "writers/text/report.h": include("writers/rows/row.h"),
    "writers/outputs.h": include("writers/web/page.h", "writers/text/report.h"),
    "driver/run.h": include("writers/outputs.h"),
}

CASES = [
    # (what, files added to the sound tree, the files at fault)
    ("the sound tree", {}, set()),
    ("an include up", {"record/bad.h": include("analysis/forecast.h")}, {"record/bad.h"}),
    ("the economy including the game files",
     {"analysis/row.h": include("gamedata/game_data.h"),
      "analysis/row.cpp": include("analysis/row.h")},
     {"analysis/row.h", "analysis/row.cpp"}),
    ("the file system through two headers of the economy",
     {"rules/text.h": include("string", "fstream"),
      "record/names.h": include("rules/text.h"),
      "analysis/names.cpp": include("record/names.h")},
     {"rules/text.h", "record/names.h", "analysis/names.cpp"}),
    ("an output reaching another through the files that tie them",
     {"writers/text/block.cpp": include("writers/outputs.h")},
     {"writers/text/block.cpp"}),
    ("the shared rows reaching an output",
     {"writers/rows/sorted.h": include("writers/web/page.h")},
     {"writers/rows/sorted.h"}),
    ("a folder that is no layer", {"extras/thing.h": include("rules/numeric.h")},
     {"extras/thing.h"}),
    ("headers that include each other",
     {"analysis/a.h": include("analysis/b.h"), "analysis/b.h": include("analysis/a.h")},
     set()),
]


def faults(files):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for name, text in {**SOUND, **files}.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        problems = list(check_layers.wrong_includes(src))
    return problems, {problem.split(":")[0] for problem in problems}


class CheckLayersTest(unittest.TestCase):
    def test_finds_the_files_at_fault(self):
        for what, files, expected in CASES:
            with self.subTest(what):
                problems, flagged = faults(files)
                self.assertEqual(flagged, expected, problems)

    def test_names_the_chain_that_leads_up(self):
        problems, _ = faults({"rules/text.h": include("fstream"),
                              "record/names.h": include("rules/text.h"),
                              "analysis/names.cpp": include("record/names.h")})
        self.assertIn("analysis/names.cpp: analysis reaches <fstream> through "
                      "record/names.h -> rules/text.h", problems)


if __name__ == "__main__":
    unittest.main()
