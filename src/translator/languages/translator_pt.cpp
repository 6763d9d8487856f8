#include "translator_pt.h"

#include "config.h"

QCString TranslatorPortuguese::idLanguage()
{
  return "portuguese";
}

QCString TranslatorPortuguese::latexLanguageSupportCommand()
{
  return "\\usepackage[portuguese]{babel}\n";
}

QCString TranslatorPortuguese::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorPortuguese::trRelatedFunctions()
{
  return "Funções associadas";
}

QCString TranslatorPortuguese::trRelatedSubscript()
{
  return "(Note que não são funções membro)";
}

QCString TranslatorPortuguese::trDetailedDescription()
{
  return "Descrição detalhada";
}

QCString TranslatorPortuguese::trMemberTypedefDocumentation()
{
  return "Documentação das definições de tipo membro";
}

QCString TranslatorPortuguese::trMemberEnumerationDocumentation()
{
  return "Documentação das enumerações membro";
}

QCString TranslatorPortuguese::trMemberFunctionDocumentation()
{
  return "Documentação dos métodos";
}

QCString TranslatorPortuguese::trMore()
{
  return "Mais...";
}

QCString TranslatorPortuguese::trListOfAllMembers()
{
  return "Lista de todos os membros";
}

QCString TranslatorPortuguese::trMemberList()
{
  return "Lista dos membros";
}

QCString TranslatorPortuguese::trThisIsTheListOfAllMembers()
{
  return "Lista completa de todos os membros de ";
}

QCString TranslatorPortuguese::trIncludingInheritedMembers()
{
  return ", incluindo todos os membros herdados.";
}

QCString TranslatorPortuguese::trEnumName()
{
  return "nome da enumeração";
}

QCString TranslatorPortuguese::trEnumValue()
{
  return "valor enumerado";
}

QCString TranslatorPortuguese::trDefinedIn()
{
  return "definido em";
}

QCString TranslatorPortuguese::trModules()
{
  return "Módulos";
}

QCString TranslatorPortuguese::trClassHierarchy()
{
  return "Hierarquia de classes";
}

QCString TranslatorPortuguese::trFileList()
{
  return "Lista de ficheiros";
}

QCString TranslatorPortuguese::trRelatedPages()
{
  return "Páginas relacionadas";
}

QCString TranslatorPortuguese::trExamples()
{
  return "Exemplos";
}

QCString TranslatorPortuguese::trSearch()
{
  return "Localizar";
}

QCString TranslatorPortuguese::trClassHierarchyDescription()
{
  return "Esta lista de heranças está organizada, dentro do possível, por ordem alfabética:";
}

QCString TranslatorPortuguese::trExamplesDescription()
{
  return "Lista de todos os exemplos:";
}

QCString TranslatorPortuguese::trRelatedPagesDescription()
{
  return "Lista de toda a documentação associada:";
}

QCString TranslatorPortuguese::trModulesDescription()
{
  return "Lista de todos os módulos:";
}

QCString TranslatorPortuguese::trDocumentation()
{
  return "Documentação";
}

QCString TranslatorPortuguese::trModuleIndex()
{
  return "Índice dos módulos";
}

QCString TranslatorPortuguese::trHierarchicalIndex()
{
  return "Índice da hierarquia";
}

QCString TranslatorPortuguese::trFileIndex()
{
  return "Índice dos ficheiros";
}

QCString TranslatorPortuguese::trModuleDocumentation()
{
  return "Documentação do módulo";
}

QCString TranslatorPortuguese::trClassDocumentation()
{
  return "Documentação da classe";
}

QCString TranslatorPortuguese::trFileDocumentation()
{
  return "Documentação do ficheiro";
}

QCString TranslatorPortuguese::trExampleDocumentation()
{
  return "Documentação do exemplo";
}

QCString TranslatorPortuguese::trPageDocumentation()
{
  return "Documentação da página";
}

QCString TranslatorPortuguese::trReferenceManual()
{
  return "Manual de referência";
}

QCString TranslatorPortuguese::trDefines()
{
  return "Macros";
}

QCString TranslatorPortuguese::trFuncProtos()
{
  return "Protótipos de funções";
}

QCString TranslatorPortuguese::trTypedefs()
{
  return "Definições de tipos";
}

