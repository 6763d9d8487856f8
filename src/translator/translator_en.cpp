#include "translator_en.h"

#include "config.h"
#include "languages/languageshape.h"

QCString TranslatorEnglish::idLanguage()
{
  return "english";
}

QCString TranslatorEnglish::latexLanguageSupportCommand()
{
  return "";
}

QCString TranslatorEnglish::idLanguageCharset()
{
  return "iso-8859-1";
}

QCString TranslatorEnglish::trRTFansicp()
{
  return "1252";
}

QCString TranslatorEnglish::trRTFCharSet()
{
  return "0";
}

// ---- headings and fixed sentences -------------------------------------------------

QCString TranslatorEnglish::trRelatedFunctions()
{
  return "Related Functions";
}

QCString TranslatorEnglish::trDetailedDescription()
{
  return "Detailed Description";
}

QCString TranslatorEnglish::trMemberTypedefDocumentation()
{
  return "Member Typedef Documentation";
}

QCString TranslatorEnglish::trMemberEnumerationDocumentation()
{
  return "Member Enumeration Documentation";
}

QCString TranslatorEnglish::trMemberFunctionDocumentation()
{
  return "Member Function Documentation";
}

QCString TranslatorEnglish::trMemberList()
{
  return "Member List";
}

QCString TranslatorEnglish::trModules()
{
  return "Modules";
}

QCString TranslatorEnglish::trClassHierarchy()
{
  return "Class Hierarchy";
}

QCString TranslatorEnglish::trFileList()
{
  return "File List";
}

QCString TranslatorEnglish::trRelatedPages()
{
  return "Related Pages";
}

QCString TranslatorEnglish::trExamples()
{
  return "Examples";
}

QCString TranslatorEnglish::trSearch()
{
  return "Search";
}

QCString TranslatorEnglish::trDocumentation()
{
  return "Documentation";
}

QCString TranslatorEnglish::trModuleIndex()
{
  return "Module Index";
}

QCString TranslatorEnglish::trHierarchicalIndex()
{
  return "Hierarchical Index";
}

QCString TranslatorEnglish::trFileIndex()
{
  return "File Index";
}

QCString TranslatorEnglish::trModuleDocumentation()
{
  return "Module Documentation";
}

QCString TranslatorEnglish::trFileDocumentation()
{
  return "File Documentation";
}

QCString TranslatorEnglish::trExampleDocumentation()
{
  return "Example Documentation";
}

QCString TranslatorEnglish::trPageDocumentation()
{
  return "Page Documentation";
}

QCString TranslatorEnglish::trReferenceManual()
{
  return "Reference Manual";
}

QCString TranslatorEnglish::trTypedefs()
{
  return "Typedefs";
}

QCString TranslatorEnglish::trEnumerations()
{
  return "Enumerations";
}

QCString TranslatorEnglish::trFunctions()
{
  return "Functions";
}

QCString TranslatorEnglish::trVariables()
{
  return "Variables";
}

QCString TranslatorEnglish::trFunctionPrototypeDocumentation()
{
  return "Function Prototype Documentation";
}

QCString TranslatorEnglish::trTypedefDocumentation()
{
  return "Typedef Documentation";
}

QCString TranslatorEnglish::trEnumerationTypeDocumentation()
{
  return "Enumeration Type Documentation";
}

QCString TranslatorEnglish::trFunctionDocumentation()
{
  return "Function Documentation";
}

QCString TranslatorEnglish::trVariableDocumentation()
{
  return "Variable Documentation";
}

QCString TranslatorEnglish::trWarning()
{
  return "Warning";
}

QCString TranslatorEnglish::trVersion()
{
  return "Version";
}

QCString TranslatorEnglish::trDate()
{
  return "Date";
}

QCString TranslatorEnglish::trReturns()
{
  return "Returns";
}

QCString TranslatorEnglish::trSeeAlso()
{
  return "See Also";
}

QCString TranslatorEnglish::trParameters()
{
  return "Parameters";
}

QCString TranslatorEnglish::trExceptions()
{
  return "Exceptions";
}

QCString TranslatorEnglish::trNamespaceList()
{
  return "Namespace List";
}

QCString TranslatorEnglish::trFriends()
{
  return "Friends";
}

QCString TranslatorEnglish::trPublicSlots()
{
  return "Public Slots";
}

QCString TranslatorEnglish::trSignals()
{
  return "Signals";
}

