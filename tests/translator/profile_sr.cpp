/*
 * Describes the Serbian translator, the one class here that is reachable under two selection keys,
 * and registers the record during static initialisation. One key installs the class behind the
 * decoder and the other installs it directly; the suite requires the same phrases from both. Since
 * the declared character set is already UTF-8, the stored bytes are not checked as a legacy
 * encoding. The golden rows cover the plural forms, the Fortran variants and the null project
 * name.
 */
#include "languages/translator_sr.h"
#include "profile.h"

namespace
{

LanguageProfile serbian()
{
  LanguageProfile p;
  p.className = "TranslatorSerbian";
  p.create = [] { return new TranslatorSerbian; };
  p.declared = declaredOperations<TranslatorSerbian>;
  // both keys give the same Latin phrases; only the first goes through the decoder
  p.keys = {{"serbian", true}, {"serbian-cyrilic", false}};
  p.idLanguage = "serbian";
  p.latex = "\\usepackage[serbian]{babel}\n";
  // The spelling must match idLanguageCharset() exactly, capitals included. The fixture lowers it
  // before comparing with "utf-8", so the class does not count as legacy although its first key is
  // wrapped, and no probe phrase is needed.
  p.charset = "UTF-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "238";
  // Ends up in the expected warning, which names idLanguage and not the key, so "serbian-cyrilic"
  // has to warn about "serbian" too.
  p.updateRelease = "release 1.6.0";
  p.fallback = operationsFrom("trDirRelation");
  // trRTFansicp is listed because "1252" equals the English result; "238" does not, so
  // trRTFCharSet stays out.
  p.english = {"trRTFansicp", "trTest"};
  // trFileMembers is not in this list, so its text must be the same with the C option on and off.
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses"};
  p.finalSeparator = " i ";
  // Expected for 2 and 4. $num stays in the text as a placeholder; the count itself is not filled
  // in.
  const char *few = "Nađena su <b>$num</b> dokumenta koji odgovaraju vašem upitu.Najbolji su "
                    "prikazani prvi.";
  // Expected from 5 on, whatever the last digit: 22 takes this form although it ends in 2.
  const char *many = "Nađeno je <b>$num</b> dokumenata koji odgovaraju vašem upitu.Najbolji su "
                     "prikazani prvi.";
  // Rows are compared byte by byte, so doubled blanks and missing blanks in these texts count.
  // With a null project the words "za projekat P " drop out, while the two blanks before them
  // stay.
  p.golden = {
      QVX_GOLDEN(trGeneratedAt("D", "P"), "[D] Napravljeno automatski  za projekat P upotrebom "),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "[D] Napravljeno automatski  upotrebom "),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Napravljeno automatski korišćenjem alata Quorvex od izvornog koda."),
      QVX_GOLDEN(trSearchResults(0), "Nema dokumenata koji odgovaraju Vašem upitu."),
      QVX_GOLDEN(trSearchResults(1), "Nađen je <b>1</b> dokument koji odgovara vašem upitu."),
      QVX_GOLDEN(trSearchResults(2), few),
      QVX_GOLDEN(trSearchResults(4), few),
      QVX_GOLDEN(trSearchResults(5), many),
      QVX_GOLDEN(trSearchResults(21), many),
      QVX_GOLDEN(trSearchResults(22), many),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Struct, true),
                 "Dokumentacija strukture šablona Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Dokumentacija Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, true),
                 "Foo Modul - sažet pregled šablona"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Dokumentacija ove klase je napravljena na osnovu datoteke "),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Interface, false),
                 "Dokumentacija ovog interfejsa je napravljena na osnovu sledećih datoteka:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Struct, true),
                 "Dokumentacija za ovaj tip napravljena je automatski od sledeće datoteke:"),
      QVX_GOLDEN(trWriteList(4), "@0, @1, @2 i @3"),
      QVX_GOLDEN(trInheritsList(2), "Spisak osnovnih klasa: @0 i @1."),
      QVX_GOLDEN(trImplementedInList(0), "Definicija u ."),
      QVX_GOLDEN(trClass(true, true), "Klasa"),
      QVX_GOLDEN(trClass(false, false), "klase"),
      QVX_GOLDEN(trNamespace(true, false), "Prostori imena"),
      QVX_GOLDEN(trGlobal(false, true), "globalni podatak"),
      QVX_GOLDEN(trSubprogram(true, false), "Procedure"),
      QVX_GOLDEN(trDirReference("src"), "src Opis direktorijuma"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "Spisak svih dokumentovanih članova klasa sa vezama ka klasama kojima "
                 "pripadaju:"),
      QVX_GOLDEN(trCompoundMembersDescriptionFortran(true),
                 " Spisak svih polja složenih tipova podataka sa vezama ka složenim tipovima "
                 "podataka kojima pripadaju:"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Ovo je spisak svih članova "),
      QVX_GOLDEN(trReferencedBy(), "Korisnici: "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definicija je u redu @0 datoteke @1."),
  };
  return p;
}

// The initialiser is run for its side effect; nothing else in the file reads the constant.
const bool registered = addProfile(serbian());

} // namespace
