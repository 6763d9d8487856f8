#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "classdef.h"
#include "langmap.h"
#include "memberdef.h"
#include "parsefixture.h"

using namespace parsefixture;

namespace
{
struct Fixture
{
  explicit Fixture(const std::vector<const char *> &argNames, const char *type = "void",
                   SrcLangExt lang = SrcLangExt_Cpp)
      : cls("a.h", 1, 1, "C", ClassDef::Class)
  {
    ArgumentList al;
    for (const char *n : argNames)
    {
      auto a = std::make_unique<Argument>();
      a->type = "int";
      a->name = n;
      al.push_back(std::move(a));
    }
    md = std::make_unique<MemberDef>("a.h", 3, 1, type, "f", "", nullptr, Public, Normal, false,
                                     Member, MemberType_Function, nullptr, &al);
    md->setMemberClass(&cls);
    md->setLanguage(lang);
    md->setDocumentation("doc", "a.h", 5);
  }
  void parse(const char *text, const char *file = "test.h")
  {
    delete validatingParseDoc(file, 1, nullptr, md.get(), text, false, false, nullptr, false,
                              false);
  }
  ClassDef cls;
  std::unique_ptr<MemberDef> md;
};

/** The warnings of parsing \a text as the documentation of f(args). */
std::string warningsFor(const std::vector<const char *> &args, const char *text,
                        SrcLangExt lang = SrcLangExt_Cpp)
{
  return inParser(
             [&]
             {
               Fixture f(args, "void", lang);
               f.parse(text);
               return nullptr;
             })
      .warnings;
}
} // namespace

