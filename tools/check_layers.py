#!/usr/bin/python3
"""Fails when a source file of src/ includes a layer it may not include.

The layers, from the bottom up: base and rules (the ground: they include
nothing else of the program), platform, printer, gamedata, analysis (the
figures as values: no printer, no console), writers, driver. A layer
includes only the layers below it; main.cpp may include anything.

Inside writers, each output has its folder (text, sheet, workbook, web) and
includes no other output's; all may include the shared rows (writers/rows),
which includes none of them. Files at the top of writers/ tie them together.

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
    "planner": {"base", "rules", "gamedata", "analysis"},
    "writers": {"base", "rules", "platform", "printer", "gamedata", "analysis", "planner"},
    "driver": {"base", "rules", "platform", "printer", "gamedata", "analysis", "planner",
               "writers"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"', re.MULTILINE)
WRITER_INCLUDE = re.compile(r'^\s*#\s*include\s+"writers/([^"/]+)/[^"]*"', re.MULTILINE)
SHARED_WRITERS = "rows"


def wrong_includes(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in ALLOWED:
            yield f"{path}: not in any layer"
            continue
        text = path.read_text(encoding="utf-8")
        for included in INCLUDE.findall(text):
            if included != layer and included not in ALLOWED[layer]:
                yield f"{path}: {layer} includes {included}"
        yield from wrong_writer_includes(src, path, text)


def wrong_writer_includes(src, path, text):
    parts = path.relative_to(src).parts
    if parts[0] != "writers" or len(parts) < 3:
        return
    folder = parts[1]
    for included in WRITER_INCLUDE.findall(text):
        if included not in (folder, SHARED_WRITERS):
            yield f"{path}: writers/{folder} includes writers/{included}"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = list(wrong_includes(src))
    for problem in problems:
        print(problem)
    print(f"layers: {'wrong includes: ' + str(len(problems)) if problems else 'every include goes down'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
