#ifndef DECLINFO_H
#define DECLINFO_H

#include "qcstring.h"

/** Splits the declaration \a decl into its scope \a cl, type \a t, name \a n, argument text
 *  \a a (everything from the first "(" or "[" on), the template argument list \a ftl of the
 *  name (written only when the name has one) and the exception list \a exc.
 *  A null \a decl leaves every result as it was. */
void parseFuncDecl(const QCString &decl, bool objC, QCString &cl, QCString &t, QCString &n,
                   QCString &a, QCString &ftl, QCString &exc);

#endif
