#!/usr/bin/env python3
"""Documents the real trees of bench/trials.trees with every output format on and counts, per
tree, what a reader of the result would find wrong. Run through bench/trials.sh, which finds the
binary and the tools; see there for the options."""

import argparse
import collections
import concurrent.futures
import configparser
import datetime
import glob
import gzip
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from trials_comparison import (BETTER_WHEN_HIGHER, CHANGE_KINDS, MEASURED, NEUTRAL,  # noqa: E402
                               RATIO_MARK, TIME_RUNS, WALL_ALWAYS, WALL_NOISE, compare, median,
                               member_changes, ratio, wall_unsure, wall_verdict)
from trials_content import links, marker_text, raw_markup, signatures, words_kept  # noqa: E402
from trials_coverage import CTAGS_LANGUAGE, coverage, ctags_tags, invented, names  # noqa: E402
from trials_model import EXAMPLES, Counts, log, read_xml, run, short  # noqa: E402
from trials_readers import reader_faults, readers  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


ROOT = os.path.dirname(HERE)


# The formats a tree is documented in, each with its own directory below the output.
FORMATS = """GENERATE_HTML = YES
GENERATE_LATEX = YES
GENERATE_RTF = YES
GENERATE_MAN = YES
GENERATE_XML = YES
GENERATE_DOCBOOK = YES
GENERATE_PERLMOD = YES
GENERATE_AUTOGEN_DEF = YES
"""


# ----------------------------------------------------------------------------------------------
# The table


def read_table(path):
    parser = configparser.ConfigParser(interpolation=None, comment_prefixes=("#",),
                                       inline_comment_prefixes=None, strict=True)
    parser.optionxform = str
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    trees = []
    for name in parser.sections():
        s = parser[name]
        for key in ("language", "source", "base", "files"):
            if key not in s:
                sys.exit(f"trials: tree {name} has no {key}")
        if s["language"] not in CTAGS_LANGUAGE:
            sys.exit(f"trials: tree {name}: unknown language {s['language']}")
        trees.append({
            "name": name, "language": s["language"], "source": s["source"].split(),
            "base": s["base"], "files": s["files"].split(),
            "limit": int(s.get("limit", "0")),
            "ctags": shlex.split(s.get("ctags", "")),
            "settings": "\n".join(l.strip() for l in s.get("settings", "").splitlines()
                                  if l.strip()),
        })
    return trees


# ----------------------------------------------------------------------------------------------
# Getting the files


def debian_packages(trees):
    packages = []
    for t in trees:
        kind = t["source"][0]
        if kind.startswith("deb:"):
            packages += [kind[4:]] + t["source"][1:]
        elif kind.startswith("jdk:"):
            packages.append("openjdk-17-source")
    return sorted(set(packages))


def install_debian(packages):
    """Installs the Debian packages that are missing, through the project's own installer."""
    missing = [p for p in packages if subprocess.run(
        ["dpkg-query", "-W", "-f=${Status}", p], capture_output=True,
        text=True).stdout.find("install ok installed") < 0]
    if missing:
        log("installing Debian packages:", " ".join(missing))
        subprocess.run(["bash", os.path.join(ROOT, "scripts", "deps.sh")] + missing)


def npm_package(spec, cache):
    """The directory of the unpacked npm package SPEC (name@version), fetched once into CACHE."""
    target = os.path.join(cache, "npm", re.sub(r"[^A-Za-z0-9@._-]", "_", spec))
    if os.path.isdir(os.path.join(target, "package")):
        return os.path.join(target, "package")
    os.makedirs(target, exist_ok=True)
    r = subprocess.run(["npm", "pack", "--silent", "--pack-destination", target, "--", spec],
                       capture_output=True, text=True)
    tarballs = glob.glob(os.path.join(target, "*.tgz"))
    if r.returncode != 0 or not tarballs:
        raise RuntimeError(f"npm pack {spec} failed: {r.stderr.strip()[-300:]}")
    subprocess.run(["tar", "-xzf", tarballs[0], "-C", target], check=True)
    return os.path.join(target, "package")


