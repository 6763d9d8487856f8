// Source-definition and reference sentences, body fragments and the navigation path.

#include <sys/stat.h>
#include <unistd.h>

#include "docfixture.h"
#include "htags.h"
#include "langmap.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "translator.h"
#include "translator_en.h"

using namespace docfixture;

namespace
{

std::unique_ptr<MemberDef> makeFunction(const char *name, ClassDef *cd,
                                        MemberType mt = MemberType_Function)
{
  auto md = std::make_unique<MemberDef>("a.c", 3, 1, "void", name, "()", nullptr, Public, Normal,
                                        false, Member, mt, nullptr, nullptr);
  if (cd) md->setMemberClass(cd);
  md->setAnchor();
  return md;
}

// ---------------------------------------------------------------------------------------------
// readCodeFragment

struct FragmentCase
{
  const char *what;
  const char *text;
  // The line range handed to readCodeFragment, counted from 1. The end may lie beyond the last
  // line of the file.
  int start, end;
  bool found;
  const char *result;
  // The range as the call leaves it in its two reference arguments. It is compared only where
  // found is true, so the values in the other rows are not checked.
  int newStart, newEnd;
};

TEST(ReadCodeFragment, FindsTheBodyAndAlignsItsBrace)
{
  const FragmentCase cases[] = {
      {"brace indented on its own line", "class A {\n  void g()\n  {\n    x();\n  }\n};\n", 2, 5,
       true, "  {\n    x();\n  }\n", 3, 5},
      {"tab before the brace counts to the next tab stop", "void g()\n\t{\n  x();\n\t}\n", 1, 4,
       true, "    {\n  x();\n\t}\n", 2, 4},
      {"braces in comments are not the body", "void h() // {\n/* { */ {\n}\n", 1, 3, true,
       "  {\n}\n", 2, 3},
      {"a scope operator does not start the body", "int A::f()\n{\n}\n", 1, 3, true, "{\n}\n", 2,
       3},
      {"a one-line body gets no leading blanks", "int f() { return 1; }\n", 1, 1, true,
       "{ return 1; }\n", 1, 1},
      {"fragment at the end of a file without a final newline", "void f()\n{\n  g();\n} extra", 1,
       10, true, "{\n  g();\n}", 2, 4},
      {"no body up to the end line", "int x;\nint y;\n", 1, 2, false, "", 1, 2},
      {"start line beyond the end of the file", "void f() {}\n", 5, 6, false, "", 5, 6},
  };
  // start and end are fresh copies for each row because the call overwrites them; the table itself
  // stays constant.
  for (const FragmentCase &c : cases)
  {
    EXPECT_SCENARIO({
      TempDir dir;
      std::string path = dir.file("frag.cpp");
      writeFile(path, c.text);
      int start = c.start, end = c.end;
      QCString result;
      bool found = readCodeFragment(path.c_str(), start, end, result);
      EXPECT_EQ(found, c.found) << c.what;
      EXPECT_STREQ(result.isEmpty() ? "" : result.data(), c.result) << c.what;
      if (c.found)
      {
        EXPECT_EQ(start, c.newStart) << c.what;
        EXPECT_EQ(end, c.newEnd) << c.what;
      }
    });
  }
}

TEST(ReadCodeFragment, LanguagesWithoutBracesAndMissingFiles)
{
  EXPECT_SCENARIO({
    initDefaultExtensionMapping();
    TempDir dir;
    std::string py = dir.file("m.py");
    writeFile(py, "import x\ndef f():\n    return 1\n\nz = 2\n");
    int start = 2, end = 3;
    QCString result;
    EXPECT_TRUE(readCodeFragment(py.c_str(), start, end, result));
    EXPECT_NE(result.find("def f():\n    return 1\n"), -1) << result.data();
    EXPECT_EQ(result.find("z = 2"), -1);

    // an unreadable file still gives the language's answer, with nothing read
    QCString none;
    int s = 1, e = 2;
    EXPECT_TRUE(readCodeFragment(dir.file("gone.py").c_str(), s, e, none));
    EXPECT_FALSE(readCodeFragment(dir.file("gone.c").c_str(), s, e, none));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(readCodeFragment(nullptr, s, e, none));
    EXPECT_FALSE(readCodeFragment("", s, e, none));
  });
}

// The file name is appended to the filter command, so the trailing < makes tr read that file. The
// body is searched in the filtered text, which is why go comes back as GO. The name holds blanks,
// both kinds of quotes and a command substitution, and has to arrive unchanged for tr to find the
// file. The touch in it uses a relative path, so the test first changes to the temporary
// directory; otherwise the last check would look for the marker in the wrong place.
TEST(ReadCodeFragment, FilterGetsTheFileNameAsOneShellWord)
{
  EXPECT_SCENARIO({
    TempDir dir;
    // a name that would break out of double quotes and run a command
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    std::string marker = dir.file("pwned");
    std::string name = "it's \"odd\" $(touch pwned).c";
    std::string path = dir.file(name);
    writeFile(path, "void f()\n{\n  go();\n}\n");
    Config_getBool("FILTER_SOURCE_FILES") = true;
    Config_getString("INPUT_FILTER") = "tr a-z A-Z <";
    int start = 1, end = 4;
    QCString result;
    EXPECT_TRUE(readCodeFragment(path.c_str(), start, end, result));
    EXPECT_STREQ(result.data(), "{\n  GO();\n}\n");
    struct stat st;
    EXPECT_NE(stat(marker.c_str(), &st), 0) << "the file name was run as a command";
  });
}

// ---------------------------------------------------------------------------------------------
// the definition sentence

/** English, with the file named before the line. */
class FileFirstEnglish : public TranslatorEnglish
{
public:
  // Puts the file marker @1 before the line marker @0, the reverse of the order the stock English
  // sentence yields, so the links must follow the markers and not a fixed sequence.
  QCString trDefinedAtLineInSourceFile() override { return "In @1 at line @0."; }
};

/** English, with a definition sentence that lost its markers. */
class BrokenEnglish : public TranslatorEnglish
{
public:
  // With neither @0 nor @1 there is no place for the line or the file, and the test below expects
  // no call at all, not even an opened paragraph.
  QCString trDefinedAtLineInSourceFile() override { return "Defined somewhere."; }
};

// The two markers cut the sentence into three texts with the line and the file between them, hence
// the three writeDoc calls in each format. Only the first line of the body segment 12 to 14 is
// named: it is shown as 12 and its anchor is padded to five digits, l00012. HTML gets links, while
// man gets the same words through docify.
TEST(SourceDef, LinksLineAndFileForHtmlAndTextElsewhere)
{
  EXPECT_SCENARIO({
    Config_getBool("SOURCE_BROWSER") = true;
    TestClass cls("A", "class_a");
    TestFile file("/src/", "a.c", "a_8c_source");
    auto md = makeFunction("f", &cls);
    md->setBodySegment(12, 14);
    md->setBodyDef(&file);

    Outputs out;
    md->writeSourceDef(out.ol, "A");
    // each of the three texts is parsed and written as a tree
    const std::string text = "writeDoc(ptr,null,null)";
    EXPECT_EQ(out.of("html"),
              (std::vector<std::string>{"startParagraph()", text,
                                        "writeObjectLink(null,\"a_8c_source\",\"l00012\",\"12\")",
                                        text, "writeObjectLink(null,\"a_8c_source\",null,\"a.c\")",
                                        text, "endParagraph()"}))
        << out.text();
    EXPECT_EQ(out.of("man"),
              (std::vector<std::string>{"startParagraph()", text, "docify(\"12\")", text,
                                        "docify(\"a.c\")", text, "endParagraph()"}));
    EXPECT_TRUE(inOrder(out.trace, {"*:parseText(\"Definition at line \")",
                                    "html:writeObjectLink(null,\"a_8c_source\",\"l00012\",\"12\")",
                                    "*:parseText(\" of file \")", "*:parseText(\".\")"}))
        << out.text();
  });
}

// Writing links for some formats and plain text for others means switching generators off and on
// along the way. The state the caller set must survive that: man, disabled beforehand, receives
// nothing and is still disabled afterwards, while HTML is enabled again.
TEST(SourceDef, KeepsFormatsTheCallerSwitchedOff)
{
  EXPECT_SCENARIO({
    Config_getBool("SOURCE_BROWSER") = true;
    TestFile file("/src/", "a.c", "a_8c_source");
    TestClass cls("A", "class_a");
    cls.setBodySegment(3, 9);
    cls.setBodyDef(&file);
    Outputs out;
    out.ol.disable(OutputGenerator::Man);
    cls.writeSourceDef(out.ol, nullptr);
    EXPECT_TRUE(out.of("man").empty()) << out.text();
    EXPECT_FALSE(out.of("latex").empty());
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Man));
    EXPECT_TRUE(out.ol.isEnabled(OutputGenerator::Html));
  });
}

