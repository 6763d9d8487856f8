#ifndef ALIASEXPAND_H
#define ALIASEXPAND_H

#include "qcstring.h"

/** Expands the alias commands inside the value of alias \a aliasName; the alias itself is
 *  never expanded inside its own value.
 */
QCString expandAlias(const QCString &aliasName, const QCString &aliasValue);

/** Expands one alias command as written in a comment, with its brace-enclosed arguments. */
QCString resolveAliasCmd(const QCString &aliasCmd);

/** Expands every alias command in \a s; aliases whose expansion is in progress stay as written. */
QCString expandAliasRec(const QCString &s);

/** The text between the brace at \a pos and its matching closing brace, or "". */
QCString extractAliasArgs(const QCString &args, int pos);

/** Number of arguments in an argument text: one more than its unescaped commas. */
int countAliasArguments(const QCString &argList);

/** Puts the arguments of \a argList into the \\N markers of \a aliasValue and expands. */
QCString replaceAliasArguments(const QCString &aliasValue, const QCString &argList);

/** Puts a backslash before every comma that has none. */
QCString escapeCommas(const QCString &s);

#endif
