/*
 * Supplies the Brazilian Portuguese wording for generated documentation, one method per phrase.
 * Plain phrases are literals; the rest join fragments around a name, a count or a flag, and the
 * blanks at the fragment edges keep the words apart. Much of the branching serves grammar, since
 * articles and participles must agree in gender and number with the noun chosen.
 * OPTIMIZE_OUTPUT_FOR_C switches several headings from class wording to data structure wording,
 * and the methods ending in Fortran have fixed wordings of their own. No state is kept between
 * calls, so the order of calls does not matter.
 */
#include "translator_br.h"

#include "config.h"

// The identifier differs from the selection key "brazilian"; other writers look the
// language up by it.
QCString TranslatorBrazilian::idLanguage()
{
  return "brazil";
}

QCString TranslatorBrazilian::latexLanguageSupportCommand()
{
  // The backslash is doubled for C++, so a single one reaches the LaTeX text. The babel option
  // happens to be the same word as idLanguage, but the two are separate literals and are not kept
  // in step by the code.
  return "\\usepackage[brazil]{babel}";
}

// Must agree with the encoding of the accented literals below; re-encoding the text means changing
// this name too.
QCString TranslatorBrazilian::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorBrazilian::trRelatedFunctions()
{
  return "Funções Relacionadas";
}

QCString TranslatorBrazilian::trRelatedSubscript()
{
  return "(Observe que estas não são funções membro.)";
}

QCString TranslatorBrazilian::trDetailedDescription()
{
  return "Descrição Detalhada";
}

QCString TranslatorBrazilian::trMemberTypedefDocumentation()
{
  return "Documentação das definições de tipos membro";
}

QCString TranslatorBrazilian::trMemberEnumerationDocumentation()
{
  return "Documentação das enumerações membro";
}

QCString TranslatorBrazilian::trMemberFunctionDocumentation()
{
  return "Documentação das funções membro";
}

QCString TranslatorBrazilian::trMore()
{
  return "Mais...";
}

QCString TranslatorBrazilian::trListOfAllMembers()
{
  return "Lista de todos os Membros";
}

QCString TranslatorBrazilian::trMemberList()
{
  return "Lista dos Membros";
}

QCString TranslatorBrazilian::trThisIsTheListOfAllMembers()
{
  // Ends in a blank so that a name can follow at once. trIncludingInheritedMembers opens with a
  // comma and closes with a full stop, so phrase, name and phrase make one sentence.
  return "Esta é a lista completa de membros de ";
}

QCString TranslatorBrazilian::trIncludingInheritedMembers()
{
  return ", incluindo todos os membros herdados.";
}

QCString TranslatorBrazilian::trEnumName()
{
  return "Nome da enumeração";
}

QCString TranslatorBrazilian::trEnumValue()
{
  return "Valor da enumeração";
}

QCString TranslatorBrazilian::trDefinedIn()
{
  return "definido(a) em";
}

QCString TranslatorBrazilian::trModules()
{
  return "Módulos";
}

QCString TranslatorBrazilian::trClassHierarchy()
{
  return "Hierarquia de Classes";
}

QCString TranslatorBrazilian::trFileList()
{
  return "Lista de Arquivos";
}

QCString TranslatorBrazilian::trRelatedPages()
{
  return "Páginas relacionadas";
}

QCString TranslatorBrazilian::trExamples()
{
  return "Exemplos";
}

QCString TranslatorBrazilian::trSearch()
{
  return "Busca";
}

QCString TranslatorBrazilian::trClassHierarchyDescription()
{
  return "Esta lista de hierarquias está parcialmente ordenada (ordem alfabética):";
}

QCString TranslatorBrazilian::trExamplesDescription()
{
  return "Esta é a lista com todos os exemplos:";
}

QCString TranslatorBrazilian::trRelatedPagesDescription()
{
  return "Esta é a lista com toda a documentação relacionada:";
}

QCString TranslatorBrazilian::trModulesDescription()
{
  return "Esta é a lista com todos os módulos:";
}

QCString TranslatorBrazilian::trDocumentation()
{
  // The line break at the front is part of the returned text, so whoever places the word gets a
  // new line before it.
  return "\nDocumentação";
}

QCString TranslatorBrazilian::trModuleIndex()
{
  return "Índice dos Módulos";
}

QCString TranslatorBrazilian::trHierarchicalIndex()
{
  return "Índice Hierárquico";
}

QCString TranslatorBrazilian::trFileIndex()
{
  return "Índice dos Arquivos";
}

QCString TranslatorBrazilian::trModuleDocumentation()
{
  return "Documentação dos Módulos";
}

QCString TranslatorBrazilian::trFileDocumentation()
{
  return "Documentação dos Arquivos";
}

QCString TranslatorBrazilian::trExampleDocumentation()
{
  return "Documentação dos Exemplos";
}

QCString TranslatorBrazilian::trPageDocumentation()
{
  return "Documentação Relacionada";
}

QCString TranslatorBrazilian::trReferenceManual()
{
  return "Guia de Referência";
}

QCString TranslatorBrazilian::trDefines()
{
  return "Definições e Macros";
}

