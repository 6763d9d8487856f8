"""Readers: what the programs a user reads each format with say of it (the link checker,
xmllint, make of the LaTeX output, groff, perl -c, LibreOffice, the AutoGen definitions)."""

import glob
import os
import re
import shutil

from trials_model import run, short

# Each format: the file it must write, the count its reader fills, and the programs that reader
# needs.
OUTPUTS = [
    ("html", "html/index.html", ["dead links", "invalid XHTML pages"]),
    ("xml", "xml/index.xml", ["XML schema errors"]),
    ("docbook", "docbook/index.xml", ["DocBook errors"]),
    ("latex", "latex/refman.tex", ["LaTeX errors"]),
    ("man", "man/man3", ["groff warnings"]),
    ("perlmod", "perlmod/QuorDocs.pm", ["perl -c failures"]),
    ("rtf", "rtf/refman.rtf", ["RTF unreadable"]),
    ("autogen", "def/*.def", ["AutoGen def faults"]),
]


NEEDS = {
    "invalid XHTML pages": ["xmllint"], "XML schema errors": ["xmllint"],
    "DocBook errors": ["xmllint"], "LaTeX errors": ["make", "pdflatex", "makeindex"],
    "groff warnings": ["groff"], "perl -c failures": ["perl"], "RTF unreadable": ["soffice"],
}


DOCBOOK_SCHEMA = "/usr/share/xml/docbook/schema/rng/5.0/docbook.rng"


def reader_faults(args):
    """Per count, why its reader cannot run here (a fault of the bench, not of the program)."""
    faults = {}
    for key, programs in NEEDS.items():
        missing = [p for p in programs if not shutil.which(p)]
        if missing:
            faults[key] = f"reader missing: {' '.join(missing)} not on PATH"
    if not args.readers or not os.access(args.readers, os.X_OK):
        for key in ("dead links", "invalid XHTML pages", "XML schema errors", "DocBook errors"):
            faults.setdefault(key, "reader missing: bench/trialreaders.cpp not built")
    if not os.path.isfile(DOCBOOK_SCHEMA):
        faults.setdefault("DocBook errors", "reader missing: no DocBook 5.0 schema (docbook5-xml)")
    return faults


# lines of a reader's report that say the reader itself did not run
CANNOT_RUN = re.compile(r"(xmllint|soffice|groff|perl|make|pdflatex)[^\n]*(not found|No such file)"
                        r"|failed to load external entity \"http://www\.w3\.org/TR/xhtml"
                        r"|failed to run|no DocBook 5.0 schema")


def tree_names(src, entries):
    """Names a reader of the tree's documentation would meet: its files' and classes'."""
    names = {os.path.basename(p) for p in glob.glob(os.path.join(src, "**", "*"), recursive=True)
             if os.path.isfile(p)}
    names |= {e["short"] for e in entries if e["what"] == "compound" and e["kind"] in
              ("class", "struct", "union", "interface", "protocol", "namespace", "file")}
    for e in entries:
        if e["what"] == "compound" and e["kind"] == "page":
            names |= e["titles"]  # a Markdown tree's pages
    return {n for n in names if len(n) >= 3}


