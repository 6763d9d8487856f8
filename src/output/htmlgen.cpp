// Set-up of the HTML output: the output directory, the templates, and the style sheets,
// scripts and images every page relies on.

#include "htmlgen.h"

#include <cstdio>
#include <cstdlib>

#include "config.h"
#include "filenames.h"
#include "ftextstream.h"
#include "htmlimages.h"
#include "image.h"
#include "indexlist.h"
#include "inputfile.h"
#include "message.h"
#include "qdir.h"
#include "qfile.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "textescape.h"
#include "version.h"

/** Writes \a text to \a fileName; a file that cannot be written is reported and skipped. */
static void writeResourceFile(const QCString &fileName, const QCString &text)
{
  QFile f(fileName);
  if (!f.open(IO_WriteOnly))
  {
    err("Cannot open file %s for writing\n", fileName.data());
    return;
  }
  FTextStream t(&f);
  t << text;
}

HtmlGenerator::HtmlGenerator()
{
  dir = Config_getString("HTML_OUTPUT");
}

void HtmlGenerator::init()
{
  QCString dname = Config_getString("HTML_OUTPUT");
  QDir d(dname);
  if (!d.exists() && !QDir(".").mkdir(dname))
  {
    err("Could not create output directory %s\n", dname.data());
    exit(1);
  }

  QCString header = Config_getString("HTML_HEADER");
  g_header = header.isEmpty() ? builtInHtmlHeader() : fileToString(header);
  QCString footer = Config_getString("HTML_FOOTER");
  g_footer = footer.isEmpty() ? builtInHtmlFooter() : fileToString(footer);
  if (Config_getBool("USE_MATHJAX") && !Config_getString("MATHJAX_CODEFILE").isEmpty())
    g_mathjax_code = fileToString(Config_getString("MATHJAX_CODEFILE"));

  createSubDirs(d);

  QCString tabsName = dname + "/tabs.css";
  QFile tabs(tabsName);
  if (tabs.open(IO_WriteOnly))
  {
    FTextStream t(&tabs);
    t << replaceColorMarkers(htmlResource("html/tabs.css"));
  }
  else
  {
    fprintf(stderr, "Warning: Cannot open file %s for writing\n", tabsName.data());
  }

  QCString jquery = htmlResource("html/lib/jquery.min.js");
  if (Config_getBool("GENERATE_TREEVIEW"))
  {
    jquery += htmlResource("html/lib/jquery-ui.min.js");
    jquery += htmlResource("html/lib/jquery.scrollTo.min.js");
  }
  writeResourceFile(dname + "/jquery.js", jquery);
  if (Config_getBool("INTERACTIVE_SVG"))
    writeResourceFile(dname + "/svgpan.js", htmlResource("html/svgpan.js"));
  writeResourceFile(dname + "/dynsections.js", htmlResource("html/dynsections.js"));
}

void HtmlGenerator::writeTabData()
{
  QCString dname = Config_getString("HTML_OUTPUT");
  if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("tabs.css");
  writeColoredImgData(dname, coloredTabData());

  // a fixed dark shading under member prototypes, whatever the colour style
  static const uchar shadingGrey[6] = {5, 5, 5, 5, 5, 5};
  static const uchar shadingAlpha[6] = {80, 60, 40, 20, 10, 0};
  ColoredImage img(1, 6, shadingGrey, shadingAlpha, 0, 0, 100);
  img.save(dname + "/nav_g.png");
}

static void writeImgData(const char *dir, const img_data_item *data)
{
  for (const img_data_item *item = data; item->name; item++)
  {
    QCString fileName = QCString(dir) + "/" + item->name;
    QFile f(fileName);
    if (f.open(IO_WriteOnly))
      f.writeBlock((const char *)item->content, item->len);
    else
      fprintf(stderr, "Warning: Cannot open file %s for writing\n", item->name);
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(QCString("/search/") + item->name);
  }
}

void HtmlGenerator::writeSearchData(const char *dir)
{
  static bool serverBasedSearch = Config_getBool("SERVER_BASED_SEARCH");
  writeImgData(dir, serverBasedSearch ? searchServerData() : searchClientData());

  QCString css = replaceColorMarkers(htmlResource("html/search/search.css"));
  css = substitute(css, "$quorvexversion", versionString);
  if (Config_getBool("DISABLE_INDEX"))
    css = substitute(css, "margin-top: 8px;", "margin-top: 0px;");
  writeResourceFile(Config_getString("HTML_OUTPUT") + "/search/search.css", css);
  if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("search/search.css");
}

/** The default style sheet as written: version and colours filled in. */
static QCString defaultStyleSheet()
{
  return replaceColorMarkers(
      substitute(htmlResource("html/quorvex.css"), "$quorvexversion", versionString));
}

void HtmlGenerator::writeStyleSheetFile(QFile &file)
{
  FTextStream t(&file);
  t << defaultStyleSheet();
}

void HtmlGenerator::writeStyleInfo(int part)
{
  if (part != 0) return;
  QCString cssName = Config_getString("HTML_STYLESHEET");
  if (cssName.isEmpty())
  {
    startPlainFile("quorvex.css");
    t << defaultStyleSheet();
    endPlainFile();
    if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile("quorvex.css");
  }
  else
  {
    QFileInfo cssfi(cssName);
    if (!cssfi.exists() || !cssfi.isFile() || !cssfi.isReadable())
    {
      err("style sheet %s does not exist or is not readable!", cssName.data());
    }
    else
    {
      QCString text = fileToString(cssName);
      startPlainFile(cssfi.fileName());
      t << text;
      endPlainFile();
    }
    if (Quorvex::indexList) Quorvex::indexList->addStyleSheetFile(cssfi.fileName());
  }
  static QCString extraCss = Config_getString("HTML_EXTRA_STYLESHEET");
  if (!extraCss.isEmpty())
  {
    QFileInfo fi(extraCss);
    if (fi.exists() && Quorvex::indexList) Quorvex::indexList->addStyleSheetFile(fi.fileName());
  }
}
