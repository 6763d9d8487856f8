#include <gtest/gtest.h>

#include <string>

#include "options.h"
#include "sample_args.h"
#include "translator_en.h"
#include "translatordecoder.h"

namespace
{

/** English phrases declared as stored in \a charset: every phrase is ASCII, so any
 *  change through the wrapper can only come from how names are handled.
 */
struct EnglishIn : TranslatorEnglish
{
  explicit EnglishIn(const char *charset) : m_charset(charset) {}
  QCString idLanguageCharset() override { return m_charset; }
  const char *m_charset;
};

/** A language whose own phrases hold bytes of its legacy character set. */
struct Legacy : TranslatorEnglish
{
  Legacy(const char *charset, const char *more, const char *refHead)
      : m_charset(charset), m_more(more), m_refHead(refHead)
  {
  }
  QCString updateNeededMessage() override { return "update \xE9"; }
  QCString idLanguage() override { return "legacy"; }
  QCString latexLanguageSupportCommand() override { return "\\usepackage{x}\n"; }
  QCString idLanguageCharset() override { return m_charset; }
  QCString trMore() override { return m_more; }
  QCString trCompoundReference(const char *clName, ClassDef::CompoundType, bool) override
  {
    return QCString(m_refHead) + clName;
  }
  QCString trInheritedFrom(const char *members, const char *what) override
  {
    // names used twice and in the other order
    return QCString(what) + "/" + members + "/" + what + " \xE9";
  }
  const char *m_charset;
  const char *m_more;
  const char *m_refHead;
};

} // namespace

TEST(DecoderTest, ConvertsLatin1PhrasesToUtf8)
{
  TranslatorDecoder dec(new Legacy("iso-8859-1", "Suite\xE9",
                                   "R\xE9"
                                   "f\xE9rence de "));
  EXPECT_EQ(hexBytes(dec.trMore()), "Suite\\xC3\\xA9");
  EXPECT_EQ(hexBytes(dec.toUtf8("\xE9")), "\\xC3\\xA9");
  EXPECT_EQ(hexBytes(dec.fromUtf8("\xC3\xA9")), "\\xE9");
  // the wrapper describes the wrapped language unconverted
  EXPECT_STREQ(dec.idLanguageCharset().data(), "iso-8859-1");
  EXPECT_STREQ(dec.idLanguage().data(), "legacy");
  EXPECT_STREQ(dec.latexLanguageSupportCommand().data(), "\\usepackage{x}\n");
  EXPECT_EQ(hexBytes(dec.updateNeededMessage()), "update \\xE9");
}

TEST(DecoderTest, NamesComeOutSinglyEncoded)
{
  const struct
  {
    const char *charset;
    const char *refHead; // in the legacy set
    const char *name;    // UTF-8
    const char *expected;
  } cases[] = {
      // é is in Latin-1, the euro sign is not
      {"iso-8859-1",
       "R\xE9"
       "f ",
       "A\xC3\xA9",
       "R\xC3\xA9"
       "f A\xC3\xA9"},
      {"iso-8859-1",
       "R\xE9"
       "f ",
       "A\xE2\x82\xAC",
       "R\xC3\xA9"
       "f A\xE2\x82\xAC"},
      // Japanese phrase, a name outside EUC-JP
      {"euc-jp", "\xA4\xB3\xA4\xF3 ", "\xF0\x9F\x98\x80",
       "\xE3\x81\x93\xE3\x82\x93 \xF0\x9F\x98\x80"},
      {"euc-kr", "", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"big5", "", "Stack\xE2\x82\xAC", "Stack\xE2\x82\xAC"},
      {"windows-1250", "\x8A ", "\xC5\xA0", "\xC5\xA0 \xC5\xA0"},
      {"UTF-8", "\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9 \xC3\xA9"},
      {"no-such-charset", "Ref ", "\xC3\xA9", "Ref \xC3\xA9"},
  };
  for (const auto &c : cases)
  {
    TranslatorDecoder dec(new Legacy(c.charset, "", c.refHead));
    EXPECT_EQ(hexBytes(dec.trCompoundReference(c.name, ClassDef::Class, false)),
              hexBytes(c.expected))
        << c.charset;
  }
}

