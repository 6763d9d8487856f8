/*
 * Checks the exact wording of the English translator in two ways. A table pairs calls on the
 * translator with the text expected back, and one test runs every row while another compares the
 * operation names in the table with the operation list from the translator headers. Separate tests
 * cover what one table row cannot show: texts that switch with an option, the long legend page,
 * and list sentences built through an overridden method. The fixture puts two options into a known
 * state before each test, because the expected texts depend on them and the option setters act
 * outside the translator object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "classdef.h"
#include "options.h"
#include "translator_en.h"

namespace
{

// One row of the table: a translator call as source text, the same call as something that can be
// run, and the expected result. The R macro fills it by position, so the order of the fields must
// stay call, op, text.
struct Phrase
{
  // Source spelling of the call, arguments included. It labels failures and is also parsed by the
  // coverage test, which takes the part before the first parenthesis as the operation name, so it
  // must begin with that name.
  const char *call;
  // Runs the call on whichever translator is passed in. It takes the base class by reference, so
  // overridden methods are reached through virtual dispatch and the row is not tied to one object.
  std::function<QCString(Translator &)> op;
  // Expected result, compared character for character, spaces and punctuation included. An empty
  // string here matches a result that is empty and also one whose data pointer is null.
  const char *text;
};

// Builds a Phrase from a single spelling of the call, so the label and the code that runs cannot
// drift apart: R(trFile(true, true), "File") gives the label "trFile(true, true)" and a lambda
// returning t.trFile(true, true). Commas inside the call's own parentheses do not split the macro
// arguments, and adjacent string literals count as one text argument. The lambda captures nothing,
// so arguments may use only literals, constants and objects with static storage.
#define R(call, text)                                                                              \
  Phrase                                                                                           \
  {                                                                                                \
#call, [](Translator & t) { return t.call; }, text                                             \
  }

// GoogleTest makes a new fixture object for each test, so the translator is never carried over
// from one test to the next. The options are not part of that object, which is why they are set
// explicitly around each test.
class EnglishTest : public ::testing::Test
{
protected:
  // Runs before each test body and fixes the starting state that the table relies on. A test that
  // needs another value sets it itself after this point.
  void SetUp() override
  {
    // The rows marked in the table as reading this option expect the wording for the option being
    // off. With it on, trCompoundList() would return "Data Structures" instead of "Class List" and
    // its row would fail.
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    // The legend test changes this option, and TearDown does not touch it. Setting it here means
    // each test of this fixture starts from png, even after a test that ended early while svg was
    // still set.
    setEnumOption("DOT_IMAGE_FORMAT", "png");
  }
  // Runs after the test body, also when a fatal assertion has cut that body short. It sets the
  // option to false rather than to an earlier value, so tests that run later in the same process
  // find it off.
  void TearDown() override { setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false); }
  // Constructed together with the fixture, before SetUp runs. The tests therefore depend on the
  // translator reading options when a method is called, not when the object is created.
  TranslatorEnglish en;
};

// Returns the one shared table used by both the wording test and the coverage test. It is built on
// the first call and lives until the program ends, so the returned reference stays valid. Building
// it stores the lambdas without running them; a translator method runs only when a test invokes
// op, so the options that count are those set at that moment.
const std::vector<Phrase> &englishPhrases()
{
  // Static storage is what lets the captureless lambda in the trSourceFile row name this variable.
  // As an ordinary local it would need a capture and the row would not compile.
  static QCString sourceName("util.cpp");
  // Rows sharing an operation pin its separate branches. Placeholders such as @0 and $num are
  // expected literally: trWriteList(4) gives "@0, @1, @2, and @3", while 0 and -2 give an empty
  // text. For trGeneratedAt a null project name drops the "for" part, but an empty one keeps it,
  // leaving two spaces before "by". In trDateTime the fourth argument is the weekday, from 1 for
  // Monday to 7 for Sunday, and only the time is zero-padded: 9, 5, 0 becomes 09:05:00, while day
  // 4 stays "4".
  static const std::vector<Phrase> phrases = {
      R(idLanguage(), "english"),
      R(latexLanguageSupportCommand(), ""),
      R(idLanguageCharset(), "iso-8859-1"),
      R(updateNeededMessage(), ""),
      R(trRTFansicp(), "1252"),
      R(trRTFCharSet(), "0"),
      R(trRelatedFunctions(), "Related Functions"),
      R(trDetailedDescription(), "Detailed Description"),
      R(trMemberTypedefDocumentation(), "Member Typedef Documentation"),
      R(trMemberEnumerationDocumentation(), "Member Enumeration Documentation"),
      R(trMemberFunctionDocumentation(), "Member Function Documentation"),
      R(trMemberList(), "Member List"),
      R(trModules(), "Modules"),
      R(trClassHierarchy(), "Class Hierarchy"),
      R(trFileList(), "File List"),
      R(trRelatedPages(), "Related Pages"),
      R(trExamples(), "Examples"),
      R(trSearch(), "Search"),
      R(trDocumentation(), "Documentation"),
      R(trModuleIndex(), "Module Index"),
      R(trHierarchicalIndex(), "Hierarchical Index"),
      R(trFileIndex(), "File Index"),
      R(trModuleDocumentation(), "Module Documentation"),
      R(trFileDocumentation(), "File Documentation"),
      R(trExampleDocumentation(), "Example Documentation"),
      R(trPageDocumentation(), "Page Documentation"),
      R(trReferenceManual(), "Reference Manual"),
      R(trTypedefs(), "Typedefs"),
      R(trEnumerations(), "Enumerations"),
      R(trFunctions(), "Functions"),
      R(trVariables(), "Variables"),
      R(trFunctionPrototypeDocumentation(), "Function Prototype Documentation"),
      R(trTypedefDocumentation(), "Typedef Documentation"),
      R(trEnumerationTypeDocumentation(), "Enumeration Type Documentation"),
      R(trFunctionDocumentation(), "Function Documentation"),
      R(trVariableDocumentation(), "Variable Documentation"),
      R(trWarning(), "Warning"),
      R(trVersion(), "Version"),
      R(trDate(), "Date"),
      R(trReturns(), "Returns"),
      R(trSeeAlso(), "See Also"),
      R(trParameters(), "Parameters"),
      R(trExceptions(), "Exceptions"),
      R(trNamespaceList(), "Namespace List"),
      R(trFriends(), "Friends"),
      R(trPublicSlots(), "Public Slots"),
      R(trSignals(), "Signals"),
      R(trProtectedSlots(), "Protected Slots"),
      R(trPrivateSlots(), "Private Slots"),
      R(trNamespaceMembers(), "Namespace Members"),
      R(trNamespaceIndex(), "Namespace Index"),
      R(trNamespaceDocumentation(), "Namespace Documentation"),
      R(trNamespaces(), "Namespaces"),
      R(trAlphabeticalList(), "Alphabetical List"),
      R(trMainPage(), "Main Page"),
      R(trDeprecated(), "Deprecated"),
      R(trPrecondition(), "Precondition"),
      R(trPostcondition(), "Postcondition"),
      R(trInvariant(), "Invariant"),
      R(trPageIndex(), "Page Index"),
      R(trNote(), "Note"),
      R(trPublicTypes(), "Public Types"),
      R(trProtectedTypes(), "Protected Types"),
      R(trPrivateTypes(), "Private Types"),
      R(trTodo(), "Todo"),
      R(trTodoList(), "Todo List"),
      R(trRemarks(), "Remarks"),
      R(trAttention(), "Attention"),
      R(trSince(), "Since"),
      R(trTest(), "Test"),
      R(trTestList(), "Test List"),
      R(trProperties(), "Properties"),
      R(trPropertyDocumentation(), "Property Documentation"),
      R(trPackageList(), "Package List"),
      R(trPackages(), "Packages"),
      R(trBug(), "Bug"),
      R(trBugList(), "Bug List"),
      R(trReferences(), "References"),
      R(trDeprecatedList(), "Deprecated List"),
      R(trEvents(), "Events"),
      R(trEventDocumentation(), "Event Documentation"),
      R(trPackageTypes(), "Package Types"),
      R(trAll(), "All"),
      R(trDirectories(), "Directories"),
      R(trDataTypes(), "Data Types"),
      R(trModulesList(), "Modules List"),
      R(trModulesIndex(), "Modules Index"),
      R(trTypeConstraints(), "Type Constraints"),
      R(trGlobalNamespace(), "Global Namespace"),
      R(trNoMatches(), "No Matches"),
      R(trCopyright(), "Copyright"),
      R(trTemplateParameters(), "Template Parameters"),
      R(trAdditionalInheritedMembers(), "Additional Inherited Members"),
      R(trClassMethods(), "Class Methods"),
      R(trInstanceMethods(), "Instance Methods"),
      R(trMethodDocumentation(), "Method Documentation"),
      R(trDesignOverview(), "Design Overview"),
      R(trConstantGroups(), "Constant Groups"),
      R(trRelatedSubscript(), "(Note that these are not member functions.)"),
      R(trMore(), "More..."),
      R(trListOfAllMembers(), "List of all members"),
      R(trThisIsTheListOfAllMembers(), "This is the complete list of members for "),
      R(trIncludingInheritedMembers(), ", including all inherited members."),
      R(trEnumName(), "enum name"),
      R(trEnumValue(), "enum value"),
      R(trDefinedIn(), "defined in"),
      R(trClassHierarchyDescription(),
        "This inheritance list is sorted roughly, but not completely, alphabetically:"),
      R(trExamplesDescription(), "Here is a list of all examples:"),
      R(trRelatedPagesDescription(), "Here is a list of all related documentation pages:"),
      R(trModulesDescription(), "Here is a list of all modules:"),
      R(trDefines(), "Macros"),
      R(trFuncProtos(), "Function Prototypes"),
      R(trEnumerationValues(), "Enumerator"),
      R(trDefineDocumentation(), "Macro Definition Documentation"),
      R(trWrittenBy(), "written by"),
      R(trForInternalUseOnly(), "For internal use only."),
      R(trGeneratedBy(), "Generated by"),
      R(trRelatedFunctionDocumentation(), "Friends And Related Function Documentation"),
      R(trPublicMembers(), "Public Member Functions"),
      R(trStaticPublicMembers(), "Static Public Member Functions"),
      R(trProtectedMembers(), "Protected Member Functions"),
      R(trStaticProtectedMembers(), "Static Protected Member Functions"),
      R(trPrivateMembers(), "Private Member Functions"),
      R(trStaticPrivateMembers(), "Static Private Member Functions"),
      R(trReturnValues(), "Return values"),
      R(trPageAbbreviation(), "p."),
      R(trDefinedAtLineInSourceFile(), "Definition at line @0 of file @1."),
      R(trDefinedInSourceFile(), "Definition in file @0."),
      R(trConstructorDocumentation(), "Constructor & Destructor Documentation"),
      R(trGotoSourceCode(), "Go to the source code of this file."),
      R(trGotoDocumentation(), "Go to the documentation of this file."),
      R(trInitialValue(), "Initial value:"),
      R(trCode(), "code"),
      R(trGraphicalHierarchy(), "Graphical Class Hierarchy"),
      R(trGotoGraphicalHierarchy(), "Go to the graphical class hierarchy"),
      R(trGotoTextualHierarchy(), "Go to the textual class hierarchy"),
      R(trStaticPublicAttribs(), "Static Public Attributes"),
      R(trProtectedAttribs(), "Protected Attributes"),
      R(trStaticProtectedAttribs(), "Static Protected Attributes"),
      R(trPrivateAttribs(), "Private Attributes"),
      R(trStaticPrivateAttribs(), "Static Private Attributes"),
      R(trReferencedBy(), "Referenced by"),
      R(trInclByDepGraph(),
        "This graph shows which files directly or indirectly include this file:"),
      R(trLegendTitle(), "Graph Legend"),
      R(trLegend(), "legend"),
      R(trDCOPMethods(), "DCOP Member Functions"),
      R(trPackageListDescription(),
        "Here are the packages with brief descriptions (if available):"),
      R(trDefineValue(), "Value:"),
      R(trRTFGeneralIndex(), "Index"),
      R(trRTFTableOfContents(), "Table of Contents"),
      R(trPackageMembers(), "Package Functions"),
      R(trStaticPackageMembers(), "Static Package Functions"),
      R(trPackageAttribs(), "Package Attributes"),
      R(trStaticPackageAttribs(), "Static Package Attributes"),
      R(trCallGraph(), "Here is the call graph for this function:"),
      R(trSearchForIndex(), "Search for"),
      R(trSearchResultsTitle(), "Search Results"),
      R(trSearchMatches(), "Matches:"),
      R(trDirIndex(), "Directory Hierarchy"),
      R(trDirDocumentation(), "Directory Documentation"),
      R(trDirDescription(),
        "This directory hierarchy is sorted roughly, but not completely, alphabetically:"),
      R(trOverloadText(), "This is an overloaded member function, provided for convenience. It "
                          "differs from the above function only in what argument(s) it accepts."),
      R(trCallerGraph(), "Here is the caller graph for this function:"),
      R(trEnumerationValueDocumentation(), "Enumerator Documentation"),
      R(trMemberFunctionDocumentationFortran(), "Member Function/Subroutine Documentation"),
      R(trCompoundListFortran(), "Data Types List"),
      R(trCompoundMembersFortran(), "Data Fields"),
      R(trCompoundListDescriptionFortran(), "Here are the data types with brief descriptions:"),
      R(trCompoundIndexFortran(), "Data Type Index"),
      R(trTypeDocumentation(), "Data Type Documentation"),
      R(trSubprograms(), "Functions/Subroutines"),
      R(trSubprogramDocumentation(), "Function/Subroutine Documentation"),
      R(trModulesMembers(), "Module Members"),
      R(trLoading(), "Loading..."),
      R(trSearching(), "Searching..."),
      R(trCiteReferences(), "Bibliographic References"),
      R(trDetailLevel(), "detail level"),
      R(trProvidedByCategory(), "Provided by category @1."),
      R(trExtendsClass(), "Extends class @1."),
      R(trInterfaces(), "Exported Interfaces"),
      R(trServices(), "Included Services"),
      // texts that read OPTIMIZE_OUTPUT_FOR_C, with the option off
      R(trMemberDataDocumentation(), "Member Data Documentation"),
      R(trCompoundList(), "Class List"),
      R(trCompoundMembers(), "Class Members"),
      R(trFileMembers(), "File Members"),
      R(trCompoundListDescription(),
        "Here are the classes, structs, unions and interfaces with brief descriptions:"),
      R(trCompoundIndex(), "Class Index"),
      R(trClassDocumentation(), "Class Documentation"),
      R(trCompounds(), "Classes"),
      R(trPublicAttribs(), "Public Attributes"),
      R(trClasses(), "Classes"),
      R(trFileMembersDescription(true),
        "Here is a list of all file members with links to the files they belong to:"),
      R(trFileMembersDescription(false),
        "Here is a list of all documented file members with links to the documentation:"),
      R(trCompoundMembersDescription(true),
        "Here is a list of all class members with links to the classes they belong to:"),
      R(trCompoundMembersDescription(false), "Here is a list of all documented class members "
                                             "with links to the class documentation for each "
                                             "member:"),

      // a name and a fixed tail
      R(trFileReference("a.h"), "a.h File Reference"),
      R(trNamespaceReference("ns"), "ns Namespace Reference"),
      R(trModuleReference("m"), "m Module Reference"),
      R(trDirReference("src"), "src Directory Reference"),
      R(trEnumReference("E"), "E Enum Reference"),
      R(trConstantGroupReference("cg"), "cg Constant Group Reference"),
      R(trServiceReference("S"), "S Service Reference"),
      R(trSingletonReference("S"), "S Singleton Reference"),
      R(trTraitReference("T"), "T Trait Reference"),
      R(trDirRelation("a"), "a Relation"),
      R(trSourceFile(sourceName), "util.cpp Source File"),
      R(trInheritedFrom("Public Member Functions", "Base"),
        "Public Member Functions inherited from Base"),

      // each compound kind, with and without template
      R(trCompoundReference("Stack", ClassDef::Class, true), "Stack Class Template Reference"),
      R(trCompoundReference("Foo", ClassDef::Struct, false), "Foo Struct Reference"),
      R(trCompoundReference("Foo", ClassDef::Union, false), "Foo Union Reference"),
      R(trCompoundReference("Foo", ClassDef::Interface, false), "Foo Interface Reference"),
      R(trCompoundReference("Foo", ClassDef::Protocol, false), "Foo Protocol Reference"),
      R(trCompoundReference("Foo", ClassDef::Category, false), "Foo Category Reference"),
      R(trCompoundReference("Foo", ClassDef::Exception, false), "Foo Exception Reference"),
      R(trCompoundReference("Foo", ClassDef::Service, false), "Foo Reference"),
      R(trCompoundReference("Foo", ClassDef::Singleton, true), "Foo Template Reference"),
      R(trCompoundReferenceFortran("m", ClassDef::Class, false), "m Module Reference"),
      R(trCompoundReferenceFortran("t", ClassDef::Struct, true), "t Type Template Reference"),
      R(trCompoundReferenceFortran("u", ClassDef::Union, false), "u Union Reference"),
      R(trCompoundReferenceFortran("i", ClassDef::Interface, false), "i Interface Reference"),
      R(trCompoundReferenceFortran("p", ClassDef::Protocol, false), "p Protocol Reference"),
      R(trCompoundReferenceFortran("c", ClassDef::Category, false), "c Category Reference"),
      R(trCompoundReferenceFortran("e", ClassDef::Exception, false), "e Exception Reference"),
      R(trCompoundReferenceFortran("s", ClassDef::Service, false), "s Reference"),
      R(trCompoundReferenceFortran("s", ClassDef::Singleton, true), "s Template Reference"),

      // a fixed head and a name
      R(trPackage("java.util"), "Package java.util"),
      R(trFileIn("src"), "File in src"),
      R(trIncludesFileIn("src"), "Includes file in src"),
      R(trDirDependency("src"), "Directory dependency graph for src"),
      R(trAndMore(QCString("5")), "and 5 more..."),
      R(trClassDiagram("A"), "Inheritance diagram for A:"),
      R(trCollaborationDiagram("A"), "Collaboration diagram for A:"),
      R(trInclDepGraph("a.h"), "Include dependency graph for a.h:"),
      R(trDirDepGraph("src"), "Directory dependency graph for src:"),

      // words with capital and number flags
      R(trClass(true, false), "Classes"),
      R(trClass(false, true), "class"),
      R(trFile(true, true), "File"),
      R(trFile(false, false), "files"),
      R(trNamespace(true, false), "Namespaces"),
      R(trGroup(false, true), "group"),
      R(trPage(true, false), "Pages"),
      R(trMember(false, false), "members"),
      R(trGlobal(true, true), "Global"),
      R(trAuthor(true, false), "Authors"),
      R(trModule(false, false), "modules"),
      R(trType(true, true), "Type"),
      R(trSubprogram(false, false), "subprograms"),
      R(trDir(false, false), "directories"),
      R(trDir(true, true), "Directory"),

      // index introductions
      R(trFileListDescription(false),
        "Here is a list of all documented files with brief descriptions:"),
      R(trFileListDescription(true), "Here is a list of all files with brief descriptions:"),
      R(trNamespaceListDescription(false),
        "Here is a list of all documented namespaces with brief descriptions:"),
      R(trModulesListDescription(true), "Here is a list of all modules with brief descriptions:"),
      R(trNamespaceMemberDescription(true), "Here is a list of all namespace members with links "
                                            "to the namespace documentation for each member:"),
      R(trNamespaceMemberDescription(false), "Here is a list of all documented namespace members "
                                             "with links to the namespaces they belong to:"),
      R(trModulesMemberDescription(true), "Here is a list of all module members with links to "
                                          "the module documentation for each member:"),
      R(trModulesMemberDescription(false), "Here is a list of all documented module members "
                                           "with links to the modules they belong to:"),
      R(trCompoundMembersDescriptionFortran(true), "Here is a list of all data types members "
                                                   "with links to the data types they belong "
                                                   "to:"),
      R(trCompoundMembersDescriptionFortran(false),
        "Here is a list of all documented data types members with links to the data "
        "structure documentation for each member"),

      // source-file notes
      R(trGeneratedFromFiles(ClassDef::Class, true),
        "The documentation for this class was generated from the following file:"),
      R(trGeneratedFromFiles(ClassDef::Struct, false),
        "The documentation for this struct was generated from the following files:"),
      R(trGeneratedFromFiles(ClassDef::Union, true),
        "The documentation for this union was generated from the following file:"),
      R(trGeneratedFromFiles(ClassDef::Interface, false),
        "The documentation for this interface was generated from the following files:"),
      R(trGeneratedFromFiles(ClassDef::Protocol, true),
        "The documentation for this protocol was generated from the following file:"),
      R(trGeneratedFromFiles(ClassDef::Category, true),
        "The documentation for this category was generated from the following file:"),
      R(trGeneratedFromFiles(ClassDef::Singleton, false),
        "The documentation for this  was generated from the following files:"),
      R(trGeneratedFromFiles(ClassDef::Exception, true),
        "The documentation for this exception was generated from the following file:"),
      R(trGeneratedFromFiles(ClassDef::Service, true),
        "The documentation for this  was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Class, false),
        "The documentation for this module was generated from the following files:"),
      R(trGeneratedFromFilesFortran(ClassDef::Struct, true),
        "The documentation for this type was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Union, true),
        "The documentation for this union was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Interface, true),
        "The documentation for this interface was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Protocol, false),
        "The documentation for this protocol was generated from the following files:"),
      R(trGeneratedFromFilesFortran(ClassDef::Category, true),
        "The documentation for this category was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Exception, true),
        "The documentation for this exception was generated from the following file:"),
      R(trGeneratedFromFilesFortran(ClassDef::Service, true),
        "The documentation for this  was generated from the following file:"),
      R(trEnumGeneratedFromFiles(true),
        "The documentation for this enum was generated from the following file:"),
      R(trServiceGeneratedFromFiles(false),
        "The documentation for this service was generated from the following files:"),
      R(trSingletonGeneratedFromFiles(true),
        "The documentation for this singleton was generated from the following file:"),

      // lists
      R(trWriteList(0), ""),
      R(trWriteList(-2), ""),
      R(trWriteList(1), "@0"),
      R(trWriteList(2), "@0, and @1"),
      R(trWriteList(4), "@0, @1, @2, and @3"),
      R(trInheritsList(1), "Inherits @0."),
      R(trInheritedByList(2), "Inherited by @0, and @1."),
      R(trReimplementedFromList(1), "Reimplemented from @0."),
      R(trReimplementedInList(3), "Reimplemented in @0, @1, and @2."),
      R(trImplementedFromList(0), "Implements ."),
      R(trImplementedInList(1), "Implemented in @0."),

      // generator notes, dates, search, navigation
      R(trGeneratedAt("Fri Dec 18 2026", nullptr), "Generated on Fri Dec 18 2026 by"),
      R(trGeneratedAt("Fri Dec 18 2026", ""), "Generated on Fri Dec 18 2026 for  by"),
      R(trGeneratedAt("Mon Jan 5 2026", "Demo"), "Generated on Mon Jan 5 2026 for Demo by"),
      R(trGeneratedAutomatically(nullptr),
        "Generated automatically by Quorvex from the source code."),
      R(trGeneratedAutomatically("Demo"),
        "Generated automatically by Quorvex for Demo from the source code."),
      R(trDateTime(2026, 12, 18, 5, 9, 5, 0, false), "Fri Dec 18 2026"),
      R(trDateTime(2026, 12, 18, 5, 9, 5, 0, true), "Fri Dec 18 2026 09:05:00"),
      R(trDateTime(2027, 1, 4, 1, 23, 59, 7, true), "Mon Jan 4 2027 23:59:07"),
      R(trDateTime(2027, 1, 10, 7, 0, 0, 0, false), "Sun Jan 10 2027"),
      R(trSearchResults(0), "Sorry, no documents matching your query."),
      R(trSearchResults(1), "Found <b>1</b> document matching your query."),
      R(trSearchResults(2),
        "Found <b>$num</b> documents matching your query. Showing best matches first."),
      R(trSearchResults(-1),
        "Found <b>$num</b> documents matching your query. Showing best matches first."),
      R(trPanelSynchronisationTooltip(true), "click to enable panel synchronisation"),
      R(trPanelSynchronisationTooltip(false), "click to disable panel synchronisation"),
  };
  // The caller gets the static vector itself, not a copy, and the const reference keeps one test
  // from changing the rows that another test reads.
  return phrases;
}

} // namespace

// Runs the whole table against the English translator with the options as SetUp left them. A
// changed word, space or full stop in the translator fails here, so wording changes must be made
// in both places.
TEST_F(EnglishTest, EveryPhraseHasItsText)
{
  // EXPECT_EQ does not stop the test, so one run reports each mismatching row. The call text added
  // to the message tells apart rows that use the same operation with different arguments.
  for (const Phrase &p : englishPhrases())
  {
    // The null check is needed because constructing std::string from a null pointer is not
    // allowed; a null result is compared as "". The operation runs once for the check and, if that
    // is not null, again for the content, so it must return the same text both times. Each
    // temporary result lives until the end of the full expression, long enough for std::string to
    // copy its characters.
    EXPECT_EQ(std::string(p.op(en).data() ? p.op(en).data() : ""), p.text) << p.call;
  }
}

// Guards against an operation being added to the translator without a matching row. It works on
// names alone and never runs an operation; whether the texts are right is left to the other tests.
TEST_F(EnglishTest, TheTableCoversEveryOperation)
{
  // A set, because many operations have several rows. The four trWriteList rows, for example,
  // collapse into one entry.
  std::set<std::string> covered;
  // Collects the operation names from the labels of the rows, so adding a row with R is enough to
  // mark its operation as covered.
  for (const Phrase &p : englishPhrases())
  {
    // Copied into a std::string so that find and substr can be used on the label.
    std::string call = p.call;
    // Cuts at the first parenthesis, so nested ones in the arguments do no harm:
    // trAndMore(QCString("5")) yields "trAndMore".
    covered.insert(call.substr(0, call.find('(')));
  }
  // No row calls this operation, so without this line the loop of checks below would report it.
  // The entry is a promise kept by the legend test; if that test is removed, this line has to go
  // with it.
  covered.insert("trLegendDocs"); // checked on its own below
  // Counts the entries of the operation list itself, independently of the table. The checks by
  // name cannot notice an entry that vanishes from the list, since nothing would then ask for it,
  // but the total does.
  int count = 0;
// Passed by name to the operation list macro, which applies it to its entries. Only the name is
// used here; the parameter and argument lists are accepted because the list supplies three values
// per entry. The expansion ends in its own semicolon, so none is needed after the list. The set's
// count is 0 or 1, which EXPECT_TRUE reads as missing or present, and a missing name is printed.
#define QVX_CHECK_COVERED(name, params, args)                                                      \
  count++;                                                                                         \
  EXPECT_TRUE(covered.count(#name)) << #name;
  // Expands into one increment and one check per listed operation. After adding an operation to
  // the list, give it a row in the table and raise the expected total below: with one more entry
  // the count is 249 and the final comparison fails until it is updated.
  QVX_TRANSLATOR_OPS(QVX_CHECK_COVERED)
#undef QVX_CHECK_COVERED
  EXPECT_EQ(count, 248);
}

// Calls each option-dependent text twice on the same translator, with the option on and then off.
// A translator that read the option once, at construction or at its first call, would give the
// same answer both times and fail one of the two checks.
TEST_F(EnglishTest, COptimisedTextsFollowTheOptionFromTheNextCall)
{
  // Like Phrase, but with two expected texts for one call. The cases below fill it by position, so
  // the order of the fields matters, and swapping the last two would invert the test.
  struct Switched
  {
    // Printed on failure. The two description methods appear once with true and once with false,
    // so their argument is part of the name.
    const char *name;
    // Invoked twice per case, with the option changed in between, so it must make a fresh call
    // each time and hold no result.
    std::function<QCString(Translator &)> op;
    // Expected while OPTIMIZE_OUTPUT_FOR_C is true.
    const char *forC;
    // Expected while the option is false. The same wording also stands in the shared table, so a
    // change to it has to be made in both places.
    const char *notForC;
  };
  // Holds the same fourteen calls as the option-dependent group in the shared table. A further
  // text that starts to depend on the option needs a row there and a case here, since the coverage
  // test only sees that the operation has some row.
  const Switched cases[] = {
      {"trMemberDataDocumentation", [](Translator &t) { return t.trMemberDataDocumentation(); },
       "Field Documentation", "Member Data Documentation"},
      {"trCompoundList", [](Translator &t) { return t.trCompoundList(); }, "Data Structures",
       "Class List"},
      {"trCompoundMembers", [](Translator &t) { return t.trCompoundMembers(); }, "Data Fields",
       "Class Members"},
      {"trFileMembers", [](Translator &t) { return t.trFileMembers(); }, "Globals", "File Members"},
      {"trCompoundListDescription", [](Translator &t) { return t.trCompoundListDescription(); },
       "Here are the data structures with brief descriptions:",
       "Here are the classes, structs, unions and interfaces with brief descriptions:"},
      {"trCompoundIndex", [](Translator &t) { return t.trCompoundIndex(); }, "Data Structure Index",
       "Class Index"},
      {"trClassDocumentation", [](Translator &t) { return t.trClassDocumentation(); },
       "Data Structure Documentation", "Class Documentation"},
      {"trCompounds", [](Translator &t) { return t.trCompounds(); }, "Data Structures", "Classes"},
      {"trPublicAttribs", [](Translator &t) { return t.trPublicAttribs(); }, "Data Fields",
       "Public Attributes"},
      {"trClasses", [](Translator &t) { return t.trClasses(); }, "Data Structures", "Classes"},
      {"trFileMembersDescription(true)",
       [](Translator &t) { return t.trFileMembersDescription(true); },
       "Here is a list of all functions, variables, defines, enums, and typedefs with links "
       "to the files they belong to:",
       "Here is a list of all file members with links to the files they belong to:"},
      {"trFileMembersDescription(false)",
       [](Translator &t) { return t.trFileMembersDescription(false); },
       "Here is a list of all documented functions, variables, defines, enums, and typedefs "
       "with links to the documentation:",
       "Here is a list of all documented file members with links to the documentation:"},
      {"trCompoundMembersDescription(true)",
       [](Translator &t) { return t.trCompoundMembersDescription(true); },
       "Here is a list of all struct and union fields with links to the structures/unions "
       "they belong to:",
       "Here is a list of all class members with links to the classes they belong to:"},
      {"trCompoundMembersDescription(false)",
       [](Translator &t) { return t.trCompoundMembersDescription(false); },
       "Here is a list of all documented struct and union fields with links to the "
       "struct/union documentation for each field:",
       "Here is a list of all documented class members with links to the class documentation "
       "for each member:"},
  };
  // Every pass sets the option itself before each call, so the cases do not depend on one another
  // or on their order.
  for (const Switched &c : cases)
  {
    // Must come before the call it affects, and the translator is deliberately not rebuilt, so the
    // new value can only arrive through a read at call time.
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", true);
    // EXPECT_STREQ compares characters, not pointers. Unlike the table test it treats a null
    // result as different from any text, which suits these cases because none expects an empty
    // string.
    EXPECT_STREQ(c.op(en).data(), c.forC) << c.name;
    // Puts the option back within the same pass, which checks the way back as well and leaves it
    // off when the loop ends.
    setBoolOption("OPTIMIZE_OUTPUT_FOR_C", false);
    EXPECT_STREQ(c.op(en).data(), c.notForC) << c.name;
  }
}

// Checks the legend page in pieces: its exact beginning and end, plus passages from the middle.
// Text between those pieces is not compared, so an edit there can pass unnoticed. In the sample
// class the continued bases are indented by 18 spaces, the width of "class Inherited : ".
TEST_F(EnglishTest, LegendNamesTheConfiguredImageFormat)
{
  // Uses a value other than the png from SetUp, so a file extension fixed in the text would be
  // caught. It has to be set before the legend is generated.
  setEnumOption("DOT_IMAGE_FORMAT", "svg");
  // Kept in a string of its own because the checks below search it over several statements, after
  // the temporary result of the call is gone.
  const std::string legend = en.trLegendDocs().str();
  // With a start position of 0, rfind can only match at index 0, so the result is 0 if the page
  // begins with this text and npos otherwise. That makes it a prefix test that never accepts the
  // same text further on.
  EXPECT_EQ(legend.rfind("This page explains how to interpret the graphs that are generated by "
                         "quorvex.<p>\nConsider the following example:\n\\code\n"
                         "/*! Invisible class because of truncation */\nclass Invisible { };\n\n",
                         0),
            0u);
  // the base list lines up under the first base
  EXPECT_NE(legend.find("class Inherited : public PublicBase,\n"
                        "                  protected ProtectedBase,\n"
                        "                  private PrivateBase,\n"
                        "                  public Undocumented,\n"
                        "                  public Templ<int>\n"
                        "{\n  private:\n    Used *m_usedClass;\n};\n\\endcode\n"),
            std::string::npos);
  // Looks for the comment and the class line together, so the check also fixes that the comment
  // stands directly above the class it describes.
  EXPECT_NE(legend.find("/* Class not documented with quorvex comments */\nclass Undocumented"),
            std::string::npos);
  // The extension in the image name must follow the option, here svg. The passage runs on into the
  // first list item, so the order of image, introduction and list is checked too.
  EXPECT_NE(legend.find("<p><center><img alt=\"\" src=\"graph_legend.svg\"></center></p>\n"
                        "<p>\nThe boxes in the above graph have the following meaning:\n</p>\n"
                        "<ul>\n<li>%A filled gray box represents"),
            std::string::npos);
  EXPECT_NE(legend.find("class forwhich not all"), std::string::npos);
  // Closing part of the page, from the last list item to the end of the list and its final
  // newline. It is named because both its length and its text are needed below.
  const std::string tail = "<li>%A yellow dashed arrow denotes a relation between a template "
                           "instance and the template class it was instantiated from. The "
                           "arrow is labeled with the template parameters of the "
                           "instance.</li>\n</ul>\n";
  // Has to be a fatal assertion. If the page were shorter than the tail, the unsigned subtraction
  // below would wrap to a huge position and substr would throw std::out_of_range.
  ASSERT_GE(legend.size(), tail.size());
  // Compares the last tail.size() characters, so extra output after the list fails the test, which
  // a plain find would not notice.
  EXPECT_EQ(legend.substr(legend.size() - tail.size()), tail);

  // Switches the format on the same translator after it has already produced one page, which shows
  // that the option is read again for each call.
  setEnumOption("DOT_IMAGE_FORMAT", "png");
  EXPECT_NE(en.trLegendDocs().str().find("src=\"graph_legend.png\">"), std::string::npos);
}

