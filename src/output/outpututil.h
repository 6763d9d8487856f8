#ifndef OUTPUTUTIL_H
#define OUTPUTUTIL_H

#include <functional>
#include <ctime>
#include <memory>

#include "qcstring.h"

class OutputDocInterface;
class OutputList;
class Definition;
class ArgumentList;
class FileDef;

/** Writes a page-number reference to page \a cn, anchor \a mn, for the printed formats that
 *  have no hyperlinks; the other formats are left as they were. */
void writePageRef(OutputDocInterface &od, const char *cn, const char *mn);

/** The current date, with the time of day when \a includeTime, in the output language. */
QCString dateToString(bool includeTime);

/** The moment dateToString reads; null restores the local clock. Tests fix it with this. */
void setLocalTimeSource(std::tm (*source)());

/** The local date and time from the source that dateToString reads. */
std::tm localTimeNow();

/** \a s with the header and footer keywords shared by every format replaced ("$title",
 *  "$datetime", "$date", "$year", "$quorvexversion", "$projectname", "$projectnumber",
 *  "$projectbrief", "$projectlogo"); a null \a title leaves "$title" in place. */
QCString substituteKeywords(const QCString &s, const char *title, const char *projName,
                            const char *projNum, const char *projBrief);

/** Sees each replacement step of a template filling: the text before the step, the keyword or
 *  marker replaced and what replaces it (null for nothing); gives what is put in instead. */
using TemplateStepObserver = std::function<const char *(const QCString &text, const char *pattern,
                                                        const char *value)>;

/** substituteKeywords() that shows every step to \a observer first. */
QCString substituteKeywords(const QCString &s, const char *title, const char *projName,
                            const char *projNum, const char *projBrief,
                            const TemplateStepObserver &observer);

/** Writes the type constraints \a al of the generic class or member \a d; nothing when \a al
 *  is null. */
void writeTypeConstraints(OutputList &ol, Definition *d, ArgumentList *al);

/** \a prefix ("dot_", "msc_") and the graph file's name without directories and without its
 *  last extension: the name its rendered picture gets. */
QCString graphFileBaseName(const char *prefix, const QCString &fileName);

/** Writes \a head, \a text and \a tail into \a fileName, replacing an older file: the source
 *  of a graph or chart written inline in documentation. A file that cannot be opened is
 *  reported and nothing else happens. */
void writeInlineGraphSource(const QCString &fileName, const char *head, const QCString &text,
                            const char *tail);

/** A file definition for the included file \a name, split into its directory (with the closing
 *  '/', empty when there is none) and its file name: the line numbers of an included fragment
 *  need a file to belong to while its code is written. */
std::unique_ptr<FileDef> includedFileDef(const QCString &name);

#endif
