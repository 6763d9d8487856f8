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
import html.parser
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
EXAMPLES = 3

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

# How ctags is told the language of a tree: its parser, forced on every file, as the program
# reads every file of a tree as the tree's language. IDL has no parser of its own in ctags; a
# few patterns stand in for one.
CTAGS_LANGUAGE = {
    "C": "C", "C++": "C++", "Java": "Java", "C#": "C#", "PHP": "PHP",
    "Objective-C": "ObjectiveC", "D": "D", "JavaScript": "JavaScript", "Python": "Python",
    "Fortran": "Fortran", "VHDL": "VHDL", "Tcl": "Tcl", "D-Bus XML": "DBusIntrospect",
    "Markdown": "Markdown", "IDL": "IDLtrial",
}
IDL_CTAGS = [
    "--langdef=IDLtrial",
    "--regex-IDLtrial=/^[ \\t]*(abstract[ \\t]+|local[ \\t]+|custom[ \\t]+)?"
    "(interface|valuetype)[ \\t]+([A-Za-z_][A-Za-z0-9_]*)[^;]*$/\\3/i,interface/",
    "--regex-IDLtrial=/^[ \\t]*(struct|union|enum|exception)[ \\t]+([A-Za-z_][A-Za-z0-9_]*)/\\2/s,struct/",
    "--regex-IDLtrial=/^[ \\t]*module[ \\t]+([A-Za-z_][A-Za-z0-9_]*)/\\1/n,namespace/",
    "--regex-IDLtrial=/^[ \\t]*typedef[ \\t].*[ \\t]([A-Za-z_][A-Za-z0-9_]*)[ \\t]*(\\[[^]]*\\][ \\t]*)*;/\\1/t,typedef/",
    "--regex-IDLtrial=/^[ \\t]*(oneway[ \\t]+)?[A-Za-z_][A-Za-z0-9_:<>, ]*[ \\t]+([A-Za-z_][A-Za-z0-9_]*)[ \\t]*\\(/\\2/m,method/",
    "--regex-IDLtrial=/^[ \\t]*(readonly[ \\t]+)?attribute[ \\t].*[ \\t]([A-Za-z_][A-Za-z0-9_]*)[ \\t]*(;|raises|getraises|setraises)/\\2/a,attribute/",
    "--regex-IDLtrial=/^[ \\t]*const[ \\t].*[ \\t]([A-Za-z_][A-Za-z0-9_]*)[ \\t]*=/\\1/c,constant/",
]

# The ctags kinds that are classes and types, functions and methods: the ones coverage counts.
COVERED_KINDS = {
    "class", "struct", "union", "enum", "interface", "typedef", "protocol", "trait", "type",
    "record", "entity", "package", "exception", "module", "program", "delegate", "template",
    "function", "method", "prototype", "subroutine", "procedure", "member", "signal",
    "implementation", "singletonMethod", "category", "chapter",
}
# Per language, kinds that are not classes, types or functions there although their name is.
NOT_COVERED = {
    "Python": {"module"}, "Java": {"package"}, "D": {"module"}, "JavaScript": {"class"},
    "Fortran": {"interface"}, "VHDL": {"record"},
}
CASELESS = {"Fortran", "VHDL"}
# Keywords that name members of their own: D's constructors and destructors, C#'s indexers.
CONSTRUCTOR_WORDS = {"D": {"this", "~this"}, "C#": {"this"}}
# Kinds whose names are not members a reader looks up: they do not make a name "known".
UNKNOWN_KINDS = {"local", "parameter", "label", "macroparam", "argument", "heading1",
                 "heading2", "heading3", "section", "subsection", "subsubsection"}

