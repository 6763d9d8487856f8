/*
 * Checks how the configuration store turns its options back into text: help comments, quoting and
 * encoding of single values, the template in its full, brief and update forms, and the XML
 * description. The fixture gives its tests a newly initialised singleton, which they change
 * through Config::instance() or the Config_get accessors before rendering. Output is gathered in
 * memory and compared literally, so columns and blank lines count. The round-trip test parses the
 * rendered template, substitutes environment variables and converts the strings, in that order,
 * then compares the values with those before. The XML test instead writes a temporary file and
 * queries it with xmllint.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../foundation/tempdir_fixture.h"
#include "config.h"
#include "configfixture.h"
#include "ftextstream.h"
#include "qfile.h"
#include "version.h"

namespace
{

// Options live in one process-wide instance, so without the reset on both sides a value set by one
// test would show up in the next.
class ConfigWriter : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Dropping the instance first makes init() work on a new object even if something earlier in
    // the process left one behind.
    Config::deleteInstance();
    Config::instance()->init();
  }
  void TearDown() override { Config::deleteInstance(); }

  static std::string writeTemplate(bool sl, bool upd)
  {
    // The stream writes into this string, so it has to be declared first and outlive the stream.
    QGString out;
    FTextStream t(&out);
    Config::instance()->writeTemplate(t, sl, upd);
    // A null data() is mapped to an empty string instead of being handed to the std::string
    // constructor.
    return out.data() ? std::string(out.data(), out.length()) : std::string();
  }
};

// getline drops each newline and gives nothing after a final one, so "a\n\nb\n" becomes "a", "",
// "b". The inner empty lines are kept, which the tests that look at neighbouring lines depend on.
std::vector<std::string> splitLines(const std::string &s)
{
  std::vector<std::string> lines;
  std::istringstream in(s);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(line);
  return lines;
}

// Writes through one option's value writer and returns what it wrote.
template <class F> std::string written(F f)
{
  QGString out;
  FTextStream t(&out);
  f(t);
  return out.data() ? std::string(out.data(), out.length()) : std::string();
}

// Returns what cmd prints on standard output. A failed popen gives an empty string, just like a
// command that prints nothing, and the exit status is dropped. A caller that needs to know about
// success must have the command print something, as the xmllint check does with "&& echo
// WELLFORMED".
std::string runCommand(const std::string &cmd)
{
  std::string result;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return result;
  char buf[512];
  size_t n;
  // The buffer has no terminating null, so exactly the n bytes read are appended; 0 means the
  // output has ended or reading failed.
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
    result.append(buf, n);
  pclose(p);
  return result;
}

} // namespace

// No store is needed, as convertToComment is called without an option object. Help is trimmed at
// both ends and an empty line inside it becomes a bare "#". The user comment passes through
// unchanged, and an empty line separates the two only when both are present.
TEST(ConfigComment, HelpAndUserCommentBecomeCommentLines)
{
  struct Case
  {
    const char *help, *user, *expected;
  } cases[] = {
      {"one line", "", "# one line\n"},
      {"  first\nsecond  \n", "", "# first\n# second\n"},
      {"para\n\nnext", "", "# para\n#\n# next\n"},
      {"", "## mine\n", "## mine\n"},
      {"help", "## mine\n", "# help\n\n## mine\n"},
      {"", "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ConfigOption::convertToComment(c.help, c.user).str(), c.expected) << c.help;
}

// A non-empty value brings its own leading space and an empty one writes nothing. Spaces, tabs,
// newlines, # and double quotes force quoting, and an inner double quote gets a backslash.
TEST_F(ConfigWriter, StringValuesAreQuotedWhenTheyMustBe)
{
  ConfigOption *opt = Config::instance()->get("PROJECT_NAME");
  struct Case
  {
    // One trailing space is dropped but still causes quoting: "trailing " is written as "trailing"
    // in quotes, and of two trailing spaces one stays.
    const char *value, *expected;
  } cases[] = {
      {"plain", " plain"},
      {"", ""},
      {"two words", " \"two words\""},
      {"say \"hi\"", " \"say \\\"hi\\\"\""},
      {"trailing ", " \"trailing\""},
      {"two trailing  ", " \"two trailing \""},
      {"a#b", " \"a#b\""},
      {"tab\there", " \"tab\there\""},
      {"line\nbreak", " \"line\nbreak\""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringValue(t, c.value); }), c.expected)
        << c.value;
  // These writers take the value as an argument, so a string option serves to check them too.
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeBoolValue(t, true); }), " YES");
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeBoolValue(t, false); }), " NO");
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeIntValue(t, -12); }), " -12");
}

// Text is passed in as UTF-8 and converted on writing to the encoding set on the option: the two
// bytes c3 a9 come out as the single ISO-8859-1 byte e9.
TEST_F(ConfigWriter, ValuesAreWrittenBackInTheEncodingTheyWereReadIn)
{
  ConfigOption *opt = Config::instance()->get("PROJECT_NAME");
  opt->setEncoding("ISO-8859-1");
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringValue(t, "caf\xc3\xa9"); }), " caf\xe9");
  // The space forces quoting, so conversion and quoting are checked together here; the list below
  // checks conversion of an element.
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringValue(t, "le caf\xc3\xa9"); }),
            " \"le caf\xe9\"");
  QStrList l = {"r\xc3\xa9sum\xc3\xa9", "x"};
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringList(t, l); }),
            " r\xe9sum\xe9 \\\n" + std::string(24, ' ') + " x");
}

TEST_F(ConfigWriter, ListsContinueOnAlignedLines)
{
  ConfigOption *opt = Config::instance()->get("INPUT");
  QStrList three = {"src", "include dir", "docs"};
  // An option line starts with the name padded to 23 characters and then '=', 24 characters in
  // all. The same number of spaces puts the continued values right under the first one.
  const std::string pad(24, ' ');
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringList(t, three); }),
            " src \\\n" + pad + " \"include dir\" \\\n" + pad + " docs");
  EXPECT_EQ(written([&](FTextStream &t) { opt->writeStringList(t, QStrList()); }), "");

  // The same list now goes through the store, showing that the template adds the name, the equals
  // sign and the final newline around what writeStringList gives.
  Config_getList("INPUT") = three;
  std::string tmpl = writeTemplate(true, false);
  EXPECT_NE(tmpl.find("INPUT                  = src \\\n" + pad + " \"include dir\" \\\n" + pad +
                      " docs\n"),
            std::string::npos);
}

TEST_F(ConfigWriter, FullTemplateListsEveryOptionInOrderWithHelp)
{
  std::string tmpl = writeTemplate(false, false);
  std::vector<std::string> lines = splitLines(tmpl);
  // This has to be fatal, because the checks below index up to lines[12] and would read past the
  // end of a shorter vector.
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[0], std::string("# Revororu ") + versionString);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "# This file describes the settings to be used by the documentation system");
  EXPECT_EQ(lines[12], "# Values that contain spaces should be placed between quotes (\" \").");

  EXPECT_NE(tmpl.find("\nEXTRACT_ALL            = NO\n"), std::string::npos);
  EXPECT_NE(tmpl.find("\nGENERATE_DEPRECATEDLIST= YES\n"), std::string::npos);
  EXPECT_NE(tmpl.find("\nTAB_SIZE               = 4\n"), std::string::npos);
  EXPECT_NE(tmpl.find("\nPROJECT_NAME           = \"My Project\"\n"), std::string::npos);
  EXPECT_NE(tmpl.find("\nPAPER_TYPE             = a4\n"), std::string::npos);
  // An empty string leaves nothing after the equals sign, not even a space.
  EXPECT_NE(tmpl.find("\nPROJECT_NUMBER         =\n"), std::string::npos);
  EXPECT_NE(tmpl.find("\n\n#-------------------------------------------------------------------"
                      "--------\n# Project related configuration options\n#---"),
            std::string::npos);

  // The option lines come in table order, each after its help comment and an empty line.
  std::vector<std::string> expected;
  // Entries of kind O_Info produce no option line, so they are left out of the expected names.
  for (const auto &o : Config::instance()->iterator())
    if (o->kind() != ConfigOption::O_Info) expected.push_back(o->name().str());
  std::vector<std::string> seen;
  for (size_t i = 0; i < lines.size(); i++)
  {
    const std::string &l = lines[i];
    // An option line is known by '=' at index 23. The length is tested first so that the index is
    // valid, and the first character rules out comments and indented continuation lines that
    // happen to have '=' there.
    if (l.size() < 24 || l[23] != '=' || l[0] == '#' || l[0] == ' ') continue;
    // Most names end at a space, but GENERATE_DEPRECATEDLIST is 23 characters long and runs
    // straight into the '='.
    std::string name = l.substr(0, l.find_first_of(" ="));
    seen.push_back(name);
    // i is unsigned, so i - 2 would wrap round to a huge index on the first two lines.
    ASSERT_GE(i, 2u);
    EXPECT_EQ(lines[i - 1], "") << name;
    EXPECT_EQ(lines[i - 2].substr(0, 2), "# ") << name;
  }
  // Comparing the whole vectors catches missing, extra and reordered options alike.
  EXPECT_EQ(seen, expected);
  // These names must be absent from the whole text, help included, not just from the option lines.
  for (const char *old : {"SYMBOL_CACHE_SIZE", "CLANG_OPTIONS", "CLANG_ASSISTED_PARSING"})
    EXPECT_EQ(tmpl.find(old), std::string::npos) << old;
}

// The help of WARNINGS says what NO leaves: the two kinds of warnings with switches of their
// own still come while those switches are on.
TEST_F(ConfigWriter, WarningsHelpTellsWhatStaysOn)
{
  std::string tmpl = writeTemplate(false, false);
  // The leading newline ties the match to the start of a line, so a mention inside help text does
  // not count.
  size_t option = tmpl.find("\nWARNINGS               =");
  ASSERT_NE(option, std::string::npos);
  // the help comment ends in an empty line before the option and starts after another
  size_t start = tmpl.rfind("\n\n", tmpl.rfind("\n\n", option - 1) - 1);
  // The pair of newlines above the option starts at option - 1, where the inner rfind finds it;
  // searching again from one place earlier gives the empty line above the help. A paragraph break
  // inside the help is written as a bare "#", so it does not stop the search early.
  ASSERT_NE(start, std::string::npos);
  std::string help = tmpl.substr(start, option - start);
  // the comment lines joined into one text
  std::string text;
  // Joining with spaces lets the phrases below be found even where the help breaks them over two
  // lines.
  for (const std::string &l : splitLines(help))
    if (l.size() > 2 && l.compare(0, 2, "# ") == 0) text += l.substr(2) + " ";
  EXPECT_EQ(text.find("no warnings are given at all"), std::string::npos) << text;
  EXPECT_NE(text.find("When NO, the general warnings are not given"), std::string::npos) << text;
  for (const char *own : {"WARN_IF_UNDOCUMENTED", "WARN_IF_DOC_ERROR"})
    EXPECT_NE(text.find(own), std::string::npos) << own << " in: " << text;
  EXPECT_NE(text.find("are still given while those are YES"), std::string::npos) << text;
}

// Sorts the lines after the header into banner rules, banner descriptions, the one user comment
// and option lines; anything else fails. The user comment is set to show that it stays when help
// is left out.
TEST_F(ConfigWriter, BriefTemplateHasNoHelpComments)
{
  Config::instance()->get("TAB_SIZE")->setUserComment("## my tabs\n");
  std::string tmpl = writeTemplate(true, false);
  std::vector<std::string> lines = splitLines(tmpl);
  EXPECT_EQ(lines[0], std::string("# Revororu ") + versionString);
  EXPECT_EQ(lines[1], "");
  const std::string dashes = "#" + std::string(75, '-');
  int options = 0;
  for (size_t i = 2; i < lines.size(); i++)
  {
    const std::string &l = lines[i];
    if (l == dashes)
    {
      // banners follow the previous line directly
      continue;
    }
    // rfind with position 0 tests only the start of the line. "## my tabs" does not match, since
    // its second character is not a space.
    if (l.rfind("# ", 0) == 0)
    {
      ASSERT_GT(i, 0u);
      EXPECT_EQ(lines[i - 1], dashes) << l; // only banner descriptions are "# " lines
      continue;
    }
    if (l == "## my tabs")
    {
      // The ninth character is the space after the name, so TAB_SIZE is matched whole.
      EXPECT_EQ(lines[i + 1].substr(0, 9), "TAB_SIZE ");
      continue;
    }
    // Fatal, so that index 23 is known to exist before it is read.
    ASSERT_GE(l.size(), 24u) << "unexpected line " << i << ": " << l;
    EXPECT_EQ(l[23], '=') << l;
    options++;
  }
  // The round-trip and XML tests expect 251 as well, so adding or removing an option means
  // changing all three.
  EXPECT_EQ(options, 251);
  // The first empty line is the one after the header; the search resumes behind it and must find
  // no other.
  EXPECT_EQ(tmpl.find("\n\n", 2 + tmpl.find("\n\n")), std::string::npos);
}

TEST_F(ConfigWriter, UpdateModeKeepsValuesAsWrittenAndUserComments)
{
  auto *tab = static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"));
  // Only the text form is set here. Update mode writes that text, "08", while the fresh template
  // at the end writes the integer, which still has its default of 4. EXTRACT_ALL does the same
  // with "yes" and NO.
  tab->valueStringRef() = "08";
  auto *all = static_cast<ConfigBool *>(Config::instance()->get("EXTRACT_ALL"));
  all->setValueString("yes");
  Config::instance()->get("QUIET")->setUserComment("## keep quiet\n## really\n");
  Config::instance()->appendUserComment("## trailing remark\n");

  std::string upd = writeTemplate(false, true);
  EXPECT_NE(upd.find("\nTAB_SIZE               = 08\n"), std::string::npos);
  EXPECT_NE(upd.find("\nEXTRACT_ALL            = yes\n"), std::string::npos);
  // An empty user comment gives the help block alone, so the expected text can place the user's
  // lines after it.
  std::string quietHelp =
      ConfigOption::convertToComment(Config::instance()->get("QUIET")->docs(), "").str();
  EXPECT_NE(upd.find(quietHelp + "\n## keep quiet\n## really\n\nQUIET                  = NO\n"),
            std::string::npos);
  // 21 is the length of the expected tail: two newlines, 18 characters of remark and its own
  // newline.
  EXPECT_EQ(upd.substr(upd.size() - 21), "\n\n## trailing remark\n");

  std::string fresh = writeTemplate(false, false);
  EXPECT_NE(fresh.find("\nTAB_SIZE               = 4\n"), std::string::npos);
  EXPECT_NE(fresh.find("\nEXTRACT_ALL            = NO\n"), std::string::npos);
}

// Every option's value as text, for comparing two states of the store.
static std::vector<std::string> storeValues()
{
  std::vector<std::string> values;
  for (const auto &o : Config::instance()->iterator())
  {
    std::string v = o->name().str() + "=";
    // The kind tells which class the object has, which is what makes the static_casts valid. Kinds
    // that reach default are left out of the result.
    switch (o->kind())
    {
    case ConfigOption::O_String:
      v += static_cast<ConfigString *>(o.get())->valueRef().str();
      break;
    case ConfigOption::O_Enum:
      v += static_cast<ConfigEnum *>(o.get())->valueRef().str();
      break;
    case ConfigOption::O_Int:
      v += std::to_string(static_cast<ConfigInt *>(o.get())->valueRef());
      break;
    case ConfigOption::O_Bool:
      v += static_cast<ConfigBool *>(o.get())->valueRef() ? "YES" : "NO";
      break;
    case ConfigOption::O_List:
      // Brackets keep the element boundaries visible: one element "a b" gives [a b], two give
      // [a][b].
      for (const QCString &e : static_cast<ConfigList *>(o.get())->valueRef())
        v += "[" + e.str() + "]";
      break;
    default:
      continue;
    }
    values.push_back(v);
  }
  return values;
}

TEST_F(ConfigWriter, TemplateReadsBackToTheSameValues)
{
  // The values hold quotes, #, spaces and '=', characters that would be misread if the writer and
  // the parser disagreed on quoting.
  Config_getString("PROJECT_NAME") = "say \"hi\" #1";
  Config_getString("PROJECT_BRIEF") = "C#Lib";
  Config_getList("INPUT") = {"src", "my dir", "a#b", "x=\"q\""};
  Config_getList("FILE_PATTERNS") = {"*.c", "*.h"};
  Config_getInt("TAB_SIZE") = 8;
  Config_getBool("QUIET") = true;
  Config_getBool("GENERATE_LATEX") = false;
  Config_getEnum("PAPER_TYPE") = "letter";
  const std::vector<std::string> before = storeValues();
  ASSERT_EQ(before.size(), 251u);

  for (bool brief : {false, true})
  {
    SCOPED_TRACE(brief ? "brief" : "full");
    std::string tmpl = writeTemplate(brief, false);
    // The reset must come after rendering, as the text is taken from the changed store. The second
    // pass renders the values that the first one read back.
    configtest::resetStore();
    // With stderr captured, a warning from reading the text back fails the test even if the values
    // agree.
    testing::internal::CaptureStderr();
    Config::instance()->parseString("Revororu", tmpl.c_str());
    Config::instance()->substituteEnvironmentVars();
    Config::instance()->convertStrToVal();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(storeValues(), before);
  }
}

TEST_F(ConfigWriter, XmlIsWellFormedAndDescribesEveryOption)
{
  // "command -v" prints nothing when the tool is not found, and the test is then skipped instead
  // of failing.
  if (runCommand("command -v xmllint").empty())
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // The second value holds characters that need escaping inside a single-quoted XML attribute.
  Config_getList("INPUT") = {"src", "a<b&'c'"};
  std::string file = dir / "config.xml";
  {
    // The inner scope destroys the stream and the file before xmllint runs, so that buffered
    // output has reached the disk.
    QFile f(file.c_str());
    ASSERT_TRUE(f.open(IO_WriteOnly));
    FTextStream t(&f);
    Config::instance()->writeXML(t);
  }
  // With --noout a good file prints nothing, so only the echoed word is left; messages sent to
  // stderr end up in check.
  std::string check = runCommand("xmllint --noout '" + file + "' 2>&1 && echo WELLFORMED");
  ASSERT_EQ(check, "WELLFORMED\n");

  // The expression stands in double quotes on the shell's command line, so it must use single
  // quotes for its own strings. Errors are discarded, and a failed query reads as an empty string.
  auto xpath = [&](const std::string &expr)
  {
    std::string r = runCommand("xmllint --xpath \"" + expr + "\" '" + file + "' 2>/dev/null");
    if (!r.empty() && r.back() == '\n')
      r.pop_back(); // newer releases end the result with a newline
    return r;
  };
  EXPECT_EQ(xpath("count(/quorvexconfig/group)"), "17");
  EXPECT_EQ(xpath("count(//option[@type!='obsolete' and @type!='disabled'])"), "251");
  EXPECT_EQ(xpath("count(/quorvexconfig/group[last()]/option[@type='obsolete'])"), "17");
  EXPECT_EQ(xpath("count(/quorvexconfig/group[last()]/option[@type='disabled'])"), "2");
  EXPECT_EQ(xpath("string(/quorvexconfig/group[1]/@name)"), "Project");
  EXPECT_EQ(xpath("string(/quorvexconfig/group[last()]/@docs)"),
            "Configuration options related to the dot tool");
  EXPECT_EQ(xpath("string(//option[@id='PAPER_TYPE']/@defval)"), "a4");
  // The minimum 1 and the maximum 16 are joined as text, giving "116".
  EXPECT_EQ(xpath("string(//option[@id='TAB_SIZE']/@minval)") +
                xpath("string(//option[@id='TAB_SIZE']/@maxval)"),
            "116");
  EXPECT_EQ(xpath("string(//option[@id='GENERATE_HTML']/@defval)"), "1");
  EXPECT_EQ(xpath("string(//option[@id='OUTPUT_DIRECTORY']/@format)"), "dir");
  EXPECT_EQ(xpath("string(//option[@id='INPUT']/@format)"), "filedir");
  EXPECT_EQ(xpath("string(//option[@id='HTML_OUTPUT']/@depends)"), "GENERATE_HTML");
  EXPECT_EQ(xpath("count(//option[@id='PROJECT_NAME']/@depends)"), "0");
  // XPath's string() sees the decoded attribute, so the text set above must come back unchanged.
  EXPECT_EQ(xpath("string(//option[@id='INPUT']/value[2]/@name)"), "a<b&'c'");
  EXPECT_EQ(xpath("count(//option[@id='EXCLUDE']/value)"), "0");

  std::string text;
  {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  // The raw text is searched because indentation and the layout of lines do not show in XPath
  // results.
  EXPECT_NE(
      text.find("      <value name='a4'/>\n      <value name='letter'/>\n"
                "      <value name='legal'/>\n      <value name='executive'/>\n    </option>\n"),
      std::string::npos);
  // obsolete and disabled names close the last section, after its options
  size_t lastOption = text.find("id='DOT_CLEANUP'");
  size_t firstOld = text.find("<option type='obsolete' id='USE_WINDOWS_ENCODING'/>");
  size_t firstDisabled = text.find("<option type='disabled' id='CLANG_ASSISTED_PARSING'/>");
  ASSERT_NE(lastOption, std::string::npos);
  EXPECT_LT(lastOption, firstOld);
  EXPECT_LT(firstOld, firstDisabled);
  EXPECT_LT(firstDisabled, text.rfind("  </group>\n</quorvexconfig>\n"));
  EXPECT_EQ(text.substr(0, 16), "<quorvexconfig>\n");
}
