#ifndef TRANSLATOR_H
#define TRANSLATOR_H

#include "types.h"
#include "qcstring.h"

/* Every phrase operation of the output language, in slot order, as
 *   X(name, (parameters), (arguments))
 * The interface, the English fallbacks of the adapters and the forwarders of the
 * recoding wrapper are all generated from this one list, so a new phrase is added in
 * one place. The list is cut by release: the group named after a release holds the
 * operations added since it, which the adapter of that release supplies in English.
 */
// clang-format off
#define QVX_TRANSLATOR_OPS_BASE(X) \
  X(trRelatedFunctions, (), ()) \
  X(trRelatedSubscript, (), ()) \
  X(trDetailedDescription, (), ()) \
  X(trMemberTypedefDocumentation, (), ()) \
  X(trMemberEnumerationDocumentation, (), ()) \
  X(trMemberFunctionDocumentation, (), ()) \
  X(trMemberDataDocumentation, (), ()) \
  X(trMore, (), ()) \
  X(trListOfAllMembers, (), ()) \
  X(trMemberList, (), ()) \
  X(trThisIsTheListOfAllMembers, (), ()) \
  X(trIncludingInheritedMembers, (), ()) \
  X(trGeneratedAutomatically, (const char *s), (s)) \
  X(trEnumName, (), ()) \
  X(trEnumValue, (), ()) \
  X(trDefinedIn, (), ()) \
  X(trModules, (), ()) \
  X(trClassHierarchy, (), ()) \
  X(trCompoundList, (), ()) \
  X(trFileList, (), ()) \
  X(trCompoundMembers, (), ()) \
  X(trFileMembers, (), ()) \
  X(trRelatedPages, (), ()) \
  X(trExamples, (), ()) \
  X(trSearch, (), ()) \
  X(trClassHierarchyDescription, (), ()) \
  X(trFileListDescription, (bool extractAll), (extractAll)) \
  X(trCompoundListDescription, (), ()) \
  X(trCompoundMembersDescription, (bool extractAll), (extractAll)) \
  X(trFileMembersDescription, (bool extractAll), (extractAll)) \
  X(trExamplesDescription, (), ()) \
  X(trRelatedPagesDescription, (), ()) \
  X(trModulesDescription, (), ()) \
  X(trDocumentation, (), ()) \
  X(trModuleIndex, (), ()) \
  X(trHierarchicalIndex, (), ()) \
  X(trCompoundIndex, (), ()) \
  X(trFileIndex, (), ()) \
  X(trModuleDocumentation, (), ()) \
  X(trClassDocumentation, (), ()) \
  X(trFileDocumentation, (), ()) \
  X(trExampleDocumentation, (), ()) \
  X(trPageDocumentation, (), ()) \
  X(trReferenceManual, (), ()) \
  X(trDefines, (), ()) \
  X(trFuncProtos, (), ()) \
  X(trTypedefs, (), ()) \
  X(trEnumerations, (), ()) \
  X(trFunctions, (), ()) \
  X(trVariables, (), ()) \
  X(trEnumerationValues, (), ()) \
  X(trDefineDocumentation, (), ()) \
  X(trFunctionPrototypeDocumentation, (), ()) \
  X(trTypedefDocumentation, (), ()) \
  X(trEnumerationTypeDocumentation, (), ()) \
  X(trFunctionDocumentation, (), ()) \
  X(trVariableDocumentation, (), ()) \
  X(trCompounds, (), ()) \
  X(trGeneratedAt, (const char *date, const char *projName), (date, projName)) \
  X(trWrittenBy, (), ()) \
  X(trClassDiagram, (const char *clName), (clName)) \
  X(trForInternalUseOnly, (), ()) \
  X(trWarning, (), ()) \
  X(trVersion, (), ()) \
  X(trDate, (), ()) \
  X(trReturns, (), ()) \
  X(trSeeAlso, (), ()) \
  X(trParameters, (), ()) \
  X(trExceptions, (), ()) \
  X(trGeneratedBy, (), ()) \
  X(trNamespaceList, (), ()) \
  X(trNamespaceListDescription, (bool extractAll), (extractAll)) \
  X(trFriends, (), ()) \
  X(trRelatedFunctionDocumentation, (), ()) \
  X(trCompoundReference, (const char *clName, CompoundType compType, bool isTemplate), (clName, compType, isTemplate)) \
  X(trFileReference, (const char *fileName), (fileName)) \
  X(trNamespaceReference, (const char *namespaceName), (namespaceName)) \
  X(trPublicMembers, (), ()) \
  X(trPublicSlots, (), ()) \
  X(trSignals, (), ()) \
  X(trStaticPublicMembers, (), ()) \
  X(trProtectedMembers, (), ()) \
  X(trProtectedSlots, (), ()) \
  X(trStaticProtectedMembers, (), ()) \
  X(trPrivateMembers, (), ()) \
  X(trPrivateSlots, (), ()) \
  X(trStaticPrivateMembers, (), ()) \
  X(trWriteList, (int numEntries), (numEntries)) \
  X(trInheritsList, (int numEntries), (numEntries)) \
  X(trInheritedByList, (int numEntries), (numEntries)) \
  X(trReimplementedFromList, (int numEntries), (numEntries)) \
  X(trReimplementedInList, (int numEntries), (numEntries)) \
  X(trNamespaceMembers, (), ()) \
  X(trNamespaceMemberDescription, (bool extractAll), (extractAll)) \
  X(trNamespaceIndex, (), ()) \
  X(trNamespaceDocumentation, (), ()) \
  X(trNamespaces, (), ()) \
  X(trGeneratedFromFiles, (CompoundType compType, bool single), (compType, single)) \
  X(trAlphabeticalList, (), ()) \
  X(trReturnValues, (), ()) \
  X(trMainPage, (), ()) \
  X(trPageAbbreviation, (), ()) \
  X(trDefinedAtLineInSourceFile, (), ()) \
  X(trDefinedInSourceFile, (), ()) \
  X(trDeprecated, (), ()) \
  X(trCollaborationDiagram, (const char *clName), (clName)) \
  X(trInclDepGraph, (const char *fName), (fName)) \
  X(trConstructorDocumentation, (), ()) \
  X(trGotoSourceCode, (), ()) \
  X(trGotoDocumentation, (), ()) \
  X(trPrecondition, (), ()) \
  X(trPostcondition, (), ()) \
  X(trInvariant, (), ()) \
  X(trInitialValue, (), ()) \
  X(trCode, (), ()) \
  X(trGraphicalHierarchy, (), ()) \
  X(trGotoGraphicalHierarchy, (), ()) \
  X(trGotoTextualHierarchy, (), ()) \
  X(trPageIndex, (), ()) \
  X(trNote, (), ()) \
  X(trPublicTypes, (), ()) \
  X(trPublicAttribs, (), ()) \
  X(trStaticPublicAttribs, (), ()) \
  X(trProtectedTypes, (), ()) \
  X(trProtectedAttribs, (), ()) \
  X(trStaticProtectedAttribs, (), ()) \
  X(trPrivateTypes, (), ()) \
  X(trPrivateAttribs, (), ()) \
  X(trStaticPrivateAttribs, (), ()) \
  X(trTodo, (), ()) \
  X(trTodoList, (), ()) \
  X(trReferencedBy, (), ()) \
  X(trRemarks, (), ()) \
  X(trAttention, (), ()) \
  X(trInclByDepGraph, (), ()) \
  X(trSince, (), ()) \
  X(trLegendTitle, (), ()) \
  X(trLegendDocs, (), ()) \
  X(trLegend, (), ()) \
  X(trTest, (), ()) \
  X(trTestList, (), ()) \
  X(trDCOPMethods, (), ()) \
  X(trProperties, (), ()) \
  X(trPropertyDocumentation, (), ()) \
  X(trClasses, (), ()) \
  X(trPackage, (const char *name), (name)) \
  X(trPackageList, (), ()) \
  X(trPackageListDescription, (), ()) \
  X(trPackages, (), ()) \
  X(trDefineValue, (), ()) \
  X(trBug, (), ()) \
  X(trBugList, (), ()) \
  X(trRTFansicp, (), ()) \
  X(trRTFCharSet, (), ()) \
  X(trRTFGeneralIndex, (), ()) \
  X(trClass, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trFile, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trNamespace, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trGroup, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trPage, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trMember, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trGlobal, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trAuthor, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trReferences, (), ()) \
  X(trImplementedFromList, (int numEntries), (numEntries)) \
  X(trImplementedInList, (int numEntries), (numEntries)) \
  X(trRTFTableOfContents, (), ()) \
  X(trDeprecatedList, (), ()) \
  X(trEvents, (), ()) \
  X(trEventDocumentation, (), ()) \
  X(trPackageTypes, (), ()) \
  X(trPackageMembers, (), ()) \
  X(trStaticPackageMembers, (), ()) \
  X(trPackageAttribs, (), ()) \
  X(trStaticPackageAttribs, (), ()) \
  X(trAll, (), ()) \
  X(trCallGraph, (), ()) \
  X(trSearchForIndex, (), ()) \
  X(trSearchResultsTitle, (), ()) \
  X(trSearchResults, (int numDocuments), (numDocuments)) \
  X(trSearchMatches, (), ()) \
  X(trSourceFile, (QCString &filename), (filename)) \
  X(trDirIndex, (), ()) \
  X(trDirDocumentation, (), ()) \
  X(trDirectories, (), ()) \
  X(trDirDescription, (), ()) \
  X(trDirReference, (const char *dirName), (dirName)) \
  X(trDir, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trOverloadText, (), ())