KEYWORDS_C = set("""auto break case char const continue default do double else enum extern float for
goto if inline int long register restrict return short signed sizeof static struct switch typedef
union unsigned void volatile while""".split())
KEYWORDS_CXX = KEYWORDS_C | set("""alignas alignof bool catch class const_cast constexpr consteval
constinit decltype delete dynamic_cast explicit export false friend mutable namespace new noexcept
nullptr private protected public reinterpret_cast static_assert static_cast template this throw
true try typeid typename using virtual co_await co_return co_yield requires concept""".split())
KEYWORDS = {
    "C": KEYWORDS_C,
    "C++": KEYWORDS_CXX,
    "Objective-C": KEYWORDS_C | {"self", "super", "id", "nil", "YES", "NO"},
    "Java": set("""abstract assert boolean break byte case catch char class const continue default do
double else enum extends final finally float for goto if implements import instanceof int interface
long native new package private protected public return short static strictfp super switch
synchronized this throw throws transient try void volatile while true false null""".split()),
    "C#": set("""abstract as base bool break byte case catch char checked class const continue decimal
default delegate do double else enum event explicit extern false finally fixed float for foreach goto
if implicit in int interface internal is lock long namespace new null object operator out override
params private protected public readonly ref return sbyte sealed short sizeof stackalloc static
string struct switch this throw true try typeof uint ulong unchecked unsafe ushort using virtual void
volatile while""".split()),
    "PHP": set("""abstract and array as break callable case catch class clone const continue declare
default do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile eval exit
extends final finally fn for foreach function global goto if implements include instanceof insteadof
interface isset list match namespace new or print private protected public readonly require return
static switch throw trait try unset use var while xor yield""".split()),
    "D": set("""abstract alias align asm assert auto body bool break byte case cast catch char class
const continue dchar debug default delegate deprecated do double else enum export extern false final
finally float for foreach foreach_reverse function goto if immutable import in inout int interface
invariant is lazy long mixin module new nothrow null out override package pragma private protected
public pure real ref return scope shared short static struct super switch synchronized template this
throw true try typeid typeof ubyte uint ulong union unittest ushort version void wchar while
with""".split()),
    "JavaScript": set("""break case catch class const continue debugger default delete do else export
extends finally for function if import in instanceof let new return super switch this throw try typeof
var void while with yield await""".split()),
    "IDL": set("""abstract any attribute boolean case char const context custom default double enum
exception factory false fixed float in inout interface local long module native object octet oneway
out private public raises readonly sequence short string struct supports switch true truncatable
typedef union unsigned valuebase valuetype void wchar wstring""".split()),
    "Python": set("""False None True and as assert async await break class continue def del elif else
except finally for from global if import in is lambda nonlocal not or pass raise return try while
with yield""".split()),
    "Fortran": set("""allocatable call case contains cycle do else elseif end enddo endif exit function
go goto if implicit in inout intent interface module none only out parameter print procedure program
pure read recursive result return select stop subroutine then type use where while write""".split()),
    "VHDL": set("""abs access after alias all and architecture array assert attribute begin block body
buffer bus case component configuration constant disconnect downto else elsif end entity exit file
for function generate generic group guarded if impure in inertial inout is label library linkage
literal loop map mod nand new next nor not null of on open or others out package port postponed
procedure process pure range record register reject rem report return rol ror select severity
signal shared sla sll sra srl subtype then to transport type unaffected units until use variable
wait when while with xnor xor""".split()),
    "Tcl": set("""proc if else elseif for foreach while switch set return break continue namespace
variable global upvar uplevel eval expr catch""".split()),
    "D-Bus XML": set(),
    "Markdown": set(),
}

# Commands of comment markup that a reader should never see as text.
MARKUP_WORDS = """param tparam return returns retval throws throw exception see sa since deprecated
author version brief short details note warning link linkplain code literal value inheritDoc
inheritdoc serial serialData serialField apiNote implSpec implNote var property method package
todo ref file class fn struct def typedef namespace ingroup defgroup addtogroup section subsection
par li em b c p a pre endcode verbatim endverbatim internal remark remarks""".split()
MARKUP_AT = re.compile(r"(?:^|[\s(])@(" + "|".join(MARKUP_WORDS) + r")\b")
MARKUP_BACKSLASH = re.compile(r"(?:^|[\s(])\\(" + "|".join(MARKUP_WORDS) + r")\b")
SEE_TAG = re.compile(r"<see(?:also)?(?=[\s/>])")
GENERIC_CREF = re.compile(r"\b[A-Za-z_]\w*\{[A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*\}")
# a PHPDoc tag line shown as text ("-param Record $record", "@var int $count")
PHP_TAG_LINE = re.compile(r"(?:^|\s)[-@]?(?:param|var|return|property(?:-read|-write)?)\s+\S+\s+\$[A-Za-z_]\w*")
# a comment marker at the start of a description: "< text", "!< text", "* text"; not "<T>"
MARKER = re.compile(r"^(?:!?<|\*)(?![A-Za-z/!?])")


