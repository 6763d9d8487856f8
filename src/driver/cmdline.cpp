// The command line: the one-shot modes (templates, upgrades, layout) and the options of a
// documentation run.

#include "cmdline.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "adjustconfig.h"
#include "config.h"
#include "debug.h"
#include "driverstate.h"
#include "ftextstream.h"
#include "htmlgen.h"
#include "language.h"
#include "latex/latexgen.h"
#include "layout.h"
#include "message.h"
#include "export/perlmodgen.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "rtfman/rtfgen.h"
#include "startup.h"
#include "version.h"

// Turns the command line into either a finished one-shot job or a configuration that is ready for
// a documentation run. readConfiguration walks the option words while getArg moves the index past
// an option's argument: "-gmy.cfg" gives "my.cfg" with the index unchanged, "-g my.cfg" gives the
// same with the index one further. The -w and -e modes end the process from inside that walk,
// whereas -g, -l and -u only set flags that are acted on after it. The Config singleton carries
// the settings between the steps, so it has to be initialised or parsed before its template is
// written.
const char *getArg(int argc, char **argv, int &optind)
{
  const char *s = nullptr;
  if (qstrlen(&argv[optind][2]) > 0)
    s = &argv[optind][2];
  else if (optind + 1 < argc && argv[optind + 1][0] != '-')
    s = argv[++optind];
  return s;
}

void usage(const char *name)
{
  msg("Quorvex version %s\n\n", versionString);
  msg("You can use quorvex in a number of ways:\n\n");
  msg("1) Use quorvex to generate a template configuration file:\n");
  msg("    %s [-s] -g [configName]\n\n", name);
  msg("    If - is used for configName quorvex will write to standard output.\n\n");
  msg("2) Use quorvex to update an old configuration file:\n");
  msg("    %s [-s] -u [configName]\n\n", name);
  msg("3) Use quorvex to generate documentation using an existing ");
  msg("configuration file:\n");
  msg("    %s [configName]\n\n", name);
  msg("    If - is used for configName quorvex will read from standard input.\n\n");
  msg("4) Use quorvex to generate a template file controlling the layout of the\n");
  msg("   generated documentation:\n");
  msg("    %s -l layoutFileName.xml\n\n", name);
  msg("5) Use quorvex to generate a template style sheet file for RTF, HTML or Latex.\n");
  msg("    RTF:        %s -w rtf styleSheetFile\n", name);
  msg("    HTML:       %s -w html headerFile footerFile styleSheetFile [configFile]\n", name);
  msg("    LaTeX:      %s -w latex headerFile footerFile styleSheetFile [configFile]\n\n", name);
  msg("6) Use quorvex to generate an rtf extensions file\n");
  msg("    RTF:   %s -e rtf extensionsFile\n\n", name);
  msg("If -s is specified the comments in the config file will be omitted.\n");
  msg("If configName is omitted `Revororu' will be used as a default.\n\n");
  exit(1);
}

bool openOutputFile(const char *outFile, QFile &f)
{
  // Here f is attached to the stdout stream that is already open, so it gets no name and no backup
  // is made.
  if (qstrcmp(outFile, "-") == 0) return f.open(IO_WriteOnly, stdout);
  if (QFileInfo(outFile).exists())
  {
    // Keep the previous version next to the new one; failures only lose the backup.
    QCString backup = QCString(outFile) + ".bak";
    // Some platforms refuse to rename onto an existing file, so the older backup has to go first.
    // With a.css and a.css.bak present, the old .bak is dropped, a.css takes its name, and a new
    // a.css is opened below.
    remove(backup.data());
    rename(outFile, backup.data());
  }
  f.setName(outFile);
  return f.open(IO_WriteOnly | IO_Translate);
}

