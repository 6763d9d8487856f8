#include <gtest/gtest.h>

#include <string>

#include "adjustconfig.h"
#include "config.h"
#include "quorvex.h"
#include "translator.h"

namespace
{
class AdjustConfigTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::aliasDict.clear();
    Quorvex::expandAsDefinedDict.clear();
  }
  void TearDown() override
  {
    Quorvex::aliasDict.clear();
    Quorvex::expandAsDefinedDict.clear();
  }
  static std::string alias(const char *name)
  {
    const QCString *v = Quorvex::aliasDict.find(name);
    return v ? v->str() : std::string("<absent>");
  }
};
} // namespace

TEST_F(AdjustConfigTest, EscapeAliasesTurnsNewlineEscapesIntoLineBreaks)
{
  struct Case
  {
    const char *value;
    const char *expected;
  };
  const Case cases[] = {
      {"first\\nsecond", "first\\_linebr second"},
      {"ends in\\n", "ends in\\_linebr "},
      {"\\note keep", "\\note keep"},
      {"\\name x \\namespace y \\nosubgrouping", "\\name x \\namespace y \\nosubgrouping"},
      {"a\\nb\\note c\\n", "a\\_linebr b\\note c\\_linebr "},
      {"no escapes", "no escapes"},
  };
  for (const Case &c : cases)
  {
    Quorvex::aliasDict.clear();
    Quorvex::aliasDict.insert("a", c.value);
    escapeAliases();
    EXPECT_EQ(alias("a"), c.expected) << c.value;
  }
}

TEST_F(AdjustConfigTest, ReadAliasesKeepsTheLastDefinitionAndSkipsMalformedEntries)
{
  Config_getList("ALIASES") = {"sideeffect=\\par Side Effects:\\n",
                               " twice = one",
                               "twice= two ",
                               "=nameless",
                               "   =blank name",
                               "no equals sign",
                               "uses=see \\twice"};
  readAliases();
  EXPECT_EQ(alias("sideeffect"), "\\par Side Effects:\\_linebr ");
  EXPECT_EQ(alias("twice"), " two "); // value blanks are kept
  EXPECT_EQ(alias("uses"), "see  two ");
  EXPECT_EQ(alias(""), "<absent>");
  EXPECT_EQ(alias("no equals sign"), "<absent>");
  EXPECT_EQ(Quorvex::aliasDict.count(), 3u);
}

TEST_F(AdjustConfigTest, AdjustConfigurationDerivesTheRunWideSettings)
{
  Config_getInt("TAB_SIZE") = 4;
  Config_getList("EXPAND_AS_DEFINED") = {"MACRO", "OTHER", "MACRO"};
  Config_getBool("CALL_GRAPH") = false;
  Config_getBool("CALLER_GRAPH") = false;
  Config_getBool("REFERENCES_RELATION") = false;
  Config_getBool("REFERENCED_BY_RELATION") = true;
  Config_getBool("MARKDOWN_SUPPORT") = false;
  Config_getString("HTML_FILE_EXTENSION") = ".xhtml";
  Config_getList("EXTENSION_MAPPING") = {" INC = Fortran ", "nolanguage", "xyz=klingon"};

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  adjustConfiguration();
  std::string out = testing::internal::GetCapturedStdout();
  std::string errText = testing::internal::GetCapturedStderr();

  EXPECT_EQ(Quorvex::spaces.str(), "    ");
  EXPECT_EQ(Quorvex::expandAsDefinedDict.size(), 2u);
  EXPECT_EQ(Quorvex::expandAsDefinedDict.count("MACRO"), 1u);
  EXPECT_TRUE(Quorvex::parseSourcesNeeded);
  EXPECT_FALSE(Quorvex::markdownSupport);
  EXPECT_EQ(Quorvex::htmlFileExtension.str(), ".xhtml");
  EXPECT_NE(out.find("Adding custom extension mapping: .inc will be treated as language fortran\n"),
            std::string::npos)
      << out;
  EXPECT_NE(errText.find("Failed to map file extension 'xyz' to unsupported language 'klingon'.\n"
                         "Check the EXTENSION_MAPPING setting in the config file.\n"),
            std::string::npos)
      << errText;
  EXPECT_EQ(out.find("nolanguage"), std::string::npos);
  EXPECT_EQ(errText.find("nolanguage"), std::string::npos);

  Config_getInt("TAB_SIZE") = 0;
  Config_getList("EXTENSION_MAPPING").clear();
  adjustConfiguration();
  EXPECT_TRUE(Quorvex::spaces.isEmpty());
  Quorvex::markdownSupport = true;
  Quorvex::parseSourcesNeeded = false;
}

TEST_F(AdjustConfigTest, AdjustConfigurationSelectsTheOutputLanguageOrFallsBackToEnglish)
{
  struct Case
  {
    const char *language;
    const char *warning; // nullptr: none
  };
  const Case cases[] = {
      {"English", nullptr},
      {"Klingon", "Output language Klingon not supported! Using English instead.\n"},
  };
  for (const Case &c : cases)
  {
    Config_getEnum("OUTPUT_LANGUAGE") = c.language;
    testing::internal::CaptureStderr();
    adjustConfiguration();
    std::string errText = testing::internal::GetCapturedStderr();
    ASSERT_NE(theTranslator, nullptr) << c.language;
    EXPECT_EQ(theTranslator->idLanguage().str(), "english") << c.language;
    EXPECT_EQ(errText.find("not supported") != std::string::npos, c.warning != nullptr)
        << c.language << ": " << errText;
    if (c.warning) EXPECT_NE(errText.find(c.warning), std::string::npos) << errText;
  }
}
