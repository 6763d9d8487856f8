/*
 * Records the answers expected from TranslatorPortuguese in a LanguageProfile and registers it
 * during static initialisation. Words shared with English and phrases that fall back to English
 * are listed in separate sets, because the first are real Portuguese texts and the second are not
 * supplied by the class. The golden rows then fix word order, number agreement and dates.
 */
#include "languages/translator_pt.h"
#include "profile.h"

namespace
{

LanguageProfile portuguese()
{
  LanguageProfile p;
  p.className = "TranslatorPortuguese";
  p.create = [] { return new TranslatorPortuguese; };
  p.declared = declaredOperations<TranslatorPortuguese>;
  // The phrases are stored in UTF-8, so the translator is selected without a wrapper.
  p.keys = {{"portuguese", false}};
  p.idLanguage = "portuguese";
  p.latex = "\\usepackage[portuguese]{babel}\n";
  p.charset = "utf-8";
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  p.updateRelease = "release 1.8.0";
  // What falls back comes out in English: the trAndMore row expects "and 3 more...", while
  // trDirRelation has its own text, "Relação A".
  p.fallback = operationsFrom("trDetailLevel");
  // the same word in both languages
  p.english = {"trRTFansicp", "trRTFCharSet", "trClasses",         "trDefines",
               "trNamespace", "trNamespaces", "trPageAbbreviation"};
  // trClassDocumentation is one fixed phrase here
  p.cVariant = {"trMemberDataDocumentation",
                "trCompoundList",
                "trCompoundMembers",
                "trFileMembers",
                "trCompoundListDescription",
                "trCompoundMembersDescription",
                "trFileMembersDescription",
                "trCompoundIndex",
                "trCompounds",
                "trPublicAttribs",
                "trClasses"};
  // Full names, not abbreviations. Weekday 7 picks index 6, "Domingo", as in the row for 5 January
  // 2014.
  p.days = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  // The month keeps its capital and is joined with "de" by trDateTime: month 1 picks index 0 and
  // gives "Domingo, 5 de Janeiro de 2014".
  p.months = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // Three items read "@0, @1 e @2", with a comma only before the middle one.
  p.finalSeparator = " e ";
  // The flag for a single file changes several words at once: true ends in "do seguinte ficheiro",
  // false in "dos seguintes ficheiros". trGlobal has a row for each of its four flag pairs, as
  // capital and number vary independently. The compound's name comes last in trCompoundReference,
  // after the word for its kind and "Template". "Classes" is the same in both languages, yet
  // trClasses also stands in cVariant, since its text changes under OPTIMIZE_OUTPUT_FOR_C.
  p.golden = {
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true), "Referência à classe Template X"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Service, false), "Referência X"),
      QVX_GOLDEN(trCompoundReferenceFortran("X", ClassDef::Class, true),
                 "Referência da Template do Modulo X"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "A documentação para esta classe foi gerada a partir  do seguinte ficheiro:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, false),
                 "A documentação para esta classe foi gerada a partir dos seguintes ficheiros:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Union, false),
                 "A documentação para esta união  foi gerada a partir dos seguintes ficheiros:"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Singleton, false),
                 "A documentação para  foi gerada a partir dos seguintes ficheiros:"),
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, true),
                 "Domingo, 5 de Janeiro de 2014 09:03:07"),
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, false), "Domingo, 5 de Janeiro de 2014"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 e @2"),
      QVX_GOLDEN(trInheritsList(2), "Derivada de @0 e @1."),
      QVX_GOLDEN(trClass(true, false), "Classes"),
      QVX_GOLDEN(trClass(false, true), "classe"),
      QVX_GOLDEN(trGlobal(true, true), "Global"),
      QVX_GOLDEN(trGlobal(true, false), "Globais"),
      QVX_GOLDEN(trGlobal(false, true), "global"),
      QVX_GOLDEN(trGlobal(false, false), "globais"),
      QVX_GOLDEN(trAuthor(false, false), "autores"),
      QVX_GOLDEN(trModule(true, true), "Modulo"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Gerado em D por"),
      QVX_GOLDEN(trGeneratedAutomatically("P"),
                 "Gerado automaticamente por Quorvex para P a partir do código fonte."),
      QVX_GOLDEN(trSearchResults(0), "Nenhum documento foi encontrado."),
      QVX_GOLDEN(trSearchResults(1), "Apenas <b>1</b> documento foi encontrado."),
      QVX_GOLDEN(trDirRelation("A"), "Relação A"),
      QVX_GOLDEN(trFileMembersDescription(false),
                 "Lista de todos os ficheiros membro documentados com referência para a "
                 "respectiva documentação:"),
      QVX_GOLDEN(trFileMembersDescription(true),
                 "Lista de todos os ficheiros membro com referência para o ficheiro a que "
                 "pertecem:"),
      QVX_GOLDEN(trNamespaceMemberDescription(true),
                 "Lista de todos os membros do namespace com referência para a documentação de "
                 "cada membro:"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definido na linha @0 do ficheiro @1."),
      QVX_GOLDEN(trDefinedInSourceFile(), "Definido no ficheiro @0."),
      QVX_GOLDEN(trAndMore("3"), "and 3 more..."),
  };
  return p;
}

// The function is called once, here; after that the profile is reached through whatever addProfile
// keeps.
const bool registered = addProfile(portuguese());

} // namespace
