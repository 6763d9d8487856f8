// Comment commands that say what the comment documents and where its text goes.

#include "commentscanstate.h"
#include "config.h"
#include "entry.h"

namespace commentscan
{

// Despite its name this returns no name but tells whether an entry of this kind has already been
// claimed by a documentation command. makeStructuralIndicator relies on it to notice a second such
// command in a comment.
bool getDocSectionName(int kind)
{
  switch (kind)
  {
  case Entry::CLASSDOC_SEC:
  case Entry::STRUCTDOC_SEC:
  case Entry::UNIONDOC_SEC:
  case Entry::EXCEPTIONDOC_SEC:
  case Entry::NAMESPACEDOC_SEC:
  case Entry::PROTOCOLDOC_SEC:
  case Entry::CATEGORYDOC_SEC:
  case Entry::ENUMDOC_SEC:
  case Entry::PAGEDOC_SEC:
  case Entry::MEMBERDOC_SEC:
  case Entry::OVERLOADDOC_SEC:
  case Entry::EXAMPLE_SEC:
  case Entry::VARIABLEDOC_SEC:
  case Entry::FILEDOC_SEC:
  case Entry::DEFINEDOC_SEC:
  case Entry::GROUPDOC_SEC:
  case Entry::MAINPAGEDOC_SEC:
  case Entry::MEMBERGRP_SEC:
  case Entry::PACKAGEDOC_SEC:
  case Entry::DIRDOC_SEC:
    return true;
  default:
    return false;
  }
}

// Claims the current entry for a command that says what is documented. True means that the entry
// is already taken and was left untouched: after "class" has set CLASSDOC_SEC, a following "fn"
// gets true. False means either that the entry was claimed or that the comment stands in a body,
// so callers that go on to change the entry must also look at declarationInBody.
bool makeStructuralIndicator(int kind)
{
  if (inBody)
  {
    // what a block inside a body declares is local to it; the owner of the body stays as it is
    declarationInBody = true;
    return false;
  }
  if (getDocSectionName(current->section)) return true; // continue on a new entry
  needNewEntry = true;
  current->section = kind;
  // The entry is placed where the command stands, not where the comment begins.
  current->fileName = yyFileName;
  current->startLine = yyLineNr;
  return false;
}

bool handleBrief(const QCString &)
{
  setOutput(OutputBrief);
  return false;
}

namespace
{
/** Starts a prototype for the member or macro documentation of \a kind. */
bool prototype(int kind)
{
  // The result is kept until the end because the argument state has to be entered in either case.
  bool stop = makeStructuralIndicator(kind);
  // Text and brace depth left from an earlier prototype would otherwise run into this one.
  functionProto.resize(0);
  braceCount = 0;
  enterState(ScanState::InPrototypeArg);
  return stop;
}

// Shared by the commands whose argument is a name; argState selects how that argument is scanned.
bool named(int kind, ScanState argState)
{
  bool stop = makeStructuralIndicator(kind);
  enterState(argState);
  return stop;
}

/** Documentation of a file-like thing, named after the scanned file unless a name follows. */
bool fileLike(int kind)
{
  bool stop = makeStructuralIndicator(kind);
  // When stop is set, current still belongs to the earlier command, and in a body it is the owner
  // of that body; in both cases its name must survive.
  if (!stop && !declarationInBody) current->name = yyFileName;
  enterState(ScanState::InFileNameArg);
  return stop;
}

// Sets the protection of the current entry and, for the section commands, also the shared default.
// Thus "private" affects one entry, while "privatesection" changes the shared value as well.
bool setProtection(Protection p, bool forFollowingMembers)
{
  current->protection = p;
  if (forFollowingMembers) protection = p;
  return false;
}
} // namespace

bool handleClass(const QCString &)
{
  return named(Entry::CLASSDOC_SEC, ScanState::InClassNameArg);
}

bool handleStruct(const QCString &)
{
  return named(Entry::STRUCTDOC_SEC, ScanState::InClassNameArg);
}

bool handleUnion(const QCString &)
{
  return named(Entry::UNIONDOC_SEC, ScanState::InClassNameArg);
}

bool handleInterface(const QCString &)
{
  return named(Entry::INTERFACEDOC_SEC, ScanState::InClassNameArg);
}

bool handleProtocol(const QCString &)
{
  return named(Entry::PROTOCOLDOC_SEC, ScanState::InClassNameArg);
}

bool handleIdlException(const QCString &)
{
  return named(Entry::EXCEPTIONDOC_SEC, ScanState::InClassNameArg);
}

bool handleCategory(const QCString &)
{
  return named(Entry::CATEGORYDOC_SEC, ScanState::InCategoryNameArg);
}

// Does not claim the entry, so it can stand in the same comment as "class" without asking for a
// new one.
bool handleHeaderFile(const QCString &)
{
  enterState(ScanState::InClassHeaderArg);
  return false;
}

// Also runs for "var", "typedef" and "property"; all of them become member documentation.
bool handleFn(const QCString &)
{
  return prototype(Entry::MEMBERDOC_SEC);
}

bool handleDef(const QCString &)
{
  return prototype(Entry::DEFINEDOC_SEC);
}

// Leaves the section of the entry alone at this point and only clears the prototype before its
// argument is scanned.
bool handleOverload(const QCString &)
{
  functionProto.resize(0);
  enterState(ScanState::InOverloadArg);
  return false;
}

bool handleEnum(const QCString &)
{
  return named(Entry::ENUMDOC_SEC, ScanState::InEnumNameArg);
}

bool handleNamespace(const QCString &)
{
  return named(Entry::NAMESPACEDOC_SEC, ScanState::InNamespaceNameArg);
}

bool handlePackage(const QCString &)
{
  return named(Entry::PACKAGEDOC_SEC, ScanState::InPackageNameArg);
}

bool handlePage(const QCString &)
{
  return named(Entry::PAGEDOC_SEC, ScanState::InPageNameArg);
}

bool handleMainpage(const QCString &)
{
  bool stop = makeStructuralIndicator(Entry::MAINPAGEDOC_SEC);
  // The name is fixed, so scanning goes straight to the title, unlike "page", which reads a name
  // first.
  if (!stop && !declarationInBody) current->name = "mainpage";
  enterState(ScanState::InPageTitleArg);
  return stop;
}

bool handleFile(const QCString &)
{
  return fileLike(Entry::FILEDOC_SEC);
}

bool handleDir(const QCString &)
{
  return fileLike(Entry::DIRDOC_SEC);
}

bool handleExample(const QCString &)
{
  return fileLike(Entry::EXAMPLE_SEC);
}

bool handleDetails(const QCString &)
{
  // Coming from the brief, the switch of output below already separates the texts, so no break is
  // added.
  if (inContext != OutputBrief) addOutput("\n\n"); // a paragraph break in the details
  setOutput(OutputDoc);
  return false;
}

// Leaves relatesType as it is, whereas handleRelatedAlso and handleMemberOf set it before entering
// the same state.
bool handleRelated(const QCString &)
{
  enterState(ScanState::InRelatesArg);
  return false;
}

bool handleRelatedAlso(const QCString &)
{
  current->relatesType = Duplicate;
  enterState(ScanState::InRelatesArg);
  return false;
}

bool handleMemberOf(const QCString &)
{
  current->relatesType = MemberOf;
  enterState(ScanState::InRelatesArg);
  return false;
}

bool handleInherit(const QCString &)
{
  enterState(ScanState::InInheritArg);
  return false;
}

bool handleExtends(const QCString &)
{
  enterState(ScanState::InExtendsArg);
  return false;
}

bool handleRefItem(const QCString &)
{
  addOutput("@refitem ");
  enterState(ScanState::InRestOfLineArg);
  return false;
}

bool handleAddIndex(const QCString &)
{
  addOutput("@addindex ");
  enterState(ScanState::InRestOfLineArg);
  return false;
}

// Writes the command back with "@" whichever way it was introduced, so "dot" yields "@dot " in the
// text. The name is kept in blockName, and the comment count starts afresh for each block.
bool handleFormatBlock(const QCString &name)
{
  addOutput("@");
  addOutput(name.data());
  addOutput(' ');
  blockName = name;
  g_commentCount = 0;
  enterState(ScanState::InRawBlock);
  return false;
}

bool handleCopyDoc(const QCString &)
{
  // The output must be switched first, or the copybrief command would land in whichever text was
  // being written.
  setOutput(OutputBrief);
  addOutput("\\copybrief ");
  g_copyDocArg.resize(0);
  enterState(ScanState::InCopyDocArg);
  return false;
}

bool handleInternal(const QCString &)
{
  if (Config_getBool("INTERNAL_DOCS"))
  {
    addOutput("\\internal ");
    inInternalDocs = true;
  }
  else
  {
    // blanks before the command are no documentation of their own
    flushOutput();
    // Only a text made up of blanks is emptied; one with other content keeps its blanks, since the
    // stripped copy serves just for the test.
    if (current->doc.stripWhiteSpace().isEmpty()) current->doc.resize(0);
    g_condCount = 0;
    enterState(ScanState::InSkippedInternal);
  }
  return false;
}

bool handleLineBr(const QCString &)
{
  addOutput('\n');
  return false;
}

bool handleStatic(const QCString &)
{
  // The table does not mark this command as ending the brief, so it is done here; handlePure does
  // the same.
  endBrief(true);
  // JSDoc's tag says a member is reached through its namespace object rather than an
  // instance; a script has no file scope to hide a function in, so it stays visible
  if (current->lang != SrcLangExt_JS) current->stat = true;
  return false;
}

bool handlePure(const QCString &)
{
  endBrief(true);
  current->virt = Pure;
  return false;
}

bool handlePrivate(const QCString &)
{
  return setProtection(Private, false);
}

bool handlePrivateSection(const QCString &)
{
  return setProtection(Private, true);
}

bool handleProtected(const QCString &)
{
  return setProtection(Protected, false);
}

bool handleProtectedSection(const QCString &)
{
  return setProtection(Protected, true);
}

bool handlePublic(const QCString &)
{
  return setProtection(Public, false);
}

bool handlePublicSection(const QCString &)
{
  return setProtection(Public, true);
}

// Takes effect only after "page" or "mainpage" has set the section, so it must follow that
// command; on other entries it is ignored, as stat there carries the meaning given by
// handleStatic.
bool handleToc(const QCString &)
{
  // for pages the flag asks for a table of contents
  if (current->section == Entry::PAGEDOC_SEC || current->section == Entry::MAINPAGEDOC_SEC)
    current->stat = true;
  return false;
}

bool handleNoSubGrouping(const QCString &)
{
  current->subGrouping = false;
  return false;
}

// Writes the same field as handleHideInitializer, so the later of the two commands in a comment
// wins.
bool handleShowInitializer(const QCString &)
{
  current->initLines = 100000;
  return false;
}

bool handleHideInitializer(const QCString &)
{
  current->initLines = 0;
  return false;
}

bool handleCallgraph(const QCString &)
{
  current->callGraph = true;
  return false;
}

bool handleCallergraph(const QCString &)
{
  current->callerGraph = true;
  return false;
}

} // namespace commentscan
