// The source page of a file, and the silent pass over a file's source that only records
// which members are used where.

#include "config.h"
#include "dirdef.h"
#include "filedef.h"
#include "pageframe.h"
#include "inputfile.h"
#include "outputgen.h"
#include "outputlist.h"
#include "parserintf.h"
#include "quorvex.h"
#include "translator.h"

namespace
{

/** A code sink that drops everything: the highlighter runs for its cross-references only. */
class DevNullCodeDocInterface : public CodeOutputInterface
{
public:
  void codify(const char *) override {}
  void writeCodeLink(const char *, const char *, const char *, const char *, const char *) override
  {
  }
  void writeLineNumber(const char *, const char *, const char *, int) override {}
  void startCodeLine(bool) override {}
  void endCodeLine() override {}
  void startCodeAnchor(const char *) override {}
  void endCodeAnchor() override {}
  void startFontClass(const char *) override {}
  void endFontClass() override {}
  void writeCodeAnchor(const char *) override {}
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
};

ParserInterface *codeParserFor(const FileDef *fd)
{
  return Quorvex::parserManager ? Quorvex::parserManager->getParser(fd->getDefFileExtension())
                                : nullptr;
}

/** The file's text as the highlighter sees it: through the input filter when source files
 *  are filtered, with line ends normalised. */
QCString sourceText(const FileDef *fd)
{
  static const bool filterSourceFiles = Config_getBool("FILTER_SOURCE_FILES");
  if (fd->looksBinary()) return QCString(""); // its bytes are no code, nor worth a warning
  return fileToString(fd->absFilePath(), filterSourceFiles, true);
}

} // namespace

void FileDef::writeSource(OutputList &ol)
{
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  static const bool latexSourceCode = Config_getBool("LATEX_SOURCE_CODE");
  QCString title = m_docname;
  if (!m_fileVersion.isEmpty()) title += " (" + m_fileVersion + ")";
  QCString pageTitle = theTranslator->trSourceFile(title);
  QCString sourceBase = getSourceFileBase();

  ol.disable(OutputGenerator::Man);
  ol.disable(OutputGenerator::RTF);
  if (!latexSourceCode) ol.disable(OutputGenerator::Latex);

  if (m_dir)
  {
    startFile(ol, sourceBase, nullptr, pageTitle, HLI_FileVisible, !generateTreeView);
    if (!generateTreeView)
    {
      m_dir->writeNavigationPath(ol);
      ol.endQuickIndices();
    }
    QCString fileBase = getOutputFileBase();
    startTitle(ol, fileBase);
    ol.parseText(name());
    endTitle(ol, fileBase, title);
  }
  else
  {
    startFile(ol, sourceBase, nullptr, pageTitle, HLI_FileVisible, false);
    startTitle(ol, sourceBase);
    ol.parseText(title);
    endTitle(ol, sourceBase, nullptr);
  }

  ol.startContents();
  if (isLinkable())
  {
    // the printed source page sits next to the documentation: no link back
    if (latexSourceCode) ol.disable(OutputGenerator::Latex);
    ol.startTextLink(getOutputFileBase(), nullptr);
    ol.parseText(theTranslator->trGotoDocumentation());
    ol.endTextLink();
    if (latexSourceCode) ol.enable(OutputGenerator::Latex);
  }

  ParserInterface *pIntf = codeParserFor(this);
  if (pIntf) pIntf->resetCodeParserState();
  ol.startCodeFragment();
  if (pIntf)
    pIntf->parseCode(ol, nullptr, sourceText(this), false, nullptr, this, -1, -1, false, nullptr,
                     true, nullptr);
  ol.endCodeFragment();
  ol.endContents();
  endFileWithNavPath(this, ol);
  ol.enableAll();
}

void FileDef::parseSource()
{
  ParserInterface *pIntf = codeParserFor(this);
  if (pIntf == nullptr) return;
  pIntf->resetCodeParserState();
  DevNullCodeDocInterface devNullIntf;
  pIntf->parseCode(devNullIntf, nullptr, sourceText(this), false, nullptr, this, -1, -1, false,
                   nullptr, true, nullptr);
}