TEST(ParamChecks, NamesAgainstTheArgumentList)
{
  struct Case
  {
    std::vector<const char *> args;
    const char *text;
    SrcLangExt lang;
    const char *warnings;
  };
  const Case cases[] = {
      // two names after one command document both; the one left over is listed
      {{"a", "b", "c"},
       "\\param a,b the first two",
       SrcLangExt_Cpp,
       "a.h:5: Warning: The following parameters of C::f(int a, int b, int c) are not documented:\n"
       "  parameter 'c'\n"},
      // a return value may name an argument, and nothing else is asked of it
      {{"a", "b"}, "\\param a x\n\\retval b y\n\\retval nope z", SrcLangExt_Cpp, ""},
      {{"fmt", "args..."}, "\\param fmt f\n\\param args... the rest", SrcLangExt_Cpp, ""},
      {{"fmt", "args..."}, "\\param fmt f\n\\param args the rest", SrcLangExt_Cpp, ""},
      {{"self", "x"}, "\\param x the value", SrcLangExt_Python, ""},
      {{"VAL"}, "\\param val the value", SrcLangExt_Fortran, ""},
      // a text that documents no parameter is not asked for the others
      {{"a", "b"}, "Just text.", SrcLangExt_Cpp, ""},
      // a name is reported as it is written
      {{"a", "x%y"},
       "\\param a x",
       SrcLangExt_Cpp,
       "a.h:5: Warning: The following parameters of C::f(int a, int x%y) are not documented:\n"
       "  parameter 'x%y'\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(warningsFor(c.args, c.text, c.lang), c.warnings) << c.text;
}

TEST(ParamChecks, UnknownNameWarnsWithScopeAndMember)
{
  std::string w = warningsFor({"a"}, "\\param zz nothing\n\\param a x");
  // the argument list is written between the member's name and the end of the line
  EXPECT_EQ(w.rfind("a.h:5: Warning: argument 'zz' of command @param is not found in the "
                    "argument list of C::f",
                    0),
            0u)
      << w;
  EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1) << w;
}

TEST(ParamChecks, TypeParametersOfAGenericMethod)
{
  // "<T>" names one of the method's own type parameters, which is no argument
  const struct
  {
    const char *text;
    bool warns;
  } cases[] = {
      {"@param <T> the type\n@param a x", false},
      {"@param <U> not one\n@param a x", true},
      {"@param T not written as a type parameter\n@param a x", true},
  };
  for (const auto &c : cases)
  {
    std::string w = inParser(
                        [&]
                        {
                          ArgumentList al, tal;
                          al.push_back(std::make_unique<Argument>());
                          al.back()->type = "T";
                          al.back()->name = "a";
                          tal.push_back(std::make_unique<Argument>());
                          tal.back()->type = "T";
                          ClassDef cls("a.java", 1, 1, "C", ClassDef::Class);
                          MemberDef md("a.java", 3, 1, "T", "f", "", nullptr, Public, Normal, false,
                                       Member, MemberType_Function, &tal, &al);
                          md.setMemberClass(&cls);
                          md.setLanguage(SrcLangExt_Java);
                          md.setDocumentation("doc", "a.java", 5);
                          delete validatingParseDoc("a.java", 5, nullptr, &md, c.text, false, false,
                                                    nullptr, false, false);
                          return nullptr;
                        })
                        .warnings;
    EXPECT_EQ(w.find("of command @param is not found") != std::string::npos, c.warns)
        << c.text << "\n"
        << w;
  }
}

TEST(ParamChecks, DocumentedMarks)
{
  Parsed p = inParser(
      []
      {
        struct Case
        {
          const char *type;
          const char *text;
          bool noParamDoc;
        } cases[] = {
            {"int", "\\param a x\n\\return r", true},
            {"int", "\\param a x\n\\return r", false},
            {"void", "text", true},
            {"void *", "text", true},
            {"int", "text", true},
        };
        for (const Case &c : cases)
        {
          Config_getBool("WARN_NO_PARAMDOC") = c.noParamDoc;
          Fixture f({"a"}, c.type);
          f.parse(c.text);
          fprintf(stderr, "%d%d ", f.md->hasDocumentedParams(), f.md->hasDocumentedReturnType());
        }
        return nullptr;
      });
  EXPECT_EQ(p.warnings, "11 00 01 01 00 ");
}

// The names are looked up in a table of the member's arguments; each parse builds it anew, so
// a member whose arguments changed since (or another member in its place) is checked against
// the arguments it has now.
TEST(ParamChecks, EachParseReadsTheArgumentNamesAnew)
{
  std::string w = inParser(
                      []
                      {
                        Fixture f({"a", "b"});
                        f.parse("\\param a x\n\\param b y");
                        for (ArgumentList *al : {f.md->argumentList(), f.md->declArgumentList()})
                          if (al && !al->empty()) al->back()->name = "c";
                        f.parse("\\param a x\n\\param b y");
                        return nullptr;
                      })
                      .warnings;
  EXPECT_EQ(w,
            "a.h:5: Warning: argument 'b' of command @param is not found in the argument list "
            "of C::f(int a, int c)\n"
            "a.h:5: Warning: The following parameters of C::f(int a, int c) are not documented:\n"
            "  parameter 'c'\n");
  // of two arguments of one name the first is the one found, and both count as documented
  EXPECT_EQ(warningsFor({"v...", "v", "w"}, "\\param v x\n\\param w y"), "");
  EXPECT_EQ(warningsFor({"a", "b"}, "\\param a, zz, b x"),
            "a.h:5: Warning: argument 'zz' of command @param is not found in the argument list "
            "of C::f(int a, int b)\n");
}

TEST(ParamChecks, JsDocTypesAndOptionalNames)
{
  // in a JavaScript file "{type}" before the name is the type and "[name]" or "[name=value]"
  // an optional parameter; elsewhere the braces are the name, as any word is
  updateLanguageMapping(".js", "javascript");
  const struct
  {
    const char *file;
    const char *text;
    const char *warnings;
  } cases[] = {
      {"a.js",
       "@param {string} flags the flags\n@param {string} [description] what it does\n"
       "@param {Function|*} [fn=identity] a parser\n@return {Command} this\n"
       "@throws {Error} when broken",
       ""},
      {"a.js", "@param {Object<string, number>} flags the map\n@param [fn = x] f\n@param description d",
       ""},
      {"a.js", "@param {string} nope what\n@param flags f\n@param description d\n@param fn g",
       "a.h:5: Warning: argument 'nope' of command @param is not found in the argument list of "
       "C::f(int flags, int description, int fn)\n"},
      // "a.b" and "a[].b" document a property of the parameter a (or of its elements);
      // only a is looked up
      {"a.js",
       "@param {string} flags f\n@param {object} [description] d\n"
       "@param {string} [description.from] where\n@param {number} description.to.end e\n"
       "@param {Object[]} fn list\n@param {string} fn[].name n\n@param {...*} ...fn more",
       ""},
      {"a.js", "@param flags f\n@param description d\n@param fn g\n@param {string} nope.from x",
       "a.h:5: Warning: argument 'nope' of command @param is not found in the argument list of "
       "C::f(int flags, int description, int fn)\n"},
      {"a.h", "@param {string} flags the flags\n@param description d\n@param fn f",
       "a.h:5: Warning: argument 'string' of command @param is not found in the argument list of "
       "C::f(int flags, int description, int fn)\n"
       "a.h:5: Warning: The following parameters of C::f(int flags, int description, int fn) are "
       "not documented:\n  parameter 'flags'\n"},
  };
  for (const auto &c : cases)
  {
    bool js = QCString(c.file).right(3) == ".js";
    std::string w = inParser(
                        [&]
                        {
                          Fixture f({"flags", "description", "fn"}, "void",
                                    js ? SrcLangExt_JS : SrcLangExt_Cpp);
                          f.parse(c.text, c.file);
                          return nullptr;
                        })
                        .warnings;
    EXPECT_EQ(w, c.warnings) << c.text;
  }
}
