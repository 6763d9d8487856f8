#include "translator_es.h"

#include "config.h"

QCString TranslatorSpanish::idLanguage()
{
  return "spanish";
}

QCString TranslatorSpanish::latexLanguageSupportCommand()
{
  return "\\usepackage[spanish]{babel}";
}

QCString TranslatorSpanish::idLanguageCharset()
{
  return "utf-8";
}

// ---- fixed phrases ----------------------------------------------------------------

QCString TranslatorSpanish::trRelatedFunctions()
{
  return "Funciones relacionadas";
}

QCString TranslatorSpanish::trRelatedSubscript()
{
  return "(Observe que estas no son funciones miembro.)";
}

QCString TranslatorSpanish::trDetailedDescription()
{
  return "Descripción detallada";
}

QCString TranslatorSpanish::trMemberTypedefDocumentation()
{
  return "Documentación de los tipos definidos miembro";
}

QCString TranslatorSpanish::trMemberEnumerationDocumentation()
{
  return "Documentación de las enumeraciones miembro";
}

QCString TranslatorSpanish::trMemberFunctionDocumentation()
{
  return "Documentación de las funciones miembro";
}

QCString TranslatorSpanish::trMore()
{
  return "Más...";
}

QCString TranslatorSpanish::trListOfAllMembers()
{
  return "Lista de todos los miembros";
}

QCString TranslatorSpanish::trMemberList()
{
  return "Lista de los miembros";
}

QCString TranslatorSpanish::trThisIsTheListOfAllMembers()
{
  return "Lista completa de los miembros de ";
}

QCString TranslatorSpanish::trIncludingInheritedMembers()
{
  return ", incluyendo todos los miembros heredados.";
}

QCString TranslatorSpanish::trEnumName()
{
  return "nombre de la enumeración";
}

QCString TranslatorSpanish::trEnumValue()
{
  return "valor enumerado";
}

QCString TranslatorSpanish::trDefinedIn()
{
  return "definido en";
}

QCString TranslatorSpanish::trModules()
{
  return "Módulos";
}

QCString TranslatorSpanish::trClassHierarchy()
{
  return "Jerarquía de la clase";
}

QCString TranslatorSpanish::trFileList()
{
  return "Lista de archivos";
}

QCString TranslatorSpanish::trRelatedPages()
{
  return "Páginas relacionadas";
}

QCString TranslatorSpanish::trExamples()
{
  return "Ejemplos";
}

QCString TranslatorSpanish::trSearch()
{
  return "Buscar";
}

QCString TranslatorSpanish::trClassHierarchyDescription()
{
  return "Esta lista de herencias está ordenada de forma aproximada, aunque no completamente, por "
         "orden alfabético:";
}

QCString TranslatorSpanish::trExamplesDescription()
{
  return "Lista de todos los ejemplos:";
}

QCString TranslatorSpanish::trRelatedPagesDescription()
{
  return "Lista de todas las páginas de documentación relacionadas:";
}

QCString TranslatorSpanish::trModulesDescription()
{
  return "Lista de todos los módulos:";
}

QCString TranslatorSpanish::trDocumentation()
{
  return "Documentación";
}

QCString TranslatorSpanish::trModuleIndex()
{
  return "Índice de módulos";
}

QCString TranslatorSpanish::trHierarchicalIndex()
{
  return "Índice jerárquico";
}

QCString TranslatorSpanish::trFileIndex()
{
  return "Índice de archivos";
}

QCString TranslatorSpanish::trModuleDocumentation()
{
  return "Documentación de módulos";
}

QCString TranslatorSpanish::trFileDocumentation()
{
  return "Documentación de archivos";
}

QCString TranslatorSpanish::trExampleDocumentation()
{
  return "Documentación de ejemplos";
}

QCString TranslatorSpanish::trPageDocumentation()
{
  return "Documentación de páginas";
}

QCString TranslatorSpanish::trReferenceManual()
{
  return "Manual de referencia";
}

QCString TranslatorSpanish::trDefines()
{
  return "Macros";
}

