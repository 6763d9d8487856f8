// Graphs and charts the user writes (inline dot and msc blocks, and the files commands
// name), drawn at once on the main thread.

#include "graphfiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "config.h"
#include "docnode.h"
#include "dot.h"
#include "dotfilepatcher.h"
#include "dotgraph.h"
#include "dotrunner.h"
#include "dotwritehelpers.h"
#include "externaltool.h"
#include "ftextstream.h"
#include "indexlist.h"
#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "qdir.h"
#include "quorvex.h"

namespace
{

/** \a outDir as an absolute path; a missing directory ends the run, as for every graph. */
QCString existingOutputDir(const QCString &outDir)
{
  checkGraphOutputDir(outDir.data());
  return QDir(outDir).absPath();
}

QCString mscgenCommand()
{
  return Config_getString("MSCGEN_PATH") + "mscgen" + portable_commandExtension();
}

bool mscgenAvailable(const QCString &mscExe)
{
  return externalToolAvailable(mscExe, "message-sequence charts are not drawn");
}

/** Runs the chart tool with \a args; false (with the message) when it fails. */
bool runMscgen(const QCString &mscExe, const QCString &args)
{
  int exitCode = runExternalTool(mscExe.data(), args.data());
  if (exitCode != 0)
  {
    err("Problems running mscgen: exit code=%d, command='%s', arguments='%s'\n", exitCode,
        mscExe.data(), args.data());
    return false;
  }
  return true;
}

void registerImage(const QCString &imgName)
{
  if (Quorvex::indexList) Quorvex::indexList->addImageFile(imgName.data());
}

/** The picture \a imgName with its map \a mapName of the \a areas. A map without areas is
 *  left out, and the picture then uses none: the page's DTD has no empty map element. */
void writeImageWithMap(FTextStream &t, const QCString &relPath, const QCString &imgName,
                       const QCString &alt, const QCString &mapName, const QCString &areas)
{
  t << "<img src=\"" << relPath << imgName << "\" alt=\"" << alt << "\" border=\"0\"";
  if (!areas.isEmpty()) t << " usemap=\"#" << mapName << "\"";
  t << "/>" << endl;
  if (!areas.isEmpty())
    t << "<map name=\"" << mapName << "\" id=\"" << mapName << "\">" << areas << "</map>" << endl;
}

QCString text(const QGString &s)
{
  return QCString(s.data() ? s.data() : "");
}

struct FileCloser
{
  void operator()(FILE *f) const
  {
    if (f) fclose(f);
  }
};

} // namespace

// ---------------------------------------------------------------------------------------
// Graphs

void writeDotGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                           GraphOutputFormat format)
{
  if (inFile == nullptr || *inFile == '\0') return; // the file was not found; already reported
  QCString absOutDir = existingOutputDir(outDir);
  QCString imgExt = Config_getEnum("DOT_IMAGE_FORMAT");
  QCString imgName = QCString(outFile) + "." + imgExt;
  QCString absImgName = absOutDir + "/" + imgName;
  QCString absOutFile = absOutDir + "/" + outFile;

  DotRunner runner(inFile, absOutDir, false, absImgName);
  runner.preventCleanUp(); // the graph file is the user's
  if (format == BITMAP)
    runner.addJob(imgExt, absImgName);
  else if (Config_getBool("USE_PDFLATEX"))
    runner.addJob("pdf", absOutFile + ".pdf");
  else
    runner.addJob("ps", absOutFile + ".eps");
  if (!runner.run()) return;

  if (format == BITMAP) checkDotResult(absImgName);
  registerImage(imgName);
}

void writeDotImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                              const QCString &relPath, const QCString &baseName,
                              const QCString &context, int graphId)
{
  if (inFile.isEmpty()) return;
  QCString absOutDir = existingOutputDir(outDir);
  QCString mapName = baseName + ".map";
  QCString imgExt = Config_getEnum("DOT_IMAGE_FORMAT");
  QCString imgName = baseName + "." + imgExt;
  QCString absOutFile = absOutDir + "/" + mapName;

  DotRunner runner(inFile, absOutDir, false);
  runner.preventCleanUp();
  runner.addJob("cmapx", absOutFile);
  if (!runner.run()) return;

  if (imgExt == "svg")
  {
    QCString svgName = outDir + "/" + baseName + ".svg";
    writeSVGFigureLink(t, relPath, baseName, svgName);
    DotFilePatcher patcher(svgName);
    patcher.addSVGConversion(relPath, true, context, true, graphId);
    patcher.run();
  }
  else
  {
    QGString areas;
    {
      FTextStream at(&areas);
      convertMapFile(at, absOutFile, relPath, true, context);
    }
    writeImageWithMap(t, relPath, imgName, imgName, mapName, text(areas));
  }
  std::remove(absOutFile.data());
}

// ---------------------------------------------------------------------------------------
// Charts

