// The documentation loops of the output phase, one per kind of compound.

#include "perkind.h"

#include "classdef.h"
#include "code.h"
#include "collections.h"
#include "config.h"
#include "driverstate.h"
#include "filedef.h"
#include "filename.h"
#include "groupdef.h"
#include "index.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "quorvex.h"
#include "textescape.h"

// Runs the page-writing loops over the collections that the Quorvex globals hold, with
// g_outputList as the shared destination. The loops return quietly when their collection or the
// output list is absent. Class pages have two routes: generateClassList takes classes whose outer
// scope is absent or global, and generateNamespaceDocs takes those in a namespace's own
// dictionary. Both leave nested classes to writeDocumentationForInnerClasses. The example and page
// loops change shared state, the man output and insideMainPage, and put it back afterwards.
// writeMainPageTagFileData stands apart: it writes XML straight to Quorvex::tagFile.
void generateExampleDocs()
{
  if (!Quorvex::exampleSDict || !g_outputList) return;
  OutputList &ol = *g_outputList;
  // Examples are shown as highlighted code, which man pages cannot present.
  ol.disable(OutputGenerator::Man);
  for (PageDef *pd : *Quorvex::exampleSDict)
  {
    msg("Generating docs for example %s...\n", pd->name().data());
    resetCCodeParserState(); // each example is highlighted from a clean state
    QCString n = pd->getOutputFileBase();
    startFile(ol, n, n, pd->name());
    startTitle(ol, n);
    ol.docify(pd->name());
    endTitle(ol, n, nullptr);
    ol.startContents();
    // The source listing comes from the documentation parser: an \include command is appended
    // after a blank line, so "Shows X." for example a.cpp is parsed as "Shows X.", an empty line,
    // then "\include a.cpp".
    ol.generateDoc(pd->docFile(), pd->docLine(), pd, nullptr,
                   pd->documentation() + "\n\n\\include " + pd->name(), true, true, pd->name());
    endFile(ol);
  }
  // The loop has no early exit, so this line is reached and the loops that use the same list later
  // get their man output back.
  ol.enable(OutputGenerator::Man);
}

void generateFileSources()
{
  if (!Quorvex::inputNameList || Quorvex::inputNameList->isEmpty() || !g_outputList) return;
  for (FileName *fn : *Quorvex::inputNameList)
  {
    for (FileDef *fd : *fn)
    {
      // startParsing and finishParsing bracket each file, even one that is neither written nor
      // parsed; a continue added between them would leave the pair unbalanced.
      fd->startParsing();
      if (fd->generateSourceFile())
      {
        msg("Generating code for file %s...\n", fd->docName().data());
        fd->writeSource(*g_outputList);
      }
      else if (!fd->isReference() && Quorvex::parseSourcesNeeded)
      {
        // parsed for the cross-references only, without a page
        msg("Parsing code for file %s...\n", fd->docName().data());
        fd->parseSource();
      }
      fd->finishParsing();
    }
  }
}

void generateFileDocs()
{
  // The count has to be computed before this call, since zero skips the loop even when the input
  // list holds files.
  if (documentedHtmlFiles == 0) return;
  if (!Quorvex::inputNameList || Quorvex::inputNameList->isEmpty() || !g_outputList) return;
  for (FileName *fn : *Quorvex::inputNameList)
  {
    for (FileDef *fd : *fn)
    {
      if (!fd->isLinkableInProject()) continue;
      msg("Generating docs for file %s...\n", fd->docName().data());
      fd->writeDocumentation(*g_outputList);
    }
  }
}

void generatePageDocs()
{
  if (documentedPages == 0) return;
  if (!Quorvex::pageSDict || !g_outputList) return;
  for (PageDef *pd : *Quorvex::pageSDict)
  {
    // a page in a group is written with its group
    if (pd->getGroupDef() || pd->isReference()) continue;
    msg("Generating docs for page %s...\n", pd->name().data());
    // Raised for each page written here, not just the main page, and lowered right after the write
    // so that other output does not see it.
    Quorvex::insideMainPage = true;
    pd->writeDocumentation(*g_outputList);
    Quorvex::insideMainPage = false;
  }
}

void generateGroupDocs()
{
  // Unlike the other loops, this one prints no message of its own and tests only isReference.
  if (!Quorvex::groupSDict || !g_outputList) return;
  for (GroupDef *gd : *Quorvex::groupSDict)
    if (!gd->isReference()) gd->writeDocumentation(*g_outputList);
}

void generateClassList(ClassSDict &classSDict)
{
  if (!g_outputList) return;
  OutputList &ol = *g_outputList;
  for (ClassDef *cd : classSDict)
  {
    // nested classes are written by their outer class or namespace
    Definition *outer = cd->getOuterScope();
    if (outer && outer != (Definition *)Quorvex::globalScope) continue;
    // This also skips the inner classes of such a class, whereas a class that merely fails the
    // linkable test below still has its inner classes visited.
    if (cd->isHidden() || cd->isEmbeddedInOuterScope()) continue;
    // A class with a template master is an instance of that template and gets no page of its own
    // here.
    if (cd->isLinkableInProject() && cd->templateMaster() == nullptr)
    {
      msg("Generating docs for compound %s...\n", cd->name().data());
      cd->writeDocumentation(ol);
      cd->writeMemberList(ol);
    }
    // inner classes may be documented even when their outer class is not
    cd->writeDocumentationForInnerClasses(ol);
  }
}

void generateClassDocs()
{
  if (Quorvex::classSDict) generateClassList(*Quorvex::classSDict);
  if (Quorvex::hiddenClasses) generateClassList(*Quorvex::hiddenClasses);
}

void generateNamespaceDocs()
{
  if (!Quorvex::namespaceSDict || !g_outputList) return;
  OutputList &ol = *g_outputList;
  for (NamespaceDef *nd : *Quorvex::namespaceSDict)
  {
    if (nd->isLinkableInProject())
    {
      msg("Generating docs for namespace %s\n", nd->name().data());
      nd->writeDocumentation(ol);
    }
    // the classes of a namespace are written even when the namespace itself is not
    ClassSDict *classes = nd->getClassSDict();
    if (!classes) continue;
    for (ClassDef *cd : *classes)
    {
      if (cd->isLinkableInProject() && cd->templateMaster() == nullptr && !cd->isHidden() &&
          !cd->isEmbeddedInOuterScope())
      {
        msg("Generating docs for compound %s...\n", cd->name().data());
        cd->writeDocumentation(ol);
        cd->writeMemberList(ol);
      }
    }
    // A second, unfiltered pass: inner classes are visited even for classes the first pass passed
    // over, and come after the pages of all direct classes.
    for (ClassDef *cd : *classes)
      cd->writeDocumentationForInnerClasses(ol);
  }
}

void writeMainPageTagFileData()
{
  PageDef *mainPage = Quorvex::mainPage;
  if (!mainPage || Config_getString("GENERATE_TAGFILE").isEmpty()) return;
  FTextStream &t = Quorvex::tagFile;
  t << "  <compound kind=\"page\">" << endl;
  t << "    <name>" << convertToXML(mainPage->name()) << "</name>" << endl;
  t << "    <title>" << convertToXML(mainPage->title()) << "</title>" << endl;
  t << "    <filename>" << convertToXML(mainPage->getOutputFileBase()) << "</filename>" << endl;
  // The anchors belong inside the compound element, so they must be written before its closing
  // tag.
  mainPage->writeDocAnchorsToTagFile();
  t << "  </compound>" << endl;
}