QCString TranslatorSpanish::trFuncProtos()
{
  return "Prototipos de funciones";
}

QCString TranslatorSpanish::trTypedefs()
{
  return "'typedefs'";
}

QCString TranslatorSpanish::trEnumerations()
{
  return "Enumeraciones";
}

QCString TranslatorSpanish::trFunctions()
{
  return "Funciones";
}

QCString TranslatorSpanish::trVariables()
{
  return "Variables";
}

QCString TranslatorSpanish::trEnumerationValues()
{
  return "Valores de enumeraciones";
}

QCString TranslatorSpanish::trDefineDocumentation()
{
  return "Documentación de macros";
}

QCString TranslatorSpanish::trFunctionPrototypeDocumentation()
{
  return "Documentación de prototipos de funciones";
}

QCString TranslatorSpanish::trTypedefDocumentation()
{
  return "Documentación de los tipos definidos";
}

QCString TranslatorSpanish::trEnumerationTypeDocumentation()
{
  return "Documentación de las enumeraciones";
}

QCString TranslatorSpanish::trFunctionDocumentation()
{
  return "Documentación de las funciones";
}

QCString TranslatorSpanish::trVariableDocumentation()
{
  return "Documentación de las variables";
}

QCString TranslatorSpanish::trWrittenBy()
{
  return "escrito por";
}

QCString TranslatorSpanish::trForInternalUseOnly()
{
  return "Sólo para uso interno.";
}

QCString TranslatorSpanish::trWarning()
{
  return "Atención";
}

QCString TranslatorSpanish::trVersion()
{
  return "Versión";
}

QCString TranslatorSpanish::trDate()
{
  return "Fecha";
}

QCString TranslatorSpanish::trReturns()
{
  return "Devuelve";
}

QCString TranslatorSpanish::trSeeAlso()
{
  return "Ver también";
}

QCString TranslatorSpanish::trParameters()
{
  return "Parámetros";
}

QCString TranslatorSpanish::trExceptions()
{
  return "Excepciones";
}

QCString TranslatorSpanish::trGeneratedBy()
{
  return "Generado por";
}

QCString TranslatorSpanish::trNamespaceList()
{
  return "Lista de namespaces";
}

QCString TranslatorSpanish::trFriends()
{
  return "Amigas";
}

QCString TranslatorSpanish::trRelatedFunctionDocumentation()
{
  return "Documentación de las funciones relacionadas y clases amigas";
}

QCString TranslatorSpanish::trPublicMembers()
{
  return "Métodos públicos";
}

QCString TranslatorSpanish::trPublicSlots()
{
  return "Slots públicos";
}

QCString TranslatorSpanish::trSignals()
{
  return "Señales";
}

QCString TranslatorSpanish::trStaticPublicMembers()
{
  return "Métodos públicos estáticos";
}

QCString TranslatorSpanish::trProtectedMembers()
{
  return "Métodos protegidos";
}

QCString TranslatorSpanish::trProtectedSlots()
{
  return "Slots protegidos";
}

QCString TranslatorSpanish::trStaticProtectedMembers()
{
  return "Métodos protegidos estáticos";
}

QCString TranslatorSpanish::trPrivateMembers()
{
  return "Métodos privados";
}

QCString TranslatorSpanish::trPrivateSlots()
{
  return "Slots privados";
}

QCString TranslatorSpanish::trStaticPrivateMembers()
{
  return "Métodos privados estáticos";
}

QCString TranslatorSpanish::trNamespaceMembers()
{
  return "Miembros del namespace";
}

QCString TranslatorSpanish::trNamespaceIndex()
{
  return "Índice de namespaces";
}

QCString TranslatorSpanish::trNamespaceDocumentation()
{
  return "Documentación de namespaces";
}

QCString TranslatorSpanish::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorSpanish::trAlphabeticalList()
{
  return "Lista alfabética";
}

QCString TranslatorSpanish::trReturnValues()
{
  return "Valores devueltos";
}

QCString TranslatorSpanish::trMainPage()
{
  return "Página principal";
}

