#!/usr/bin/env python3
"""Plants faults that bench/trials.sh must see and checks that it sees them, one row of the
table below each. Every row runs the bench on the libcurl tree with a binary or PATH made for
the row and prints ok or FAILED with the figures it read. A fault of the program's reading is
planted by a wrapper that edits curl.h in the bench's copy after ctags read it and before the
program does, as a program that misread those lines would. Run by hand, not by CI:
    bench/trials_planted.py [quorvex binary]
(TRIALS_PLANTED_ONLY=WORDS runs only the rows whose name holds WORDS.)
It needs what bench/trials.sh needs (run that once first: it installs the readers)."""

import concurrent.futures
import glob
import json
import os
import re
import shlex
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
# a C++ tree whose classes have overloads
OVERLOAD_TREE = "llvm-adt"
# the files of a tree its rows read where they are not the bench's: fewer
PLANTED_FILES = {"llvm-adt": "StringRef.h ArrayRef.h SmallVector.h"}
# a tree whose run takes a fraction of a second, on a loaded machine too
QUICK_TREE = "cjson"
# a run above 8 s is made by a pause before that tree's run, in both builds alike: a real
# tree's run of that length takes four times as long on a loaded machine, and its noise
# with it, where a pause takes its time whatever the load
LONG_RUN = 8
# a C# tree with generic types beside non-generic namesakes
NAMESAKE_TREE = "mediatr"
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


def editing(path, binary, change):
    """A wrapper of BINARY that runs it, then applies CHANGE (a function of this file) to the
    text of the XML files it wrote, as a program that wrote them so would have."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"""#!{sys.executable}
import glob, os, re, subprocess, sys
sys.path.insert(0, {HERE!r})
import trials_planted
status = subprocess.run([{binary!r}] + sys.argv[1:]).returncode
if sys.argv[-1] != "--version":
    with open(sys.argv[-1], encoding="utf-8") as f:
        out = re.search(r"^OUTPUT_DIRECTORY = (.*)$", f.read(), re.M).group(1)
    texts = {{}}
    for p in sorted(glob.glob(os.path.join(out, "xml", "*.xml"))):
        with open(p, encoding="utf-8") as f:
            texts[p] = f.read()
    for p, text in trials_planted.{change.__name__}(texts).items():
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
sys.exit(status)
""")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def changed(texts, pattern, edit, where=lambda p, m: True):
    """TEXTS with EDIT applied to the first match of PATTERN that WHERE accepts."""
    for p, text in texts.items():
        for m in re.finditer(pattern, text, re.S):
            if where(p, m):
                return {p: text[:m.start()] + edit(m) + text[m.end():]}
    raise SystemExit("trials_planted: nothing to plant on: " + pattern[:60])


def param_type(texts):
    """The first function's first parameter with another type in its <param> only."""
    return changed(texts, r"<param>\s*<type>([^<]+)</type>",
                   lambda m: m.group(0).replace(m.group(1), m.group(1) + " planted_t"))


def word_from_brief(texts):
    """A member's first paragraph (its brief, where the tree's comments give none apart)
    without one of its words, one of ten letters or more."""
    return changed(texts, r"(<memberdef [^>]*>(?:(?!</memberdef>).)*?<(?:brief|detailed)description>"
                   r"\s*<para>[^<]*?)\b([A-Za-z]{10,})\b", lambda m: m.group(1),
                   lambda p, m: len(re.findall(r"\b%s\b" % m.group(2), texts[p])) == 1)


def renamed_attribute(texts):
    """A member named __attribute__."""
    return changed(texts, r"(<memberdef kind=\"function\"[^>]*>.*?<name>)([^<]+)(</name>)",
                   lambda m: m.group(1) + "__attribute__" + m.group(3))