QCString TranslatorBrazilian::trFuncProtos()
{
  return "Protótipos de Funções";
}

QCString TranslatorBrazilian::trTypedefs()
{
  return "Definições de Tipos";
}

QCString TranslatorBrazilian::trEnumerations()
{
  return "Enumerações";
}

QCString TranslatorBrazilian::trFunctions()
{
  return "Funções";
}

QCString TranslatorBrazilian::trVariables()
{
  return "Variáveis";
}

// Short heading for the values of an enumeration; trEnumerationValueDocumentation, further down,
// is the matching heading for their detailed documentation and repeats the same noun.
QCString TranslatorBrazilian::trEnumerationValues()
{
  return "Valores enumerados";
}

QCString TranslatorBrazilian::trDefineDocumentation()
{
  return "Documentação das definições e macros";
}

QCString TranslatorBrazilian::trFunctionPrototypeDocumentation()
{
  return "Documentação dos protótipos das funções";
}

QCString TranslatorBrazilian::trTypedefDocumentation()
{
  return "Documentação das definições de tipos";
}

QCString TranslatorBrazilian::trEnumerationTypeDocumentation()
{
  return "Documentação dos tipos enumerados";
}

QCString TranslatorBrazilian::trFunctionDocumentation()
{
  return "Documentação das funções";
}

QCString TranslatorBrazilian::trVariableDocumentation()
{
  return "Documentação das variáveis";
}

QCString TranslatorBrazilian::trWrittenBy()
{
  return "escrito por";
}

QCString TranslatorBrazilian::trForInternalUseOnly()
{
  return "Apenas para uso interno.";
}

QCString TranslatorBrazilian::trWarning()
{
  return "Aviso";
}

QCString TranslatorBrazilian::trVersion()
{
  return "Versão";
}

QCString TranslatorBrazilian::trDate()
{
  return "Data";
}

QCString TranslatorBrazilian::trReturns()
{
  return "Retorna";
}

QCString TranslatorBrazilian::trSeeAlso()
{
  return "Veja também";
}

QCString TranslatorBrazilian::trParameters()
{
  return "Parâmetros";
}

QCString TranslatorBrazilian::trExceptions()
{
  return "Exceções";
}

QCString TranslatorBrazilian::trGeneratedBy()
{
  return "Gerado por";
}

QCString TranslatorBrazilian::trNamespaceList()
{
  return "Lista de Namespaces";
}

QCString TranslatorBrazilian::trFriends()
{
  return "Amigas";
}

QCString TranslatorBrazilian::trRelatedFunctionDocumentation()
{
  return "Documentação das Amigas e Funções Relacionadas";
}

QCString TranslatorBrazilian::trPublicMembers()
{
  return "Métodos Públicos";
}

QCString TranslatorBrazilian::trPublicSlots()
{
  return "Slots Públicos";
}

QCString TranslatorBrazilian::trSignals()
{
  return "Sinais";
}

QCString TranslatorBrazilian::trStaticPublicMembers()
{
  return "Métodos Públicos Estáticos";
}

QCString TranslatorBrazilian::trProtectedMembers()
{
  return "Métodos Protegidos";
}

QCString TranslatorBrazilian::trProtectedSlots()
{
  return "Slots Protegidos";
}

QCString TranslatorBrazilian::trStaticProtectedMembers()
{
  return "Métodos Protegidos Estáticos";
}

QCString TranslatorBrazilian::trPrivateMembers()
{
  return "Métodos Privados";
}

QCString TranslatorBrazilian::trPrivateSlots()
{
  return "Slots Privados";
}

QCString TranslatorBrazilian::trStaticPrivateMembers()
{
  return "Métodos Privados Estáticos";
}

QCString TranslatorBrazilian::trNamespaceMembers()
{
  return "Membros do Namespace";
}

QCString TranslatorBrazilian::trNamespaceIndex()
{
  return "Índice dos Namespaces";
}

QCString TranslatorBrazilian::trNamespaceDocumentation()
{
  return "Documentação dos Namespaces";
}

QCString TranslatorBrazilian::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorBrazilian::trAlphabeticalList()
{
  return "Lista em Ordem Alfabética";
}

QCString TranslatorBrazilian::trReturnValues()
{
  return "Valores Retornados";
}

QCString TranslatorBrazilian::trMainPage()
{
  return "Página Principal";
}

QCString TranslatorBrazilian::trPageAbbreviation()
{
  // The full stop is part of the abbreviation, so none should be added after it.
  return "pag.";
}

QCString TranslatorBrazilian::trDefinedAtLineInSourceFile()
{
  // @0 is replaced by the line number and @1 by the file. The words around the markers can move,
  // but the numbers must keep their meaning.
  return "Definição na linha @0 do arquivo @1.";
}

QCString TranslatorBrazilian::trDefinedInSourceFile()
{
  // The file is @0 in this phrase, not @1 as in the one above, because it is the sole value here.
  return "Definição no arquivo @0.";
}

QCString TranslatorBrazilian::trDeprecated()
{
  return "Obsoleto";
}

QCString TranslatorBrazilian::trConstructorDocumentation()
{
  return "Documentação dos Construtores e Destrutores";
}