def log(*words):
    print(*words, flush=True)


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


# ----------------------------------------------------------------------------------------------
# One tree


def run(cmd, cwd=None, timeout=None, stdout=None):
    """Runs CMD; gives its status (124 on a time-out) and its output and error together."""
    try:
        r = subprocess.run(cmd, cwd=cwd, timeout=timeout, stdin=subprocess.DEVNULL,
                           stdout=stdout or subprocess.PIPE, stderr=subprocess.STDOUT)
        out = r.stdout.decode("utf-8", "replace") if r.stdout else ""
        return r.returncode, out
    except subprocess.TimeoutExpired as e:
        out = e.stdout.decode("utf-8", "replace") if e.stdout else ""
        return 124, out


class Counts:
    """The counts of one tree, each with up to three examples."""

    def __init__(self):
        self.counts = collections.OrderedDict()
        self.examples = {}

    def set(self, key, value):
        self.counts[key] = value
        self.examples.setdefault(key, [])

    def add(self, key, example=None, n=1):
        self.counts[key] = self.counts.get(key, 0) + n
        ex = self.examples.setdefault(key, [])
        if example is not None and len(ex) < EXAMPLES:
            ex.append(example)


def short(text, n=90):
    text = re.sub(r"\s+", " ", text).strip()
    return text if len(text) <= n else text[:n - 1] + "…"


def ctags_tags(tree, src):
    lang = CTAGS_LANGUAGE[tree["language"]]
    cmd = ["ctags"] + (IDL_CTAGS if lang == "IDLtrial" else []) + [
        "--sort=no", "--output-format=json", "--fields=+nKzZa", "--extras=-fFq", "--kinds-all=*",
        "--language-force=" + lang] + tree["ctags"] + ["-R", "-f", "-", "."]
    r = subprocess.run(cmd, cwd=src, capture_output=True)
    tags = []
    for line in r.stdout.decode("utf-8", "replace").splitlines():
        try:
            t = json.loads(line)
        except ValueError:
            continue
        if t.get("_type") == "tag":
            t["path"] = os.path.normpath(t["path"])
            tags.append(t)
    return tags


def last_component(name):
    if "operator" in name:
        return re.sub(r"\s+", "", name.rsplit("::", 1)[-1])
    name = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", name))
    name = re.sub(r"\(.*\)$", "", name).strip()
    for sep in ("::", "\\", "/", "."):
        if sep in name and not name.endswith(sep):
            name = name.rsplit(sep, 1)[1]
    return name.strip()


def located(element, src):
    """The file (relative to SRC) and line of an XML element's location, or (None, 0)."""
    loc = element.find("location")
    if loc is None:
        return None, 0, None
    f = loc.get("file", "")
    body = loc.get("bodyfile")
    rel = lambda p: os.path.normpath(os.path.relpath(p, src)) if p and os.path.isabs(p) else p
    return rel(f), int(loc.get("line", "0") or 0), rel(body)


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def prose_of(element):
    """The running text of a description, without its parameter lists, sections and code."""
    if element is None:
        return ""
    parts = []

    def walk(e):
        if e.tag in ("parameterlist", "simplesect", "programlisting", "xrefsect", "verbatim"):
            if e.tail:
                parts.append(e.tail)
            return
        if e.text:
            parts.append(e.text)
        for c in e:
            walk(c)
        if e.tail and e is not element:
            parts.append(e.tail)

    walk(element)
    return "".join(parts)


