// The per-file parse pipeline: choosing the parser, reading, preprocessing and comment
// conversion, and handing the text to the parser.

#include "parsepipeline.h"

#include <algorithm>

#include "bufstr.h"
#include "commentcnv.h"
#include "config.h"
#include "driverstate.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "inputfile.h"
#include "message.h"
#include "parserintf.h"
#include "pre.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "util.h"

QCString parserExtension(const char *fn)
{
  QCString ext = fileExtension(fn);
  return ext.isEmpty() ? QCString(".no_extension") : ext;
}

ParserInterface *getParserForFile(const char *fn)
{
  return Quorvex::parserManager->getParser(parserExtension(fn));
}

bool parseFile(ParserInterface *parser, Entry *root, EntryNav *rootNav, FileStorage *storage,
               FileDef *fd, const char *fn, bool sameTu, QStrList &filesInSameTu)
{
  QCString extension = parserExtension(fn);
  long long size = std::max(0LL, (long long)QFileInfo(fn).size());
  int room = (int)std::min<long long>(size + 4096, 0x7fffffff);

  BufStr preBuf(room);
  bool ok;
  bool binary = false;
  if (Config_getBool("ENABLE_PREPROCESSING") && parser->needsPreprocessing(extension))
  {
    BufStr inBuf(room);
    msg("Preprocessing %s...\n", fn);
    ok = readInputFile(fn, inBuf, &binary);
    if (ok) preprocessFile(fn, inBuf, preBuf);
  }
  else
  {
    msg("Reading %s...\n", fn);
    ok = readInputFile(fn, preBuf, &binary);
  }
  if (binary && fd) fd->setLooksBinary();
  if (!ok)
  {
    // Text that could not be read must not reach the parser. readInputFile reports
    // what went wrong, except for a file that has vanished since it was collected.
    if (!QFileInfo(fn).exists()) err("could not open file %s\n", fn);
    return false;
  }

  BufStr convBuf((int)preBuf.curPos() + 1024);
  convertCppComments(&preBuf, &convBuf, fn);
  convBuf.addChar('\0');

  parser->parseInput(fn, convBuf.data(), root, sameTu, filesInSameTu);
  root->createNavigationIndex(rootNav, storage, fd);
  return true;
}

void parseFiles(Entry *root, EntryNav *rootNav, FileStorage *storage)
{
  for (const QCString &s : g_inputFiles)
  {
    QStrList filesInSameTu;
    FileDef *fd = inputFileDef(s);
    ASSERT(fd != 0);
    ParserInterface *parser = getParserForFile(s);
    parser->startTranslationUnit(s);
    parseFile(parser, root, rootNav, storage, fd, s, false, filesInSameTu);
  }
}