QCString TranslatorEnglish::trProtectedSlots()
{
  return "Protected Slots";
}

QCString TranslatorEnglish::trPrivateSlots()
{
  return "Private Slots";
}

QCString TranslatorEnglish::trNamespaceMembers()
{
  return "Namespace Members";
}

QCString TranslatorEnglish::trNamespaceIndex()
{
  return "Namespace Index";
}

QCString TranslatorEnglish::trNamespaceDocumentation()
{
  return "Namespace Documentation";
}

QCString TranslatorEnglish::trNamespaces()
{
  return "Namespaces";
}

QCString TranslatorEnglish::trAlphabeticalList()
{
  return "Alphabetical List";
}

QCString TranslatorEnglish::trMainPage()
{
  return "Main Page";
}

QCString TranslatorEnglish::trDeprecated()
{
  return "Deprecated";
}

QCString TranslatorEnglish::trPrecondition()
{
  return "Precondition";
}

QCString TranslatorEnglish::trPostcondition()
{
  return "Postcondition";
}

QCString TranslatorEnglish::trInvariant()
{
  return "Invariant";
}

QCString TranslatorEnglish::trPageIndex()
{
  return "Page Index";
}

QCString TranslatorEnglish::trNote()
{
  return "Note";
}

QCString TranslatorEnglish::trPublicTypes()
{
  return "Public Types";
}

QCString TranslatorEnglish::trProtectedTypes()
{
  return "Protected Types";
}

QCString TranslatorEnglish::trPrivateTypes()
{
  return "Private Types";
}

QCString TranslatorEnglish::trTodo()
{
  return "Todo";
}

QCString TranslatorEnglish::trTodoList()
{
  return "Todo List";
}

QCString TranslatorEnglish::trRemarks()
{
  return "Remarks";
}

QCString TranslatorEnglish::trAttention()
{
  return "Attention";
}

QCString TranslatorEnglish::trSince()
{
  return "Since";
}

QCString TranslatorEnglish::trTest()
{
  return "Test";
}

QCString TranslatorEnglish::trTestList()
{
  return "Test List";
}

QCString TranslatorEnglish::trProperties()
{
  return "Properties";
}

QCString TranslatorEnglish::trPropertyDocumentation()
{
  return "Property Documentation";
}

QCString TranslatorEnglish::trPackageList()
{
  return "Package List";
}

QCString TranslatorEnglish::trPackages()
{
  return "Packages";
}

QCString TranslatorEnglish::trBug()
{
  return "Bug";
}

QCString TranslatorEnglish::trBugList()
{
  return "Bug List";
}

QCString TranslatorEnglish::trReferences()
{
  return "References";
}

QCString TranslatorEnglish::trDeprecatedList()
{
  return "Deprecated List";
}

QCString TranslatorEnglish::trEvents()
{
  return "Events";
}

QCString TranslatorEnglish::trEventDocumentation()
{
  return "Event Documentation";
}

QCString TranslatorEnglish::trPackageTypes()
{
  return "Package Types";
}

QCString TranslatorEnglish::trAll()
{
  return "All";
}

QCString TranslatorEnglish::trDirectories()
{
  return "Directories";
}

QCString TranslatorEnglish::trDataTypes()
{
  return "Data Types";
}

QCString TranslatorEnglish::trModulesList()
{
  return "Modules List";
}

QCString TranslatorEnglish::trModulesIndex()
{
  return "Modules Index";
}

QCString TranslatorEnglish::trTypeConstraints()
{
  return "Type Constraints";
}

QCString TranslatorEnglish::trGlobalNamespace()
{
  return "Global Namespace";
}

QCString TranslatorEnglish::trNoMatches()
{
  return "No Matches";
}

QCString TranslatorEnglish::trCopyright()
{
  return "Copyright";
}

QCString TranslatorEnglish::trTemplateParameters()
{
  return "Template Parameters";
}

QCString TranslatorEnglish::trAdditionalInheritedMembers()
{
  return "Additional Inherited Members";
}

QCString TranslatorEnglish::trClassMethods()
{
  return "Class Methods";
}

QCString TranslatorEnglish::trInstanceMethods()
{
  return "Instance Methods";
}

QCString TranslatorEnglish::trMethodDocumentation()
{
  return "Method Documentation";
}

QCString TranslatorEnglish::trDesignOverview()
{
  return "Design Overview";
}

