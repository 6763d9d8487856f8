// Macro definitions, using statements and imports as the C-family scanner reads them, seen
// through the entries that snippets give.
#include <gtest/gtest.h>

#include <string>

#include "cscannerfixture.h"
#include "quorvex.h"

using CScannerMacroTest = CScannerTest;

TEST_F(CScannerMacroTest, MacroDefinitions)
{
  const DumpCase cases[] = {
      // the entry starts at its "#define"; the replacement text is dropped
      {"a.h", "int a;\n#define MAX(a,b) ((a)>(b)?(a):(b)) /**< maximum */\nint x;\n",
       "VARIABLE_SEC name='a' type='int' body=1\n"
       "DEFINE_SEC name='MAX' args='(a, b)' line=2 body=2 doc(a.h:2)='maximum'\n"
       "VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
      {"a.h", "#define LONG(a) \\\n  (a + 1); int no;\nint x;\n",
       "DEFINE_SEC name='LONG' args='(a)' body=1\n"
       "VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
      {"a.h", "#define VERSION \"1.0 /**< not doc */\" /**< the version */\n",
       "DEFINE_SEC name='VERSION' body=1 doc(a.h:1)='the version'\n"},
      {"a.h", "#  define X\n#cmakedefine Y 1\n",
       "DEFINE_SEC name='X' body=1\nDEFINE_SEC name='Y' line=2 body=2\n"},
      // the name may stand on the next line
      {"a.h", "#define\nLATE 1\nint y;\n",
       "DEFINE_SEC name='LATE' line=2 body=2\nVARIABLE_SEC name='y' type='int' line=3 body=3\n"},
      {"a.h", "#define N 10 /**< the size */\n#define Q 1 ///< q\n#define R /* plain */ 2\n",
       "DEFINE_SEC name='N' body=1 doc(a.h:1)='the size'\n"
       "DEFINE_SEC name='Q' line=2 body=2 brief(a.h:2)='q'\n"
       "DEFINE_SEC name='R' line=3 body=3\n"},
      // a last definition without a line end is kept
      {"a.h", "#define E 1", "DEFINE_SEC name='E' body=1\n"},
      // other directives are no macros
      {"a.h", "#include <x.h>\n#ifdef X\n#pragma once\n#defined_not\n", ""},
      // a backslash at the end of a skipped directive takes the next line with it
      {"a.h", "#if A \\\n  && B; int no;\nint y;\n",
       "VARIABLE_SEC name='y' type='int' line=3 body=3\n"},
      // in PHP "#" starts a comment
      {"a.php", "<?php\n# int note; foo\n  # int more;\n#define Z 1\n", ""},
      {"a.php", "<?php\nclass C { # int note; foo\n}\n",
       "CLASS_SEC name='C' type='class' line=2 body=2 end=3\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

TEST_F(CScannerMacroTest, MacroParameterCommentsStayInTheList)
{
  auto root = parse("a.h", "#define M(a /**< doc */ ,b) a\n");
  const Entry *m = find(*root, "M");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->args, "(a, b)");
  ASSERT_EQ(m->argList->size(), 2u);
  EXPECT_EQ(m->argList->at(0)->type, "a");
  EXPECT_EQ(m->argList->at(0)->docs.stripWhiteSpace(), "doc");
  EXPECT_EQ(m->argList->at(1)->type, "b");
  EXPECT_TRUE(m->doc.isEmpty());

  root = parse("a.h", "#define MAX(a,b) ((a)>(b)?(a):(b)) /**< maximum */\n");
  m = find(*root, "MAX");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->argList->size(), 2u);
  EXPECT_EQ(m->startLine, 1);
  EXPECT_EQ(m->startColumn, 1);
}

TEST_F(CScannerMacroTest, UsingStatementsAndImports)
{
  const DumpCase cases[] = {
      {"a.cpp", "using std::string;\nusing namespace std;\nusing Vec = std::vector<int>;\nint x;\n",
       "USINGDECL_SEC name='std::string'\n"
       "USINGDIR_SEC name='std' line=2\n"
       "VARIABLE_SEC name='Vec' type='typedef std::vector<int>' spec=Alias line=3 body=3\n"
       "VARIABLE_SEC name='x' type='int' line=4 body=4\n"},
      {"a.cpp", "namespace fs = std::filesystem;\nint x;\n",
       "VARIABLE_SEC name='x' type='int' line=2 body=2\n"},
      {"a.cs", "using System.Text;\n",
       "USINGDECL_SEC name='System.Text'\nUSINGDIR_SEC name='System.Text'\n"},
      {"a.php", "<?php\nuse A\\B, C\\D as E;\n",
       "USINGDECL_SEC name='A::B'\nUSINGDIR_SEC name='A::B'\n"},
      // imported functions and constants, and the traits a class takes in, declare nothing
      {"a.php", "<?php\nuse function count;\nuse const PHP_EOL, A\\B;\nuse Psr\\Log\\L;\n",
       "USINGDECL_SEC name='Psr::Log::L'\nUSINGDIR_SEC name='Psr::Log::L'\n"},
      {"a.php", "<?php\nclass C { use T; use U, V { U::f as g; } public $x; }\n",
       "CLASS_SEC name='C' type='class' line=2 body=2 end=2\n  VARIABLE_SEC name='$x' line=2 "
       "body=2\n"},
      {"a.java", "import java.util.*;\nimport java.util.List;\n",
       "USINGDIR_SEC name='java::util' prot=Package\n"
       "USINGDECL_SEC name='java::util::List' prot=Package\n"},
      {"a.java", "import p.q.T . * ;\n", "USINGDIR_SEC name='p::q::T' prot=Package\n"},
      {"a.d", "import std.stdio;\n", "USINGDIR_SEC name='std::stdio'\n"},
      // "import" and "use" are ordinary names in C++
      {"a.cpp", "int import;\nint use;\n",
       "VARIABLE_SEC name='import' type='int' body=1\n"
       "VARIABLE_SEC name='use' type='int' line=2 body=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  // aliases go to the dictionary, the newest first, an earlier one kept
  Quorvex::namespaceAliasDict.clear();
  parse("a.cpp", "namespace fs = std::filesystem;\nnamespace fs = ::boost :: fs;\n");
  parse("a.php", "<?php\nuse A\\B, C\\D as E;\n");
  ASSERT_NE(Quorvex::namespaceAliasDict.find("fs"), nullptr);
  EXPECT_EQ(*Quorvex::namespaceAliasDict.find("fs"), "::boost::fs");
  ASSERT_NE(Quorvex::namespaceAliasDict.find("E"), nullptr);
  EXPECT_EQ(*Quorvex::namespaceAliasDict.find("E"), "C::D");
  Quorvex::namespaceAliasDict.remove("fs");
  ASSERT_NE(Quorvex::namespaceAliasDict.find("fs"), nullptr);
  EXPECT_EQ(*Quorvex::namespaceAliasDict.find("fs"), "std::filesystem");
  Quorvex::namespaceAliasDict.clear();

  // the directive that PHP's "use" adds takes the in-body comment of the block after it (a
  // file made PHP by its "<?php"); the comment's anchors belong to the section dictionary,
  // and the entry only refers to them
  auto root = parse("a.java", "<?phpuse n;{/**@bug<");
  const Entry *dir = nullptr;
  for (const auto &c : root->children())
    if (c->section == Entry::USINGDIR_SEC) dir = c.get();
  ASSERT_NE(dir, nullptr);
  EXPECT_FALSE(dir->anchors->ownsItems());
  EXPECT_EQ(dir->anchors->count(), 1u);
}

TEST_F(CScannerMacroTest, StatementsThatDeclareNothing)
{
  const DumpCase cases[] = {
      // markup outside the code tags declares nothing
      {"a.php", "int a;\n<?php\n$b;\n?>\nint c;\n<?php $d;\n",
       "VARIABLE_SEC name='$b' line=3 body=3\nVARIABLE_SEC name='$d' line=6 body=6\n"},
      {"a.php", "int a;\n", ""},
      {"a.php", "<script language = \"php\">\n$b;\n", "VARIABLE_SEC name='$b' line=2 body=2\n"},
      // the ";" inside the string does not end the statement; the "," does
      {"a.php", "<?php\necho \"a;b\", $x;\ninclude ('a.php');\nrequire_once(f(1, ';'));\n",
       "VARIABLE_SEC name='$x' line=2 body=2\n"},
      {"a.php", "<?php\n$y;\necho 'a;b' . {c;d};\n", "VARIABLE_SEC name='$y' line=2 body=2\n"},
      // the ";" that ends a skipped statement gives the next declaration no line of its own
      {"a.php", "<?php\necho 'a';\n\n$y;\n", "VARIABLE_SEC name='$y' line=4 body=4\n"},
      {"a.idl", "import \"a.idl\";\n\nint x;\n",
       "VARIABLE_SEC name='x' type='int' line=3 body=3\n"},
      {"a.cpp", "int a;;\n\nint b;\n",
       "VARIABLE_SEC name='a' type='int' body=1\nVARIABLE_SEC name='b' type='int' line=3 body=3\n"},
      // outside PHP these words are names
      {"a.cpp", "int echo;\nint include;\n",
       "VARIABLE_SEC name='echo' type='int' body=1\nVARIABLE_SEC name='include' type='int' line=2 "
       "body=2\n"},
      // "<?php" makes the rest of a file PHP
      {"a.cpp", "<?php\n# int x;\n", ""},
      {"a.idl", "int x;\nimport \"a.idl\", \"b.idl\";\n%{ int no;\n%}\n",
       "VARIABLE_SEC name='x' type='int' body=1\n"},
      // outside IDL the text is read as code: a nameless group, then y on its own line
      {"a.cpp", "%{ int x;\n%}\nint y;\n", "VARIABLE_SEC name='y' type='int' line=3 body=3\n"},
      // a closing tag ends the statement it stands in, and "</script>" closes like "?>"
      {"a.php", "<?php $x = 5 ?> text <?php $y = f(6) ?>\n$no;\n<?php $z = 1;\n",
       "VARIABLE_SEC name='$x' body=1\nVARIABLE_SEC name='$y' body=1\n"
       "VARIABLE_SEC name='$z' line=3 body=3\n"},
      {"a.php", "<script language=\"php\">$a; </script> $no; <?php $b;\n",
       "VARIABLE_SEC name='$a' body=1\nVARIABLE_SEC name='$b' body=1\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));

  auto root = parse("a.php", "<?php $x = 5 ?><?php $y = array(1, 2) ?>\n");
  const struct
  {
    const char *name, *initializer;
  } inits[] = {{"$x", "= 5 "}, {"$y", "= array(1, 2) "}};
  for (const auto &c : inits)
  {
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_STREQ(e->initializer.data(), c.initializer) << c.name;
  }

  // a nameless statement leaves neither its initializer nor its line to the next declaration
  for (const char *code : {"%{ int x;\n%}\nint y;\n", "= 5;\nint y;\n", "{ a; }\nint y;\n"})
  {
    auto tree = parse("a.cpp", code);
    const Entry *y = find(*tree, "y");
    ASSERT_NE(y, nullptr) << code;
    EXPECT_TRUE(y->initializer.isEmpty()) << code << y->initializer;
    EXPECT_EQ(y->bodyLine, y->startLine) << code;
  }
}

TEST_F(CScannerMacroTest, PhpConstantsAndQtProperties)
{
  auto root = parse("a.php", "<?php\ndefine('DEBUG', true);\ndefine( \"X\" , 1 );\n"
                             "define(\"A\", f(1, 2));\n");
  const struct
  {
    const char *name;
    const char *initializer;
    int line;
  } constants[] = {{"DEBUG", "true", 2}, {"X", "1 ", 3}, {"A", "f(1, 2)", 4}};
  for (const auto &c : constants)
  {
    const Entry *e = find(*root, c.name);
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(e->section, Entry::VARIABLE_SEC) << c.name;
    EXPECT_EQ(e->type, "const") << c.name;
    EXPECT_STREQ(e->initializer.data(), c.initializer) << c.name;
    EXPECT_EQ(e->startLine, c.line) << c.name;
  }
  EXPECT_NE(find(*parse("a.cpp", "int define(int);\n"), "define"), nullptr);

  root = parse("a.h",
               "class A {\n  Q_OBJECT\n"
               "  Q_PROPERTY(QString title READ title WRITE setTitle)\n"
               "  Q_PROPERTY(const QString name READ name)\n"
               "  Q_PROPERTY(bool ok READ isOk RESET resetOk DESIGNABLE true NOTIFY okChanged)\n"
               "  int after;\n};\n");
  const struct
  {
    const char *name;
    const char *type;
    const char *read;
    const char *write;
    uint64_t spec;
    int line;
  } props[] = {
      {"title", "QString", "title", "setTitle", Entry::Readable | Entry::Writable, 3},
      {"name", "const QString", "name", "", Entry::Readable, 4},
      {"ok", "bool", "isOk", "", Entry::Readable, 5},
  };
  for (const auto &p : props)
  {
    const Entry *e = find(*root, p.name);
    ASSERT_NE(e, nullptr) << p.name;
    EXPECT_EQ(e->section, Entry::VARIABLE_SEC) << p.name;
    EXPECT_EQ(e->type, p.type) << p.name;
    EXPECT_EQ(std::string(e->read.data() ? e->read.data() : ""), p.read) << p.name;
    EXPECT_EQ(std::string(e->write.data() ? e->write.data() : ""), p.write) << p.name;
    EXPECT_EQ(e->spec, p.spec) << p.name;
    EXPECT_EQ(e->mtype, Property) << p.name;
    EXPECT_EQ(e->protection, Public) << p.name;
    EXPECT_EQ(e->startLine, p.line) << p.name;
  }
  // the kind and access stay for the members that follow
  const Entry *after = find(*root, "after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->mtype, Property);
  EXPECT_EQ(after->protection, Public);
}

TEST_F(CScannerMacroTest, IdlAttributeListsAndPropertyMethods)
{
  const char *text = "interface I {\n"
                     " [propget, helpstring(\"x\")] HRESULT Name([out, retval] BSTR *pVal);\n"
                     " [propput] HRESULT Item([in] long index, [in] VARIANT value);\n"
                     " [attribute, readonly, bound] long Size;\n"
                     " void f();\n};\n";
  Config_getBool("IDL_PROPERTY_SUPPORT") = true;
  auto root = parse("a.idl", text);
  EXPECT_EQ(
      dumpEntries(*find(*root, "I"), 0),
      "VARIABLE_SEC name='Name' type='BSTR' spec=Gettable line=2\n"
      "VARIABLE_SEC name='Item' type='VARIANT' args='([in] long index)' spec=Settable line=3\n"
      "VARIABLE_SEC name='Size' type='long' spec=Attribute|Readonly|Bound line=4 body=4\n"
      "FUNCTION_SEC name='f' type='void' args='()' line=5\n");
  const Entry *e = find(*root, "Name");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->mtype, Property);
  // without the option the accessors stay methods and keep only their bits
  Config_getBool("IDL_PROPERTY_SUPPORT") = false;
  root = parse("a.idl", text);
  EXPECT_EQ(dumpEntries(*find(*root, "I"), 0),
            "FUNCTION_SEC name='Name' type='HRESULT' args='([out, retval] BSTR *pVal)' "
            "spec=Gettable line=2\n"
            "FUNCTION_SEC name='Item' type='HRESULT' args='([in] long index,[in] VARIANT value)' "
            "spec=Settable line=3\n"
            "VARIABLE_SEC name='Size' type='long' spec=Attribute|Readonly|Bound line=4 body=4\n"
            "FUNCTION_SEC name='f' type='void' args='()' line=5\n");
  EXPECT_EQ(find(*root, "Name")->mtype, Method);
}

TEST_F(CScannerMacroTest, UnoRaisesBlocksCppQuoteAndUnionLabels)
{
  auto root = parse("a.idl", "interface X {\n"
                             "  [attribute] long Value {\n    get raises (E1, E2);\n"
                             "    set raises ( ::m::E3 ) ;\n  };\n"
                             "  [attribute, readonly] string S { get raises (E4); };\n"
                             "  long after;\n};\n");
  EXPECT_EQ(declDump(*root),
            "CLASS_SEC name='X' type='interface' spec=Interface body=1 end=8\n"
            "  VARIABLE_SEC name='Value' type='long' spec=Attribute line=2 body=5\n"
            "  VARIABLE_SEC name='S' type='string' spec=Attribute|Readonly line=6 body=6\n"
            "  VARIABLE_SEC name='after' type='long' line=7 body=7\n");
  const struct
  {
    const char *name, *exception;
  } raises[] = {{"Value", " { get raises(E1, E2); set raises(::m::E3); }"},
                {"S", " { get raises(E4); }"}};
  for (const auto &r : raises)
  {
    const Entry *e = find(*root, r.name);
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_STREQ(e->exception.data(), r.exception) << r.name;
  }
  EXPECT_TRUE(find(*root, "after")->exception.isEmpty());

  const DumpCase cases[] = {
      // the quoted text is read as source; what follows the quote is read as before
      {"a.idl", "cpp_quote(\"struct S { int no; };\")\nint a;\n",
       "CLASS_SEC name='S' type='struct' spec=Struct body=1 end=1\n"
       "  VARIABLE_SEC name='no' type='int' body=1\n"
       "VARIABLE_SEC name='a' type='int' line=2 body=2\n"},
      // the list does not read strings: the "]" in the quote ends it, and the rest of the
      // quote declares nothing
      {"a.idl", "interface I {\n [helpstring(\"a[1]\")] void f();\n long g;\n};\n",
       "CLASS_SEC name='I' type='interface' spec=Interface body=1 end=4\n"
       "  FUNCTION_SEC name='f' type='void' args='()' line=2\n"
       "  VARIABLE_SEC name='g' type='long' line=3 body=3\n"},
      // every label is skipped, the default one too, and each member keeps its own type
      {"a.idl",
       "union U switch (long k) {\n case 1: case M::two: long a;\n default: short b;\n};\nint c;\n",
       "CLASS_SEC name='U' type='union' spec=Union body=1 end=4\n"
       "  VARIABLE_SEC name='a' type='long' line=2 body=2\n"
       "  VARIABLE_SEC name='b' type='short' line=3 body=3\n"
       "VARIABLE_SEC name='c' type='int' line=5 body=5\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
}

// A boxed value type names the type it boxes, as a typedef does; the other value types stay
// interfaces. The exceptions an attribute's accessors raise are its own, not a member named
// after the word; in another language the words are names.
TEST_F(CScannerMacroTest, IdlBoxedValueTypesAndRaisingAttributes)
{
  const DumpCase cases[] = {
      {"a.idl", "valuetype StringValue string;\nlong after;\n",
       "VARIABLE_SEC name='StringValue' type='typedef string' body=1\n"
       "VARIABLE_SEC name='after' type='long' line=2 body=2\n"},
      {"a.idl", "valuetype Longs sequence<long>;\nlong after;\n",
       "VARIABLE_SEC name='Longs' type='typedef sequence<long>' body=1\n"
       "VARIABLE_SEC name='after' type='long' line=2 body=2\n"},
      {"a.idl", "valuetype Big\n  unsigned long long;\nlong after;\n",
       "VARIABLE_SEC name='Big' type='typedef unsigned long long' body=1\n"
       "VARIABLE_SEC name='after' type='long' line=3 body=3\n"},
      {"a.idl", "valuetype Ref ::M::T;\nlong after;\n",
       "VARIABLE_SEC name='Ref' type='typedef ::M::T' body=1\n"
       "VARIABLE_SEC name='after' type='long' line=2 body=2\n"},
      {"a.idl", "valuetype V { public long x; };\nlong after;\n",
       "CLASS_SEC name='V' type='interface' spec=Interface body=1 end=1\n"
       "  VARIABLE_SEC name='x' type='public long' body=1\n"
       "VARIABLE_SEC name='after' type='long' line=2 body=2\n"},
      // a forward declaration declares nothing
      {"a.idl", "valuetype F;\nlong after;\n", "VARIABLE_SEC name='after' type='long' line=2 body=2\n"},
      {"a.idl",
       "interface I {\n  readonly attribute long size getraises (Busy);\n"
       "  attribute string name getraises (A) setraises (B, C);\n"
       "  attribute long mode raises (Busy);\n  long after;\n};\n",
       "CLASS_SEC name='I' type='interface' spec=Interface body=1 end=6\n"
       "  VARIABLE_SEC name='size' type='readonly attribute long' line=2 body=2\n"
       "  VARIABLE_SEC name='name' type='attribute string' line=3 body=3\n"
       "  VARIABLE_SEC name='mode' type='attribute long' line=4 body=4\n"
       "  VARIABLE_SEC name='after' type='long' line=5 body=5\n"},
      // a C function may be named raises
      {"a.c", "int raises(int x);\nint after;\n",
       "FUNCTION_SEC name='raises' type='int' args='(int x)'\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  auto root = parse("a.idl", "interface I {\n  readonly attribute long size getraises (Busy);\n"
                             "  attribute string name getraises (A) setraises (B, C);\n"
                             "  attribute long mode raises (Busy);\n};\n");
  const struct
  {
    const char *name, *exception;
  } raises[] = {{"size", " getraises(Busy)"},
                {"name", " getraises(A) setraises(B, C)"},
                {"mode", " raises(Busy)"}};
  for (const auto &r : raises)
  {
    const Entry *e = find(*root, r.name);
    ASSERT_NE(e, nullptr) << r.name;
    EXPECT_STREQ(e->exception.data(), r.exception) << r.name;
  }
}

TEST_F(CScannerMacroTest, HeredocsArePassedOverWhole)
{
  const DumpCase cases[] = {
      // in a skipped function body: the "}" and "(" inside do not count
      {"a.php", "<?php\nfunction f() {\n  $s = <<<EOT\n } ( EOTX\nEOT;\n}\n$after;\n",
       "FUNCTION_SEC name='f' args='()' line=2 body=2 end=6\n"
       "VARIABLE_SEC name='$after' line=7 body=7\n"},
      {"a.php", "<?php\nfunction f() {\n  $s = <<<'EOT'\n } {\nEOT;\n}\n$after;\n",
       "FUNCTION_SEC name='f' args='()' line=2 body=2 end=6\n"
       "VARIABLE_SEC name='$after' line=7 body=7\n"},
      // in a class body: copied with it, read again, lines kept
      {"a.php", "<?php\nclass C {\n  const A = <<<EOT\n } ;\nEOT;\n  $b;\n}\n",
       "CLASS_SEC name='C' type='class' line=2 body=2 end=7\n"
       "  VARIABLE_SEC name='A' type='const' line=3 body=3\n"
       "  VARIABLE_SEC name='$b' line=6 body=6\n"},
      {"a.php", "<?php\nclass C {\n  const A = <<<'EOT'\n } ;\nEOT;\n  $b;\n}\n",
       "CLASS_SEC name='C' type='class' line=2 body=2 end=7\n"
       "  VARIABLE_SEC name='A' type='const' line=3 body=3\n"
       "  VARIABLE_SEC name='$b' line=6 body=6\n"},
  };
  expectDumps(cases, sizeof(cases) / sizeof(cases[0]));
  auto root = parse(cases[2].fileName, cases[2].text);
  const Entry *a = find(*root, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->initializer.data(), "= <<<EOT\n } ;\nEOT");
}