void generateConfigFile(const char *configFile, bool shortList, bool updateOnly)
{
  QFile f;
  if (!openOutputFile(configFile, f))
  {
    err("Cannot open file %s for writing\n", configFile);
    exit(1);
  }
  {
    // The inner block destroys the stream before f is closed, so whatever its destructor still
    // writes finds an open file.
    FTextStream t(&f);
    Config::instance()->writeTemplate(t, shortList, updateOnly);
  }
  f.close();
  // The template itself went to standard output; the messages below would end up in the middle of
  // a redirected configuration.
  if (qstrcmp(configFile, "-") == 0) return;
  if (updateOnly)
  {
    msg("\n\nConfiguration file `%s' updated.\n\n", configFile);
    return;
  }
  msg("\n\nConfiguration file `%s' created.\n\n", configFile);
  msg("Now edit the configuration file and enter\n\n");
  // Both spellings are found by readConfiguration without an argument, so the hint leaves the name
  // out; for "my.cfg" it reads "quorvex my.cfg".
  if (qstrcmp(configFile, "Revororu") == 0 || qstrcmp(configFile, "revororu") == 0)
    msg("  quorvex\n\n");
  else
    msg("  quorvex %s\n\n", configFile);
  msg("to generate the documentation for your project\n\n");
}

void dumpConfigAsXML()
{
  QFile f("config.xml");
  // A file that cannot be created is passed over silently, and the caller goes on to its normal
  // exit.
  if (!f.open(IO_WriteOnly)) return;
  FTextStream t(&f);
  Config::instance()->writeXML(t);
}