def read_xml(xmldir, src):
    """Names, members and descriptions of the XML output."""
    names = set()
    members = []       # (name, kind, type, file, line, bodyfile)
    descriptions = []  # (text, file, line)
    for path in sorted(glob.glob(os.path.join(xmldir, "*.xml"))):
        if os.path.basename(path) == "index.xml":
            continue
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue
        for cd in root.iter("compounddef"):
            cname = text_of(cd.find("compoundname"))
            if cd.get("kind") == "protocol":
                cname = re.sub(r"-p$", "", cname)  # an Objective-C protocol's own suffix
            names.add(cname)
            names.add(last_component(cname))
            # a page's title, its sections' and its headings: what ctags calls chapters
            for tag in ("title", "heading"):
                for title in cd.iter(tag):
                    text = short(text_of(title), 300)
                    names.add(text)
                    names.add(text.replace("\u2013", "--").replace("\u2014", "---"))
            f, line, _ = located(cd, src)
            for tag in ("briefdescription", "detaileddescription"):
                d = cd.find(tag)
                if d is not None:
                    descriptions.append((prose_of(d), f or os.path.basename(path), line))
            for md in cd.iter("memberdef"):
                mname = text_of(md.find("name"))
                names.add(mname)
                names.add(last_component(mname))
                for ev in md.iter("enumvalue"):
                    names.add(text_of(ev.find("name")))
                mf, ml, mb = located(md, src)
                members.append((mname, md.get("kind", ""), text_of(md.find("type")).strip(),
                                mf, ml, mb))
                for tag in ("briefdescription", "detaileddescription", "inbodydescription"):
                    d = md.find(tag)
                    if d is not None:
                        descriptions.append((prose_of(d), mf or os.path.basename(path), ml))
    names.discard("")
    return names, members, descriptions


def coverage_and_invented(tree, src, counts, xmldir):
    tags = ctags_tags(tree, src)
    lang = tree["language"]
    names, members, descriptions = read_xml(xmldir, src)
    # Fortran and VHDL names are the same in any case, and the output may lower them
    fold = (lambda n: n.lower().strip('"')) if lang in CASELESS else (lambda n: n)
    private = re.search(r"^EXTRACT_PRIVATE\s*=\s*YES", tree["settings"], re.M) is None
    names = {fold(n) for n in names}
    counts.set("ctags tags", 0)
    counts.set("found", 0)
    counts.set("missing", 0)
    seen = set()
    known = collections.defaultdict(set)
    skip = NOT_COVERED.get(lang, set())
    for t in tags:
        kind = t.get("kind", "")
        if kind not in UNKNOWN_KINDS:
            known[t["path"]].add(fold(t["name"]))
            known[t["path"]].add(fold(last_component(t["name"])))
        if kind not in COVERED_KINDS or kind in skip:
            continue
        if private and t.get("access") == "private":
            continue  # not documented unless EXTRACT_PRIVATE is on
        if kind == "chapter" and lang != "Markdown":
            continue
        name = fold(t["name"])
        if name.startswith(("__anon", "AnonymousFunction")) or not name.strip():
            continue
        key = (t["path"], name)
        if key in seen:
            continue
        seen.add(key)
        counts.add("ctags tags")
        if name in names or last_component(name) in names or short(name, 300) in names:
            counts.add("found")
        else:
            counts.add("missing", f"{t['path']}:{t.get('line', 0)}: {kind} {name}")
    counts.set("invented", 0)
    words = KEYWORDS[lang]
    for name, kind, type_, f, line, body in members:
        if lang == "VHDL" and (name.startswith('"') or type_ in ("_library_", "_use_")):
            continue  # an operator, named by its symbol or word; a library or use clause
        name = fold(name)
        if not name or name.startswith("@") or "operator" in name or kind in ("friend",):
            continue
        if name in CONSTRUCTOR_WORDS.get(lang, ()):
            continue
        bare = last_component(name)
        if f not in known and body not in known:
            continue
        if bare in words:
            counts.add("invented", f"{f}:{line}: {kind} {name} (a keyword)")
        elif (bare not in known.get(f, ()) and bare not in known.get(body, ())
              and name not in known.get(f, ())):
            counts.add("invented", f"{f}:{line}: {kind} {name}")
    counts.set("marker text", 0)
    for text, f, line in descriptions:
        t = text.strip()
        if MARKER.match(t):
            counts.add("marker text", f"{f}:{line}: {short(t, 60)}")


