#ifndef RTFGEN_H
#define RTFGEN_H

#include "pendinggen.h"

class QFile;

/** The current local date and time as RTF time control words ("\yr2026\mo12..."). */
QCString dateToRTFDateString();

/** The generator of the RTF output: one RTF file per page in RTF_OUTPUT, each with the same
 *  document header, its paragraphs formatted through the styles of rtfstyle.h. It is also its
 *  own sink of highlighted source code. */
// not built yet: links, anchors, index lists, headings, member declarations and documentation,
// code lines, graphs, documentation blocks, the master document's index sections and writeDoc;
// until then those operations keep PendingGenerator's empty bodies.
class RTFGenerator : public PendingGenerator<OutputGenerator::RTF>
{
public:
  RTFGenerator();
  ~RTFGenerator() override;

  /** Writes the commented style-sheet template to the open \a file. */
  static void writeStyleSheetFile(QFile &file);
  /** Writes the commented extensions template to the open \a file. */
  static void writeExtensionsFile(QFile &file);
  /** Once per run: creates RTF_OUTPUT (fatal when that fails), loads the styles, the user's
   *  style sheet and extensions, and makes the CREATE_SUBDIRS sub-directories. */
  static void init();
  /** Orders the styles of rtf_Style by number for the style sheet of every file's header,
   *  reporting each number that two styles share; init does this after loading the styles. */
  static void prepareStyleSheet();
  // not built yet: merges the RTF pages of \a path into the single file \a name; false on failure.
  static bool preProcessFileInplace(const char *path, const char *name)
  {
    (void)path;
    (void)name;
    return true;
  }

  // --- the file frame
  void startFile(const char *name, const char *manName, const char *title) override;
  void endFile() override;
  void startProjectNumber() override;
  void endProjectNumber() override {}
  void writeStyleInfo(int) override {}

  /** The document header every file begins with; leaves the document group open. */
  void beginRTFDocument();
  /** A new chapter: a page break (or a ruler with COMPACT_RTF) and the Heading1 style. */
  void beginRTFChapter();
  /** A new section: a page break (or a ruler with COMPACT_RTF) and the Heading2 style. */
  void beginRTFSection();

  // --- text and paragraphs
  void codify(const char *str) override;
  void docify(const char *str) override;
  void writeChar(char c) override;
  void writeString(const char *text) override;
  void startParagraph() override;
  void endParagraph() override;
  void lineBreak(const char *style) override;
  void writeNonBreakableSpace(int) override;
  void startTextBlock(bool dense) override;
  void endTextBlock(bool) override;
  void startIndent() override;
  void endIndent() override;

  // --- fonts
  void startBold() override { t << "{\\b "; }
  void endBold() override { t << "}"; }
  void startEmphasis() override { t << "{\\i "; }
  void endEmphasis() override { t << "}"; }
  void startTypewriter() override { t << "{\\f2 "; }
  void endTypewriter() override { t << "}"; }
  void startSmall() override { t << "{\\sub "; }
  void endSmall() override { t << "}"; }
  void startCenter() override;
  void endCenter() override { t << "}"; }

  // --- rulers
  void writeRuler() override { rtfwriteRuler_thin(); }
  void rtfwriteRuler_thin();
  void rtfwriteRuler_thick();
  void rtfwriteRuler_emboss();

  // --- item and description lists
  void startItemList() override;
  void startItemListItem() override;
  void endItemListItem() override {}
  void endItemList() override;
  void startDescription() override;
  void endDescription() override;
  void startDescItem() override;
  void startDescForItem() override {}
  void endDescForItem() override {}
  void endDescItem() override;

  /** A paragraph break, unless one has just been written. */
  void newParagraph();
  void incrementIndentLevel();
  void decrementIndentLevel();

  // the reference of the per-level style of the current indentation level
  const char *rtf_CList_DepthStyle();
  const char *rtf_LCList_DepthStyle();
  const char *rtf_BList_DepthStyle();
  const char *rtf_EList_DepthStyle();
  const char *rtf_DList_DepthStyle();
  const char *rtf_Code_DepthStyle();

protected:
  /** The reference of style \a name; empty when the dictionary has no such style. */
  static const char *styleReference(const char *name);

  int col = 0;                  ///< column of the code being written, for tab expansion
  int m_listLevel = 0;          ///< indentation level, 0 to rtf_maxIndentLevels - 1
  bool m_omitParagraph = false; ///< a paragraph has just ended: no break before the next
  QCString relPath;             ///< path from the current file back to the output root

private:
  const char *depthStyle(const char *base) const;
  int m_tabSize; ///< TAB_SIZE
};

#endif