def jdk_module(module, cache, srczip):
    target = os.path.join(cache, "jdk")
    if not os.path.isdir(os.path.join(target, module)):
        if not srczip:
            raise RuntimeError("the JDK sources (openjdk-17-source) are not installed")
        os.makedirs(target, exist_ok=True)
        subprocess.run(["unzip", "-q", "-o", srczip, module + "/*", "-d", target], check=True)
    return os.path.join(target, module)


def base_of(tree, args):
    kind = tree["source"][0]
    base = tree["base"]
    if kind.startswith("corpus:"):
        root = os.path.join(args.corpora, kind[7:])
        if not os.path.isdir(root):
            raise RuntimeError(f"the corpus folder {root} is not there")
        return os.path.normpath(os.path.join(root, base))
    if kind.startswith("npm:"):
        return os.path.normpath(os.path.join(npm_package(kind[4:], args.cache), base))
    if kind.startswith("jdk:"):
        return os.path.normpath(os.path.join(jdk_module(kind[4:], args.cache, args.jdk_src), base))
    if kind == "cxx":
        return os.path.normpath(os.path.join(args.cxx_headers, base))
    return base


def gather(tree, base, dest):
    """Copies the files of TREE below BASE into DEST as they stand; gives their number."""
    if not os.path.isdir(base):
        raise RuntimeError(f"{base} is not there")
    chosen, dropped = set(), set()
    for pattern in tree["files"]:
        into = dropped if pattern.startswith("!") else chosen
        for p in glob.glob(os.path.join(base, pattern.lstrip("!")), recursive=True):
            if os.path.isfile(p):
                into.add(os.path.relpath(p, base))
    files = sorted(chosen - dropped)
    if tree["limit"]:
        files = files[:tree["limit"]]
    if not files:
        raise RuntimeError(f"no files match {' '.join(tree['files'])} below {base}")
    for rel in files:
        src = os.path.join(base, rel)
        out = os.path.join(dest, rel)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        if rel.endswith(".gz"):
            with gzip.open(src, "rb") as i, open(out[:-3], "wb") as o:
                shutil.copyfileobj(i, o)
        else:
            shutil.copyfile(src, out)
    return len(files)


WARNING = re.compile(r"^(.*?):(\d+): [Ww]arning: (.*)$")


# Warnings that name what they are about outside quotes, as one kind each: the name left out.
NAMED_WARNINGS = [
    (re.compile(r"^Member .* \((\w+)\) of (\w+) .* is not documented"),
     r"Member … (\1) of \2 … is not documented."),
    (re.compile(r"^Compound .* is not documented"), "Compound … is not documented."),
    (re.compile(r"^(argument .* of command @param is not found in the argument list of) .*"),
     r"argument … of command @param is not found in the argument list of …"),
    (re.compile(r"^The following parameters? of .* (is|are) not documented.*"),
     r"The following parameters of … are not documented"),
    (re.compile(r"^(Detected potential recursive class relation between) .*"), r"\1 …"),
    (re.compile(r"^include file .* not found.*"), "include file … not found"),
    (re.compile(r"^no (uniquely )?matching (class|file) member found for.*"),
     r"no \1matching \2 member found for …"),
    (re.compile(r"^(documented symbol) .* (was not declared or defined).*"), r"\1 … \2"),
    (re.compile(r"^(LaTeX could not typeset the formula) .*"), r"\1 …"),
    (re.compile(r"^(included file) .* (is not found).*"), r"\1 … \2"),
]


def warning_kind(text):
    for pattern, kind in NAMED_WARNINGS:
        m = pattern.match(text)
        if m:
            return m.expand(kind)[:80]
    kind = re.sub(r"'[^']*'|`[^`']*'|\"[^\"]*\"|`[^`]*`", "'…'", text)
    kind = re.sub(r"\b\d+\b", "N", kind)
    kind = re.sub(r"\s+", " ", kind).strip()
    return kind[:80]