QCString TranslatorSpanish::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorSpanish::trDefinedAtLineInSourceFile()
{
  return "Definición en la línea @0 del archivo @1.";
}

QCString TranslatorSpanish::trDefinedInSourceFile()
{
  return "Definición en el archivo @0.";
}

QCString TranslatorSpanish::trDeprecated()
{
  return "Obsoleto";
}

QCString TranslatorSpanish::trConstructorDocumentation()
{
  return "Documentación del constructor y destructor";
}

QCString TranslatorSpanish::trGotoSourceCode()
{
  return "Ir al código fuente de este archivo.";
}

QCString TranslatorSpanish::trGotoDocumentation()
{
  return "Ir a la documentación de este archivo.";
}

QCString TranslatorSpanish::trPrecondition()
{
  return "Precondición";
}

QCString TranslatorSpanish::trPostcondition()
{
  return "Postcondición";
}

QCString TranslatorSpanish::trInvariant()
{
  return "Invariante";
}

QCString TranslatorSpanish::trInitialValue()
{
  return "Valor inicial:";
}

QCString TranslatorSpanish::trCode()
{
  return "código";
}

QCString TranslatorSpanish::trGraphicalHierarchy()
{
  return "Gráfico de jerarquía de clases";
}

QCString TranslatorSpanish::trGotoGraphicalHierarchy()
{
  return "Ir al gráfico de jerarquía de clases";
}

QCString TranslatorSpanish::trGotoTextualHierarchy()
{
  return "Ir a la jerarquía textual de clases";
}

QCString TranslatorSpanish::trPageIndex()
{
  return "Índice de páginas";
}

QCString TranslatorSpanish::trNote()
{
  return "Nota";
}

QCString TranslatorSpanish::trPublicTypes()
{
  return "Tipos públicos";
}

QCString TranslatorSpanish::trStaticPublicAttribs()
{
  return "Atributos públicos estáticos";
}

QCString TranslatorSpanish::trProtectedTypes()
{
  return "Tipos protegidos";
}

QCString TranslatorSpanish::trProtectedAttribs()
{
  return "Atributos protegidos";
}

QCString TranslatorSpanish::trStaticProtectedAttribs()
{
  return "Atributos protegidos estáticos";
}

QCString TranslatorSpanish::trPrivateTypes()
{
  return "Tipos privados";
}

QCString TranslatorSpanish::trPrivateAttribs()
{
  return "Atributos privados";
}

QCString TranslatorSpanish::trStaticPrivateAttribs()
{
  return "Atributos privados estáticos";
}

QCString TranslatorSpanish::trTodo()
{
  return "Tareas pendientes";
}

QCString TranslatorSpanish::trTodoList()
{
  return "Lista de tareas pendientes";
}

QCString TranslatorSpanish::trReferencedBy()
{
  return "Referenciado por";
}

QCString TranslatorSpanish::trRemarks()
{
  return "Comentarios";
}

QCString TranslatorSpanish::trAttention()
{
  return "Atención";
}

QCString TranslatorSpanish::trInclByDepGraph()
{
  return "Gráfico de los archivos que directa o indirectamente incluyen a este archivo:";
}

QCString TranslatorSpanish::trSince()
{
  return "Desde";
}

QCString TranslatorSpanish::trLegendTitle()
{
  return "Leyenda del gráfico";
}

QCString TranslatorSpanish::trLegend()
{
  return "leyenda";
}

QCString TranslatorSpanish::trTest()
{
  return "Prueba";
}

QCString TranslatorSpanish::trTestList()
{
  return "Lista de pruebas";
}

QCString TranslatorSpanish::trDCOPMethods()
{
  return "Métodos DCOP";
}

QCString TranslatorSpanish::trProperties()
{
  return "Propiedades";
}

QCString TranslatorSpanish::trPropertyDocumentation()
{
  return "Documentación de propiedades";
}

QCString TranslatorSpanish::trPackageList()
{
  return "Lista de paquetes";
}

