// Reading D-Bus introspection files: the entries each element makes, where they hang, the
// named types, the documentation comments and the warnings and errors of misplaced input.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arguments.h"
#include "dbusxmlscanner.h"
#include "entry.h"
#include "foundation/tempdir_fixture.h"
#include "input/commentscanfixture.h"
#include "input/entrydump.h"

namespace
{

// This URI is what binds an element to the extension vocabulary. The test documents write the
// three capitals in its place, and parse() swaps every occurrence, so a document must not use
// those letters together for anything else.
const char *const EXT = "http://www.quorvex.org/dbus/extensions";

// Works on its own copy of the text, so the caller's string stays as it was. The searched text
// must not be empty: find() would match an empty one at every position and the loop would not end.
std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. Turning F into FF in "F" matches at 0, continues at 2 and stops.
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
  return s;
}

/** The entry dump with what the D-Bus reader sets beyond it: the member kind, the arguments
 *  and the initializer. */
std::string dumpDBus(const Entry &root, int depth = 0)
{
  // One line is built for each entry below the given one, which itself is not printed. The
  // recursion passes depth + 1, which shows up as two more spaces of indentation in the expected
  // texts.
  std::string s;
  // Children are taken in stored order, so the expected texts pin down the order of the entries as
  // well as their content. In the split comment case the CLASSDOC_SEC entry for B has to come
  // before method C.
  for (const auto &c : root.children())
  {
    s += dumpEntry(*c, depth);
    if (c->mtype == Signal) s += " signal";
    if (c->mtype == Property) s += " property";
    // The list is dereferenced without a check, so each entry must own one, even if empty. An
    // empty list prints no parentheses: a method without arguments ends its line after the line
    // numbers.
    if (!c->argList->empty())
    {
      s += " (";
      for (const auto &a : *c->argList)
      {
        // The first argument is recognised by comparing addresses, not contents, so a later
        // argument with the same name and type still gets its comma. Direction, type and name
        // follow in that order: an input a of type i and an output b of type s give "(in i a, out
        // s b)". The std::string around the direction lets the pieces be joined with +.
        s += (a.get() == c->argList->front().get() ? "" : ", ") + std::string(a->attrib.data()) +
             " " + a->type.data() + " " + a->name.data();
        // Documentation is quoted only where there is some, so a comment attached to the wrong
        // argument shows: "(out u x 'an x', out u y)" proves that the comment between x and y went
        // to x.
        if (!a->docs.isEmpty()) s += std::string(" '") + a->docs.data() + "'";
      }
      s += ")";
    }
    // An enumeration value given without a number prints nothing here, which keeps it apart from
    // one with a number: A with value 1 ends in init='1', while B has no such part.
    if (!c->initializer.isEmpty()) s += std::string(" init='") + c->initializer.data() + "'";
    // The line break comes after all the additions above, and only then follow the descendants, so
    // a parent's line stands directly before those of its children.
    s += "\n" + dumpDBus(*c, depth + 1);
  }
  return s;
}

// Holds the directory and the entry tree that parse() and dump() share. parse() has to run first,
// since dump() dereferences the tree and there is none until a parse has made it.
class DBusXMLTest : public CommentScanTest
{
protected:
  TempDir dir;
  // Kept beyond parse() so that the messages can be returned while the tree stays available to
  // dump(). It always belongs to the latest parse.
  std::unique_ptr<Entry> root;

  /** Parses \a xml as file F; returns the messages with the file's path written as F. */
  std::string parse(const std::string &xml)
  {
    // A new root for every document keeps the entries of one case out of the dump of the next, as
    // all cases run within one test and on one fixture object.
    root = std::make_unique<Entry>();
    std::string path = dir.write("F", replaceAll(xml, "EXT", EXT));
    // The scanner lives for one document only. Several cases define types with the same names,
    // such as P or S, and nothing a scanner object remembers about them can reach the next case.
    DBusXMLScanner scanner;
    QStrList files;
    std::string msgs =
        stderrOf([&] { scanner.parseInput(path.c_str(), "", root.get(), false, files); });
    // The directory part of the path differs between runs and machines. Shortening the whole path
    // to F makes the messages comparable with fixed text such as "F:4: Warning: ...".
    return replaceAll(msgs, path, "F");
  }
  // Entries carry the file's path too, in the source entry's name and in the positions of the
  // documentation, as in brief(F:3), so the dump needs the same shortening as the messages.
  std::string dump() { return replaceAll(dumpDBus(*root), dir.file("F"), "F"); }
};