def warnings(log_text, src, counts):
    counts.set("warnings", 0)
    kinds = collections.Counter()
    examples = collections.defaultdict(list)
    for line in log_text.splitlines():
        m = WARNING.match(line)
        if not m:
            m = re.search(r"(?:^|: )[Ww]arning: (.*)", line)
            if m:
                text = m.group(1)
                where = "-"
            else:
                continue
        else:
            where = f"{os.path.relpath(m.group(1), src) if os.path.isabs(m.group(1)) else m.group(1)}:{m.group(2)}"
            text = m.group(3)
        kind = warning_kind(text)
        kinds[kind] += 1
        counts.add("warnings")
        if len(examples[kind]) < EXAMPLES:
            examples[kind].append(f"{where}: {short(text, 100)}")
    for kind, n in kinds.most_common():
        counts.set("warning: " + kind, n)
        counts.examples["warning: " + kind] = examples[kind]


def document(binary, tree, work, side, args, content=False, timing_only=False):
    """One run of BINARY over the tree's files in WORK/src, every format on, into WORK/out-SIDE;
    gives what a user sees of the run (with CONTENT, the links and texts too). A run made
    for its time only leaves nothing behind but the time and memory."""
    src, out = os.path.join(work, "src"), os.path.join(work, "out-" + side)
    config = os.path.join(work, f"Revororu-{side}")
    with open(config, "w", encoding="utf-8") as f:
        f.write(f'PROJECT_NAME = "{tree["name"]}"\n{tree["settings"]}\n')
        f.write(f"INPUT = {src}\nOUTPUT_DIRECTORY = {out}\nQUIET = YES\n{FORMATS}")
    timing = os.path.join(work, f"time-{side}.txt")
    status, text = run(["/usr/bin/time", "-f", "@@time %e %M", "-o", timing,
                        "timeout", "--verbose", "-k", "30", str(args.timeout), binary, config],
                       cwd=work)
    with open(os.path.join(work, f"run-{side}.log"), "w", encoding="utf-8") as f:
        f.write(text)
    wall = peak = 0.0
    try:
        with open(timing) as f:
            for line in f:
                if line.startswith("@@time "):
                    wall, peak = float(line.split()[1]), float(line.split()[2]) / 1024
    except OSError:
        pass
    # timeout says when it sends a signal; a run it had to kill is a time-out, not a crash
    timed_out = status == 124 or re.search(r"^timeout: sending signal", text, re.M) is not None
    text = "\n".join(l for l in text.splitlines() if not l.startswith("timeout: sending signal"))
    crashed = not timed_out and (status >= 128 or status < 0 or "Sanitizer" in text
                                 or "Segmentation fault" in text)
    if timing_only:
        shutil.rmtree(out, ignore_errors=True)
        return {"wall": wall, "peak": peak, "status": status}
    entries, descriptions, links = [], [], {"refs": [], "names": {}}
    if os.path.isdir(os.path.join(out, "xml")):
        got = read_xml(os.path.join(out, "xml"), src, content=content)
        entries, descriptions = got[0], got[1]
        if content:
            links = got[2]
    return {"status": status, "text": text, "wall": wall, "peak": peak, "out": out,
            "timed out": timed_out, "crashed": crashed, "entries": entries,
            "descriptions": descriptions, "links": links,
            "compounds": sum(1 for e in entries if e["what"] == "compound")}


