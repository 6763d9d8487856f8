// Reading tag files and the formula repository, and copying the style sheets, logo and
// extra files into the HTML output.

#include "tagfiles.h"

#include <cstdio>
#include <memory>
#include <string>

#include "config.h"
#include "formula.h"
#include "indexlist.h"
#include "inputfile.h"
#include "message.h"
#include "portable.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "tagreader.h"

// Brings outside material into the run: tag files, the formulas of an earlier run, and the user's
// style sheets, logo and extra files. readTagFile splits its item at the first "=" and files the
// location under the absolute path, the same form of path it later hands to parseTagFile. Formulas
// go into collections that this code owns but the rest of the program reaches through Quorvex
// pointers. The copy functions take their sources from the configuration, and a missing style
// sheet or logo is reported and its option emptied.
void readTagFile(Entry *root, const char *tl)
{
  QCString tagLine = tl;
  QCString fileName;
  QCString destName;
  int eqPos = tagLine.find('=');
  if (eqPos != -1)
  {
    // For "a.tag = ../a" the sign is at index 6 of 12 characters, so the last 5 are taken and
    // trimmed to "../a"; the file name becomes "a.tag".
    destName = tagLine.right(tagLine.length() - (uint)eqPos - 1).stripWhiteSpace();
    fileName = tagLine.left((uint)eqPos).stripWhiteSpace();
    // Recorded even when the file is missing: links of pages already written keep it.
    Quorvex::tagDestinationDict.insert(QFileInfo(fileName).absFilePath(), destName);
  }
  else
  {
    fileName = tagLine;
  }

  QFileInfo fi(fileName);
  if (!fi.exists() || !fi.isFile())
  {
    err("Tag file `%s' does not exist or is not a file. Skipping it...\n", fileName.data());
    return;
  }
  if (!destName.isEmpty())
    msg("Reading tag file `%s', location `%s'...\n", fileName.data(), destName.data());
  else
    msg("Reading tag file `%s'...\n", fileName.data());
  parseTagFile(root, fi.absFilePath());
}

namespace
{
// These own the collections, while the Quorvex pointers only refer to them. The list in turn owns
// the formulas that both dictionaries point to.
std::unique_ptr<FormulaList> g_formulaList;
std::unique_ptr<FormulaDict> g_formulaDict;
std::unique_ptr<FormulaDict> g_formulaNameDict;

void ensureFormulaCollections()
{
  // Each collection is made only when its pointer is null, so one that already exists is kept with
  // its contents.
  if (!Quorvex::formulaList)
  {
    g_formulaList = std::make_unique<FormulaList>();
    Quorvex::formulaList = g_formulaList.get();
  }
  if (!Quorvex::formulaDict)
  {
    g_formulaDict = std::make_unique<FormulaDict>(1009);
    Quorvex::formulaDict = g_formulaDict.get();
  }
  if (!Quorvex::formulaNameDict)
  {
    g_formulaNameDict = std::make_unique<FormulaDict>(1009);
    Quorvex::formulaNameDict = g_formulaNameDict.get();
  }
}

/** Reads one line without its line end; false at the end of the file. */
bool readLine(FILE *f, std::string &line)
{
  line.clear();
  // An int, because EOF must stay distinct from every byte value.
  int c;
  while ((c = fgetc(f)) != EOF)
  {
    if (c == '\n') return true;
    line += (char)c;
  }
  // A last line without a line end still counts as a line. An empty line in mid-file returned true
  // above, so it is not mistaken for the end.
  return !line.empty();
}
} // namespace

void readFormulaRepository()
{
  ensureFormulaCollections();
  QCString path = Config_getString("HTML_OUTPUT") + "/formula.repository";
  FILE *f = portable_fopen(path, "r");
  if (!f) return; // a first run has none
  msg("Reading formula repository...\n");
  std::string line;
  while (readLine(f, line))
  {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first colon separates, so the formula text may hold more: "f0:$a:b$" gives name
    // "f0" and text "$a:b$".
    size_t se = line.find(':');
    // An empty line has no colon either and ends the reading here; formulas read before it stay
    // loaded.
    if (se == std::string::npos)
    {
      warn_uncond("formula.repository is corrupted!\n");
      break;
    }
    QCString formName(line.substr(0, se));
    QCString formText(line.substr(se + 1));
    auto formula = std::make_unique<Formula>(formText);
    // Taken before the move, which leaves the unique_ptr empty; the dictionaries need the address.
    Formula *fp = formula.get();
    Quorvex::formulaList->append(std::move(formula));
    Quorvex::formulaDict->insert(formText, fp);
    Quorvex::formulaNameDict->insert(formName, fp);
  }
  fclose(f);
}

namespace
{
void copyStyleSheetOption(const char *option)
{
  // A reference, so that emptying it below changes the option itself.
  QCString &sheet = Config_getString(option);
  if (sheet.isEmpty()) return;
  QFileInfo fi(sheet);
  if (!fi.exists())
  {
    err("Style sheet '%s' specified by %s does not exist!\n", sheet.data(), option);
    sheet.resize(0); // the rest of the run sees no style sheet
    return;
  }
  // Only the base name is kept: "css/my.css" lands directly in HTML_OUTPUT as "my.css".
  copyFile(sheet, Config_getString("HTML_OUTPUT") + "/" + fi.fileName());
}
} // namespace

void copyStyleSheet()
{
  copyStyleSheetOption("HTML_STYLESHEET");
  copyStyleSheetOption("HTML_EXTRA_STYLESHEET");
}

void copyLogo()
{
  QCString &logo = Config_getString("PROJECT_LOGO");
  if (logo.isEmpty()) return;
  QFileInfo fi(logo);
  if (!fi.exists())
  {
    err("Project logo '%s' specified by PROJECT_LOGO does not exist!\n", logo.data());
    logo.resize(0);
    return;
  }
  copyFile(logo, Config_getString("HTML_OUTPUT") + "/" + fi.fileName());
  if (Quorvex::indexList) Quorvex::indexList->addImageFile(fi.fileName());
}

void copyExtraFiles(const QCString &filesOption, const QCString &outputOption)
{
  QStrList files = Config_getList(filesOption); // a copy: copying must not disturb the option
  for (const QCString &item : files)
  {
    if (item.isEmpty()) continue;
    QFileInfo fi(item);
    if (!fi.exists())
    {
      err("Extra file '%s' specified in %s does not exist!\n", item.data(), filesOption.data());
      // One missing file does not stop the others, and the list option keeps its entry.
      continue;
    }
    QCString name = fi.fileName();
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(name);
    copyFile(item, Config_getString(outputOption) + "/" + name);
  }
}
