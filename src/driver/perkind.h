#ifndef PERKIND_H
#define PERKIND_H

class ClassSDict;

// The documentation loops of the output phase: each walks one global collection
// in its list order, picks the objects that get pages and has them write
// themselves to g_outputList.

void generateExampleDocs();
void generateFileSources();
void generateFileDocs();
void generatePageDocs();
void generateGroupDocs();
/** The classes at global scope and the hidden classes. */
void generateClassDocs();
void generateClassList(ClassSDict &classSDict);
void generateNamespaceDocs();
/** Appends the main page's compound record to the tag file. */
void writeMainPageTagFileData();

#endif