QCString TranslatorBrazilian::trGotoSourceCode()
{
  return "Vá para o código-fonte deste arquivo.";
}

QCString TranslatorBrazilian::trGotoDocumentation()
{
  return "Vá para a documentação deste arquivo.";
}

QCString TranslatorBrazilian::trPrecondition()
{
  return "Pré-condição";
}

QCString TranslatorBrazilian::trPostcondition()
{
  return "Pós-condição";
}

QCString TranslatorBrazilian::trInvariant()
{
  return "Invariante";
}

QCString TranslatorBrazilian::trInitialValue()
{
  // The colon comes with the phrase, as in trDefineValue, so the value can follow without further
  // punctuation.
  return "Valor inicial:";
}

QCString TranslatorBrazilian::trCode()
{
  return "código";
}

QCString TranslatorBrazilian::trGraphicalHierarchy()
{
  return "Gráfico de Hierarquia de Classes";
}

QCString TranslatorBrazilian::trGotoGraphicalHierarchy()
{
  return "Vá para o Gráfico de Hierarquia de Classes";
}

QCString TranslatorBrazilian::trGotoTextualHierarchy()
{
  return "Vá para a Hierarquia de Classes (texto)";
}

QCString TranslatorBrazilian::trPageIndex()
{
  return "Índice da Página";
}

QCString TranslatorBrazilian::trNote()
{
  return "Observação";
}

QCString TranslatorBrazilian::trPublicTypes()
{
  return "Tipos Públicos";
}

QCString TranslatorBrazilian::trStaticPublicAttribs()
{
  return "Atributos Estáticos Públicos";
}

QCString TranslatorBrazilian::trProtectedTypes()
{
  return "Tipos Protegidos";
}

QCString TranslatorBrazilian::trProtectedAttribs()
{
  return "Atributos Protegidos";
}

QCString TranslatorBrazilian::trStaticProtectedAttribs()
{
  return "Atributos Estáticos Protegidos";
}

QCString TranslatorBrazilian::trPrivateTypes()
{
  return "Tipos Privados";
}

QCString TranslatorBrazilian::trPrivateAttribs()
{
  return "Atributos Privados";
}

QCString TranslatorBrazilian::trStaticPrivateAttribs()
{
  return "Atributos Privados Estáticos";
}

QCString TranslatorBrazilian::trTodo()
{
  return "Futuras Atividades";
}

QCString TranslatorBrazilian::trTodoList()
{
  return "Lista de Futuras Atividades";
}

QCString TranslatorBrazilian::trReferencedBy()
{
  return "Referenciado(a) por";
}

QCString TranslatorBrazilian::trRemarks()
{
  return "Anotações";
}

QCString TranslatorBrazilian::trAttention()
{
  return "Atenção";
}

QCString TranslatorBrazilian::trInclByDepGraph()
{
  // The two pieces are joined as they stand, so the blank after "este" is needed to keep it apart
  // from "arquivo". The file is not named, unlike in trInclDepGraph.
  return "Este grafo mostra quais arquivos estão direta ou indiretamente relacionados com este "
         "arquivo:";
}

QCString TranslatorBrazilian::trSince()
{
  return "Desde";
}

QCString TranslatorBrazilian::trLegendTitle()
{
  return "Legenda do Grafo";
}

QCString TranslatorBrazilian::trLegend()
{
  return "legenda";
}

QCString TranslatorBrazilian::trTest()
{
  return "Teste";
}

QCString TranslatorBrazilian::trTestList()
{
  return "Lista de Testes";
}

QCString TranslatorBrazilian::trDCOPMethods()
{
  return "Métodos DCOP";
}

QCString TranslatorBrazilian::trProperties()
{
  return "Propriedades";
}

QCString TranslatorBrazilian::trPropertyDocumentation()
{
  return "Documentação das Propriedades";
}

QCString TranslatorBrazilian::trPackageList()
{
  return "Lista de Pacotes";
}

QCString TranslatorBrazilian::trPackageListDescription()
{
  return "Esta é a lista com os pacotes e suas respectivas descrições (se disponíveis):";
}

QCString TranslatorBrazilian::trPackages()
{
  return "Pacotes";
}

QCString TranslatorBrazilian::trDefineValue()
{
  return "Valor:";
}

QCString TranslatorBrazilian::trBug()
{
  return "Bug";
}

QCString TranslatorBrazilian::trBugList()
{
  return "Lista de Bugs";
}

QCString TranslatorBrazilian::trRTFansicp()
{
  // Digits in a string, as in trRTFCharSet. These values belong to the RTF output and do not
  // follow idLanguageCharset.
  return "1252";
}

QCString TranslatorBrazilian::trRTFCharSet()
{
  return "0";
}

QCString TranslatorBrazilian::trRTFGeneralIndex()
{
  return "Índice";
}

QCString TranslatorBrazilian::trReferences()
{
  return "Referências";
}

QCString TranslatorBrazilian::trRTFTableOfContents()
{
  return "Conteúdo";
}

QCString TranslatorBrazilian::trDeprecatedList()
{
  return "Lista de Itens Obsoletos";
}

QCString TranslatorBrazilian::trEvents()
{
  return "Eventos";
}