// One document with its expected results. The initializers are positional, so the order of these
// four fields must match the table.
struct Case
{
  const char *what;
  const char *xml; // a whole document; EXT stands for the extension namespace URI
  const char *entries;
  // Expected standard error output in the order written, empty if the document must pass silently.
  // After a warning reading goes on, whereas a parser error is the last message and later elements
  // make no entries.
  const char *messages;
};

// In most documents line 1 opens the root node and binds the prefix x to the extension URI.
const Case cases[] = {
    {"interface, methods, signals and argument directions",
     R"~(<node xmlns:x="EXT">
<interface name="org.example.Foo">
<method name="M"><arg name="a" type="i"/><arg name="b" type="s" direction="out"/></method>
<signal name="S"><arg name="c" type="u"/><arg name="d" type="u" direction="in"/></signal>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "NAMESPACE_SEC name='org' type='namespace' line=2 body=2\n"
     "  NAMESPACE_SEC name='org::example' type='namespace' line=2 body=2\n"
     "    CLASS_SEC name='org::example::Foo' type='Interface' spec=Interface line=2 body=2 end=5\n"
     "      FUNCTION_SEC name='M' type='void' line=3 body=3 end=3 (in i a, out s b)\n"
     "      FUNCTION_SEC name='S' type='void' line=4 body=4 end=4 signal (out u c, in u d)\n",
     ""},
    {"properties: access, a bad access value, missing and empty attributes",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<property name="rw" type="i" access="readwrite"/>
<property name="bad" type="i" access="rw"/>
<property name="untyped" type="" access="read"/>
<property name="noaccess" type="i"/>
<property name="w" type="s" access="write"><annotation name="a" value="b"/></property>
</interface>
<interface name=""/>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=8\n"
     "  VARIABLE_SEC name='rw' type='i' spec=Readable|Writable line=3 body=3 end=3 property\n"
     "  VARIABLE_SEC name='w' type='s' spec=Writable line=7 body=7 end=7 property\n",
     "F:4: Warning: Property with invalid access attribute \"rw\" found.\n"
     "F:5: Warning: Property without a type found.\n"
     "F:6: Warning: Property without a access attribute found.\n"
     "F:9: Warning: Interface without a name found.\n"},
    {"arguments without a name or a type are skipped",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<method name="M"><arg type="i"/><arg name="t"/><arg name="k" type="s"/></method>
<method><arg name="z" type="i"/></method>
<method name="N"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2\n"
     "  FUNCTION_SEC name='M' type='void' line=3 body=3 end=3 (in s k)\n",
     "F:3: Warning: Argument without a name found.\n"
     "F:3: Warning: Argument without a type found.\n"
     "F:4: Warning: Method or signal without a name found.\n"
     "Error: DBus XML Parser: Error at line 4 of F: Argument found outside a method or signal.\n"},
    {"an invalid direction stops the parse",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<method name="M"><arg name="a" type="i"/></method>
<signal name="S"><arg name="a" type="i" direction="inout"/></signal>
<method name="After"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2\n"
     "  FUNCTION_SEC name='M' type='void' line=3 body=3 end=3 (in i a)\n",
     "Error: DBus XML Parser: Error at line 4 of F: Invalid direction found.\n"},
    {"unnamed root node and a node inside it",
     R"~(<node>
<node name="child"/>
<interface name="I"><method name="M"/></interface>
<node><interface name="J"/></node>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=3 body=3 end=3\n"
     "  FUNCTION_SEC name='M' type='void' line=3 body=3 end=3\n"
     "CLASS_SEC name='J' type='Interface' spec=Interface line=4 body=4 end=4\n",
     ""},
    {"a default namespace hides the D-Bus elements",
     R"~(<node xmlns="urn:other">
<interface name="I"><method name="M"/></interface>
</node>
)~",
     "SOURCE_SEC name='F'\n",
     ""},
    {"interface outside a node",
     R"~(<interface name="I"/>
)~",
     "SOURCE_SEC name='F'\n",
     "Error: DBus XML Parser: Error at line 1 of F: Interface without a node.\n"},
    {"extension namespaces under two prefixes, a rejected one closes nothing",
     R"~(<node xmlns:a="EXT" xmlns:b="EXT">
<a:namespace name="a"><b:namespace name="b">
<b:namespace name="">
<interface name="X"/>
</b:namespace>
</b:namespace>
<interface name="Y"/>
</a:namespace>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "NAMESPACE_SEC name='a' type='namespace' line=2 body=2 end=8\n"
     "  NAMESPACE_SEC name='a::b' type='namespace' line=2 body=2 end=6\n"
     "    CLASS_SEC name='a::b::X' type='Interface' spec=Interface line=4 body=4 end=4\n"
     "  CLASS_SEC name='a::Y' type='Interface' spec=Interface line=7 body=7 end=7\n",
     "F:3: Warning: Anonymous namespace found.\n"},
    {"a dotted structure name opens its namespaces, all closed at its end",
     R"~(<node xmlns:x="EXT">
<x:struct name="a::b::C"><x:member name="m" type="i"/></x:struct>
<x:struct name="D"/>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "NAMESPACE_SEC name='a' type='namespace' line=2 body=2\n"
     "  NAMESPACE_SEC name='a::b' type='namespace' line=2 body=2\n"
     "    CLASS_SEC name='a::b::C' type='a::b::C struct' spec=Struct line=2 body=2 end=2\n"
     "      VARIABLE_SEC name='m' type='i' line=2 body=2\n"
     "CLASS_SEC name='D' type='D struct' spec=Struct line=3 body=3 end=3\n",
     ""},
    {"structures as named types",
     R"~(<node xmlns:x="EXT">
<x:struct name="P"><x:member name="i" type="i"/><x:member name="s" type="s"/></x:struct>
<x:struct name="Q"><x:member name="p" named-type="::P"/><x:member name="n" type="i"/></x:struct>
<x:struct name="P"><x:member name="y" type="y"/></x:struct>
<x:struct name="R"><x:member name="pre" x:named-type="P"/><x:member type="i"/></x:struct>
<interface name="I">
<property name="q" named-type="::Q" type="((is)i)" access="read"/>
<property name="q2" named-type="::Q" type="x" access="read"/>
<property name="u" named-type="Nope" type="i" access="read"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='P' type='P struct' spec=Struct line=2 body=2 end=2\n"
     "  VARIABLE_SEC name='i' type='i' line=2 body=2\n"
     "  VARIABLE_SEC name='s' type='s' line=2 body=2\n"
     "CLASS_SEC name='Q' type='Q struct' spec=Struct line=3 body=3 end=3\n"
     "  VARIABLE_SEC name='p' type='P' line=3 body=3\n"
     "  VARIABLE_SEC name='n' type='i' line=3 body=3\n"
     "CLASS_SEC name='P' type='P struct' spec=Struct line=4 body=4 end=4\n"
     "  VARIABLE_SEC name='y' type='y' line=4 body=4\n"
     "CLASS_SEC name='R' type='R struct' spec=Struct line=5 body=5 end=5\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=6 body=6 end=10\n"
     "  VARIABLE_SEC name='q' type='Q' spec=Readable line=7 body=7 end=7 property\n"
     "  VARIABLE_SEC name='q2' type='Q' spec=Readable line=8 body=8 end=8 property\n"
     "  VARIABLE_SEC name='u' type='i' spec=Readable line=9 body=9 end=9 property\n",
     "F:4: Warning: Named type \"P\" is already defined.\n"
     "F:5: Warning: Member without a type found.\n"
     "F:5: Warning: Anonymous member found.\n"
     "F:8: Warning: Type \"x\" does not match up with previous definition of named type \"Q\" (which was \"((is)i)\".\n"
     "F:9: Warning: Undefined named type \"I::Nope\" used.\n"},
    {"relative and absolute named types inside an interface",
     R"~(<node xmlns:x="EXT">
<x:struct name="S"><x:member name="a" type="i"/></x:struct>
<interface name="I">
<x:struct name="S"><x:member name="b" type="s"/></x:struct>
<property name="rel" named-type="S" access="read"/>
<property name="abs" named-type="::S" access="read"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='S' type='S struct' spec=Struct line=2 body=2 end=2\n"
     "  VARIABLE_SEC name='a' type='i' line=2 body=2\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=3 body=3 end=7\n"
     "  CLASS_SEC name='I::S' type='I::S struct' spec=Struct line=4 body=4 end=4\n"
     "    VARIABLE_SEC name='b' type='s' line=4 body=4\n"
     "  VARIABLE_SEC name='rel' type='I::S' spec=Readable line=5 body=5 end=5 property\n"
     "  VARIABLE_SEC name='abs' type='S' spec=Readable line=6 body=6 end=6 property\n",
     ""},
    {"enumerations, flag sets and values",
     R"~(<node xmlns:x="EXT">
<x:enum name="E" type="s"><x:value name="A" value="1"/><x:value name="B"/></x:enum>
<x:flagset name="F"><x:value name="X" value="0x4"/><x:value value="7"/></x:flagset>
<interface name="I"><property name="e" named-type="::F" type="u" access="read"/></interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "ENUM_SEC name='E' type='E enum' line=2 body=2 end=2\n"
     "  VARIABLE_SEC name='A' type='E' line=2 body=2 end=2 init='1'\n"
     "  VARIABLE_SEC name='B' type='E' line=2 body=2 end=2\n"
     "ENUM_SEC name='F' type='F enum' line=3 body=3 end=3\n"
     "  VARIABLE_SEC name='X' type='F' line=3 body=3 end=3 init='0x4'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=4 body=4 end=4\n"
     "  VARIABLE_SEC name='e' type='F' spec=Readable line=4 body=4 end=4 property\n",
     "F:2: Warning: Invalid enum type \"s\" found.\n"
     "F:3: Warning: Anonymous value found.\n"},
    {"a member outside a structure",
     R"~(<node xmlns:x="EXT">
<x:member name="m" type="i"/>
</node>
)~",
     "SOURCE_SEC name='F'\n",
     "Error: DBus XML Parser: Error at line 2 of F: Member found outside of struct.\n"},
    {"a value outside an enumeration",
     R"~(<node xmlns:x="EXT">
<interface name="I"/>
<x:value name="v"/>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=2\n",
     "Error: DBus XML Parser: Error at line 3 of F: Value found outside an enum.\n"},
    {"comment markers and a ruler",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<!--* Java style. Rest.-->
<method name="A"/>
<!--! Qt style. Rest.-->
<method name="B"/>
<!-- plain -->
<method name="C"/>
<!-- * blank first -->
<method name="D"/>
<method name="E"/><!--*< After E.-->
<!--*******************-->
<method name="F"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=14\n"
     "  FUNCTION_SEC name='A' type='void' line=4 body=4 end=4 brief(F:3)='Java style.' doc(F:3)='Rest.'\n"
     "  FUNCTION_SEC name='B' type='void' line=6 body=6 end=6 doc(F:5)='Qt style. Rest.'\n"
     "  FUNCTION_SEC name='C' type='void' line=8 body=8 end=8\n"
     "  FUNCTION_SEC name='D' type='void' line=10 body=10 end=10\n"
     "  FUNCTION_SEC name='E' type='void' line=11 body=11 end=11 brief(F:11)='After E.' doc(F:11)=''\n"
     "  FUNCTION_SEC name='F' type='void' line=13 body=13 end=13\n",
     ""},
    {"two comments in a row, a comment after an interface start, a split comment",
     R"~(<node xmlns:x="EXT">
<interface name="I"><!--*< The interface.-->
<method name="A"/>
<!--* First.-->
<!--* Second.-->
<method name="B"/>
<!--* \class A
Text A.
\class B
Text B.
-->
<method name="C"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=13 brief(F:2)='The interface.' doc(F:2)=''\n"
     "  FUNCTION_SEC name='A' type='void' line=3 body=3 end=3 brief(F:4)='First.' doc(F:4)=''\n"
     "  FUNCTION_SEC name='B' type='void' line=6 body=6 end=6 brief(F:5)='Second.' doc(F:5)=''\n"
     "  CLASSDOC_SEC name='B' line=9 body=12 brief(F:9)='Text B.'\n"
     "  FUNCTION_SEC name='C' type='void' line=7 body=12 end=12 brief(F:7)='Text A.'\n",
     ""},
    {"a multi-line comment is placed at its first line",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<!--*
  Brief.

  Details here.
-->
<method name="M"/>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=9\n"
     "  FUNCTION_SEC name='M' type='void' line=8 body=8 end=8 brief(F:3)='Brief.' doc(F:5)='Details here.'\n",
     ""},
    {"argument comments: before an argument, after it, inside it; the method keeps its own",
     R"~(<node xmlns:x="EXT">
<interface name="I">
<!--* Adds. -->
<method name="Add">
  <!--* first operand -->
  <arg name="a" type="i" direction="in"/>
  <arg name="b" type="i" direction="in"/> <!--*< second operand -->
  <arg name="sum" type="i" direction="out"><!--* the sum --></arg>
</method> <!--*< Still Add's. -->
<signal name="S"><arg name="x" type="u"/><!--*< an x--><arg name="y" type="u"/></signal>
<!--* Next. -->
<method name="N"><arg name="z" type="s"/></method>
</interface>
</node>
)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2 end=13\n"
     "  FUNCTION_SEC name='Add' type='void' line=4 body=4 end=9 brief(F:3)='Adds.' doc(F:9)='Still Add's.' (in i a 'first operand', in i b 'second operand', out i sum 'the sum')\n"
     "  FUNCTION_SEC name='S' type='void' line=10 body=10 end=10 signal (out u x 'an x', out u y)\n"
     "  FUNCTION_SEC name='N' type='void' line=12 body=12 end=12 brief(F:11)='Next.' doc(F:11)='' (in s z)\n",
     ""},
    {"a truncated file keeps what was read and reports the error",
     R"~(<node>
<interface name="I">
<method name="M"/>
<method name="N">)~",
     "SOURCE_SEC name='F'\n"
     "CLASS_SEC name='I' type='Interface' spec=Interface line=2 body=2\n"
     "  FUNCTION_SEC name='M' type='void' line=3 body=3 end=3\n",
     "Error: DBus XML Parser: Error at line 4 of F: no element found\n"},
};

