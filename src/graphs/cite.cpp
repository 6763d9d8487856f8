// The bibliography: cited labels, the bibtex run that formats them, and the citation page.

#include "cite.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config.h"
#include "ftextstream.h"
#include "inputfile.h"
#include "language.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "resourcedata.h"
#include "translator.h"
#include "util.h"

const QCString CiteConsts::fileName("citelist");
const QCString CiteConsts::anchorPrefix("CITEREF_");

namespace
{
const char *const kMarkerName = "citelist.doc";
const char *const kScriptName = "bib2xhtml.pl";
const char *const kStyleName = "quorvex.bst";

/** The database file a configured entry names: ".bib" is implied when missing. */
QCString bibFileName(const QCString &entry)
{
  if (!entry.isEmpty() && entry.right(4) != ".bib") return entry + ".bib";
  return entry;
}

/** Writes \a size bytes to \a path; reports and returns false when the file cannot be made. */
bool writeBytes(const QCString &path, const char *data, size_t size)
{
  FILE *f = portable_fopen(path.data(), "wb");
  if (!f)
  {
    err("could not open file %s for writing\n", path.data());
    return false;
  }
  bool ok = fwrite(data, 1, size, f) == size;
  ok = fclose(f) == 0 && ok;
  if (!ok) err("could not write file %s\n", path.data());
  return ok;
}

bool writeResource(const char *name, const QCString &path)
{
  const ResourceData *res = findResource(name);
  if (!res)
  {
    err("resource %s is missing from this build\n", name);
    return false;
  }
  return writeBytes(path, reinterpret_cast<const char *>(res->data), res->size);
}

bool readWhole(const QCString &path, std::string &text)
{
  FILE *f = portable_fopen(path.data(), "rb");
  if (!f) return false;
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
    text.append(buf, n);
  fclose(f);
  return true;
}

/** Copies every configured database that exists to \a dir under its file name; a missing one
 *  is reported when \a report is set. Returns the file names copied. */
std::vector<QCString> copyDatabases(const QCString &dir, bool report)
{
  std::vector<QCString> names;
  for (const QCString &entry : Config_getList("CITE_BIB_FILES"))
  {
    if (entry.isEmpty()) continue;
    QCString bibFile = bibFileName(entry);
    QFileInfo fi(bibFile);
    if (fi.exists())
    {
      if (copyFile(bibFile, dir + "/" + fi.fileName())) names.push_back(fi.fileName());
    }
    else if (report)
    {
      err("bib file %s not found!\n", bibFile.data());
    }
  }
  return names;
}

/** Runs the citation script in \a workDir over its marker file and the \a databases there. */
void runScript(const QCString &workDir, const std::vector<QCString> &databases)
{
  QCString perl = portable_findExecutable("perl");
  if (perl.isEmpty()) perl = "perl"; // the shell then reports it, and the status shows it
  QCString args = portable_shellQuote(workDir + "/" + kScriptName);
  for (const QCString &db : databases)
    args += " " + portable_shellQuote(db);
  args += " " + portable_shellQuote(workDir + "/" + kMarkerName);

  QCString oldDir = QDir::currentDirPath();
  // bibtex writes its files into the current directory: keep them in the private one
  QDir::setCurrent(workDir);
  int exitCode = portable_system(perl.data(), args.data());
  QDir::setCurrent(oldDir);
  if (exitCode != 0)
    err("Problems running the citation script: exit code=%d (check that perl and bibtex work)\n",
        exitCode);
}

/** The bibliography part of the rewritten marker file; resolved labels get their number. */
QCString bibliographyText(const std::string &marker, const CiteDict &dict)
{
  static const std::string anchorStart =
      "<a name=\"" + std::string(CiteConsts::anchorPrefix.data());
  QCString doc;
  bool inBib = false;
  size_t pos = 0;
  while (pos < marker.size())
  {
    size_t eol = marker.find('\n', pos);
    if (eol == std::string::npos) break; // text after the last line end is not a line
    std::string line = marker.substr(pos, eol - pos);
    pos = eol + 1;
    bool keep = false;
    if (line.find("<!-- BEGIN BIBLIOGRAPHY") != std::string::npos)
      inBib = true;
    else if (line.find("<!-- END BIBLIOGRAPH") != std::string::npos)
      inBib = false;
    else
      keep = inBib;
    if (inBib)
    {
      size_t i = line.find(anchorStart);
      size_t j = line.find("\">[");
      size_t k = line.find("]</a>");
      size_t labelStart = i + anchorStart.size();
      if (i != std::string::npos && j != std::string::npos && k != std::string::npos &&
          j >= labelStart && k >= j + 2)
      {
        if (CiteInfo *ci = dict.find(line.substr(labelStart, j - labelStart).c_str()))
        {
          ci->text = line.substr(j + 2, k + 1 - (j + 2)).c_str();
          // bibtex keeps the spelling of the key's first citation; the references link to
          // the spelling of the record the lookup finds, so the anchor takes that one
          line.replace(labelStart, j - labelStart, ci->label.data());
        }
      }
    }
    if (keep) doc += QCString(line.c_str()) + "\n";
  }
  return doc;
}
} // namespace