#define QVX_TRANSLATOR_OPS_1_4_6(X) \
  X(trCallerGraph, (), ()) \
  X(trEnumerationValueDocumentation, (), ())

#define QVX_TRANSLATOR_OPS_1_5_4(X) \
  X(trMemberFunctionDocumentationFortran, (), ()) \
  X(trCompoundListFortran, (), ()) \
  X(trCompoundMembersFortran, (), ()) \
  X(trCompoundListDescriptionFortran, (), ()) \
  X(trCompoundMembersDescriptionFortran, (bool extractAll), (extractAll)) \
  X(trCompoundIndexFortran, (), ()) \
  X(trTypeDocumentation, (), ()) \
  X(trSubprograms, (), ()) \
  X(trSubprogramDocumentation, (), ()) \
  X(trDataTypes, (), ()) \
  X(trModulesList, (), ()) \
  X(trModulesListDescription, (bool extractAll), (extractAll)) \
  X(trCompoundReferenceFortran, (const char *clName, CompoundType compType, bool isTemplate), (clName, compType, isTemplate)) \
  X(trModuleReference, (const char *namespaceName), (namespaceName)) \
  X(trModulesMembers, (), ()) \
  X(trModulesMemberDescription, (bool extractAll), (extractAll)) \
  X(trModulesIndex, (), ()) \
  X(trModule, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trGeneratedFromFilesFortran, (CompoundType compType, bool single), (compType, single)) \
  X(trType, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trSubprogram, (bool first_capital, bool singular), (first_capital, singular)) \
  X(trTypeConstraints, (), ())

