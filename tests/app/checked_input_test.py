#!/usr/bin/env python3
"""What the harbour command says about broken input: town layouts, configurations and command lines.

Each case is one line of a table: the input, the exit status expected and a pattern that the output
(standard output and standard error together) must match.

usage: checked_input_test.py {layouts,configurations,usage} HARBOUR ASSETS WORKDIR
"""

import copy
import json
import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True


def run(harbour, args, cwd=None):
    # No display: a command that gets as far as opening the window says so and stops.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    done = subprocess.run([harbour, *args], capture_output=True, text=True, timeout=300, cwd=cwd, env=env)
    return done.returncode, done.stdout + done.stderr


def edited(document, edit):
    document = copy.deepcopy(document)
    edit(document)
    return document


def assets_with(assets, workdir, name, layout=None, config=None):
    """An assets folder whose layout or configuration is replaced (a text, or a JSON document)."""
    folder = os.path.join(workdir, re.sub(r"[^A-Za-z0-9]+", "-", name))
    shutil.copytree(assets, folder, dirs_exist_ok=True)
    for relative, content in (("Layout/Town.json", layout), ("Config/GameConfig.json", config)):
        if content is not None:
            with open(os.path.join(folder, relative), "w") as f:
                f.write(content if isinstance(content, str) else json.dumps(content))
    return folder


def check(cases, harbour):
    failures = []
    for name, args, status, pattern in cases:
        code, output = run(harbour, args)
        if code != status or not re.search(pattern, output, re.S):
            failures.append(f"{name}: exit {code} (expected {status}), output:\n{output}\n"
                            f"expected to match: {pattern}")
    return failures


def case_layouts(harbour, assets, workdir):
    """Each broken layout: config check names its file and JSON path and exits 1; simulate stops
    with the same words and exits 1; no edit crashes either."""
    with open(os.path.join(assets, "Layout/Town.json")) as f:
        town = json.load(f)
    layouts = [
        # what, the layout, the JSON path and words expected
        ("empty file", "", r"invalid JSON at line 1, column 1"),
        ("truncated file", json.dumps(town)[:300], r"invalid JSON at line 1"),
        ("unknown building", edited(town, lambda d: d["shops"][2].update(shop="Castle")),
         r"shops\[2\]\.shop: \"Castle\" names no building"),
        ("no enter point", edited(town, lambda d: d["shops"][0].pop("enterPoint")), r"shops\[0\]\.enterPoint: missing"),
        ("no salesmen", edited(town, lambda d: d["shops"][0].update(salesmen=[])), r"shops\[0\]\.salesmen: expected a non-empty array"),
        ("camera bounds reversed", edited(town, lambda d: d["camera"].update(min=[400, 500])),
         r"camera\.max: expected above min"),
        ("duplicate lot", edited(town, lambda d: d["shops"][1].update(shop=d["shops"][0]["shop"])),
         r"shops\[1\]\.shop: a second lot"),
        ("two-point island", edited(town, lambda d: d.update(island=[[0, 0], [10, 10]])), r"island: expected at least 3 corners"),
        ("no berths", edited(town, lambda d: d["touristWharf"].update(berths=[])),
         r"touristWharf\.berths: expected a non-empty array"),
        ("text for a position", edited(town, lambda d: d["shops"][0].update(position=["a", 0, 0])),
         r"shops\[0\]\.position: expected \[x, y, z\]"),
        ("island of a million corners", edited(town, lambda d: d.update(island=[[i % 7, i % 5] for i in range(1000000)])),
         r"island: has 1000000 entries, more than the 256"),
        ("open sea for a lane", edited(town, lambda d: d["lanes"].append(
            {"name": "sea", "graphs": [1, 2, 3, 4], "polygon": [[-1000, -1000], [1000, -1000], [1000, 1000], [-1000, 1000]]})),
         r"lanes: the navigation graphs span"),
    ]
    cases = []
    for what, layout, words in layouts:
        folder = assets_with(assets, workdir, what, layout=layout)
        cases.append((f"config check: {what}", ["config", "check", "--assets-dir", folder], 1,
                      r"^error: [^\n]*Layout/Town\.json: " + words + r".*Config/GameConfig\.json: valid.*"
                      r"Layout/Town\.json: invalid, 1 error"))
        cases.append((f"simulate: {what}", ["simulate", "--minutes", "1", "--assets-dir", folder], 1,
                      r"harbour simulate: the town did not open .*Layout/Town\.json: " + words))
    # Fewer places than the configuration asks for: the town still works, with warnings.
    narrow = edited(town, lambda d: [lot.update(salesmen=lot["salesmen"][:1]) for lot in d["shops"]])
    short = edited(town, lambda d: d["touristWharf"].update(berths=d["touristWharf"]["berths"][:2]))
    for what, layout, words in [
            ("one salesman place a lot", narrow, r"warning: [^\n]*GameConfig\.json: ShopConfig\.RestaurantShop\.employee_price: "
             r"hires up to \d+ salesmen, but the building's lot in Layout/Town\.json has places for 1"),
            ("two berths", short, r"ShopConfig\.TouristWharf\.employee_price: the highest wharf level opens \d+ berths, but "
             r"Layout/Town\.json has 2")]:
        folder = assets_with(assets, workdir, what, layout=layout)
        cases.append((f"config check: {what}", ["config", "check", "--assets-dir", folder], 0, words))
        cases.append((f"simulate: {what}", ["simulate", "--minutes", "5", "--assets-dir", folder], 0, r"simulated 300 game seconds"))
    return check(cases, harbour)


