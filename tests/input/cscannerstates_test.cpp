// Rules that many states of the C-family scanner share: each state a rule belongs to is fed
// the rule's text, starting the scanner in that state, and the states the scanner went
// through show whether the rule took effect there.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cscannerfixture.h"
#include "warncapture.h"

namespace
{
/** One rule: the text that triggers it, the language it is fed in, the states it must take
 *  effect in, and the states the scanner then goes through ("@" is the starting state). */
struct StateRule
{
  const char *rule;
  const char *fileName;
  const char *text;
  const char *states; // blank-separated
  const char *trace;  // the start of the trace, "@" standing for the state fed
  int lineNr = 0;     // the line reached, when it matters
  bool cppQuote = false;
};

std::vector<std::string> words(const char *text)
{
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

/** \a pattern with "@" replaced by \a state, a state repeating the one before left out. */
std::string expectedTrace(const char *pattern, const std::string &state)
{
  std::string out, last;
  for (std::string w : words(pattern))
  {
    if (w == "@") w = state;
    if (w == last) continue;
    if (!out.empty()) out += ' ';
    out += w;
    last = w;
  }
  return out;
}

bool startsWith(const std::string &trace, const std::string &prefix)
{
  return trace == prefix || trace.rfind(prefix + " ", 0) == 0;
}

// The states of each list of shared rules.
const char *const kAllSharedRules =
    "MacroName CompoundHeadName CompoundHeadTail IndexerBrackets CategoryHead BaseListEntry "
    "AfterTemplateScope UsingStatement UsingNamespaceName BodySkipAfterDoc DiscardBraces "
    "DiscardParens TypedefTailName PackageScopeName ImportTarget PhpUseClause PhpUseAlias "
    "GenericParamsOpen PhpConstantName ObjcSelector ObjcKeywordArgs ProtocolListOpen "
    "ObjcPropertyOptions ObjcSynthesizeSkip PropMacroType PropMacroName PropMacroAttrs "
    "PropMacroReadFn PropMacroWriteFn UnoAttrRaises CallConvention CppQuoteOpen CppQuoteClose "
    "TrailingDeclarators TypedefDeclaratorSkip FuncPtrDeclEnd NsAliasTarget SkipHereDocOpen "
    "CopyHereDocOpen IdlPropertyHead";
const char *const kCommentOpenersOnly =
    "AlignSpecOpen AlignSpecArgs MacroValue ConstraintParam ConstraintTypes CliPropertyHead "
    "CliExplicitOverrides BaseListQualifier EnumUnderlyingType ParenAfterDeclarator ThrowsClause "
    "FuncSuffix ArrowReturnType OperatorNameRest AliasTypeText SkipDirectiveLine "
    "TypeTemplateArgs AfterStaticAssert AfterDecltype CatchHandlerHead AfterCatchHandler "
    "AccessorBlock LineMarkerTail InitializerText FuncPtrOperatorName IdlCaseLabel "
    "CopyParenGroupText CopyBraceGroupText UnionSwitchSkip BaseTemplateArgs NestedFuncOuterArgs "
    "ArgParenGroup ArgAngleGroup ArgCommentVerbatim CopyHereDocBody";
const char *const kNewlineAndCommentOpeners =
    "ClassHeadTemplateArgs CliIndexParams BitFieldWidth ThrowSpecParens ArrayDimension "
    "PhpConstantEnd KnRParamDecls NameTemplateArgs FuncPtrDeclName NestedFuncClose "
    "FuncPtrArraySuffix SkipHereDocBody IdlAttrList IdlPropertyParams ProtoHead "
    "ProtoPointerName ProtoQualifiers ProtoThrowList ProtoIgnoreRest";

std::string join(std::initializer_list<const char *> lists)
{
  std::string out;
  for (const char *l : lists)
    out += std::string(out.empty() ? "" : " ") + l;
  return out;
}

/** The states of \a list but those of \a left. */
std::string without(const std::string &list, const char *left)
{
  std::string out;
  const std::vector<std::string> drop = words(left);
  for (const std::string &w : words(list.c_str()))
    if (std::find(drop.begin(), drop.end(), w) == drop.end()) out += (out.empty() ? "" : " ") + w;
  return out;
}

// Left out on purpose: the text of a heredoc may hold "/*" or "//" (a path, a URL) and must not
// lose its end to a comment; a line comment and a documentation line have no line end to count
// inside them; and a comment inside an argument's comment does not nest.
const std::string kComments =
    without(join({kAllSharedRules, kCommentOpenersOnly, kNewlineAndCommentOpeners,
                  "EnumBody DeclaratorDone SkipParens", "MemberScan DiscardStatement"}),
            "SkipHereDocBody CopyHereDocBody");
const std::string kNewline = join({kAllSharedRules, kNewlineAndCommentOpeners,
                                   "EnumBody DeclaratorDone SkipParens DiscardStatement",
                                   "IgnoreBlockComment SkipSquareGroup"});
const std::string kPhpHash = join({kAllSharedRules, "SkipParens DiscardStatement"});
// the quote after "define(" belongs to the constant's name
const std::string kPhpQuote = without(
    join({kAllSharedRules, "EnumBody DeclaratorDone SkipParens MemberScan"}), "PhpConstantName");
const std::string kCppQuoteClose = join({kAllSharedRules, "EnumBody DeclaratorDone MemberScan"});
const std::string kAnyOther =
    join({kAllSharedRules, "EnumBody DeclaratorDone SkipParens MemberScan",
          "DiscardStatement IgnoreBlockComment"});

const char *const kLineMarkerStates =
    "MemberScan EnumBody ClassBodyCopy NamespaceBodyCopy ObjCInterfaceCopy BodySkip "
    "BodySkipPreLine";
const char *const kTrailingAfterBoth =
    "DiscardStatement BitFieldWidth EnumUnderlyingType MemberScan KnRParamDecls InitializerText "
    "TrailingDeclarators";
} // namespace

class CScannerStateTest : public CScannerTest
{
protected:
  void expectRules(const std::vector<StateRule> &rules)
  {
    for (const StateRule &r : rules)
    {
      for (const std::string &state : words(r.states))
      {
        CScannerProbe probe;
        ASSERT_TRUE(probeCScannerState(r.fileName, state.c_str(), r.text, probe, r.cppQuote))
            << "no state " << state;
        std::string trace = probe.trace.data() ? probe.trace.data() : "";
        EXPECT_PRED2(startsWith, trace, expectedTrace(r.trace, state))
            << r.rule << " in " << state << " (" << r.fileName << ")";
        if (r.lineNr) EXPECT_EQ(probe.lineNr, r.lineNr) << r.rule << " in " << state;
      }
    }
  }
};

TEST_F(CScannerStateTest, SharedRulesTakeEffectInTheirStates)
{
  // a comment or a string left open at the end of the text is warned about
  stderrOf(
      [&]
      {
        expectRules({
            {"block comment", "a.cpp", "/* note */ ", kComments.c_str(), "@ IgnoreBlockComment @"},
            {"line comment", "a.cpp", "// note\n", kComments.c_str(), "@ IgnoreLineComment @"},
            {"line end", "a.cpp", "\n", kNewline.c_str(), "@", 2},
            {"PHP hash comment", "a.php", "# note\n", kPhpHash.c_str(), "@ IgnoreLineComment @"},
            {"PHP single-quoted string", "a.php", "'1'", kPhpQuote.c_str(),
             "@ SkipSingleQuotedPhp @"},
            {"quote ending an IDL cpp_quote", "a.idl", "\"", kCppQuoteClose.c_str(),
             "@ CppQuoteClose", 0, true},
            {"any other character", "a.cpp", "`", kAnyOther.c_str(), "@"},
        });
      });

  // what the states left out keep whole
  auto root = parse("a.php", "<?php\n$a = <<<EOT\n/path/*.txt\nEOT;\n/** B. */\nclass B {}\n"
                             "define('X', 1);\n");
  ASSERT_NE(find(*root, "B"), nullptr);
  EXPECT_EQ(find(*root, "B")->doc.stripWhiteSpace(), "B.");
  EXPECT_NE(find(*root, "X"), nullptr);
}

TEST_F(CScannerStateTest, DirectiveRulesTakeEffectInTheirStates)
{
  expectRules({
      {"macro definition", "a.c", "#define X\n", "MemberScan EnumBody", "@ MacroName MacroValue @"},
      {"other directive", "a.c", "#pragma once\n", "MemberScan EnumBody", "@ SkipDirectiveLine @"},
      {"no directive in PHP", "a.php", "#define X\n", "MemberScan", "@ IgnoreLineComment @"},
      {"line marker", "a.c", "# 7 \"f.h\"\n", kLineMarkerStates, "@ LineMarkerTail @", 8},
  });
  // a PHP attribute opens no comment: before a declaration it is passed over whole, in a body
  // the rest of its line is code
  expectRules({{"PHP attribute", "a.php", "#[A(1)] x", "MemberScan EnumBody",
                "@ SkipSquareGroup @"}});
  const struct
  {
    const char *state, *trace, *program;
  } attributeInBody[] = {
      // the brace after it closes the body
      {"ClassBodyCopy", "ClassBodyCopy MemberScan", "#[A] "},
      {"NamespaceBodyCopy", "NamespaceBodyCopy MemberScan", "#[A] "},
      {"BodySkip", "BodySkip MemberScan", ""},
      {"BodySkipPreLine", "BodySkipPreLine BodySkip", ""},
      // an interface ends at its "@end": the whole line is kept
      {"ObjCInterfaceCopy", "ObjCInterfaceCopy", "#[A] } int $x;\n"},
  };
  for (const auto &c : attributeInBody)
  {
    CScannerProbe probe;
    ASSERT_TRUE(probeCScannerState("a.php", c.state, "#[A] } int $x;\n", probe));
    EXPECT_EQ(probe.trace, c.trace) << c.state;
    EXPECT_STREQ(probe.program.data() ? probe.program.data() : "", c.program) << c.state;
  }
  // a marker in a body that is copied stays in the copy, to be read again with the body
  for (const char *state : {"ClassBodyCopy", "NamespaceBodyCopy", "ObjCInterfaceCopy"})
  {
    CScannerProbe probe;
    ASSERT_TRUE(probeCScannerState("a.c", state, "  # 7 \"f.h\" 2\n", probe));
    EXPECT_EQ(probe.program, "  # 7 \"f.h\" 2\n") << state;
    EXPECT_EQ(probe.fileName, "f.h") << state;
  }
}

TEST_F(CScannerStateTest, TrailingDocumentationRulesTakeEffectInTheirStates)
{
  const std::string semicolon = join({kTrailingAfterBoth, "DeclaratorDone"});
  const std::string comma = join({kTrailingAfterBoth, "EnumBody"});
  expectRules({
      {"line comment after ;", "a.cpp", "; ///< doc\n", semicolon.c_str(), "@ LineDocText @"},
      {"block comment after ;", "a.cpp", ";\n /**< doc */", semicolon.c_str(), "@ BlockDocText @"},
      {"line comment after ,", "a.cpp", ", //!< doc\n", comma.c_str(), "@ LineDocText @"},
      {"block comment after ,", "a.cpp", ", /*!< doc */", comma.c_str(), "@ BlockDocText @"},
      {"line comment alone", "a.c", " ///< doc\n",
       "MacroValue EnumBody KnRParamDecls InitializerText", "@ LineDocText @"},
      {"block comment alone", "a.c", " /**< doc */ ",
       "MacroValue EnumBody KnRParamDecls InitializerText", "@ BlockDocText @"},
      {"member group end, line", "a.cpp", "//@}", "MemberScan EnumBody InitializerText", "@"},
      {"member group end, block", "a.cpp", "/** @} */", "MemberScan EnumBody InitializerText", "@"},
  });
  // a member group opens in the states that take its start marker
  for (const char *state : {"MemberScan", "EnumBody"})
  {
    for (const char *text : {"//@{\n", "/** @{ */"})
    {
      CScannerProbe probe;
      ASSERT_TRUE(probeCScannerState("a.cpp", state, text, probe));
      EXPECT_NE(probe.memberGroup, -1) << text << " in " << state;
    }
  }
}