#define QVX_TRANSLATOR_OPS_1_6_0(X) \
  X(trDirRelation, (const char *name), (name)) \
  X(trLoading, (), ()) \
  X(trGlobalNamespace, (), ()) \
  X(trSearching, (), ()) \
  X(trNoMatches, (), ())

#define QVX_TRANSLATOR_OPS_1_6_3(X) \
  X(trDirDependency, (const char *name), (name)) \
  X(trFileIn, (const char *name), (name)) \
  X(trIncludesFileIn, (const char *name), (name)) \
  X(trDateTime, (int year, int month, int day, int dayOfWeek, int hour, int minutes, int seconds, bool includeTime), (year, month, day, dayOfWeek, hour, minutes, seconds, includeTime))

#define QVX_TRANSLATOR_OPS_1_7_5(X) \
  X(trCiteReferences, (), ()) \
  X(trCopyright, (), ()) \
  X(trDirDepGraph, (const char *name), (name))

#define QVX_TRANSLATOR_OPS_1_8_0(X) \
  X(trDetailLevel, (), ()) \
  X(trTemplateParameters, (), ()) \
  X(trAndMore, (const QCString &number), (number)) \
  X(trEnumGeneratedFromFiles, (bool single), (single)) \
  X(trEnumReference, (const char *name), (name)) \
  X(trInheritedFrom, (const char *members, const char *what), (members, what)) \
  X(trAdditionalInheritedMembers, (), ())