TEST(SourceDef, MarkerOrderHtagsAnchorsAndBrokenTranslations)
{
  // The class without a body is written after the saved translator is restored, so its empty trace
  // comes from the missing body and not from the sentence without markers.
  EXPECT_SCENARIO({
    Config_getBool("SOURCE_BROWSER") = true;
    TestFile file("/src/", "a.c", "a_8c_source");
    TestClass cls("A", "class_a");
    cls.setBodySegment(7, 9);
    cls.setBodyDef(&file);

    FileFirstEnglish fileFirst;
    Translator *saved = theTranslator;
    theTranslator = &fileFirst;
    Htags::useHtags = true;
    Outputs out;
    cls.writeSourceDef(out.ol, nullptr);
    EXPECT_TRUE(inOrder(out.of("html"), {"writeObjectLink(null,\"a_8c_source\",null,\"a.c\")",
                                         "writeObjectLink(null,\"a_8c_source\",\"L7\",\"7\")"}))
        << out.text();
    Htags::useHtags = false;

    BrokenEnglish broken;
    theTranslator = &broken;
    Outputs none;
    cls.writeSourceDef(none.ol, nullptr);
    EXPECT_TRUE(none.trace.empty()) << none.text();
    theTranslator = saved;

    // without a body nothing is said
    TestClass bodiless("B", "class_b");
    Outputs quiet;
    bodiless.writeSourceDef(quiet.ol, nullptr);
    EXPECT_TRUE(quiet.trace.empty());
  });
}

