"""Comparison: two builds member by member, their times and memory, and two sets of saved
figures count by count."""

import collections

from trials_model import EXAMPLES, clean, scope_parent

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
    # the parameters as the <param> and <templateparamlist> elements give them, which a
    # change can touch without the argument string
    params = lambda ps: "; ".join("|".join(p) for p in ps)
    sig = lambda e: clean(f"{e['kind']} {e['type']} {e['short']}{e['args']}") + (
        f" <param> {params(e['params'])}" if e.get("params") else "") + (
        f" <templateparamlist> {params(e['templateparams'])}" if e.get("templateparams") else "")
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


def ratio(new, old):
    return round(new / old, 2) if old > 0 else None


# Counts where more is better; the times and memory change by noise and are compared by ratio.
BETTER_WHEN_HIGHER = {"found"}


# What the bench reads rather than what the program does: shown, neither worse nor better.
NEUTRAL = {"files", "ctags tags", "comment words"}


MEASURED = {"wall s", "peak MB"}


# a ratio of new to old time or memory above this is marked
RATIO_MARK = 1.25
# times are measured in this many turns per build, the builds side by side in each
TIME_RUNS = 3
# and a wall ratio is marked only when the medians differ by more than this many seconds
WALL_NOISE = 0.3
# or when the new build's fastest run is this many seconds slower than the old one's fastest
WALL_ALWAYS = 1.0


def median(values):
    v = sorted(values)
    return v[len(v) // 2] if len(v) % 2 else (v[len(v) // 2 - 1] + v[len(v) // 2]) / 2


def wall_verdict(old, new):
    """Whether a new build's wall times are slower than the old one's beyond noise: OLD and
    NEW are the times of the runs, one of each build per turn. The ratio of each turn must
    pass RATIO_MARK (a sub-second tree's noise alone can double one run) and the medians must
    differ by more than WALL_NOISE. A slowdown of seconds on a long tree, whose ratio stays
    below RATIO_MARK, is marked when the fastest runs differ by more than WALL_ALWAYS: a
    loaded machine only ever adds time to a run, so each build's fastest run is the one the
    load touched least. Gives (the ratio of the medians, marked)."""
    if not old or not new or median(old) <= 0:
        return None, False
    ratios = [n / o if o > 0 else float("inf") for o, n in zip(old, new)]
    diff = median(new) - median(old)
    marked = diff > WALL_NOISE and (min(ratios) > RATIO_MARK or
                                    min(new) - min(old) > WALL_ALWAYS)
    return round(median(new) / median(old), 2), marked


def wall_unsure(old, new):
    """Whether the turns so far look slower without settling it, so that more turns are
    worth taking: no mark, yet the medians or the fastest runs differ by more than
    WALL_NOISE."""
    if not old or not new or wall_verdict(old, new)[1]:
        return False
    return median(new) - median(old) > WALL_NOISE or min(new) - min(old) > WALL_NOISE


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
