#!/usr/bin/python3
"""Fails when a source file of src/ includes a layer it may not include.

The layers, from the bottom up: base and rules (the ground: they include
nothing else of the program), platform, printer, gamedata, analysis (the
figures as values: no printer, no console), writers (the workbook file of
writers/workbook below the rest), driver. A layer
includes only the layers below it; main.cpp may include anything.

    tools/check_layers.py [SRC_DIR]
"""
import pathlib
import re
import sys

ALLOWED = {
    "base": set(),
    "rules": set(),
    "platform": {"base", "rules"},
    "printer": {"base", "rules", "platform"},
    "gamedata": {"base", "rules", "platform", "printer"},
    "analysis": {"base", "rules", "gamedata"},
    # The workbook file: a library of its own below the other writers.
    "writers/workbook": {"base", "rules", "platform", "printer", "gamedata", "analysis"},
    "writers": {"base", "rules", "platform", "printer", "gamedata", "analysis", "writers/workbook"},
    "driver": {"base", "rules", "platform", "printer", "gamedata", "analysis", "writers",
               "writers/workbook"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)/[^"/]*"', re.MULTILINE)


def wrong_includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        layer = "/".join(path.relative_to(src).parts[:-1])
        if layer not in ALLOWED:
            yield f"{path}: not in any layer"
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included != layer and included not in ALLOWED[layer]:
                yield f"{path}: {layer} includes {included}"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = list(wrong_includes(src))
    for problem in problems:
        print(problem)
    print(f"layers: {'wrong includes: ' + str(len(problems)) if problems else 'every include goes down'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