void writeMscGraphFromFile(const char *inFile, const char *outDir, const char *outFile,
                           MscOutputFormat format)
{
  if (inFile == nullptr || *inFile == '\0') return; // the file was not found; already reported
  QCString mscExe = mscgenCommand();
  if (!mscgenAvailable(mscExe)) return;
  QDir d(outDir);
  if (!d.exists())
  {
    err("Output dir %s does not exist!\n", outDir);
    return;
  }
  QCString absOutDir = d.absPath();
  // the tool runs inside outDir: a relative input name must still find the file
  QCString absInFile = QDir::current().absFilePath(inFile);
  QCString absOutFile = absOutDir + "/" + outFile;

  const char *type = "png";
  const char *extension = ".png";
  if (format == MSC_EPS)
  {
    type = "eps";
    extension = ".eps";
  }
  else if (format == MSC_SVG)
  {
    type = "svg";
    extension = ".svg";
  }
  QCString args = QCString("-T ") + type + " -i " + portable_shellQuote(absInFile) + " -o " +
                  portable_shellQuote(absOutFile + extension);

  WorkingDirGuard guard;
  if (!QDir::setCurrent(absOutDir))
  {
    err("Could not enter the output directory %s\n", absOutDir.data());
    return;
  }
  if (!runMscgen(mscExe, args)) return;

  if (format == MSC_EPS && Config_getBool("USE_PDFLATEX") &&
      externalToolAvailable("epstopdf", "EPS pictures are not converted to PDF"))
  {
    DotManager::instance()->addPdfConversion(absOutFile + ".eps", absOutFile + ".pdf", false);
  }
}

QCString getMscImageMapFromFile(const QCString &inFile, const QCString &outDir,
                                const QCString &relPath, const QCString &context,
                                const QCString &baseName)
{
  if (inFile.isEmpty()) return QCString();
  QCString mscExe = mscgenCommand();
  if (!mscgenAvailable(mscExe)) return QCString();
  QDir d(outDir);
  if (!d.exists()) return QCString(); // the picture could not be drawn there either
  QCString absOutDir = d.absPath();
  QCString absInFile = QDir::current().absFilePath(inFile);
  // the temporary map goes beside the picture, never beside the user's own chart file
  QCString mapFile = absOutDir + "/" + baseName + ".map";

  WorkingDirGuard guard;
  if (!QDir::setCurrent(absOutDir)) return QCString();
  QCString args =
      "-T ismap -i " + portable_shellQuote(absInFile) + " -o " + portable_shellQuote(mapFile);
  if (!runMscgen(mscExe, args)) return QCString();

  QGString result;
  {
    FTextStream t(&result);
    convertMscMapFile(t, mapFile, relPath, context);
  }
  std::remove(mapFile.data());
  return text(result);
}

void writeMscImageMapFromFile(FTextStream &t, const QCString &inFile, const QCString &outDir,
                              const QCString &relPath, const QCString &baseName,
                              const QCString &context)
{
  if (inFile.isEmpty()) return;
  QCString imap = getMscImageMapFromFile(inFile, outDir, relPath, context, baseName);
  // the picture is shown even when the tool failed, so the reader sees something is missing
  writeImageWithMap(t, relPath, baseName + ".png", baseName, baseName + ".map", imap);
}

bool convertMscMapFile(FTextStream &t, const char *mapName, const QCString &relPath,
                       const QCString &context)
{
  std::unique_ptr<FILE, FileCloser> f(portable_fopen(mapName, "r"));
  if (!f)
  {
    err("failed to open map file %s for inclusion in the docs!\n"
        "If you installed Graphviz/dot after a previous failing run, \n"
        "try deleting the output directory and rerun quorvex.\n",
        mapName);
    return false;
  }
  const int maxLineLen = 1024;
  char buf[maxLineLen];
  char url[maxLineLen];
  char ref[maxLineLen];
  while (fgets(buf, maxLineLen, f.get()) != nullptr)
  {
    size_t len = strlen(buf);
    if (len > 0 && buf[len - 1] == '\n') buf[len - 1] = '\0';
    if (strncmp(buf, "rect", 4) != 0) continue;
    int x1, y1, x2, y2;
    bool isRef = false;
    url[0] = '\0';
    // the buffers are as long as the line, so no word can overrun them
    if (sscanf(buf, "rect %1023s %d,%d %d,%d", url, &x1, &y1, &x2, &y2) != 5)
    {
      if (strcmp(url, "\\ref") != 0 ||
          sscanf(buf, "rect %1023s %1023s %d,%d %d,%d", ref, url, &x1, &y1, &x2, &y2) != 6)
        continue; // not an area line
      isRef = true;
    }
    if (y2 < y1) std::swap(y1, y2);
    if (x2 < x1) std::swap(x1, x2);
    t << "<area href=\"";
    if (isRef)
    {
      DocRef df(nullptr, url, context);
      t << externalRef(relPath, df.ref(), true);
      if (!df.file().isEmpty()) t << df.file() << Quorvex::htmlFileExtension;
      if (!df.anchor().isEmpty()) t << "#" << df.anchor();
    }
    else
    {
      t << url;
    }
    t << "\" shape=\"rect\" coords=\"" << x1 << "," << y1 << "," << x2 << "," << y2 << "\""
      << " alt=\"\"/>" << endl;
  }
  return true;
}
