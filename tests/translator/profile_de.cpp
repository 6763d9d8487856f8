/*
 * Holds the German expectations for the translator tests and adds them to the profiles during
 * static initialisation. Settings, name lists and golden phrases are filled in one function and
 * handed over as one value. The name lists record where German departs from the usual pattern, and
 * the golden entries show the resulting text for chosen arguments, so the two have to agree.
 */
#include "languages/translator_de.h"
#include "profile.h"

namespace
{

LanguageProfile german()
{
  LanguageProfile p;
  p.className = "TranslatorGerman";
  p.create = [] { return new TranslatorGerman; };
  p.declared = declaredOperations<TranslatorGerman>;
  p.keys = {{"german", false}};
  p.idLanguage = "german";
  p.latex = "\\usepackage[ngerman]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.2";
  // The starting name is tied to how far the translation goes. trPanelSynchronisationTooltip still
  // has a German golden text below, while trTraitReference is expected in English. When newer
  // phrases get translated, this name and updateRelease have to move, and the English golden text
  // has to be replaced.
  p.fallback = operationsFrom("trInterfaces");
  // trRTFansicp and trRTFCharSet are in this list because 1252 and 0 are the English values too.
  // Changing either setting above means taking its operation out of the list.
  p.english = {"trTypeConstraints", "trVersion",   "trPrivateSlots", "trCode", "trTest",
               "trRTFGeneralIndex", "trRTFansicp", "trRTFCharSet"};
  // trMemberDataDocumentation and trFileMembers keep one phrase, unlike English
  p.cVariant = {"trCompoundList",
                "trCompoundMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses",
                "trCompoundMembersDescription",
                "trFileMembersDescription"};
  // The order is Monday to Sunday, matched by weekday numbers 1 to 7. In the golden dates weekday
  // 4 gives "Don" and month 3 gives "Mär".
  p.days = {"Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son"};
  p.months = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  p.finalSeparator = " und ";
  // German nouns keep their capital, so trClass expects "Klasse" whether or not the first flag
  // asks for one; trGlobal is an adjective here and does follow the flag, giving "global" or
  // "Global". The flag of trFileMembersDescription chooses between all file members and only the
  // documented ones. Long texts are adjacent literals joined by the compiler, so the space at the
  // end of a piece is part of the expected phrase.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0 und @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 und @2"),
      QVX_GOLDEN(trInheritsList(2), "Abgeleitet von @0 und @1."),
      QVX_GOLDEN(trClass(true, true), "Klasse"),
      QVX_GOLDEN(trClass(false, true), "Klasse"),
      QVX_GOLDEN(trClass(true, false), "Klassen"),
      QVX_GOLDEN(trClass(false, false), "Klassen"),
      QVX_GOLDEN(trDir(false, false), "Verzeichnisse"),
      QVX_GOLDEN(trGlobal(false, false), "global"),
      QVX_GOLDEN(trGlobal(true, false), "Global"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true), "A Template-Klassenreferenz"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Service, true), "A Template-referenz"),
      // a phrase newer than the language's release: English, with the update warning
      QVX_GOLDEN(trTraitReference("A"), "A Trait Reference"),
      QVX_GOLDEN(trCompoundReferenceFortran("A", ClassDef::Service, false), "A--Referenz"),
      QVX_GOLDEN(trCompoundReferenceFortran("A", ClassDef::Class, true),
                 "A-Modul-Template-Referenz"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, true),
                 "Die Dokumentation für dieses Protokoll wurde erzeugt aufgrund der Datei:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, false),
                 "Die Dokumentation für diese wurde erzeugt aufgrund der Dateien:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Service, true),
                 "Die Dokumentation für  wurde aus der folgenden Datei erzeugt:"),
      QVX_GOLDEN(trFileMembersDescription(true), "Hier folgt die Aufzählung aller Dateielemente "
                                                 "mit Verweisen auf die Dokumentation zu jedem "
                                                 "Element:"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "Hier folgt die Aufzählung aller dokumentierten Dateielemente mit Verweisen auf "
                 "die zugehörigen Dateien:"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "Don Mär 5 2015 09:07:03"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "Don Mär 5 2015"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automatisch erzeugt von Quorvex aus dem Quellcode."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Erzeugt am D von"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Erzeugt am D für P von"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(true),
                 "Klicken um Panelsynchronisation einzuschalten"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definiert in Zeile @0 der Datei @1."),
      QVX_GOLDEN(trProvidedByCategory(), "Bestandteil der Kategorie @1."),
      QVX_GOLDEN(trDirRelation("d"), "Bezug d"),
      QVX_GOLDEN(trAndMore("5"), "und 5 mehr ..."),
  };
  return p;
}

// The order in which different source files initialise their constants is not fixed by the
// language, so no profile may depend on another one having been added before it.
const bool registered = addProfile(german());

} // namespace