def shifted_line(texts):
    """A struct's declaration line ten lines down, inside its body."""
    def long_body(p, m):
        return int(m.group(3)) - int(m.group(2)) > 12
    return changed(texts, r'<location file="[^"]*" line="(\d+)" column="\d+" bodyfile="[^"]*" '
                   r'bodystart="(\d+)" bodyend="(\d+)" ?/>\s*(?:<listofallmembers>|</compounddef>)',
                   lambda m: m.group(0).replace(f'line="{m.group(1)}"',
                                                f'line="{int(m.group(1)) + 10}"', 1), long_body)


def retargeted_link(texts):
    """A link in a type pointing to another compound than the one its text names."""
    ids = re.findall(r'<compounddef id="([^"]+)" kind="(?:struct|class|union)"[^>]*>\s*'
                     r'<compoundname>([^<]+)</compoundname>', "".join(texts.values()))
    def other(m):
        return next(i for i, n in ids if n != m.group(3) and i != m.group(1))
    return changed(texts, r'(<type>[^<]*<ref refid=")([^"]+)(" kindref="compound">)([^<]+)(</ref>)',
                   lambda m: m.group(1) + next(i for i, n in ids if n != m.group(4)) +
                   m.group(3) + m.group(4) + m.group(5), lambda p, m: len(ids) > 1)


def namesake_link(texts):
    """A link to a generic type ("IRequest<TResponse>") pointing to its non-generic namesake
    ("IRequest") instead."""
    ids = dict((n, i) for i, n in re.findall(
        r'<compounddef id="([^"]+)" kind="(?:class|struct|interface)"[^>]*>\s*'
        r'<compoundname>([^<]+)</compoundname>', "".join(texts.values())))
    generic = {i: ids[re.sub(r"\s*&lt;.*&gt;$", "", n)] for n, i in ids.items()
               if n.endswith("&gt;") and re.sub(r"\s*&lt;.*&gt;$", "", n) in ids}
    return changed(texts, r'(<ref refid=")([^"]+)(" kindref="compound">[^<]+</ref>\s*&lt;)',
                   lambda m: m.group(1) + generic[m.group(2)] + m.group(3),
                   lambda p, m: m.group(2) in generic)


def moved_overload(texts):
    """A class's second overload of a name moved into another class."""
    for p, text in texts.items():
        if 'kind="class"' not in text[:2000]:
            continue
        members = list(re.finditer(r'<memberdef kind="function".*?</memberdef>\s*', text, re.S))
        name = lambda m: re.search(r"<name>([^<]+)</name>", m.group(0)).group(1)
        seen = {}
        for m in members:
            if name(m) in seen:
                for q, other in texts.items():
                    section = re.search(r'<sectiondef kind="public-func">\s*', other)
                    if q != p and 'kind="class"' in other[:2000] and section:
                        return {p: text[:m.start()] + text[m.end():],
                                q: other[:section.end()] + m.group(0) + other[section.end():]}
            seen[name(m)] = m
    raise SystemExit("trials_planted: no class with overloads")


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