namespace
{
// Being noreturn matters to the callers: functions that end in this call need no return value, and
// switch cases that lead here need no break.
[[noreturn]] void cleanUpAndExit(int status)
{
  cleanUpQuorvex();
  exit(status);
}

/** Reads configuration file \a name; false, with nothing read, when it cannot be. */
bool readConfigFile(const char *name)
{
  // The reader only complains about a missing file and goes on with defaults; a
  // mode that was given a file must not then write templates as if all were well.
  if (qstrcmp(name, "-") != 0)
  {
    // "-" stands for standard input and has no file to test, so only real names get this far. A
    // directory fails the test as well as a missing file.
    QFileInfo fi(name);
    if (!fi.isFile() || !fi.isReadable()) return false;
  }
  return Config::instance()->parse(name);
}

/** The templates of the -w modes: true when every file could be written. */
using TemplateWriter = void (*)(QFile &);
bool writeTemplateFile(const char *name, TemplateWriter writer)
{
  QFile f;
  if (!openOutputFile(name, f))
  {
    err("Cannot open file %s for writing\n", name);
    return false;
  }
  // The writer gets a file that is already open; f closes it when it goes out of scope.
  writer(f);
  return true;
}

// Needs the configuration to be in place, as it reads OUTPUT_LANGUAGE. An unknown language is only
// a warning, and the templates are still written.
void selectTranslator()
{
  const QCString &lang = Config_getEnum("OUTPUT_LANGUAGE");
  if (!setTranslator(lang))
    warn_uncond("Output language %s not supported! Using English instead.\n", lang.data());
}

// -w html headerFile footerFile styleSheetFile [configFile]
[[noreturn]] void writeHtmlTemplates(int argc, char **argv, int optind)
{
  // optind stands on the word that holds "html", so +1 to +3 are the output files and +4 the
  // configuration. For "-w html h f s my.cfg" argc is 7 and optind is 2: 2 + 4 < 7, and argv[6] is
  // my.cfg. With "-whtml" the index stays on that word and the same offsets hold.
  bool haveConfigArg = optind + 4 < argc;
  if (haveConfigArg || QFileInfo("Revororu").exists())
  {
    const char *cfg = haveConfigArg ? argv[optind + 4] : "Revororu";
    if (!readConfigFile(cfg))
    {
      err("error opening or reading configuration file %s!\n", cfg);
      cleanUpAndExit(1);
    }
    // The order counts: variables are expanded in the text before it is converted to typed values,
    // and check() comes last so that it sees the emptied header and footer options.
    Config::instance()->substituteEnvironmentVars();
    Config::instance()->convertStrToVal();
    // The templates are the built-in ones, not the project's own header and footer.
    Config_getString("HTML_HEADER") = "";
    Config_getString("HTML_FOOTER") = "";
    Config::instance()->check();
  }
  else
  {
    Config::instance()->init();
  }
  // Tested before the first file is opened, so a short command line does not leave a partial set
  // of templates or move existing files to backups.
  if (optind + 3 >= argc)
  {
    err("option \"-w html\" does not have enough arguments\n");
    cleanUpAndExit(1);
  }
  selectTranslator();

  bool ok = true;
  QFile f;
  if (openOutputFile(argv[optind + 1], f))
  {
    // The header writer also takes the style sheet's name, so it does not fit TemplateWriter and
    // the file is opened by hand.
    HtmlGenerator::writeHeaderFile(f, argv[optind + 3]);
    f.close();
  }
  else
  {
    err("Cannot open file %s for writing\n", argv[optind + 1]);
    ok = false;
  }
  // The call stands to the left of &&, so it runs even after an earlier failure: one bad name does
  // not stop the other files, but the exit status is still 1.
  ok = writeTemplateFile(argv[optind + 2], HtmlGenerator::writeFooterFile) && ok;
  ok = writeTemplateFile(argv[optind + 3], HtmlGenerator::writeStyleSheetFile) && ok;
  cleanUpAndExit(ok ? 0 : 1);
}

// -w latex headerFile footerFile styleSheetFile [configFile]
[[noreturn]] void writeLatexTemplates(int argc, char **argv, int optind)
{
  // Unlike the HTML mode, this one reads a configuration only when it is named; a Revororu in the
  // current directory is not picked up.
  if (optind + 4 < argc)
  {
    const char *cfg = argv[optind + 4];
    if (!readConfigFile(cfg))
    {
      err("error opening or reading configuration file %s!\n", cfg);
      cleanUpAndExit(1);
    }
    Config::instance()->substituteEnvironmentVars();
    Config::instance()->convertStrToVal();
    Config_getString("LATEX_HEADER") = "";
    Config::instance()->check();
  }
  else
  {
    Config::instance()->init();
  }
  if (optind + 3 >= argc)
  {
    err("option \"-w latex\" does not have enough arguments\n");
    cleanUpAndExit(1);
  }
  selectTranslator();

  bool ok = writeTemplateFile(argv[optind + 1], LatexGenerator::writeHeaderFile);
  ok = writeTemplateFile(argv[optind + 2], LatexGenerator::writeFooterFile) && ok;
  ok = writeTemplateFile(argv[optind + 3], LatexGenerator::writeStyleSheetFile) && ok;
  cleanUpAndExit(ok ? 0 : 1);
}

[[noreturn]] void writeStyleTemplates(int argc, char **argv, int optind)
{
  // optind is a copy here, so moving it past the format name affects only this function and the
  // two writers it is handed to.
  const char *formatName = getArg(argc, argv, optind);
  if (!formatName)
  {
    err("option -w is missing format specifier rtf, html or latex\n");
    cleanUpAndExit(1);
  }
  if (qstricmp(formatName, "rtf") == 0)
  {
    if (optind + 1 >= argc)
    {
      err("option \"-w rtf\" is missing a style sheet file name\n");
      cleanUpAndExit(1);
    }
    cleanUpAndExit(writeTemplateFile(argv[optind + 1], RTFGenerator::writeStyleSheetFile) ? 0 : 1);
  }
  // Neither writer returns, so the lines below are reached only for a name that matched no format.
  if (qstricmp(formatName, "html") == 0) writeHtmlTemplates(argc, argv, optind);
  if (qstricmp(formatName, "latex") == 0) writeLatexTemplates(argc, argv, optind);
  err("Illegal format specifier %s: should be one of rtf, html, latex, or bst\n", formatName);
  cleanUpAndExit(1);
}

[[noreturn]] void writeExtensionsTemplate(int argc, char **argv, int optind)
{
  const char *formatName = getArg(argc, argv, optind);
  if (!formatName)
  {
    err("option -e is missing format specifier rtf.\n");
    cleanUpAndExit(1);
  }
  if (qstricmp(formatName, "rtf") != 0)
  {
    err("option \"-e\" has invalid format specifier.\n");
    cleanUpAndExit(1);
  }
  if (optind + 1 >= argc)
  {
    err("option \"-e rtf\" is missing an extensions file name\n");
    cleanUpAndExit(1);
  }
  cleanUpAndExit(writeTemplateFile(argv[optind + 1], RTFGenerator::writeExtensionsFile) ? 0 : 1);
}

// A lone "-" is not an option, because it names standard input as the configuration; the option
// loop stops there. The cast is needed since isalpha is undefined for negative char values.
bool startsOption(const char *word)
{
  return word[0] == '-' && (isalpha((unsigned char)word[1]) || word[1] == '?' || word[1] == '-');
}
} // namespace