def readers(tree, out, counts, args, work, src, entries, faults):
    """What the programs a user reads each format with say of it. A format that wrote nothing
    fails its counts; a reader that cannot run is a fault of the bench, kept in FAULTS."""
    for key in ("dead links", "invalid XHTML pages", "XML schema errors", "DocBook errors",
                "LaTeX errors", "groff warnings", "perl -c failures", "RTF unreadable",
                "AutoGen def faults"):
        counts.set(key, 0)
    written = {}
    for fmt, key_file, keys in OUTPUTS:
        found = [p for p in glob.glob(os.path.join(out, key_file))
                 if os.path.isdir(p) and os.listdir(p) or os.path.isfile(p) and os.path.getsize(p)]
        written[fmt] = bool(found)
        if not found:
            for key in keys:
                counts.add(key, f"nothing written: no {key_file}")
    for key, why in args.reader_faults.items():
        faults[key] = why
    html, xml, docbook = (os.path.join(out, d) for d in ("html", "xml", "docbook"))
    if args.readers and os.access(args.readers, os.X_OK) and \
            (written["html"] or written["xml"] or written["docbook"]):
        status, report = run([args.readers, out], timeout=1800)
        section = None
        for line in report.splitlines():
            if line.startswith("@@ "):
                section = line[3:]
                continue
            if not line.strip():
                continue
            key = {"links": "dead links", "xhtml": "invalid XHTML pages",
                   "xml": "XML schema errors", "docbook": "DocBook errors"}.get(section)
            if key and CANNOT_RUN.search(line):
                faults.setdefault(key, "reader cannot run: " + short(line, 100))
                continue
            if key in faults:
                continue
            if section == "links":
                counts.add("dead links", short(line, 120))
            elif section == "xhtml":
                m = re.match(r"^(.+?\.html):(\d+): (.*)", line)
                if m:
                    page = os.path.relpath(m.group(1), html)
                    mark = "xhtml:" + page
                    if mark not in counts.examples:
                        counts.examples[mark] = []
                        counts.add("invalid XHTML pages", f"{page}:{m.group(2)}: {short(m.group(3))}")
            elif section == "xml":
                if re.search(r"(validity|parser) error", line):
                    counts.add("XML schema errors", short(line.replace(xml + "/", ""), 140))
            elif section == "docbook":
                if "does not keep" in line or line.endswith(" validates") or \
                        "fails to validate" in line:
                    continue
                counts.add("DocBook errors", short(line.replace(docbook + "/", ""), 140))
        for mark in [k for k in counts.examples if k.startswith("xhtml:")]:
            del counts.examples[mark]
    latex = os.path.join(out, "latex")
    if written["latex"] and "LaTeX errors" not in faults:
        status, text = run(["make"], cwd=latex, timeout=args.latex_timeout)
        logtext = ""
        if os.path.isfile(os.path.join(latex, "refman.log")):
            with open(os.path.join(latex, "refman.log"), encoding="latin-1") as f:
                logtext = f.read()
        errors = [l for l in logtext.splitlines() if l.startswith("! ")]
        for e in errors:
            counts.add("LaTeX errors", short(e))
        if status != 0 or not os.path.isfile(os.path.join(latex, "refman.pdf")):
            if not errors:
                counts.add("LaTeX errors", "make " + ("timed out" if status == 124 else
                                                      f"ended with status {status}: "
                                                      + short(text[-200:])))
    man = os.path.join(out, "man")
    if written["man"] and "groff warnings" not in faults:
        script = ('for f in man*/*; do groff -Kutf8 -man -Tutf8 -ww -z "$f" 2>&1 | '
                  'grep -v "can.t break line" | sed "s|^|$f: |"; done')
        status, text = run(["bash", "-c", script], cwd=man, timeout=1800)
        for line in text.splitlines():
            if line.strip():
                counts.add("groff warnings", short(line, 140))
    perlmod = os.path.join(out, "perlmod")
    if written["perlmod"] and "perl -c failures" not in faults:
        for pm in sorted(glob.glob(os.path.join(perlmod, "*.pm"))):
            status, text = run(["perl", "-I", perlmod, "-c", pm], cwd=perlmod, timeout=600)
            if status != 0:
                counts.add("perl -c failures", f"{os.path.basename(pm)}: {short(text, 120)}")
    rtf = os.path.join(out, "rtf", "refman.rtf")
    if written["rtf"] and "RTF unreadable" not in faults:
        conv = os.path.join(work, "soffice")
        profile = os.path.join(work, "soffice-profile")
        status, text = run(["soffice", "--headless", "-env:UserInstallation=file://" + profile,
                            "--convert-to", "txt:Text", "--outdir", conv, rtf],
                           timeout=args.latex_timeout)
        txt = os.path.join(conv, "refman.txt")
        content = ""
        if os.path.isfile(txt):
            with open(txt, encoding="utf-8", errors="replace") as f:
                content = f.read()
        names = tree_names(src, entries)
        if status != 0 or not content:
            counts.add("RTF unreadable", "soffice " + ("timed out" if status == 124 else
                                                       f"status {status}: {short(text[-160:])}"))
        elif not any(n in content for n in names):
            counts.add("RTF unreadable", "LibreOffice's text of refman.rtf names no class or "
                       f"file of the tree ({len(content)} characters: {short(content, 60)!r})")
    if written["autogen"]:
        for d in sorted(glob.glob(os.path.join(out, "def", "*.def"))):
            with open(d, encoding="utf-8", errors="replace") as f:
                head = f.read(200)
            if "AutoGen Definitions" not in head:
                counts.add("AutoGen def faults", f"{os.path.basename(d)} does not start as "
                           "AutoGen definitions")
    for key in faults:
        counts.set(key, 0)
        counts.examples[key] = []