QCString TranslatorEnglish::trConstantGroups()
{
  return "Constant Groups";
}

QCString TranslatorEnglish::trRelatedSubscript()
{
  return "(Note that these are not member functions.)";
}

QCString TranslatorEnglish::trMore()
{
  return "More...";
}

QCString TranslatorEnglish::trListOfAllMembers()
{
  return "List of all members";
}

QCString TranslatorEnglish::trThisIsTheListOfAllMembers()
{
  return "This is the complete list of members for ";
}

QCString TranslatorEnglish::trIncludingInheritedMembers()
{
  return ", including all inherited members.";
}

QCString TranslatorEnglish::trEnumName()
{
  return "enum name";
}

QCString TranslatorEnglish::trEnumValue()
{
  return "enum value";
}

QCString TranslatorEnglish::trDefinedIn()
{
  return "defined in";
}

QCString TranslatorEnglish::trClassHierarchyDescription()
{
  return "This inheritance list is sorted roughly, but not completely, alphabetically:";
}

QCString TranslatorEnglish::trExamplesDescription()
{
  return "Here is a list of all examples:";
}

QCString TranslatorEnglish::trRelatedPagesDescription()
{
  return "Here is a list of all related documentation pages:";
}

QCString TranslatorEnglish::trModulesDescription()
{
  return "Here is a list of all modules:";
}

QCString TranslatorEnglish::trDefines()
{
  return "Macros";
}

QCString TranslatorEnglish::trFuncProtos()
{
  return "Function Prototypes";
}

QCString TranslatorEnglish::trEnumerationValues()
{
  return "Enumerator";
}

QCString TranslatorEnglish::trDefineDocumentation()
{
  return "Macro Definition Documentation";
}

QCString TranslatorEnglish::trWrittenBy()
{
  return "written by";
}

QCString TranslatorEnglish::trForInternalUseOnly()
{
  return "For internal use only.";
}

QCString TranslatorEnglish::trGeneratedBy()
{
  return "Generated by";
}

QCString TranslatorEnglish::trRelatedFunctionDocumentation()
{
  return "Friends And Related Function Documentation";
}

QCString TranslatorEnglish::trPublicMembers()
{
  return "Public Member Functions";
}

QCString TranslatorEnglish::trStaticPublicMembers()
{
  return "Static Public Member Functions";
}

QCString TranslatorEnglish::trProtectedMembers()
{
  return "Protected Member Functions";
}

QCString TranslatorEnglish::trStaticProtectedMembers()
{
  return "Static Protected Member Functions";
}

QCString TranslatorEnglish::trPrivateMembers()
{
  return "Private Member Functions";
}

QCString TranslatorEnglish::trStaticPrivateMembers()
{
  return "Static Private Member Functions";
}

QCString TranslatorEnglish::trReturnValues()
{
  return "Return values";
}

QCString TranslatorEnglish::trPageAbbreviation()
{
  return "p.";
}

QCString TranslatorEnglish::trDefinedAtLineInSourceFile()
{
  return "Definition at line @0 of file @1.";
}

QCString TranslatorEnglish::trDefinedInSourceFile()
{
  return "Definition in file @0.";
}

QCString TranslatorEnglish::trConstructorDocumentation()
{
  return "Constructor & Destructor Documentation";
}

QCString TranslatorEnglish::trGotoSourceCode()
{
  return "Go to the source code of this file.";
}

QCString TranslatorEnglish::trGotoDocumentation()
{
  return "Go to the documentation of this file.";
}

QCString TranslatorEnglish::trInitialValue()
{
  return "Initial value:";
}

QCString TranslatorEnglish::trCode()
{
  return "code";
}

QCString TranslatorEnglish::trGraphicalHierarchy()
{
  return "Graphical Class Hierarchy";
}

QCString TranslatorEnglish::trGotoGraphicalHierarchy()
{
  return "Go to the graphical class hierarchy";
}

QCString TranslatorEnglish::trGotoTextualHierarchy()
{
  return "Go to the textual class hierarchy";
}

QCString TranslatorEnglish::trStaticPublicAttribs()
{
  return "Static Public Attributes";
}

QCString TranslatorEnglish::trProtectedAttribs()
{
  return "Protected Attributes";
}

QCString TranslatorEnglish::trStaticProtectedAttribs()
{
  return "Static Protected Attributes";
}

QCString TranslatorEnglish::trPrivateAttribs()
{
  return "Private Attributes";
}

