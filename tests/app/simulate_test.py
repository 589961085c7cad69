#!/usr/bin/env python3
"""Checks `harbour simulate` runs whose figures need arithmetic to judge.

usage: simulate_test.py CASE HARBOUR CONFIG WORKDIR
"""

import csv
import json
import os
import shutil
import subprocess
import sys
import time
from decimal import Decimal

sys.dont_write_bytecode = True


class Failure(Exception):
    pass


def run(harbour, *args, stdin=None):
    done = subprocess.run([harbour, *args], input=stdin, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise Failure(f"harbour {' '.join(args)} exited {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def case_greedy_hour_takes_every_timed_offer(harbour, config, workdir):
    """A fresh greedy hour: every timed offer is announced and accepted at least once, double income
    is claimed, and a fresh state pays no offline income."""
    summary = json.loads(run(harbour, "simulate", "--minutes", "60", "--json"))
    offers = summary["offers"]
    for name in ("QuickService", "MoreShopper", "HotBall", "Double_Online"):
        if offers[name]["announced"] < 1 or offers[name]["accepted"] < 1:
            raise Failure(f"{name} in an hour: {offers[name]}")
    if offers["Double_OutLine"] != {"announced": 0, "accepted": 0} or summary["offlineIncome"] != "0":
        raise Failure(f"a fresh state was offered offline income: {offers['Double_OutLine']}, "
                      f"{summary['offlineIncome']}")
    ignored = json.loads(run(harbour, "simulate", "--minutes", "10", "--offers", "ignore", "--json"))["offers"]
    if any(count["accepted"] for count in ignored.values()):
        raise Failure(f"--offers ignore accepted offers: {ignored}")


def case_offline_income_from_save(harbour, config, workdir):
    """A save closed two days ago pays ten hours of its income times the offer's multiplier."""
    with open(config) as f:
        multiplier = Decimal(json.load(f)["Adversting"]["DoubleOutline"]["ProfitMutifly"])
    first = os.path.join(workdir, "first")
    run(harbour, "simulate", "--minutes", "1", "--data-dir", first)
    state = json.loads(run(harbour, "save", "show", "--data-dir", first))
    state["quitAppTime"] = time.time() - 2 * 86400
    away = os.path.join(workdir, "away.save")
    run(harbour, "save", "write", away, stdin=json.dumps(state))
    summary = json.loads(run(harbour, "simulate", "--minutes", "1", "--from-save", away, "--json"))
    income = Decimal(summary["incomePerMinuteAtStart"])
    expected = income * 600 * multiplier
    if income <= 0 or Decimal(summary["offlineIncome"]) != expected:
        raise Failure(f"offline income {summary['offlineIncome']} from {income}/min, expected {expected}")
    if summary["offers"]["Double_OutLine"] != {"announced": 1, "accepted": 1}:
        raise Failure(f"offline offer counts: {summary['offers']['Double_OutLine']}")


def case_report_of_several_seeds(harbour, config, workdir):
    """--seeds 1-2 --report: one self-contained SVG with a panel summing the seeds up and one per seed,
    three lines each, a mark per building built after the first minute, and a summary per seed on
    the terminal."""
    path = os.path.join(workdir, "balance.svg")
    out = run(harbour, "simulate", "--minutes", "8", "--seeds", "1-2", "--strategy", "payback", "--report", path)
    if out.count("simulated 480 game seconds") != 2 or "seed 1: " not in out or "seed 2: " not in out:
        raise Failure(f"expected a summary per seed:\n{out}")
    with open(path) as f:
        svg = f.read()
    if not svg.startswith("<svg xmlns=\"http://www.w3.org/2000/svg\"") or not svg.rstrip().endswith("</svg>"):
        raise Failure(f"not an SVG document: {svg[:80]!r}")
    for outside in ("<script", "href=", "url(", "@import", "@font-face"):
        if outside in svg:
            raise Failure(f"the report reaches outside itself: {outside}")
    for seed in (1, 2):
        if f">seed {seed}</text>" not in svg:
            raise Failure(f"no panel for seed {seed}")
    if svg.count("<polyline") != 9 or svg.count('<polygon class="spread"') != 3:
        raise Failure(f"{svg.count('<polyline')} lines, expected coins, earned and capacity for each seed "
                      "and the middle of the seeds")
    # The same run again, as CSV: its building count rises as often as the report marks a building.
    csv_path = os.path.join(workdir, "seed1.csv")
    run(harbour, "simulate", "--minutes", "8", "--seed", "1", "--strategy", "payback", "--csv", csv_path)
    with open(csv_path) as f:
        rows = list(csv.DictReader(f))
    built = [int(row["buildings_built"]) for row in rows]
    rises = sum(1 for before, after in zip(built, built[1:]) if after > before)
    marked = svg[:svg.index(">seed 2</text>")].count('class="building"><title>')
    if rises < 1 or marked != rises:
        raise Failure(f"{rises} buildings in the CSV, {marked} marked")


def case_seeds_in_parallel_match_one_by_one(harbour, config, workdir):
    """--jobs 3 runs the seeds in processes of their own: the report is byte for byte that of --jobs 1,
    and the summaries (but for the measured figures) and their order are the same."""
    outputs = {}
    for jobs in ("1", "3"):
        path = os.path.join(workdir, f"jobs{jobs}.svg")
        out = run(harbour, "simulate", "--minutes", "6", "--seeds", "3-6", "--strategy", "payback", "--jobs", jobs,
                  "--report", path)
        lines = [line.split(" in ")[0] if line.startswith("seed ") else line for line in out.splitlines()]
        with open(path, "rb") as f:
            outputs[jobs] = ([line for line in lines if not line.startswith("peak memory")], f.read())
    if outputs["1"][1] != outputs["3"][1]:
        raise Failure("the report of --jobs 3 differs from that of --jobs 1")
    if outputs["1"][0] != outputs["3"][0] or [line[:7] for line in outputs["3"][0] if line.startswith("seed ")] != [
            "seed 3:", "seed 4:", "seed 5:", "seed 6:"]:
        raise Failure(f"summaries differ:\n{outputs['1'][0]}\n{outputs['3'][0]}")
    done = subprocess.run([harbour, "simulate", "--jobs", "0"], capture_output=True, text=True, timeout=60)
    if done.returncode == 0 or "--jobs" not in done.stderr:
        raise Failure(f"--jobs 0 was taken: exit {done.returncode}, {done.stderr}")


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        print(f"usage: {sys.argv[0]} {{{','.join(CASES)}}} HARBOUR CONFIG WORKDIR", file=sys.stderr)
        return 2
    shutil.rmtree(sys.argv[4], ignore_errors=True)
    os.makedirs(sys.argv[4])
    try:
        CASES[sys.argv[1]](os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4])
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