class DocText(html.parser.HTMLParser):
    """The text a reader sees in the documentation blocks of a page, without code."""
    DOC = {"textblock", "memdoc", "mdescRight"}
    NOT_DOC = {"fragment", "memproto", "memname", "paramname", "params", "line", "memItemLeft",
               "memItemRight"}
    NOT_DOC_TAGS = {"pre", "code", "script", "style", "tt", "kbd"}
    VOID = {"br", "hr", "img", "input", "meta", "link", "col", "area", "base", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []  # (tag, doc, excluded)
        self.pieces = []  # (line, text)

    def handle_starttag(self, tag, attrs):
        if tag in self.VOID:
            return
        classes = set((dict(attrs).get("class") or "").split())
        doc = bool(classes & self.DOC) or (self.stack[-1][1] if self.stack else False)
        excluded = (tag in self.NOT_DOC_TAGS or bool(classes & self.NOT_DOC)
                    or (self.stack[-1][2] if self.stack else False))
        self.stack.append((tag, doc, excluded))

    def handle_endtag(self, tag):
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i][0] == tag:
                del self.stack[i:]
                return

    def handle_data(self, data):
        if self.stack and self.stack[-1][1] and not self.stack[-1][2] and data.strip():
            self.pieces.append((self.getpos()[0], data))


def raw_markup(tree, htmldir, counts):
    counts.set("raw markup", 0)
    lang = tree["language"]
    for path in sorted(glob.glob(os.path.join(htmldir, "**", "*.html"), recursive=True)):
        if path.endswith("_source.html"):
            continue
        page = os.path.relpath(path, htmldir)
        p = DocText()
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                p.feed(f.read())
        except Exception:  # a page the parser cannot read is counted by the validator
            continue
        for line, text in p.pieces:
            found = []
            if "{@" in text:
                found.append("{@")
            found += ["@" + m for m in MARKUP_AT.findall(text)]
            found += ["\\" + m for m in MARKUP_BACKSLASH.findall(text)]
            found += SEE_TAG.findall(text)
            if lang == "C#":
                found += GENERIC_CREF.findall(text)
            if lang == "PHP":
                found += [m.strip() for m in PHP_TAG_LINE.findall(text)]
            for what in found:
                counts.add("raw markup", f"{page}:{line}: {what} in \"{short(text, 60)}\"")


def readers(tree, out, counts, args, work):
    """What the programs a user reads each format with say of it."""
    for key in ("dead links", "invalid XHTML pages", "XML schema errors", "DocBook errors",
                "LaTeX errors", "groff warnings", "perl -c failures", "RTF unreadable"):
        counts.set(key, 0)
    html, xml, docbook = (os.path.join(out, d) for d in ("html", "xml", "docbook"))
    if args.readers and os.path.isdir(html):
        status, report = run([args.readers, out], timeout=1800)
        section = None
        for line in report.splitlines():
            if line.startswith("@@ "):
                section = line[3:]
                continue
            if not line.strip():
                continue
            if section == "links":
                counts.add("dead links", short(line, 120))
            elif section == "xhtml":
                m = re.match(r"^(.+?\.html):(\d+): (.*)", line)
                if m:
                    page = os.path.relpath(m.group(1), html)
                    key = "xhtml:" + page
                    if key not in counts.examples:
                        counts.examples[key] = []
                        counts.add("invalid XHTML pages", f"{page}:{m.group(2)}: {short(m.group(3))}")
            elif section == "xml":
                if re.search(r"(validity|parser) error|fails to validate", line) and \
                        "fails to validate" not in line:
                    counts.add("XML schema errors", short(line.replace(xml + "/", ""), 140))
            elif section == "docbook":
                if "does not keep" in line or line.endswith(" validates") or \
                        "fails to validate" in line:
                    continue
                counts.add("DocBook errors", short(line.replace(docbook + "/", ""), 140))
        for key in [k for k in counts.examples if k.startswith("xhtml:")]:
            del counts.examples[key]
    latex = os.path.join(out, "latex")
    if os.path.isfile(os.path.join(latex, "Makefile")):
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
    if os.path.isdir(man):
        script = ('for f in man*/*; do groff -Kutf8 -man -Tutf8 -ww -z "$f" 2>&1 | '
                  'grep -v "can.t break line" | sed "s|^|$f: |"; done')
        status, text = run(["bash", "-c", script], cwd=man, timeout=1800)
        for line in text.splitlines():
            if line.strip():
                counts.add("groff warnings", short(line, 140))
    perlmod = os.path.join(out, "perlmod")
    for pm in sorted(glob.glob(os.path.join(perlmod, "*.pm"))):
        status, text = run(["perl", "-I", perlmod, "-c", pm], cwd=perlmod, timeout=600)
        if status != 0:
            counts.add("perl -c failures", f"{os.path.basename(pm)}: {short(text, 120)}")
    rtf = os.path.join(out, "rtf", "refman.rtf")
    if os.path.isfile(rtf):
        conv = os.path.join(work, "soffice")
        profile = os.path.join(work, "soffice-profile")
        status, text = run(["soffice", "--headless", "-env:UserInstallation=file://" + profile,
                            "--convert-to", "txt:Text", "--outdir", conv, rtf],
                           timeout=args.latex_timeout)
        txt = os.path.join(conv, "refman.txt")
        if status != 0 or not os.path.isfile(txt) or os.path.getsize(txt) < 16:
            counts.add("RTF unreadable", "soffice " + ("timed out" if status == 124 else
                                                       f"status {status}: {short(text[-160:])}"))
    elif os.path.isdir(os.path.join(out, "rtf")):
        counts.add("RTF unreadable", "no refman.rtf written")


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


