/*
 * Describes TranslatorDutch in one LanguageProfile and registers it during static initialisation.
 * Besides the encoding fields and the golden rows it carries a long english set, since many
 * technical terms stay untranslated, and the day and month names used in dates. The names, the
 * separator and the ASCII rule each reappear inside golden rows, so the fields and the rows have
 * to be changed together.
 */
#include "languages/translator_nl.h"
#include "profile.h"

namespace
{

LanguageProfile dutch()
{
  LanguageProfile p;
  p.className = "TranslatorDutch";
  p.create = [] { return new TranslatorDutch; };
  p.declared = declaredOperations<TranslatorDutch>;
  p.keys = {{"dutch", false}};
  p.idLanguage = "dutch";
  p.latex = "\\usepackage[dutch]{babel}\n";
  // The key needs no wrapper although this is not UTF-8: text that keeps to ASCII has the same
  // bytes in ISO-8859-1 and UTF-8.
  p.charset = "iso-8859-1";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  // the English technical terms the Dutch phrases keep
  p.english = {"trModules",
               "trAlphabeticalList",
               "trPackage",
               "trRTFansicp",
               "trRTFCharSet",
               "trBug",
               "trCode",
               "trCopyright",
               "trEvents",
               "trFriends",
               "trInvariant",
               "trMember",
               "trModuleIndex",
               "trModulesMembers",
               "trNamespace",
               "trNamespaceIndex",
               "trNamespaceMembers",
               "trNamespaces",
               "trPackageTypes",
               "trPackages",
               "trParameters",
               "trPrivateSlots",
               "trProtectedSlots",
               "trPublicSlots",
               "trRTFGeneralIndex",
               "trSignals",
               "trTemplateParameters",
               "trTest",
               "trType",
               "trTypedefs"};
  // Monday is first, and trDateTime counts weekdays from 1, so weekday 4 picks index 3, "Do".
  p.days = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
  // Months count from 1 as well: month 3 is index 2, "Maa", which makes 5 March 2015 read "Do 5
  // Maa 2015".
  p.months = {"Jan", "Feb", "Maa", "Apr", "Mei", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
  p.finalSeparator = " en ";
  // A letter beyond ASCII must be written as an entity, as in "overge&euml;rfd". A raw ë would be
  // one byte in ISO-8859-1 and two in UTF-8.
  p.asciiOnly = true;
  // Hours, minutes and seconds are padded to two digits, so 9, 7, 3 becomes 09:07:03, while the
  // day stays a bare 5. A kind without a word of its own drops out of trCompoundReference together
  // with its space, but trGeneratedFromFiles keeps the spaces on both sides of the gap.
  p.golden = {
      QVX_GOLDEN(trPanelSynchronisationTooltip(true),
                 "klik hier de paneel synchronisatie in the schakelen"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(false),
                 "klik hier de paneel synchronisatie uit the schakelen"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "Do 5 Maa 2015"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "Do 5 Maa 2015 09:07:03"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 en @2"),
      QVX_GOLDEN(trInheritsList(2), "Erft over van @0 en @1."),
      QVX_GOLDEN(trClass(false, true), "klasse"),
      QVX_GOLDEN(trClass(false, false), "klassen"),
      QVX_GOLDEN(trClass(true, true), "Klasse"),
      QVX_GOLDEN(trClass(true, false), "Klassen"),
      QVX_GOLDEN(trGlobal(true, false), "Globale members"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true), "A Template Class Referentie"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Singleton, true), "A Template Referentie"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, false),
                 "De documentatie voor  is gegenereerd op grond van de volgende bestanden:"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(true),
                 "De documentatie voor deze enum is gegenereerd op grond van het volgende "
                 "bestand:"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Automatisch gegenereerd door Quorvex uit de programmatekst."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Gegenereerd op D door"),
      QVX_GOLDEN(trInheritedFrom("M", "K"), "M overge&euml;rfd van K"),
      QVX_GOLDEN(trAndMore("5"), "en 5 anderen..."),
      QVX_GOLDEN(trFileMembersDescription(true), "Hieronder volgt de lijst met alle bestand "
                                                 "members met links naar de bestand's "
                                                 "documentatie voor elke member:"),
      QVX_GOLDEN(trClassDiagram("K"), "Klasse diagram voor K"),
      QVX_GOLDEN(trThisIsTheListOfAllMembers(), "Dit is de complete lijst van alle members voor"),
      QVX_GOLDEN(trExtendsClass(), "Uitbereiding van klasse @1."),
  };
  return p;
}

const bool registered = addProfile(dutch());

} // namespace
