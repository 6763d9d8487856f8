#ifndef DEFGEN_H
#define DEFGEN_H

#include "qcstring.h"

class ClassDef;
class Definition;
class FileDef;
class FTextStream;
class MemberDef;
class MemberList;

/** Writes every class and input file of the model into OUTPUT_DIRECTORY/def/quorvex.def. */
void generateDEF();

void generateDEFForClass(ClassDef *cd, FTextStream &t);
/** One cp-section of \a kind for the members of \a ml; nothing for a null or empty list. */
void generateDEFClassSection(ClassDef *cd, FTextStream &t, MemberList *ml, const char *kind);
void generateDEFForFile(FileDef *fd, FTextStream &t);
/** One block of \a kind for the members of \a ml of the file or scope \a d. */
void generateDEFSection(Definition *d, FTextStream &t, MemberList *ml, const char *kind);
/** The record of \a md written in the compound \a def; its keys start with \a Prefix. An
 *  enum value writes nothing: its enumeration lists it. */
void generateDEFForMember(MemberDef *md, FTextStream &t, Definition *def, const char *Prefix);

#endif