def side_by_side(first, second):
    """Runs two calls at the same time; gives their results."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        a, b = pool.submit(first), pool.submit(second)
        return a.result(), b.result()


def trial(tree, args):
    """Documents one tree (with --against, by both builds side by side) and counts;
    gives its record."""
    name = tree["name"]
    work = os.path.join(args.work, re.sub(r"[^A-Za-z0-9._-]", "_", name))
    shutil.rmtree(work, ignore_errors=True)
    src = os.path.join(work, "src")
    os.makedirs(src)
    counts = Counts()
    faults = {}
    record = {"language": tree["language"], "counts": counts.counts, "examples": counts.examples,
              "faults": faults}
    started = time.time()
    try:
        base = base_of(tree, args)
        counts.set("files", gather(tree, base, src))
    except Exception as e:  # the tree cannot be had here: say so and go on with the others
        record["skipped"] = str(e)
        return name, record
    record["base"] = base
    tags = ctags_tags(tree, src)
    old_walls, new_walls = [], []
    if args.old_binary:
        # in each turn the two builds run side by side, started together, so that what else
        # the machine does in that turn falls on both alike
        old, new = side_by_side(lambda: document(args.old_binary, tree, work, "old", args),
                                lambda: document(args.binary, tree, work, "new", args,
                                                 content=True))
        old_walls, new_walls = [old["wall"]], [new["wall"]]
        turns = TIME_RUNS
        n = 2
        while n <= turns:
            runs = [lambda: document(args.old_binary, tree, work, f"old-{n}", args,
                                     timing_only=True),
                    lambda: document(args.binary, tree, work, f"new-{n}", args,
                                     timing_only=True)]
            # the builds take turns at being started first
            o, w = side_by_side(*runs) if n % 2 else side_by_side(*runs[::-1])[::-1]
            old_walls.append(o["wall"])
            new_walls.append(w["wall"])
            if n == turns == TIME_RUNS and (wall_unsure(old_walls, new_walls) or
                                            wall_verdict(old_walls, new_walls)[1]):
                # slower, perhaps, or a mark that noise alone may have made: as many turns
                # again settle it
                turns += TIME_RUNS
            n += 1
    else:
        old, new = None, document(args.binary, tree, work, "new", args, content=True)
    status, text = new["status"], new["text"]
    counts.set("exit status", status)
    counts.set("Error lines", 0)
    for line in text.splitlines():
        if re.search(r"(^|: )[Ee]rror:", line):
            counts.add("Error lines", short(line, 140))
    counts.set("crashes", 1 if new["crashed"] else 0)
    counts.set("time-outs", 1 if new["timed out"] else 0)
    if status != 0:
        counts.examples["exit status"] = [short(text[-300:], 300)]
    counts.set("wall s", round(median(new_walls) if new_walls else new["wall"], 2))
    counts.set("peak MB", round(new["peak"]))
    record["no output"] = new["compounds"] == 0
    pairs = coverage(tree, src, tags, new["entries"], counts)
    invented(tree, tags, new["entries"], counts)
    names(tree, tags, new["entries"], src, counts)
    words_kept(tree, src, new["entries"], tags, counts)
    signatures(tree, pairs, counts)
    links(tree, new["entries"], new["links"]["refs"], new["links"]["names"], counts, src)
    marker_text(new["descriptions"], counts)
    if os.path.isdir(os.path.join(new["out"], "html")):
        raw_markup(tree, os.path.join(new["out"], "html"), counts)
    else:
        counts.set("raw markup", 0)
    if not args.no_readers:
        readers(tree, new["out"], counts, args, work, src, new["entries"], faults)
    warnings(text, src, counts)
    if old is not None:
        before = Counts()
        coverage(tree, src, tags, old["entries"], before, examples=False)
        changes = member_changes(old["entries"], new["entries"])
        by_kind = collections.Counter(c[0] for c in changes)
        examples = {}
        for kind, what, a, b in changes:
            ex = examples.setdefault(kind, [])
            if len(ex) < EXAMPLES:
                ex.append(f"{what}: {short(a, 70) or '-'} -> {short(b, 70) or '-'}"
                          if kind not in ("added", "gone") else f"{what} ({a or b})")
        record["against"] = {
            "old status": old["status"], "old crashed": old["crashed"],
            "old timed out": old["timed out"], "old no output": old["compounds"] == 0,
            "old wall s": round(median(old_walls), 2), "old peak MB": round(old["peak"]),
            "old walls": [round(w, 2) for w in old_walls],
            "new walls": [round(w, 2) for w in new_walls],
            "wall ratio": wall_verdict(old_walls, new_walls)[0],
            "wall marked": wall_verdict(old_walls, new_walls)[1],
            "peak ratio": ratio(new["peak"], old["peak"]),
            "old coverage": {k: before.counts.get(k, 0) for k in ("found", "moved", "lost")},
            "changes": {k: by_kind.get(k, 0) for k in CHANGE_KINDS},
            "change examples": examples,
        }
        os.makedirs(args.diffs, exist_ok=True)
        with open(os.path.join(args.diffs, os.path.basename(work) + ".txt"), "w",
                  encoding="utf-8") as f:
            f.write(f"# {name}: what differs between {args.old_name} and {args.binary}\n")
            for kind, what, a, b in changes:
                f.write(f"{kind}\t{what}\n\told: {a}\n\tnew: {b}\n")
    record["seconds"] = round(time.time() - started, 1)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return name, record


# ----------------------------------------------------------------------------------------------
# Reporting

COLUMNS = [("files", "files"), ("ctags tags", "tags"), ("found", "found"), ("moved", "moved"),
           ("lost", "lost"), ("lost, no comment", "nodoc"), ("invented", "invent"),
           ("impossible names", "names"), ("words lost", "wlost"), ("words lost %", "wl%"),
           ("signature mismatches", "sig"), ("wrong links", "wlink"), ("marker text", "marker"),
           ("raw markup", "raw"), ("exit status", "exit"), ("Error lines", "Error"),
           ("crashes", "crash"), ("time-outs", "t/o"), ("wall s", "wall"), ("peak MB", "MB"),
           ("dead links", "links"), ("invalid XHTML pages", "xhtml"),
           ("XML schema errors", "xsd"), ("DocBook errors", "dbk"), ("LaTeX errors", "latex"),
           ("groff warnings", "groff"), ("perl -c failures", "perl"), ("RTF unreadable", "rtf"),
           ("AutoGen def faults", "def"), ("warnings", "warn")]


def failed(rec):
    """Why a tree's run counts as failed (no output, a crash, a time-out), or ""."""
    c = rec.get("counts", {})
    if rec.get("skipped"):
        return ""
    why = [w for w, bad in (("no output", rec.get("no output")), ("crashed", c.get("crashes")),
                            ("timed out", c.get("time-outs"))) if bad]
    return ", ".join(why)


