#!/usr/bin/env python3
"""Plants faults that bench/trials.sh must see and checks that it sees them, one row of the
table below each. Every row runs the bench on the libcurl tree with a binary or PATH made for
the row and prints ok or FAILED with the figures it read. A fault of the program's reading is
planted by a wrapper that edits curl.h in the bench's copy after ctags read it and before the
program does, as a program that misread those lines would. Run by hand, not by CI:
    bench/trials_planted.py [quorvex binary]
It needs what bench/trials.sh needs (run that once first: it installs the readers)."""

import concurrent.futures
import glob
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import trials  # noqa: E402

CURL = "/usr/include/x86_64-linux-gnu/curl"
FORMAT_COUNTS = ["dead links", "invalid XHTML pages", "XML schema errors", "DocBook errors",
                 "LaTeX errors", "groff warnings", "perl -c failures", "RTF unreadable",
                 "AutoGen def faults"]


def script(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write("#!/bin/sh\n" + text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def planting(path, binary, change):
    """A wrapper of BINARY that applies CHANGE (a function of this file) to curl.h in the
    input its configuration names, then runs BINARY."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"""#!{sys.executable}
import os, re, sys
sys.path.insert(0, {HERE!r})
import trials_planted
if sys.argv[-1] != "--version":
    with open(sys.argv[-1], encoding="utf-8") as f:
        found = re.search(r"^INPUT = (.*)$", f.read(), re.M)
    path = os.path.join(found.group(1), "curl.h")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\\n")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\\n".join(trials_planted.{change.__name__}(lines)))
os.execv({binary!r}, [{binary!r}] + sys.argv[1:])
""")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def drop_closing_brace(lines):
    """curl.h without the }; that closes its first struct."""
    first = next(i for i, l in enumerate(lines) if l.startswith("struct ") and l.endswith("{"))
    close = next(i for i in range(first, len(lines)) if lines[i] == "};")
    return lines[:close] + lines[close + 1:]


def drop_declarations(lines):
    """curl.h without the ten lines from its first function on."""
    at = next(i for i, l in enumerate(lines) if l.startswith("CURL_EXTERN "))
    return lines[:at] + lines[at + 10:]


def garble(lines):
    """curl.h with a line no parser can read before its first function."""
    at = next(i for i, l in enumerate(lines) if l.startswith("CURL_EXTERN "))
    return lines[:at] + ["int (( broken [ = ;"] + lines[at:]


def path_without(tmp, program):
    """A PATH of every program on this one but PROGRAM."""
    bindir = os.path.join(tmp, "bin-without-" + program)
    os.makedirs(bindir)
    for d in os.environ.get("PATH", "").split(os.pathsep):
        if not os.path.isdir(d):
            continue
        for name in os.listdir(d):
            target = os.path.join(bindir, name)
            if name != program and not os.path.lexists(target):
                os.symlink(os.path.join(d, name), target)
    return bindir


def bench(tmp, row, binary, base, readers, extra=(), env=None):
    """Runs the bench on the libcurl tree read from BASE with BINARY; gives its exit status,
    its record of the tree and its output."""
    tree = next(t for t in trials.read_table(os.path.join(HERE, "trials.trees"))
                if t["name"] == "libcurl")
    table = os.path.join(tmp, row + ".trees")
    settings = "\n  ".join(tree["settings"].splitlines())
    with open(table, "w", encoding="utf-8") as f:
        f.write(f"[libcurl]\nlanguage = C\nsource = {' '.join(tree['source'])}\nbase = {base}\n"
                f"files = *.h\nsettings =\n  {settings}\n")
    results = os.path.join(tmp, "results-" + row)
    cmd = [sys.executable, os.path.join(HERE, "trials.py"), "--binary", binary, "--readers",
           readers, "--table", table, "--results", results] + list(extra)
    r = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=1800)
    record = {}
    last = os.path.join(results, "last.json")
    if os.path.isfile(last):
        with open(last, encoding="utf-8") as f:
            record = json.load(f)["trees"].get("libcurl", {})
    return r.returncode, record, r.stdout + r.stderr


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(ROOT, "build", "release", "quorvex"))
    readers = os.path.join(HERE, "trials-results", "cache", "trialreaders")
    if not os.access(binary, os.X_OK) or not os.access(readers, os.X_OK):
        sys.exit("trials_planted: needs a built quorvex and bench/trials.sh run once before")
    tmp = tempfile.mkdtemp(prefix="trials-planted-")
    intact = CURL
    quiet = script(os.path.join(tmp, "writes-nothing"), "exit 0\n")
    hangs = script(os.path.join(tmp, "hangs-at-version"),
                   f'[ "$1" = --version ] && exec sleep 600\nexec "{binary}" "$@"\n')
    stubborn = script(os.path.join(tmp, "ignores-term"), "trap '' TERM\nsleep 600 &\nwait\nwait\n")
    no_xmllint = dict(os.environ, PATH=path_without(tmp, "xmllint"))

    def count(rec, key):
        return rec.get("counts", {}).get(key, 0)

    # name, what the bench is given, check of (status, record, baseline record)
    rows = [
        ("one }; deleted in curl.h shows moved declarations",
         dict(binary=planting(os.path.join(tmp, "drops-brace"), binary, drop_closing_brace)),
         lambda st, rec, b: (count(rec, "moved") >= count(b, "moved") + 10,
                             f"moved {count(b, 'moved')} -> {count(rec, 'moved')}")),
        ("declarations the program does not read show as lost",
         dict(binary=planting(os.path.join(tmp, "drops-lines"), binary, drop_declarations)),
         lambda st, rec, b: (count(rec, "lost") > count(b, "lost"),
                             f"lost {count(b, 'lost')} -> {count(rec, 'lost')}")),
        ("a binary that exits 0 and writes nothing fails every format and the run",
         dict(binary=quiet),
         lambda st, rec, b: (st == 1 and rec.get("no output") and all(
             count(rec, k) > 0 for k in FORMAT_COUNTS),
             f"status {st}, no output {rec.get('no output')}, "
             + ", ".join(f"{k} {count(rec, k)}" for k in FORMAT_COUNTS))),
        ("without xmllint the XHTML, schema and DocBook columns say the reader is missing",
         dict(env=no_xmllint),
         lambda st, rec, b: (all("xmllint" in rec.get("faults", {}).get(k, "") for k in
                                 ("invalid XHTML pages", "XML schema errors", "DocBook errors")),
                             "; ".join(f"{k}: {v}" for k, v in rec.get("faults", {}).items()))),
        ("a binary that hangs at --version does not hang the bench",
         dict(binary=hangs),
         lambda st, rec, b: (st == 0 and count(rec, "found") == count(b, "found"),
                             f"status {st}, found {count(rec, 'found')}")),
        ("a run that must be killed after the time-out is a time-out, not a crash",
         dict(binary=stubborn, extra=["--timeout", "3"]),
         lambda st, rec, b: (st == 1 and count(rec, "time-outs") == 1 and
                             count(rec, "crashes") == 0,
                             f"status {st}, time-outs {count(rec, 'time-outs')}, "
                             f"crashes {count(rec, 'crashes')}")),
        ("the same build against itself changes no member",
         dict(extra=["--old-binary", binary, "--old-name", "itself"]),
         lambda st, rec, b: (st == 0 and not any(rec.get("against", {}).get("changes", {1: 1})
                                                 .values()),
                             f"changes {rec.get('against', {}).get('changes')}")),
    ]
    # a program that lost what followed a garbled line: the build the bench keeps of 43be831
    older = glob.glob(os.path.join(HERE, "trials-results", "builds", "43be831*", "build",
                                   "release", "quorvex"))
    if older:
        rows.insert(2, (
            "a garbled line in curl.h shows lost declarations (read by 43be831's build)",
            dict(binary=planting(os.path.join(tmp, "garbles"), older[0], garble)),
            lambda st, rec, b: (count(rec, "lost") > count(b, "lost"),
                                f"lost {count(b, 'lost')} -> {count(rec, 'lost')}")))
    else:
        print("(no build of 43be831 below bench/trials-results/builds: the garbled-line row "
              "is left out; bench/trials.sh --against 43be831 makes one)")
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        baseline = pool.submit(bench, tmp, "baseline", binary, intact, readers)
        runs = [pool.submit(bench, tmp, f"row{i}", given.get("binary", binary),
                            intact, readers, given.get("extra", ()),
                            given.get("env")) for i, (_, given, _) in enumerate(rows)]
        _, base_rec, base_out = baseline.result()
        if not base_rec or base_rec.get("skipped"):
            print(base_out[-2000:])
            sys.exit("trials_planted: the bench did not run on the intact copy")
        failures = 0
        width = max(len(r[0]) for r in rows)
        print(f"{'planted fault':<{width}}  result  what the bench reported")
        for (name, _, check), fut in zip(rows, runs):
            status, rec, out = fut.result()
            ok, seen = check(status, rec, base_rec)
            failures += not ok
            print(f"{name:<{width}}  {'ok' if ok else 'FAILED':<6}  {seen}")
            if not ok:
                print("      " + out[-600:].replace("\n", "\n      "))
    shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