def trial(tree, args):
    """Documents one tree and counts; gives its record."""
    name = tree["name"]
    work = os.path.join(args.work, re.sub(r"[^A-Za-z0-9._-]", "_", name))
    shutil.rmtree(work, ignore_errors=True)
    src, out = os.path.join(work, "src"), os.path.join(work, "out")
    os.makedirs(src)
    counts = Counts()
    record = {"language": tree["language"], "counts": counts.counts, "examples": counts.examples}
    started = time.time()
    try:
        base = base_of(tree, args)
        counts.set("files", gather(tree, base, src))
    except Exception as e:  # the tree cannot be had here: say so and go on with the others
        record["skipped"] = str(e)
        return name, record
    record["base"] = base
    with open(os.path.join(work, "Revororu"), "w", encoding="utf-8") as f:
        f.write(f'PROJECT_NAME = "{name}"\n{tree["settings"]}\n')
        f.write(f"INPUT = {src}\nOUTPUT_DIRECTORY = {out}\nQUIET = YES\n{FORMATS}")
    status, text = run(["/usr/bin/time", "-f", "@@time %e %M", "-o", os.path.join(work, "time.txt"),
                        "timeout", "-k", "30", str(args.timeout), args.binary, "Revororu"],
                       cwd=work)
    with open(os.path.join(work, "run.log"), "w", encoding="utf-8") as f:
        f.write(text)
    wall = peak = 0.0
    try:
        with open(os.path.join(work, "time.txt")) as f:
            for line in f:
                if line.startswith("@@time "):
                    wall, peak = float(line.split()[1]), float(line.split()[2]) / 1024
    except OSError:
        pass
    counts.set("exit status", status)
    counts.set("Error lines", 0)
    for line in text.splitlines():
        if re.search(r"(^|: )[Ee]rror:", line):
            counts.add("Error lines", short(line, 140))
    timed_out = status == 124
    crashed = status >= 128 or status < 0 or "Sanitizer" in text or "Segmentation fault" in text
    counts.set("crashes", 1 if crashed else 0)
    counts.set("time-outs", 1 if timed_out else 0)
    if status != 0:
        counts.examples["exit status"] = [short(text[-300:], 300)]
    counts.set("wall s", round(wall, 2))
    counts.set("peak MB", round(peak))
    if os.path.isdir(os.path.join(out, "xml")):
        coverage_and_invented(tree, src, counts, os.path.join(out, "xml"))
    if os.path.isdir(os.path.join(out, "html")):
        raw_markup(tree, os.path.join(out, "html"), counts)
    readers(tree, out, counts, args, work)
    warnings(text, src, counts)
    record["seconds"] = round(time.time() - started, 1)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return name, record


# ----------------------------------------------------------------------------------------------
# Reporting

COLUMNS = [("files", "files"), ("ctags tags", "tags"), ("found", "found"), ("missing", "miss"),
           ("invented", "invent"), ("marker text", "marker"), ("raw markup", "raw"),
           ("exit status", "exit"), ("Error lines", "Error"), ("crashes", "crash"),
           ("time-outs", "t/o"), ("wall s", "wall"), ("peak MB", "MB"),
           ("dead links", "links"), ("invalid XHTML pages", "xhtml"),
           ("XML schema errors", "xsd"), ("DocBook errors", "dbk"), ("LaTeX errors", "latex"),
           ("groff warnings", "groff"), ("perl -c failures", "perl"), ("RTF unreadable", "rtf"),
           ("warnings", "warn")]
