/*
 * Gathers the expected answers of TranslatorHungarian into a LanguageProfile and registers it from
 * a static initialiser. Besides the usual settings and name sets, the golden rows concentrate on
 * the definite article, which the translator has to choose from the name it is given. Since the
 * charset is not UTF-8, names and phrases have to be converted on the way in and out, and several
 * rows use letters that put this to the test.
 */
#include "languages/translator_hu.h"
#include "profile.h"

namespace
{

LanguageProfile hungarian()
{
  LanguageProfile p;
  p.className = "TranslatorHungarian";
  p.create = [] { return new TranslatorHungarian; };
  p.declared = declaredOperations<TranslatorHungarian>;
  p.keys = {{"hungarian", true}};
  p.idLanguage = "hungarian";
  p.latex = "\\usepackage[T2A]{fontenc}\n\\usepackage[magyar]{babel}\n";
  p.charset = "iso-8859-2";
  // This differs from the English code page while the next value equals the English one, so
  // english holds trRTFCharSet alone.
  p.rtfAnsiCp = "1250";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.4.6";
  // Day and month names stay unset in this profile, and accordingly golden has no trDateTime row.
  p.fallback = operationsFrom("trCallerGraph");
  p.english = {"trRTFCharSet"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Joined without a comma, so two items read "@0 és @1".
  p.finalSeparator = " és ";
  // The ő makes this phrase a useful probe: iso-8859-2 has that letter and iso-8859-1 does not, so
  // reading the bytes with the wrong table changes the text.
  p.legacyProbe = QVX_GOLDEN(trAuthor(false, false), "szerzők");
  // "Alma" and "alma" take "Az", "Barack" and "barack" take "A" with two spaces after it, so case
  // does not affect the choice. Names starting with a digit, an underscore, an accented letter or
  // a Cyrillic one expect "Az" as well, and a null name is accepted and handled like an empty one.
  // In trDefinedAtLineInSourceFile the file marker @1 comes before the line marker @0: markers are
  // told apart by number and not by position.
  p.golden = {
      // the article follows the first letter of the name, which reaches the class converted
      QVX_GOLDEN(trClassDiagram("Alma"), "Az Alma osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("alma"), "Az alma osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("Barack"), "A  Barack osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("barack"), "A  barack osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("Yak"), "Az Yak osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("_x"), "Az _x osztály származási diagramja:"),
      QVX_GOLDEN(trCollaborationDiagram("7z"), "Az 7z osztály együttműködési diagramja:"),
      QVX_GOLDEN(trClassDiagram("Čapek"), "Az Čapek osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("Écla"), "Az Écla osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram("Жук"), "Az Жук osztály származási diagramja:"),
      QVX_GOLDEN(trClassDiagram(""), "Az  osztály származási diagramja:"),
      QVX_GOLDEN(trInclDepGraph(nullptr), "Az  definíciós fájl függési gráfja:"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Foo osztálysablon-referencia"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Foo osztályreferencia"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Fooreferencia"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Ezt a dokumentációt a Quorvex készítette  a forráskódból."),
      QVX_GOLDEN(trGeneratedAutomatically("Egér"),
                 "Ezt a dokumentációt a Quorvex készítette  az Egér projekthez a forráskódból."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), " Készült: D Készítette: "),
      QVX_GOLDEN(trGeneratedAt("D", "Foo"), "Projekt: Foo Készült: D Készítette: "),
      QVX_GOLDEN(trWriteList(2), "@0 és @1"),
      QVX_GOLDEN(trInheritsList(1), "Ősök: @0."),
      QVX_GOLDEN(trClass(true, false), "Osztály"),
      QVX_GOLDEN(trClass(false, true), "osztály"),
      QVX_GOLDEN(trAuthor(false, false), "szerzők"),
      QVX_GOLDEN(trAuthor(true, true), "Szerző"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Union, true),
                 "Ez a dokumentáció az unióról a következő fájl alapján készült:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Union, false),
                 "Ez a dokumentáció az unióról a következő fájlok alapján készült:"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "A(z) "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definíció a(z) @1 fájl @0. sorában."),
      QVX_GOLDEN(trSearchResults(1), "<b>1</b> dokumentum felelt meg a keresési feltételeknek."),
      QVX_GOLDEN(trNamespaceMemberDescription(true),
                 "Az összes névtér tagjainak listája, valamint hivatkozás  a megfelelő névtér "
                 "dokumentációra minden tagnál:"),
  };
  return p;
}

// The initialiser runs hungarian() once. The order of such initialisers across source files is not
// fixed, so a profile must not depend on another one being registered already.
const bool registered = addProfile(hungarian());

} // namespace
