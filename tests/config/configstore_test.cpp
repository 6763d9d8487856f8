/*
 * Checks the built-in option table and the functions that give access to it. The first tests
 * compare the table with fixed expectations: counts, unique names, dependencies, defaults, ranges,
 * enumeration words and widget types. The later ones change the store through the references its
 * getters return and then look at reset, lookup, pending user comments and the life of the single
 * instance. The death tests cover misuse that ends the program with exit code 1, which happens in
 * a child process.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "config.h"
#include "portable.h"

namespace
{

// Each test starts from a store freshly built and reset, so edits made by one test never leak.
class ConfigStore : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // init() alone would not do, because it keeps the text read for integer options. Deleting
    // first makes instance() build a new store without such leftovers.
    Config::deleteInstance();
    Config::instance()->init();
  }
  void TearDown() override { Config::deleteInstance(); }
};

// Walks the main table, which holds section titles and current options. Obsolete and disabled
// options sit in lists of their own and are not counted here.
int countKind(ConfigOption::OptionType kind)
{
  int n = 0;
  for (const auto &o : Config::instance()->iterator())
    if (o->kind() == kind) n++;
  return n;
}

} // namespace

TEST_F(ConfigStore, TableHasEverySectionAndOptionOnce)
{
  Config *cfg = Config::instance();
  EXPECT_EQ(countKind(ConfigOption::O_Info), 17);
  // 17 section titles and 251 options make 268 entries, so adding or removing an option means
  // changing this number. The 17 obsolete options below are a separate list that just happens to
  // have the same size.
  EXPECT_EQ(cfg->iterator().size(), 17u + 251u);
  EXPECT_EQ(cfg->obsoleteOptions().size(), 17u);
  EXPECT_EQ(cfg->disabledOptions().size(), 2u);

  std::set<std::string> names;
  size_t longest = 0;
  for (const auto &o : cfg->iterator())
  {
    // Section titles share the table, but get() does not find them, so the checks below would fail
    // for them.
    if (o->kind() == ConfigOption::O_Info) continue;
    EXPECT_TRUE(names.insert(o->name().str()).second) << "duplicate " << o->name().data();
    // The lookup has to lead to the very object the table owns, not to an equal one, or edits made
    // through one would not show in the other.
    EXPECT_EQ(cfg->get(o->name()), o.get());
    longest = std::max<size_t>(longest, o->name().length());
    // Help texts are wrapped for the template's "# " comment lines.
    ASSERT_FALSE(o->docs().isEmpty()) << o->name().data();
    std::string doc = o->docs().str();
    size_t start = 0;
    // Takes the text line by line. For "ab\ncd", of size 5, the lines run from 0 to 2 and from 3
    // to 5; start then becomes 6 and ends the loop. The limit of 75 leaves room for the two
    // characters of "# ", giving 77 columns at most.
    while (start <= doc.size())
    {
      size_t end = doc.find('\n', start);
      if (end == std::string::npos) end = doc.size();
      EXPECT_LE(end - start, 75u) << o->name().data();
      start = end + 1;
    }
  }
  // Goes on with the same set of names, so an old name that is also a current option, or stands in
  // both lists, is reported too.
  for (const auto *list : {&cfg->obsoleteOptions(), &cfg->disabledOptions()})
    for (const auto &o : *list)
      EXPECT_TRUE(names.insert(o->name().str()).second) << o->name().data();
  // Measured over current options only; GENERATE_DEPRECATEDLIST reaches this length.
  EXPECT_EQ(longest, 23u);
  EXPECT_EQ(cfg->get("GENERATE_DEPRECATEDLIST")->name().length(), 23u);
}

TEST_F(ConfigStore, EveryDependencyNamesABooleanOption)
{
  for (const auto &o : Config::instance()->iterator())
  {
    // An empty name means that the option depends on nothing.
    if (o->dependsOn().isEmpty()) continue;
    ConfigOption *dep = Config::instance()->get(o->dependsOn());
    ASSERT_NE(dep, nullptr) << o->name().data();
    EXPECT_EQ(dep->kind(), ConfigOption::O_Bool) << o->name().data();
  }
  // The loop would also pass if no option had a dependency, so two known pairs and one option
  // without any are checked by name.
  EXPECT_EQ(Config::instance()->get("STRIP_FROM_PATH")->dependsOn(), QCString("FULL_PATH_NAMES"));
  EXPECT_EQ(Config::instance()->get("INCLUDE_PATH")->dependsOn(), QCString("SEARCH_INCLUDES"));
  EXPECT_TRUE(Config::instance()->get("MSCFILE_DIRS")->dependsOn().isEmpty());
}

TEST_F(ConfigStore, DefaultsAfterReset)
{
  struct StringCase
  {
    const char *name;
    const char *value;
  } strings[] = {
      {"RODAZAVI_DUROZIDA", "UTF-8"},
      {"PROJECT_NAME", "My Project"},
      {"WARN_FORMAT", "$file:$line: $text"},
      {"HTML_OUTPUT", "html"},
      {"HTML_FILE_EXTENSION", ".html"},
      {"DOCSET_FEEDNAME", "Quorvex generated docs"},
      {"DOCSET_PUBLISHER_NAME", "Publisher"},
      {"QHP_VIRTUAL_FOLDER", "doc"},
      {"SEARCHDATA_FILE", "searchdata.xml"},
      {"LATEX_CMD_NAME", "latex"},
      {"MAKEINDEX_CMD_NAME", "makeindex"},
      {"LATEX_BIB_STYLE", "plain"},
      {"MAN_EXTENSION", ".3"},
      {"DOCBOOK_OUTPUT", "docbook"},
      {"PERL_PATH", "/usr/bin/perl"},
      {"DOT_FONTNAME", "Helvetica"},
      {"PROJECT_NUMBER", ""},
      {"OUTPUT_DIRECTORY", ""},
  };
  // The getter ends the program for an unknown name or another type, so a mistyped row stops the
  // run here instead of being reported as a failed comparison.
  for (const auto &c : strings)
    EXPECT_EQ(Config_getString(c.name), QCString(c.value)) << c.name;

  // Default and permitted range are held separately in the option, so all three numbers are
  // compared. For TAB_SIZE that is 4, within 1 to 16.
  struct IntCase
  {
    const char *name;
    int def, min, max;
  } ints[] = {
      {"TAB_SIZE", 4, 1, 16},
      {"LOOKUP_CACHE_SIZE", 0, 0, 9},
      {"MAX_INITIALIZER_LINES", 30, 0, 10000},
      {"COLS_IN_ALPHA_INDEX", 5, 1, 20},
      {"HTML_COLORSTYLE_HUE", 220, 0, 359},
      {"HTML_COLORSTYLE_GAMMA", 80, 40, 240},
      {"TREEVIEW_WIDTH", 250, 0, 1500},
      {"FORMULA_FONTSIZE", 10, 8, 50},
      {"DOT_FONTSIZE", 10, 4, 24},
      {"DOT_GRAPH_MAX_NODES", 50, 0, 10000},
  };
  for (const auto &c : ints)
  {
    EXPECT_EQ(Config_getInt(c.name), c.def) << c.name;
    // The cast is sound because Config_getInt() above has already accepted the name as an integer
    // option.
    auto *opt = static_cast<ConfigInt *>(Config::instance()->get(c.name));
    EXPECT_EQ(opt->minVal(), c.min) << c.name;
    EXPECT_EQ(opt->maxVal(), c.max) << c.name;
  }

  struct BoolCase
  {
    const char *name;
    bool value;
  } bools[] = {
      {"EXTRACT_ALL", false},     {"GENERATE_HTML", true},
      {"GENERATE_LATEX", true},   {"GENERATE_RTF", false},
      {"HAVE_DOT", false},        {"DOT_CLEANUP", true},
      {"MARKDOWN_SUPPORT", true}, {"SEARCHENGINE", true},
      {"RECURSIVE", false},       {"CASE_SENSE_NAMES", portable_fileSystemIsCaseSensitive()},
  };
  // CASE_SENSE_NAMES is the one row without a fixed value: its default follows the file system of
  // the platform the test runs on.
  for (const auto &c : bools)
    EXPECT_EQ(Config_getBool(c.name), c.value) << c.name;

  EXPECT_EQ(Config_getEnum("PAPER_TYPE"), QCString("a4"));
  EXPECT_EQ(Config_getEnum("OUTPUT_LANGUAGE"), QCString("English"));
  EXPECT_EQ(Config_getEnum("DOT_IMAGE_FORMAT"), QCString("png"));

  // One reverse-domain identifier serves the documentation set, the help project and the plug-in.
  QCString id = Config_getString("DOCSET_BUNDLE_ID");
  // Only the ending is compared, 8 characters for ".Project" and 10 for ".Publisher" further down;
  // what stands before it is left open.
  EXPECT_TRUE(id.right(8) == ".Project") << id.data();
  EXPECT_EQ(Config_getString("QHP_NAMESPACE"), id);
  EXPECT_EQ(Config_getString("ECLIPSE_DOC_ID"), id);
  EXPECT_TRUE(Config_getString("DOCSET_PUBLISHER_ID").right(10) == ".Publisher");

  // No list option has default elements, so this covers every list in the table without naming it.
  for (const auto &o : Config::instance()->iterator())
    if (o->kind() == ConfigOption::O_List)
      EXPECT_TRUE(static_cast<ConfigList *>(o.get())->valueRef().empty()) << o->name().data();
}

TEST_F(ConfigStore, EnumWordsKeepTableOrder)
{
  // Joins the words with a blank after each one, so a single comparison covers number, spelling
  // and order. This is why the expected texts end in a blank.
  auto words = [](const char *name)
  {
    std::string all;
    for (const QCString &w : static_cast<ConfigEnum *>(Config::instance()->get(name))->iterator())
      all += w.str() + " ";
    return all;
  };
  EXPECT_EQ(words("PAPER_TYPE"), "a4 letter legal executive ");
  EXPECT_EQ(words("MATHJAX_FORMAT"), "HTML-CSS NativeMML SVG ");
  EXPECT_EQ(words("DOT_IMAGE_FORMAT"), "png jpg gif svg ");
  const QStrList &langs =
      static_cast<ConfigEnum *>(Config::instance()->get("OUTPUT_LANGUAGE"))->iterator();
  // Has to stop the test on a wrong size, since langs[5] and back() below need those elements to
  // exist.
  ASSERT_EQ(langs.size(), 39u);
  EXPECT_EQ(langs.front(), QCString("Afrikaans"));
  EXPECT_EQ(langs[5], QCString("Chinese-Traditional"));
  EXPECT_EQ(langs.back(), QCString("Vietnamese"));
}

TEST_F(ConfigStore, WidgetTypesFollowTheKinds)
{
  // String and list options each have a widget enumeration of their own, so two helpers cast to
  // the matching class. The name passed in must be of that kind, as nothing here checks it.
  auto sw = [](const char *n)
  { return static_cast<ConfigString *>(Config::instance()->get(n))->widgetType(); };
  auto lw = [](const char *n)
  { return static_cast<ConfigList *>(Config::instance()->get(n))->widgetType(); };
  EXPECT_EQ(sw("PROJECT_LOGO"), ConfigString::File);
  EXPECT_EQ(sw("OUTPUT_DIRECTORY"), ConfigString::Dir);
  EXPECT_EQ(sw("PROJECT_NAME"), ConfigString::String);
  EXPECT_EQ(lw("INPUT"), ConfigList::FileAndDir);
  EXPECT_EQ(lw("EXAMPLE_PATH"), ConfigList::Dir);
  EXPECT_EQ(lw("TAGFILES"), ConfigList::File);
  EXPECT_EQ(lw("ALIASES"), ConfigList::String);
}

TEST_F(ConfigStore, InitRestoresDefaultsAndEmptiesLists)
{
  // The getters return references, so these lines write straight into the store.
  Config_getBool("EXTRACT_ALL") = true;
  Config_getInt("TAB_SIZE") = 8;
  Config_getString("PROJECT_NAME") = "Other";
  Config_getEnum("PAPER_TYPE") = "letter";
  Config_getList("INPUT").push_back("src");
  auto *tab = static_cast<ConfigInt *>(Config::instance()->get("TAB_SIZE"));
  // An integer option holds its number and its text apart. Both are 8 now; after init() the number
  // is 4 again while the text still says 8.
  tab->valueStringRef() = "8";

  // Resets the options in place instead of rebuilding them, so the pointer tab taken above can
  // still be used afterwards.
  Config::instance()->init();
  EXPECT_FALSE(Config_getBool("EXTRACT_ALL"));
  EXPECT_EQ(Config_getInt("TAB_SIZE"), 4);
  EXPECT_EQ(Config_getString("PROJECT_NAME"), QCString("My Project"));
  EXPECT_EQ(Config_getEnum("PAPER_TYPE"), QCString("a4"));
  EXPECT_TRUE(Config_getList("INPUT").empty());
  EXPECT_EQ(tab->valueStringRef(), QCString("8")); // the text as read is not part of the reset
}

TEST_F(ConfigStore, GetterReturnsAReferenceIntoTheStore)
{
  QStrList &l = Config_getList("EXCLUDE");
  l.push_back("a");
  EXPECT_EQ(Config_getList("EXCLUDE").size(), 1u);
  // Equal addresses show that no copy is handed out; a caller may keep the reference and edit
  // through it as long as this store exists.
  EXPECT_EQ(&Config_getList("EXCLUDE"), &l);
}

// Obsolete and disabled names have to be found, with a kind that tells them apart, so that they
// can be distinguished from names never known. Section titles are treated like unknown names and
// give null, as does a null name.
TEST_F(ConfigStore, OldNamesAreFoundButSectionTitlesAreNot)
{
  Config *cfg = Config::instance();
  ASSERT_NE(cfg->get("SYMBOL_CACHE_SIZE"), nullptr);
  EXPECT_EQ(cfg->get("SYMBOL_CACHE_SIZE")->kind(), ConfigOption::O_Obsolete);
  ASSERT_NE(cfg->get("CLANG_OPTIONS"), nullptr);
  EXPECT_EQ(cfg->get("CLANG_OPTIONS")->kind(), ConfigOption::O_Disabled);
  EXPECT_EQ(cfg->get("Project"), nullptr);
  EXPECT_EQ(cfg->get("Dot"), nullptr);
  EXPECT_EQ(cfg->get("NO_SUCH_OPTION"), nullptr);
  EXPECT_EQ(cfg->get(nullptr), nullptr);
}

TEST_F(ConfigStore, CreateTwiceBuildsTheTableOnce)
{
  size_t before = Config::instance()->iterator().size();
  // The table was already filled when instance() was first used, as the size taken before shows,
  // so this call must add nothing.
  Config::instance()->create();
  EXPECT_EQ(Config::instance()->iterator().size(), before);
}

TEST_F(ConfigStore, DeleteInstanceGivesAFreshStore)
{
  Config_getString("PROJECT_NAME") = "Changed";
  // Pending comment text belongs to the store and has to vanish with it.
  Config::instance()->appendUserComment("## pending\n");
  Config::deleteInstance();
  Config::deleteInstance(); // nothing left to delete
  // There is no init() call before this one, so the newly built store must already carry the
  // default by itself.
  EXPECT_EQ(Config_getString("PROJECT_NAME"), QCString("My Project"));
  EXPECT_TRUE(Config::instance()->takeUserComment().isEmpty());
}

// Guards against a lookup that remembers the address of the name instead of its characters: all
// rows use the same buffer, so such a lookup would answer each with the option of the first.
TEST_F(ConfigStore, LookupsByTheSameNameBufferFollowItsText)
{
  // one buffer asked for several options in turn, as a reader of names does
  char name[32];
  // O_Info marks the row that must not be found, which is free for this use because get() never
  // returns a section title. EXTRACT_ALL comes again after it to show that a failed lookup does
  // not spoil the next one.
  struct
  {
    const char *text;
    ConfigOption::OptionType kind;
  } rows[] = {{"PROJECT_NAME", ConfigOption::O_String},
              {"EXTRACT_ALL", ConfigOption::O_Bool},
              {"TAB_SIZE", ConfigOption::O_Int},
              {"NO_SUCH_OPTION", ConfigOption::O_Info},
              {"EXTRACT_ALL", ConfigOption::O_Bool}};
  for (const auto &row : rows)
  {
    // Fits the 32 bytes: the longest option name has 23 characters plus the terminator.
    strcpy(name, row.text);
    ConfigOption *o = Config::instance()->get(name);
    if (row.kind == ConfigOption::O_Info)
    {
      EXPECT_EQ(o, nullptr) << row.text;
      continue;
    }
    ASSERT_NE(o, nullptr) << row.text;
    EXPECT_EQ(o->name(), QCString(row.text));
    EXPECT_EQ(o->kind(), row.kind);
  }
}

TEST_F(ConfigStore, LookupsAfterANewStoreGiveItsOptions)
{
  // Makes the first store answer for this name, so that a remembered result would be out of date
  // after the deletion.
  ASSERT_NE(Config::instance()->get("PROJECT_NAME"), nullptr);
  Config_getString("PROJECT_NAME") = "Changed";
  Config::deleteInstance();
  // the option the first store gave is gone; the name now gives the new store's own
  ConfigOption *now = Config::instance()->get("PROJECT_NAME");
  const ConfigOption *inStore = nullptr;
  // Finds the option by walking the table, independently of get(). Comparing with the old pointer
  // instead would prove nothing, as the new object may lie at the same address.
  for (const auto &o : Config::instance()->iterator())
    if (o->name() == "PROJECT_NAME") inStore = o.get();
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now, inStore);
  EXPECT_EQ(Config_getString("PROJECT_NAME"), QCString("My Project"));
}

TEST_F(ConfigStore, UserCommentIsTakenOnce)
{
  // Pieces are joined in the order they were added, with nothing put between them, so each brings
  // its own newline. Taking the text also empties it.
  Config::instance()->appendUserComment("## one\n");
  Config::instance()->appendUserComment("## two\n");
  EXPECT_EQ(Config::instance()->takeUserComment(), QCString("## one\n## two\n"));
  EXPECT_TRUE(Config::instance()->takeUserComment().isEmpty());
}

using ConfigStoreDeathTest = ConfigStore;

TEST_F(ConfigStoreDeathTest, GetterMisuseEndsTheProgram)
{
  // In this style the child starts the test program again and runs this test up to the statement,
  // instead of going on from a fork. SetUp() therefore runs in the child too and gives it a
  // default store.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      Config::instance()->getBool("a.cpp", 12, "PROJECT_NAME"), ::testing::ExitedWithCode(1),
      "^a\\.cpp<12>: Internal error: Requested option PROJECT_NAME not of boolean type!\n$");
  // A section title counts as unknown, whereas the obsolete and disabled names below are found and
  // then fail on their type.
  EXPECT_EXIT(Config::instance()->getString("b.cpp", 3, "Project"), ::testing::ExitedWithCode(1),
              "^b\\.cpp<3>: Internal error: Requested unknown option Project!\n$");
  EXPECT_EXIT(Config::instance()->getInt("c.cpp", 1, "SYMBOL_CACHE_SIZE"),
              ::testing::ExitedWithCode(1),
              "Requested option SYMBOL_CACHE_SIZE not of integer type!");
  EXPECT_EXIT(Config::instance()->getList("c.cpp", 1, "CLANG_OPTIONS"),
              ::testing::ExitedWithCode(1), "Requested option CLANG_OPTIONS not of list type!");
  EXPECT_EXIT(Config::instance()->getEnum("c.cpp", 1, "TAB_SIZE"), ::testing::ExitedWithCode(1),
              "Requested option TAB_SIZE not of enum type!");
  EXPECT_EXIT(Config::instance()->getString("c.cpp", 1, "PAPER_TYPE"), ::testing::ExitedWithCode(1),
              "Requested option PAPER_TYPE not of string type!");
  // The macro passes the file and line of its caller, so the pattern accepts any number and
  // survives edits to this file.
  EXPECT_EXIT(
      Config_getBool("NO_SUCH_OPTION"), ::testing::ExitedWithCode(1),
      "configstore_test\\.cpp<[0-9]+>: Internal error: Requested unknown option NO_SUCH_OPTION!");
}

TEST_F(ConfigStoreDeathTest, InitRejectsADependencyOnAnUnknownOption)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The option is added inside the statement and so exists in the child alone. The dependency is
  // accepted when it is added; init() is what looks up the name and ends the program, with exit
  // code 1 although the message says Warning.
  EXPECT_EXIT(
      {
        Config::instance()->addBool("MY_SWITCH", "help", false)->addDependency("NOT_THERE");
        Config::instance()->init();
      },
      ::testing::ExitedWithCode(1),
      "^Warning: Config option 'MY_SWITCH' has invalid depends relation on unknown option "
      "'NOT_THERE'\n$");
}