QCString TranslatorPortuguese::trEnumerations()
{
  return "Enumerações";
}

QCString TranslatorPortuguese::trFunctions()
{
  return "Funções";
}

QCString TranslatorPortuguese::trVariables()
{
  return "Variáveis";
}

QCString TranslatorPortuguese::trEnumerationValues()
{
  return "Valores de enumerações";
}

QCString TranslatorPortuguese::trDefineDocumentation()
{
  return "Documentação das macros";
}

QCString TranslatorPortuguese::trFunctionPrototypeDocumentation()
{
  return "Documentação dos protótipos de funções";
}

QCString TranslatorPortuguese::trTypedefDocumentation()
{
  return "Documentação dos tipos";
}

QCString TranslatorPortuguese::trEnumerationTypeDocumentation()
{
  return "Documentação dos tipos enumerados";
}

QCString TranslatorPortuguese::trFunctionDocumentation()
{
  return "Documentação das funções";
}

QCString TranslatorPortuguese::trVariableDocumentation()
{
  return "Documentação das variáveis";
}

QCString TranslatorPortuguese::trWrittenBy()
{
  return "escrito por";
}

QCString TranslatorPortuguese::trForInternalUseOnly()
{
  return "Apenas para uso interno.";
}

QCString TranslatorPortuguese::trWarning()
{
  return "Aviso";
}

QCString TranslatorPortuguese::trVersion()
{
  return "Versão";
}

QCString TranslatorPortuguese::trDate()
{
  return "Data";
}

QCString TranslatorPortuguese::trReturns()
{
  return "Retorna";
}

QCString TranslatorPortuguese::trSeeAlso()
{
  return "Veja também";
}

QCString TranslatorPortuguese::trParameters()
{
  return "Parâmetros";
}

QCString TranslatorPortuguese::trExceptions()
{
  return "Excepções";
}

QCString TranslatorPortuguese::trGeneratedBy()
{
  return "Gerado por";
}

QCString TranslatorPortuguese::trNamespaceList()
{
  return "Lista de namespaces";
}

QCString TranslatorPortuguese::trFriends()
{
  return "Amigos";
}

QCString TranslatorPortuguese::trRelatedFunctionDocumentation()
{
  return "Documentação das classes amigas e funções associadas";
}

QCString TranslatorPortuguese::trPublicMembers()
{
  return "Membros públicos";
}

QCString TranslatorPortuguese::trPublicSlots()
{
  return "Slots públicos";
}

QCString TranslatorPortuguese::trSignals()
{
  return "Sinais";
}

QCString TranslatorPortuguese::trStaticPublicMembers()
{
  return "Membros públicos estáticos";
}

QCString TranslatorPortuguese::trProtectedMembers()
{
  return "Membros protegidos";
}

QCString TranslatorPortuguese::trProtectedSlots()
{
  return "Slots protegidos";
}

QCString TranslatorPortuguese::trStaticProtectedMembers()
{
  return "Membros protegidos estáticos";
}

QCString TranslatorPortuguese::trPrivateMembers()
{
  return "Membros privados";
}

QCString TranslatorPortuguese::trPrivateSlots()
{
  return "Slots privados";
}

QCString TranslatorPortuguese::trStaticPrivateMembers()
{
  return "Membros privados estáticos";
}

QCString TranslatorPortuguese::trNamespaceMembers()
{
  return "Membros do namespace";
}

QCString TranslatorPortuguese::trNamespaceIndex()
{
  return "Índice dos namespaces";
}

QCString TranslatorPortuguese::trNamespaceDocumentation()
{
  return "Documentação dos namespaces";
}

QCString TranslatorPortuguese::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorPortuguese::trAlphabeticalList()
{
  return "Lista alfabética";
}

QCString TranslatorPortuguese::trReturnValues()
{
  return "Valores retornados";
}

QCString TranslatorPortuguese::trMainPage()
{
  return "Página principal";
}

QCString TranslatorPortuguese::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorPortuguese::trDefinedAtLineInSourceFile()
{
  return "Definido na linha @0 do ficheiro @1.";
}

QCString TranslatorPortuguese::trDefinedInSourceFile()
{
  return "Definido no ficheiro @0.";
}

