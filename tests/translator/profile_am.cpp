/*
 * Builds the expected results for TranslatorArmenian and adds them to the shared list while the
 * program starts. The name sets sort operations by where their text comes from, the word lists
 * serve the date checks, and the golden rows fix whole phrases for chosen arguments. Filling the
 * record creates no translator and runs no phrase; the stored callables do that when a check
 * invokes them.
 */
#include "languages/translator_am.h"
#include "profile.h"

namespace
{

LanguageProfile armenian()
{
  LanguageProfile p;
  p.className = "TranslatorArmenian";
  // Each call makes a new object and passes ownership to the caller.
  p.create = [] { return new TranslatorArmenian; };
  // Stores the function itself, not its result, so the set is worked out when a check asks for it.
  p.declared = declaredOperations<TranslatorArmenian>;
  p.keys = {{"armenian", false}};
  p.idLanguage = "armenian";
  p.latex = "\\usepackage[latin]{armtex}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  // Takes in every name from trDetailLevel to the end of the interface order, so an operation
  // appended there joins this set by itself. A name has to leave the set once the class answers
  // it.
  p.fallback = operationsFrom("trDetailLevel");
  p.english = {"trRTFansicp", "trRTFCharSet"};
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trClass"};
  // a null name of a kind without a word leaves nothing
  p.allowedEmpty = {"trCompoundReference", "trCompoundReferenceFortran"};
  // Monday comes first, while the weekday argument counts from 1: the golden dates pass 4 and
  // expect the fourth entry. The comma belongs to the word, as the finished date shows.
  p.days = {"Երկուշաբթի,", "Երեքշաբթի,", "Չորեքշաբթի,", "Հինգշաբթի,",
            "Ուրբաթ,",     "Շաբաթ,",     "Կիրակի,"};
  // Month numbers also count from 1, so 3 selects the third entry.
  p.months = {"Հունվարի", "Փետրվարի", "Մարտի",      "Ապրրիլի",    "Մայիսի",    "Հունիսի",
              "Հուլիսի",  "Օգոստոսի", "Սեպտեմբերի", "Հոկտեբմերի", "Նոյեմբերի", "Դեկտեմբերի"};
  // The spaces are part of the separator: three items give "@0, @1 և @2".
  p.finalSeparator = " և ";
  // Rows compare the complete text, spacing and punctuation included. The first date ends in a
  // space after the time, while the same date without a time does not.
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "Հինգշաբթի, 5 Մարտի 2015 09:07:03 "),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "Հինգշաբթի, 5 Մարտի 2015"),
      QVX_GOLDEN(trDateTime(2015, 1, 1, 4, 0, 0, 0, false), "Հինգշաբթի, 1 Հունվարի 2015"),
      QVX_GOLDEN(trWriteList(2), "@0 և @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 և @2"),
      QVX_GOLDEN(trInheritsList(2), "Հենքային դասեր - @0 և @1:"),
      QVX_GOLDEN(latexLanguageSupportCommand(), "\\usepackage[latin]{armtex}\n"),
      QVX_GOLDEN(trFile(false, true), "ֆայլ"),
      QVX_GOLDEN(trFile(true, true), "Ֆայլ"),
      QVX_GOLDEN(trFile(false, false), "ֆայլեր"),
      QVX_GOLDEN(trFile(true, false), "Ֆայլեր"),
      QVX_GOLDEN(trGroup(false, true), "խումբ"),
      QVX_GOLDEN(trGroup(true, false), "Խմբեր"),
      QVX_GOLDEN(trSubprogram(false, false), "ենթածրագրեր"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Ավտոմատ ստեղծված է ելքային կոդից, Quorvex-ի միջոցով, "),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Ստեղծվել է D հետևյալ համակարգով."),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Ստեղծվել է DP -ի համար, հետևյալ համակարգով."),
      QVX_GOLDEN(trSearchResults(0), "Ներեցեք, բայց Ձեր որոնումը արդյունք չտվեց:"),
      QVX_GOLDEN(trSearchResults(1), "Հայտնաբերվել է 1 փաստաթուղթ:"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, true), "Foo Ձևանմուշներ"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Foo Դասի Ձևանմուշներ"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "Այս  փաստագրությունը ստեղծվել է հետևյալ ֆայլից."),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "Այս մոդուլի փաստագրությունը ստեղծվել է հետևալ ֆայլերից."),
      QVX_GOLDEN(trModulesListDescription(true),
                 "Բոլորմոդուլների ցուցակը` կարճ բացատրություններով."),
      QVX_GOLDEN(trFileMembersDescription(true), "Բոլոր ֆայլի անդամների ցուցակը` հղումներով դեպի "
                                                 "ֆայլերը, որոնց նրանք պատկանում են."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Սահմանումը @1 ֆայլի @0 տողում է:"),
      QVX_GOLDEN(trClassDiagram("A"), "A -ի ժառանգման գծագիրը."),
      QVX_GOLDEN(trCollaborationDiagram("A"), "A-ի համագործակցությունների գծագիր."),
  };
  return p;
}

// Nothing refers to this constant; it exists for its initialiser. The object file must therefore
// be linked in directly, since a linker may drop it from a static library.
const bool registered = addProfile(armenian());

} // namespace
