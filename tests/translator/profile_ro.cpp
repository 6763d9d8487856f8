/*
 * Registers the profile of TranslatorRomanian during static initialisation and adds a test of its
 * spelling. Romanian s and t occur with a cedilla or with a comma below, which look alike but are
 * different characters. The test runs the shared phrase calls on a translator of its own and uses
 * each operation's place in the shared operation list to decide which spelling is due. It does not
 * read the profile, so the two parts can be changed separately, but both depend on the exact
 * letters typed here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "languages/translator_ro.h"
#include "profile.h"

namespace
{

LanguageProfile romanian()
{
  // No updateRelease or fallback is assigned, so both keep their starting values; even
  // trServiceGeneratedFromFiles has a Romanian text.
  LanguageProfile p;
  p.className = "TranslatorRomanian";
  p.create = [] { return new TranslatorRomanian; };
  p.declared = declaredOperations<TranslatorRomanian>;
  p.keys = {{"romanian", true}}; // wrapped although its phrases are UTF-8
  p.idLanguage = "romanian";
  p.latex = "\\usepackage[romanian]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1250";
  p.rtfCharSet = "238";
  p.english = {"trInvariant", "trTest", "trRTFGeneralIndex", "trCopyright"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // "Marți" is typed with the comma below.
  p.days = {"Luni", "Marți", "Miercuri", "Joi", "Vineri", "Sâmbătă", "Duminică"};
  p.months = {"Ian", "Feb", "Mar", "Apr", "Mai", "Iun", "Iul", "Aug", "Sep", "Oct", "Noi", "Dec"};
  // This ş has a cedilla, bytes C5 9F in UTF-8, while trAndMore starts with ș, bytes C8 99. Making
  // the letters uniform would break the match with the class.
  p.finalSeparator = " şi ";
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, true), "Luni Mar 9 2015 14:05:07"),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, false), "Luni Mar 9 2015"),
      QVX_GOLDEN(trDateTime(2015, 3, 10, 2, 14, 5, 7, false), "Marți Mar 10 2015"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Referinţă la clasa Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Referinţă la clasa  (Template) Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Referinţă la Foo"),
      QVX_GOLDEN(trTraitReference("Foo"), "Foo Referință Trait"),
      QVX_GOLDEN(trAndMore("3"), "și încă 3"),
      QVX_GOLDEN(trWriteList(2), "@0 şi @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 şi @2"),
      QVX_GOLDEN(trClass(true, true), "Clasa"),
      QVX_GOLDEN(trClass(true, false), "Clasele"),
      QVX_GOLDEN(trClass(false, true), "clasa"),
      QVX_GOLDEN(trClass(false, false), "clasele"),
      QVX_GOLDEN(trDir(false, false), "directoare"),
      QVX_GOLDEN(trGroup(false, false), "grupurile"),
      QVX_GOLDEN(trNamespace(false, false), "namespace-urile"),
      QVX_GOLDEN(trGlobal(false, true), "global"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "Generat automat de Quorvex din codul sursă."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generat D de către"),
      QVX_GOLDEN(trSearchResults(1), "Am găsit <b>1</b> document corespunzând cererii."),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Documentaţia pentru această clasă a fost generată din fişierul:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Documentaţia pentru această clasă a fost generată din fişierele:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, false),
                 "Documentaţia pentru această  a fost generată din fişierele:"),
      QVX_GOLDEN(trFileListDescription(true), "Lista tuturor fişierelor, cu scurte descrieri:"),
      QVX_GOLDEN(trFileListDescription(false),
                 "Lista tuturor fişierelor documentate, cu scurte descrieri:"),
      QVX_GOLDEN(trNamespaceListDescription(true),
                 "Lista tuturor namespace-urilor , cu scurte descrieri:"),
      GoldenRow{"trSourceFile(a.c)",
                [](Translator &t)
                {
                  // A named variable can bind to a non-const reference, which a temporary made in
                  // the call could not. The row is written out by hand to make room for it.
                  QCString file("a.c");
                  return t.trSourceFile(file);
                },
                " Fişierul sursă a.c"},
      QVX_GOLDEN(trServiceGeneratedFromFiles(true),
                 "Documentația pentru acest serviciu a fost generată din următorul fișier:"),
      QVX_GOLDEN(trDirRelation("d"), "d Relație"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(false),
                 "apasă 'click' pentru a dezactiva sincronizarea panourilor"),
  };
  return p;
}

const bool registered = addProfile(romanian());

// Tells whether the text contains the letter; a text without data contains none.
bool holds(const QCString &text, const char *letter)
{
  // The null test must come first, because building a std::string from a null pointer is
  // undefined. The letter is searched as a sequence of bytes, and in UTF-8 a whole letter cannot
  // match inside another one.
  return text.data() != nullptr && std::string(text.data()).find(letter) != std::string::npos;
}

// Older phrases spell s and t with a cedilla, the newer ones with a comma below.
TEST(RomanianSpelling, CedillaBeforeTheDirectoryPhrasesCommaBelowFromThemOn)
{
  const std::vector<std::string> &ops = allOperations();
  // The boundary is a position in the list, so the test depends on the order of allOperations. If
  // trDirRelation were absent, find would return the end and the boundary would equal the list's
  // size.
  const auto firstNew = std::find(ops.begin(), ops.end(), "trDirRelation") - ops.begin();
  // Used directly, without the wrapper that selection would add, so the letters checked are those
  // the class wrote.
  TranslatorRomanian romanian;
  int cedilla = 0, commaBelow = 0;
  for (const PhraseCall &c : allCalls())
  {
    const bool isNew = std::find(ops.begin(), ops.end(), c.op) - ops.begin() >= firstNew;
    const QCString got = c.run(romanian);
    // Holds the four letters of the spelling that is not due: cedilla forms for a new operation,
    // comma forms for an older one.
    const char *const wrong[] = {isNew ? "ş" : "ș", isNew ? "ţ" : "ț", isNew ? "Ş" : "Ș",
                                 isNew ? "Ţ" : "Ț"};
    // The failure message prints the text only when a letter was found, and then its data cannot
    // be null.
    for (const char *letter : wrong)
      EXPECT_FALSE(holds(got, letter)) << c.label << ": " << got.data();
    // Becomes 0 or 1, so a phrase counts once however many such letters it has. Only the
    // lower-case forms of the due spelling are looked for, and the sum goes to that spelling's
    // counter.
    const int found = holds(got, isNew ? "ș" : "ş") || holds(got, isNew ? "ț" : "ţ");
    (isNew ? commaBelow : cedilla) += found;
  }
  // both spellings are really there, so the check above is not vacuous
  EXPECT_GT(cedilla, 0);
  EXPECT_GT(commaBelow, 0);
}

} // namespace