QCString TranslatorSpanish::trPackageListDescription()
{
  return "Lista de los paquetes con una breve descripción (si está disponible):";
}

QCString TranslatorSpanish::trPackages()
{
  return "Paquetes";
}

QCString TranslatorSpanish::trDefineValue()
{
  return "Valor:";
}

QCString TranslatorSpanish::trBug()
{
  return "Error";
}

QCString TranslatorSpanish::trBugList()
{
  return "Lista de errores";
}

QCString TranslatorSpanish::trRTFansicp()
{
  return "1252";
}

QCString TranslatorSpanish::trRTFCharSet()
{
  return "0";
}

QCString TranslatorSpanish::trRTFGeneralIndex()
{
  return "Índice";
}

QCString TranslatorSpanish::trReferences()
{
  return "Hace referencia a";
}

QCString TranslatorSpanish::trRTFTableOfContents()
{
  return "Tabla de contenidos";
}

QCString TranslatorSpanish::trDeprecatedList()
{
  return "Lista de obsoletos";
}

QCString TranslatorSpanish::trEvents()
{
  return "Eventos";
}

QCString TranslatorSpanish::trEventDocumentation()
{
  return "Documentación de eventos";
}

QCString TranslatorSpanish::trPackageTypes()
{
  return "Tipos del paquete";
}

QCString TranslatorSpanish::trPackageMembers()
{
  return "Funciones del paquete";
}

QCString TranslatorSpanish::trStaticPackageMembers()
{
  return "Funciones estáticas del paquete";
}

QCString TranslatorSpanish::trPackageAttribs()
{
  return "Atributos del paquete";
}

QCString TranslatorSpanish::trStaticPackageAttribs()
{
  return "Atributos estáticos del paquete";
}

QCString TranslatorSpanish::trAll()
{
  return "Todo";
}

QCString TranslatorSpanish::trCallGraph()
{
  return "Gráfico de llamadas para esta función:";
}

QCString TranslatorSpanish::trSearchForIndex()
{
  return "Buscar";
}

QCString TranslatorSpanish::trSearchResultsTitle()
{
  return "Resultados de la búsqueda";
}

QCString TranslatorSpanish::trSearchMatches()
{
  return "Coincidencias:";
}

QCString TranslatorSpanish::trDirIndex()
{
  return "Jerarquía de directorios";
}

QCString TranslatorSpanish::trDirDocumentation()
{
  return "Documentación de directorios";
}

QCString TranslatorSpanish::trDirectories()
{
  return "Directorios";
}

QCString TranslatorSpanish::trDirDescription()
{
  return "La jerarquía de este directorio está ordenada de forma aproximada, aunque no "
         "completamente, por orden alfabético:";
}

QCString TranslatorSpanish::trOverloadText()
{
  return "Esta es una función miembro sobrecargada que se suministra por conveniencia. Difiere de "
         "la anterior función solamente en los argumentos que acepta.";
}

QCString TranslatorSpanish::trCallerGraph()
{
  return "Gráfico de llamadas a esta función:";
}

QCString TranslatorSpanish::trEnumerationValueDocumentation()
{
  return "Documentación de los valores de la enumeración";
}

QCString TranslatorSpanish::trMemberFunctionDocumentationFortran()
{
  return "Documentación de las funciones/subrutinas miembro";
}

QCString TranslatorSpanish::trCompoundListFortran()
{
  return "Lista de tipos de datos";
}

QCString TranslatorSpanish::trCompoundMembersFortran()
{
  return "Campos de datos";
}

QCString TranslatorSpanish::trCompoundListDescriptionFortran()
{
  return "Lista de los tipos de datos con una breve descripción:";
}

QCString TranslatorSpanish::trCompoundIndexFortran()
{
  return "Índice de tipos de datos";
}

QCString TranslatorSpanish::trTypeDocumentation()
{
  return "Documentación de tipos de datos";
}

QCString TranslatorSpanish::trSubprograms()
{
  return "Funciones/Subrutinas";
}

