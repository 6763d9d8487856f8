#!/usr/bin/env python3
"""Writes a C++ project for the member index pages into a directory.

members.h holds the class Gen with COUNT documented functions named a*, b* and c* in turn
(a0, b1, c2, a3, ...), and whatever the options add:

  --prefixed        a documented variable m_size in Gen
  --underscore      documented functions _init and Alpha in Gen
  --tilde           a class Foo with a documented destructor ~Foo
  --non-ascii       a documented function émile in Gen (counted in COUNT)
  --friends         documented friends of Gen: a friend class Buddy and a friend function hug
  --shared          a function f in classes A and B, and two overloads of f in A
  --template        a class template Tpl with a member size, and a class using Tpl<int>
  --globals         documented functions, variables, enums and macros at file scope and in
                    the namespace ns

Usage: memberindex_project.py DIR COUNT [options]
"""
import os
import sys


def main(argv):
    out, count, opts = argv[1], int(argv[2]), set(argv[3:])
    lines = ["/** \\file", " *  The members.", " */", "", "/** The generated class. */",
             "class Gen", "{", "public:"]
    names = []
    if "--non-ascii" in opts:
        names.append("émile")
    while len(names) < count:
        i = len(names)
        names.append("abc"[i % 3] + str(i))
    for n in names:
        lines.append("  /** Does %s. */ void %s();" % (n, n))
    if "--prefixed" in opts:
        lines.append("  /** The size. */ int m_size;")
    if "--underscore" in opts:
        lines.append("  /** Starts. */ void _init();")
        lines.append("  /** Capital. */ void Alpha();")
    if "--friends" in opts:
        lines.append("  /** A friend class. */ friend class Buddy;")
        lines.append("  /** A friend function. */ friend void hug(Gen &g);")
    lines += ["};", ""]
    if "--friends" in opts:
        lines += ["/** The friend. */", "class Buddy {};", ""]
    if "--tilde" in opts:
        lines += ["/** Has a destructor. */", "class Foo", "{", "public:",
                  "  /** Ends. */ ~Foo();", "};", ""]
    if "--shared" in opts:
        lines += ["/** First scope. */", "class A", "{", "public:",
                  "  /** One. */ void f(int x);", "  /** Two. */ void f(double x);", "};", "",
                  "/** Second scope. */", "class B", "{", "public:",
                  "  /** Three. */ void f();", "};", ""]
    if "--template" in opts:
        lines += ["/** A template. */", "template <class T> class Tpl", "{", "public:",
                  "  /** Its value. */ int value();", "};", "",
                  "/** Uses an instance. */", "class User : public Tpl<int>", "{", "};", ""]
    if "--globals" in opts:
        lines += ["/** A global function. */", "void gfunc();",
                  "/** A global variable. */", "extern int gvar;",
                  "/** A global enum. */", "enum GEnum { GValue };",
                  "/** A macro. */", "#define GMACRO 1", "",
                  "/** A namespace. */", "namespace ns", "{",
                  "/** A namespace function. */", "void nfunc();",
                  "/** A namespace variable. */", "extern int nvar;",
                  "/** A namespace enum. */", "enum NEnum { NValue };", "}", ""]
    with open(os.path.join(out, "members.h"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv)
