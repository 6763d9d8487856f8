/*
 * Records the expected answers of TranslatorBrazilian and hands them to the shared list during
 * startup. Its language id differs from the selection key, so the two are separate fields and must
 * not be derived from each other. The name sets overlap where a Portuguese word equals the English
 * one, and the golden rows pin dates, lists, singular and plural forms and the phrases that vary
 * with the kind.
 */
#include "languages/translator_br.h"
#include "profile.h"

namespace
{

LanguageProfile brazilian()
{
  LanguageProfile p;
  p.className = "TranslatorBrazilian";
  p.create = [] { return new TranslatorBrazilian; };
  p.declared = declaredOperations<TranslatorBrazilian>;
  p.keys = {{"brazilian", false}};
  p.idLanguage = "brazil"; // not the key
  p.latex = "\\usepackage[brazil]{babel}";
  p.charset = "utf-8";
  // The same values as in English, hence the two trRTF names in the english set below.
  p.rtfAnsiCp = "1252";
  p.rtfCharSet = "0";
  // The release and the fallback range belong together: bringing the class up to a later release
  // changes both, and the newly translated operations leave the fallback set.
  p.updateRelease = "release 1.8.0";
  p.fallback = operationsFrom("trDetailLevel");
  // the same word in both languages
  p.english = {"trRTFansicp", "trRTFCharSet", "trBug", "trClasses", "trNamespace", "trNamespaces"};
  // trClasses is in the english set as well. The sets answer different questions, one about equal
  // wording and one about following the C option, so a name may be in both.
  p.cVariant = {"trMemberDataDocumentation", "trCompoundList",
                "trCompoundMembers",         "trFileMembers",
                "trCompoundListDescription", "trCompoundMembersDescription",
                "trFileMembersDescription",  "trCompoundIndex",
                "trClassDocumentation",      "trCompounds",
                "trPublicAttribs",           "trClasses"};
  // Monday first, with weekday arguments from 1 to 7: the golden dates pass 7 and get the last
  // entry, "Domingo".
  p.days = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
  // Month 1 selects the first entry. The words "de" around the month come from the date phrase and
  // are not stored here.
  p.months = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  // Joins the last two items: "@0, @1 e @2" for three and "@0 e @1" for two.
  p.finalSeparator = " e ";
  // In the word rows the first flag asks for a capital and the second for the singular: (true,
  // false) gives "Classes", (false, true) gives "classe". In the dates, hour 9, minute 3 and
  // second 7 become 09:03:07, each padded to two digits.
  p.golden = {
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Singleton, false), "Referência daX"),
      QVX_GOLDEN(trCompoundReference("X", ClassDef::Class, true),
                 "Referência da Template de Classe X"),
      QVX_GOLDEN(trCompoundReferenceFortran("X", ClassDef::Struct, true),
                 "Referência da Template do Tipo X"),
      QVX_GOLDEN(trGeneratedFromFiles(ClassDef::Class, true),
                 "A documentação para esta classe  foi gerada a partir do seguinte arquivo:"),
      QVX_GOLDEN(trGeneratedFromFilesFortran(ClassDef::Class, false),
                 "A documentação para este modulo  foi gerada a partir dos seguintes arquivos:"),
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, true),
                 "Domingo, 5 de Janeiro de 2014 09:03:07"),
      QVX_GOLDEN(trDateTime(2014, 1, 5, 7, 9, 3, 7, false), "Domingo, 5 de Janeiro de 2014"),
      QVX_GOLDEN(trWriteList(3), "@0, @1 e @2"),
      QVX_GOLDEN(trInheritedByList(2), "Superclasse de @0 e @1."),
      QVX_GOLDEN(trClass(true, false), "Classes"),
      QVX_GOLDEN(trClass(false, true), "classe"),
      QVX_GOLDEN(trGlobal(true, true), "Global"),
      QVX_GOLDEN(trGlobal(false, false), "globais"),
      QVX_GOLDEN(trAuthor(false, false), "autores"),
      QVX_GOLDEN(trModule(true, true), "Modulo"),
      QVX_GOLDEN(trGeneratedAt("D", nullptr), "Gerado em D por"),
      QVX_GOLDEN(trGeneratedAutomatically("P"),
                 "Gerado automaticamente por Quorvex para P a partir de seu código-fonte."),
      QVX_GOLDEN(trSearchResults(0), "Nenhum documento foi encontrado."),
      QVX_GOLDEN(trSearchResults(1), "Apenas <b>1</b> documento foi encontrado."),
      QVX_GOLDEN(trCompoundMembersDescription(true),
                 "Esta é a lista de todos os membros de classes  com referências para a classe a "
                 "que pertencem:"),
      QVX_GOLDEN(trCompoundMembersDescription(false),
                 "Esta é a lista de todos os membros de classes documentos com referências para "
                 "a documentação da classe de cada membro:"),
      QVX_GOLDEN(trClassDiagram("X"), "Diagrama de Hierarquia para X:"),
      QVX_GOLDEN(trDirRelation("A"), "Relação A"),
      QVX_GOLDEN(trNamespaceReference("N"), "Refência do Namespace N"),
      QVX_GOLDEN(trDocumentation(), "\nDocumentação"),
      QVX_GOLDEN(trDefinedAtLineInSourceFile(), "Definição na linha @0 do arquivo @1."),
      QVX_GOLDEN(trPanelSynchronisationTooltip(true), "click to enable panel synchronisation"),
  };
  return p;
}

// The unnamed namespace gives this constant internal linkage, so the profile files can all use the
// same name without clashing.
const bool registered = addProfile(brazilian());

} // namespace