QCString TranslatorSpanish::trSubprogramDocumentation()
{
  return "Documentación de funciones/subrutinas";
}

QCString TranslatorSpanish::trDataTypes()
{
  return "Tipos de datos";
}

QCString TranslatorSpanish::trModulesList()
{
  return "Lista de módulos";
}

QCString TranslatorSpanish::trModulesMembers()
{
  return "Miembros del módulo";
}

QCString TranslatorSpanish::trModulesIndex()
{
  return "Índice de módulos";
}

QCString TranslatorSpanish::trTypeConstraints()
{
  return "Restricciones de tipo";
}

QCString TranslatorSpanish::trLoading()
{
  return "Cargando...";
}

QCString TranslatorSpanish::trGlobalNamespace()
{
  return "Namespace global";
}

QCString TranslatorSpanish::trSearching()
{
  return "Buscando...";
}

QCString TranslatorSpanish::trNoMatches()
{
  return "Nada coincide";
}

QCString TranslatorSpanish::trCiteReferences()
{
  return "Referencias bibliográficas";
}

QCString TranslatorSpanish::trCopyright()
{
  return "Copyright";
}

QCString TranslatorSpanish::trDetailLevel()
{
  return "nivel de detalle";
}

QCString TranslatorSpanish::trTemplateParameters()
{
  return "Parámetros del template";
}

QCString TranslatorSpanish::trAdditionalInheritedMembers()
{
  return "Otros miembros heredados";
}

QCString TranslatorSpanish::trProvidedByCategory()
{
  return "Proporcionado por categoría @1.";
}

QCString TranslatorSpanish::trExtendsClass()
{
  return "Extiende la clase @1.";
}

QCString TranslatorSpanish::trClassMethods()
{
  return "Métodos de la clase";
}

QCString TranslatorSpanish::trInstanceMethods()
{
  return "Métodos de instancia";
}

QCString TranslatorSpanish::trMethodDocumentation()
{
  return "Documentación de los métodos";
}

QCString TranslatorSpanish::trDesignOverview()
{
  return "Diseño general";
}

// ---- noun forms -------------------------------------------------------------------

QCString TranslatorSpanish::trClass(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Clase", "clase", "", "s");
}

QCString TranslatorSpanish::trFile(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Archivo", "archivo", "", "s");
}

QCString TranslatorSpanish::trNamespace(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Namespace", "namespace", "", "s");
}

QCString TranslatorSpanish::trGroup(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Grupo", "grupo", "", "s");
}

QCString TranslatorSpanish::trPage(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Página", "página", "", "s");
}

QCString TranslatorSpanish::trMember(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Miembro", "miembro", "", "s");
}

QCString TranslatorSpanish::trGlobal(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Global", "global", "", "es");
}

QCString TranslatorSpanish::trAuthor(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Autor", "autor", "", "es");
}

QCString TranslatorSpanish::trDir(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Directorio", "directorio", "", "s");
}

QCString TranslatorSpanish::trModule(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Módulo", "módulo", "", "s");
}

QCString TranslatorSpanish::trType(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Tipo", "tipo", "", "s");
}

QCString TranslatorSpanish::trSubprogram(bool first_capital, bool singular)
{
  return nounForm(first_capital, singular, "Subprograma", "subprograma", "", "s");
}

// ---- phrases that follow OPTIMIZE_OUTPUT_FOR_C ------------------------------------

QCString TranslatorSpanish::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentación de los campos";
  return "Documentación de los datos miembro";
}

QCString TranslatorSpanish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructura de datos";
  return "Lista de clases";
}

QCString TranslatorSpanish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de datos";
  return "Miembros de las clases";
}

QCString TranslatorSpanish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globales";
  return "Miembros de los ficheros";
}

QCString TranslatorSpanish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Lista de estructuras con una breve descripción:";
  return "Lista de las clases, estructuras, uniones e interfaces con una breve descripción:";
}

QCString TranslatorSpanish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Índice de estructura de datos";
  return "Índice de clases";
}

QCString TranslatorSpanish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Documentación de las estructuras de datos";
  return "Documentación de las clases";
}

