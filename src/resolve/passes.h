#ifndef PASSES_H
#define PASSES_H

// The model-building passes, run by the input phase in a fixed order.

class EntryNav;

/** Creates the groups of the group entries, merging titles and texts of repeated ones. */
void buildGroupList(EntryNav *rootNav);
/** Puts every group into the groups that its entries name. */
void organizeSubGroups(EntryNav *rootNav);
/** Attaches each \dir block to the directory whose path ends with the name it gives. */
void findDirDocumentation(EntryNav *rootNav);
/** Creates or extends the namespaces of the namespace entries and nests each in its scope. */
void buildNamespaceList(EntryNav *rootNav);
/** Records each using directive on the namespace or file it was written in. */
void findUsingDirectives(EntryNav *rootNav);
/** Records each Java import on demand that names a class ("import p.C.*;") on its file, once
 *  classes are built; one that names neither a package nor a class makes up a package. Every
 *  Java file imports java.lang on demand too, when the sources hold that package. */
void findClassImports(EntryNav *rootNav);
/** Attaches the documentation of file documentation entries to their input files. */
void buildFileList(EntryNav *rootNav);
/** Creates or extends the classes of the class entries. */
void buildClassList(EntryNav *rootNav);
/** Creates or extends the classes of the documentation-only class entries. */
void buildClassDocList(EntryNav *rootNav);
/** Records the names of the using declarations outside classes, for the scope lookups of the
 *  class nesting pass. */
void buildListOfUsingDecls(EntryNav *rootNav);
/** Makes one example page per example name. */
void buildExampleList(EntryNav *rootNav);
/** Makes the enumeration members and adds them to their scope. */
void findEnums(EntryNav *rootNav);
/** Makes the typedef members, or merges typedefs into existing ones. */
void buildTypedefList(EntryNav *rootNav);
/** Copies into a class the members that a using declaration inside it brings in. */
void findUsingDeclImports(EntryNav *rootNav);
/** Records each using declaration outside a class on the namespace or file. */
void findUsingDeclarations(EntryNav *rootNav);
/** Makes the variable and function-pointer members, or merges them into existing ones. */
void buildVarList(EntryNav *rootNav);
/** Makes the exported interfaces and included services members and bases of their IDL
 *  service, singleton or interface. */
void buildInterfaceAndServiceList(EntryNav *rootNav);
/** Makes the class methods and global functions, merging repeated global functions. */
void buildFunctionList(EntryNav *rootNav);
/** Gives the macros the documentation of their \def blocks and documented definitions. */
void findDefineDocumentation(EntryNav *rootNav);
/** Registers the class entries by name for the inheritance passes. */
void findClassEntries(EntryNav *rootNav);
/** Links or makes the values of each enumeration. */
void addEnumValuesToEnums(EntryNav *rootNav);
/** Gives enumerations the documentation blocks written apart from them. */
void findEnumDocumentation(EntryNav *rootNav);
/** Joins each method of an implementation block to its declaration in the class interface. */
void findObjCMethodDefinitions(EntryNav *rootNav);
/** Joins documentation blocks and definitions written apart to the members they describe. */
void findMemberDocumentation(EntryNav *rootNav);
/** Makes the related pages, and files the main page's cross-reference items. */
void buildPageList(EntryNav *rootNav);
/** Makes the main page from the first main-page entry. */
void findMainPage(EntryNav *rootNav);
/** Nests each page's sub pages below it. */
void computePageRelations(EntryNav *rootNav);
/** Gives a group defined inside a namespace or class that scope. */
void findGroupScope(EntryNav *rootNav);
/** Adds entries for the common standard-library classes to the tree. */
void addSTLClasses(EntryNav *rootNav);

/** Puts every class into its enclosing class or namespace. */
void resolveClassNestingRelations();
/** Makes each file see the using directives of the files it includes. */
void findIncludedUsingDirectives();
/** Lets friend and related class members share what the matching global functions know. */
void findFriends();
/** Makes the template instances that base lists name. */
void findInheritedTemplateInstances();
/** Makes the template instances that member types name, and records the used classes. */
void findUsedTemplateInstances();
/** Gives each field of a tag-less structure type a class of its own named after the field. */
void findTagLessClasses();
/** Drops cached resolutions that found a class: an instance may now answer better. */
void flushCachedTemplateRelations();
/** Copies the members of each template into its instances. */
void createTemplateInstanceMembers();
/** Links the template instances with the bases their templates name. */
void computeTemplateClassRelations();
/** Drops cached failed resolutions and cached canonical argument types. */
void flushUnresolvedRelations();
/** Links every class with its bases and warns about undocumented classes. */
void computeClassRelations();
/** Makes global functions related to the classes their matching related members name. */
void transferRelatedFunctionDocumentation();
/** Combines each function or external-variable declaration with its definition. */
void transferFunctionDocumentation();
/** Ends the run when a page is, directly or through others, its own sub page. */
void checkPageRelations();
/** Marks the enumerations that have a documented value. */
void findDocumentedEnumValues();
/** Merges each category into the class it extends, when that class exists. */
void mergeCategories();
/** Links each class method to the nearest base-class member it reimplements, and each
 *  reimplemented member to all that reimplement it. */
void computeMemberRelations();
/** Gives every class the complete list of its own and inherited members. */
void buildCompleteMemberLists();
/** Moves the grouped members of every compound into its member groups. */
void addMembersToMemberGroup();
/** Gives undocumented members of a member group the group's documentation. */
void distributeMemberGroupDocumentation();
/** Gives every member of every compound its anchor, one that no other member of the page
 *  that documents it has. */
void computeMemberReferences();
/** Lets an undocumented member take the documentation of the nearest documented member it
 *  reimplements. */
void inheritDocumentation();
/** Records classes, namespaces and members at their line of their source file. */
void addSourceReferences();
/** Files every definition and page with cross-reference items into its lists. */
void addListReferences();
/** Makes each cross-reference list a related page. */
void generateXRefPages();
/** Sorts the member lists of all compounds. */
void sortMemberLists();
/** Settles the output file that a link to each section or anchor label points to. */
void resolveUserReferences();
/** Registers the section and anchor labels of all documentation, the main page's too. */
void findSectionsInDocumentation();
/** Lets a declaration and its definition share their cross-references. */
void transferFunctionReferences();
/** Makes the namespaces used by a used namespace used as well, for files and namespaces. */
void combineUsingRelations();
/** Offers every member to the class, namespace or file member index it may belong to. */
void addMembersToIndex();

#endif
