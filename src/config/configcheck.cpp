// Environment substitution, conversion of the texts read into values, and the
// consistency checks that run once a configuration file has been read.

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "config.h"
#include "configutil.h"
#include "portable.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "qregexp.h"

namespace
{

// Brings the options from the texts that were read to usable values in three steps:
// substituteEnvironmentVars() expands $(NAME) references, convertStrToVal() turns the texts of
// numbers and booleans into values, and check() fills in defaults and settles options that
// conflict. The expansion has to come before the conversion, because a number may itself be
// written as $(NAME), and check() comes last because it reads the converted values. check() works
// on references to the stored values, so what it assigns is what later readers of an option get. A
// bad value leads to a message and often to a default, while a missing header or footer file ends
// the program.
const char *qs(const QCString &s)
{
  return s.isNull() ? "" : s.data();
}

/** Where the configuration set option \a name, as " at line N, file F" for a warning about its
 *  value; empty when no file set it. */
QCString optionPlace(const char *name)
{
  const ConfigOption *opt = Config::instance()->get(name);
  // A name that get() does not find is treated like an option without an origin, so a caller can
  // put the result into its message without a test of its own.
  if (opt == nullptr || opt->originLine() <= 0) return QCString("");
  return QCString().sprintf(" at line %d, file %s", opt->originLine(), qs(opt->originFile()));
}

/** True for an image format the graph tool can write: png, jpg, gif or svg, optionally with a
 *  renderer and a formatter (png:cairo, png:cairo:gd). Those are plain names, since the value
 *  ends up on the graph tool's command line. */
bool isDotImageFormat(const QCString &value)
{
  std::string v = value.str();
  size_t colon = v.find(':');
  // Without a colon the position is npos and substr takes the whole text, so plain "png" is
  // compared as it is and skips the loop below.
  std::string format = v.substr(0, colon);
  if (format != "png" && format != "jpg" && format != "gif" && format != "svg") return false;
  // Counts the pieces after the format: "png:cairo:gd" has two and passes, "png:a:b:c" is refused
  // at the third.
  int parts = 0;
  while (colon != std::string::npos)
  {
    size_t next = v.find(':', colon + 1);
    // With no further colon the length is npos and the piece runs to the end. In png:cairo:gd the
    // colons are at 3 and 9, so the first piece has 9 - 3 - 1 = 5 characters, cairo.
    std::string part = v.substr(colon + 1, next == std::string::npos ? next : next - colon - 1);
    // An empty piece, as in "png:" or "png::gd", is refused before it is counted.
    if (part.empty() || ++parts > 2) return false;
    for (char c : part)
    {
      // The cast is needed because isalnum is undefined for negative values other than EOF, which
      // a plain char can hold for bytes above 127.
      if (!isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    colon = next;
  }
  return true;
}

// \a active holds the variables whose values are being expanded right now.
void substEnvVarsInString(QCString &s, std::vector<QCString> &active)
{
  if (s.isEmpty()) return;
  // The name needs at least one character, so "$()" stays in the text as it is.
  static const QRegExp re("\\$\\([a-z_A-Z0-9.\\-]+\\)");
  // names such as ProgramFiles(x86)
  static const QRegExp reNested("\\$\\([a-z_A-Z0-9.\\-]+\\([a-z_A-Z0-9.\\-]+\\)\\)");
  int p = 0;
  int i = -1;
  int l = 0;
  // Each round starts searching at p, behind the reference handled last. The test for an empty
  // text covers a value that leaves nothing of s.
  while (!s.isEmpty() && ((i = re.match(s, p, &l)) != -1 || (i = reNested.match(s, p, &l)) != -1))
  {
    // For "$(HOME)" the match is 7 long; skipping "$(" and leaving off ")" gives the 4 characters
    // HOME.
    QCString name = s.mid((uint)i + 2, (uint)l - 3);
    bool expanding = false;
    for (const QCString &a : active)
    {
      if (a == name) expanding = true;
    }
    // With A set to $(B) and B set to $(A)x, expanding $(A) meets A again inside B and ends with
    // the text $(A)x instead of recursing for ever.
    if (expanding) // leave the inner reference as written
    {
      // Without this step the same reference would be found again and the loop would not end.
      p = i + l;
      continue;
    }
    QCString value = portable_getenv(name);
    // The name is listed only while its own value is being expanded, so a text such as $(X)/$(X)
    // still gets both references replaced.
    active.push_back(name);
    substEnvVarsInString(value, active);
    active.pop_back();
    // In "a/$(X)/b" the match is at 2 with length 4; with X set to q this keeps "a/" and the last
    // 8 - 2 - 4 = 2 characters, giving "a/q/b".
    s = s.left((uint)i) + value + s.right(s.length() - (uint)i - (uint)l);
    // In that example p becomes 3, just after q. The value has been expanded by the inner call,
    // and a reference left standing in it must not be tried here, since the name is no longer on
    // the active list.
    p = i + (int)value.length();
  }
  s = s.stripWhiteSpace();
}

// Starts a whole text with an empty list, as no variable is being expanded yet.
void substEnvVarsInStringOf(QCString &s)
{
  std::vector<QCString> active;
  substEnvVarsInString(s, active);
}

bool isBlank(char c)
{
  return c == ' ' || c == '\t';
}

// An empty name means the option is not set and passes. fmt must hold exactly one %s, which
// receives the file name.
void checkFileExists(const QCString &file, const char *fmt)
{
  if (!file.isEmpty() && !QFileInfo(file).exists())
  {
    config_err(fmt, qs(file));
    // Ends the whole program with status 1, whereas the other checks report and go on.
    exit(1);
  }
}

// The absolute directory of \a file, with a final "/".
QCString dirWithSlash(const QFileInfo &file)
{
  // The result is absolute even when the option held a relative path. The test for an empty text
  // keeps at() from being called without a character to return.
  QCString dir = file.dirPath(true);
  if (dir.isEmpty() || dir.at(dir.length() - 1) != '/') dir += "/";
  return dir;
}

QCString currentDir()
{
  return QDir::currentDirPath();
}

} // namespace

void substEnvVarsInString(QCString &s)
{
  substEnvVarsInStringOf(s);
}

// Expands each element and splits those that held no blank before: with SRC set to a b "c d", the
// element $(SRC) becomes the three elements a, b and c d. When the expansion is empty, such an
// element disappears, while one that held a blank stays as an empty element.
void substEnvVarsInStrList(QStrList &l)
{
  // Built apart from l, because one element can become several while l is still being walked.
  QStrList out;
  for (const QCString &elem : l)
  {
    QCString result = elem;
    // only elements read from quotes hold a blank; those stay one element
    bool wasQuoted = result.find(' ') != -1 || result.find('\t') != -1;
    // Must follow the look for blanks above: blanks that come from a variable's value have to
    // split the element, not protect it.
    substEnvVarsInString(result);
    if (wasQuoted)
    {
      out.push_back(result);
      continue;
    }
    const char *s = qs(result);
    int len = (int)result.length();
    int p = 0;
    while (p < len)
    {
      while (p < len && isBlank(s[p]))
        p++;
      if (p >= len) break;
      if (s[p] == '"')
      {
        // start lies behind the opening quote, so the quotes are not part of the element and ""
        // gives an empty one.
        int start = ++p;
        while (p < len && s[p] != '"')
        {
          // A quote after a backslash must not end the element. The length test keeps a backslash
          // at the very end from moving p past len.
          if (s[p] == '\\' && p + 1 < len) p++; // the backslash stays, the next char is kept
          p++;
        }
        out.push_back(result.mid((uint)start, (uint)(p - start)));
        // A quote that is not closed takes the rest of the text; p is then already at len.
        if (p < len) p++; // closing quote
      }
      else
      {
        int start = p;
        // A quote also ends a word, so a value of x"y z" gives x and y z as two elements.
        while (p < len && !isBlank(s[p]) && s[p] != '"')
          p++;
        out.push_back(result.mid((uint)start, (uint)(p - start)));
      }
    }
  }
  l = std::move(out);
}

// Rewrites the paths in place with "/" as separator and gives an existing directory its absolute
// path with a final "/". A path that names a file or nothing at all keeps its text apart from the
// separators.
void cleanUpPaths(QStrList &l)
{
  for (QCString &path : l)
  {
    // The tests on the first and last character below need at least one character.
    if (path.isEmpty()) continue;
    for (uint i = 0; i < path.length(); i++)
    {
      if (path.at(i) == '\\') path.at(i) = '/';
    }
    uint len = path.length();
    bool isAbs = path.at(0) == '/' || (len >= 3 && path.at(1) == ':');
    // Such a path already has its final form, so the file system is not asked and the directory
    // need not exist.
    if (isAbs && path.at(len - 1) == '/') continue;
    QFileInfo fi(path);
    if (fi.exists() && fi.isDir())
    {
      path = fi.absFilePath();
      if (path.at(path.length() - 1) != '/') path += "/";
    }
  }
}

// The number of elements may change here, since a variable's value can hold several.
void ConfigList::substEnvVars()
{
  substEnvVarsInStrList(m_value);
}
void ConfigEnum::substEnvVars()
{
  substEnvVarsInString(m_value);
}
void ConfigString::substEnvVars()
{
  substEnvVarsInString(m_value);
}
// Expands the text, not m_value; convertStrToVal() reads that text afterwards.
void ConfigInt::substEnvVars()
{
  substEnvVarsInString(m_valueString);
}
void ConfigBool::substEnvVars()
{
  substEnvVarsInString(m_valueString);
}

// An empty text keeps the value already held, and so does one that is no number or out of range:
// with a range of 1 to 16, "17" gives a warning and changes nothing.
void ConfigInt::convertStrToVal()
{
  if (m_valueString.isEmpty()) return;
  bool ok = false;
  int val = m_valueString.toInt(&ok);
  // ok is tested first, since val has no meaning after a failed conversion.
  if (!ok || val < m_minVal || val > m_maxVal)
  {
    config_warn("Warning: argument `%s' for option %s is not a valid number in the range "
                "[%d..%d]!\nUsing the default: %d!\n",
                qs(m_valueString), qs(m_name), m_minVal, m_maxVal, m_value);
    return;
  }
  m_value = val;
}

// Letter case and blanks at the ends do not matter, so " Yes " is true. val is a copy, so the
// warning shows the text as it was written.
void ConfigBool::convertStrToVal()
{
  QCString val = m_valueString.stripWhiteSpace().lower();
  if (val.isEmpty()) return;
  if (val == "yes" || val == "true" || val == "1" || val == "all")
  {
    m_value = true;
  }
  else if (val == "no" || val == "false" || val == "0" || val == "none")
  {
    m_value = false;
  }
  else
  {
    config_warn("Warning: argument `%s' for option %s is not a valid boolean value\n"
                "Using the default: %s!\n",
                qs(m_valueString), qs(m_name), m_value ? "YES" : "NO");
  }
}

void Config::substituteEnvironmentVars()
{
  for (const auto &opt : m_options)
    opt->substEnvVars();
}

// Needs substituteEnvironmentVars() to have run, otherwise a number written as $(N) would be
// refused.
void Config::convertStrToVal()
{
  for (const auto &opt : m_options)
    opt->convertStrToVal();
}

void Config::check()
{
  QCString &warnFormat = Config_getString("WARN_FORMAT");
  // Only the test uses the stripped copy; a format with text keeps the blanks at its ends.
  if (warnFormat.stripWhiteSpace().isEmpty())
  {
    warnFormat = "$file:$line $text";
  }
  else
  {
    // A missing tag is only reported, and the format is used as written.
    if (warnFormat.find("$file") == -1)
      config_err("Warning: warning format does not contain a $file tag!\n");
    if (warnFormat.find("$line") == -1)
      config_err("Warning: warning format does not contain a $line tag!\n");
    if (warnFormat.find("$text") == -1)
      config_err("Warning: warning format does not contain a $text tag!\n");
  }

  QCString &manExtension = Config_getString("MAN_EXTENSION");
  if (manExtension.isEmpty()) manExtension = ".3";

  QCString &paperType = Config_getEnum("PAPER_TYPE");
  // Lower case comes first, so that "A4" is accepted below and stored as "a4".
  paperType = paperType.lower().stripWhiteSpace();
  if (paperType.isEmpty()) paperType = "a4";
  if (paperType != "a4" && paperType != "a4wide" && paperType != "letter" && paperType != "legal" &&
      paperType != "executive")
  {
    config_err("Error: Unknown page type specified\n");
  }

  QCString &outputLanguage = Config_getEnum("OUTPUT_LANGUAGE");
  outputLanguage = outputLanguage.stripWhiteSpace();
  if (outputLanguage.isEmpty()) outputLanguage = "English";

  QCString &htmlFileExtension = Config_getString("HTML_FILE_EXTENSION");
  htmlFileExtension = htmlFileExtension.stripWhiteSpace();
  if (htmlFileExtension.isEmpty()) htmlFileExtension = ".html";

  QStrList &stripFromPath = Config_getList("STRIP_FROM_PATH");
  if (stripFromPath.empty())
  {
    QCString cwd = currentDir();
    // Gives the directory the same form as cleanUpPaths() gives to the listed ones.
    if (cwd.isEmpty() || cwd.at(cwd.length() - 1) != '/') cwd += "/";
    stripFromPath.push_back(cwd);
  }
  else
  {
    cleanUpPaths(stripFromPath);
  }
  cleanUpPaths(Config_getList("STRIP_FROM_INC_PATH"));

  checkFileExists(Config_getString("HTML_HEADER"),
                  "Error: tag HTML_HEADER: header file `%s' does not exist\n");
  checkFileExists(Config_getString("HTML_FOOTER"),
                  "Error: tag HTML_FOOTER: footer file `%s' does not exist\n");
  // The file is tested only when MathJax is in use, because a missing one ends the program.
  if (Config_getBool("USE_MATHJAX"))
  {
    checkFileExists(Config_getString("MATHJAX_CODEFILE"),
                    "Error: tag MATHJAX_CODEFILE file `%s' does not exist\n");
  }
  checkFileExists(Config_getString("LATEX_HEADER"),
                  "Error: tag LATEX_HEADER: header file `%s' does not exist\n");

  for (const QCString &path : Config_getList("INCLUDE_PATH"))
  {
    if (!QFileInfo(path).exists())
      config_err("Warning: tag INCLUDE_PATH: include path `%s' does not exist\n", qs(path));
  }

  // re1 accepts name=value with blanks before the equals sign; re2 accepts a count in braces, as
  // in note{2}=value.
  static const QRegExp re1("^[a-z_A-Z][a-z_A-Z0-9]*[ \t]*=");
  static const QRegExp re2("^[a-z_A-Z][a-z_A-Z0-9]*{[0-9]*}[ \t]*=");
  for (const QCString &alias : Config_getList("ALIASES"))
  {
    QCString s = alias.stripWhiteSpace();
    // match() gives a position, so anything but 0, a later match included, means that the alias
    // does not start in one of the two forms.
    if (s.isEmpty() || (re1.match(s) != 0 && re2.match(s) != 0))
    {
      config_err("Error: Illegal alias format `%s'. Use \"name=value\" or \"name(n)=value\", "
                 "where n is the number of arguments\n",
                 qs(s));
    }
  }

  // These are references, so setting one to false below changes the option itself.
  bool &generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  bool &generateHtmlHelp = Config_getBool("GENERATE_HTMLHELP");
  if (generateTreeView && generateHtmlHelp)
  {
    config_err("Error: When enabling GENERATE_HTMLHELP the tree view (GENERATE_TREEVIEW) should "
               "be disabled. I'll do it for you.\n");
    generateTreeView = false;
  }
  bool &searchEngine = Config_getBool("SEARCHENGINE");
  if (searchEngine && generateHtmlHelp)
  {
    config_err("Error: When enabling GENERATE_HTMLHELP the search engine (SEARCHENGINE) should "
               "be disabled. I'll do it for you.\n");
    searchEngine = false;
  }
  bool &separateMemberPages = Config_getBool("SEPARATE_MEMBER_PAGES");
  if (separateMemberPages && Config_getBool("INLINE_GROUPED_CLASSES"))
  {
    config_err("Error: When enabling INLINE_GROUPED_CLASSES the SEPARATE_MEMBER_PAGES option "
               "should be disabled. I'll do it for you.\n");
    separateMemberPages = false;
  }

  QCString &dotImageFormat = Config_getEnum("DOT_IMAGE_FORMAT");
  dotImageFormat = dotImageFormat.stripWhiteSpace();
  if (dotImageFormat.isEmpty())
  {
    dotImageFormat = "png";
  }
  else if (!isDotImageFormat(dotImageFormat))
  {
    // a format the graph tool does not know would fail every graph and leave the pages
    // pointing at images that were never made
    config_warn("Warning: argument `%s' for option DOT_IMAGE_FORMAT%s is not a supported image "
                "format (png, jpg, gif or svg, optionally followed by :renderer)\n"
                "Using the default: png!\n",
                qs(dotImageFormat), qs(optionPlace("DOT_IMAGE_FORMAT")));
    dotImageFormat = "png";
  }

  const QCString &dotFontName = Config_getString("DOT_FONTNAME");
  if (dotFontName == "FreeSans" || dotFontName == "FreeSans.ttf")
  {
    config_err("Warning: quorvex no longer ships with the FreeSans font.\n"
               "You may want to clear or change DOT_FONTPATH.\n"
               "Otherwise you run the risk that the wrong font is being used for dot generated "
               "graphs.\n");
  }

  QCString &dotPath = Config_getString("DOT_PATH");
  if (!dotPath.isEmpty())
  {
    // The option may name the tool or its directory: /opt/gv/bin/dot and /opt/gv/bin both become
    // /opt/gv/bin/ when the file dot is there and commands have no extension.
    QFileInfo fi(dotPath);
    QFileInfo dp(dotPath + "/dot" + portable_commandExtension());
    if (fi.exists() && fi.isFile())
    {
      dotPath = dirWithSlash(fi);
    }
    else if (dp.exists() && dp.isFile())
    {
      dotPath = dirWithSlash(dp);
    }
    else
    {
      // Has to be printed before the next line clears the path it names.
      config_err("Warning: the dot tool could not be found at %s\n", qs(dotPath));
      dotPath = "";
    }
  }

  QCString &mscgenPath = Config_getString("MSCGEN_PATH");
  if (!mscgenPath.isEmpty())
  {
    // Only a directory is accepted here: the tool's name is added to whatever the option holds.
    QFileInfo dp(mscgenPath + "/mscgen" + portable_commandExtension());
    if (dp.exists() && dp.isFile())
    {
      mscgenPath = dirWithSlash(dp);
    }
    else
    {
      config_err("Warning: the mscgen tool could not be found at %s\n", qs(mscgenPath));
      mscgenPath = "";
    }
  }

  QStrList &inputSources = Config_getList("INPUT");
  if (inputSources.empty())
  {
    inputSources.push_back(currentDir());
  }
  else
  {
    // One place is known for the option as a whole, so every missing source is reported with the
    // same line.
    const ConfigOption *input = Config::instance()->get("INPUT");
    for (const QCString &s : inputSources)
    {
      if (QFileInfo(s).exists()) continue;
      if (input && input->originLine() > 0)
        config_err("Warning: tag INPUT: input source `%s' does not exist (line %d, file %s)\n",
                   qs(s), input->originLine(), qs(input->originFile()));
      else
        config_err("Warning: tag INPUT: input source `%s' does not exist\n", qs(s));
    }
  }

  QStrList &filePatterns = Config_getList("FILE_PATTERNS");
  if (filePatterns.empty())
  {
    static const char *const patterns[] = {
        "*.c",   "*.cc",  "*.cxx",  "*.cpp",  "*.c++", "*.java", "*.ii",      "*.ixx", "*.ipp",
        "*.i++", "*.inl", "*.h",    "*.hh",   "*.hxx", "*.hpp",  "*.h++",     "*.idl", "*.odl",
        "*.cs",  "*.php", "*.php3", "*.inc",  "*.m",   "*.mm",   "*.qvx",     "*.py",  "*.f90",
        "*.f",   "*.for", "*.vhd",  "*.vhdl", "*.tcl", "*.md",   "*.markdown"};
    static const char *const upperPatterns[] = {
        "*.C",   "*.CC", "*.C++", "*.II",   "*.I++", "*.H",  "*.HH",
        "*.H++", "*.CS", "*.PHP", "*.PHP3", "*.M",   "*.MM", "*.PY",
        "*.F90", "*.F",  "*.VHD", "*.VHDL", "*.TCL", "*.MD", "*.MARKDOWN"};
    for (const char *p : patterns)
      filePatterns.push_back(p);
    // The upper-case forms matter only where x.C and x.c are different names.
    if (portable_fileSystemIsCaseSensitive())
    {
      for (const char *p : upperPatterns)
        filePatterns.push_back(p);
    }
  }

  QStrList &examplePatterns = Config_getList("EXAMPLE_PATTERNS");
  if (examplePatterns.empty()) examplePatterns.push_back("*");

  // A tag file counts as output too, so naming one is enough to avoid the warning.
  if (!Config_getBool("GENERATE_HTML") && !Config_getBool("GENERATE_LATEX") &&
      !Config_getBool("GENERATE_MAN") && !Config_getBool("GENERATE_RTF") &&
      !Config_getBool("GENERATE_XML") && !Config_getBool("GENERATE_PERLMOD") &&
      !Config_getBool("GENERATE_DOCBOOK") && !Config_getBool("GENERATE_AUTOGEN_DEF") &&
      Config_getString("GENERATE_TAGFILE").isEmpty())
  {
    config_err("Warning: No output formats selected! Set at least one of the main GENERATE_* "
               "options to YES.\n");
  }

  if (generateHtmlHelp && !Config_getBool("GENERATE_HTML"))
  {
    config_err("Warning: GENERATE_HTMLHELP=YES requires GENERATE_HTML=YES.\n");
  }

  if (Config_getBool("GENERATE_QHP"))
  {
    static const char *const defaultNamespace = "org.quorvex.Project.doc";
    QCString &qhpNamespace = Config_getString("QHP_NAMESPACE");
    if (qhpNamespace.isEmpty())
    {
      config_err("Error: GENERATE_QHP=YES requires QHP_NAMESPACE to be set. Using '%s' as "
                 "default!.\n",
                 defaultNamespace);
      qhpNamespace = defaultNamespace;
    }
    QCString &qhpVirtualFolder = Config_getString("QHP_VIRTUAL_FOLDER");
    if (qhpVirtualFolder.isEmpty())
    {
      config_err("Error: GENERATE_QHP=YES requires QHP_VIRTUAL_FOLDER to be set. Using 'doc' as "
                 "default!\n");
      qhpVirtualFolder = "doc";
    }
  }

  bool &inlineInfo = Config_getBool("INLINE_INFO");
  if (Config_getBool("OPTIMIZE_OUTPUT_JAVA") && inlineInfo)
  {
    inlineInfo = false; // Java has no inline
  }

  int &depth = Config_getInt("MAX_DOT_GRAPH_DEPTH");
  // Zero stands for no limit in the option; 1000, the top of its range, takes its place.
  if (depth == 0) depth = 1000;

  // The hue is an angle, so 360 wraps to 0 and 400 to 40, while a negative value becomes 0.
  int &hue = Config_getInt("HTML_COLORSTYLE_HUE");
  if (hue < 0)
    hue = 0;
  else if (hue >= 360)
    hue = hue % 360;

  // Saturation does not wrap like the hue but stops at its ends: 300 becomes 255.
  int &sat = Config_getInt("HTML_COLORSTYLE_SAT");
  if (sat < 0)
    sat = 0;
  else if (sat > 255)
    sat = 255;

  int &gamma = Config_getInt("HTML_COLORSTYLE_GAMMA");
  if (gamma < 40)
    gamma = 40;
  else if (gamma > 240)
    gamma = 240;

  // Letter case counts here, so "svg" is refused and replaced by HTML-CSS. An empty value is left
  // alone.
  QCString &mathJaxFormat = Config_getEnum("MATHJAX_FORMAT");
  if (!mathJaxFormat.isEmpty() && mathJaxFormat != "HTML-CSS" && mathJaxFormat != "NativeMML" &&
      mathJaxFormat != "SVG")
  {
    // The text from optionPlace() is a temporary that lives until the end of this call, so the
    // pointer qs() takes from it is still valid while the message is printed.
    config_warn("Warning: argument `%s' for option MATHJAX_FORMAT%s is not supported: should "
                "be one of HTML-CSS, NativeMML, or SVG\nUsing the default: HTML-CSS!\n",
                qs(mathJaxFormat), qs(optionPlace("MATHJAX_FORMAT")));
    mathJaxFormat = "HTML-CSS";
  }

  QStrList &abbreviateBrief = Config_getList("ABBREVIATE_BRIEF");
  if (abbreviateBrief.empty())
  {
    static const char *const words[] = {"The $name class",
                                        "The $name widget",
                                        "The $name file",
                                        "is",
                                        "provides",
                                        "specifies",
                                        "contains",
                                        "represents",
                                        "a",
                                        "an",
                                        "the"};
    for (const char *w : words)
      abbreviateBrief.push_back(w);
  }

  if (Config_getBool("OPTIMIZE_OUTPUT_VHDL"))
  {
    bool &inlineInheritedMemb = Config_getBool("INLINE_INHERITED_MEMB");
    bool &inheritDocs = Config_getBool("INHERIT_DOCS");
    bool &hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
    bool &extractPrivate = Config_getBool("EXTRACT_PRIVATE");
    bool &enablePreprocessing = Config_getBool("ENABLE_PREPROCESSING");
    bool &extractPackage = Config_getBool("EXTRACT_PACKAGE");
    if (inlineInheritedMemb || inheritDocs || !hideScopeNames || !extractPrivate || !extractPackage)
    {
      // Reads the old values, so it must come before the assignments below. Settings that already
      // fit add an empty string to the message.
      config_err("Warning: enabling OPTIMIZE_OUTPUT_VHDL assumes the following settings:\n"
                 "%s%s%s%s%s%s",
                 inlineInheritedMemb ? "  INLINE_INHERITED_MEMB  = NO (was YES)\n" : "",
                 inheritDocs ? "  INHERIT_DOCS           = NO (was YES)\n" : "",
                 !hideScopeNames ? "  HIDE_SCOPE_NAMES       = YES (was NO)\n" : "",
                 !extractPrivate ? "  EXTRACT_PRIVATE        = YES (was NO)\n" : "",
                 enablePreprocessing ? "  ENABLE_PREPROCESSING   = NO (was YES)\n" : "",
                 !extractPackage ? "  EXTRACT_PACKAGE        = YES (was NO)\n" : "");
      inlineInheritedMemb = false;
      inheritDocs = false;
      hideScopeNames = true;
      extractPrivate = true;
      enablePreprocessing = false;
      extractPackage = true;
    }
  }
}
