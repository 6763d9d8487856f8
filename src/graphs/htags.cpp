// The source pages of the external htags tool, used instead of our own source browser.

#include "htags.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "config.h"
#include "message.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"

namespace
{
// The directory htags ran in, absolute; source paths are relative to it in the map.
QCString g_inputDir;

// Source path relative to g_inputDir -> htags page without extension.
std::unordered_map<std::string, std::string> &symbolDict()
{
  static std::unordered_map<std::string, std::string> dict(10007);
  return dict;
}
} // namespace

bool Htags::execute(const QCString &htmldir)
{
  static const QStrList inputList = Config_getList("INPUT");
  static const bool quiet = Config_getBool("QUIET");
  static const bool warnings = Config_getBool("WARNINGS");
  static const QCString projectName = Config_getString("PROJECT_NAME");
  static const QCString projectNumber = Config_getString("PROJECT_NUMBER");

  QCString cwd = QDir::currentDirPath();
  if (inputList.empty())
  {
    g_inputDir = cwd;
  }
  else if (inputList.size() == 1)
  {
    const QCString &entry = inputList.front();
    if (!QFileInfo(entry).isDir())
    {
      // running anyway would leave htags' databases in whatever directory we are in
      err("Cannot find directory %s. Check the value of the INPUT tag in the configuration "
          "file.\n",
          entry.data());
      return false;
    }
    g_inputDir = QFileInfo(entry).absFilePath();
  }
  else
  {
    err("If you use USE_HTAGS then INPUT should specific a single directory. \n");
    return false;
  }

  // The title and the directory are configured text: each goes to htags as one word that
  // the shell leaves alone.
  QCString args = " -g -s -a -n ";
  if (!quiet) args += "-v ";
  if (warnings) args += "-w ";
  if (!projectName.isEmpty())
  {
    QCString title = projectName;
    if (!projectNumber.isEmpty()) title += "-" + projectNumber;
    args += "-t " + portable_shellQuote(title) + " ";
  }
  // htags runs in the input directory, so a relative output directory would move with it
  QCString outDir = QFileInfo(htmldir).absFilePath();
  args += " " + portable_shellQuote(outDir);

  QCString oldDir = QDir::currentDirPath();
  if (!QDir::setCurrent(g_inputDir)) return false;
  portable_sysTimerStart();
  int exitCode = portable_system("htags", args.data(), false);
  portable_sysTimerStop();
  QDir::setCurrent(oldDir);
  return exitCode == 0;
}

bool Htags::loadFilemap(const QCString &htmldir)
{
  QCString fileMapName = htmldir + "/HTML/FILEMAP";
  QFileInfo fi(fileMapName);
  if (!fi.exists() || !fi.isReadable()) return false;
  FILE *f = portable_fopen(fileMapName.data(), "r");
  if (!f)
  {
    err("file %s cannot be opened\n", fileMapName.data());
    return false;
  }
  char line[8192];
  while (fgets(line, sizeof(line), f))
  {
    QCString s(line);
    int sep = s.find('\t');
    if (sep == -1) continue;
    QCString key = s.left((uint)sep).stripWhiteSpace();
    QCString value = s.mid((uint)sep + 1).stripWhiteSpace();
    int ext = value.findRev('.');
    if (ext != -1) value = value.left((uint)ext);
    symbolDict()[key.data() ? key.data() : ""] = value.data() ? value.data() : "";
  }
  fclose(f);
  return true;
}

QCString Htags::path2URL(const QCString &path)
{
  QCString prefix = g_inputDir;
  if (prefix.right(1) != "/") prefix += "/";
  // only files below the input directory have pages; a chopped foreign path could match one
  if (path.length() <= prefix.length() || path.left(prefix.length()) != prefix) return QCString();
  QCString rel = path.mid(prefix.length());
  auto it = symbolDict().find(rel.data());
  if (it == symbolDict().end()) return QCString();
  return QCString("HTML/") + it->second.c_str();
}