def bench(tmp, row, binary, base, readers, extra=(), env=None, name="libcurl"):
    """Runs the bench on the tree NAME (libcurl's read from BASE) with BINARY; gives its exit
    status, its record of the tree and its output."""
    tree = next(t for t in trials.read_table(os.path.join(HERE, "trials.trees"))
                if t["name"] == name)
    table = os.path.join(tmp, row + ".trees")
    settings = "\n  ".join(tree["settings"].splitlines())
    ctags = " ".join(shlex.quote(c) for c in tree["ctags"])
    with open(table, "w", encoding="utf-8") as f:
        f.write(f"[{name}]\nlanguage = {tree['language']}\nsource = {' '.join(tree['source'])}\n"
                f"base = {base if name == 'libcurl' else tree['base']}\n"
                f"files = {PLANTED_FILES.get(name, ' '.join(tree['files']))}\n"
                + (f"limit = {tree['limit']}\n" if tree["limit"] and name not in PLANTED_FILES
                   else "")
                + (f"ctags = {ctags}\n" if ctags else "") + f"settings =\n  {settings}\n")
    results = os.path.join(tmp, "results-" + row)
    corpora = next((c for c in (os.environ.get("QUORVEX_CORPORA", ""),
                                os.path.join(ROOT, "..", "shared", "corpora"),
                                os.path.join(ROOT, "..", "..", "shared", "corpora"))
                    if c and os.path.isdir(c)), "")
    cmd = [sys.executable, os.path.join(HERE, "trials.py"), "--binary", binary, "--readers",
           readers, "--table", table, "--results", results, "--corpora", corpora] + list(extra)
    r = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=1800)
    record = {}
    last = os.path.join(results, "last.json")
    if os.path.isfile(last):
        with open(last, encoding="utf-8") as f:
            record = json.load(f)["trees"].get(name, {})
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

    def grows(key):
        """The check that the count of key is higher than the baseline's."""
        return lambda st, rec, b: (count(rec, key) > count(b, key),
                                   f"{key} {count(b, key)} -> {count(rec, key)}")

    # name, what the bench is given, check of (status, record, baseline record)
    rows = [
        ("one }; deleted in curl.h shows moved declarations",
         dict(binary=planting(os.path.join(tmp, "drops-brace"), binary, drop_closing_brace)),
         lambda st, rec, b: (count(rec, "moved") >= count(b, "moved") + 10,
                             f"moved {count(b, 'moved')} -> {count(rec, 'moved')}")),
        ("declarations the program does not read show as lost",
         dict(binary=planting(os.path.join(tmp, "drops-lines"), binary, drop_declarations)),
         grows("lost")),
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
        ("the same build against itself changes no member and marks no time (a sub-second tree)",
         dict(extra=["--old-binary", binary, "--old-name", "itself"], tree=QUICK_TREE),
         lambda st, rec, b: (st == 0 and not any(rec.get("against", {}).get("changes", {1: 1})
                                                 .values())
                             and not rec.get("against", {}).get("wall marked", True)
                             and min(rec.get("against", {}).get("old walls", [9])) < 1,
                             f"changes {rec.get('against', {}).get('changes')}, wall "
                             f"{rec.get('against', {}).get('old walls')} -> "
                             f"{rec.get('against', {}).get('new walls')}, marked "
                             f"{rec.get('against', {}).get('wall marked')}")),
        ("a parameter type changed only in <param> is a changed signature",
         dict(binary=editing(os.path.join(tmp, "param-type"), binary, param_type),
              extra=["--old-binary", binary, "--old-name", "intact"]),
         lambda st, rec, b: (rec.get("against", {}).get("changes", {}).get("signature", 0) >= 1
                             and count(rec, "signature mismatches") >
                             count(b, "signature mismatches"),
                             f"signature changes {rec.get('against', {}).get('changes', {}).get('signature')}"
                             f", signature mismatches {count(b, 'signature mismatches')} -> "
                             f"{count(rec, 'signature mismatches')}")),
        ("an overload moved into another class is moved, not found in its sibling",
         dict(binary=editing(os.path.join(tmp, "overload"), binary, moved_overload),
              tree=OVERLOAD_TREE),
         lambda st, rec, b: (count(rec, "moved") > count(b, "moved") and
                             count(rec, "found") < count(b, "found"),
                             f"found {count(b, 'found')} -> {count(rec, 'found')}, moved "
                             f"{count(b, 'moved')} -> {count(rec, 'moved')}")),
        ("a struct's line shifted by 10 into its body is moved",
         dict(binary=editing(os.path.join(tmp, "shifted"), binary, shifted_line)),
         grows("moved")),
        ("one word deleted from a member's first paragraph is a word lost",
         dict(binary=editing(os.path.join(tmp, "word"), binary, word_from_brief),
              tree=OVERLOAD_TREE),
         grows("words lost")),
        ("a link retargeted to another class is a wrong link",
         dict(binary=editing(os.path.join(tmp, "link"), binary, retargeted_link),
              tree=OVERLOAD_TREE),
         grows("wrong links")),
        ("a link to a generic type retargeted to its non-generic namesake is a wrong link",
         dict(binary=editing(os.path.join(tmp, "namesake"), binary, namesake_link),
              tree=NAMESAKE_TREE),
         grows("wrong links")),
        ("a member renamed __attribute__ is an impossible name",
         dict(binary=editing(os.path.join(tmp, "attribute"), binary, renamed_attribute)),
         grows("impossible names")),
        (f"a run 2 s slower on a tree above {LONG_RUN} s is marked",
         dict(binary=script(os.path.join(tmp, "slower"),
                            f'sleep {LONG_RUN + 2}\nexec "{binary}" "$@"\n'),
              extra=["--old-binary", script(os.path.join(tmp, "long"),
                                            f'sleep {LONG_RUN}\nexec "{binary}" "$@"\n'),
                     "--old-name", "long", "--no-readers"],
              tree=QUICK_TREE),
         lambda st, rec, b: (rec.get("against", {}).get("wall marked") is True and
                             min(rec.get("against", {}).get("old walls", [0])) > LONG_RUN,
                             f"wall {rec.get('against', {}).get('old walls')} -> "
                             f"{rec.get('against', {}).get('new walls')}, marked "
                             f"{rec.get('against', {}).get('wall marked')}")),
    ]
    # a program that lost what followed a garbled line: the build the bench keeps of 43be831
    older = glob.glob(os.path.join(HERE, "trials-results", "builds", "43be831*", "build",
                                   "release", "quorvex"))
    if older:
        rows.insert(2, (
            "a garbled line in curl.h shows lost declarations (read by 43be831's build)",
            dict(binary=planting(os.path.join(tmp, "garbles"), older[0], garble)),
            grows("lost")))
    else:
        print("(no build of 43be831 below bench/trials-results/builds: the garbled-line row "
              "is left out; bench/trials.sh --against 43be831 makes one)")
    only = os.environ.get("TRIALS_PLANTED_ONLY", "")
    rows = [r for r in rows if only in r[0]]  # rows whose name holds these words, to rerun a few
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        trees = sorted({given.get("tree", "libcurl") for _, given, _ in rows})
        baselines = {t: pool.submit(bench, tmp, "baseline-" + t, binary, intact, readers,
                                    name=t) for t in trees}
        runs = [pool.submit(bench, tmp, f"row{i}", given.get("binary", binary),
                            intact, readers, given.get("extra", ()),
                            given.get("env"), given.get("tree", "libcurl"))
                for i, (_, given, _) in enumerate(rows)]
        base_recs = {}
        for t, fut in baselines.items():
            _, base_recs[t], base_out = fut.result()
            if not base_recs[t] or base_recs[t].get("skipped"):
                print(base_out[-2000:])
                sys.exit(f"trials_planted: the bench did not run on the intact {t}")
        # no binary at all: the bench says so and fails
        r = subprocess.run(["bash", os.path.join(HERE, "trials.sh"), "--tree", "libcurl",
                            os.path.join(tmp, "no-such-binary")], capture_output=True, text=True)
        failures = 0
        width = max(len(r[0]) for r in rows)
        print(f"{'planted fault':<{width}}  result  what the bench reported")
        ok = r.returncode == 1 and "not an executable quorvex binary" in r.stdout + r.stderr
        failures += not ok
        print(f"{'no binary: status 1 and a message':<{width}}  {'ok' if ok else 'FAILED':<6}  "
              f"status {r.returncode}: {(r.stdout + r.stderr).strip()[-120:]}")
        for (name, given, check), fut in zip(rows, runs):
            status, rec, out = fut.result()
            ok, seen = check(status, rec, base_recs.get(given.get("tree", "libcurl"), {}))
            failures += not ok
            print(f"{name:<{width}}  {'ok' if ok else 'FAILED':<6}  {seen}")
            if not ok:
                print("      " + out[-600:].replace("\n", "\n      "))
    shutil.rmtree(tmp, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