QCString TranslatorBrazilian::trEventDocumentation()
{
  return "Documentação dos Eventos";
}

QCString TranslatorBrazilian::trPackageTypes()
{
  return "Tipos do Pacote";
}

QCString TranslatorBrazilian::trPackageMembers()
{
  return "Funções do Pacote";
}

QCString TranslatorBrazilian::trStaticPackageMembers()
{
  return "Funções Estáticas do Pacote";
}

QCString TranslatorBrazilian::trPackageAttribs()
{
  return "Atributos do Pacote";
}

QCString TranslatorBrazilian::trStaticPackageAttribs()
{
  return "Atributos Estáticos do Pacote";
}

QCString TranslatorBrazilian::trAll()
{
  return "Todos";
}

QCString TranslatorBrazilian::trCallGraph()
{
  // Functions used by this one, that is, the callees. trCallerGraph covers the opposite direction,
  // and the two sentences differ just in "utilizadas por" against "que utilizam", so they are easy
  // to swap by mistake.
  return "Este é o diagrama das funções utilizadas por esta função:";
}

QCString TranslatorBrazilian::trSearchForIndex()
{
  return "Procurar por";
}

QCString TranslatorBrazilian::trSearchResultsTitle()
{
  return "Resultado da Busca";
}

QCString TranslatorBrazilian::trSearchMatches()
{
  return "Resultados:";
}

QCString TranslatorBrazilian::trDirIndex()
{
  return "Hierarquia de Diretórios";
}

QCString TranslatorBrazilian::trDirDocumentation()
{
  return "Documentação dos Diretórios";
}

QCString TranslatorBrazilian::trDirectories()
{
  return "Diretórios";
}

QCString TranslatorBrazilian::trDirDescription()
{
  return "Esta Hierarquia de Diretórios está parcialmente ordenada (ordem alfabética)";
}

QCString TranslatorBrazilian::trOverloadText()
{
  // The blank before the closing quote separates "acima" from "apenas", since adjacent literals
  // are joined without one.
  return "Este é um método sobrecarregado, fornecido por conveniência. Ele difere do método acima "
         "apenas na lista de argumentos que aceita.";
}

QCString TranslatorBrazilian::trCallerGraph()
{
  return "Este é o diagrama das funções que utilizam esta função:";
}

QCString TranslatorBrazilian::trEnumerationValueDocumentation()
{
  return "Documentação dos valores enumerados";
}

QCString TranslatorBrazilian::trMemberFunctionDocumentationFortran()
{
  // Names functions and subroutines side by side, where trMemberFunctionDocumentation names
  // functions alone. trSubprograms and trSubprogramDocumentation use the same pair of words, so
  // the term should stay the same in all of them.
  return "Documentação das funções/sub-rotinas membro";
}

QCString TranslatorBrazilian::trCompoundListFortran()
{
  // Fixed text: the Fortran variants do not look at OPTIMIZE_OUTPUT_FOR_C, whereas trCompoundList
  // chooses its wording by it.
  return "Lista de Tipos de Dados";
}

QCString TranslatorBrazilian::trCompoundMembersFortran()
{
  // The same words trCompoundMembers returns when OPTIMIZE_OUTPUT_FOR_C is on, but a separate
  // literal; rewording one leaves the other as it was.
  return "Campos de Dados";
}

QCString TranslatorBrazilian::trCompoundListDescriptionFortran()
{
  return "Aqui estão os tipos de dados com suas respectivas descrições:";
}

QCString TranslatorBrazilian::trCompoundIndexFortran()
{
  return "Índice de Tipos de Dados";
}

QCString TranslatorBrazilian::trTypeDocumentation()
{
  // Says "Tipos de Dados", the term that trDataTypes, trCompoundListFortran and
  // trCompoundIndexFortran also use for what the class wording calls classes.
  return "Documentação dos Tipos de Dados";
}

QCString TranslatorBrazilian::trSubprograms()
{
  return "Funções/Sub-rotinas";
}

QCString TranslatorBrazilian::trSubprogramDocumentation()
{
  return "Documentação das Funções/Sub-rotinas";
}

QCString TranslatorBrazilian::trDataTypes()
{
  return "Tipos de Dados";
}

QCString TranslatorBrazilian::trModulesList()
{
  return "Lista de Módulos";
}

QCString TranslatorBrazilian::trModulesMembers()
{
  return "Membros dos Módulos";
}

QCString TranslatorBrazilian::trModulesIndex()
{
  // Identical to the text of trModuleIndex, though the two are separate methods. A change to one
  // does not reach the other.
  return "Índice dos Módulos";
}

QCString TranslatorBrazilian::trTypeConstraints()
{
  return "Restrições de Tipo";
}

QCString TranslatorBrazilian::trLoading()
{
  return "Carregando...";
}

QCString TranslatorBrazilian::trGlobalNamespace()
{
  return "Namespace global";
}

QCString TranslatorBrazilian::trSearching()
{
  return "Procurando...";
}

QCString TranslatorBrazilian::trNoMatches()
{
  return "Nenhum resultado encontrado";
}

QCString TranslatorBrazilian::trCiteReferences()
{
  return "Referências Bibliográficas";
}

