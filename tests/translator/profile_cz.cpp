/*
 * Collects what the Czech translator is expected to return and registers it during static
 * initialisation. czech() returns the filled profile by value and addProfile receives it once,
 * when the constant at the end is initialised. The short fields give single settings, the name
 * lists group operations by how they behave, and the golden entries fix whole phrases, including
 * their inflected forms.
 */
#include "languages/translator_cz.h"
#include "profile.h"

namespace
{

LanguageProfile czech()
{
  LanguageProfile p;
  p.className = "TranslatorCzech";
  p.create = [] { return new TranslatorCzech; };
  p.declared = declaredOperations<TranslatorCzech>;
  p.keys = {{"czech", false}};
  p.idLanguage = "czech";
  // The doubled backslash is required: a single one before the u would start a universal character
  // name and the literal would not compile. The \n sequences are real line breaks, one after each
  // package line.
  p.latex = "\\usepackage[T2A]{fontenc}\n\\usepackage[czech]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1250";
  // This charset belongs with code page 1250 above, so the two change together. The German and
  // Spanish profiles use 1252 and 0 and list both RTF operations under english; this one has its
  // own values and does not.
  p.rtfCharSet = "238";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  p.english = {"trFriends", "trPrecondition", "trPostcondition", "trInvariant",
               "trTest",    "trCopyright",    "trGlobal"};
  // The list is specific to the language. trClasses is absent here but present in the Chinese and
  // Danish lists, so a list copied from another profile has to be checked name by name.
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs"};
  p.days = {"po", "út", "st", "čt", "pá", "so", "ne"};
  p.months = {"led", "úno", "bře", "dub", "kvě", "čer", "čec", "srp", "zář", "říj", "lis", "pro"};
  p.finalSeparator = " a ";
  // The two flags of trClass choose the capital and the singular: (true, false) gives "Třídy" and
  // (false, true) gives "třída". In trDateTime the minute and second are padded to two digits, so
  // 5 and 7 become 05 and 07, and a false last argument drops the time but leaves the date
  // unchanged. The last flag of trGeneratedFromFiles picks one file or several, which changes the
  // ending of both the adjective and the noun.
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, true), "po 9. bře 2015 14.05:07"),
      QVX_GOLDEN(trDateTime(2015, 3, 9, 1, 14, 5, 7, false), "po 9. bře 2015"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, true),
                 "Dokumentace pro  byla generována z následujícího souboru:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Dokumentace pro tuto třídu byla generována z následujícího souboru:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, false),
                 "Dokumentace pro tento protokol  byla generována z následujících souborů:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "Dokumentace k tomuto modulu byla vygenerována z následujících souborů:"),
      QVX_GOLDEN(trWriteList(2), "@0 a @1"),
      QVX_GOLDEN(trInheritsList(1), "Dědí z bázové třídy @0."),
      QVX_GOLDEN(trInheritsList(2), "Dědí z bázových tříd @0 a @1."),
      QVX_GOLDEN(trInheritedByList(1), "Zděděna třídou @0."),
      QVX_GOLDEN(trClass(true, true), "Třída"),
      QVX_GOLDEN(trClass(true, false), "Třídy"),
      QVX_GOLDEN(trClass(false, true), "třída"),
      QVX_GOLDEN(trClass(false, false), "třídy"),
      QVX_GOLDEN(trNamespace(true, true), "Prostor jmen"),
      QVX_GOLDEN(trNamespace(false, false), "prostory jmen"),
      QVX_GOLDEN(trAuthor(false, false), "autoři"),
      QVX_GOLDEN(trMember(true, true), "Člen"),
      QVX_GOLDEN(trDir(false, false), "adresáře"),
      QVX_GOLDEN(trGlobal(true, false), "Globals"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Generováno automaticky programem Quorvex ze zdrojových textů."),
      QVX_GOLDEN(trGeneratedAutomatically("Foo"),
                 "Generováno automaticky programem Quorvex ze zdrojových textů projektu Foo."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generováno D programem"),
      QVX_GOLDEN(trSearchResults(1), "Nalezen jediný dokument, který vyhovuje vašemu dotazu."),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Dokumentace šablony třídy Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "Dokumentace Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, true), "Dokumentace šablony Foo"),
      QVX_GOLDEN(trCompoundReferenceFortran("T", ClassDef::Struct, false), "Dokumentace typu T"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definice je uvedena na řádku @0 v souboru @1."),
      QVX_GOLDEN(trExtendsClass(), "Rozšiřuje třídu @1."),
      QVX_GOLDEN(trDirDepGraph("d"), "Graf závislosti na adresářích pro  d:"),
      QVX_GOLDEN(trAndMore("7"), "a 7 další(ch)..."),
      QVX_GOLDEN(trPanelSynchronisationTooltip(true), "povolit synchronizaci panelů"),
      QVX_GOLDEN(trInitialValue(), "Initializer:"),
  };
  return p;
}

// The unnamed namespace gives this constant internal linkage, which lets each profile file reuse
// the name registered without a clash at link time.
const bool registered = addProfile(czech());

} // namespace
