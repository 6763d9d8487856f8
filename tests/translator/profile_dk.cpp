/*
 * Describes the Danish translator, whose text is stored in ISO-8859-1 while the expected strings
 * here are written as ordinary source text. Besides the usual settings, name lists and golden
 * phrases it supplies a probe phrase with a non-ASCII letter, so that the character conversion
 * itself is exercised. The finished profile is registered during static initialisation.
 */
#include "languages/translator_dk.h"
#include "profile.h"

namespace
{

LanguageProfile danish()
{
  LanguageProfile p;
  p.className = "TranslatorDanish";
  p.create = [] { return new TranslatorDanish; };
  p.declared = declaredOperations<TranslatorDanish>;
  // The flag is true here and false for the other languages in these profiles. It goes together
  // with the iso-8859-1 charset and the legacyProbe entry below, so moving the translation to
  // UTF-8 would touch all three.
  p.keys = {{"danish", true}};
  p.idLanguage = "danish";
  p.latex = "\\usepackage[danish]{babel}\n\\usepackage[T1]{fontenc}\n";
  p.charset = "iso-8859-1";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  p.fallback = operationsFrom("trDetailLevel");
  p.english = {"trVersion", "trFriends",     "trNamespaces", "trInvariant",  "trNote",     "trTodo",
               "trTest",    "trDirRelation", "trRTFansicp",  "trRTFCharSet", "trNamespace"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  p.days = {"Man", "Tir", "Ons", "Tor", "Fre", "Lør", "Søn"};
  // Danish month names differ from English in only two places, "Maj" and "Okt". The golden dates
  // use March, which is the same in both languages, so they show the weekday language but not the
  // month language.
  p.months = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  p.finalSeparator = " og ";
  // the day table holds "Lør" with the single byte 0xF8
  p.legacyProbe = QVX_GOLDEN(trDateTime(2015, 3, 7, 6, 9, 7, 3, false), "Lør Mar 7 2015");
  // trInheritsList(0) shows the empty case: the sentence and its full stop remain and nothing
  // stands where the markers would be. trGeneratedAt with a null project leaves out the project
  // part altogether.
  p.golden = {
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true), "A  Klasse-skabelon-reference"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, true), "A skabelon-reference"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, false), "A reference"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "The documentation for this modul var lavet udfra følgende filer:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "Dokumentationen for denne  blev genereret ud fra filen:"),
      QVX_GOLDEN(trClass(false, true), "klasse"),
      QVX_GOLDEN(trClass(true, true), "Klasse"),
      QVX_GOLDEN(trClass(false, false), "klasser"),
      QVX_GOLDEN(trClass(true, false), "Klasser"),
      QVX_GOLDEN(trModule(true, false), "Moduler"),
      QVX_GOLDEN(trSubprogram(false, false), "subprogramer"),
      QVX_GOLDEN(trInheritsList(0), "Nedarver ."),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "Tor Mar 5 2015 09:07:03"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "Tor Mar 5 2015"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automatisk genereret af Quorvex ud fra kildekoden."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Genereret D af"),
      QVX_GOLDEN(trSearchResults(1), "Fandt <b>1</b> dokument, der passer til din forespørgsel."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Defineret på linje @0 i filen @1."),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "Her er en list over alle Dokumentet modulmemlemmer med link til moduler de "
                 "tilhøre:"),
      // names outside ISO-8859-1 and names inside it both come through the wrapper intact
      QVX_GOLDEN(trClassDiagram("Ωmega"), "Stamtræ for Ωmega:"),
      {"trSourceFile(æble.h)",
       [](Translator &t)
       {
         // The letter æ is the single byte E6 in ISO-8859-1 but the two bytes C3 A6 in UTF-8.
         // Decoding the UTF-8 name a second time as ISO-8859-1 would turn it into two wrong
         // characters, and the expected text would no longer match.
         QCString file("æble.h");
         return t.trSourceFile(file);
       },
       "Kildefilen æble.h"},
  };
  return p;
}

const bool registered = addProfile(danish());

} // namespace