QCString TranslatorBrazilian::trCopyright()
{
  return "Direitos autorais";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorBrazilian::trClass(bool first_capital, bool singular)
{
  // The stem is given twice, capitalised and in lower case, followed by the singular and the
  // plural ending. Here the singular ending is empty and the plural adds "s": "Classe" or
  // "classes".
  return nounForm(first_capital, singular, "Classe", "classe", "", "s");
}

QCString TranslatorBrazilian::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Arquivo", "arquivo", "", "s");
}

QCString TranslatorBrazilian::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorBrazilian::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupo", "grupo", "", "s");
}

QCString TranslatorBrazilian::trPage(bool first_capital, bool singular)
{
  // The accented letter is not the first one, so the two stems differ just in the initial; both
  // must keep the accent.
  return nounForm(first_capital, singular, "Página", "página", "", "s");
}

QCString TranslatorBrazilian::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membro", "membro", "", "s");
}

QCString TranslatorBrazilian::trGlobal(bool first_capital, bool singular)
{
  // Words in "-al" form their plural in "-ais", so the stem stops before the "l" and both endings
  // are non-empty: "Globa" with "l" gives "Global", "globa" with "is" gives "globais".
  return nounForm(first_capital, singular, "Globa", "globa", "l", "is");
}

QCString TranslatorBrazilian::trAuthor(bool first_capital, bool singular)
{
  // A noun ending in "r" takes "es" in the plural, so "Autor" becomes "Autores"; the plain "s"
  // used for most nouns here would be wrong.
  return nounForm(first_capital, singular, "Autor", "autor", "", "es");
}

QCString TranslatorBrazilian::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Diretório", "diretório", "", "s");
}

QCString TranslatorBrazilian::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modulo", "modulo", "", "s");
}

QCString TranslatorBrazilian::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tipo", "tipo", "", "s");
}

QCString TranslatorBrazilian::trSubprogram(bool first_capital, bool singular)
{
  // Stands for functions and subroutines together, which trSubprograms spells out as a pair.
  return nounForm(first_capital, singular, "Subprograma", "subprograma", "", "s");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorBrazilian::trMemberDataDocumentation()
{
  // The option is read on each call and decides between fields, the C term, and attributes. The
  // methods below follow the same pattern: the C wording returns early and the class wording is
  // the fallback.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentação dos Campos";
  return "Documentação dos Atributos";
}

QCString TranslatorBrazilian::trCompoundList()
{
  // With the option on, trCompounds and trClasses return this same text, so the three headings
  // cannot be told apart by their wording. With it off they are "Lista de Classes", "Componentes"
  // and "Classes".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de Dados";
  return "Lista de Classes";
}

QCString TranslatorBrazilian::trCompoundMembers()
{
  // trPublicAttribs has the same C wording, since the members of a C structure are simply its
  // fields.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de Dados";
  return "Membros de classe";
}

QCString TranslatorBrazilian::trFileMembers()
{
  // The C term is the plural that trGlobal builds with a capital, "Globais".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globais";
  return "Membros dos Arquivos";
}

QCString TranslatorBrazilian::trCompoundListDescription()
{
  // The C sentence names structures and unions; the other also names classes and interfaces. Both
  // list the kinds in full, so a new kind of compound would have to be added to the sentence by
  // hand.
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Aqui estão as estruturas de dados, uniões e suas respectivas descrições:";
  return "Aqui estão as classes, estruturas, uniões e interfaces e suas respectivas "
         "descrições:";
}

QCString TranslatorBrazilian::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Índice das Estruturas de Dados";
  return "Índice dos Componentes";
}

QCString TranslatorBrazilian::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentação das Estruturas de Dados";
  return "Documentação das Classes";
}

QCString TranslatorBrazilian::trCompounds()
{
  // Outside C mode the wording is the broader "Componentes", in line with trCompoundIndex, while
  // trClasses says "Classes".
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de Dados";
  return "Componentes";
}

QCString TranslatorBrazilian::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de Dados";
  return "Atributos Públicos";
}

QCString TranslatorBrazilian::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de Dados";
  return "Classes";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  // Gives the masculine plural with its trailing blank, or nothing. The callers therefore need a
  // masculine plural noun before it, such as "arquivos", "módulos" or "membros", and a blank on
  // that noun. The two methods whose noun depends on the option spell the participle out
  // themselves.
  return extractAll ? "" : "documentados ";
}

QCString TranslatorBrazilian::trFileListDescription(bool extractAll)
{
  return QCString("Esta é a lista de todos os arquivos ") + documented(extractAll) +
         "e suas respectivas descrições:";
}

QCString TranslatorBrazilian::trNamespaceListDescription(bool extractAll)
{
  return QCString("Esta é a lista de todos os Namespaces ") + documented(extractAll) +
         "com suas respectivas descrições:";
}

QCString TranslatorBrazilian::trModulesListDescription(bool extractAll)
{
  // Like trNamespaceListDescription, but promising brief descriptions. "módulos" is masculine
  // plural, as the shared participle requires.
  return QCString("Esta é a lista de todos os módulos ") + documented(extractAll) +
         "com descrições resumidas:";
}

