/*
 * Gives the expected output of the Esperanto translator and registers it as the program starts up.
 * The profile follows the usual shape, with settings, operation lists and golden phrases, but it
 * also permits one operation to return nothing. Unlike the other profiles here it sets no english
 * list, so that field keeps its default.
 */
#include "languages/translator_eo.h"
#include "profile.h"

namespace
{

LanguageProfile esperanto()
{
  LanguageProfile p;
  p.className = "TranslatorEsperanto";
  p.create = [] { return new TranslatorEsperanto; };
  p.declared = declaredOperations<TranslatorEsperanto>;
  p.keys = {{"esperanto", false}};
  p.idLanguage = "esperanto";
  p.latex = "\\usepackage[esperanto]{babel}\n";
  p.charset = "utf-8";
  // This value, the allowedEmpty entry and the golden text for trRTFansicp all state the same
  // fact. Giving the language a code page means changing the three together, and looking again at
  // the charset on the next line.
  p.rtfAnsiCp = "";
  p.rtfCharSet = "1";
  p.updateRelease = "release 1.8.2";
  p.fallback = operationsFrom("trInterfaces");
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundIndex",
                "trClassDocumentation",
                "trCompounds",
                "trPublicAttribs",
                "trClasses",
                "trCompoundMembersDescription",
                "trFileMembersDescription"};
  // no code page of its own: the RTF writer has to cope with the empty value
  p.allowedEmpty = {"trRTFansicp"};
  // Both tables are in lower or upper case exactly as the date phrase prints them: weekday 1 gives
  // "lundo" and month 1 gives "Januaro", as in "lundo, 6-a de Januaro 2014".
  p.days = {"lundo", "mardo", "merkredo", "ĵaŭdo", "vendredo", "sabato", "dimanĉo"};
  p.months = {"Januaro", "Februaro", "Marto",     "Aprilo",  "Majo",     "Junio",
              "Julio",   "Aŭgusto",  "Septembro", "Oktobro", "Novembro", "Decembro"};
  // The separator brings its own comma, so even a list of two reads "@0, kaj @1". Earlier items
  // are joined by a plain ", ", as trWriteList(3) shows.
  p.finalSeparator = ", kaj ";
  // The hour, minute and second arrive as 9, 5 and 7 and are expected as 09:05:07, while the day
  // stays unpadded as 6. For trPanelSynchronisationTooltip, true is the text that offers to switch
  // synchronisation on and false the one that offers to switch it off.
  p.golden = {
      QVX_GOLDEN(trWriteList(2), "@0, kaj @1"),
      QVX_GOLDEN(trWriteList(3), "@0, @1, kaj @2"),
      QVX_GOLDEN(trInheritsList(2), "Heredas de @0, kaj @1."),
      QVX_GOLDEN(trClass(true, true), "Klaso"),
      QVX_GOLDEN(trClass(true, false), "Klasoj"),
      QVX_GOLDEN(trClass(false, true), "klaso"),
      QVX_GOLDEN(trClass(false, false), "klasoj"),
      QVX_GOLDEN(trPage(false, false), "paĝoj"),
      QVX_GOLDEN(trAuthor(true, true), "Aŭtoro"),
      QVX_GOLDEN(trGlobal(true, false), "Mallokalaĵoj"),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, true), "lundo, 6-a de Januaro 2014 09:05:07"),
      QVX_GOLDEN(trDateTime(2014, 1, 6, 1, 9, 5, 7, false), "lundo, 6-a de Januaro 2014"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Generita la D de"),
      QVX_GOLDEN(trGeneratedAutomatically(nullptr), "Generita aŭtomate de Quorvex el la fontkodo."),
      QVX_GOLDEN(trSearchResults(0), "Pardonu, nenio dokumento kongruas vian peton."),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, true),
                 "Referenco de la  ŝablono de la klaso Foo"),
      QVX_GOLDEN(trCompoundReference("Foo", ClassDef::Class, false), "Referenco de la klaso Foo"),
      QVX_GOLDEN(trEnumGeneratedFromFiles(false),
                 "La dokumentado por tiu ĉi enumeracio generitas el la sekva dosieros:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, true),
                 "La dokumentado por tiu ĉi modulo kreiĝis el la sekva dosiero:"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(true), "klaku por aktivigi panelan sinkronigon"),
      QVX_GOLDEN(trPanelSynchronisationTooltip(false), "klaku por malaktivigi panelan sinkronigon"),
      QVX_GOLDEN(trRTFansicp(), ""),
      QVX_GOLDEN(trRTFCharSet(), "1"),
      QVX_GOLDEN(trDirDependency("d"), "Diagramo de dependecoj dosierujaj por d"),
      QVX_GOLDEN(trExtendsClass(), "Etendi klason @1."),
      QVX_GOLDEN(trAndMore("5"), "kaj 5 pli..."),
  };
  return p;
}

const bool registered = addProfile(esperanto());

} // namespace
