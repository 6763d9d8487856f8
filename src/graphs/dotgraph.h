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
  bool usePdfLatex;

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

/** What a graph kind contributes to writeDotGraph. The defaults are those of the class,
 *  include and call graphs; the other kinds change the fields they differ in. */
struct DotGraphValues
{
  QCString baseName; ///< the name of the graph's files inside the output directory
  QCString mapLabel; ///< the name of the HTML image map
  QCString altText;  ///< the alternative text of the image
  /** The graph text is made from the net of this root with the four values below; the
   *  root's label is the title. */
  DotNode *root = nullptr;
  DotNode::GraphType graphType = DotNode::Inheritance;
  bool lrRank = false;
  bool renderParents = false;
  bool backArrows = false;
  /** A kind that makes its own graph text sets it here (root stays null); the text is then
   *  written to the graph file only when the picture must be made. */
  const QCString *graphText = nullptr;
  /** With own graph text: report a graph file that cannot be created. */
  bool reportDotFileError = false;
  /** A bitmap picture is checked after it is drawn. */
  bool checkResult = true;
  /** The picture is handed to the help-project writers. */
  bool registerImage = true;
  /** The map file is required for every bitmap, not only when a map is asked for. */
  bool mapAlwaysRequired = false;
  /** The links of the map are made into plain URLs. */
  bool mapUrlOnly = false;
  /** When not null: the image line of a bitmap with a map, in place of the centred one. */
  QCString imageLine;
  /** Written before and after the whole bitmap fragment when a map is asked for. */
  QCString blockOpen;
  QCString blockClose;
};

/** Writes the graph file of \a v into the output directory \a path, queues the picture
 *  when its text changed or a file of it is missing, and writes into \a out what the page
 *  \a fileName (at \a relPath from the output root) shows of it: the image with its map,
 *  the SVG object or the LaTeX figure, or a marker the patcher later replaces. A missing
 *  output directory ends the run. Returns the base name. */
QCString writeDotGraph(const DotGraphValues &v, FTextStream &out, GraphOutputFormat format,
                       const char *path, const char *fileName, const char *relPath,
                       bool generateImageMap, int graphId);

/** Marks every visible node reachable from \a rootNode through visible nodes as truncated
 *  when one of its children (or, with \a includeParents, one of its parents) is not shown. */
void determineTruncatedNodes(DotNode *rootNode, bool includeParents);

#endif
