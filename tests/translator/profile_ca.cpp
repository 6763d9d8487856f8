/*
 * Sets out the results expected from TranslatorCatalan and registers them before the checks read
 * the list. Dates use short day and month names in an order of their own, and more words match
 * English than in the Brazilian profile. The golden rows lean towards edge cases: an empty list,
 * null names and a negative search count.
 */
#include "languages/translator_ca.h"
#include "profile.h"

namespace
{

LanguageProfile catalan()
{
  LanguageProfile p;
  p.className = "TranslatorCatalan";
  p.create = [] { return new TranslatorCatalan; };
  p.declared = declaredOperations<TranslatorCatalan>;
  p.keys = {{"catalan", false}};
  p.idLanguage = "catalan";
  // The closing newline is part of the expected text, so an exact comparison fails without it.
  p.latex = "\\usepackage[catalan]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  p.fallback = operationsFrom("trDetailLevel");
  // the same word in both languages
  p.english = {"trRTFansicp", "trRTFCharSet", "trCopyright", "trClasses",   "trCompounds",
               "trGlobal",    "trInvariant",  "trNamespace", "trVariables", "trPageAbbreviation"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Indexed by weekday minus one: 5 January 2015 passes 1 and gives "Dl", while 11 January passes
  // 7 and gives "Dg".
  p.days = {"Dl", "Dt", "Dc", "Dj", "Dv", "Ds", "Dg"};
  // The short month stands before the day number, as in "Dl Gen 5 2015", with no comma or linking
  // word.
  p.months = {"Gen", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dec"};
  // Two items become "@0 i @1"; with three, the first two are parted by a comma and this separator
  // stands before the last.
  p.finalSeparator = " i ";
  // An empty list still gives the words around it, "Implementat a .", and a null name adds
  // nothing, so trPackage leaves "Paquet " with its trailing space. Search counts 0 and 1 have
  // phrases of their own, while -1 gets the general one with "$num" left in place. trType gives
  // "Tipus" for both numbers, unlike trPage with "Pàgina" and "Pàgines".
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, true), "Dl Gen 5 2015 09:03:07"),
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, false), "Dl Gen 5 2015"),
      QVX_GOLDEN(trDateTime(2015, 1, 11, 7, 9, 3, 7, false), "Dg Gen 11 2015"),
      QVX_GOLDEN(trDocumentation(), ": Documentació"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Protocol, false), "Referència del Protocol X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, true), "Referència deTemplate X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true),
                 "Referència de la Classe Template X"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 i @2"),
      QVX_GOLDEN(trInheritsList(2), "Hereta de @0 i @1."),
      QVX_GOLDEN(trImplementedInList(0), "Implementat a ."),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "La documentació d'aquesta classe es va generar a partir del següent fitxer:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, false),
                 "La documentació d'aquest protocol es va generar a partir dels següents "
                 "fitxers:"),
      QVX_GOLDEN(trType(true, true), "Tipus"),
      QVX_GOLDEN(trType(true, false), "Tipus"),
      QVX_GOLDEN(trPage(true, true), "Pàgina"),
      QVX_GOLDEN(trPage(true, false), "Pàgines"),
      QVX_GOLDEN(trPage(false, true), "pàgina"),
      QVX_GOLDEN(trPage(false, false), "pàgines"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generat a D per"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Generat a D per a P per"),
      QVX_GOLDEN(trSearchResults(-1),
                 "Trobats <b>$num</b> documents. Mostrant els millors resultats primer."),
      QVX_GOLDEN(trSearchResults(0), "No s'ha trobat cap document."),
      QVX_GOLDEN(trSearchResults(1), "Trobat <b>1</b> document."),
      QVX_GOLDEN(trPackage(nullptr), "Paquet "),
      QVX_GOLDEN(trDirRelation(nullptr), " Relació"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Aquesta és la llista complerta dels membres de "),
      QVX_GOLDEN(trIncludingInheritedMembers(), ", incloent tots els membres heretats."),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definició a la línia @0 del fitxer @1."),
      QVX_GOLDEN(trAttention(), "Atenció"),
      QVX_GOLDEN(trModulesIndex(), "Índex de Mòduls"),
      QVX_GOLDEN(trModulesMemberDescription(false),
                 "Aquesta és la llista de tots els membres del mòdul documentats amb enllaços a "
                 "la documentació del mòdul per a cada membre:"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "Aquesta és la llista de tots els membres de fitxers documentats amb enllaços a "
                 "la documentació:"),
  };
  return p;
}

// Runs the builder once at startup. The list keeps its own copy of the record, so nothing here
// needs to outlive the call.
const bool registered = addProfile(catalan());

} // namespace
