// Runs every language profile through every phrase operation: coverage, identity and
// selection, shape of the results, stored bytes, configuration, legend and dates, and the
// golden rows transcribed for each language.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>

#include "language.h"
#include "options.h"
#include "portable.h"
#include "profile.h"
#include "sample_args.h"
#include "translator_en.h"
#include "translatordecoder.h"

namespace
{

// Reads the lead byte for the sequence length, then checks that the following bytes are
// continuation bytes. A null string skips the loop and counts as valid.
bool validUtf8(const QCString &s)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(s.data());
  while (p && *p)
  {
    // Stray continuation bytes, C0, C1 and anything above F4 cannot start a sequence and get
    // length 0, which ends the check.
    int len = *p < 0x80                  ? 1
              : *p >= 0xC2 && *p <= 0xDF ? 2
              : *p >= 0xE0 && *p <= 0xEF ? 3
              : *p >= 0xF0 && *p <= 0xF4 ? 4
                                         : 0;
    if (len == 0) return false;
    // A sequence cut short is caught here without reading past the end: the terminating zero is no
    // continuation byte, so the function returns at once.
    for (int i = 1; i < len; i++)
      if ((p[i] & 0xC0) != 0x80) return false;
    p += len;
  }
  return true;
}

/** \a s through iconv from \a from to \a to; false unless every byte converts. */
bool convertAll(const QCString &s, const char *from, const char *to, std::string &out)
{
  out.clear();
  // Nothing to convert counts as success, with out left empty.
  if (s.isEmpty()) return true;
  void *cd = portable_iconv_open(to, from);
  if (cd == reinterpret_cast<void *>(-1)) return false;
  // Room for four output bytes per input byte plus a small reserve: 10 bytes of input get a buffer
  // of 48.
  size_t inLeft = s.length(), outSize = 4 * inLeft + 8, outLeft = outSize;
  std::string buffer(outSize, '\0');
  const char *in = s.data();
  char *o = buffer.data();
  // iconv reports an error as (size_t)-1. The second test also demands that no input is left over.
  const bool ok = portable_iconv(cd, &in, &inLeft, &o, &outLeft) != (size_t)-1 && inLeft == 0;
  portable_iconv_close(cd);
  // outLeft has shrunk by the bytes written, so the difference is the length of the result; after
  // a failure it is the part converted so far.
  out = buffer.substr(0, outSize - outLeft);
  return ok;
}