QCString TranslatorEnglish::trStaticPrivateAttribs()
{
  return "Static Private Attributes";
}

QCString TranslatorEnglish::trReferencedBy()
{
  return "Referenced by";
}

QCString TranslatorEnglish::trInclByDepGraph()
{
  return "This graph shows which files directly or indirectly include this file:";
}

QCString TranslatorEnglish::trLegendTitle()
{
  return "Graph Legend";
}

QCString TranslatorEnglish::trLegend()
{
  return "legend";
}

QCString TranslatorEnglish::trDCOPMethods()
{
  return "DCOP Member Functions";
}

QCString TranslatorEnglish::trPackageListDescription()
{
  return "Here are the packages with brief descriptions (if available):";
}

QCString TranslatorEnglish::trDefineValue()
{
  return "Value:";
}

QCString TranslatorEnglish::trRTFGeneralIndex()
{
  return "Index";
}

QCString TranslatorEnglish::trRTFTableOfContents()
{
  return "Table of Contents";
}

QCString TranslatorEnglish::trPackageMembers()
{
  return "Package Functions";
}

QCString TranslatorEnglish::trStaticPackageMembers()
{
  return "Static Package Functions";
}

QCString TranslatorEnglish::trPackageAttribs()
{
  return "Package Attributes";
}

QCString TranslatorEnglish::trStaticPackageAttribs()
{
  return "Static Package Attributes";
}

QCString TranslatorEnglish::trCallGraph()
{
  return "Here is the call graph for this function:";
}

QCString TranslatorEnglish::trSearchForIndex()
{
  return "Search for";
}

QCString TranslatorEnglish::trSearchResultsTitle()
{
  return "Search Results";
}

QCString TranslatorEnglish::trSearchMatches()
{
  return "Matches:";
}

QCString TranslatorEnglish::trDirIndex()
{
  return "Directory Hierarchy";
}

QCString TranslatorEnglish::trDirDocumentation()
{
  return "Directory Documentation";
}

QCString TranslatorEnglish::trDirDescription()
{
  return "This directory hierarchy is sorted roughly, but not completely, alphabetically:";
}

QCString TranslatorEnglish::trOverloadText()
{
  return "This is an overloaded member function, provided for convenience. It differs from the "
         "above function only in what argument(s) it accepts.";
}

QCString TranslatorEnglish::trCallerGraph()
{
  return "Here is the caller graph for this function:";
}

QCString TranslatorEnglish::trEnumerationValueDocumentation()
{
  return "Enumerator Documentation";
}

QCString TranslatorEnglish::trMemberFunctionDocumentationFortran()
{
  return "Member Function/Subroutine Documentation";
}

QCString TranslatorEnglish::trCompoundListFortran()
{
  return "Data Types List";
}

QCString TranslatorEnglish::trCompoundMembersFortran()
{
  return "Data Fields";
}

QCString TranslatorEnglish::trCompoundListDescriptionFortran()
{
  return "Here are the data types with brief descriptions:";
}

QCString TranslatorEnglish::trCompoundIndexFortran()
{
  return "Data Type Index";
}

QCString TranslatorEnglish::trTypeDocumentation()
{
  return "Data Type Documentation";
}

QCString TranslatorEnglish::trSubprograms()
{
  return "Functions/Subroutines";
}

QCString TranslatorEnglish::trSubprogramDocumentation()
{
  return "Function/Subroutine Documentation";
}

QCString TranslatorEnglish::trModulesMembers()
{
  return "Module Members";
}

QCString TranslatorEnglish::trLoading()
{
  return "Loading...";
}

QCString TranslatorEnglish::trSearching()
{
  return "Searching...";
}

QCString TranslatorEnglish::trCiteReferences()
{
  return "Bibliographic References";
}

QCString TranslatorEnglish::trDetailLevel()
{
  return "detail level";
}

QCString TranslatorEnglish::trProvidedByCategory()
{
  return "Provided by category @1.";
}

QCString TranslatorEnglish::trExtendsClass()
{
  return "Extends class @1.";
}

QCString TranslatorEnglish::trInterfaces()
{
  return "Exported Interfaces";
}

QCString TranslatorEnglish::trServices()
{
  return "Included Services";
}

QCString TranslatorEnglish::trMemberDataDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Field Documentation";
  return "Member Data Documentation";
}

