"""Coverage: each declaration universal-ctags finds in a tree, looked up in its place in the XML
output (found, moved or lost), and the names the output has that the tree does not (invented)."""

import collections
import json
import os
import re
import subprocess

from trials_model import last_component, short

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


def ctags_tags(tree, src):
    lang = CTAGS_LANGUAGE[tree["language"]]
    cmd = ["ctags"] + (IDL_CTAGS if lang == "IDLtrial" else []) + [
        "--sort=no", "--output-format=json", "--fields=+nKzZaeS", "--fields-C++=+{template}",
        "--extras=-fFq", "--kinds-all=*",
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
    the lines of the entry's declaration (or two lines either side), or the entry's line
    within the tag's. A line elsewhere in a body is not the declaration's place: an entry
    shifted into its own body, or an overload defined further down, does not fit."""
    t = int(tag.get("line", 0))
    spans = []
    if entry["file"] == tag["path"] and entry["line"]:
        spans.append((entry["line"], sources.declaration_end(entry["file"], entry["line"])))
    inside = entry["file"] == entry["bodyfile"] and \
        entry["bodystart"] + 1 < entry["line"] <= max(entry["bodyend"], entry["bodystart"])
    if entry["bodyfile"] == tag["path"] and entry["bodystart"] > 0 and not inside:
        # a definition: its body starts on its declaration's last line; a typedef names the
        # type on the line that closes its body
        spans.append((entry["bodystart"], entry["bodystart"]))
        if entry["bodyend"] > entry["bodystart"]:
            spans.append((entry["bodyend"], entry["bodyend"]))
    # (a declaration line inside its own body is not the declaration's place)
    end = sources.declaration_end(tag["path"], t)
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
    or lost. Without EXAMPLES only the counts (another build's). Gives each declaration
    found with the entry that stands for it."""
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
    claimed = set()
    pairs = []  # (tag, entry) of each declaration found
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
        # each entry stands for one declaration of each kind: an overload whose own entry
        # is gone is not found in its sibling's
        sig = re.sub(r"\s+", "", t.get("signature", ""))
        same_sig = lambda e: re.sub(r"\s+", "", e.get("args", "")).startswith(sig)
        fitting = [e for e in candidates if (definition and (not sig or same_sig(e))
                                             or place_fits(t, e, sources))
                   and scope_fits(t, e, fold, lang) and sort_fits(kind, e, lang)
                   and (id(e), kind) not in claimed]
        if fitting:
            line = int(t.get("line", 0))
            e = min(fitting, key=lambda e: (not sig or not same_sig(e),
                                            min(abs(e["line"] - line) if e["file"] == t["path"]
                                                else 1 << 30,
                                                abs(e["bodystart"] - line)
                                                if e["bodyfile"] == t["path"] else 1 << 30)))
            claimed.add((id(e), kind))
            pairs.append((t, e))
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
    return pairs


def invented(tree, tags, entries, counts):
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


# Names no identifier of a language can be: a template's or a call's brackets, blanks, a
# compiler's attribute, padding a header made up.
IMPOSSIBLE = re.compile(r"__attribute__|__declspec|__pad\d*\b|\b__asm__\b")
# compounds and members whose names may hold such characters: files, pages and groups are
# titled; an operator is named by its symbol; an Objective-C category by its class
TITLED = {"file", "dir", "page", "group", "example"}
# languages whose names are not identifiers at all (Tcl's commands, Markdown's titles)
ANY_NAME = {"Tcl", "Markdown", "D-Bus XML"}
# languages whose compound names may carry template or generic arguments
GENERIC = {"C++", "C#", "Java", "D", "Objective-C"}


def parent_of(name):
    """The scope a name without template arguments puts it in, or ""."""
    for sep in ("::", "\\", "."):
        if sep in name:
            return name.rsplit(sep, 1)[0]
    return ""


def names(tree, tags, entries, src, counts):
    """Counts compounds and members with names the tree's language cannot have, and compounds
    nested in a scope its sources do not declare."""
    lang = tree["language"]
    counts.set("impossible names", 0)
    if lang in ANY_NAME:
        return
    fold = FOLD.get(lang, lambda n: n)
    declared = set()
    for t in tags:
        declared.add(fold(last_component(t["name"])))
        for part in re.split(r"::|\.|\\", t.get("scope", "")):
            declared.add(fold(part))
    compounds = {fold(e["name"]) for e in entries if e["what"] == "compound"}
    annotations = {}
    for e in entries:
        name, kind = e["name"], e["kind"]
        if kind in TITLED or "operator" in name or not name:
            continue
        at = f"{e['file'] or '?'}:{e['line']}: {kind} {name}"
        bare = name
        if lang in GENERIC and re.match(r"[\w:.\\]+\s*<.*>$", name):
            bare = name[:name.index("<")]  # a template's specialisation, a generic type
        elif lang in GENERIC and "<" in name:
            # what is nested in a specialisation or a generic type: its arguments, balanced
            while re.search(r"\s*<[^<>]*>", bare):
                bare = re.sub(r"\s*<[^<>]*>", "", bare)
        if lang == "C#" and e["what"] == "member":
            # an explicit implementation of an interface's member is named through the interface
            bare = re.sub(r"^[\w.]+\s*\.(?=this\[)", "", bare)
        if e["what"] == "compound" and kind == "category":
            bare = re.sub(r"\(\w*\)$", "", bare)
        if lang == "VHDL" and (name.startswith(("\\", '"')) or e.get("type") in ("_library_",
                                                                                  "_use_")):
            continue  # extended identifiers and operator symbols; library clauses
        if lang == "Objective-C" and e["what"] == "member":
            bare = bare.replace(":", "")  # a selector's parts
        if lang == "Fortran" and re.match(r"(assignment|operator)\s*\(", bare, re.I):
            continue  # a generic interface of an operator: assignment(=), operator(+)
        if lang == "PHP":
            bare = bare.lstrip("$")
        if lang == "D":
            bare = bare.lstrip("~")
        if lang in ("C++", "C#", "Objective-C"):
            bare = bare.lstrip("~")
        if lang == "C#" and bare.startswith("this["):
            continue  # an indexer
        if IMPOSSIBLE.search(name):
            counts.add("impossible names", f"{at} (a compiler's word)")
        elif re.search(r"[<>()\s,;{}\[\]=\"']", bare):
            counts.add("impossible names", f"{at}")
        elif e["what"] == "compound" and kind not in ("namespace", "package", "module") and \
                parent_of(bare) and fold(parent_of(bare)) not in compounds and \
                fold(last_component(parent_of(bare))) not in declared:
            counts.add("impossible names", f"{at}: nested in {parent_of(bare)}, which the "
                       "sources do not declare")
        if lang == "Java" and e["what"] == "member" and kind == "enum":
            path = os.path.join(src, e["file"] or "")
            if path not in annotations:
                try:
                    with open(path, encoding="utf-8", errors="replace") as f:
                        annotations[path] = set(re.findall(r"@(\w+)", f.read()))
                except OSError:
                    annotations[path] = set()
            for v in e["enumvalues"]:
                if v in annotations[path] and fold(v) not in declared:
                    counts.add("impossible names", f"{at}: enum constant {v}, an annotation's "
                               "name")