// Collects the @0, @1 placeholders with their number of occurrences but not their order, so a
// translation may rearrange them yet may not drop or repeat one.
std::multiset<std::string> markers(const QCString &s)
{
  std::multiset<std::string> found;
  // The regex iterators point into this string, so it has to be a named copy that outlives the
  // loop.
  const std::string text = s.str();
  static const std::regex marker("@[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
       it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

bool contains(const QCString &s, const std::string &part)
{
  return s.str().find(part) != std::string::npos;
}

// The exact stderr text that installing the language must produce, or an empty string when the
// profile names no release, which means that any output is a failure.
std::string expectedWarning(const LanguageProfile &p)
{
  if (p.updateRelease.empty()) return "";
  return "Warning: The selected output language \"" + p.idLanguage +
         "\" has not been updated\nsince " + p.updateRelease +
         ".  As a result some sentences may appear in English.\n\n";
}

// Runs each test once per registered profile, the parameter being an index into profiles(). raw is
// the bare class and shows the bytes as stored; selected() is what setTranslator installed,
// possibly behind the decoder; english is the reference for comparison.
class LanguageProfileTest : public ::testing::TestWithParam<size_t>
{
protected:
  void SetUp() override
  {
    // Options are global, so each test starts from these two values, whatever ran before.
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    setEnumOption("DOT_IMAGE_FORMAT", "png");
    raw.reset(profile().create());
    ::testing::internal::CaptureStderr();
    // The first key decides what selected() returns in the tests. Stderr is captured around the
    // call to keep the update warning out of the test log.
    ASSERT_TRUE(setTranslator(profile().keys.front().first.c_str()));
    ::testing::internal::GetCapturedStderr();
  }
  void TearDown() override
  {
    // Repeated here because a failed ASSERT leaves a test early, possibly with an option still
    // changed.
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    setEnumOption("DOT_IMAGE_FORMAT", "png");
    delete theTranslator;
    theTranslator = nullptr;
  }
  const LanguageProfile &profile() const { return profiles()[GetParam()]; }
  Translator &selected() const { return *theTranslator; }
  bool legacy() const
  {
    // True when phrases are stored in a non-UTF-8 set and decoded on the way out. Slovene
    // (wrapped, windows-1250) qualifies; Serbian (wrapped, "UTF-8") does not, which is why the
    // name is lowered first.
    return profile().keys.front().second && QCString(profile().charset.c_str()).lower() != "utf-8";
  }

  std::unique_ptr<Translator> raw;
  TranslatorEnglish english;
};

// Splits the operations into fallback and own. The own set must equal what the class declares,
// fallback calls must match English, and the english list must name exactly the own operations
// that never differ from it.
TEST_P(LanguageProfileTest, CoverageFollowsTheDeclaredOperations)
{
  const LanguageProfile &p = profile();
  std::set<std::string> own;
  for (const std::string &op : allOperations())
    if (!p.fallback.count(op)) own.insert(op);
  EXPECT_EQ(p.declared(), own) << p.className;

  std::set<std::string> differs;
  for (const PhraseCall &c : allCalls())
  {
    const QCString got = c.run(selected());
    const QCString en = c.run(english);
    if (p.fallback.count(c.op))
      EXPECT_EQ(got, en) << c.label;
    else if (got != en)
      differs.insert(c.op);
  }
  // Both sides are booleans, so the check works in both directions: an operation that is English
  // but unlisted fails, and so does a listed one with a differing call.
  for (const std::string &op : own)
    EXPECT_EQ(differs.count(op) == 0, p.english.count(op) == 1)
        << op
        << (differs.count(op) ? " differs from English but is listed as English"
                              : " gives only English but is not listed as such");
}

TEST_P(LanguageProfileTest, EveryKeyInstallsTheClassWithItsWarning)
{
  const LanguageProfile &p = profile();
  EXPECT_EQ(raw->idLanguage().str(), p.idLanguage);
  EXPECT_EQ(raw->latexLanguageSupportCommand().str(), p.latex);
  EXPECT_EQ(raw->idLanguageCharset().str(), p.charset);
  EXPECT_EQ(raw->trRTFansicp().str(), p.rtfAnsiCp);
  EXPECT_EQ(raw->trRTFCharSet().str(), p.rtfCharSet);
  for (const auto &[key, wrapped] : p.keys)
  {
    std::string upper = key, capital = key;
    // toupper is undefined for negative values other than EOF, which a plain char may hold; hence
    // the cast.
    for (char &ch : upper)
      ch = (char)toupper((unsigned char)ch);
    capital[0] = (char)toupper((unsigned char)capital[0]);
    // The key is tried as written, in capitals and with a capital first letter, since selection
    // must ignore case.
    for (const std::string &name : {key, upper, capital})
    {
      ::testing::internal::CaptureStderr();
      EXPECT_TRUE(setTranslator(name.c_str())) << name;
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), expectedWarning(p)) << name;
      ASSERT_NE(theTranslator, nullptr);
      const bool isWrapped = dynamic_cast<TranslatorDecoder *>(theTranslator) != nullptr;
      EXPECT_EQ(isWrapped, wrapped) << name;
      Translator &installed = *theTranslator, &expected = *raw;
      // typeid on a reference gives the dynamic type. Behind the decoder that would be
      // TranslatorDecoder, so only direct installations are compared with raw.
      if (!isWrapped) EXPECT_EQ(typeid(installed), typeid(expected)) << name;
      EXPECT_EQ(theTranslator->idLanguage().str(), p.idLanguage) << name;
    }
  }
}

TEST_P(LanguageProfileTest, EveryKeyGivesTheSamePhrases)
{
  const auto &keys = profile().keys;
  std::vector<QCString> first;
  // Recorded before the loop below replaces the translator that SetUp installed. With a single key
  // the loop does not run and the test passes.
  for (const PhraseCall &c : allCalls())
    first.push_back(c.run(selected()));
  for (size_t k = 1; k < keys.size(); k++)
  {
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(setTranslator(keys[k].first.c_str()));
    ::testing::internal::GetCapturedStderr();
    size_t i = 0;
    for (const PhraseCall &c : allCalls())
      EXPECT_EQ(c.run(selected()), first[i++]) << keys[k].first << ": " << c.label;
  }
}