QCString TranslatorBrazilian::trCompoundMembersDescription(bool extractAll)
{
  // Built in three steps: the noun group by option, the link phrase, then the ending by option and
  // extractAll together.
  QCString result("Esta é a lista de ");
  // the noun group fixes the "documented" word that follows it
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
  {
    result += "todas as estruturas e campos de uniões ";
    if (!extractAll) result += "documentas";
  }
  else
  {
    result += "todos os membros de classes ";
    if (!extractAll) result += "documentos";
  }
  result += " com referências para ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  // The ending has to match the noun group chosen above. With the option on it speaks of the
  // structure or union, otherwise of the class; extractAll picks the owner itself, and without it
  // the owner's documentation for each field or member.
  if (extractAll)
    result += forC ? "a estrutura/união a que pertencem:" : "a classe a que pertencem:";
  else
    result += forC ? "a documentação da estrutura/união de cada campo:"
                   : "a documentação da classe de cada membro:";
  return result;
}

QCString TranslatorBrazilian::trFileMembersDescription(bool extractAll)
{
  QCString result("Esta é a lista de ");
  // the "documented" word agrees with the noun the option chooses
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
  {
    result += "todas as funções, variáveis, definições, enumerações e definições de tipos ";
    // Feminine, because the list it follows begins and ends with feminine nouns, "funções" and
    // "definições". The other branch needs the masculine for "membros".
    if (!extractAll) result += "documentadas ";
  }
  else
  {
    result += "todos os membros dos arquivos ";
    if (!extractAll) result += "documentados ";
  }
  // This fragment starts without a blank, so whatever precedes it has to end in one; the noun
  // groups and the participles above do.
  result += "com referências para ";
  result += extractAll ? "seus respectivos arquivos:" : "suas respectivas documentações:";
  return result;
}

QCString TranslatorBrazilian::trNamespaceMemberDescription(bool extractAll)
{
  // The flag is used twice, for the participle and for the link target. With false the sentence
  // ends "documentados com referências para os seus respectivos namespaces:". The second
  // conditional is in parentheses because + binds tighter than ?:.
  return QCString("Esta é a lista com todos os membros do Namespace ") + documented(extractAll) +
         "com referências para " +
         (extractAll ? "a documentação de seus respectivos Namespaces:"
                     : "os seus respectivos namespaces:");
}

QCString TranslatorBrazilian::trCompoundMembersDescriptionFortran(bool extractAll)
{
  // The participle agrees with "membros", so it comes directly after that word and before "dos
  // tipos de dados". Moving it to the end would attach it to the data types instead.
  return QCString("Esta é a lista de todos os membros ") + documented(extractAll) +
         "dos tipos de dados com links para " +
         (extractAll ? "a documentação dos tipos de dados para cada membro:"
                     : "os tipos de dados a que pertencem:");
}