QCString TranslatorPortuguese::trDeprecated()
{
  return "Desaprovado";
}

QCString TranslatorPortuguese::trConstructorDocumentation()
{
  return "Documentação dos construtores e destrutor";
}

QCString TranslatorPortuguese::trGotoSourceCode()
{
  return "Ir para o código fonte deste ficheiro.";
}

QCString TranslatorPortuguese::trGotoDocumentation()
{
  return "Ir para a documentação deste ficheiro.";
}

QCString TranslatorPortuguese::trPrecondition()
{
  return "Precondição";
}

QCString TranslatorPortuguese::trPostcondition()
{
  return "Poscondição";
}

QCString TranslatorPortuguese::trInvariant()
{
  return "Invariante";
}

QCString TranslatorPortuguese::trInitialValue()
{
  return "Valor inicial:";
}

QCString TranslatorPortuguese::trCode()
{
  return "código";
}

QCString TranslatorPortuguese::trGraphicalHierarchy()
{
  return "Representação gráfica da hierarquia da classe";
}

QCString TranslatorPortuguese::trGotoGraphicalHierarchy()
{
  return "Ir para a representação gráfica da hierarquia da classe";
}

QCString TranslatorPortuguese::trGotoTextualHierarchy()
{
  return "Ir para a representação textual da hierarquia da classe";
}

QCString TranslatorPortuguese::trPageIndex()
{
  return "Índice da página";
}

QCString TranslatorPortuguese::trNote()
{
  return "Nota";
}

QCString TranslatorPortuguese::trPublicTypes()
{
  return "Tipos públicos";
}

QCString TranslatorPortuguese::trStaticPublicAttribs()
{
  return "Atributos públicos estáticos";
}

QCString TranslatorPortuguese::trProtectedTypes()
{
  return "Tipos protegidos";
}

QCString TranslatorPortuguese::trProtectedAttribs()
{
  return "Atributos protegidos";
}

QCString TranslatorPortuguese::trStaticProtectedAttribs()
{
  return "Atributos protegidos estáticos";
}

QCString TranslatorPortuguese::trPrivateTypes()
{
  return "Tipos privados";
}

QCString TranslatorPortuguese::trPrivateAttribs()
{
  return "Atributos privados";
}

QCString TranslatorPortuguese::trStaticPrivateAttribs()
{
  return "Atributos privados estáticos";
}

QCString TranslatorPortuguese::trTodo()
{
  return "Tarefa";
}

QCString TranslatorPortuguese::trTodoList()
{
  return "Lista de tarefas";
}

QCString TranslatorPortuguese::trReferencedBy()
{
  return "Referenciado por";
}

QCString TranslatorPortuguese::trRemarks()
{
  return "Observações";
}

QCString TranslatorPortuguese::trAttention()
{
  return "Atenção";
}

QCString TranslatorPortuguese::trInclByDepGraph()
{
  return "Este grafo mostra quais são os ficheiros que incluem directamente ou indirectamente este "
         "ficheiro:";
}

QCString TranslatorPortuguese::trSince()
{
  return "Desde";
}

QCString TranslatorPortuguese::trLegendTitle()
{
  return "Legenda do grafo";
}

QCString TranslatorPortuguese::trLegend()
{
  return "legenda";
}

QCString TranslatorPortuguese::trTest()
{
  return "Teste";
}

QCString TranslatorPortuguese::trTestList()
{
  return "Lista de teste";
}

QCString TranslatorPortuguese::trDCOPMethods()
{
  return "Métodos DCOP";
}

QCString TranslatorPortuguese::trProperties()
{
  return "Propriedades";
}

QCString TranslatorPortuguese::trPropertyDocumentation()
{
  return "Documentação das propriedades";
}

QCString TranslatorPortuguese::trPackageList()
{
  return "Lista de pacotes";
}

QCString TranslatorPortuguese::trPackageListDescription()
{
  return "Lista de pacotes com uma breve descrição (se disponível):";
}

QCString TranslatorPortuguese::trPackages()
{
  return "Pacotes";
}

QCString TranslatorPortuguese::trDefineValue()
{
  return "Valor:";
}

QCString TranslatorPortuguese::trBug()
{
  return "Problema";
}