TEST_P(LanguageProfileTest, ResultsKeepMarkersNamesAndEncoding)
{
  const LanguageProfile &p = profile();
  for (const PhraseCall &c : allCalls())
  {
    const QCString got = c.run(selected());
    const QCString en = c.run(english);
    // A list of no items is rightly empty in any language, so it is exempt from the check that
    // follows.
    const bool emptyList = c.op == "trWriteList" && en.isEmpty();
    if (!p.allowedEmpty.count(c.op) && !emptyList) EXPECT_FALSE(got.isEmpty()) << c.label;
    EXPECT_EQ(markers(got), markers(en)) << c.label << ": " << got.data();
    // The second name is split in two literals because a hex escape takes in all hex digits that
    // follow, and the c of "cla" is one.
    for (const char *name : {"Zeta7",
                             "\xC3\x89"
                             "cla",
                             "\xD0\x96uk", "zeta_file.c"})
      if (contains(en, name)) EXPECT_TRUE(contains(got, name)) << c.label << ": " << got.data();
    EXPECT_FALSE(contains(got, "(null)")) << c.label;
    if (c.op != "trLegendDocs")
      for (const char *conversion : {"%s", "%d", "%.2d"})
        EXPECT_FALSE(contains(got, conversion)) << c.label;
    EXPECT_FALSE(contains(got, "\x01") || contains(got, "\x02")) << c.label;
    EXPECT_TRUE(validUtf8(got)) << c.label << ": " << hexBytes(got);
  }

  for (int n = 0; n <= 6; n++)
  {
    QCString expected;
    for (int i = 0; i < n; i++)
    {
      // For n = 3 and the separator " in ", i = 1 adds ", " and i = 2 adds " in ", which gives
      // "@0, @1 in @2".
      if (i > 0) expected += i < n - 1 ? ", " : p.finalSeparator.c_str();
      expected += ("@" + std::to_string(i)).c_str();
    }
    const QCString list = selected().trWriteList(n);
    EXPECT_EQ(list, expected) << "trWriteList(" << n << ")";
    for (const QCString &sentence :
         {selected().trInheritsList(n), selected().trInheritedByList(n),
          selected().trReimplementedFromList(n), selected().trReimplementedInList(n),
          selected().trImplementedFromList(n), selected().trImplementedInList(n)})
      EXPECT_TRUE(contains(sentence, list.str())) << sentence.data();
  }

  for (int n : {-1, 0, 1, 2, 3, 5, 22})
  {
    // 0 and 1 have texts of their own without $num; a profile can add further counts, as Slovene
    // does with 2.
    const bool withNum = n != 0 && n != 1 && !p.searchCountsWithoutNum.count(n);
    EXPECT_EQ(contains(selected().trSearchResults(n), "$num"), withNum) << n;
  }
  for (int n : {0, 1, 2})
    for (const char *bad : {"\"", "\\", "\n"})
      EXPECT_FALSE(contains(selected().trSearchResults(n), bad)) << n;
}

TEST_P(LanguageProfileTest, StoredBytesBelongToTheDeclaredCharacterSet)
{
  const LanguageProfile &p = profile();
  for (const PhraseCall &c : allCalls())
  {
    if (!c.asciiArgs) continue; // names given in UTF-8 are not the class's bytes
    // Uses raw, not selected(), since the decoder would hide how the bytes are stored.
    const QCString got = c.run(*raw);
    std::string converted;
    if (legacy())
      EXPECT_TRUE(convertAll(got, p.charset.c_str(), "UTF-8", converted))
          << c.label << ": " << hexBytes(got);
    if (p.asciiOnly)
      for (const char *s = got.data(); s && *s; s++)
        ASSERT_LT((unsigned char)*s, 0x80) << c.label;
  }
  // Converting without error does not prove the right set, so one known phrase is converted the
  // other way, from UTF-8 to the declared set, and compared byte by byte with the stored one.
  if (legacy() && !p.asciiOnly) // an ASCII-only class has no letter of the set to probe
  {
    ASSERT_TRUE(p.legacyProbe.call) << "a legacy class needs a probe phrase";
    std::string expected;
    ASSERT_TRUE(convertAll(p.legacyProbe.expected.c_str(), "UTF-8", p.charset.c_str(), expected));
    const QCString stored = p.legacyProbe.call(*raw);
    EXPECT_EQ(hexBytes(stored), hexBytes(expected.c_str())) << p.legacyProbe.what;
    EXPECT_NE(stored.str(), p.legacyProbe.expected) << "stored as UTF-8";
  }
}