#define QVX_TRANSLATOR_OPS_1_8_2(X) \
  X(trPanelSynchronisationTooltip, (bool enable), (enable)) \
  X(trProvidedByCategory, (), ()) \
  X(trExtendsClass, (), ()) \
  X(trClassMethods, (), ()) \
  X(trInstanceMethods, (), ()) \
  X(trMethodDocumentation, (), ()) \
  X(trDesignOverview, (), ())

#define QVX_TRANSLATOR_OPS_1_8_4(X) \
  X(trInterfaces, (), ()) \
  X(trServices, (), ()) \
  X(trConstantGroups, (), ()) \
  X(trConstantGroupReference, (const char *namespaceName), (namespaceName)) \
  X(trServiceReference, (const char *sName), (sName)) \
  X(trSingletonReference, (const char *sName), (sName)) \
  X(trServiceGeneratedFromFiles, (bool single), (single)) \
  X(trSingletonGeneratedFromFiles, (bool single), (single)) \
  X(trTraitReference, (const char *clName), (clName))
#define QVX_TRANSLATOR_OPS(X) \
  QVX_TRANSLATOR_OPS_BASE(X) \
  QVX_TRANSLATOR_OPS_1_4_6(X) \
  QVX_TRANSLATOR_OPS_1_5_4(X) \
  QVX_TRANSLATOR_OPS_1_6_0(X) \
  QVX_TRANSLATOR_OPS_1_6_3(X) \
  QVX_TRANSLATOR_OPS_1_7_5(X) \
  QVX_TRANSLATOR_OPS_1_8_0(X) \
  QVX_TRANSLATOR_OPS_1_8_2(X) \
  QVX_TRANSLATOR_OPS_1_8_4(X)
// clang-format on

/** The output language: every fixed word, heading and sentence of the output.
 *
 *  Results seen through theTranslator are UTF-8. List phrases carry markers "@0", "@1", ...
 *  that the caller replaces by the items it holds.
 */
class Translator
{
public:
  /** A non-empty text when the language lacks phrases of newer releases. */
  virtual QCString updateNeededMessage() { return ""; }
  virtual ~Translator() = default;

  /** The language identifier in lower case, e.g. "english". */
  virtual QCString idLanguage() = 0;
  /** Lines that load the language's LaTeX support. */
  virtual QCString latexLanguageSupportCommand() = 0;
  /** The iconv name of the character set the phrases are written in. */
  virtual QCString idLanguageCharset() = 0;

#define QVX_TR_DECLARE(name, params, args) virtual QCString name params = 0;
  QVX_TRANSLATOR_OPS(QVX_TR_DECLARE)
#undef QVX_TR_DECLARE
};

/** The selected output language; null until setTranslator has run. */
extern Translator *theTranslator;

#endif
