/*
 * Collects the expected settings and phrases of TranslatorGreek in a LanguageProfile and registers
 * it during static initialisation. The name sets say which operations are inherited, match English
 * or vary for C output, while the golden rows fix the wording of single calls. Names and
 * separators set on their own also turn up inside those rows, so the two have to be edited
 * together.
 */
#include "languages/translator_gr.h"
#include "profile.h"

namespace
{

LanguageProfile greek()
{
  LanguageProfile p;
  p.className = "TranslatorGreek";
  p.create = [] { return new TranslatorGreek; };
  p.declared = declaredOperations<TranslatorGreek>;
  // The flag is false here, as in the Croatian and Italian profiles, whose charset is UTF-8 too;
  // the profiles with another charset carry true.
  p.keys = {{"greek", false}};
  p.idLanguage = "greek";
  p.latex = "\\usepackage[greek,english]{babel}\n";
  p.charset = "utf-8";
  // Neither RTF value is the English one, so english below names neither trRTFansicp nor
  // trRTFCharSet.
  p.rtfAnsiCp = "1253";
  p.rtfCharSet = "161";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  // The golden row for trNamespace(false, false) shows the match: it expects the English plural
  // "namespaces".
  p.english = {"trEnumerationValueDocumentation", "trNamespace"};
  p.cVariant = {"trCompoundList",
                "trCompounds",
                "trClasses",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundIndex",
                "trClassDocumentation",
                "trMemberDataDocumentation",
                "trPublicAttribs",
                "trCompoundListDescription",
                "trFileMembersDescription",
                "trCompoundMembersDescription"};
  // The list runs from Monday to Sunday while trDateTime counts weekdays from one, so weekday 1 is
  // the first entry and weekday 7 the last, as the rows for 5 and 11 January 2015 check.
  p.days = {"Δευ", "Τρι", "Τετ", "Πεμ", "Παρ", "Σαβ", "Κυρ"};
  p.months = {"Ιαν", "Φεβ", "Μαρ", "Απρ", "Μαι", "Ιουν", "Ιουλ", "Αυγ", "Σεπ", "Οκτ", "Νοε", "Δεκ"};
  // Stands only before the last item, with a plain comma between the earlier ones: three items
  // give "@0, @1, και @2".
  p.finalSeparator = ", και ";
  // Null and empty project names are separate cases: trGeneratedAt with nullptr leaves out the
  // project part, while "" keeps its preposition and so leaves two spaces. For trSearchResults, 0
  // and 1 have sentences of their own, and -1 takes the plural one with $num left in the text for
  // later replacement. Day and time fields are padded to two digits, so day 5 at 9, 3 and 7 reads
  // 05 and 09:03:07.
  p.golden = {
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, true), "Δευ 05 Ιαν 2015 09:03:07"),
      QVX_GOLDEN(trDateTime(2015, 1, 5, 1, 9, 3, 7, false), "Δευ 05 Ιαν 2015"),
      QVX_GOLDEN(trDateTime(2015, 1, 11, 7, 9, 3, 7, false), "Κυρ 11 Ιαν 2015"),
      QVX_GOLDEN(trType(false, true), "τύπος  δεδομένων"),
      QVX_GOLDEN(trType(true, true), "Τύπος Δεδομένων"),
      QVX_GOLDEN(trType(true, false), "Τύποι Δεδομένων"),
      QVX_GOLDEN(trType(false, false), "τύποι  δεδομένων"),
      // both o are Latin letters (6F)
      QVX_GOLDEN(trEnumGeneratedFromFiles(true),
                 "Η τεκμηρίωση αυτής της απαρίθμησης δημιουργήθηκε από τ\x6F αρχεί\x6F:"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(false),
                 "Η τεκμηρίωση αυτής της απαρίθμησης δημιουργήθηκε από τα αρχεία:"),
      QVX_GOLDEN(trWriteList(2), "@0, και @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, και @2"),
      QVX_GOLDEN(trInheritsList(2), "Κληρονομεί @0, και @1."),
      QVX_GOLDEN(trClass(true, false), "Κλάση"),
      QVX_GOLDEN(trClass(true, true), "Κλάση"),
      QVX_GOLDEN(trNamespace(false, false), "namespaces"),
      QVX_GOLDEN(trAuthor(true, false), "Συγραφείς"),
      QVX_GOLDEN(trAuthor(false, true), "συγραφέας"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Δημιουργήθηκε στις D από"),
      QVX_GOLDEN(trGeneratedAt("D", ""), "Δημιουργήθηκε στις D για  από"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Service, false), "ΑναφοράFoo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Singleton, true), "Αναφορά ΠροτύπουFoo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true), "Αναφορά Προτύπου Κλάσης Foo"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "Η τεκμηρίωση για αυτή την κλάση δημιουργήθηκε απο το ακόλουθο αρχείο:"),
      QVX_GOLDEN(trPackage(nullptr), "Πακέτο "),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Ορισμός στη γραμμή @0 του αρχείου @1."),
      QVX_GOLDEN(trCompoundMembersDescription(true),
                 "Ακολουθεί η λίστα όλων των κλάσεων με συνδέσμους στις κλάσεις που ανήκουν:"),
      QVX_GOLDEN(trSearchResults(0),
                 "Συγγνώμη, δεν υπάρχει κείμενο που να ταιριάζει με την αίτησή σας."),
      QVX_GOLDEN(trSearchResults(1), "Βρέθηκε <b>1</b> κείμενο που ταιριάζει με την αίτησή σας."),
      QVX_GOLDEN(trSearchResults(-1), "Βρέθηκαν <b>$num</b> κείμενα που ταιριάζουν με την αίτησή "
                                      "σας. Πρώτα εμφανίζονται τα κείμενα που ταιριάζουν πιο "
                                      "πολύ."),
  };
  return p;
}

const bool registered = addProfile(greek());

} // namespace
