#!/usr/bin/python3
"""Fails when a source file of src/ reaches a layer it may not include.

The layers, from the bottom up: base and rules (the ground: they include
nothing else of the program); record (the planet record and its bytes) and
analysis (the figures as values), which with rules form the planet economy;
platform, printer, gamedata, writers, driver. A layer includes only the
layers below it, and the planet economy only itself: no platform, printer,
console or file system, not even through another header. main.cpp may
include anything.

Inside writers, each output has its folder (text, sheet, workbook, web) and
reaches no other output's; all may include the shared rows (writers/rows),
which reaches none of them. Files at the top of writers/ tie them together.

Every rule holds for what a file reaches through a chain of the program's
headers, not only for what it includes itself.

    tools/check_layers.py [SRC_DIR]
"""
import pathlib
import re
import sys

ALLOWED = {
    "base": set(),
    "rules": set(),
    "record": {"rules"},
    "analysis": {"rules", "record"},
    "platform": {"base", "rules"},
    "printer": {"base", "rules", "platform"},
    "gamedata": {"base", "rules", "record", "platform", "printer"},
    "planner": {"rules", "record", "analysis"},
    "writers": {"base", "rules", "record", "analysis", "planner", "platform", "printer",
                "gamedata"},
    "driver": {"base", "rules", "record", "analysis", "planner", "platform", "printer", "gamedata",
               "writers"},
}
# The planet economy, and the standard headers of a console, files and
# exceptions, which it may not reach.
ECONOMY = {"rules", "record", "analysis"}
NOT_IN_ECONOMY = {"cstdio", "stdio.h", "iostream", "istream", "ostream", "fstream", "sstream",
                  "filesystem", "stdexcept"}
PROGRAM_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+/[^"]*)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]*)>', re.MULTILINE)
SHARED_WRITERS = "rows"


class Includes:
    """The includes of the files of a source tree, read once each."""

    def __init__(self, src):
        self.src = src
        self.read = {}

    def of(self, name):
        """(program includes, system includes) of src/name; none for a file
        the tree does not hold (a generated header)."""
        if name not in self.read:
            path = self.src / name
            text = path.read_text(encoding="utf-8") if path.is_file() else ""
            self.read[name] = (PROGRAM_INCLUDE.findall(text), SYSTEM_INCLUDE.findall(text))
        return self.read[name]

    def reached(self, name):
        """Each program header name reaches, with the shortest chain of
        headers that leads to it (name itself first), nearest first."""
        chains = {name: [name]}
        queue = [name]
        for current in queue:
            for included in self.of(current)[0]:
                if included not in chains:
                    chains[included] = chains[current] + [included]
                    queue.append(included)
        del chains[name]
        return chains


def layer_of(name):
    return name.split("/")[0]


def output_of(name):
    """The writers' output folder of a file, or None outside one."""
    parts = name.split("/")
    return parts[1] if parts[0] == "writers" and len(parts) > 2 else None


def through(chain):
    return "" if len(chain) <= 2 else " through " + " -> ".join(chain[1:-1])


def wrong_layers(name, includes):
    layer = layer_of(name)
    output = output_of(name)
    found = set()
    for header, chain in includes.reached(name).items():
        reached, reached_output = layer_of(header), output_of(header)
        if reached != layer and reached not in ALLOWED[layer] and reached not in found:
            found.add(reached)
            yield f"{name}: {layer} reaches {reached} ({header}){through(chain)}"
        if output and reached_output not in (None, output, SHARED_WRITERS):
            yield f"{name}: writers/{output} reaches writers/{reached_output} ({header}){through(chain)}"


def wrong_system_headers(name, includes):
    if layer_of(name) not in ECONOMY:
        return
    for header, chain in [(name, [name])] + list(includes.reached(name).items()):
        for system in includes.of(header)[1]:
            if system in NOT_IN_ECONOMY:
                yield f"{name}: {layer_of(name)} reaches <{system}>{through(chain + [system])}"


def wrong_includes(src):
    includes = Includes(src)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        name = path.relative_to(src).as_posix()
        if layer_of(name) not in ALLOWED:
            yield f"{name}: not in any layer"
            continue
        yield from wrong_layers(name, includes)
        yield from wrong_system_headers(name, includes)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = list(wrong_includes(src))
    for problem in problems:
        print(problem)
    print(f"layers: {'wrong includes: ' + str(len(problems)) if problems else 'every include goes down'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
