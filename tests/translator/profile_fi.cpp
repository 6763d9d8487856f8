/*
 * Describes the Finnish translator for the tests and registers the result during static
 * initialisation. It sets no weekday or month names and has no golden date, so those fields keep
 * their defaults and date output is not described here. The golden phrases concentrate on
 * inflection, where the number of listed items or a flag changes the word itself.
 */
#include "languages/translator_fi.h"
#include "profile.h"

namespace
{

LanguageProfile finnish()
{
  LanguageProfile p;
  p.className = "TranslatorFinnish";
  p.create = [] { return new TranslatorFinnish; };
  p.declared = declaredOperations<TranslatorFinnish>;
  p.keys = {{"finnish", false}};
  p.idLanguage = "finnish";
  p.latex = "\\usepackage[finnish]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.6.0";
  p.fallback = operationsFrom("trDirRelation");
  // Both operations are listed because 1252 and 0, set above, equal the English values. A
  // different code page or charset would have to leave this list as well.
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
                "trFileMembersDescription"};
  p.finalSeparator = " ja ";
  // Set only in this profile among those here; the others keep the default of LanguageProfile.
  p.legendClass = "Periytetty";
  // The count passed to trInheritsList also selects the noun: 1 gives "luokasta @0", 2 gives
  // "luokista @0 ja @1", and 0 uses the singular with nothing in place of the list. With a
  // project, trGeneratedAt puts the name before the date, so P precedes D. The trailing spaces in
  // these texts are part of what is expected.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0 ja @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 ja @2"),
      QVX_GOLDEN(trInheritsList(0), "Periytyy luokasta ."),
      QVX_GOLDEN(trInheritsList(1), "Periytyy luokasta @0."),
      QVX_GOLDEN(trInheritsList(2), "Periytyy luokista @0 ja @1."),
      QVX_GOLDEN(trReimplementedFromList(1), "Uudelleentoteuttaa luokan  @0."),
      QVX_GOLDEN(trReimplementedFromList(2), "Uudelleentoteuttaa luokat @0 ja @1."),
      QVX_GOLDEN(trClass(false, true), "luokka"),
      QVX_GOLDEN(trClass(true, true), "Luokka"),
      QVX_GOLDEN(trClass(false, false), "luokat"),
      QVX_GOLDEN(trClass(true, false), "Luokat"),
      QVX_GOLDEN(trFile(true, false), "Tiedostot"),
      QVX_GOLDEN(trMember(false, false), "jäsenet"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automaattisesti luotu Quorvexilla lähdekoodista projektille "),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generoinut D "),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Generoinut projektille P D "),
      QVX_GOLDEN(trSearchResults(1), "Löytyi <b>1</b> dokumentti, joka vastasi hakuasi."),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true), "A luokkamallireferenssi"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Singleton, false), "Areferenssi"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "Dokumentaatio tälle  luotiin seuraavasta tiedostosta:"),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "Tässä on lista moduulin kaikista dokumentoiduista jäsenistä, sekä linkit "
                 "moduuleihin, joihin ne kuuluvat:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Määrittely tiedoston @1 rivillä @0."),
      QVX_GOLDEN(trClassDiagram("A"), "Luokan A luokkakaavio"),
  };
  return p;
}

// Initialising this constant calls finnish() once and moves or copies its result into addProfile's
// parameter or binds it there, so the profile must not hold pointers to locals of that function.
const bool registered = addProfile(finnish());

} // namespace