// Runs the whole table. The named type case shows how signatures are checked: P holds an i and an
// s, giving (is), and Q holds a P and an i, giving ((is)i). Property q states just that and passes
// silently; q2 states x, which brings a warning, yet still gets type Q. An undefined name falls
// back to the plain type, as u does with i.
TEST_F(DBusXMLTest, ElementsCommentsAndMessages)
{
  for (const Case &c : cases)
  {
    // Adds the case's description to any failure reported below. It lasts for one pass of the
    // loop, so a failure names only its own case.
    SCOPED_TRACE(c.what);
    // Must come before dump(), which reads the tree this call builds.
    std::string msgs = parse(c.xml);
    // Both checks are non-fatal, so a wrong dump still lets the messages be compared and the
    // remaining cases run.
    EXPECT_EQ(dump(), c.entries);
    EXPECT_EQ(msgs, c.messages);
  }
}

// Covers a path that cannot be opened: one error naming the file, without a line number, and no
// entries.
TEST_F(DBusXMLTest, UnreadableFileAddsNothing)
{
  // The steps of parse() are repeated by hand because parse() writes the file before scanning it,
  // and here the file has to be absent.
  root = std::make_unique<Entry>();
  DBusXMLScanner scanner;
  QStrList files;
  // Only the path is formed; nothing in this test creates a file there.
  std::string path = dir.file("missing.xml");
  std::string msgs =
      stderrOf([&] { scanner.parseInput(path.c_str(), "", root.get(), false, files); });
  EXPECT_EQ(replaceAll(msgs, path, "F"), "Error: cannot open file F for reading\n");
  // Not even the SOURCE_SEC entry may appear, although it heads the dump of every document in the
  // table, including those that fail on their first element.
  EXPECT_TRUE(root->children().empty());
}

} // namespace
