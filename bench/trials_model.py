"""What the trial bench reads of a run's XML output, and the small helpers every part of the bench
shares: the counts with their examples, running a program, and text made short for a report."""

import collections
import glob
import os
import re
import subprocess
import xml.etree.ElementTree as ET

EXAMPLES = 3


def log(*words):
    print(*words, flush=True)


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
    MORE = {"moved", "lost", "lost in #if", "lost, no comment", "impossible names", "words lost",
            "signature mismatches", "wrong links"}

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


def clean(text):
    return re.sub(r"\s+", " ", text).strip()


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


def scope_parent(name):
    """The scope a compound's name puts it in ("A::B" is in "A"), or ""."""
    name = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", name))
    for sep in ("::", "\\", "."):
        if sep in name:
            return name.rsplit(sep, 1)[0]
    return ""


def params_of(element):
    """The <param> elements of a member or of a <templateparamlist>, each as (type, name,
    array, default) with the blanks collapsed."""
    out = []
    if element is None:
        return out
    for p in element.findall("param"):
        name = p.find("declname")
        if name is None:
            name = p.find("defname")
        out.append(tuple(clean(text_of(p.find(k))) if k != "declname" else clean(text_of(name))
                         for k in ("type", "declname", "array", "defval")))
    return out


def full_text(element, tags):
    """All the text of the description elements TAGS of ELEMENT, code and lists with it, a
    blank between the pieces of text (two paragraphs' words stay apart)."""
    return " ".join(" ".join(element.find(t).itertext()) for t in tags
                    if element.find(t) is not None)


# where a <ref> stands: in a type, a parameter's name or a description's text
REF_PLACES = {"type": "type", "parametername": "parameter name", "briefdescription": "text",
              "detaileddescription": "text", "inbodydescription": "text"}


def refs_of(root, src):
    """Every <ref> outside program listings of one XML file: (place, text, refid, the member
    or compound it stands in, file, line)."""
    parent = {c: p for p in root.iter() for c in p}
    out = []
    for ref in root.iter("ref"):
        place, owner, e = None, None, ref
        while e in parent:
            e = parent[e]
            if e.tag in ("programlisting", "listofallmembers", "references", "referencedby",
                         "innerclass", "innernamespace", "innerfile", "innerdir", "innergroup",
                         "innerpage", "basecompoundref", "derivedcompoundref", "incdepgraph",
                         "invincdepgraph", "collaborationgraph", "inheritancegraph", "initializer"):
                place = "skip"
                break
            if place is None and e.tag in REF_PLACES:
                place = REF_PLACES[e.tag]
            if e.tag == "parameterlist" and e.get("kind") in ("exception", "retval"):
                place = "text"  # the names of exceptions and return values, not parameters
            if e.tag in ("memberdef", "compounddef"):
                owner = e
                break
        if place in (None, "skip") or owner is None:
            continue
        f, line, _, _, _ = located(owner, src)
        out.append((place, text_of(ref), ref.get("refid", ""), owner.get("id", ""), f, line))
    return out


def read_xml(xmldir, src, content=False):
    """What the XML output holds: every compound and member as a dict (the same member listed
    by several compounds once, with every compound that lists it), and the descriptions.
    With CONTENT, each entry's whole text, parameters and template parameters as well, and
    the links (a third result: {"refs": [...], "names": {id: (name, kind)}})."""
    entries = []
    by_id = {}
    descriptions = []  # (text, file, line)
    compound_kind = {}
    links = {"refs": [], "names": {}}
    for path in sorted(glob.glob(os.path.join(xmldir, "*.xml"))):
        if os.path.basename(path) == "index.xml":
            continue
        try:
            root = ET.parse(path).getroot()
        except ET.ParseError:
            continue
        if content:
            links["refs"] += refs_of(root, src)
        for cd in root.iter("compounddef"):
            ckind = cd.get("kind", "")
            cname = text_of(cd.find("compoundname"))
            if ckind == "protocol":
                cname = re.sub(r"-p$", "", cname)  # an Objective-C protocol's own suffix
            links["names"][cd.get("id", "")] = (cname, ckind)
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
                "type": "", "args": "", "id": cd.get("id", ""),
                # with the titles and texts of its member groups
                "text": " ".join([full_text(cd, ("briefdescription", "detaileddescription"))] +
                                 [full_text(sd, ("header", "description"))
                                  for sd in cd.findall("sectiondef")]) if content else "",
                "params": [], "templateparams": params_of(cd.find("templateparamlist"))})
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
                links["names"][mid] = (mname, md.get("kind", ""))
                for ev in md.iter("enumvalue"):
                    links["names"][ev.get("id", "")] = (text_of(ev.find("name")), "enumvalue")
                mf, ml, mb, mbs, mbe = located(md, src)
                e = {"what": "member", "kind": md.get("kind", ""), "name": mname,
                     "short": last_component(mname), "scopes": [cname], "in": [(cname, ckind)],
                     "file": mf, "line": ml, "bodyfile": mb, "bodystart": mbs, "bodyend": mbe,
                     "brief": clean(text_of(md.find("briefdescription"))),
                     "details": clean(text_of(md.find("detaileddescription"))),
                     "type": clean(text_of(md.find("type"))),
                     "args": clean(text_of(md.find("argsstring"))),
                     "enumvalues": [text_of(ev.find("name")) for ev in md.iter("enumvalue")],
                     "id": mid, "params": params_of(md),
                     "templateparams": params_of(md.find("templateparamlist")),
                     "text": " ".join([full_text(md, ("briefdescription", "detaileddescription",
                                                      "inbodydescription"))] +
                                      [full_text(ev, ("briefdescription", "detaileddescription"))
                                       for ev in md.iter("enumvalue")]) if content else ""}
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
    if content:
        return entries, descriptions, links
    return entries, descriptions
