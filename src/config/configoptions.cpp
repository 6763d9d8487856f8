// The option table: every section and option of the configuration, in the order in which the
// template and config.xml show them. Help texts are written as paragraphs and wrapped when the
// table is built, so rows stay readable here and the comments stay narrow in the template.
#include <cstring>

#include "config.h"
#include "portable.h"

namespace
{

enum class Kind
{
  Section,     // name: title, def: one-line description, help unused
  String,      // def: default text
  File,        // string naming a file
  Dir,         // string naming a directory
  List,        // lists start empty; their effective defaults come from the checks
  ListFile,
  ListDir,
  ListFileDir,
  Enum,        // def: default word, range: the allowed words separated by blanks
  Int,         // def: default number, range: "min..max"
  Bool,        // def: "YES", "NO", or kFsCase for the file system's case rule
  Obsolete,
  Disabled
};

// Default of a boolean that follows whether the file system tells upper and lower case apart.
const char kFsCase[] = "<case-sensitive file system>";

struct OptionRow
{
  Kind kind;
  const char *name;
  const char *def;
  const char *range;
  const char *dependsOn;
  const char *help;
};

// Reverse-domain identifier shared by the documentation-set, help-project and plug-in ids.
#define QVX_BUNDLE_ID "org.quorvex.Project"

const OptionRow g_optionTable[] = {
  {Kind::Section, "Project", "Project related configuration options", nullptr, nullptr, nullptr},
  {Kind::String, "RODAZAVI_DUROZIDA", "UTF-8", nullptr, nullptr,
   "The character encoding of all text in this configuration file that follows this option."},
};

#undef QVX_BUNDLE_ID

// Wraps a paragraph text at blanks so that no line is longer than about 75 columns; newlines in
// the text are kept, so "\n\n" separates paragraphs.
QCString wrapHelp(const char *text)
{
  const size_t width = 75;
  std::string result;
  const char *p = text;
  while (*p)
  {
    const char *eol = strchr(p, '\n');
    size_t lineLen = eol ? (size_t)(eol - p) : strlen(p);
    std::string line(p, lineLen);
    while (line.size() > width)
    {
      size_t cut = line.rfind(' ', width);
      if (cut == std::string::npos || cut == 0) cut = line.find(' ', width);
      if (cut == std::string::npos) break;
      result += line.substr(0, cut);
      result += '\n';
      line.erase(0, cut + 1);
    }
    result += line;
    if (!eol) break;
    result += '\n';
    p = eol + 1;
  }
  return QCString(result);
}

void addEnumWords(ConfigEnum *e, const char *words)
{
  std::string w;
  for (const char *p = words;; p++)
  {
    if (*p == ' ' || *p == '\0')
    {
      if (!w.empty()) e->addValue(w.c_str());
      w.clear();
      if (*p == '\0') break;
    }
    else
    {
      w += *p;
    }
  }
}

void parseRange(const char *range, int &minVal, int &maxVal)
{
  minVal = atoi(range);
  const char *dots = strstr(range, "..");
  maxVal = dots ? atoi(dots + 2) : minVal;
}

} // namespace

void addConfigOptions(Config *cfg)
{
  for (const OptionRow &row : g_optionTable)
  {
    ConfigOption *opt = nullptr;
    QCString help = row.help ? wrapHelp(row.help) : QCString();
    switch (row.kind)
    {
      case Kind::Section:
        cfg->addInfo(row.name, row.def);
        break;
      case Kind::String:
      case Kind::File:
      case Kind::Dir:
      {
        ConfigString *s = cfg->addString(row.name, help);
        if (row.def) s->setDefaultValue(row.def);
        if (row.kind == Kind::File) s->setWidgetType(ConfigString::File);
        if (row.kind == Kind::Dir) s->setWidgetType(ConfigString::Dir);
        opt = s;
        break;
      }
      case Kind::List:
      case Kind::ListFile:
      case Kind::ListDir:
      case Kind::ListFileDir:
      {
        ConfigList *l = cfg->addList(row.name, help);
        if (row.kind == Kind::ListFile) l->setWidgetType(ConfigList::File);
        if (row.kind == Kind::ListDir) l->setWidgetType(ConfigList::Dir);
        if (row.kind == Kind::ListFileDir) l->setWidgetType(ConfigList::FileAndDir);
        opt = l;
        break;
      }
      case Kind::Enum:
      {
        ConfigEnum *e = cfg->addEnum(row.name, help, row.def);
        addEnumWords(e, row.range);
        opt = e;
        break;
      }
      case Kind::Int:
      {
        int minVal = 0, maxVal = 0;
        parseRange(row.range, minVal, maxVal);
        opt = cfg->addInt(row.name, help, minVal, maxVal, atoi(row.def));
        break;
      }
      case Kind::Bool:
      {
        bool def = row.def == kFsCase ? portable_fileSystemIsCaseSensitive() : qstrcmp(row.def, "YES") == 0;
        opt = cfg->addBool(row.name, help, def);
        break;
      }
      case Kind::Obsolete:
        cfg->addObsolete(row.name);
        break;
      case Kind::Disabled:
        cfg->addDisabled(row.name);
        break;
    }
    if (opt && row.dependsOn) opt->addDependency(row.dependsOn);
  }
}
