"""Content: what the documentation says, as a reader sees it: comment markup left in the pages
and descriptions that start with a comment marker."""

import glob
import html
import html.parser
import os
import re

from trials_coverage import conditional_lines
from trials_model import short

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


def marker_text(descriptions, counts):
    """Descriptions that start with a comment marker: the marker was read as text."""
    counts.set("marker text", 0)
    for text, f, line in descriptions:
        t = text.strip()
        if MARKER.match(t):
            counts.add("marker text", f"{f}:{line}: {short(t, 60)}")


# ----------------------------------------------------------------------------------------------
# Words kept: every documentation comment's words reach the XML text of what it documents.

# Commands whose word is markup, not text; the words after them stay text.
COMMANDS = set("""param tparam return returns retval result throws throw exception see sa since
deprecated author authors version brief short details note warning attention remark remarks
todo bug test invariant pre post par li em b c p a e n code endcode verbatim endverbatim
literal value inheritDoc inheritdoc serial serialData serialField apiNote implSpec implNote
internal endinternal linkplain link endlink htmlonly endhtmlonly latexonly endlatexonly
manonly endmanonly rtfonly endrtfonly xmlonly endxmlonly docbookonly enddocbookonly
dot enddot msc endmsc startuml enduml f arg parblock endparblock details copyright date
since example endcode interface override nosubgrouping hideinitializer showinitializer
private public protected privatesection publicsection protectedsection static pure
callgraph callergraph hidecallgraph hidecallergraph qualifier var property method typedef
mainpage nosubgrouping overload headerfile extends implements memberof relates related
relatesalso relatedalso tableofcontents category throws ifnot endif else elseif cond endcond
name static optional required experimental description summary typeparam typeparamref
paramref returns exception seealso remarks value list item term para final api
discussion abstract constant const field function updated availability
unavailable coclass superclass helper instancesize ownership performance security
classdesign dependency helps frameworkuid indexgroup""".split())
# Commands whose arguments name something rather than say something: the rest of their line
# is not text a reader is owed.
NAMING = set("""class struct union enum fn def file dir namespace package interface protocol
category ingroup addtogroup defgroup weakgroup image snippet snippetlineno snippetdoc include
includelineno includedoc dontinclude example anchor cite copydoc copybrief copydetails ref
subpage uses subpackage module license link see sa seealso page section subsection
subsubsection paragraph var property typedef memberof relates related relatesalso
relatedalso extends implements headerfile dotfile mscfile diafile mainpage refitem
secreflist endsecreflist phpstan psalm template mixin use verbinclude htmlinclude
latexinclude rtfinclude maninclude docbookinclude xmlinclude cond""".split())
# a tag of HTML or XML markup (a C# cref's target, a <see/>): its attributes are not text
TAG = re.compile(r"</?[A-Za-z][^<>]*>")
URL = re.compile(r"\b(?:https?|ftp|file|mailto):[^\s)>\]]+")
WORD = re.compile(r"[A-Za-z0-9]+")


# internal documentation, shown only when the settings ask for it: up to its end or the
# comment's
INTERNAL = re.compile(r"[@\\]internal\b.*?(?:[@\\]endinternal\b|\Z)", re.S)


# commands that name the entity their comment documents
STRUCTURAL = re.compile(r"[@\\](class|struct|union|enum|fn|var|typedef|namespace|interface|"
                        r"protocol|def|property|addtogroup|defgroup|weakgroup)\s+([\w:.#]+)")
GROUPING = {"addtogroup", "defgroup", "weakgroup"}


def comment_text_words(text, internal=False):
    """The words a reader is owed of one comment's text: letters and digits, the commands,
    markup, comment markers and the names after naming commands left out (and the internal
    documentation, unless INTERNAL is true)."""
    if not internal:
        text = INTERNAL.sub(" ", text)
    text = html.unescape(URL.sub(" ", text))
    # a formula is not words; the label after a group's brace ("@} core_utils") names it
    text = re.sub(r"\\f\$.*?\\f\$|\\f\[.*?\\f\]|\\f\{.*?\\f\}", " ", text, flags=re.S)
    text = re.sub(r"[@\\][{}][^\n]*", " ", text)
    # a parameter's direction, @param[in,out]: markup
    text = re.sub(r"([@\\](?:param|tparam))\s*\[\s*\w+(?:\s*,\s*\w+)?\s*\]", r"\1", text)
    # a link with a label shows the label, not its target
    text = re.sub(r"\{@link(?:plain)?\s+\S+\s+([^{}]+)\}", r"\1", text)
    text = TAG.sub(" ", text)
    out = []
    for line in text.splitlines():
        m = re.search(r"(?:^|\s)[@\\](\w+)", line)
        while m and m.group(1) in NAMING:
            line = line[:m.start()]  # a name, not a sentence
            m = re.search(r"(?:^|\s)[@\\](\w+)", line)
        line = re.sub(r"(?:^|(?<=[\s({]))[@\\](\w+)",
                      lambda m: " " if m.group(1) in COMMANDS or m.group(1).lower() in COMMANDS
                      else " " + m.group(1), line)
        out += WORD.findall(line)
    return [w for w in out if len(w) > 1]