QCString TranslatorSpanish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructuras de datos";
  return "Clases";
}

QCString TranslatorSpanish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Campos de datos";
  return "Atributos públicos";
}

QCString TranslatorSpanish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Estructuras de datos";
  return "Clases";
}

// ---- completeness phrases ---------------------------------------------------------

QCString TranslatorSpanish::trFileListDescription(bool extractAll)
{
  return QCString("Lista de todos los archivos ") + (extractAll ? "" : "documentados y ") +
         "con descripciones breves:";
}

QCString TranslatorSpanish::trNamespaceListDescription(bool extractAll)
{
  return QCString("Lista de ") + (extractAll ? "" : "toda la documentación de ") +
         "los 'namespaces', con una breve descripción:";
}

QCString TranslatorSpanish::trModulesListDescription(bool extractAll)
{
  return QCString("Lista de todos los módulos ") + (extractAll ? "" : "documentados ") +
         "con una breve descripción:";
}

QCString TranslatorSpanish::trCompoundMembersDescription(bool extractAll)
{
  QCString result("Lista de todos los ");
  result += Config_getBool("OPTIMIZE_OUTPUT_FOR_C") ? "campos de estructuras y uniones"
                                                    : "campos de clases";
  if (!extractAll) result += " documentados";
  result += " con enlaces a ";
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  if (extractAll)
    result += forC ? "las estructuras/uniones a que pertenecen:" : "las classes a que pertenecen:";
  else
    result += forC ? "la documentación de la estructura/unión para cada campo:"
                   : "la documentación de la clase para cada miembro:";
  return result;
}

QCString TranslatorSpanish::trFileMembersDescription(bool extractAll)
{
  QCString result("Lista de ");
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    result += "todas las funciones, variables, 'defines', enumeraciones y 'typedefs'";
  else
    result += "todos los mienbros de los ficheros";
  if (!extractAll) result += " documentados";
  result += " con enlaces ";
  result += extractAll ? "a los ficheros a los que corresponden:" : "a la documentación:";
  return result;
}

QCString TranslatorSpanish::trNamespaceMemberDescription(bool extractAll)
{
  return QCString("Lista de ") + (extractAll ? "" : "toda la documentación de ") +
         "los miembros del namespace con enlace a " +
         (extractAll ? "los namespace de cada miembro:"
                     : "la documentación de los namespaces pertenecientes a:");
}

QCString TranslatorSpanish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return QCString("Aquí está una lista de todos ") + "los miembros de los tipos de datos " +
         (extractAll ? "" : "documentados ") + "con enlaces a " +
         (extractAll ? "los tipos de dato a que pertenece:"
                     : "la documentación de la estructura de datos para cada miembro");
}

QCString TranslatorSpanish::trModulesMemberDescription(bool extractAll)
{
  return QCString("Lista de todos los miembros del módulo ") + (extractAll ? "" : "documentados ") +
         "con enlaces " +
         (extractAll ? "a la documentación del módulo para cada uno:"
                     : "al módulo al que pertenecen:");
}

// ---- kind phrases -----------------------------------------------------------------

// The fragments complete the word before them: "est" + "a clase", "de" + "l Protocolo ".

static const char *singleOrMany(bool single)
{
  return single ? "l siguiente fichero:" : " los siguientes ficheros:";
}

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const words[7])
{
  QCString result("Referencia de");
  if (isTemplate) result += " la plantilla de";
  result += compoundKindWord(compType, words);
  result += clName;
  return result;
}

QCString TranslatorSpanish::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  static const char *const words[7] = {" la Clase ",    " la Estructura ", " la Unión ",
                                       " la Interfaz ", "l Protocolo ",    " la Categoria ",
                                       " la Excepción "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorSpanish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {"l módulo ",     "l tipo ",      " la unión ",
                                       " la interfaz ", "l protocolo ", " la categoría ",
                                       " la excepción "};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorSpanish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"a clase",     "a estructura", "a unión",    "e interfaz",
                                       "e protocolo", "a categoría",  "a excepción"};
  return QCString("La documentación para est") + compoundKindWord(compType, words) +
         " fue generada a partir de" + singleOrMany(single);
}