QCString TranslatorEnglish::trCompoundList()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Structures";
  return "Class List";
}

QCString TranslatorEnglish::trCompoundMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Fields";
  return "Class Members";
}

QCString TranslatorEnglish::trFileMembers()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Globals";
  return "File Members";
}

QCString TranslatorEnglish::trCompoundListDescription()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C"))
    return "Here are the data structures with brief descriptions:";
  return "Here are the classes, structs, unions and interfaces with brief descriptions:";
}

QCString TranslatorEnglish::trCompoundIndex()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Structure Index";
  return "Class Index";
}

QCString TranslatorEnglish::trClassDocumentation()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Structure Documentation";
  return "Class Documentation";
}

QCString TranslatorEnglish::trCompounds()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Structures";
  return "Classes";
}

QCString TranslatorEnglish::trPublicAttribs()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Fields";
  return "Public Attributes";
}

QCString TranslatorEnglish::trClasses()
{
  if (Config_getBool("OPTIMIZE_OUTPUT_FOR_C")) return "Data Structures";
  return "Classes";
}

// ---- phrases around a name --------------------------------------------------------

QCString TranslatorEnglish::trFileReference(const char *fileName)
{
  return QCString(fileName) + " File Reference";
}

QCString TranslatorEnglish::trNamespaceReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Namespace Reference";
}

QCString TranslatorEnglish::trModuleReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Module Reference";
}

QCString TranslatorEnglish::trDirReference(const char *dirName)
{
  return QCString(dirName) + " Directory Reference";
}

QCString TranslatorEnglish::trEnumReference(const char *name)
{
  return QCString(name) + " Enum Reference";
}

QCString TranslatorEnglish::trConstantGroupReference(const char *namespaceName)
{
  return QCString(namespaceName) + " Constant Group Reference";
}

QCString TranslatorEnglish::trServiceReference(const char *sName)
{
  return QCString(sName) + " Service Reference";
}

QCString TranslatorEnglish::trSingletonReference(const char *sName)
{
  return QCString(sName) + " Singleton Reference";
}

QCString TranslatorEnglish::trTraitReference(const char *clName)
{
  return QCString(clName) + " Trait Reference";
}

QCString TranslatorEnglish::trDirRelation(const char *name)
{
  return QCString(name) + " Relation";
}

QCString TranslatorEnglish::trSourceFile(QCString &filename)
{
  return filename + " Source File";
}

QCString TranslatorEnglish::trInheritedFrom(const char *members, const char *what)
{
  return QCString(members) + " inherited from " + what;
}

static QCString compoundReference(const char *clName, CompoundType compType, bool isTemplate,
                                  const char *const kindWords[7])
{
  QCString result = clName;
  result += compoundKindWord(compType, kindWords);
  if (isTemplate) result += " Template";
  result += " Reference";
  return result;
}