QCString TranslatorPortuguese::trBugList()
{
  return "Lista de problemas";
}

QCString TranslatorPortuguese::trRTFansicp()
{
  return "1252";
}

QCString TranslatorPortuguese::trRTFCharSet()
{
  return "0";
}

QCString TranslatorPortuguese::trRTFGeneralIndex()
{
  return "Índice";
}

QCString TranslatorPortuguese::trReferences()
{
  return "Referências";
}

QCString TranslatorPortuguese::trRTFTableOfContents()
{
  return "Tabela de conteúdos";
}

QCString TranslatorPortuguese::trDeprecatedList()
{
  return "Lista de elementos desaprovados";
}

QCString TranslatorPortuguese::trEvents()
{
  return "Eventos";
}

QCString TranslatorPortuguese::trEventDocumentation()
{
  return "Documentação dos eventos";
}

QCString TranslatorPortuguese::trPackageTypes()
{
  return "Tipos do pacote";
}

QCString TranslatorPortuguese::trPackageMembers()
{
  return "Funções do pacote";
}

QCString TranslatorPortuguese::trStaticPackageMembers()
{
  return "Funções estáticas do pacote";
}

QCString TranslatorPortuguese::trPackageAttribs()
{
  return "Atributos do pacote";
}

QCString TranslatorPortuguese::trStaticPackageAttribs()
{
  return "Atributos estáticos do pacote";
}

QCString TranslatorPortuguese::trAll()
{
  return "Tudo";
}

QCString TranslatorPortuguese::trCallGraph()
{
  return "Grafo de chamadas desta função:";
}

QCString TranslatorPortuguese::trSearchForIndex()
{
  return "Procurar por";
}

QCString TranslatorPortuguese::trSearchResultsTitle()
{
  return "Resultado da procura";
}

QCString TranslatorPortuguese::trSearchMatches()
{
  return "Resultados:";
}

QCString TranslatorPortuguese::trDirIndex()
{
  return "Hierarquia de directórios";
}

QCString TranslatorPortuguese::trDirDocumentation()
{
  return "Documentação do directório";
}

QCString TranslatorPortuguese::trDirectories()
{
  return "Directórios";
}

QCString TranslatorPortuguese::trDirDescription()
{
  return "Esta hierarquia de directórios está organizada, dentro do possível, por ordem "
         "alfabética:";
}

QCString TranslatorPortuguese::trOverloadText()
{
  return "Este é um método provido por conveniência. Ele difere do método acima apenas na lista de "
         "argumentos que devem ser utilizados.";
}

QCString TranslatorPortuguese::trCallerGraph()
{
  return "Este é o grafo das funções que chamam esta função:";
}

QCString TranslatorPortuguese::trEnumerationValueDocumentation()
{
  return "Documentação dos valores da enumeração";
}

QCString TranslatorPortuguese::trMemberFunctionDocumentationFortran()
{
  return "Documentação das funções/sub-rotinas membro";
}

QCString TranslatorPortuguese::trCompoundListFortran()
{
  return "Lista de tipos de dados";
}

QCString TranslatorPortuguese::trCompoundMembersFortran()
{
  return "Campos de dados";
}

QCString TranslatorPortuguese::trCompoundListDescriptionFortran()
{
  return "Lista de tipos de dados com uma breve descrição:";
}

QCString TranslatorPortuguese::trCompoundIndexFortran()
{
  return "Índice dos tipos de dados";
}

QCString TranslatorPortuguese::trTypeDocumentation()
{
  return "Documentação dos tipos de dados";
}

QCString TranslatorPortuguese::trSubprograms()
{
  return "Funções/sub-rotinas";
}

QCString TranslatorPortuguese::trSubprogramDocumentation()
{
  return "Documentação das funções/sub-rotinas";
}

QCString TranslatorPortuguese::trDataTypes()
{
  return "Tipos de dados";
}

QCString TranslatorPortuguese::trModulesList()
{
  return "Lista de módulos";
}

QCString TranslatorPortuguese::trModulesMembers()
{
  return "Membros dos módulos";
}

QCString TranslatorPortuguese::trModulesIndex()
{
  return "Índice dos módulos";
}