def case_configurations(harbour, assets, workdir):
    """Configurations the game plays otherwise than meant: config check warns at the place, exits 0."""
    with open(os.path.join(assets, "Config/GameConfig.json")) as f:
        shipped = json.load(f)

    def first_step(d):
        return d["NewPlayerTeach"]["FirstSell"][0]

    configurations = [
        # what, the edit, the warning expected
        ("misspelt key", lambda d: d["ShopConfig"]["MiscShop"].update(max_leve=20),
         r"ShopConfig\.MiscShop\.max_leve: is not a key the game reads; it is ignored \(did you mean \"max_level\"\?\)"),
        ("tutorial event in small letters", lambda d: first_step(d).update(Event="auto"),
         r"NewPlayerTeach\.FirstSell\[0\]\.Event: \"auto\" is no event the game raises, so the step never shows "
         r"\(did you mean \"Auto\"\?\)"),
        ("a face past the faces", lambda d: first_step(d).update(face=5),
         r"NewPlayerTeach\.FirstSell\[0\]\.face: 5 is not one of the talk box's 2 faces"),
        ("two tasks of one id", lambda d: d["Task"][1].update(id=d["Task"][0]["id"]),
         r"Task\[1\]\.id: \d+ is also the id of Task\[0\]"),
        ("a queue longer than the lot's", lambda d: d["ShopConfig"]["Farm"].update(max_queue=20),
         r"ShopConfig\.Farm\.max_queue: 20 is more than the 8 places of a queue at the building's lot in "
         r"Layout/Town\.json"),
    ]
    cases = []
    for what, edit, words in configurations:
        folder = assets_with(assets, workdir, what, config=edited(shipped, edit))
        cases.append((f"config check: {what}", ["config", "check", "--assets-dir", folder], 0,
                      r"^warning: [^\n]*Config/GameConfig\.json: " + words + r".*GameConfig\.json: valid, 1 warning\n"))
    cases.append(("config check --verbose", ["config", "check", "--verbose"], 0,
                  r"note: ShopConfig\.<building>\.id_zone: kept for the file format; the game does not read it\n.*"
                  r"note: Task\[\]\.targetMap: kept for the file format"))
    return check(cases, harbour)


def case_usage(harbour, assets, workdir):
    """Every wrong argument exits 2 with a line that names the command and the mistake; the play
    options work without the word play; num says when it drops characters."""
    one_line = r"^harbour {}: {} \(see harbour {} --help\)\n$"
    cases = [
        ("unknown option", ["--bogus"], 2, one_line.format("play", r"unexpected argument \"--bogus\"", "play")),
        ("arguments in their order", ["play", "--fullscreen", "a", "b"], 2,
         one_line.format("play", r"unexpected arguments \"a\" \"b\"", "play")),
        ("num without a value", ["num"], 2, one_line.format("num", "VALUE is required", "num")),
        ("num with a text", ["num", "12abc-3"], 2, r"^harbour num: cannot read \"12abc-3\".*\nusage: harbour num"),
        ("minutes as a word", ["simulate", "--minutes", "x"], 2,
         one_line.format("simulate", r"--minutes: expected a number of 0 or more, not \"x\"", "simulate")),
        ("step of nothing", ["simulate", "--step", "0"], 2,
         one_line.format("simulate", r"--step: expected a number above 0, not \"0\"", "simulate")),
        ("seed as a word", ["simulate", "--seed", "x"], 2, r"^harbour simulate: [^\n]*--seed[^\n]*\n$"),
        ("config without check", ["config"], 2, one_line.format("config", "A subcommand is required", "config")),
        ("icon without a size", ["icon"], 2, one_line.format("icon", "SIZE is required", "icon")),
        ("no frames", ["--frames", "0"], 2, r"^harbour play: --frames: [^\n]*\n$"),
        ("balance of an unknown building", ["balance", "Castle"], 2, r"^harbour balance: \"Castle\" is not a building"),
        ("exact digits in JSON", ["balance", "MiscShop", "--json", "--exact"], 2, r"^harbour balance: --json excludes --exact"),
        ("play options without play", ["--frames", "3", "--window", "640x360"], 1,
         r"^harbour play: no display to open the window on"),
        ("play options after the assets", ["--assets-dir", assets, "--seed", "4"], 1,
         r"^harbour play: no display to open the window on"),
        ("a bad window without play", ["--window", "12x"], 2, r"^harbour play: --window takes a size such as 1280x720"),
        ("num as the game reads it", ["num", "1e20"], 0,
         r"^120\n120\.00\nharbour num: \"1e20\" is read as 120: only digits, one \"\.\", a leading \"-\""),
        ("num of a blank text", ["num", ""], 0, r"^0\n0\.00\nharbour num: \"\" has no digits, so it is read as 0\n$"),
        ("num as written", ["num", "1,000"], 0, r"^1000\n1\.00K\n$"),
        ("balance level 0 has no stage", ["balance", "MiscShop", "--to", "1"], 0,
         r"level  stage  sell price  upgrade cost\n +0 +- +[0-9.]+ +[0-9.]+\n +1 +0 "),
        ("balance tables in short numbers", ["balance", "MiscShop"], 0, r"^(?!.*\(exact\)).*upgrade cost\n"),
    ]
    return check(cases, harbour)


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        print(f"usage: {sys.argv[0]} {{{','.join(CASES)}}} HARBOUR ASSETS WORKDIR", file=sys.stderr)
        return 2
    shutil.rmtree(sys.argv[4], ignore_errors=True)
    os.makedirs(sys.argv[4])
    failures = CASES[sys.argv[1]](os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), sys.argv[4])
    for failure in failures:
        print(f"FAILED {failure}\n", file=sys.stderr)
    if failures:
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