def aligned(rows):
    widths = [max(len(r[i]) for r in rows if i < len(r) and len(r) > 3) for i in range(len(rows[0]))]
    lines = []
    for r in rows:
        if len(r) == 3:
            lines.append(f"{r[0]:<{widths[0]}}  {r[1]:<{widths[1]}}  {r[2]}")
        else:
            lines.append("  ".join(v.ljust(widths[i]) if i < 2 else v.rjust(widths[i])
                                   for i, v in enumerate(r)).rstrip())
    return "\n".join(lines)


def table(results):
    rows = [["tree", "language"] + [c[1] for c in COLUMNS] + [""]]
    for name, rec in results.items():
        if rec.get("skipped"):
            rows.append([name, rec["language"], "skipped: " + rec["skipped"]])
            continue
        c, faults = rec["counts"], rec.get("faults", {})
        rows.append([name, rec["language"]] +
                    ["fault" if k in faults else str(c.get(k, "-")) for k, _ in COLUMNS] +
                    [failed(rec).upper()])
    return aligned(rows) + ("\n(fault: that reader cannot run here, see the tree's details)"
                            if any(r.get("faults") for r in results.values()) else "")


def mark(value, marked=None):
    """A ratio, with ! where it is marked (by default where it passes RATIO_MARK)."""
    if value is None:
        return "-"
    return f"{value:.2f}" + ("!" if (value > RATIO_MARK if marked is None else marked) else "")


def against_table(results, old_name):
    """Per tree the coverage of both builds, the ratios and the member changes by kind."""
    rows = [["tree", "language", "found", "moved", "lost", "old f/m/l", "wall old", "wall new",
             "wall x", "MB x"] + CHANGE_KINDS + [""]]
    for name, rec in results.items():
        ag = rec.get("against")
        if rec.get("skipped") or not ag:
            continue
        c, oc = rec["counts"], ag["old coverage"]
        why = failed(rec)
        if ag["old no output"] or ag["old crashed"] or ag["old timed out"]:
            why = ", ".join(filter(None, [why, "old: " + ", ".join(
                w for w, bad in (("no output", ag["old no output"]), ("crashed", ag["old crashed"]),
                                 ("timed out", ag["old timed out"])) if bad)]))
        rows.append([name, rec["language"], str(c.get("found", 0)), str(c.get("moved", 0)),
                     str(c.get("lost", 0)), f"{oc['found']}/{oc['moved']}/{oc['lost']}",
                     str(ag["old wall s"]), str(c.get("wall s")), mark(ag["wall ratio"], ag.get("wall marked", False)),
                     mark(ag["peak ratio"])] + [str(ag["changes"][k]) for k in CHANGE_KINDS] +
                    [why.upper()])
    return (f"against {old_name} (ratios new/old of the medians of {TIME_RUNS} turns, "
            f"{2 * TIME_RUNS} where the first look slower or are marked, the builds side by side "
            f"in each; "
            f"wall ! where every turn's ratio passes {RATIO_MARK} and the medians differ by "
            f"more than {WALL_NOISE} s, or the fastest runs by more than {WALL_ALWAYS} s; "
            f"memory ! above {RATIO_MARK}):\n" + aligned(rows))