QCString TranslatorPortuguese::trTypeConstraints()
{
  return "Restrições de tipo";
}

QCString TranslatorPortuguese::trLoading()
{
  return "A carregar...";
}

QCString TranslatorPortuguese::trGlobalNamespace()
{
  return "Namespace global";
}

QCString TranslatorPortuguese::trSearching()
{
  return "A procurar...";
}

QCString TranslatorPortuguese::trNoMatches()
{
  return "Nenhuma entrada encontrada";
}

QCString TranslatorPortuguese::trCiteReferences()
{
  return "Referências bibliográficas";
}

QCString TranslatorPortuguese::trCopyright()
{
  return "Direitos de autor";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorPortuguese::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Classe", "classe", "", "s");
}

QCString TranslatorPortuguese::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Ficheiro", "ficheiro", "", "s");
}

QCString TranslatorPortuguese::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorPortuguese::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupo", "grupo", "", "s");
}

QCString TranslatorPortuguese::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Página", "página", "", "s");
}

QCString TranslatorPortuguese::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Membro", "membro", "", "s");
}

QCString TranslatorPortuguese::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Globa", "globa", "l", "is");
}

QCString TranslatorPortuguese::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "", "es");
}

QCString TranslatorPortuguese::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Diretório", "diretório", "", "s");
}

QCString TranslatorPortuguese::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Modulo", "modulo", "", "s");
}

QCString TranslatorPortuguese::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tipo", "tipo", "", "s");
}

QCString TranslatorPortuguese::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprograma", "subprograma", "", "s");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorPortuguese::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentação dos campos e atributos";
  return "Documentação dos dados membro";
}

QCString TranslatorPortuguese::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de dados";
  return "Lista de componentes";
}

QCString TranslatorPortuguese::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de dados";
  return "Componentes membro";
}

QCString TranslatorPortuguese::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globais";
  return "Membros dos ficheiros";
}

QCString TranslatorPortuguese::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Lista das estruturas de dados com uma breve descrição:";
  return "Lista de classes, estruturas, uniões e interfaces com uma breve descrição:";
}

QCString TranslatorPortuguese::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Índice das estruturas de dados";
  return "Índice dos componentes";
}

QCString TranslatorPortuguese::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de dados";
  return "Componentes";
}

QCString TranslatorPortuguese::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de dados";
  return "Atributos públicos";
}

QCString TranslatorPortuguese::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estruturas de dados";
  return "Classes";
}

// ---- completeness phrases ---------------------------------------------------------

static const char *documented(bool extractAll)
{
  return extractAll ? "" : "documentados ";
}

QCString TranslatorPortuguese::trFileListDescription(bool extractAll)
{
  return QCString("Lista de todos os ficheiros ") + documented(extractAll) +
         "com uma breve descrição:";
}

QCString TranslatorPortuguese::trNamespaceListDescription(bool extractAll)
{
  return QCString("Lista ") + (extractAll ? "" : "de toda a documentação ") +
         "dos namespaces com uma breve descrição:";
}

QCString TranslatorPortuguese::trModulesListDescription(bool extractAll)
{
  return QCString("Esta é a lista de todos os módulos ") + documented(extractAll) +
         "com descrições resumidas:";
}

QCString TranslatorPortuguese::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Lista de todas as");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? " estruturas e campos de uniões"
                                                    : " classes membro";
  if (!extractAll) result += " documentadas";
  result += " com referência para ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result += forC ? "as estruturas/uniões a que pertencem:" : "as classes a que pertencem:";
  else
    result += forC ? "a respectiva documentação:" : "a documentação de cada membro:";
  return result;
}

QCString TranslatorPortuguese::trFileMembersDescription(bool extractAll)
{
  QCString result("Lista de ");
  // the "documented" word agrees with the noun the option chooses
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
  {
    result += "todas as funções, variáveis, definições, enumerações e definições de tipos ";
    if (!extractAll) result += "documentadas ";
  }
  else
  {
    result += "todos os ficheiros membro ";
    if (!extractAll) result += "documentados ";
  }
  result += "com referência para ";
  result += extractAll ? "o ficheiro a que pertecem:" : "a respectiva documentação:";
  return result;
}

