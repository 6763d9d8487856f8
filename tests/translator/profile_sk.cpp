/*
 * Sets out what the Slovak translator must return and adds it to the registered profiles during
 * static initialisation. The class stores UTF-8 and is installed without a decoder, so the profile
 * carries no probe phrase. With no fallback set, the class has to declare every operation itself,
 * and with no update release its installation must print nothing to stderr. The golden rows then
 * fix the exact wording where a count, a flag or a null argument selects the text.
 */
#include "languages/translator_sk.h"
#include "profile.h"

namespace
{

LanguageProfile slovak()
{
  LanguageProfile p;
  p.className = "TranslatorSlovak";
  p.create = [] { return new TranslatorSlovak; };
  p.declared = declaredOperations<TranslatorSlovak>;
  p.keys = {{"slovak", false}};
  p.idLanguage = "slovak";
  p.latex = "\\usepackage[slovak]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1250";
  p.rtfCharSet = "238";
  // An operation belongs here only if none of its sample calls differs from the English text; one
  // differing call is enough to make the coverage test fail.
  p.english = {"trRTFGeneralIndex", "trTest", "trInvariant", "trCopyright"};
  // Has to be the exact set of operations whose text changes with OPTIMIZE_OUTPUT_FOR_C: a surplus
  // name fails just as a missing one does.
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trCompounds",
                "trPublicAttribs",
                "trFileMembersDescription",
                "trCompoundMembersDescription"};
  // Monday comes first, as the test reads days[dow - 1]: 1 gives "po" and 7 gives "ne". Filling
  // this list makes the date test look for these names instead of comparing with English, so
  // months then needs its twelve entries.
  p.days = {"po", "ut", "st", "št", "pi", "so", "ne"};
  p.months = {"jan", "feb", "mar", "apr", "máj", "jún", "júl", "aug", "sep", "okt", "nov", "dec"};
  // The blanks belong to the separator, which joins the last two items directly: two markers give
  // "@0 a @1".
  p.finalSeparator = " a ";
  // The trAndMore rows pin the choice of word form: "4" takes one form, "5" and "12" the other,
  // and "x9", which is no number, the same as "4".
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, true), "po 5. jan 2015 09.03:07"),
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, false), "po 5. jan 2015"),
      QVX_GOLDEN(trDateTime(2015, 12, 27, 7, 23, 0, 0, false), "ne 27. dec 2015"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 a @2"),
      QVX_GOLDEN(trInheritsList(0), "Dedí od bázových tried ."),
      QVX_GOLDEN(trInheritsList(1), "Dedí od bázovej triedy @0."),
      QVX_GOLDEN(trInheritsList(2), "Dedí od bázových tried @0 a @1."),
      QVX_GOLDEN(trInheritedByList(1), "Zdedená triedou @0."),
      QVX_GOLDEN(trAndMore("4"), "a 4 ďaľší..."),
      QVX_GOLDEN(trAndMore("5"), "a 5 ďaľších..."),
      QVX_GOLDEN(trAndMore("12"), "a 12 ďaľších..."),
      QVX_GOLDEN(trAndMore("x9"), "a x9 ďaľší..."),
      QVX_GOLDEN(trClass(true, true), "Trieda"),
      QVX_GOLDEN(trClass(true, false), "Triedy"),
      QVX_GOLDEN(trClass(false, true), "trieda"),
      QVX_GOLDEN(trClass(false, false), "triedy"),
      QVX_GOLDEN(trNamespace(false, false), "priestory mien"),
      QVX_GOLDEN(trAuthor(true, false), "Autori"),
      QVX_GOLDEN(trGlobal(false, true), "globálny"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Dokumentácia šablóny triedy Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Dokumentácia Foo"),
      QVX_GOLDEN(trTraitReference("Foo"), "Popis traitu Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, true), "Dokumentácia šablóny Foo"),
      QVX_GOLDEN(trDirDepGraph("src"), "Graf závislosti na priečinkoch pre  src:"),
      QVX_GOLDEN(trClassDiagram("A"), "Diagram dedičnosti pre triedu A"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generované D programom"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Generované D pre projekt P programom"),
      QVX_GOLDEN(trPackage(nullptr), "Balík "),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Tu nájdete úplný zoznam členov triedy "),
      QVX_GOLDEN(trIncludingInheritedMembers(), ", vrátane všetkých zdedených členov."),
      QVX_GOLDEN(trWrittenBy(), " -- autor "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definícia je uvedená na riadku @0 v súbore @1."),
      QVX_GOLDEN(trMore(), "..."),
      QVX_GOLDEN(trSearchResults(0), "Ľutujem. Vášmu dotazu neodpovedá žiadny dokument."),
      QVX_GOLDEN(trSearchResults(1), "Bol nájdený jediný dokument, ktorý vyhovuje vášmu dotazu."),
      QVX_GOLDEN(trSearchResults(-1), "Bolo nájdených <b>$num</b> dokumentov, ktoré vyhovujú "
                                      "vášmu dotazu. Najviac odpovedajúce dokumenty sú ako "
                                      "prvé."),
  };
  return p;
}

const bool registered = addProfile(slovak());

} // namespace
