/*
 * Sets out what TranslatorCroatian should return and registers it through addProfile when static
 * objects are initialised. Fixed settings and name sets come first, followed by golden rows with
 * the exact text for chosen arguments. Many rows vary one flag or count at a time, so that a wrong
 * branch in the translator shows up as one failing phrase.
 */
#include "languages/translator_hr.h"
#include "profile.h"

namespace
{

LanguageProfile croatian()
{
  LanguageProfile p;
  p.className = "TranslatorCroatian";
  p.create = [] { return new TranslatorCroatian; };
  p.declared = declaredOperations<TranslatorCroatian>;
  p.keys = {{"croatian", false}};
  p.idLanguage = "croatian";
  p.latex = "\\usepackage[croatian]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  // Only the code page matches English, so english lists trRTFansicp but not trRTFCharSet.
  p.rtfCharSet = "238";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trPanelSynchronisationTooltip");
  p.english = {"trCopyright", "trTest", "trRTFansicp"};
  // A shorter set than in the other profiles. A name belongs here only if its Croatian phrase
  // really changes for C output, so the list must not be filled up from another language.
  p.cVariant = {"trCompoundList", "trCompoundMembers", "trCompoundMembersDescription",
                "trCompoundIndex", "trClassDocumentation"};
  // Weekday 1 picks the first entry and month 3 the third of the next list, which gives "Pon Ožu 9
  // 2015" for 9 March 2015.
  p.days = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};
  p.months = {"Sje", "Velj", "Ožu", "Tra", "Svi", "Lip", "Srp", "Kol", "Ruj", "Lis", "Stu", "Pro"};
  // There is no comma before the last item: two items give "@0 i @1" and four give "@0, @1, @2 i
  // @3".
  p.finalSeparator = " i ";
  // Expected for a count of 4. $num stays in the text as a placeholder, unlike the row for 1,
  // which has the digit written out. Both pointers refer to string literals, which live as long as
  // the program, so they stay valid after this function returns.
  const char *few = "Nađena <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su "
                    "prikazani prvi.";
  // Expected for 5 and also for 22, so a larger number ending in 2 does not go back to the wording
  // used for 4.
  const char *many = "Nađeno <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su "
                     "prikazani prvi.";
  // The template flag makes no difference to trCompoundReference for a class: both rows expect the
  // same text. It does count in trCompoundReferenceFortran, where true adds the word "Predložak".
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, true), "Pon Ožu 9 2015 14:05:07"),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, false), "Pon Ožu 9 2015"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true),
                 "Foo Modul Predložak Referenca"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Dokumentacija klase je napravljena iz datoteka: "),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "Dokumentacija klase je napravljena iz datoteke: "),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Struct, false),
                 "Dokumentacija ovog tipa je napravljena iz :"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Opis  klase Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Opis  klase Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, true), "Opis Foo"),
      QVX_GOLDEN(trWriteList(2), "@0 i @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 i @2"),
      QVX_GOLDEN(trWriteList(4), "@0, @1, @2 i @3"),
      QVX_GOLDEN(trReimplementedFromList(1), "Reimplementirano od  @0."),
      QVX_GOLDEN(trNamespace(true, true), "Imenik"),
      QVX_GOLDEN(trNamespace(true, false), "Imenici"),
      QVX_GOLDEN(trNamespace(false, true), "imenik"),
      QVX_GOLDEN(trNamespace(false, false), "imenici"),
      QVX_GOLDEN(trMember(true, true), "Član"),
      QVX_GOLDEN(trMember(true, false), "Članovi"),
      QVX_GOLDEN(trMember(false, true), "član"),
      QVX_GOLDEN(trMember(false, false), "članovi"),
      QVX_GOLDEN(trGlobal(true, false), "Globalne varijable"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "napravljeno automatski Quorvex-om iz programskog koda."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Napravljeno D generator: "),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Napravljeno D projekt: P generator: "),
      QVX_GOLDEN(trSearchResults(1), "Nađen <b>1</b> dokument koji odgovara vašem upitu."),
      QVX_GOLDEN(trSearchResults(4), few),
      QVX_GOLDEN(trSearchResults(5), many),
      QVX_GOLDEN(trSearchResults(22), many),
      QVX_GOLDEN(trModuleReference("m"), "m - Sadržaj modula"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definirano u liniji @0 datoteke @1."),
      QVX_GOLDEN(trAndMore("2"), "i još 2 ..."),
  };
  return p;
}

const bool registered = addProfile(croatian());

} // namespace
