// The detailed documentation block of a member, checked as the calls the generators receive.

#include <functional>

#include "arguments.h"
#include "docfixture.h"
#include "entry.h"
#include "memberdef.h"
#include "memberlist.h"

using namespace docfixture;

namespace
{

// Builds a member of kind mt in a.h with a definition, the text "Details." and an anchor, which is
// the state the tests below start from. cd may be null: the member then gets no class and its
// definition no scope. The argument list belongs to the parameter al and ends with the call, while
// the constructor receives it as a raw pointer. line matters once several members share a name, as
// in ReimplementsAndReimplementedBy.
std::unique_ptr<MemberDef> makeMember(const char *name, ClassDef *cd,
                                      MemberType mt = MemberType_Function, Protection prot = Public,
                                      Specifier virt = Normal, bool stat = false,
                                      std::unique_ptr<ArgumentList> al = nullptr, int line = 3)
{
  auto md = std::make_unique<MemberDef>("a.h", line, 1, "void", name, "()", nullptr, prot, virt,
                                        stat, Member, mt, nullptr, al.get());
  if (cd) md->setMemberClass(cd);
  // For class A and name f this gives "void A::f", and without a class just "void f". Wrapping
  // "::" in a std::string is necessary, since two plain char pointers can't be added.
  md->setDefinition(
      (std::string("void ") + (cd ? cd->name().data() + std::string("::") : "") + name).c_str());
  // The text comes back as the generateDoc call that HeadingLabelsAndTheirTable looks for. A
  // member from makeUndocumented, which lacks it, is expected to cause no output at all.
  md->setDocumentation("Details.", "a.h", 2);
  // Tests splice anchor() into the calls they expect, so it has to be set before the member is
  // handed out.
  md->setAnchor();
  return md;
}

// The counterpart of makeMember for members that should be left out: it sets neither a definition
// nor documentation. cd is passed on without a null check, so callers have to give a class.
std::unique_ptr<MemberDef> makeUndocumented(const char *name, ClassDef *cd,
                                            MemberType mt = MemberType_Function)
{
  auto md = std::make_unique<MemberDef>("a.h", 3, 1, "void", name, "()", nullptr, Public, Normal,
                                        false, Member, mt, nullptr, nullptr);
  md->setMemberClass(cd);
  md->setAnchor();
  return md;
}

// Keeps just the writeLabel calls, in the order they were recorded. rfind with position 0 can
// match only at the start of the string, so a call that merely mentions writeLabel( in an argument
// is dropped.
std::vector<std::string> labelsOf(const std::vector<std::string> &calls)
{
  std::vector<std::string> r;
  for (const auto &c : calls)
    if (c.rfind("writeLabel(", 0) == 0) r.push_back(c);
  return r;
}

// A protected virtual member gives two labels, enough to see the flag that is true on the last one
// only. The formats differ in where the labels go: in HTML they follow endMemberDoc, in a
// right-hand cell of the mlabels table, while LaTeX has them before endMemberDocName.
TEST(MemberDoc, HeadingLabelsAndTheirTable)
{
  EXPECT_SCENARIO({
    TestClass a("A", "class_a");
    auto md = makeMember("f", &a, MemberType_Function, Protected, Virtual);
    Outputs out;
    md->writeDocumentation(nullptr, out.ol, "A", &a, false);
    std::vector<std::string> html = out.of("html");
    std::string anchor = md->anchor().data();
    EXPECT_TRUE(inOrder(
        html, {"startQuorAnchor(\"class_a\",\"A\",\"" + anchor + "\",\"A::f\",\"()\")",
               "startMemberDoc(\"A\",\"f\",\"" + anchor + "\",\"f\",false)",
               "writeString(\"<table class=\"mlabels\">\n\")", "startMemberDocName(false)",
               "endMemberDocName()", "endMemberDoc(false)", "writeString(\"  </td>\n\")",
               "writeString(\"  <td class=\"mlabels-right\">\n\")", "startLabels()",
               "writeLabel(\"protected\",false)", "writeLabel(\"virtual\",true)", "endLabels()",
               "writeString(\"</table>\n\")", "writeString(\"</div>\")",
               "endQuorAnchor(\"class_a\",\"" + anchor + "\")", "startIndent()", "endIndent()"}))
        << out.text();
    // the other formats get the labels once, after the name, and none of the HTML table
    std::vector<std::string> latex = out.of("latex");
    EXPECT_TRUE(inOrder(latex, {"startMemberDocName(false)", "startLabels()",
                                "writeLabel(\"protected\",false)", "writeLabel(\"virtual\",true)",
                                "endLabels()", "endMemberDocName()"}))
        << out.text();
    for (const auto &c : latex)
      EXPECT_EQ(c.find("mlabels"), std::string::npos) << c;
    EXPECT_TRUE(inOrder(out.trace, {"*:generateDoc(\"Details.\n\",true,false)"})) << out.text();
  });
}

// One row of the label test: how to make a member, and the labels its heading must show on the
// page of class A.
struct LabelCase
{
  const char *what;
  // A function rather than a finished member, because the member needs classes that exist only
  // once the scenario of its row is running. Rows use b instead of a when the member should belong
  // to another class than the page.
  std::function<std::unique_ptr<MemberDef>(ClassDef *a, ClassDef *b)> make;
  // Label texts in output order. The flag for the last label is left out here and worked out by
  // the test from the position.
  std::vector<std::string> labels;
};

// Runs the rows through writeDocumentation on the page of A. Together they show that protection
// comes before "pure virtual" and "inherited", that "inline" comes before "static", and that a
// friend shows neither its protection nor anything else but "friend".
TEST(MemberDoc, LabelsInTheirOrder)
{
  const LabelCase cases[] = {
      {"plain public member", [](ClassDef *a, ClassDef *) { return makeMember("f", a); }, {}},
      {"private pure virtual",
       [](ClassDef *a, ClassDef *)
       { return makeMember("f", a, MemberType_Function, Private, Pure); },
       {"private", "pure virtual"}},
      {"static inline",
       [](ClassDef *a, ClassDef *)
       {
         // The last argument makes the member static, and the specifier below adds inline. The
         // labels come out the other way round, so their order doesn't depend on which property
         // was set first.
         auto md = makeMember("f", a, MemberType_Function, Public, Normal, true);
         md->setMemberSpecifiers(Entry::Inline);
         return md;
       },
       {"inline", "static"}},
      {"a Java method with its body, a default method say, is no inline one",
       [](ClassDef *a, ClassDef *)
       {
         auto md = makeMember("f", a, MemberType_Function, Public, Normal, true);
         md->setMemberSpecifiers(Entry::Inline);
         // Flags and specifiers equal those of the "static inline" row. The language alone makes
         // the "inline" label disappear.
         md->setLanguage(SrcLangExt_Java);
         return md;
       },
       {"static"}},
      {"explicit, final and override keep their order",
       [](ClassDef *a, ClassDef *)
       {
         auto md = makeMember("f", a);
         // The specifiers are bits joined by |, so the order written here carries no meaning. The
         // order of the labels has to come from the code that writes them.
         md->setMemberSpecifiers(Entry::Override | Entry::Explicit | Entry::Final);
         return md;
       },
       {"explicit", "final", "override"}},
      {"friend stands alone",
       [](ClassDef *a, ClassDef *) { return makeMember("f", a, MemberType_Friend, Protected); },
       {"friend"}},
      {"member of a base class shown on the derived page",
       [](ClassDef *, ClassDef *b) { return makeMember("g", b, MemberType_Function, Protected); },
       {"protected", "inherited"}},
  };
  for (const LabelCase &c : cases)
  {
    // Each row gets its own classes, member and outputs, so calls from one row can't show up in
    // the next. EXTRACT_PRIVATE is on because private members are otherwise left out of the
    // documentation. For the labels "private" and "pure virtual" the expected calls are
    // writeLabel("private",false) and writeLabel("pure virtual",true). A row without labels
    // expects no such call, and no mlabels table in the HTML either.
    EXPECT_SCENARIO({
      Config_getBool("EXTRACT_PRIVATE") = true;
      TestClass a("A", "class_a");
      TestClass b("B", "class_b");
      auto md = c.make(&a, &b);
      Outputs out;
      md->writeDocumentation(nullptr, out.ol, "A", &a, false);
      std::vector<std::string> expected;
      for (size_t i = 0; i < c.labels.size(); i++)
        expected.push_back("writeLabel(\"" + c.labels[i] + "\"," +
                           (i + 1 == c.labels.size() ? "true" : "false") + ")");
      EXPECT_EQ(labelsOf(out.of("latex")), expected) << c.what << "\n" << out.text();
      EXPECT_EQ(contains(out.of("html"), "writeString(\"<table class=\"mlabels\">\n\")"),
                !c.labels.empty())
          << c.what;
    });
  }
}

// The documentation of the arguments is turned into @param commands that reach generateDoc as one
// joined string. A leading direction such as [in] moves behind @param and the rest keeps its
// blank, which is why "a  the input" has two blanks and "d plain" one. An argument without a name
// or without text adds nothing: neither the unnamed one nor e appears.
TEST(MemberDoc, ParameterDocumentationWithDirections)
{
  // Braces don't protect commas from the preprocessor, so the initializer of args reaches the
  // macro as several arguments. Such a body compiles only as long as the macro takes a variable
  // number of them.
  EXPECT_SCENARIO({
    TestClass a("A", "class_a");
    auto al = std::make_unique<ArgumentList>();
    const char *args[][2] = {{"a", "[in] the input"},    {"b", "[out] the result"},
                             {"c", "[in,out] both"},     {"d", "plain"},
                             {"", "unnamed is skipped"}, {"e", ""}};
    for (auto &p : args)
    {
      auto arg = std::make_unique<Argument>();
      arg->type = "int";
      arg->name = p[0];
      arg->docs = p[1];
      al->push_back(std::move(arg));
    }
    auto md = makeMember("f", &a, MemberType_Function, Public, Normal, false, std::move(al));
    Outputs out;
    md->writeDocumentation(nullptr, out.ol, "A", &a, false);
    EXPECT_TRUE(contains(out.trace, "*:generateDoc(\"@param[in] a  the input@param[out] b  the "
                                    "result@param[in,out] c  both@param d plain\",true,false)"))
        << out.text();
  });
}

TEST(MemberDoc, ReimplementsAndReimplementedBy)
{
  EXPECT_SCENARIO({
    TestClass base("Base", "class_base");
    TestClass d1("D1", "class_d1"), d2("D2", "class_d2"), hidden("Hidden", "class_h", false),
        d3("D3", "class_d3");
    auto bf = makeMember("f", &base, MemberType_Function, Public, Virtual);
    // same names, so the reimplementations are kept in the order of their definition lines:
    // D3, D2, Hidden, D1, whatever order they were added in
    auto f1 = makeMember("f", &d1, MemberType_Function, Public, Virtual, false, nullptr, 30);
    auto f2 = makeMember("f", &d2, MemberType_Function, Public, Virtual, false, nullptr, 20);
    auto fh = makeMember("f", &hidden, MemberType_Function, Public, Virtual, false, nullptr, 25);
    auto f3 = makeMember("f", &d3, MemberType_Function, Public, Virtual, false, nullptr, 10);
    for (MemberDef *m : {f1.get(), f2.get(), fh.get(), f3.get()})
    {
      // The two links are set separately, and neither call stands in for the other here. The page
      // of D1 is checked for the link to the base, and the page of Base for the list of its
      // reimplementations.
      m->setReimplements(bf.get());
      bf->insertReimplementedBy(m);
    }

    Outputs byOut;
    bf->writeDocumentation(nullptr, byOut.ol, "Base", &base, false);
    std::vector<std::string> html = byOut.of("html");
    // @0 names the last qualifying member of the list; the unlinkable class is passed over
    EXPECT_TRUE(inOrder(byOut.trace, {"*:parseText(\"Reimplemented in \")",
                                      "html:writeObjectLink(null,\"class_d1\",\"" +
                                          std::string(f1->anchor().data()) + "\",\"D1\")",
                                      "*:parseText(\", \")",
                                      "html:writeObjectLink(null,\"class_d2\",\"" +
                                          std::string(f2->anchor().data()) + "\",\"D2\")",
                                      "*:parseText(\", and \")",
                                      "html:writeObjectLink(null,\"class_d3\",\"" +
                                          std::string(f3->anchor().data()) + "\",\"D3\")",
                                      "*:parseText(\".\")"}))
        << byOut.text();
    for (const auto &c : html)
      EXPECT_EQ(c.find("class_h"), std::string::npos) << c;

    Outputs fromOut;
    f1->writeDocumentation(nullptr, fromOut.ol, "D1", &d1, false);
    EXPECT_TRUE(inOrder(fromOut.trace, {"*:parseText(\"Reimplemented from \")",
                                        "html:writeObjectLink(null,\"class_base\",\"" +
                                            std::string(bf->anchor().data()) + "\",\"Base\")",
                                        "*:parseText(\".\")"}))
        << fromOut.text();
  });
}

// Man output is switched off before the call and must still be off afterwards, with nothing
// recorded for it, even though writing the enumerator table involves parts meant for single
// formats. Red has documentation and gets a row and two index entries, one for each order of the
// names. Gray has none and gets no row.
TEST(MemberDoc, EnumValuesKeepTheCallersFormats)
{
  EXPECT_SCENARIO({
    TestClass a("A", "class_a");
    auto e = makeMember("Color", &a, MemberType_Enumeration);
    auto red = makeMember("Red", &a, MemberType_EnumValue);
    auto undocumented = makeUndocumented("Gray", &a, MemberType_EnumValue);
    red->setBriefDescription("Warm.", "a.h", 4);
    red->setEnumScope(e.get());
    e->insertEnumField(red.get());
    e->insertEnumField(undocumented.get());

    Outputs out;
    out.ol.disable(OutputGenerator::Man);
    e->writeDocumentation(nullptr, out.ol, "A", &a, false);
    EXPECT_TRUE(out.of("man").empty()) << out.text();
    EXPECT_FALSE(out.ol.isEnabled(OutputGenerator::Man));
    std::vector<std::string> html = out.of("html");
    EXPECT_TRUE(inOrder(html, {"startMemberDoc(\"A\",\"Color\",\"" +
                                   std::string(e->anchor().data()) + "\",\"Color\",false)",
                               "startDescTable(\"Enumerator\")", "addIndexItem(\"Red\",\"A\")",
                               "addIndexItem(\"A\",\"Red\")", "startDescTableTitle()",
                               "docify(\"Red\")", "endDescTableTitle()", "startDescTableData()",
                               "endDescTableData()", "endDescTable()"}))
        << out.text();
    EXPECT_FALSE(contains(html, "docify(\"Gray\")"));
    EXPECT_FALSE(contains(html, "writeString(\" \")")); // the blank is for man pages only
    EXPECT_TRUE(contains(out.trace, "*:generateDoc(\"Warm.\",true,false)")) << out.text();
  });
}

// An undocumented member must not leave even an opening call behind, so the whole trace is
// compared with empty instead of searching it for one call. For the enumeration named @3, the
// internal name stays in the name argument while the title becomes "anonymous enum".
TEST(MemberDoc, InvisibleMembersAndAnonymousEnumerations)
{
  EXPECT_SCENARIO({
    TestClass a("A", "class_a");
    auto undocumented = makeUndocumented("f", &a);
    Outputs out;
    undocumented->writeDocumentation(nullptr, out.ol, "A", &a, false);
    EXPECT_TRUE(out.trace.empty()) << out.text();

    auto anon = makeMember("@3", &a, MemberType_Enumeration);
    anon->setEnumBaseType("int");
    Outputs anonOut;
    anon->writeDocumentation(nullptr, anonOut.ol, "A", &a, false);
    EXPECT_TRUE(contains(anonOut.of("html"), "startMemberDoc(\"A\",\"@3\",\"" +
                                                 std::string(anon->anchor().data()) +
                                                 "\",\"anonymous enum\",false)"))
        << anonOut.text();
  });
}

// Scopes before the last :: are dropped, while qualifiers and pointer signs around the name stay:
// "const ns::Outer::Type *" becomes "const Type *". When nothing follows the ::, as in "Outer::",
// the scope itself is kept so that the result isn't empty. In the dotted rows the part before the
// last dot remains, so "a.b.c" gives "b".
TEST(MemberDoc, SimplifyTypeForTable)
{
  const char *cases[][2] = {
      {"ns::Outer::Type", "Type"},
      {"const ns::Outer::Type *", "const Type *"},
      {"Outer::", "Outer"},
      {"pkg.Type", "pkg"},
      {"a.b.c", "b"},
      {"int", "int"},
  };
  for (auto &c : cases)
    EXPECT_STREQ(simplifyTypeForTable(c[0]).data(), c[1]) << c[0];
}

} // namespace