void readConfiguration(int argc, char **argv)
{
  int optind = 1;
  const char *configName = nullptr;
  const char *layoutName = nullptr;
  bool genConfig = false;
  bool shortList = false;
  bool updateConfig = false;
  bool genLayout = false;

  // The loop ends at the first word that is not an option, so options have to come before the
  // configuration name.
  while (optind < argc && startsOption(argv[optind]))
  {
    switch (argv[optind][1])
    {
    case 'g':
      genConfig = true;
      configName = getArg(argc, argv, optind);
      // getArg refuses any word starting with '-', so "-g -" leaves configName null; the lone dash
      // is recognised here and skipped.
      if (optind + 1 < argc && qstrcmp(argv[optind + 1], "-") == 0)
      {
        configName = "-";
        optind++;
      }
      if (!configName) configName = "Revororu";
      break;
    case 'l':
      genLayout = true;
      layoutName = getArg(argc, argv, optind);
      if (!layoutName) layoutName = "QuorvexLayout.xml";
      break;
    case 'd':
    {
      const char *flag = getArg(argc, argv, optind);
      if (flag) Debug::setFlag(flag);
      break;
    }
    case 's':
      shortList = true;
      break;
    case 'u':
      // Only a flag: the file to update is the ordinary configuration argument, read after the
      // loop.
      updateConfig = true;
      break;
    case 'e':
      // This call and the one for 'w' do not return, so there is no fall-through into the next
      // case.
      writeExtensionsTemplate(argc, argv, optind);
    case 'w':
      writeStyleTemplates(argc, argv, optind);
    case 'm':
      g_dumpSymbolMap = true;
      break;
    case 'x':
      g_dumpConfigAsXML = true;
      break;
    case 'b':
      setvbuf(stdout, nullptr, _IONBF, 0);
      Quorvex::outputToWizard = true;
      break;
    case '-':
      if (qstrcmp(&argv[optind][2], "help") == 0)
      {
        usage(argv[0]);
      }
      else if (qstrcmp(&argv[optind][2], "version") == 0)
      {
        msg("%s\n", versionString);
        cleanUpAndExit(0);
      }
      break; // other long words are left for future options
    case 'h':
    case '?':
      usage(argv[0]);
    default:
      err("Unknown option -%c\n", argv[optind][1]);
      usage(argv[0]);
    }
    optind++;
  }

  // Placed after the loop because the -w modes initialise or parse the configuration themselves.
  // Both the template of -g and the parse below build on this state.
  Config::instance()->init();

  // Tested before the layout flag, so with both -g and -l only the configuration is written.
  if (genConfig)
  {
    if (g_dumpConfigAsXML)
    {
      checkConfiguration();
      generateConfigFile(configName, shortList);
      dumpConfigAsXML();
      cleanUpAndExit(0);
    }
    generateConfigFile(configName, shortList);
    cleanUpAndExit(0);
  }

  if (genLayout)
  {
    // The layout writer reports a file it cannot create.
    cleanUpAndExit(writeDefaultLayoutFile(layoutName) ? 0 : 1);
  }

  QCString configFile;
  if (optind >= argc)
  {
    if (QFileInfo("Revororu").exists())
      configFile = "Revororu";
    else if (QFileInfo("revororu").exists())
      configFile = "revororu";
    else
    {
      err("Revororu not found and no input file specified!\n");
      usage(argv[0]);
    }
  }
  else
  {
    QFileInfo fi(argv[optind]);
    // "-" is accepted although no such file exists; it is passed on as standard input.
    if (fi.exists() || qstrcmp(argv[optind], "-") == 0)
    {
      configFile = argv[optind];
    }
    else
    {
      err("configuration file %s not found!\n", argv[optind]);
      usage(argv[0]);
    }
  }

  if (!Config::instance()->parse(configFile.data()))
  {
    err("could not open or read configuration file %s!\n", configFile.data());
    cleanUpAndExit(1);
  }

  // The old file has been parsed completely by now. That has to come first, since
  // generateConfigFile renames it to .bak before writing the upgraded text under the old name.
  if (updateConfig)
  {
    generateConfigFile(configFile.data(), shortList, true);
    cleanUpAndExit(0);
  }

  setPerlModRevororu(QFileInfo(configFile).absFilePath());
}
