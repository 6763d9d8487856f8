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

/** Writes \a s as a single-quoted string of the definition file. A backslash and a single
 *  quotation mark are each preceded by a backslash, so the text reads back exactly as it is,
 *  one that ends in a backslash included; every other byte is written unchanged. A null
 *  text writes the empty string. */
void writeDEFString(FTextStream &t, const char *s);

/** The marker that ends the here-document of \a text: "_EnD_oF_dEf_TeXt_", or, when the text
 *  holds it, that marker followed by the smallest number whose marker the text does not
 *  hold, so no line of the text can end the value early. */
QCString defHereDocMarker(const char *text);

/** Writes "<<" and the marker, a line end, \a text, a line end, the marker and ";" with a
 *  line end: the value part of a here-document record. */
void writeDEFHereDoc(FTextStream &t, const char *text);

#endif
