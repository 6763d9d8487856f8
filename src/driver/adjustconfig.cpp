// Checks the option values and turns them into run-wide state before the input phase.

#include "adjustconfig.h"

#include <cstring>

#include "aliasexpand.h"
#include "config.h"
#include "langmap.h"
#include "language.h"
#include "message.h"
#include "pre.h"
#include "qfileinfo.h"
#include "quorvex.h"

void checkConfiguration()
{
  // Environment references are replaced while the values are still strings; converting first would
  // try to read a reference as a number or a boolean.
  Config::instance()->substituteEnvironmentVars();
  Config::instance()->convertStrToVal();
  Config::instance()->check();
  initWarningFormat();
}

void readAliases()
{
  Quorvex::aliasDict.setAutoDelete(true);
  for (const QCString &entry : Config_getList("ALIASES"))
  {
    int i = entry.find('=');
    // Skips an entry without '=' (-1) and one that begins with it (0), as neither has a name.
    if (i <= 0) continue;
    QCString name = entry.left((uint)i).stripWhiteSpace();
    if (name.isEmpty()) continue;
    // The value keeps its blanks: they may be part of the text the alias stands for.
    Quorvex::aliasDict.replace(name.data(), entry.mid((uint)i + 1));
  }
  // Expansion comes first, so that a "\n" brought in by another alias is escaped as well.
  expandAliases();
  escapeAliases();
}

void expandAliases()
{
  for (auto &entry : Quorvex::aliasDict)
    entry.second = expandAlias(entry.first, entry.second);
}

void escapeAliases()
{
  // Commands that begin with the same two characters as "\n". Only the prefix is compared, so a
  // longer word such as "\notes" is kept too.
  static const char *const keptCommands[] = {"\\note", "\\name", "\\namespace", "\\nosubgrouping"};
  for (auto &entry : Quorvex::aliasDict)
  {
    const QCString &value = entry.second;
    QCString newValue;
    int p = 0, in;
    while ((in = value.find("\\n", p)) != -1)
    {
      newValue += value.mid((uint)p, (uint)(in - p));
      bool kept = false;
      for (const char *cmd : keptCommands)
        if (strncmp(value.data() + in, cmd, strlen(cmd)) == 0) kept = true;
      // The trailing blank ends the command name: "a\nb" becomes "a\_linebr b", not one long
      // command.
      newValue += kept ? "\\n" : "\\_linebr ";
      // Steps over two characters only; for "\note" the rest, "ote", is copied with the next
      // piece.
      p = in + 2;
    }
    newValue += value.mid((uint)p);
    entry.second = newValue;
  }
}

void adjustConfiguration()
{
  const QCString &outputLanguage = Config_getEnum("OUTPUT_LANGUAGE");
  // An unsupported language is only warned about, and the run goes on.
  if (!setTranslator(outputLanguage))
    warn_uncond("Output language %s not supported! Using English instead.\n",
                outputLanguage.data());

  for (const QCString &dir : Config_getList("INCLUDE_PATH"))
    addSearchDir(QFileInfo(dir).absFilePath().data());

  Quorvex::htmlFileExtension = Config_getString("HTML_FILE_EXTENSION");
  // Any one of these four options is enough to require parsing the sources.
  Quorvex::parseSourcesNeeded = Config_getBool("CALL_GRAPH") || Config_getBool("CALLER_GRAPH") ||
                                Config_getBool("REFERENCES_RELATION") ||
                                Config_getBool("REFERENCED_BY_RELATION");
  Quorvex::markdownSupport = Config_getBool("MARKDOWN_SUPPORT");

  for (const QCString &mapping : Config_getList("EXTENSION_MAPPING"))
  {
    int i = mapping.find('=');
    if (i == -1) continue;
    // Both sides are trimmed and lowercased, so " INC = C " maps inc to c.
    QCString ext = mapping.left((uint)i).stripWhiteSpace().lower();
    QCString language = mapping.mid((uint)i + 1).stripWhiteSpace().lower();
    if (updateLanguageMapping(ext, language))
      msg("Adding custom extension mapping: .%s will be treated as language %s\n", ext.data(),
          language.data());
    else
      err("Failed to map file extension '%s' to unsupported language '%s'.\n"
          "Check the EXTENSION_MAPPING setting in the config file.\n",
          ext.data(), language.data());
  }

  for (const QCString &name : Config_getList("EXPAND_AS_DEFINED"))
    Quorvex::expandAsDefinedDict.insert(name.str());

  readAliases();

  int tabSize = Config_getInt("TAB_SIZE");
  // A size of 4 gives four blanks. The test also keeps a negative size from becoming a huge
  // size_t.
  Quorvex::spaces = tabSize > 0 ? QCString(std::string((size_t)tabSize, ' ').c_str()) : QCString();
}