TEST(DecoderTest, EveryOperationKeepsTheCallersNames)
{
  // English phrases are ASCII, so through any wrapper they must equal the plain English
  // ones, names included, whatever the declared character set.
  setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
  setEnumOption("DOT_IMAGE_FORMAT", "png");
  TranslatorEnglish english;
  for (const char *charset : {"iso-8859-1", "euc-jp", "euc-kr", "big5", "windows-1250",
                              "iso-8859-13", "utf-8", "no-such-charset"})
  {
    TranslatorDecoder dec(new EnglishIn(charset));
#define QVX_EXPECT_SAME(name, params, args)                                                        \
  EXPECT_EQ(hexBytes(callWithSamples(dec, &Translator::name)),                                     \
            hexBytes(callWithSamples(english, &Translator::name)))                                 \
      << charset << " " #name;
    QVX_TRANSLATOR_OPS(QVX_EXPECT_SAME)
#undef QVX_EXPECT_SAME
  }
}

TEST(DecoderTest, AbsentNamesStayAbsentAndEmptyOnesStayPresent)
{
  TranslatorDecoder dec(new EnglishIn("iso-8859-1"));
  EXPECT_STREQ(dec.trGeneratedAt("Fri Dec 18 2026", nullptr).data(),
               "Generated on Fri Dec 18 2026 by");
  EXPECT_STREQ(dec.trGeneratedAt("Fri Dec 18 2026", "").data(),
               "Generated on Fri Dec 18 2026 for  by");
  EXPECT_STREQ(dec.trGeneratedAutomatically(nullptr).data(),
               "Generated automatically by Quorvex from the source code.");
}

TEST(DecoderTest, RepeatedAndReorderedNamesAreEachReplaced)
{
  TranslatorDecoder dec(new Legacy("iso-8859-1", "", ""));
  EXPECT_EQ(hexBytes(dec.trInheritedFrom("M\xC3\xA9", "W\xE2\x82\xAC")),
            hexBytes("W\xE2\x82\xAC/M\xC3\xA9/W\xE2\x82\xAC \xC3\xA9"));
}

TEST(DecoderTest, UnconvertiblePhraseStillGivesValidUtf8)
{
  // a stray Latin-1 byte in a class that claims UTF-8, and a class whose set is unknown
  for (const char *charset : {"utf-8", "no-such-charset"})
  {
    TranslatorDecoder dec(new Legacy(charset, "Plus\xE9!", "R\xE9 "));
    EXPECT_EQ(hexBytes(dec.trMore()), "Plus\\xEF\\xBF\\xBD!") << charset;
    EXPECT_EQ(hexBytes(dec.trCompoundReference("A\xC3\xA9", ClassDef::Class, false)),
              "R\\xEF\\xBF\\xBD A\\xC3\\xA9")
        << charset;
  }
}

namespace
{

/** Records the bytes of the names it is given. */
struct Recorder : TranslatorEnglish
{
  explicit Recorder(const char *charset) : m_charset(charset) {}
  QCString idLanguageCharset() override { return m_charset; }
  QCString trClassDiagram(const char *clName) override
  {
    seenNull = clName == nullptr;
    seen = clName ? clName : "";
    return TranslatorEnglish::trClassDiagram(clName);
  }
  const char *m_charset;
  static inline std::string seen;
  static inline bool seenNull = false;
};

} // namespace

TEST(DecoderTest, NamesTheSetHoldsReachTheLanguageConverted)
{
  const struct
  {
    const char *charset;
    const char *name;   // UTF-8
    const char *passed; // what the language sees; null for a token
  } cases[] = {
      {"iso-8859-1", "\xC3\xA9", "\xE9"},
      {"iso-8859-2", "\xC5\x91z", "\xF5z"},
      {"windows-1250", "\xC4\x8D", "\xE8"},
      {"iso-8859-2", "\xD0\x96uk", nullptr}, // Cyrillic is outside the set
      {"iso-8859-1", "Plain", "Plain"},
      {"utf-8", "\xC3\xA9", "\xC3\xA9"},
  };
  for (const auto &c : cases)
  {
    TranslatorDecoder dec(new Recorder(c.charset));
    const QCString result = dec.trClassDiagram(c.name);
    if (c.passed)
      EXPECT_EQ(hexBytes(Recorder::seen.c_str()), hexBytes(c.passed)) << c.charset;
    else
      EXPECT_EQ(Recorder::seen.find(c.name), std::string::npos) << c.charset;
    EXPECT_EQ(hexBytes(result),
              hexBytes((std::string("Inheritance diagram for ") + c.name + ":").c_str()))
        << c.charset;
  }
  TranslatorDecoder dec(new Recorder("iso-8859-2"));
  dec.trClassDiagram("");
  EXPECT_FALSE(Recorder::seenNull) << "an empty name must stay present";
  EXPECT_EQ(Recorder::seen, "");
  dec.trClassDiagram(nullptr);
  EXPECT_TRUE(Recorder::seenNull);
}