def details(name, rec):
    lines = [f"== {name} ({rec['language']})" + (f"  {failed(rec).upper()}" if failed(rec) else "")]
    if rec.get("skipped"):
        return "\n".join(lines + ["   skipped: " + rec["skipped"]])
    for key, why in rec.get("faults", {}).items():
        lines.append(f"   {key}: BENCH FAULT, {why}")
    for key, value in rec["counts"].items():
        if key.startswith("warning: ") and not value or key in rec.get("faults", {}):
            continue
        lines.append(f"   {key}: {value}")
        for e in rec["examples"].get(key, []) if value else []:
            lines.append(f"      {e}")
    ag = rec.get("against")
    if ag:
        oc = ag["old coverage"]
        lines.append(f"   against the old build: found/moved/lost {oc['found']}/{oc['moved']}/"
                     f"{oc['lost']}, wall {ag['old wall s']} s -> {rec['counts'].get('wall s')} s"
                     f" ({mark(ag['wall ratio'], ag.get('wall marked', False))}), peak {ag['old peak MB']} MB -> "
                     f"{rec['counts'].get('peak MB')} MB ({mark(ag['peak ratio'])})")
        for kind in CHANGE_KINDS:
            if ag["changes"][kind]:
                lines.append(f"   members, {kind}: {ag['changes'][kind]}")
                for e in ag["change examples"].get(kind, []):
                    lines.append(f"      {e}")
    return "\n".join(lines)