// ---------------------------------------------------------------------------------------------
// references and referenced-by

struct RefCase
{
  const char *what;
  bool sourceBrowser;
  bool linkSource;
  // The HTML calls expected, in this order. @A stands for the anchor of f, which is known only
  // once the member has been built.
  std::vector<std::string> html;
};

TEST(SourceRefs, LinksDocumentationOrSourceByOptions)
{
  const RefCase cases[] = {
      {"without source pages: documented members link to their docs, others are text",
       false,
       false,
       {"writeObjectLink(null,\"class_a\",\"@A\",\"f()\")", "docify(\"B::v\")"}},
      {"source pages without source links: the undocumented one links to its line",
       true,
       false,
       {"writeObjectLink(null,\"class_a\",\"@A\",\"f()\")",
        "writeObjectLink(null,\"b_8c_source\",\"l00021\",\"B::v\")"}},
      {"source links: both go to their lines",
       true,
       true,
       {"writeObjectLink(null,\"b_8c_source\",\"l00005\",\"f()\")",
        "writeObjectLink(null,\"b_8c_source\",\"l00021\",\"B::v\")"}},
  };
  for (const RefCase &c : cases)
  {
    EXPECT_SCENARIO({
      Config_getBool("REFERENCES_RELATION") = true;
      Config_getBool("SOURCE_BROWSER") = c.sourceBrowser;
      Config_getBool("REFERENCES_LINK_SOURCE") = c.linkSource;
      TestClass a("A", "class_a");
      TestClass b("B", "class_b", false);
      TestFile file("/src/", "b.c", "b_8c_source");
      auto f = makeFunction("f", &a);
      f->setDocumentation("Does f.", "a.c", 2);
      f->setBodySegment(5, 6);
      f->setBodyDef(&file);
      auto v = makeFunction("v", &b, MemberType_Variable);
      v->setBodySegment(21, 21);
      v->setBodyDef(&file);
      auto user = makeFunction("user", &a);
      user->addSourceReferences(f.get());
      user->addSourceReferences(v.get());

      Outputs out;
      user->writeSourceRefs(out.ol, "A");
      std::vector<std::string> html = out.of("html");
      std::vector<std::string> expected;
      for (std::string e : c.html)
      {
        // An entry without the placeholder is used unchanged. The loop works on a copy of each
        // string, so the table keeps its @A.
        size_t p = e.find("@A");
        if (p != std::string::npos) e.replace(p, 2, f->anchor().data());
        expected.push_back(e);
      }
      EXPECT_TRUE(inOrder(html, expected)) << c.what << "\n" << out.text();
      EXPECT_TRUE(inOrder(out.trace, {"*:parseText(\"References\")", "html:docify(\" \")",
                                      "*:parseText(\", and \")", "html:writeString(\".\")"}))
          << out.text();
      // the plain-text copies go to the other formats only
      EXPECT_TRUE(contains(out.of("man"), "docify(\"B::v\")"));
      EXPECT_FALSE(contains(html, "docify(\"f()\")"));
    });
  }
}