QCString TranslatorSpanish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"e módulo",    "e tipo",      "a unión",    "e interfaz",
                                       "e protocolo", "a categoría", "a excepción"};
  return QCString("La documentación para est") + compoundKindWord(compType, words) +
         " fue generada de" + singleOrMany(single);
}

QCString TranslatorSpanish::trEnumGeneratedFromFiles(bool single)
{
  return QCString("La documentación para este enum ha sido generada a partir de") +
         singleOrMany(single);
}

// ---- list phrases -----------------------------------------------------------------

QCString TranslatorSpanish::trWriteList(int numEntries)
{
  return markerList(numEntries, " y ");
}

QCString TranslatorSpanish::trInheritsList(int numEntries)
{
  return "Herencias " + trWriteList(numEntries) + ".";
}

QCString TranslatorSpanish::trInheritedByList(int numEntries)
{
  return "Heredado por " + trWriteList(numEntries) + ".";
}

QCString TranslatorSpanish::trReimplementedFromList(int numEntries)
{
  return "Reimplementado de " + trWriteList(numEntries) + ".";
}

QCString TranslatorSpanish::trReimplementedInList(int numEntries)
{
  return "Reimplementado en " + trWriteList(numEntries) + ".";
}

QCString TranslatorSpanish::trImplementedFromList(int numEntries)
{
  return "Implementa " + trWriteList(numEntries) + ".";
}

QCString TranslatorSpanish::trImplementedInList(int numEntries)
{
  return "Implementado en " + trWriteList(numEntries) + ".";
}

// ---- date -------------------------------------------------------------------------

QCString TranslatorSpanish::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Lunes",   "Martes", "Miércoles", "Jueves",
                                     "Viernes", "Sábado", "Domingo"};
  static const char *const months[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                       "Mayo",       "Junio",   "Julio",     "Agosto",
                                       "Septiembre", "Octubre", "Noviembre", "Diciembre"};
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

QCString TranslatorSpanish::trGeneratedAutomatically(const char *s)
{
  QCString result("Generado automáticamente por Quorvex");
  if (s) result += QCString(" para ") + s;
  result += " del código fuente.";
  return result;
}

QCString TranslatorSpanish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generado el ") + date;
  if (projName) result += QCString(" para ") + projName;
  result += " por";
  return result;
}

// ---- search results ---------------------------------------------------------------

QCString TranslatorSpanish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Lo sentimos, ningún documento coincide con su búsqueda.";
  if (numDocuments == 1) return "Se encontró <b>1</b> documento que coincide con su búsqueda.";
  return "Se encontraron <b>$num</b> documentos que coinciden con su búsqueda. Se muestran "
         "primero los que mejor coinciden.";
}

// ---- legend -----------------------------------------------------------------------