QCString TranslatorPortuguese::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Lista ") + (extractAll ? "de todos os " : "de toda a documentação dos ") +
         "membros do namespace com referência para " +
         (extractAll ? "a documentação de cada membro:" : "o namespace correspondente:");
}

QCString TranslatorPortuguese::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Esta é a lista de todos os membros ") + documented(extractAll) +
         "dos tipos de dados com links para " +
         (extractAll ? "a documentação dos tipos de dados para cada membro:"
                     : "os tipos de dados a que pertencem:");
}

QCString TranslatorPortuguese::trModulesMemberDescription(bool extractAll)
{
  return QCString("Esta é a lista de todos os membros ") + documented(extractAll) +
         "dos módulos com links para " +
         (extractAll ? "a documentação dos módulos para cada membro:"
                     : "os módulos a que pertencem:");
}

// ---- kind phrases -----------------------------------------------------------------

QCString TranslatorPortuguese::trCompoundReference(const char *clName, CompoundType compType,
                                                   bool isTemplate)
{
  static const char *const words[7] = {"à classe ",     "à estrutura ",  "à união ",
                                       "ao interface ", "ao protocolo ", "à categoria ",
                                       "à excepção "};
  QCString result("Referência ");
  result += compoundKindWord(compType, words);
  if (isTemplate) result += "Template ";
  result += clName;
  return result;
}

QCString TranslatorPortuguese::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                          bool isTemplate)
{
  static const char *const words[7] = {"do Modulo ",    "do Tipo ",      "da União ",
                                       "da Interface ", "do Protocolo ", "da Categoria ",
                                       "da Exceção "};
  QCString result("Referência ");
  if (isTemplate) result += "da Template ";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorPortuguese::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"esta classe",    "esta estrutura", "esta união",
                                       "este interface", "este protocolo", "esta categoria",
                                       "esta excepção"};
  return QCString("A documentação para ") + compoundKindWord(compType, words) +
         " foi gerada a partir " + (single ? " do seguinte ficheiro:" : "dos seguintes ficheiros:");
}

QCString TranslatorPortuguese::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"este modulo ",    "este tipo ",      "esta união ",
                                       "esta interface ", "esto protocolo ", "esta categoria ",
                                       "esta exceção "};
  return QCString("A documentação para ") + compoundKindWord(compType, words) +
         " foi gerada a partir do" + (single ? " seguinte ficheiro:" : "s seguintes ficheiros:");
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorPortuguese::trWriteList(int numEntries)
{
  return markerList(numEntries, " e ");
}

QCString TranslatorPortuguese::trInheritsList(int numEntries)
{
  return "Derivada de " + trWriteList(numEntries) + ".";
}

QCString TranslatorPortuguese::trInheritedByList(int numEntries)
{
  return "Herdado por " + trWriteList(numEntries) + ".";
}

QCString TranslatorPortuguese::trReimplementedFromList(int numEntries)
{
  return "Reimplementado de " + trWriteList(numEntries) + ".";
}

QCString TranslatorPortuguese::trReimplementedInList(int numEntries)
{
  return "Reimplementado em " + trWriteList(numEntries) + ".";
}

