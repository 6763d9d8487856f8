/*
 * Gathers what the output code shares: page references, the current date, keyword replacement in
 * headers and footers, type constraints, and the files behind graphs and included fragments. The
 * functions stand alone and keep nothing between calls but g_timeSource, which setLocalTimeSource
 * swaps and both dateToString and localTimeNow read. substituteKeywords runs its text through a
 * fixed chain of replacements and takes its dates from dateToString.
 */
#include "outpututil.h"

#include <cstdio>

#include "arguments.h"
#include "config.h"
#include "definition.h"
#include "filedef.h"
#include "message.h"
#include "namehelpers.h"
#include "outputlist.h"
#include "portable.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "version.h"

void writePageRef(OutputDocInterface &od, const char *cn, const char *mn)
{
  // The disable calls below would otherwise outlast this function; the pop at the end brings back
  // the caller's selection of generators.
  od.pushGeneratorState();
  od.disable(OutputGenerator::Html);
  od.disable(OutputGenerator::Man);
  if (Config_getBool("PDF_HYPERLINKS")) od.disable(OutputGenerator::Latex);
  if (Config_getBool("RTF_HYPERLINKS")) od.disable(OutputGenerator::RTF);
  od.startPageRef();
  od.docify(theTranslator->trPageAbbreviation());
  od.endPageRef(cn, mn);
  od.popGeneratorState();
}

static std::tm localNow()
{
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // localtime_r fills the caller's own struct, where localtime would hand out a shared static one.
  localtime_r(&now, &tm);
  return tm;
}

// Never null, since setLocalTimeSource puts localNow in place of a null source; the readers call
// it unchecked.
static std::tm (*g_timeSource)() = localNow;

void setLocalTimeSource(std::tm (*source)())
{
  g_timeSource = source ? source : localNow;
}

std::tm localTimeNow()
{
  return g_timeSource();
}

QCString dateToString(bool includeTime)
{
  std::tm tm = g_timeSource();
  int dayOfWeek = tm.tm_wday == 0 ? 7 : tm.tm_wday; // Monday 1 to Sunday 7
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024, month 1.
  return theTranslator->trDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, dayOfWeek,
                                   tm.tm_hour, tm.tm_min, tm.tm_sec, includeTime);
}

QCString substituteKeywords(const QCString &s, const char *title, const char *projName,
                            const char *projNum, const char *projBrief)
{
  return substituteKeywords(s, title, projName, projNum, projBrief, TemplateStepObserver());
}

QCString substituteKeywords(const QCString &s, const char *title, const char *projName,
                            const char *projNum, const char *projBrief,
                            const TemplateStepObserver &observer)
{
  QCString result = s;
  auto step = [&](const char *pattern, const char *value)
  {
    // Works on the result of the steps before, so a keyword inside an inserted title is replaced
    // by its own later step. A pointer the observer returns must stay valid until substitute is
    // done.
    result = substitute(result, pattern, observer ? observer(result, pattern, value) : value);
  };
  if (title) step("$title", title);
  // the longer keyword first, so "$date" never splits "$datetime"
  step("$datetime", dateToString(true));
  step("$date", dateToString(false));
  step("$year", yearToString());
  step("$quorvexversion", versionString);
  step("$projectname", projName);
  step("$projectnumber", projNum);
  step("$projectbrief", projBrief);
  step("$projectlogo", stripPath(Config_getString("PROJECT_LOGO")));
  return result;
}

void writeTypeConstraints(OutputList &ol, Definition *d, ArgumentList *al)
{
  if (al == nullptr) return;
  ol.startConstraintList(theTranslator->trTypeConstraints());
  for (const auto &a : *al)
  {
    ol.startConstraintParam();
    ol.parseText(a->name);
    ol.endConstraintParam();
    ol.startConstraintType();
    linkifyText(TextGeneratorOLImpl(ol), d, nullptr, nullptr, a->type, false, true, false, 0);
    ol.endConstraintType();
    ol.startConstraintDocs();
    ol.generateDoc(d->docFile(), d->docLine(), d, nullptr, a->docs, true, false, nullptr, false,
                   false);
    ol.endConstraintDocs();
  }
  ol.endConstraintList();
}

QCString graphFileBaseName(const char *prefix, const QCString &fileName)
{
  QCString baseName = fileName;
  int i = baseName.findRev('/');
  // For "a/b.dot" i is 1 and the length 7, so the last 5 characters, "b.dot", remain.
  if (i != -1) baseName = baseName.right(baseName.length() - (uint)i - 1);
  // only the last extension: "net.v1.dot" and "net.v2.dot" must not share one picture
  int dot = baseName.findRev('.');
  if (dot != -1) baseName = baseName.left((uint)dot);
  return QCString(prefix) + baseName;
}

void writeInlineGraphSource(const QCString &fileName, const char *head, const QCString &text,
                            const char *tail)
{
  // Binary mode keeps line ends as they are in the text on every platform.
  FILE *f = portable_fopen(fileName, "wb");
  if (f == nullptr)
  {
    err("Could not open file %s for writing\n", fileName.data());
    return;
  }
  fputs(head, f);
  fwrite(text.data(), 1, text.length(), f);
  fputs(tail, f);
  fclose(f);
}

std::unique_ptr<FileDef> includedFileDef(const QCString &name)
{
  int i = name.findRev('/');
  // "inc/a.h" has its slash at 3: the directory is the first 4 characters, "inc/", and the file
  // the last 3, "a.h".
  QCString dir = i == -1 ? QCString() : name.left((uint)i + 1);
  QCString file = i == -1 ? name : name.right(name.length() - (uint)i - 1);
  return std::make_unique<FileDef>(dir, file);
}