QCString TranslatorSpanish::trLegendDocs()
{
  return QCString("Esta página explica cómo interpretar los gráficos generados por "
                  "quorvex.<p>\n"
                  "Considere el siguiente ejemplo:\n"
                  "\\code\n"
                  "/*! Clase invisible a causa del truncamiento */\n"
                  "class Invisible { };\n\n"
                  "/*! Clase truncada, la relación de herencia está oculta */\n"
                  "class Truncated : public Invisible { };\n\n"
                  "/* Clase no documentada con comentarios de quorvex */\n"
                  "class Undocumented { };\n\n"
                  "/*! Clase heredada mediante herencia pública */\n"
                  "class PublicBase : public Truncated { };\n\n"
                  "/*! Una clase plantilla */\n"
                  "template<class T> class Templ { };\n\n"
                  "/*! Clase heredada mediante herencia protegida */\n"
                  "class ProtectedBase { };\n\n"
                  "/*! Clase heredada mediante herencia privada */\n"
                  "class PrivateBase { };\n\n"
                  "/*! Clase usada por la clase Inherited */\n"
                  "class Used { };\n\n"
                  "/*! Superclase que hereda de varias otras clases */\n"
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
                  "Esto dará como resultado el siguiente gráfico:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "Las cajas del gráfico anterior tienen el siguiente significado:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una caja rellena de gris representa la estructura o clase para la cual se ha "
         "generado el gráfico.\n"
         "<li>Una caja con borde negro indica una estructura o clase documentada.\n"
         "<li>Una caja con borde gris indica una estructura o clase no documentada.\n"
         "<li>Una caja con borde rojo indica una estructura o clase documentada de la que no se "
         "muestran todas las relaciones de herencia o contención. Un gráfico se trunca si no "
         "cabe dentro de los límites especificados.</ul>\n"
         "<p>\n"
         "Las flechas tienen el siguiente significado:\n"
         "</p>\n"
         "<ul>\n"
         "<li>Una flecha azul oscuro indica una relación de herencia pública entre dos "
         "clases.\n"
         "<li>Una flecha verde oscuro indica herencia protegida.\n"
         "<li>Una flecha rojo oscuro indica herencia privada.\n"
         "<li>Una flecha discontinua púrpura indica que una clase está contenida en otra clase "
         "o es usada por ella. La flecha está etiquetada con la variable o variables a través "
         "de las cuales se accede a la clase o estructura apuntada.\n"
         "<li>Una flecha discontinua amarilla indica la relación entre una instancia de una "
         "plantilla y la clase plantilla a partir de la que se instanció. La flecha está "
         "etiquetada con los parámetros de la plantilla de la instancia.\n"
         "</ul>\n";
}

// ---- name templates and the panel tooltip -----------------------------------------

QCString TranslatorSpanish::trClassDiagram(const char *clName)
{
  return QCString("Diagrama de herencias de ") + clName;
}

QCString TranslatorSpanish::trFileReference(const char *fileName)
{
  return QCString("Referencia del Archivo ") + fileName;
}

QCString TranslatorSpanish::trNamespaceReference(const char *namespaceName)
{
  return QCString("Referencia del Namespace ") + namespaceName;
}

QCString TranslatorSpanish::trCollaborationDiagram(const char *clName)
{
  return QCString("Diagrama de colaboración para ") + clName + ":";
}

QCString TranslatorSpanish::trInclDepGraph(const char *fName)
{
  return QCString("Dependencia gráfica adjunta para ") + fName + ":";
}

QCString TranslatorSpanish::trPackage(const char *name)
{
  return QCString("Paquetes ") + name;
}

QCString TranslatorSpanish::trSourceFile(QCString &filename)
{
  return "Fichero Fuente " + filename;
}

QCString TranslatorSpanish::trDirReference(const char *dirName)
{
  return QCString("Referencia del directorio ") + dirName;
}

QCString TranslatorSpanish::trModuleReference(const char *namespaceName)
{
  return QCString("Referencia módulo ") + namespaceName;
}

QCString TranslatorSpanish::trDirRelation(const char *name)
{
  return QCString(name) + " relación";
}

QCString TranslatorSpanish::trDirDependency(const char *name)
{
  return QCString("Gráfico de dependencias para el directorio ") + name;
}

QCString TranslatorSpanish::trFileIn(const char *name)
{
  return QCString("Fichero en ") + name;
}

QCString TranslatorSpanish::trIncludesFileIn(const char *name)
{
  return QCString("Incluye ficheros en ") + name;
}

QCString TranslatorSpanish::trDirDepGraph(const char *name)
{
  return QCString("Gráfico de dependencias de directorios para ") + name + ":";
}

QCString TranslatorSpanish::trAndMore(const QCString &number)
{
  return "y " + number + " más...";
}

QCString TranslatorSpanish::trEnumReference(const char *name)
{
  return QCString("Referencia del enum ") + name;
}

QCString TranslatorSpanish::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " heredados desde " + what;
}

QCString TranslatorSpanish::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("click en ") + (enable ? "habilitar" : "deshabilitar") + " sincronización";
}
