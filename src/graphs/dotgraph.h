#ifndef DOTGRAPH_H
#define DOTGRAPH_H

#include "dotnode.h"
#include "qcstring.h"

class FTextStream;

/** The options that shape graph text, read once per run at first use and then kept, so
 *  that every graph of a run is written the same way. */
struct DotSettings
{
  QCString fontName;
  int fontSize;
  bool umlLook;
  bool extractPrivate;
  bool transparent;
  int umlLimitNumFields;
  bool interactiveSvg;
  bool cleanup;

  static const DotSettings &get();
  /** Forgets the values read, so the next use reads the configuration again. */
  static void reset();
};

/** The font of node and edge labels: DOT_FONTNAME, or "Helvetica" when that is empty. */
QCString getDotFontName();
/** DOT_FONTSIZE, at least 4. */
int getDotFontSize();

void writeGraphHeader(FTextStream &t, const QCString &title);
void writeGraphFooter(FTextStream &t);

/** True when \a md5 differs from the digest stored in \a baseName + ".md5" or none is
 *  stored. Never writes: the digest is stored with writeMd5Signature once the picture was
 *  made, so a graph whose drawing failed is drawn again by the next run. */
bool checkAndUpdateMd5Signature(const QCString &baseName, const QCString &md5);
/** Stores \a md5 (32 digits, nothing else) in \a baseName + ".md5"; false when the file
 *  cannot be written. */
bool writeMd5Signature(const QCString &baseName, const QCString &md5);
/** Removes the graph file \a dotName when DOT_CLEANUP is set. */
void removeDotGraph(const QCString &dotName);
/** Reports a PNG picture \a imgName made by the graph tool that is missing, too short or
 *  not a PNG; only when DOT_IMAGE_FORMAT is "png". */
void checkDotResult(const QCString &imgName);
/** As checkDotResult for the image format \a imageFormat, reading no configuration. */
void checkDotResult(const QCString &imageFormat, const QCString &imgName);

/** The number a node gets in graph text: in order of first use from 1 when
 *  \a doReNumbering, else \a number itself. */
int reNumberNode(int number, bool doReNumbering);
void resetReNumbering();
/** Entries of the renumbering table (for inspection). */
size_t reNumberTableSize();

/** Builds the graph text of the net from \a root into \a graphStr and returns its digest. */
QCString computeMd5Signature(DotNode *root, DotNode::GraphType gt, GraphOutputFormat format,
                             bool lrRank, bool renderParents, bool backArrows,
                             const QCString &title, QCString &graphStr);
/** Writes the graph text to \a baseName + ".dot" and tells whether its picture must be
 *  made again. The digest of the text is handed back in \a md5 when given, for
 *  writeMd5Signature once the picture is made. */
bool updateDotGraph(DotNode *root, DotNode::GraphType gt, const QCString &baseName,
                    GraphOutputFormat format, bool lrRank, bool renderParents, bool backArrows,
                    const QCString &title = QCString(), QCString *md5 = nullptr);

#endif