QCString TranslatorPortuguese::trImplementedFromList(int numEntries)
{
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorPortuguese::trImplementedInList(int numEntries)
{
  return "Implementado em " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorPortuguese::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                          int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Segunda", "Terça",  "Quarta", "Quinta",
                                     "Sexta",   "Sábado", "Domingo"};
  static const char *const months[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                       "Maio",     "Junho",     "Julho",    "Agosto",
                                       "Setembro", "Outubro",   "Novembro", "Dezembro"};
  QCString sdate;
  sdate.sprintf("%s, %d de %s de %d", dayName(days, dayOfWeek), day, monthName(months, month),
                year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

// ---- generated-by phrases ---------------------------------------------------------

QCString TranslatorPortuguese::trGeneratedAutomatically(const char *s)
{
  QCString result("Gerado automaticamente por Quorvex");
  if (s) result += QCString(" para ") + s;
  result += " a partir do código fonte.";
  return result;
}

QCString TranslatorPortuguese::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Gerado em ") + date;
  if (projName) result += QCString(" para ") + projName;
  result += " por";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorPortuguese::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Nenhum documento foi encontrado.";
  if (numDocuments == 1) return "Apenas <b>1</b> documento foi encontrado.";
  return "<b>$num</b> documentos encontrados. Os melhores resultados vêm primeiro.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorPortuguese::trLegendDocs()
{
  return QCString("Esta página explica como interpretar os grafos gerados pelo "
                  "quorvex.<p>\n"
                  "Considere o seguinte exemplo:\n"
                  "\\code\n"
                  "/*! Esta classe vai estar escondida devido à truncagem */\n"
                  "class Invisible { };\n\n"
                  "/*! Esta classe tem a relação de herança escondida */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Classe não documentada com comentários do quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Classe derivada usando derivação pública */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! A template class */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Classe derivada usando derivação protegida */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Classe derivada usando derivação privada */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Classe usada pela classe Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Super classe que deriva de várias outras classes */\n"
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
                  "Isto irá gerar o seguinte grafo:"
                  "<p><center><img src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center>\n"
         "<p>\n"
         "As caixas no grafo acima têm o seguinte significado:\n"
         "<ul>\n"
         "<li>Uma caixa inteiramente preenchida a cinzento representa a estrutura ou a classe "
         "para a qual o grafo foi gerado.\n"
         "<li>Uma caixa com borda preta representa uma estrutura ou classe documentada.\n"
         "<li>Uma caixa com borda cinzenta representa uma estrutura ou classe não "
         "documentada.\n"
         "<li>Uma caixa com borda vermelha representa uma estrutura ou classe documentada para a "
         "qual nem todas as relações de herança ou de composição são mostradas. O grafo é "
         "truncado quando não cabe nos limites especificados.\n"
         "</ul>\n"
         "As setas têm o seguinte significado:\n"
         "<ul>\n"
         "<li>Uma seta azul escura representa uma relação de herança pública entre duas "
         "classes.\n"
         "<li>Uma seta verde escura representa uma relação de herança protegida.\n"
         "<li>Uma seta vermelha escura representa uma relação de herança privada.\n"
         "<li>Uma seta tracejada púrpura representa uma classe que está contida noutra classe ou "
         "é usada por ela. A seta é etiquetada com a variável ou variáveis através das quais a "
         "classe ou estrutura apontada é acessível.\n"
         "</ul>\n";
}

// ---- name templates ---------------------------------------------------------------

QCString TranslatorPortuguese::trClassDiagram(const char *clName)
{
  return QCString("Diagrama de heranças da classe ") + clName;
}

QCString TranslatorPortuguese::trFileReference(const char *fileName)
{
  return QCString("Referência ao ficheiro ") + fileName;
}

QCString TranslatorPortuguese::trNamespaceReference(const char *namespaceName)
{
  return QCString("Referência ao namespace ") + namespaceName;
}

QCString TranslatorPortuguese::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagrama de colaboração para ") + clName + ":";
}

QCString TranslatorPortuguese::trInclDepGraph(const char *fName)
{
  return QCString("Diagrama de dependências de inclusão para ") + fName + ":";
}

QCString TranslatorPortuguese::trPackage(const char *name)
{
  return QCString("Pacote ") + name;
}

QCString TranslatorPortuguese::trSourceFile(QCString &filename)
{
  return "Código-Fonte de " + filename;
}

QCString TranslatorPortuguese::trDirReference(const char *dirName)
{
  return QCString("Referência do diretório ") + dirName;
}

QCString TranslatorPortuguese::trModuleReference(const char *namespaceName)
{
  return QCString("Referência do Módulo ") + namespaceName;
}

QCString TranslatorPortuguese::trDirRelation(const char *name)
{
  return QCString("Relação ") + name;
}

QCString TranslatorPortuguese::trDirDependency(const char *name)
{
  return QCString("Grafo de dependência de diretórios para ") + name;
}

QCString TranslatorPortuguese::trFileIn(const char *name)
{
  return QCString("Ficheiro em ") + name;
}

QCString TranslatorPortuguese::trIncludesFileIn(const char *name)
{
  return QCString("Inclui ficheiro em ") + name;
}

QCString TranslatorPortuguese::trDirDepGraph(const char *name)
{
  return QCString("Grafo de dependências do directório ") + name + ":";
}