# Counts where more is better; the times and memory change by noise and are compared by ratio.
BETTER_WHEN_HIGHER = {"found"}
# What the bench reads rather than what the program does: shown, neither worse nor better.
NEUTRAL = {"files", "ctags tags"}
MEASURED = {"wall s", "peak MB"}


def table(results):
    rows = [["tree", "language"] + [c[1] for c in COLUMNS]]
    for name, rec in results.items():
        if rec.get("skipped"):
            rows.append([name, rec["language"], "skipped: " + rec["skipped"]])
            continue
        c = rec["counts"]
        rows.append([name, rec["language"]] + [str(c.get(k, "-")) for k, _ in COLUMNS])
    widths = [max(len(r[i]) for r in rows if i < len(r) and len(r) > 3) for i in range(len(rows[0]))]
    lines = []
    for r in rows:
        if len(r) == 3:
            lines.append(f"{r[0]:<{widths[0]}}  {r[1]:<{widths[1]}}  {r[2]}")
        else:
            lines.append("  ".join(v.ljust(widths[i]) if i < 2 else v.rjust(widths[i])
                                   for i, v in enumerate(r)))
    return "\n".join(lines)


def details(name, rec):
    lines = [f"== {name} ({rec['language']})"]
    if rec.get("skipped"):
        return "\n".join(lines + ["   skipped: " + rec["skipped"]])
    for key, value in rec["counts"].items():
        if key.startswith("warning: ") and not value:
            continue
        lines.append(f"   {key}: {value}")
        for e in rec["examples"].get(key, []) if value else []:
            lines.append(f"      {e}")
    return "\n".join(lines)


def compare(old, new):
    """What changed between two sets of figures, the counts that got worse first."""
    worse, better = [], []
    for name, rec in new.items():
        before = old.get(name)
        if before is None or rec.get("skipped") or before.get("skipped"):
            if before is None:
                better.append(f"{name}: new tree")
            continue
        keys = list(rec["counts"]) + [k for k in before["counts"] if k not in rec["counts"]]
        for key in keys:
            a, b = before["counts"].get(key, 0), rec["counts"].get(key, 0)
            if a == b:
                continue
            line = f"{name}: {key}: {a} -> {b}"
            if key in NEUTRAL:
                better.append(f"{line} (the input, not the program)")
                continue
            if key in MEASURED:
                if max(a, b) and abs(b - a) / max(a, b) > 0.25 and abs(b - a) > (1 if key == "wall s" else 20):
                    (worse if b > a else better).append(line)
                continue
            if key == "exit status":
                (worse if b != 0 else better).append(line)
                continue
            higher_better = key in BETTER_WHEN_HIGHER
            (worse if (b > a) != higher_better else better).append(line)
            if b > a and key not in BETTER_WHEN_HIGHER:
                ex = rec["examples"].get(key, [])
                for e in ex[:EXAMPLES]:
                    worse.append(f"      {e}")
    return worse, better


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
    ap.add_argument("--no-save", action="store_true")
    ap.add_argument("--keep", action="store_true")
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

    version = run([args.binary, "--version"])[1].strip().splitlines()[:1]
    log(f"binary: {args.binary} ({' '.join(version)}), checkout {git_head()}, "
        f"{len(trees)} trees, {args.jobs} at a time")
    results = collections.OrderedDict()
    started = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(trial, t, args): t for t in trees}
        for fut in concurrent.futures.as_completed(futures):
            t = futures[fut]
            try:
                name, rec = fut.result()
            except Exception as e:  # a fault of the bench itself stays within its tree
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
    print(f"\n{len(results)} trees in {time.time() - started:.0f} s")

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
        stamp = datetime.datetime.now().strftime("%Y%m%d-%H%M%S")
        one = dict(saved, trees=results)
        with open(os.path.join(args.results, f"run-{stamp}.json"), "w", encoding="utf-8") as f:
            json.dump(one, f, indent=1)
        with open(os.path.join(args.results, f"run-{stamp}.txt"), "w", encoding="utf-8") as f:
            f.write(table(results) + "\n\n" + "\n".join(details(n, r) for n, r in results.items()))
        with open(last, "w", encoding="utf-8") as f:
            json.dump(saved, f, indent=1)
        print(f"\nfigures saved in {args.results}/run-{stamp}.json and {last}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