QCString TranslatorBrazilian::trModulesMemberDescription(bool extractAll)
{
  // Same build as the Fortran member list above, with modules in place of data types; the
  // participle again sits next to "membros".
  return QCString("Esta é a lista de todos os membros ") + documented(extractAll) +
         "dos módulos com links para " +
         (extractAll ? "a documentação dos módulos para cada membro:"
                     : "os módulos a que pertencem:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorBrazilian::trCompoundReference(const char *clName, CompoundType compType,
                                                  bool isTemplate)
{
  // One word per compound kind, in the order compoundKindWord expects for CompoundType; reordering
  // would give kinds the wrong names. Each word has a blank on both sides because the text before
  // it ends without one and the name follows directly.
  static const char *const words[7] = {" Classe ",    " Estrutura ", " União ",  " Interface ",
                                       " Protocolo ", " Categoria ", " Exceção "};
  QCString result("Referência da");
  // Inserted before the kind, not after it: a class Foo gives "Referência da Classe Foo", a class
  // template "Referência da Template de Classe Foo". The fragment ends without a blank, as the
  // kind word brings its own.
  if (isTemplate) result += " Template de";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorBrazilian::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                         bool isTemplate)
{
  // Same slots as in trCompoundReference, but the first two kinds are worded as module and type.
  // The contraction "do" or "da" is kept inside each entry because it depends on the gender of the
  // noun.
  static const char *const words[7] = {"do Modulo ",    "do Tipo ",      "da União ",
                                       "da Interface ", "do Protocolo ", "da Categoria ",
                                       "da Exceção "};
  QCString result("Referência ");
  // Ends in a blank, unlike its counterpart above, because the words in this table have none in
  // front. A template in the first slot gives "Referência da Template do Modulo Foo".
  if (isTemplate) result += "da Template ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

// The article "esta" stays for every kind.
QCString TranslatorBrazilian::trGeneratedFromFiles(CompoundType compType, bool single)
{
  // The nouns come without an article because the sentence puts "esta" in front of them itself;
  // trGeneratedFromFilesFortran keeps the demonstrative in its table instead.
  static const char *const words[7] = {"classe ",    "estrutura ", "união ",  "interface ",
                                       "protocolo ", "categoria ", "exceção "};
  // The flag single switches the preposition, the adjective and the noun together, "do seguinte
  // arquivo:" or "dos seguintes arquivos:", so number agreement cannot be broken by editing just
  // one of them.
  return QCString("A documentação para esta ") + compoundKindWord(compType, words) +
         " foi gerada a partir " + (single ? "do seguinte arquivo:" : "dos seguintes arquivos:");
}

QCString TranslatorBrazilian::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  // The demonstrative is stored with each noun, so a replacement noun must come with its own.
  static const char *const words[7] = {"este modulo ",    "este tipo ",      "esta união ",
                                       "esta interface ", "esto protocolo ", "esta categoria ",
                                       "esta exceção "};
  // "do" is shared by both endings and the plural supplies the missing "s": "do" with " seguinte
  // arquivo:" for one file, "do" with "s seguintes arquivos:" for several. A blank after "do"
  // would split "dos".
  return QCString("A documentação para ") + compoundKindWord(compType, words) +
         " foi gerada a partir do" + (single ? " seguinte arquivo:" : "s seguintes arquivos:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorBrazilian::trWriteList(int numEntries)
{
  // markerList gets the count and the joining word, not the names, so the names have to be put in
  // afterwards. The blanks round "e" are part of the joiner.
  return markerList(numEntries, " e ");
}

QCString TranslatorBrazilian::trInheritsList(int numEntries)
{
  // The sentence is the opening words, the list from trWriteList and a full stop. The literal can
  // stand first because trWriteList returns a QCString. The five methods below are built in the
  // same way.
  return "Herdeiro de " + trWriteList(numEntries) + ".";
}

QCString TranslatorBrazilian::trInheritedByList(int numEntries)
{
  // Said from the side of the documented class: it is the superclass, and the entries in the list
  // are the classes derived from it.
  return "Superclasse de " + trWriteList(numEntries) + ".";
}

QCString TranslatorBrazilian::trReimplementedFromList(int numEntries)
{
  // The entry names where the member comes from; in trReimplementedInList the entries are the
  // places that override it. The same split holds for trImplementedFromList and
  // trImplementedInList.
  return "Reimplementação de " + trWriteList(numEntries) + ".";
}

QCString TranslatorBrazilian::trReimplementedInList(int numEntries)
{
  return "Reimplementado por " + trWriteList(numEntries) + ".";
}

QCString TranslatorBrazilian::trImplementedFromList(int numEntries)
{
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorBrazilian::trImplementedInList(int numEntries)
{
  return "Implementado por " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorBrazilian::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                         int minutes, int seconds, bool includeTime)
{
  // The week starts on Monday in this table. The index is worked out by dayName, so the order of
  // the entries has to stay as that function expects.
  static const char *const days[] = {"Segunda", "Terça",  "Quarta", "Quinta",
                                     "Sexta",   "Sábado", "Domingo"};
  // Twelve names from January on, looked up through monthName; the month number is passed on as
  // received, without adjustment here.
  static const char *const months[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                       "Maio",     "Junho",     "Julho",    "Agosto",
                                       "Setembro", "Outubro",   "Novembro", "Dezembro"};
  QCString sdate;
  // With the names Segunda and Março, day 5 and year 2012 the result is "Segunda, 5 de Março de
  // 2012". The day is not padded with a zero.
  sdate.sprintf("%s, %d de %s de %d", dayName(days, dayOfWeek), day, monthName(months, month),
                year);
  if (includeTime)
  {
    // A second string is needed because sprintf replaces the content of the string it is called
    // on; formatting the time into sdate would wipe out the date.
    QCString stime;
    // The format pads each part to two digits and starts with the blank that separates it from the
    // year: 9, 5 and 7 give " 09:05:07".
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorBrazilian::trGeneratedAutomatically(const char *s)
{
  QCString result("Gerado automaticamente por Quorvex");
  // A null s drops the clause and the sentence still reads on, because the next fragment starts
  // with its own blank. An empty string is not null and would leave "para" with no name.
  if (s) result += QCString(" para ") + s;
  result += " a partir de seu código-fonte.";
  return result;
}

QCString TranslatorBrazilian::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Gerado em ") + date;
  // Optional clause: with a project the text is "Gerado em D para P por", and with a null name
  // "Gerado em D por".
  if (projName) result += QCString(" para ") + projName;
  // The text breaks off after "por" so that the name of the generator can be placed behind it by
  // the caller.
  result += " por";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorBrazilian::trSearchResults(int numDocuments)
{
  // Zero and one are handled first because the general sentence is in the plural. The sentence for
  // one has the digit written in, so it needs no replacement.
  if (numDocuments == 0) return "Nenhum documento foi encontrado.";
  if (numDocuments == 1) return "Apenas <b>1</b> documento foi encontrado.";
  // The count itself is not inserted; $num remains for the caller to replace. The sentence also
  // says that the most relevant documents come first, which holds if the caller sorts them that
  // way.
  return "<b>$num</b> documentos foram encontrados. Os documentos mais relevantes aparecem "
         "primeiro.";
}

// ---- legend -----------------------------------------------------------------------

// The example keeps its comments in English.
QCString TranslatorBrazilian::trLegendDocs()
{
  // One long text in three parts: everything up to "graph_legend.", the image format from the
  // configuration, and the rest starting with the quote that closes the src attribute. With the
  // format png the tag names graph_legend.png. The doubled backslashes put single ones before code
  // and endcode, and these two commands must stay paired round the example.
  return QCString("Esta página explica como interpretar os gráficos gerados pelo "
                  "quorvex.<p>\n"
                  "Considere o exemplo a seguir:\n"
                  "\\code\n"
                  "/*! Invisible class because of truncation */\n"
                  "class Invisible { };\n\n"
                  "/*! Truncated class, inheritance relation is hidden */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Class not documented with quorvex comments */\n"
                  "class Undocumented { };\n\n"
                  "/*! Class that is inherited using public inheritance */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Class that is inherited using protected inheritance */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Class that is inherited using private inheritance */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Class that is used by the Inherited class */\n"
                  "class Used { };\n\n"
                  "/*! Super class that inherits a number of other classes */\n"
                  "class Inherited : public PublicBase,\n"
                  "                  protected ProtectedBase,\n"
                  "                  private PrivateBase,\n"
                  "                  public Undocumented,\n"
                  "                  public Templ<int>\n"
                  "{\n"
                  "  private:\n"
                  "    Used *m_usedClass;\n"
                  "};\n"
                  "\\endcode\n"
                  "Isto resultará no seguinte gráfico:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "As caixas no gráfico acima têm os seguintes significados:\n"
         "<ul>\n"
         "<li>Uma caixa preenchida de cinza representa a estrutura ou a classe para a qual o "
         "gráfico foi gerado.\n"
         "<li>Uma caixa com a borda preta representa uma estrutura ou classe documentada.\n"
         "<li>Uma caixa com a borda cinza representa uma estrutura ou classe não documentada.\n"
         "<li>Uma caixa com a borda vermelha representa uma estrutura ou classe documentada da "
         "qual nem todas as relações de herança ou de composição são exibidas. Um gráfico é "
         "truncado quando não cabe nos limites especificados.</ul>\n"
         "As setas têm os seguintes significados:\n"
         "<ul>\n"
         "<li>Uma seta azul escuro indica uma relação de herança pública entre duas classes.\n"
         "<li>Uma seta verde escuro indica uma herança protegida.\n"
         "<li>Uma seta vermelho escuro indica uma herança privada.\n"
         "<li>Uma seta pontilhada roxa indica que uma classe está contida em outra classe ou é "
         "usada por ela. A seta é rotulada com a variável ou variáveis pelas quais a classe ou "
         "estrutura apontada pode ser acessada.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorBrazilian::trClassDiagram(const char *clName)
{
  // The name is set between two literals; the first is wrapped in QCString because plain char
  // pointers cannot be added. The methods below that take a const char pointer do the same.
  return QCString("Diagrama de Hierarquia para ") + clName + ":";
}

QCString TranslatorBrazilian::trFileReference(const char *fileName)
{
  // The label comes before the name and there is no closing colon, so the result can serve as a
  // title. The diagram captions, such as trCollaborationDiagram, end in a colon instead.
  return QCString("Referência do Arquivo ") + fileName;
}

QCString TranslatorBrazilian::trNamespaceReference(const char *namespaceName)
{
  return QCString("Refência do Namespace ") + namespaceName;
}

QCString TranslatorBrazilian::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagrama de colaboração para ") + clName + ":";
}

QCString TranslatorBrazilian::trInclDepGraph(const char *fName)
{
  return QCString("Gráfico de dependência de inclusões para ") + fName + ":";
}

QCString TranslatorBrazilian::trPackage(const char *name)
{
  return QCString("Pacote ") + name;
}

QCString TranslatorBrazilian::trSourceFile(QCString &filename)
{
  // No wrapper is needed because filename is already a QCString. The reference is not const, yet
  // the string is left unchanged.
  return "Código-Fonte de " + filename;
}

QCString TranslatorBrazilian::trDirReference(const char *dirName)
{
  return QCString("Referência do diretório ") + dirName;
}

QCString TranslatorBrazilian::trModuleReference(const char *namespaceName)
{
  // The parameter is called namespaceName, but the text presents the name as that of a module.
  return QCString("Referência do Módulo ") + namespaceName;
}

QCString TranslatorBrazilian::trDirRelation(const char *name)
{
  return QCString("Relação ") + name;
}

QCString TranslatorBrazilian::trDirDependency(const char *name)
{
  // Close in meaning to trDirDepGraph below, but that one speaks of the dependencies of a single
  // directory and ends in a colon, while this one has no closing punctuation.
  return QCString("Grafo de dependência de diretórios para ") + name;
}

QCString TranslatorBrazilian::trFileIn(const char *name)
{
  return QCString("Arquivo em ") + name;
}

QCString TranslatorBrazilian::trIncludesFileIn(const char *name)
{
  // Pairs with trFileIn: that phrase labels the including side as a file in the named place, this
  // one the file being included from there.
  return QCString("Inclui arquivo em ") + name;
}

QCString TranslatorBrazilian::trDirDepGraph(const char *name)
{
  return QCString("Grafo de dependências do diretório ") + name + ":";
}
