/*
 * Fills one LanguageProfile with the answers expected from TranslatorPolish and registers it
 * during static initialisation. Polish needs more than one plural form, so many of the golden rows
 * test how a count or a singular flag picks the wording. The day and month names given as fields
 * come back inside the date rows, and the separator inside the list rows, so each such pair has to
 * stay in step.
 */
#include "languages/translator_pl.h"
#include "profile.h"

namespace
{

LanguageProfile polish()
{
  LanguageProfile p;
  p.className = "TranslatorPolish";
  p.create = [] { return new TranslatorPolish; };
  p.declared = declaredOperations<TranslatorPolish>;
  // No wrapper is needed, as the class stores its phrases in UTF-8.
  p.keys = {{"polish", false}};
  p.idLanguage = "polish";
  p.latex = "\\usepackage{polski}\n\\usepackage[T1]{fontenc}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1250";
  p.rtfCharSet = "238";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trPanelSynchronisationTooltip");
  // Taken out after the set has been filled: the class supplies this phrase itself, although
  // operations around it fall back.
  p.fallback.erase("trInterfaces");
  p.english = {"trAll", "trCopyright", "trTest"};
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Trace of a row: weekday 3 of 14 October 2015 picks index 2, "Śr". Sunday is weekday 7 and so
  // the last entry.
  p.days = {"Pn", "Wt", "Śr", "Cz", "Pt", "So", "N"};
  // The names are abbreviated and in lower case. Month 10 picks index 9, "paź", which gives "Śr,
  // 14 paź 2015" with the comma that trDateTime puts after the day name.
  p.months = {"sty", "lut", "mar", "kwi", "maj", "cze", "lip", "sie", "wrz", "paź", "lis", "gru"};
  // Only the last gap gets this text: two items read "@0 i @1", three read "@0, @1 i @2".
  p.finalSeparator = " i ";
  p.legendClass = "Dziedziczona";
  // Held in a variable because three rows expect the same sentence. It points to a string literal,
  // which lives as long as the program, so the pointer stays valid after this function returns.
  // The $num stays in the text unreplaced.
  const char *few = "Znaleziono <b>$num</b> dokumenty pasujące do twojego zapytania. Najlepiej "
                    "pasujące dokumenty wyświetlane są na początku listy.";
  // The second plural form differs in the noun and its participle: "dokumentów pasujących" against
  // "dokumenty pasujące".
  const char *many = "Znaleziono <b>$num</b> dokumentów pasujących do twojego zapytania. "
                     "Najlepiej pasujące dokumenty wyświetlane są na początku listy.";
  // For 22 the last digit is 2, which gives few; for 11 it is 1 and for 20 it is 0, which both
  // give many. A count of exactly 1 is handled apart and has its own singular sentence with the
  // digit written in.
  p.golden = {
      // the last digit alone chooses the plural
      QVX_GOLDEN(trSearchResults(3), few),
      QVX_GOLDEN(trSearchResults(22), few),
      QVX_GOLDEN(trSearchResults(14), few),
      QVX_GOLDEN(trSearchResults(5), many),
      QVX_GOLDEN(trSearchResults(11), many),
      QVX_GOLDEN(trSearchResults(20), many),
      QVX_GOLDEN(trSearchResults(1), "Znaleziono <b>1</b> dokument pasujący do twojego zapytania."),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, true), "Pn, 9 mar 2015 14:05:07"),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, false), "Pn, 9 mar 2015"),
      QVX_GOLDEN(trDateTime(2015, 10, 14, 3, 0, 0, 0, false), "Śr, 14 paź 2015"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Dokumentacja klasy Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Dokumentacja szablonu klasy Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "DokumentacjaFoo"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Interface, false),
                 "Dokumentacja dla tego interfejsu została wygenerowana z plików:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Dokumentacja dla tej klasy została wygenerowana z pliku:"),
      QVX_GOLDEN(trWriteList(2), "@0 i @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 i @2"),
      QVX_GOLDEN(trInheritsList(0), "Dziedziczy ."),
      QVX_GOLDEN(trNamespace(true, true), "Przestrzeń nazw"),
      QVX_GOLDEN(trNamespace(true, false), "Przestrzenie nazw"),
      QVX_GOLDEN(trNamespace(false, true), "przestrzeń nazw"),
      QVX_GOLDEN(trNamespace(false, false), "przestrzenie nazw"),
      QVX_GOLDEN(trGroup(false, true), "grupa"),
      QVX_GOLDEN(trGroup(true, false), "Grupy"),
      QVX_GOLDEN(trAuthor(false, true), "autor"),
      QVX_GOLDEN(trAuthor(false, false), "autorzy"),
      QVX_GOLDEN(trMember(true, true), "Składowa"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Wygenerowano automatycznie z kodu źródłowego programem Quorvex."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Wygenerowano D programem"),
      QVX_GOLDEN(trGeneratedAt("D", "P"), "Wygenerowano D dla P programem"),
      QVX_GOLDEN(trCompoundMembersDescriptionFortran(false),
                 "Tutaj znajduje się lista wszystkich udokumentowanych składowych typów danych "
                 "wraz z odnośnikami do dokumentacji struktury danych dla każdej składowej"),
      QVX_GOLDEN(trNamespaceListDescription(false),
                 "Tutaj znajdują się wszystkie udokumentowane przestrzenie nazw wraz z ich "
                 "krótkimi opisami:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definicja w linii @0 pliku @1."),
      QVX_GOLDEN(trDirRelation("d"), "Relcja d"),
      QVX_GOLDEN(trAndMore("4"), "i 4 więcej..."),
      QVX_GOLDEN(trEnumGeneratedFromFiles(false),
                 "Dokumentacja dla tego wyliczenia została wygenerowana z plików:"),
  };
  return p;
}

const bool registered = addProfile(polish());

} // namespace