QCString TranslatorEnglish::trCompoundReference(const char *clName, CompoundType compType,
                                                bool isTemplate)
{
  static const char *const words[7] = {" Class",    " Struct",   " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorEnglish::trCompoundReferenceFortran(const char *clName, CompoundType compType,
                                                       bool isTemplate)
{
  static const char *const words[7] = {" Module",   " Type",     " Union",    " Interface",
                                       " Protocol", " Category", " Exception"};
  return compoundReference(clName, compType, isTemplate, words);
}

QCString TranslatorEnglish::trPackage(const char *name)
{
  return QCString("Package ") + name;
}

QCString TranslatorEnglish::trFileIn(const char *name)
{
  return QCString("File in ") + name;
}

QCString TranslatorEnglish::trIncludesFileIn(const char *name)
{
  return QCString("Includes file in ") + name;
}

QCString TranslatorEnglish::trDirDependency(const char *name)
{
  return QCString("Directory dependency graph for ") + name;
}

QCString TranslatorEnglish::trAndMore(const QCString &number)
{
  return "and " + number + " more...";
}

QCString TranslatorEnglish::trClassDiagram(const char *clName)
{
  return QCString("Inheritance diagram for ") + clName + ":";
}

QCString TranslatorEnglish::trCollaborationDiagram(const char *clName)
{
  return QCString("Collaboration diagram for ") + clName + ":";
}

QCString TranslatorEnglish::trInclDepGraph(const char *fName)
{
  return QCString("Include dependency graph for ") + fName + ":";
}

QCString TranslatorEnglish::trDirDepGraph(const char *name)
{
  return QCString("Directory dependency graph for ") + name + ":";
}

// ---- words with capital and number flags ------------------------------------------

static QCString word(bool first_capital, bool singular, const char *capital, const char *lower,
                     const char *plural = "s", const char *singularEnd = "")
{
  return nounForm(first_capital, singular, capital, lower, singularEnd, plural);
}

QCString TranslatorEnglish::trClass(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Class", "class", "es");
}

QCString TranslatorEnglish::trFile(bool first_capital, bool singular)
{
  return word(first_capital, singular, "File", "file");
}

QCString TranslatorEnglish::trNamespace(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Namespace", "namespace");
}

QCString TranslatorEnglish::trGroup(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Group", "group");
}

QCString TranslatorEnglish::trPage(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Page", "page");
}

QCString TranslatorEnglish::trMember(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Member", "member");
}

QCString TranslatorEnglish::trGlobal(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Global", "global");
}

QCString TranslatorEnglish::trAuthor(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Author", "author");
}

QCString TranslatorEnglish::trModule(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Module", "module");
}

QCString TranslatorEnglish::trType(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Type", "type");
}

QCString TranslatorEnglish::trSubprogram(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Subprogram", "subprogram");
}

QCString TranslatorEnglish::trDir(bool first_capital, bool singular)
{
  return word(first_capital, singular, "Director", "director", "ies", "y");
}

// ---- index introductions ----------------------------------------------------------

static QCString hereIsAListOfAll(bool extractAll)
{
  return extractAll ? "Here is a list of all " : "Here is a list of all documented ";
}

QCString TranslatorEnglish::trFileListDescription(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "files with brief descriptions:";
}

QCString TranslatorEnglish::trNamespaceListDescription(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "namespaces with brief descriptions:";
}

QCString TranslatorEnglish::trModulesListDescription(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "modules with brief descriptions:";
}

QCString TranslatorEnglish::trNamespaceMemberDescription(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "namespace members with links to " +
         (extractAll ? "the namespace documentation for each member:"
                     : "the namespaces they belong to:");
}

QCString TranslatorEnglish::trModulesMemberDescription(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "module members with links to " +
         (extractAll ? "the module documentation for each member:" : "the modules they belong to:");
}

QCString TranslatorEnglish::trFileMembersDescription(bool extractAll)
{
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  return hereIsAListOfAll(extractAll) +
         (forC ? "functions, variables, defines, enums, and typedefs" : "file members") +
         " with links to " + (extractAll ? "the files they belong to:" : "the documentation:");
}

QCString TranslatorEnglish::trCompoundMembersDescription(bool extractAll)
{
  const bool forC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  QCString result = hereIsAListOfAll(extractAll);
  result += forC ? "struct and union fields" : "class members";
  result += " with links to ";
  if (extractAll)
    result += forC ? "the structures/unions they belong to:" : "the classes they belong to:";
  else
    result += forC ? "the struct/union documentation for each field:"
                   : "the class documentation for each member:";
  return result;
}

QCString TranslatorEnglish::trCompoundMembersDescriptionFortran(bool extractAll)
{
  return hereIsAListOfAll(extractAll) + "data types members" + " with links to " +
         (extractAll ? "the data types they belong to:"
                     : "the data structure documentation for each member");
}

// ---- source-file notes ------------------------------------------------------------

static QCString generatedFrom(const char *what, bool single)
{
  return QCString("The documentation for this ") + what + " was generated from the following file" +
         (single ? ":" : "s:");
}

QCString TranslatorEnglish::trGeneratedFromFiles(CompoundType compType, bool single)
{
  static const char *const words[7] = {"class",    "struct",   "union",    "interface",
                                       "protocol", "category", "exception"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorEnglish::trGeneratedFromFilesFortran(CompoundType compType, bool single)
{
  static const char *const words[7] = {"module",   "type",     "union",    "interface",
                                       "protocol", "category", "exception"};
  return generatedFrom(compoundKindWord(compType, words), single);
}

QCString TranslatorEnglish::trEnumGeneratedFromFiles(bool single)
{
  return generatedFrom("enum", single);
}

QCString TranslatorEnglish::trServiceGeneratedFromFiles(bool single)
{
  return generatedFrom("service", single);
}

QCString TranslatorEnglish::trSingletonGeneratedFromFiles(bool single)
{
  return generatedFrom("singleton", single);
}

// ---- lists ------------------------------------------------------------------------

QCString TranslatorEnglish::trWriteList(int numEntries)
{
  return markerList(numEntries, ", and ");
}

// The list sentences go through the object's own trWriteList so that a language
// that changes the separators changes all of them.
QCString TranslatorEnglish::trInheritsList(int numEntries)
{
  return "Inherits " + trWriteList(numEntries) + ".";
}

QCString TranslatorEnglish::trInheritedByList(int numEntries)
{
  return "Inherited by " + trWriteList(numEntries) + ".";
}

QCString TranslatorEnglish::trReimplementedFromList(int numEntries)
{
  return "Reimplemented from " + trWriteList(numEntries) + ".";
}

QCString TranslatorEnglish::trReimplementedInList(int numEntries)
{
  return "Reimplemented in " + trWriteList(numEntries) + ".";
}

QCString TranslatorEnglish::trImplementedFromList(int numEntries)
{
  return "Implements " + trWriteList(numEntries) + ".";
}

QCString TranslatorEnglish::trImplementedInList(int numEntries)
{
  return "Implemented in " + trWriteList(numEntries) + ".";
}

// ---- generator notes, dates, search ----------------------------------------------

QCString TranslatorEnglish::trGeneratedAt(const char *date, const char *projName)
{
  QCString result = QCString("Generated on ") + date;
  if (projName) result += QCString(" for ") + projName;
  result += " by";
  return result;
}

QCString TranslatorEnglish::trGeneratedAutomatically(const char *s)
{
  QCString result = "Generated automatically by Quorvex";
  if (s) result += QCString(" for ") + s;
  result += " from the source code.";
  return result;
}

QCString TranslatorEnglish::trDateTime(int year, int month, int day, int dayOfWeek, int hour,
                                       int minutes, int seconds, bool includeTime)
{
  static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  QCString sdate;
  sdate.sprintf("%s %s %d %d", dayName(days, dayOfWeek), monthName(months, month), day, year);
  if (includeTime)
  {
    QCString stime;
    stime.sprintf(" %.2d:%.2d:%.2d", hour, minutes, seconds);
    sdate += stime;
  }
  return sdate;
}

QCString TranslatorEnglish::trSearchResults(int numDocuments)
{
  if (numDocuments == 0) return "Sorry, no documents matching your query.";
  if (numDocuments == 1) return "Found <b>1</b> document matching your query.";
  return "Found <b>$num</b> documents matching your query. "
         "Showing best matches first.";
}

QCString TranslatorEnglish::trPanelSynchronisationTooltip(bool enable)
{
  return QCString("click to ") + (enable ? "enable" : "disable") + " panel synchronisation";
}

QCString TranslatorEnglish::trLegendDocs()
{
  return QCString("This page explains how to interpret the graphs that are generated "
                  "by quorvex.<p>\n"
                  "Consider the following example:\n"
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
                  "This will result in the following graph:"
                  "<p><center><img alt=\"\" src=\"graph_legend.") +
         QCString(Config_getEnum("DOT_IMAGE_FORMAT")) +
         "\"></center></p>\n"
         "<p>\n"
         "The boxes in the above graph have the following meaning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A filled gray box represents the struct or class for which the "
         "graph is generated.</li>\n"
         "<li>%A box with a black border denotes a documented struct or class.</li>\n"
         "<li>%A box with a grey border denotes an undocumented struct or class.</li>\n"
         "<li>%A box with a red border denotes a documented struct or class for"
         "which not all inheritance/containment relations are shown. %A graph is "
         "truncated if it does not fit within the specified boundaries.</li>\n"
         "</ul>\n"
         "<p>\n"
         "The arrows have the following meaning:\n"
         "</p>\n"
         "<ul>\n"
         "<li>%A dark blue arrow is used to visualize a public inheritance "
         "relation between two classes.</li>\n"
         "<li>%A dark green arrow is used for protected inheritance.</li>\n"
         "<li>%A dark red arrow is used for private inheritance.</li>\n"
         "<li>%A purple dashed arrow is used if a class is contained or used "
         "by another class. The arrow is labeled with the variable(s) "
         "through which the pointed class or struct is accessible.</li>\n"
         "<li>%A yellow dashed arrow denotes a relation between a template instance and "
         "the template class it was instantiated from. The arrow is labeled with "
         "the template parameters of the instance.</li>\n"
         "</ul>\n";
}