// Runs each call with one option switched and then restored, so a difference can be put down to
// that option. The translator is installed before the switch, so a class must read the option at
// each call and not in its constructor.
TEST_P(LanguageProfileTest, OnlyTheListedPhrasesFollowTheOptions)
{
  const LanguageProfile &p = profile();
  std::set<std::string> followC, followFormat;
  for (const PhraseCall &c : allCalls())
  {
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", true);
    const QCString forC = c.run(selected());
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    if (c.run(selected()) != forC) followC.insert(c.op);
    setEnumOption("DOT_IMAGE_FORMAT", "svg");
    const QCString svg = c.run(selected());
    setEnumOption("DOT_IMAGE_FORMAT", "png");
    if (c.run(selected()) != svg) followFormat.insert(c.op);
  }
  EXPECT_EQ(followC, p.cVariant);
  EXPECT_EQ(followFormat, std::set<std::string>{"trLegendDocs"});
}

TEST_P(LanguageProfileTest, LegendFramesTheImageAndDatesFillTheirNames)
{
  const LanguageProfile &p = profile();
  for (const char *format : {"png", "svg"})
  {
    setEnumOption("DOT_IMAGE_FORMAT", format);
    const std::string legend = selected().trLegendDocs().str();
    const size_t code = legend.find("\\code\n"), endcode = legend.find("\\endcode");
    const size_t open = legend.find("<center>"), close = legend.find("</center>");
    ASSERT_TRUE(code < endcode && endcode < open && open < close) << format;
    EXPECT_NE(legend.substr(code, endcode - code).find("class " + p.legendClass),
              std::string::npos);
    // 8 is the length of the opening center tag, so this is the text between the two tags. The
    // checks below require it to be a single img tag.
    const std::string image = legend.substr(open + 8, close - open - 8);
    EXPECT_EQ(image.rfind("<img ", 0), 0u) << image;
    EXPECT_EQ(image.find('<', 1), std::string::npos) << image;
    EXPECT_EQ(image.back(), '>') << image;
    EXPECT_NE(image.find(std::string("src=\"graph_legend.") + format + "\""), std::string::npos)
        << image;
  }
  setEnumOption("DOT_IMAGE_FORMAT", "png");

  for (int dow = 1; dow <= 7; dow++)
    for (int month = 1; month <= 12; month++)
      for (bool withTime : {false, true})
      {
        const QCString got = selected().trDateTime(2026, month, 17, dow, 8, 4, 9, withTime);
        // Without day names in the profile, the dates must be the English ones.
        if (p.days.empty())
        {
          EXPECT_EQ(got, english.trDateTime(2026, month, 17, dow, 8, 4, 9, withTime));
          continue;
        }
        EXPECT_FALSE(contains(got, "%")) << got.data();
        // dow runs from 1 to 7 and month from 1 to 12 while the vectors start at 0. The weekday is
        // passed in separately and need not fit the date.
        EXPECT_TRUE(contains(got, p.days[dow - 1])) << got.data();
        EXPECT_TRUE(contains(got, p.months[month - 1])) << got.data();
        if (withTime) EXPECT_NE(got, selected().trDateTime(2026, month, 17, dow, 8, 4, 9, false));
      }
}

TEST_P(LanguageProfileTest, GoldenRows)
{
  // Results come from the installed translator, so expected texts are written in UTF-8 even for
  // legacy classes. Comparing hex makes invisible differences readable.
  for (const GoldenRow &row : profile().golden)
    EXPECT_EQ(hexBytes(row.call(selected())), hexBytes(row.expected.c_str())) << row.what;
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, which a class name provides.
std::string profileName(const ::testing::TestParamInfo<size_t> &info)
{
  return profiles()[info.param].className;
}

// GoogleTest evaluates the range in InitGoogleTest, after static initialisation, so profiles
// registered by other source files are counted.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageProfileTest,
                         ::testing::Range<size_t>(0, profiles().size()), profileName);

} // namespace

// Compares two maps from key to wrapped flag, one from the language table and one from the
// profiles. A language without a profile, a profile without a built class and a differing flag all
// fail. English is left out, being the reference itself.
TEST(LanguageProfiles, EverySelectionRowWithAClassHasAProfile)
{
  std::map<std::string, bool> rows; // key -> wrapped, for the rows with a class
  std::set<std::string> allKeys;
  for (const LanguageEntry &e : languageTable())
  {
    allKeys.insert(e.key);
    if (e.built && std::string(e.key) != "english") rows[e.key] = e.wrapped;
  }
  std::map<std::string, bool> profiled;
  for (const LanguageProfile &p : profiles())
    for (const auto &[key, wrapped] : p.keys)
    {
      EXPECT_TRUE(allKeys.count(key)) << key << " is not a selection key";
      profiled[key] = wrapped;
    }
  EXPECT_EQ(profiled, rows);
}
