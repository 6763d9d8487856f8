#ifndef DOCBOOKLINKS_H
#define DOCBOOKLINKS_H

// The last step of the DocBook book: links whose target the book does not hold.

/** Rewrites the DocBook files below \a dir so that every link whose linkend names no xml:id
 *  of the book (a member that gets no entry, a list item the list leaves out) is its text
 *  alone: a reader rejects a link to an id that does not exist. */
void unlinkDanglingDocbookLinks(const char *dir);

#endif
