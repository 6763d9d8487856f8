#ifndef SCOPEHELPERS_H
#define SCOPEHELPERS_H

// The visited marks the class-hierarchy writers share.

class BaseClassList;
class ClassSDict;

/** Clears the visited mark of every class of \a cl and of their direct bases. */
void initClassHierarchy(ClassSDict *cl);

/** Clears the visited mark of the base class of every link of \a bcl. */
void initBaseClassHierarchy(BaseClassList *bcl);

/** True when one of the direct bases in \a bcl is shown in the class hierarchy. */
bool hasVisibleRoot(BaseClassList *bcl);

#endif
