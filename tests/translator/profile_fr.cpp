/*
 * Builds the expectations for TranslatorFrench in one LanguageProfile and passes it to addProfile
 * from a namespace-scope initialiser, so no other code has to call french(). The profile joins
 * fixed settings, sets of operation names and golden rows, where a row pairs a call on a
 * Translator with the text it should return. These parts describe the same phrases from different
 * sides: a change to the word lists, the separator or the name sets usually has to be matched in
 * the rows, and the reverse.
 */
#include "languages/translator_fr.h"
#include "profile.h"

namespace
{

LanguageProfile french()
{
  LanguageProfile p;
  p.className = "TranslatorFrench";
  // Each call makes a new object and returns a bare pointer, so the caller takes ownership.
  p.create = [] { return new TranslatorFrench; };
  p.declared = declaredOperations<TranslatorFrench>;
  p.keys = {{"french", true}};
  p.idLanguage = "french";
  p.latex = "\\usepackage[french]{babel}\n";
  p.charset = "iso-8859-1";
  // This value and the next equal the English ones, which is why trRTFansicp and trRTFCharSet are
  // also listed in english. If either value changes, its name has to leave that set.
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  p.fallback = operationsFrom("trDetailLevel");
  // French words spelled as in English
  p.english = {
      "trModules",         "trVariables", "trVersion",          "trInvariant",     "trNote",
      "trAttention",       "trTest",      "trClasses",          "trCode",          "trCompounds",
      "trCopyright",       "trDate",      "trDefines",          "trDocumentation", "trExceptions",
      "trModule",          "trPage",      "trPageAbbreviation", "trPostcondition", "trType",
      "trRTFGeneralIndex", "trRTFansicp", "trRTFCharSet"};
  // trCompounds and trClasses stand here and in english as well: a phrase can match the English
  // word and still differ for C output.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday comes first and trDateTime counts from one: in the row for 5 March 2015, weekday 4
  // gives Jeudi and month 3 gives Mars.
  p.days = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
  p.months = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
  p.finalSeparator = ", et ";
  // The é matters here: it takes one byte in iso-8859-1 and two in UTF-8, whereas a phrase in
  // plain ASCII would read the same in both.
  p.legacyProbe = QVX_GOLDEN(trInheritsList(1), "Est dérivée de @0.");
  p.golden = {
      QVX_GOLDEN(trCompoundReferenceFortran("A", ClassDef::Service, false), "Réference A"),
      QVX_GOLDEN(trCompoundReferenceFortran("A", ClassDef::Class, true),
                 "Réference du modèle du module A"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Class, true),
                 "Référence du modèle de la classe A"),
      QVX_GOLDEN(trCompoundReference("A", ClassDef::Singleton, false), "Référence de A"),
      QVX_GOLDEN(trGlobal(false, true), "global(e)"),
      QVX_GOLDEN(trGlobal(true, false), "Globaux(ales)"),
      QVX_GOLDEN(trNamespace(false, false), "espaces de nommage"),
      QVX_GOLDEN(trNamespace(true, true), "Espace de nommage"),
      QVX_GOLDEN(trClass(false, true), "classe"),
      QVX_GOLDEN(trClass(true, true), "Classe"),
      QVX_GOLDEN(trClass(false, false), "classes"),
      QVX_GOLDEN(trClass(true, false), "Classes"),
      QVX_GOLDEN(trInheritsList(2), "Est dérivée de @0, et @1."),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, false), "Jeudi Mars 5 2015"),
      QVX_GOLDEN(trDateTime(2015, 3, 5, 4, 9, 7, 3, true), "Jeudi Mars 5 2015 09:07:03"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr),
                 "Généré automatiquement par Quorvex à partir du code source."),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Généré le D par"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Protocol, true),
                 "La documentation de ce protocol a été généré à partir du fichier suivant :"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "La documentation de cette classe a été générée à partir des fichiers suivants :"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Service, true),
                 "La documentation de  a été générée à partir du fichier suivant :"),
      {"trSourceFile(a.c)",
       [](Translator &t)
       {
         // The call gets a named QCString, an lvalue; a literal would only yield a converted
         // temporary. That is why this row is written out without the macro.
         QCString file("a.c");
         return t.trSourceFile(file);
       },
       " Fichier source de a.c"},
      QVX_GOLDEN(trDirRelation("d"), "Relation d"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Définition à la ligne @0 du fichier @1."),
  };
  return p;
}

const bool registered = addProfile(french());

} // namespace
