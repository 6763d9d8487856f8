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
import traceback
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
# Fortran and VHDL names are the same in any case, and the output may lower them; a VHDL
# package body is named after its package with a _ before it (no VHDL name starts so)
FOLD = {"Fortran": lambda n: n.lower().strip('"'),
        "VHDL": lambda n: n.lower().strip('"').lstrip("_")}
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
    """The counts of one tree, each with up to three examples (five of what was lost)."""
    MORE = {"moved", "lost", "lost in #if", "lost, no comment"}

    def __init__(self):
        self.counts = collections.OrderedDict()
        self.examples = {}

    def set(self, key, value):
        self.counts[key] = value
        self.examples.setdefault(key, [])

    def add(self, key, example=None, n=1):
        self.counts[key] = self.counts.get(key, 0) + n
        ex = self.examples.setdefault(key, [])
        if example is not None and len(ex) < (5 if key in self.MORE else EXAMPLES):
            ex.append(example)


def short(text, n=90):
    text = re.sub(r"\s+", " ", text).strip()
    return text if len(text) <= n else text[:n - 1] + "…"


def ctags_tags(tree, src):
    lang = CTAGS_LANGUAGE[tree["language"]]
    cmd = ["ctags"] + (IDL_CTAGS if lang == "IDLtrial" else []) + [
        "--sort=no", "--output-format=json", "--fields=+nKzZae", "--extras=-fFq", "--kinds-all=*",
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
    """The file (relative to SRC), line, body file and body lines of an XML element's location."""
    loc = element.find("location")
    if loc is None:
        return None, 0, None, 0, 0
    f = loc.get("file", "")
    body = loc.get("bodyfile")
    rel = lambda p: os.path.normpath(os.path.relpath(p, src)) if p and os.path.isabs(p) else p
    number = lambda k: int(loc.get(k, "0") or 0) if (loc.get(k, "0") or "0").lstrip("-").isdigit() else 0
    return rel(f), number("line"), rel(body), number("bodystart"), number("bodyend")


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


# XML compound kinds that hold members without being a type: a member listed only there is at
# the file's or a namespace's level.
PLACE_KINDS = {"file", "dir", "group", "page", "example", "namespace", "package", "module"}
# ctags scope kinds of the same sort
TAG_PLACE_KINDS = {"namespace", "package", "module", "file", "program", "unknown", "node"}
# ctags scope kinds of a body: what is declared inside a function is not a member of anything
TAG_BODY_KINDS = {"function", "method", "subroutine", "procedure", "prototype", "singletonMethod"}
# What sort of declaration a ctags kind is, and which sorts of XML entry can stand for it.
TAG_SORT = {k: "function" for k in ("function", "method", "prototype", "subroutine", "procedure",
                                    "signal", "singletonMethod")}
TAG_SORT.update({k: "type" for k in ("class", "struct", "union", "enum", "interface", "typedef",
                                     "protocol", "trait", "type", "record", "entity",
                                     "exception", "package", "module", "program",
                                     "implementation", "category")})
# ctags's Objective-C calls a class method "class"
TAG_SORT_OF = {"Objective-C": {"class": "function"}}
# Languages whose declarations the output sorts in its own way: VHDL's types and Fortran's
# interfaces are members or compounds of their own kinds, and a JavaScript function assigned
# to a name is a variable.
LOOSE_SORTS = {"VHDL", "Fortran", "JavaScript"}
# the patterns that stand in for an IDL parser of ctags know no scopes
SCOPELESS = {"IDL"}
XML_SORT = {"function": "function", "signal": "function", "slot": "function",
            "prototype": "function", "dcop": "function", "event": "function",
            "typedef": "type", "enum": "type", "variable": "variable", "property": "variable"}


def scope_parent(name):
    """The scope a compound's name puts it in ("A::B" is in "A"), or ""."""
    name = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", name))
    for sep in ("::", "\\", "."):
        if sep in name:
            return name.rsplit(sep, 1)[0]
    return ""


def clean(text):
    return re.sub(r"\s+", " ", text).strip()


def read_xml(xmldir, src):
    """What the XML output holds: every compound and member as a dict (the same member listed
    by several compounds once, with every compound that lists it), and the descriptions."""
    entries = []
    by_id = {}
    descriptions = []  # (text, file, line)
    compound_kind = {}
    for path in sorted(glob.glob(os.path.join(xmldir, "*.xml"))):
        if os.path.basename(path) == "index.xml":
            continue
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue
        for cd in root.iter("compounddef"):
            ckind = cd.get("kind", "")
            cname = text_of(cd.find("compoundname"))
            if ckind == "protocol":
                cname = re.sub(r"-p$", "", cname)  # an Objective-C protocol's own suffix
            if ckind not in ("group", "page", "dir", "file", "example") or cname not in compound_kind:
                compound_kind[cname] = ckind
            titles = set()
            if ckind == "page":
                # a page's title, its sections' and its headings: what ctags calls chapters
                for tag in ("title", "heading"):
                    for title in cd.iter(tag):
                        text = short(text_of(title), 300)
                        titles.add(text)
                        titles.add(text.replace("\u2013", "--").replace("\u2014", "---"))
            f, line, body, bstart, bend = located(cd, src)
            entries.append({
                "what": "compound", "kind": ckind, "name": cname,
                "short": cname if ckind in ("file", "category") else last_component(cname),
                "parent": scope_parent(cname) if ckind not in ("file", "dir", "page") else "",
                "file": f, "line": line, "bodyfile": body, "bodystart": bstart,
                "bodyend": bend, "titles": titles,
                "brief": clean(text_of(cd.find("briefdescription"))),
                "details": clean(text_of(cd.find("detaileddescription"))),
                "type": "", "args": ""})
            for tag in ("briefdescription", "detaileddescription"):
                d = cd.find(tag)
                if d is not None:
                    descriptions.append((prose_of(d), f or os.path.basename(path), line))
            for md in cd.iter("memberdef"):
                mid = md.get("id", "")
                if mid and mid in by_id:
                    by_id[mid]["scopes"].append(cname)
                    by_id[mid]["in"].append((cname, ckind))
                    continue
                mname = text_of(md.find("name"))
                mf, ml, mb, mbs, mbe = located(md, src)
                e = {"what": "member", "kind": md.get("kind", ""), "name": mname,
                     "short": last_component(mname), "scopes": [cname], "in": [(cname, ckind)],
                     "file": mf, "line": ml, "bodyfile": mb, "bodystart": mbs, "bodyend": mbe,
                     "brief": clean(text_of(md.find("briefdescription"))),
                     "details": clean(text_of(md.find("detaileddescription"))),
                     "type": clean(text_of(md.find("type"))),
                     "args": clean(text_of(md.find("argsstring"))),
                     "enumvalues": [text_of(ev.find("name")) for ev in md.iter("enumvalue")]}
                entries.append(e)
                if mid:
                    by_id[mid] = e
                for tag in ("briefdescription", "detaileddescription", "inbodydescription"):
                    d = md.find(tag)
                    if d is not None:
                        descriptions.append((prose_of(d), mf or os.path.basename(path), ml))
    for e in entries:
        # the scopes an entry is in, each with its kind: a compound's enclosing one, or the
        # compounds that list a member
        if e["what"] == "compound":
            e["in"] = [(e["parent"], compound_kind.get(e["parent"], "namespace"))] \
                if e["parent"] else []
    return entries, descriptions


def sort_fits(tag_kind, entry, lang):
    if lang in LOOSE_SORTS:
        return True
    want = TAG_SORT_OF.get(lang, {}).get(tag_kind, TAG_SORT.get(tag_kind))
    if want is None or (lang == "Python" and tag_kind == "member"):
        return True  # a kind of many sorts (ctags's "member", D's templates)
    have = "type" if entry["what"] == "compound" else XML_SORT.get(entry["kind"])
    if have is None:
        return True
    if want == "type" and lang in ("C#", "D") and have == "function":
        return True  # delegates are declared as functions
    return want == have


class Sources:
    """The lines of the tree's files, read once each."""

    def __init__(self, src):
        self.src = src
        self.files = {}

    def lines(self, rel):
        if rel not in self.files:
            try:
                with open(os.path.join(self.src, rel), encoding="utf-8", errors="replace") as f:
                    self.files[rel] = f.read().splitlines()
            except (OSError, TypeError):
                self.files[rel] = []
        return self.files[rel]

    def declaration_end(self, rel, line):
        """The last line of a declaration starting at LINE: where its ; or { stands (a
        declaration over several lines, such as an Objective-C method's)."""
        lines = self.lines(rel)
        for i in range(line, min(len(lines), line + 30) + 1):
            if re.search(r"[;{]", lines[i - 1]):
                return i
        return line

    def commented(self, rel, line, lang):
        """Whether a comment stands at the declaration on LINE: on the lines just above it
        (over attributes, annotations and one blank line), on the line itself, or, in
        Python, as the docstring below it."""
        lines = self.lines(rel)
        if not 0 < line <= len(lines):
            return False
        if re.search(r"//|/\*|#|--|!<", lines[line - 1]):
            return True
        if lang == "Python":
            for text in lines[line:line + 3]:
                if text.strip():
                    return re.match(r"\s*[rRuUbB]?(\"{3}|'{3})", text) is not None
            return False
        blank = 0
        for i in range(line - 1, max(0, line - 40), -1):
            text = lines[i - 1].strip()
            if not text:
                blank += 1
                if blank > 1:
                    return False
                continue
            if re.match(r"(@|\[|#\[)", text) and not text.startswith("@{"):
                continue  # an annotation, attribute or decorator
            return re.search(r"\*/$|^(//|\*|#|--|!|%)", text) is not None
        return False


def place_fits(tag, entry, sources):
    """Whether the entry stands where the tag does: the same file, and the tag's line within
    the lines of the entry's declaration or body (or two lines either side)."""
    t = int(tag.get("line", 0))
    end = int(tag.get("end", t) or t)
    spans = []
    if entry["file"] == tag["path"] and entry["line"]:
        spans.append((entry["line"], entry["bodyend"] if entry["bodyfile"] == entry["file"]
                      and entry["bodyend"] > 0 else
                      sources.declaration_end(entry["file"], entry["line"])))
    if entry["bodyfile"] == tag["path"] and entry["bodystart"] > 0:
        spans.append((entry["bodystart"], max(entry["bodyend"], entry["bodystart"])))
    for first, last in spans:
        if first - 2 <= t <= last + 2 or t - 2 <= first <= end + 2:
            return True
    return False


def qualified(name):
    return re.sub(r"::|\\|\.", ".", name)


def scope_fits(tag, entry, fold, lang):
    if lang in SCOPELESS:
        return True
    scope = tag.get("scope", "")
    if "__anon" in scope:
        return True  # ctags's name of an unnamed type; the program names it its own way
    if re.search(r"::|\.", tag["name"]) and fold(qualified(tag["name"])) == fold(qualified(entry["name"])):
        return True  # named in full (a D-Bus interface)
    seen = [(fold(last_component(s)), k) for s, k in entry["in"]]
    types = [s for s, k in seen if k not in PLACE_KINDS]
    if not scope:
        return not types
    want = fold(last_component(scope))
    if tag.get("scopeKind", "") in TAG_PLACE_KINDS:
        return not types or want in [s for s, _ in seen]
    return want in [s for s, _ in seen]


def where_of(entry):
    scope = next((s for s, k in entry["in"] if k not in PLACE_KINDS), "")
    at = f"{entry['kind']} {entry['name']}"
    if scope:
        at += f" in {scope}"
    return at + f" at line {entry['line']}"


def conditional_lines(path):
    """The lines of a C-family file inside #if/#ifdef blocks, include guards left out."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        return set()
    inside, stack = set(), []
    for i, text in enumerate(lines, 1):
        m = re.match(r"\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b\s*(\S*)", text)
        if m:
            word, arg = m.group(1), m.group(2)
            if word in ("if", "ifdef", "ifndef"):
                guard = word == "ifndef" and i < len(lines) and \
                    re.match(r"\s*#\s*define\s+" + re.escape(arg) + r"\b", lines[i])
                stack.append(not guard)
            elif word == "endif" and stack:
                stack.pop()
            continue
        if any(stack):
            inside.add(i)
    return inside


def page_titles(titles, path, settings):
    """The titles and headings of the page the Markdown file PATH became: the page of that
    file, or the one named after it (md_dir_name), or the main page it was made."""
    stem = "_" + re.sub(r"[/\s]", "_", os.path.splitext(path)[0])
    main = re.search(r"^USE_MDFILE_AS_MAINPAGE\s*=\s*(\S+)", settings, re.M)
    found = set(titles.get(path, ()))
    for page, held in titles.items():
        if page.startswith("md_") and ("_" + page[3:]).endswith(stem) or \
                page == "indexpage" and main and os.path.basename(main.group(1)) == os.path.basename(path):
            found |= held
    return found


def coverage(tree, src, tags, entries, counts, examples=True):
    """Finds each ctags declaration of a covered kind in its place in the XML: found (same
    file, line, scope and sort), moved (its name in that file elsewhere or in another scope)
    or lost. Without EXAMPLES only the counts (another build's)."""
    lang = tree["language"]
    fold = FOLD.get(lang, lambda n: n)
    private = re.search(r"^EXTRACT_PRIVATE\s*=\s*YES", tree["settings"], re.M) is None
    index = collections.defaultdict(list)  # (file, name) -> entries
    by_file = collections.defaultdict(list)
    titles = collections.defaultdict(set)  # file -> the titles of its pages
    elsewhere = collections.defaultdict(list)
    for e in entries:
        names = {fold(e["short"]), fold(e["name"]), fold(last_component(e["name"]))}
        for f in {e["file"], e["bodyfile"]} - {None, ""}:
            for n in names:
                index[(f, n)].append(e)
            by_file[f].append(e)
        for n in names:
            elsewhere[n].append(e)
        if e["what"] == "compound" and e["kind"] == "page":
            titles[e["file"] or e["name"]] |= e["titles"]
    all_titles = set().union(*titles.values()) if titles else set()
    sources = Sources(src)
    # a definition outside its class stands for the member declared inside it, where the
    # output shows it
    declared = {(t.get("scope", ""), fold(t["name"])) for t in tags if t.get("kind") == "prototype"}
    everything = re.search(r"^EXTRACT_ALL\s*=\s*YES", tree["settings"], re.M) is not None
    for key in ("ctags tags", "found", "moved", "lost"):
        counts.set(key, 0)
    if not everything:
        counts.set("lost, no comment", 0)
    if examples and lang in ("C", "C++", "Objective-C"):
        counts.set("lost in #if", 0)
    skip = NOT_COVERED.get(lang, set())
    conditional = {}
    seen = set()
    for t in tags:
        kind = t.get("kind", "")
        if kind not in COVERED_KINDS or kind in skip:
            continue
        if private and t.get("access") == "private":
            continue  # not documented unless EXTRACT_PRIVATE is on
        if kind == "chapter" and lang != "Markdown":
            continue
        if t.get("scopeKind") in TAG_BODY_KINDS and lang != "JavaScript":
            continue  # declared inside a body
        if kind == "category" and t.get("scope"):
            # the program names a category after its class: NSString(Extras)
            t = dict(t, name=f"{t['scope']}({t['name']})", scope="", scopeKind="")
        name = fold(t["name"])
        if name.startswith(("__anon", "AnonymousFunction")) or not name.strip():
            continue
        key = (t["path"], t.get("line", 0), name)
        if key in seen:
            continue
        seen.add(key)
        counts.add("ctags tags")
        at = f"{t['path']}:{t.get('line', 0)}: {kind} {t['name']}"
        if t.get("scope"):
            at += f" in {t['scope']}"
        if kind == "chapter":
            title = short(t["name"], 300)
            if title in page_titles(titles, t["path"], tree["settings"]):
                counts.add("found")
            elif title in all_titles:
                counts.add("moved", f"{at}: on another page" if examples else None)
            else:
                counts.add("lost", f"{at}: no such title or heading" if examples else None)
            continue
        candidates = index.get((t["path"], name), []) or \
            index.get((t["path"], fold(last_component(t["name"]))), [])
        definition = kind == "function" and (t.get("scope", ""), name) in declared
        if definition:
            candidates = candidates or [e for e in elsewhere.get(name, [])]
        if any((definition or place_fits(t, e, sources)) and scope_fits(t, e, fold, lang)
               and sort_fits(kind, e, lang) for e in candidates):
            counts.add("found")
            continue
        if candidates:
            near = min(candidates, key=lambda e: abs(e["line"] - int(t.get("line", 0))))
            counts.add("moved", f"{at}: seen as {where_of(near)}" if examples else None)
            continue
        line = int(t.get("line", 0))
        if not everything and not sources.commented(t["path"], line, lang):
            # not documented, and the settings show only what is
            counts.add("lost, no comment", at if examples else None)
            continue
        if not examples:
            counts.add("lost")
            continue
        before = [e for e in by_file.get(t["path"], []) if 0 < e["line"] <= line]
        if before:
            e = max(before, key=lambda e: e["line"])
            instead = f"the file's entry before it is {where_of(e)}"
        else:
            instead = "nothing of the file before it"
        other = [e for e in elsewhere.get(name, []) if e["file"] != t["path"]]
        if other:
            instead += f"; the name is in {other[0]['file']}:{other[0]['line']}"
        counts.add("lost", f"{at}: {instead}")
        if "lost in #if" in counts.counts:
            path = os.path.join(src, t["path"])
            if path not in conditional:
                conditional[path] = conditional_lines(path)
            if line in conditional[path]:
                counts.add("lost in #if", at)


def invented_and_markers(tree, tags, entries, descriptions, counts):
    lang = tree["language"]
    fold = (lambda n: n.lower().strip('"')) if lang in CASELESS else (lambda n: n)
    known = collections.defaultdict(set)
    for t in tags:
        if t.get("kind", "") not in UNKNOWN_KINDS:
            known[t["path"]].add(fold(t["name"]))
            known[t["path"]].add(fold(last_component(t["name"])))
    counts.set("invented", 0)
    words = KEYWORDS[lang]
    for e in entries:
        if e["what"] != "member":
            continue
        name, kind, type_, f, line, body = (e["name"], e["kind"], e["type"], e["file"],
                                            e["line"], e["bodyfile"])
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


# ----------------------------------------------------------------------------------------------
# Two builds member by member

CHANGE_KINDS = ["brief", "details", "signature", "scope", "location", "body", "added", "gone"]


def entry_keys(entries):
    """Each compound and member of one build under a key that stays the same between builds:
    its kind, its scope and name, and for a member its arguments (overloads numbered)."""
    keyed = collections.OrderedDict()
    for e in entries:
        if e["what"] == "compound":
            base = ("compound", e["kind"], e["name"], "")
        else:
            owner = next((s for s, k in e["in"] if k not in ("file", "dir", "group", "page")),
                         e["scopes"][0])
            base = (owner, e["kind"], e["name"], e["args"])
        key, n = base, 1
        while key in keyed:
            n += 1
            key = base + (n,)
        keyed[key] = dict(e, key=key)
    return keyed


def described(e):
    if e["what"] == "compound":
        return f"{e['kind']} {e['name']}"
    return f"{e['kind']} {e['scopes'][0]}::{e['name']}{e['args']}" if e["scopes"] else e["name"]


def member_changes(old_entries, new_entries):
    """Every compound and member that differs between two builds: (kind, what, old, new)."""
    old, new = entry_keys(old_entries), entry_keys(new_entries)
    pairs = [(old[k], new[k]) for k in old if k in new]
    rest_old = [old[k] for k in old if k not in new]
    rest_new = [new[k] for k in new if k not in old]
    # what is left is paired in order by less and less: scope, kind and name (its arguments
    # changed); scope and name (its kind changed); name, file and line (its scope changed)
    for part in (lambda e, k: k[:3], lambda e, k: (k[0], k[2]),
                 lambda e, k: (e["short"], e["file"], e["line"])):
        waiting = collections.defaultdict(list)
        for e in rest_old:
            waiting[part(e, e["key"])].append(e)
        unpaired = []
        for e in rest_new:
            same = waiting.get(part(e, e["key"]))
            if same:
                pairs.append((same.pop(0), e))
            else:
                unpaired.append(e)
        rest_new = unpaired
        rest_old = [e for es in waiting.values() for e in es]
    added, gone = rest_new, rest_old
    changes = []
    where = lambda e: f"{e['file']}:{e['line']}" if e["file"] else "-"
    body = lambda e: (f"{e['bodyfile']}:{e['bodystart']}" + (f"-{e['bodyend']}" if e["bodyend"] > 0
                                                               else "")) if e["bodyfile"] else "-"
    sig = lambda e: clean(f"{e['kind']} {e['type']} {e['short']}{e['args']}")
    scope = lambda e: e["key"][0] if e["what"] == "member" else scope_parent(e["name"])
    for a, b in pairs:
        what = described(b)
        for kind, get in (("brief", lambda e: e["brief"]), ("details", lambda e: e["details"]),
                          ("signature", sig), ("scope", scope), ("location", where),
                          ("body", body)):
            if get(a) != get(b):
                changes.append((kind, what, get(a), get(b)))
    for e in added:
        changes.append(("added", described(e), "", where(e)))
    for e in gone:
        changes.append(("gone", described(e), where(e), ""))
    return changes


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


def document(binary, tree, work, side, args):
    """One run of BINARY over the tree's files in WORK/src, every format on, into WORK/out-SIDE;
    gives what a user sees of the run."""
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
    entries, descriptions = [], []
    if os.path.isdir(os.path.join(out, "xml")):
        entries, descriptions = read_xml(os.path.join(out, "xml"), src)
    return {"status": status, "text": text, "wall": wall, "peak": peak, "out": out,
            "timed out": timed_out, "crashed": crashed, "entries": entries,
            "descriptions": descriptions,
            "compounds": sum(1 for e in entries if e["what"] == "compound")}


def ratio(new, old):
    return round(new / old, 2) if old > 0 else None


def trial(tree, args):
    """Documents one tree (with --against, by both builds, the old one first) and counts;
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
    old = document(args.old_binary, tree, work, "old", args) if args.old_binary else None
    new = document(args.binary, tree, work, "new", args)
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
    counts.set("wall s", round(new["wall"], 2))
    counts.set("peak MB", round(new["peak"]))
    record["no output"] = new["compounds"] == 0
    coverage(tree, src, tags, new["entries"], counts)
    invented_and_markers(tree, tags, new["entries"], new["descriptions"], counts)
    if os.path.isdir(os.path.join(new["out"], "html")):
        raw_markup(tree, os.path.join(new["out"], "html"), counts)
    else:
        counts.set("raw markup", 0)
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
            "old wall s": round(old["wall"], 2), "old peak MB": round(old["peak"]),
            "wall ratio": ratio(new["wall"], old["wall"]),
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
           ("lost", "lost"), ("lost, no comment", "nodoc"), ("invented", "invent"), ("marker text", "marker"),
           ("raw markup", "raw"), ("exit status", "exit"), ("Error lines", "Error"),
           ("crashes", "crash"), ("time-outs", "t/o"), ("wall s", "wall"), ("peak MB", "MB"),
           ("dead links", "links"), ("invalid XHTML pages", "xhtml"),
           ("XML schema errors", "xsd"), ("DocBook errors", "dbk"), ("LaTeX errors", "latex"),
           ("groff warnings", "groff"), ("perl -c failures", "perl"), ("RTF unreadable", "rtf"),
           ("AutoGen def faults", "def"), ("warnings", "warn")]
# Counts where more is better; the times and memory change by noise and are compared by ratio.
BETTER_WHEN_HIGHER = {"found"}
# What the bench reads rather than what the program does: shown, neither worse nor better.
NEUTRAL = {"files", "ctags tags"}
MEASURED = {"wall s", "peak MB"}
# a ratio of new to old time or memory above this is marked
RATIO_MARK = 1.25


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


def mark(value):
    if value is None:
        return "-"
    return f"{value:.2f}" + ("!" if value > RATIO_MARK else "")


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
                     str(ag["old wall s"]), str(c.get("wall s")), mark(ag["wall ratio"]),
                     mark(ag["peak ratio"])] + [str(ag["changes"][k]) for k in CHANGE_KINDS] +
                    [why.upper()])
    return (f"against {old_name} (ratios new/old; ! above {RATIO_MARK}):\n" + aligned(rows))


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
                     f" ({mark(ag['wall ratio'])}), peak {ag['old peak MB']} MB -> "
                     f"{rec['counts'].get('peak MB')} MB ({mark(ag['peak ratio'])})")
        for kind in CHANGE_KINDS:
            if ag["changes"][kind]:
                lines.append(f"   members, {kind}: {ag['changes'][kind]}")
                for e in ag["change examples"].get(kind, []):
                    lines.append(f"      {e}")
    return "\n".join(lines)


def compare(old, new):
    """What changed between two sets of figures, the counts that got worse first. Times and
    memory are left out: another build's saved figures were measured under another load
    (--against REV measures both builds side by side)."""
    worse, better = [], []
    for name, rec in new.items():
        before = old.get(name)
        if before is None or rec.get("skipped") or before.get("skipped"):
            if before is None:
                better.append(f"{name}: new tree")
            continue
        keys = list(rec["counts"]) + [k for k in before["counts"] if k not in rec["counts"]]
        for key in keys:
            if key in MEASURED or key in rec.get("faults", {}) or key in before.get("faults", {}):
                continue
            a, b = before["counts"].get(key, 0), rec["counts"].get(key, 0)
            if a == b:
                continue
            line = f"{name}: {key}: {a} -> {b}"
            if key in NEUTRAL:
                better.append(f"{line} (the input, not the program)")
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
    ap.add_argument("--old-binary", default="")
    ap.add_argument("--old-name", default="")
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

    version = run([args.binary, "--version"], timeout=30)[1].strip().splitlines()[:1]
    log(f"binary: {args.binary} ({' '.join(version)}), checkout {git_head()}, "
        f"{len(trees)} trees, {args.jobs} at a time")
    if args.old_binary:
        old_version = run([args.old_binary, "--version"], timeout=30)[1].strip().splitlines()[:1]
        log(f"against: {args.old_binary} ({' '.join(old_version)}), {args.old_name or '?'}; "
            "both run on each tree, the old one first")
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