def doc_comments(path, lang):
    """The documentation comments of one file in the markers of its language: (first line,
    last line, text, whether it documents what stands before it)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            source = f.read()
    except OSError:
        return []
    lines = source.split("\n")
    found = []
    if lang == "Python":
        import ast
        try:
            tree = ast.parse(source)
        except (SyntaxError, ValueError):
            tree = None
        for node in ast.walk(tree) if tree else []:
            if isinstance(node, (ast.Module, ast.ClassDef, ast.FunctionDef, ast.AsyncFunctionDef)) \
                    and node.body and isinstance(node.body[0], ast.Expr) and \
                    isinstance(getattr(node.body[0], "value", None), ast.Constant) and \
                    isinstance(node.body[0].value.value, str):
                d = node.body[0]
                found.append((d.lineno, d.end_lineno, d.value.value.lstrip("!"), True))
        markers = [("##", "#")]
    elif lang == "Fortran":
        markers = [("!>", "!!"), ("!<", "!<")]
    elif lang == "VHDL":
        markers = [("--!", "--!")]
    elif lang == "Tcl":
        markers = [("##", "#")]
    elif lang in ("Markdown", "D-Bus XML"):
        return []
    else:
        markers = [("///", "///"), ("//!", "//!")]
        block = re.compile(r"/\*[*!](?![*/])(.*?)\*/" + (r"|/\+\+(?!\+)(.*?)\+/" if lang == "D"
                                                         else ""), re.S)
        for m in block.finditer(source):
            first = source.count("\n", 0, m.start()) + 1
            last = first + m.group(0).count("\n")
            text = m.group(1) if m.group(1) is not None else m.group(2)
            trailing = text.startswith("<")
            body = "\n".join(re.sub(r"^\s*[*+]+(?!/)", "", l) for l in text.lstrip("<").split("\n"))
            found.append((first, last, body, trailing))
    # line comments: a run of lines starting with the marker, or one after code on its line
    i = 0
    while i < len(lines):
        text = lines[i]
        hit = None
        for start, more in markers:
            at = text.find(start)
            if at < 0 or text[at:at + len(start) + 1] in ("////", "//!!", "--!!") or \
                    (start == "##" and text[at:at + 3] == "###"):
                continue
            if lang == "Python" and at > 0 and text[:at].strip():
                continue  # a ## after code is an ordinary comment
            hit = (start, more, at)
            break
        if not hit:
            i += 1
            continue
        start, more, at = hit
        code_before = bool(text[:at].strip())
        body = [text[at + len(start):]]
        first = i + 1
        trailing = code_before or body[0].startswith("<")
        i += 1
        if not code_before:
            while i < len(lines):
                s = lines[i].strip()
                if s.startswith(more) and not s.startswith(more * 2 if more == "#" else "\0") \
                        or (start == more and s.startswith(start)):
                    body.append(s[len(more):] if s.startswith(more) else s[len(start):])
                    i += 1
                else:
                    break
        body[0] = body[0].lstrip("<")
        found.append((first, i if not code_before else first, "\n".join(body), trailing))
    return found


C_FAMILY = {"C", "C++", "C#", "Objective-C", "IDL"}


def lines_of(path, cache={}):
    if path not in cache:
        cache.clear()  # one file at a time
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                cache[path] = f.read().split("\n")
        except OSError:
            cache[path] = []
    return cache[path]


def documents_unittest(lines, last):
    """Whether the code after a D comment ending on line LAST is a unittest block (with its
    attributes and a version's else before it)."""
    for line in lines[last:last + 4]:
        code = line.strip()
        if not code:
            continue
        if re.search(r"\bunittest\b", code):
            return True
        if not re.fullmatch(r"(?:version\s*\([^)]*\)\s*\{\s*\}\s*else|@\w+|pure|nothrow|"
                            r"@nogc|@safe|@trusted|@system|\s)+", code):
            return False
    return False


def hidden_sections(lines, enabled):
    """The line spans (start, end) between a \cond NAME and its \endcond whose NAME the
    settings do not enable: the program leaves out all they hold."""
    spans, open_at = [], []
    for i, line in enumerate(lines, 1):
        for m in re.finditer(r"[@\\](cond|endcond)\b[ \t]*(\w*)", line):
            if m.group(1) == "cond":
                open_at.append((i, m.group(2)))
            elif open_at:
                start, name = open_at.pop()
                if not name or name not in enabled:
                    spans.append((start, i))
    return spans


def before_include(lines, last):
    """Whether the first code after a comment ending on line LAST is an #include, #import
    or an include guard."""
    for line in lines[last:last + 20]:
        code = line.strip()
        if code:
            return re.match(r"#\s*(include|import|ifndef|if\s+!\s*defined)\b", code) is not None
    return False


def words_kept(tree, src, entries, tags, counts):
    """Counts the words of every documentation comment that the XML text of the entity it
    documents (or another entity of its file in a few lines of it) does not hold. A comment
    before no declaration ctags knows documents nothing and is passed over."""
    lang = tree["language"]
    internal = re.search(r"^INTERNAL_DOCS\s*=\s*YES", tree["settings"], re.M) is not None
    found = re.search(r"^ENABLED_SECTIONS\s*=(.*)$", tree["settings"], re.M)
    enabled = set(found.group(1).split()) if found else set()
    tag_lines = {}
    for t in tags:
        tag_lines.setdefault(t["path"], set()).add(int(t.get("line", 0)))
    by_file = {}
    for e in entries:
        for f in {e["file"], e["bodyfile"]} - {None, ""}:
            by_file.setdefault(f, []).append(e)
    words_of = {}
    groups = [e for e in entries if e["what"] == "compound" and e["kind"] == "group"]
    named_by = {}
    for e in entries:
        named_by.setdefault(re.split(r"::|\.|\\", e["name"])[-1], []).append(e)

    def tokens(e):
        if id(e) not in words_of:
            words = {w.lower() for w in WORD.findall(e["text"] + " " + e["name"])}
            # a link's name with a plural's ending after it ("{@link Decorator}s") is one word
            words |= {w[:-1] for w in words if w.endswith("s")}
            words_of[id(e)] = words
        return words_of[id(e)]

    total = lost = 0
    counts.set("words lost", 0)
    for root, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            here = by_file.get(rel, [])
            whole = [e for e in here if e["what"] == "compound" and
                     e["kind"] in ("file", "page", "group", "namespace", "dir", "package",
                                   "module")]
            if name == "package-info.java":
                # a package's comment documents the package, which stands in no one file
                whole += [e for e in entries if e["what"] == "compound" and
                          e["kind"] in ("namespace", "package")]
            conditional = conditional_lines(path) if lang in C_FAMILY else set()
            hidden = hidden_sections(lines_of(path), enabled)
            for first, last, text, trailing in doc_comments(path, lang):
                words = comment_text_words(text, internal)
                if not words:
                    continue
                if lang == "D" and re.fullmatch(r"\s*ditto\s*", text, re.I):
                    continue  # the comment before it stands for this one too
                if lang == "D" and documents_unittest(lines_of(path), last):
                    continue  # a documented unittest: an example, not a declaration
                if any(a < first < b for a, b in hidden):
                    continue  # in a section the settings do not enable (\cond NAME)
                if lang in C_FAMILY and not trailing and \
                        before_include(lines_of(path), last) and \
                        not re.search(r"[@\\](file|mainpage|page|defgroup|addtogroup)\b", text):
                    continue  # a file's opening comment before its includes documents nothing
                lo, hi = (first - 3, last + 1) if trailing else (first - 3, last + 15)
                if lang == "Python":
                    lo, hi = first - 12, last + 2
                if first in conditional:
                    continue  # the settings decide which branch of an #if is read
                # the entities declared near it, and those whose body holds it (a class's
                # member groups, an enum's values, a function's in-body comments)
                local = [e for e in here if lo <= e["line"] <= hi or
                         e["bodyfile"] == rel and lo <= e["bodystart"] <= hi or
                         e["bodyfile"] == rel and e["bodystart"] <= first <= e["bodyend"]]
                near = local + whole
                # a comment that names what it documents (\class Solve, @addtogroup core)
                # may stand anywhere
                for cmd, named in STRUCTURAL.findall(text):
                    if cmd in GROUPING:
                        near += [e for e in groups if e["name"] == named]
                    else:
                        near += [e for e in named_by.get(re.split(r"::|\.|#", named)[-1], ())]
                if not local and not any(lo <= n <= hi for n in tag_lines.get(rel, ())):
                    continue  # documents nothing
                if lang == "Objective-C" and rel.endswith(".m") and \
                        not any(e["what"] == "member" for e in local):
                    continue  # an implementation's own methods are left out on purpose
                have = set().union(*(tokens(e) for e in near)) if near else set()
                # a word glued to an inline tag before it ("{@link Class}es") may be one
                # word with it on the page
                missing = [w for i, w in enumerate(words) if w.lower() not in have and
                           not (i and (words[i - 1] + w).lower() in have)]
                total += len(words)
                if missing:
                    lost += len(missing)
                    holder = [e for e in near if e["text"].strip()]
                    there = (f"{holder[0]['kind']} {holder[0]['name']}: "
                             f"\"{short(holder[0]['text'], 70)}\"" if holder else
                             "no entity of the file near it has text" if near else
                             "no entity of the file near it")
                    counts.add("words lost", f"{rel}:{first}: {' '.join(missing[:8])}"
                               f"{' …' if len(missing) > 8 else ''} (of {len(words)}); the XML: "
                               f"{there}", n=len(missing))
    counts.set("comment words", total)
    counts.set("words lost %", round(100.0 * lost / total, 1) if total else 0.0)


# ----------------------------------------------------------------------------------------------
# Signatures as written: ctags's signature against the XML's arguments, parameters and
# template parameters.

def nows(text):
    return re.sub(r"\s+", "", text or "")


def balanced(text):
    """The leading parenthesised part of TEXT and what follows it."""
    depth = 0
    for i, ch in enumerate(text):
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                return text[:i + 1], text[i + 1:]
    return text, ""


def declared(type_, name):
    """A parameter's type and name as a declaration writes them: a pointer to a function
    (or a block) holds the name inside its brackets."""
    for hole in ("(*)", "(&)", "(^)"):
        if hole in type_ and name:
            return type_.replace(hole, hole[:2] + name + ")", 1)
    return type_ + " " + name


def split_top(text):
    """TEXT split at its commas outside brackets."""
    out, depth, cur = [], 0, ""
    for ch in text:
        if ch in "<([{":
            depth += 1
        elif ch in ">)]}":
            depth -= 1
        if ch == "," and depth == 0:
            out.append(cur)
            cur = ""
        else:
            cur += ch
    return out + [cur] if cur or out else []


# a C# attribute or Java annotation on a parameter, which the XML keeps apart or leaves out
ATTRIBUTE = re.compile(r"\[[A-Z]\w*(\([^()]*\))?\]\s*|@[A-Z]\w*(\([^()]*\))?\s*")


# languages whose <param> elements carry the types as written, so that they can be compared
TYPED_PARAMS = {"C", "C++", "Java", "C#", "D", "PHP", "IDL"}


def php_as_ctags(par):
    """A PHP parameter list, blanks collapsed, as ctags gives it."""
    par = re.sub(r"(?<=[(,])\?", "", par).replace("|", "")
    return re.sub(r"=-", "=", par).replace("::", "")


def signatures(tree, pairs, counts):
    lang = tree["language"]
    counts.set("signature mismatches", 0)
    for t, e in pairs:
        if e["what"] != "member" and not t.get("template"):
            continue
        where = f"{t['path']}:{t.get('line', 0)}: {t.get('kind')} {t['name']}"
        if e["file"] != t["path"] or abs(e["line"] - int(t.get("line", 0))) > 2:
            continue  # a definition away from its declaration may name its parameters anew
        sig = t.get("signature")
        # ctags gives Objective-C's types alone and Tcl's defaults cut short: not comparable
        if sig and lang not in ("Objective-C", "Tcl") and e["what"] == "member" and e["kind"] in ("function", "slot", "signal",
                                                           "prototype", "event"):
            strip = (lambda x: ATTRIBUTE.sub("", x)) if lang in ("C#", "Java") else (lambda x: x)
            sig = sig.strip("{}") if lang == "Tcl" else sig  # ctags gives a Tcl list braced
            t_par, t_rest = balanced(nows(strip(sig)))
            x_par, x_rest = balanced(nows(strip(e["args"])))
            if lang == "Tcl":
                t_par, x_par = "(" + t_par + ")", "(" + x_par + ")"
            if lang == "Python":
                t_par = t_par.replace(",)", ")")  # a trailing comma
                x_par = x_par.replace("\\", "")  # ctags drops a string's escapes
            if lang == "PHP":
                # ctags drops a nullable type's ? and a union's bars, and a default value's
                # :: and minus sign (LogLevel::CRITICAL, -1)
                x_par = php_as_ctags(x_par)
            if lang == "D":
                # ctags gives a D string literal as R
                x_par = re.sub(r'[rq]?"(?:[^"\\]|\\.)*"|`[^`]*`', "R", x_par)
            if lang == "D" and t_par != x_par and e["templateparams"]:
                # ctags gives a D template's first parameter list, its template parameters
                x_par = "(" + ",".join(nows(ty + " " + na + (("=" + dv) if dv else ""))
                                       for ty, na, ar, dv in e["templateparams"]) + ")"
                t_rest = ""
            if t_par != x_par or t_rest not in x_rest:
                counts.add("signature mismatches", f"{where}: ctags {sig!r}, XML argsstring "
                           f"{e['args']!r}")
                continue
            if lang in TYPED_PARAMS and e["params"]:
                built = "(" + ",".join(nows(strip(declared(ty, na)) + ar +
                                            (("=" + dv) if dv else ""))
                                       for ty, na, ar, dv in e["params"]) + ")"
                if lang == "PHP":
                    built = php_as_ctags(built)
                if built != t_par and not (t_par in ("()", "(void)") and built in ("()", "(void)")):
                    counts.add("signature mismatches", f"{where}: ctags {sig!r}, XML <param>s "
                               + ", ".join("|".join(p) for p in e["params"]))
                    continue
        tpl = t.get("template")
        if tpl and "::" not in tpl:  # not a specialisation's arguments
            mine = [nows(ty + " " + na + (("=" + dv) if dv else ""))
                    for ty, na, ar, dv in e["templateparams"]]
            theirs = split_top(nows(tpl)[1:-1])
            # ctags gives some parameters by their names alone
            if len(mine) != len(theirs) or any(
                    a != b and not (re.fullmatch(r"\w+", b) and
                                    (e["templateparams"][i][1] == b or a.endswith(b)))
                    for i, (a, b) in enumerate(zip(mine, theirs))):
                counts.add("signature mismatches", f"{where}: ctags template {tpl!r}, XML "
                           "<templateparamlist> " + (", ".join("|".join(p[:2] + p[3:])
                                                               for p in e["templateparams"])
                                                     or "empty"))


# ----------------------------------------------------------------------------------------------
# Links to the right page: a link's words name the entity it points to.

LINKED_KINDS = {"page", "group", "dir", "example", "file"}


# Languages where a generic type's number of type parameters is part of what it is, so that
# a link from "Foo<T>" to the namesake "Foo" reaches another type. A C++ class template's
# page carries no parameters in its name and its links may leave defaulted arguments out.
ARITY_NAMES = {"C#"}


def link_name(text):
    """The name a link's text gives: its last name part without template arguments, calls and
    sigils, or None where the text is words rather than a name."""
    t = text.strip()
    t = re.sub(r"\(.*\)$", "", t).strip()
    depth_free = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", t))
    depth_free = re.sub(r"\{[^{}]*\}", "", depth_free)  # a C# cref's {T}
    if not depth_free or re.search(r"\s", depth_free.strip()) or \
            not re.fullmatch(r"[\w$~:.#\\/@\-*&\[\]]+", depth_free):
        return None
    for sep in ("::", "#", "\\", "."):
        if sep in depth_free and not depth_free.endswith(sep):
            depth_free = depth_free.rsplit(sep, 1)[1]
    return depth_free.lstrip("$~@*&").rstrip("*&[]") or None


def arity(name):
    """How many type arguments the last "<...>" (or a cref's "{...}") of NAME holds, the
    commas of nested ones not counted."""
    m = re.search(r"<(.*)>\s*$", name)
    if not m:
        m = re.search(r"\{(.*)\}\s*$", name)
    if not m:
        return 0
    depth, count = 0, 1
    for c in m.group(1):
        if c in "<{([":
            depth += 1
        elif c in ">})]":
            depth -= 1
        elif c == "," and depth == 0:
            count += 1
    return count


# links whose comments give them words of their own: (target, label)
LABELLED = [re.compile(r"[@\\]link\s+(\S+)\s+(.*?)\s*[@\\]endlink", re.S),
            re.compile(r"\{@link(?:plain)?\s+(\S+)\s+([^{}]+?)\s*\}"),
            re.compile(r"[@\\]ref\s+(\S+)\s+\"([^\"]+)\""),
            re.compile(r"<see\s+cref=\"([^\"]+)\"\s*>([^<]+)</see>")]


def source_labels(src):
    """The labels the sources give their links, each with the last names of its targets."""
    labels = {}
    for root, _, files in os.walk(src or ""):
        for name in files:
            try:
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for pattern in LABELLED:
                for target, label in pattern.findall(text):
                    target = re.sub(r"\(.*\)$", "", target)
                    last = re.split(r"::|#|\.|\\", target)[-1]
                    labels.setdefault(re.sub(r"\s+", " ", label.strip()), set()).add(last)
    return labels


def links(tree, entries, refs, names, counts, src=None):
    lang = tree["language"]
    labels = source_labels(src)
    fold = (lambda n: n.lower()) if lang in ("Fortran", "VHDL") else (lambda n: n)
    by_id = {e["id"]: e for e in entries if e.get("id")}
    known = {fold(last_of(n)) for n, _ in names.values()}
    # the generic types' names without their parameters: a link to a namesake without them
    generic = {re.sub(r"\s*<.*>$", "", e["name"]) for e in entries
               if e["what"] == "compound" and re.search(r"<.*>$", e["name"])}
    # an undocumented alias has no page: a word naming it links to what its type names
    # ("using Options = IOptions<object>;"), so those targets are the alias's own
    through_alias = {}
    for place, text, refid, owner, f, line in refs:
        o = by_id.get(owner)
        if place == "type" and o is not None and o["kind"] == "typedef" and \
                not o["brief"] and not o["details"]:
            through_alias.setdefault(fold(o["short"]), set()).add(refid)
    counts.set("wrong links", 0)
    for place, text, refid, owner, f, line in refs:
        where = f"{f or '?'}:{line}"
        o = by_id.get(owner)
        if place == "parameter name":
            counts.add("wrong links", f"{where}: the parameter name {text!r} links to "
                       f"{names.get(refid, ('?', '?'))[1]} {names.get(refid, ('?',))[0]}")
            continue
        if refid not in names:
            continue
        target, tkind = names[refid]
        if tkind in LINKED_KINDS:
            continue  # titled pages and files: their links are words
        if o is not None and o["what"] == "member" and place == "text":
            pnames = {p[1].lstrip("$&*") for p in o["params"] if p[1]}
            if text.strip().lstrip("$") in pnames and tkind != "enumvalue":
                counts.add("wrong links", f"{where}: the parameter name {text.strip()!r} in "
                           f"{o['name']}'s text links to {tkind} {target}")
                continue
        said = link_name(text)
        if said is None or fold(said) not in known:
            continue  # words of a label, not the name of an entity
        if place == "text" and re.sub(r"<.*>$", "", last_of(target)).strip() in \
                labels.get(re.sub(r"\s+", " ", text.strip()), ()):
            continue  # a label the comment gives the link ("\link MatrixBase Matrix\endlink")
        want = re.sub(r"<.*>$", "", last_of(target)).strip()
        if refid in through_alias.get(fold(said), ()):
            continue
        if fold(said) != fold(want) and fold(said) != fold(target) and \
                not (tkind in ("namespace", "package", "module") and fold(said) in
                     fold(re.sub(r"::|\\|\.", ".", target)).split(".")):
            counts.add("wrong links", f"{where}: {place} link {text.strip()!r} points to "
                       f"{tkind} {target}")
        elif lang in ARITY_NAMES and tkind in ("class", "struct", "interface") and \
                arity(text) != arity(target) and \
                ("<" in target or arity(text) and target in generic):
            counts.add("wrong links", f"{where}: {place} link {text.strip()!r} points to "
                       f"{tkind} {target} (another number of type parameters)")


def last_of(name):
    name = re.sub(r"<[^<>]*>$", "", name.strip())
    for sep in ("::", "\\", "."):
        if sep in name and not name.endswith(sep):
            name = name.rsplit(sep, 1)[1]
    return name
