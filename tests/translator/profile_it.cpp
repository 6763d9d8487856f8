/*
 * Puts the expected behaviour of TranslatorItalian into a LanguageProfile, which a static
 * initialiser hands to addProfile. Settings and name sets cover the class as a whole, and the
 * golden rows pin down single calls, chiefly those where gender, number or an elided article
 * changes the sentence. The charset is UTF-8, so there is no legacyProbe, and accented letters
 * appear directly in the expected texts.
 */
#include "languages/translator_it.h"
#include "profile.h"

namespace
{

LanguageProfile italian()
{
  LanguageProfile p;
  p.className = "TranslatorItalian";
  p.create = [] { return new TranslatorItalian; };
  p.declared = declaredOperations<TranslatorItalian>;
  p.keys = {{"italian", false}};
  p.idLanguage = "italian";
  p.latex = "\\usepackage[italian]{babel}\n";
  // Written in capitals here and in lower case in the Greek and Croatian profiles. This is the
  // string expected from this one class, so the spelling should not be made uniform.
  p.charset = "UTF-8";
  // Shared with English together with the next value, hence the two RTF names in english.
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.2";
  // Derived from a single operation name, the same one as in the Croatian profile, which also
  // expects the same release.
  p.fallback = operationsFrom("trPanelSynchronisationTooltip");
  // the quoted "File in " and "Package " phrases coincide with English
  p.english = {"trRTFansicp", "trRTFCharSet", "trFileIn", "trPackage"};
  // the class documentation heading keeps one phrase, unlike English
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trCompounds",
                "trPublicAttribs",
                "trClasses",
                "trCompoundMembersDescription",
                "trFileMembersDescription"};
  // The rows for 6 January 2014 pass weekday 1 and month 1 and expect "Lun" and "Gen", so both
  // lists are counted from one and this one has to start on Monday.
  p.days = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};
  p.months = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
  // Goes before the last item only: "@0, @1, e @2" for three.
  p.finalSeparator = ", e ";
  // The template flag changes the opening of the title as well: with it a class gives "Template
  // per la classe Foo", while an interface without it gives "Riferimenti per l'interfaccia Foo".
  // "File" has the same form in the plural, so the trFile row expects no ending. The final
  // argument of trDateTime decides whether the time is added, and the two date rows differ in
  // nothing else.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, e @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, e @2"),
      QVX_GOLDEN(trInheritsList(2), "Eredita da @0, e @1."),
      QVX_GOLDEN(trClass(true, true), "Classe"),
      QVX_GOLDEN(trClass(true, false), "Classi"),
      QVX_GOLDEN(trClass(false, true), "classe"),
      QVX_GOLDEN(trClass(false, false), "classi"),
      QVX_GOLDEN(trPage(false, false), "pagine"),
      QVX_GOLDEN(trFile(true, false), "File"),
      QVX_GOLDEN(trSubprogram(true, false), "Sottoprogrammi"),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, true), "Lun 6 Gen 2014 09:05:07"),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, false), "Lun 6 Gen 2014"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generato D da"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Generato automaticamente da Quorvex a partire dal codice sorgente."),
      QVX_GOLDEN(trSearchResults(0), "Nessun documento soddisfa la tua richiesta."),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Template per la classe Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Interface, false),
                 "Riferimenti per l'interfaccia Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Class, false),
                 "Riferimenti per il modulo Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("Foo", ClassDef::Interface, false),
                 "Riferimenti per l'nterfaccia Foo"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, false),
                 "La documentazione per questo protocollo è stata generata a partire dai "
                 "seguenti file:"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(true), "La documentazione per questo tipo enumerato è "
                                                 "stata generata a partire dal seguente file:"),
      QVX_GOLDEN(trNamespaceListDescription(false),
                 "Questa è l'elenco dei namespace documentati, con una loro breve descrizione:"),
      GoldenRow{"trSourceFile(a.c)",
                [](Translator &t)
                {
                  // The local gives trSourceFile an lvalue to work on. It lives until the lambda
                  // has built its return value.
                  QCString file("a.c");
                  return t.trSourceFile(file);
                },
                " File sorgente a.c"},
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definizione alla linea @0 del file @1."),
      QVX_GOLDEN(trAndMore("5"), "e altri 5 ..."),
  };
  return p;
}

const bool registered = addProfile(italian());

} // namespace
