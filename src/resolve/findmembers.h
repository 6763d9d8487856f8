#ifndef FINDMEMBERS_H
#define FINDMEMBERS_H

// Joining documentation and definitions written apart to the members they describe.

#include <vector>

#include "qcstring.h"

class ArgumentList;
class ClassDef;
class EntryNav;
class FileDef;
class NamespaceDef;

/** Works out from the declaration \a funcDecl which member the entry of \a rootNav (loaded)
 *  describes, and attaches its documentation, makes the member it describes, or warns.
 *  \a overloaded marks an \\overload block; \a isFunc a declaration whose arguments are the
 *  entry's argument list. */
void findMember(EntryNav *rootNav, QCString funcDecl, bool overloaded, bool isFunc);

/** The class \a scopeName names as seen from the namespace \a nd in the file \a fd. */
ClassDef *findClassDefinition(FileDef *fd, NamespaceDef *nd, const char *scopeName);

/** True when the parameter lists of \a dstTempArgLists differ in number or length from the
 *  first as many lists of \a srcTempArgLists. */
bool isSpecialization(const std::vector<ArgumentList *> &srcTempArgLists,
                      const std::vector<ArgumentList *> &dstTempArgLists);

/** \a src with every template parameter of \a srcTempArgLists renamed to the parameter at the
 *  same place in \a dstTempArgLists. */
QCString substituteTemplatesInString(const std::vector<ArgumentList *> &srcTempArgLists,
                                     const std::vector<ArgumentList *> &dstTempArgLists,
                                     const QCString &src);

/** Fills the empty list \a dst with the arguments of \a src renamed as
 *  substituteTemplatesInString does. */
void substituteTemplatesInArgList(const std::vector<ArgumentList *> &srcTempArgLists,
                                  const std::vector<ArgumentList *> &dstTempArgLists,
                                  const ArgumentList *src, ArgumentList *dst);

#endif