// The relations are recorded while both options are off, and the referenced-by text still appears
// once its option is switched on, so the options are consulted when writing and not when
// recording. The trace is cleared before the last call so that the final check sees that call
// alone.
TEST(SourceRefs, OptionsOffOrNoMembersWriteNothing)
{
  EXPECT_SCENARIO({
    TestClass a("A", "class_a");
    auto f = makeFunction("f", &a);
    auto user = makeFunction("user", &a);
    user->addSourceReferences(f.get());
    f->addSourceReferencedBy(user.get());
    Outputs out;
    user->writeSourceRefs(out.ol, "A");  // REFERENCES_RELATION is off by default
    f->writeSourceReffedBy(out.ol, "A"); // and so is REFERENCED_BY_RELATION
    EXPECT_TRUE(out.trace.empty()) << out.text();

    Config_getBool("REFERENCED_BY_RELATION") = true;
    f->writeSourceReffedBy(out.ol, "A");
    EXPECT_TRUE(contains(out.trace, "*:parseText(\"Referenced by\")")) << out.text();
    EXPECT_TRUE(contains(out.of("man"), "docify(\"user()\")"));
    out.trace.clear();
    user->writeSourceReffedBy(out.ol, "A"); // referenced by nobody
    EXPECT_TRUE(out.trace.empty()) << out.text();
  });
}

// ---------------------------------------------------------------------------------------------
// navigation path

TEST(NavigationPath, NestedScopesWithNamesThatNeedEscaping)
{
  // The path is built from the outermost scope inwards by following the outer scopes set here:
  // namespace, Outer&Co, Proto-p. The namespace appears as bold text without a link. Names, file
  // name and anchor are each escaped, so the quote in the file name cannot end the href attribute.
  // The protocol loses its -p suffix in the text shown, and $relpath^ is still unreplaced at this
  // stage. Written to the generators, the path is one single call, and it goes to HTML.
  EXPECT_SCENARIO({
    Quorvex::htmlFileExtension = ".html";
    NamespaceDef ns("t.h", 1, 1, "ns<T>");
    ns.setLocalName("ns<T>");
    TestClass outer("Outer&Co", "class_outer\"x");
    outer.setOuterScope(&ns);
    outer.m_anchor = "a<b>";
    TestClass proto("Proto-p", "protocol_proto");
    proto.setOuterScope(&outer);

    EXPECT_STREQ(proto.navigationPathAsString().data(),
                 "<li class=\"navelem\"><b>ns&lt;T&gt;</b></li>"
                 "<li class=\"navelem\"><a class=\"el\" "
                 "href=\"$relpath^class_outer&quot;x.html#a&lt;b&gt;\">Outer&amp;Co</a></li>"
                 "<li class=\"navelem\"><a class=\"el\" href=\"$relpath^protocol_proto.html\">"
                 "Proto</a></li>");

    Outputs out;
    outer.writeNavigationPath(out.ol);
    ASSERT_EQ(out.trace.size(), 1u) << out.text();
    EXPECT_EQ(out.trace[0].rfind("html:writeNavigationPath(\"<div id=\"nav-path\"", 0), 0u)
        << out.trace[0];
  });
}

} // namespace