// Checks that the sentence methods get their list part from the virtual trWriteList, so a derived
// translator can change how lists are joined and leave the sentences alone. If a method joined its
// list in some other way, the English ", and" would show up here.
TEST_F(EnglishTest, ListSentencesUseTheOverriddenWriteList)
{
  // Overrides a single method and inherits the rest from the English translator, so a difference
  // from the English sentences can come only from that method.
  struct SemicolonLists : TranslatorEnglish
  {
    // Returns a fixed two-item text for any positive count, so the calls below use 2 where they
    // expect placeholders. The semicolon and the word "none" do not occur in the English lists,
    // which makes the source of the text plain. The override keyword turns a change of the base
    // signature into a compile error.
    QCString trWriteList(int n) override { return n > 0 ? "@0;@1" : "none"; }
  } lang;
  // The inherited method wraps the overridden result: "Inherits " followed by "@0;@1" and a full
  // stop.
  EXPECT_STREQ(lang.trInheritsList(2).data(), "Inherits @0;@1.");
  EXPECT_STREQ(lang.trInheritedByList(2).data(), "Inherited by @0;@1.");
  EXPECT_STREQ(lang.trReimplementedFromList(2).data(), "Reimplemented from @0;@1.");
  EXPECT_STREQ(lang.trReimplementedInList(2).data(), "Reimplemented in @0;@1.");
  // A count of 0 still reaches trWriteList, whose "none" ends up in the sentence. The English
  // version returns an empty list at this point, which is why the table expects "Implements ." for
  // the same call.
  EXPECT_STREQ(lang.trImplementedFromList(0).data(), "Implements none.");
  EXPECT_STREQ(lang.trImplementedInList(2).data(), "Implemented in @0;@1.");
}