CiteDict::CiteDict(int size) : m_entries(size, false)
{
  m_entries.setAutoDelete(true);
}

void CiteDict::insert(const char *label)
{
  m_entries.append(label, new CiteInfo(label));
}

CiteInfo *CiteDict::find(const char *label) const
{
  return label ? m_entries.find(label) : nullptr;
}

void CiteDict::clear()
{
  m_entries.clear();
}

bool CiteDict::isEmpty() const
{
  return Config_getList("CITE_BIB_FILES").empty() || m_entries.isEmpty();
}

QCString getListOfBibFiles(const QCString &sep, bool namesOnly)
{
  QCString result;
  const QStrList &list = Config_getList("CITE_BIB_FILES");
  for (size_t n = 0; n < list.size(); n++)
  {
    QCString name = list[n];
    if (namesOnly && name.right(4) == ".bib") name = name.left(name.length() - 4);
    int slash = name.findRev('/');
    if (slash != -1) name = name.mid((uint)slash + 1);
    if (name.isEmpty()) continue;
    result += namesOnly ? name : "\"" + name + "\"";
    if (n + 1 < list.size()) result += sep;
  }
  return result;
}

void CiteDict::writeLatexBibliography(FTextStream &t)
{
  // without databases bibtex has nothing to resolve: no empty part, no empty \bibliography{}
  if (isEmpty()) return;
  QCString style = Config_getString("LATEX_BIB_STYLE");
  if (style.isEmpty()) style = "plain";
  t << "% Bibliography\n"
       "\\newpage\n"
       "\\phantomsection\n"
       "\\addcontentsline{toc}{part}{"
    << theTranslator->trCiteReferences()
    << "}\n"
       "\\bibliographystyle{"
    << style
    << "}\n"
       "\\bibliography{"
    << getListOfBibFiles(",", true) << "}\n\n";
}

void CiteDict::generatePage()
{
  if (isEmpty()) return;

  // Everything the tools need lives in a private directory, so that no file of the user's
  // in the output directory is overwritten or removed.
  QCString outputDir = Config_getString("OUTPUT_DIRECTORY");
  std::string templ = std::string(outputDir.data() ? outputDir.data() : ".") + "/.citelist.XXXXXX";
  QCString workDir;
  if (mkdtemp(templ.data()))
    workDir = templ.c_str();
  else
    err("could not create a temporary directory in %s\n", outputDir.data());

  QCString doc;
  if (!workDir.isEmpty())
  {
    QCString markerFile = workDir + "/" + kMarkerName;
    QCString marker = "<!-- BEGIN CITATIONS -->\n<!--\n";
    for (const CiteInfo *ci : m_entries)
      marker += "\\citation{" + ci->label + "}\n";
    marker += "-->\n<!-- END CITATIONS -->\n"
              "<!-- BEGIN BIBLIOGRAPHY -->\n<!-- END BIBLIOGRAPHY -->\n";
    bool ready = writeBytes(markerFile, marker.data(), marker.length());
    ready = writeResource("cite/bib2xhtml.pl", workDir + "/" + kScriptName) && ready;
    ready = writeResource("cite/quorvex.bst", workDir + "/" + kStyleName) && ready;

    // The script works only on databases in its own directory. Copy them even without HTML
    // output: the labels are shown by every output format.
    std::vector<QCString> databases = copyDatabases(workDir, Config_getBool("GENERATE_HTML"));
    if (ready && !databases.empty()) runScript(workDir, databases);

    std::string text;
    if (readWhole(markerFile, text))
      doc = bibliographyText(text, *this);
    else
      err("could not open file %s/%s for reading\n", workDir.data(), kMarkerName);
  }

  addRelatedPage(CiteConsts::fileName.data(), theTranslator->trCiteReferences(), doc, nullptr,
                 CiteConsts::fileName.data(), 1, nullptr);

  if (Config_getBool("GENERATE_LATEX")) copyDatabases(Config_getString("LATEX_OUTPUT"), true);

  if (!workDir.isEmpty())
  {
    std::error_code ec;
    std::filesystem::remove_all(workDir.data(), ec);
  }
}