def git_head():
    r = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short", "HEAD"], capture_output=True,
                       text=True)
    return r.stdout.strip()


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--binary", required=True)
    ap.add_argument("--readers", default="")
    ap.add_argument("--jdk-src", default="")
    ap.add_argument("--cxx-headers", default="")
    ap.add_argument("--corpora", default="")
    ap.add_argument("--table", default=os.path.join(HERE, "trials.trees"))
    ap.add_argument("--results", default=os.path.join(HERE, "trials-results"))
    ap.add_argument("--work", default="")
    ap.add_argument("--jobs", type=int, default=1)
    ap.add_argument("--language", action="append", default=[])
    ap.add_argument("--tree", action="append", default=[])
    ap.add_argument("--against", default="")
    ap.add_argument("--old-binary", default="")
    ap.add_argument("--old-name", default="")
    ap.add_argument("--no-save", action="store_true")
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--no-readers", action="store_true")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--timeout", type=int, default=900)
    ap.add_argument("--latex-timeout", type=int, default=600)
    args = ap.parse_args()

    trees = read_table(args.table)
    if args.list:
        for t in trees:
            print(f"{t['name']:<18} {t['language']:<12} {' '.join(t['source'])}")
        return 0
    wanted_languages = {l.lower() for l in args.language}
    known_languages = {t["language"].lower() for t in trees}
    for l in wanted_languages - known_languages:
        sys.exit(f"trials: no tree of language '{l}' (see --list)")
    for n in set(args.tree) - {t["name"] for t in trees}:
        sys.exit(f"trials: no tree named '{n}' (see --list)")
    if wanted_languages or args.tree:
        trees = [t for t in trees if t["language"].lower() in wanted_languages
                 or t["name"] in args.tree]
    args.cache = os.path.join(args.results, "cache")
    os.makedirs(args.cache, exist_ok=True)
    if not args.work:
        args.work = os.path.join(args.results, "work")
    os.makedirs(args.work, exist_ok=True)

    install_debian(debian_packages(trees))
    if not args.jdk_src and any(t["source"][0].startswith("jdk:") for t in trees):
        found = glob.glob("/usr/lib/jvm/*17*/lib/src.zip")
        args.jdk_src = found[0] if found else ""

    for b in [args.binary] + ([args.old_binary] if args.old_binary else []):
        if not os.path.isfile(b) or not os.access(b, os.X_OK):
            sys.exit(f"trials: {b} is not an executable quorvex binary; nothing measured")
    version = run([args.binary, "--version"], timeout=30)[1].strip().splitlines()[:1]
    log(f"binary: {args.binary} ({' '.join(version)}), checkout {git_head()}, "
        f"{len(trees)} trees, {args.jobs} at a time")
    if args.old_binary:
        old_version = run([args.old_binary, "--version"], timeout=30)[1].strip().splitlines()[:1]
        log(f"against: {args.old_binary} ({' '.join(old_version)}), {args.old_name or '?'}; "
            "both run on each tree, side by side")
        args.old_name = args.old_name or args.old_binary
    args.reader_faults = reader_faults(args)
    for key, why in sorted(args.reader_faults.items()):
        log(f"bench fault: {key}: {why}")
    stamp = datetime.datetime.now().strftime("%Y%m%d-%H%M%S")
    args.diffs = os.path.join(args.results, f"changes-{stamp}")
    results = collections.OrderedDict()
    started = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(trial, t, args): t for t in trees}
        for fut in concurrent.futures.as_completed(futures):
            t = futures[fut]
            try:
                name, rec = fut.result()
            except Exception as e:  # a fault of the bench itself stays within its tree
                traceback.print_exc()
                name, rec = t["name"], {"language": t["language"], "skipped": f"bench fault: {e!r}",
                                        "counts": {}, "examples": {}}
            results[name] = rec
            c = rec["counts"]
            log(f"-- {name}: " + (rec["skipped"] if rec.get("skipped") else
                                  f"{c.get('files')} files, exit {c.get('exit status')}, "
                                  f"{c.get('wall s')} s, {rec.get('seconds')} s with the checks"))
    order = [t["name"] for t in trees]
    results = collections.OrderedDict((n, results[n]) for n in order if n in results)

    print()
    for name, rec in results.items():
        print(details(name, rec))
    print()
    print(table(results))
    if args.old_binary:
        print()
        print(against_table(results, args.old_name))
        print(f"(every change of every tree: {args.diffs}/)")
    failures = [f"{n}: {failed(r)}" for n, r in results.items() if failed(r)]
    print(f"\n{len(results)} trees in {time.time() - started:.0f} s")
    if failures:
        print("failed: " + "; ".join(failures))

    last = os.path.join(args.results, "last.json")
    against = args.against or last
    if os.path.isfile(against):
        with open(against, encoding="utf-8") as f:
            old = json.load(f)
        worse, better = compare(old["trees"], results)
        print(f"\nagainst {against} ({old.get('commit', '?')}, {old.get('date', '?')}):")
        if not worse and not better:
            print("   no count changed")
        for line in worse:
            print("   worse  " + line if not line.startswith("      ") else "   " + line)
        for line in better:
            print("   better " + line)
    if not args.no_save:
        saved = {"commit": git_head(), "binary": args.binary, "version": " ".join(version),
                 "date": datetime.datetime.now().isoformat(timespec="seconds"), "trees": {}}
        if os.path.isfile(last):
            with open(last, encoding="utf-8") as f:
                saved["trees"] = json.load(f).get("trees", {})
        saved["trees"].update(results)
        one = dict(saved, trees=results)
        with open(os.path.join(args.results, f"run-{stamp}.json"), "w", encoding="utf-8") as f:
            json.dump(one, f, indent=1)
        with open(os.path.join(args.results, f"run-{stamp}.txt"), "w", encoding="utf-8") as f:
            f.write(table(results) + "\n\n" + (against_table(results, args.old_name) + "\n\n"
                                                 if args.old_binary else "")
                    + "\n".join(details(n, r) for n, r in results.items()))
        with open(last, "w", encoding="utf-8") as f:
            json.dump(saved, f, indent=1)
        print(f"\nfigures saved in {args.results}/run-{stamp}.json and {last}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
