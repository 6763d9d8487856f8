#ifndef RTFSTYLE_H
#define RTFSTYLE_H

// The paragraph styles of the RTF output and the state that the RTF generator and the RTF
// documentation visitor share: the built-in style table, the style dictionary built from it
// and the user's style sheet, the document-information values of the extensions file, the
// per-level list records and the bookmark names.
#include <string>
#include <unordered_map>

#include "qcstring.h"
#include "sortdict.h"

/** One paragraph style: its number, the control words that switch a paragraph to it (the
 *  reference, beginning with "\sN") and the rest of its style-sheet entry (the definition:
 *  based-on and next style, flags, display name). */
class StyleData
{
public:
  /** Builds a style from a reference holding a "\sN" clause and a definition. */
  StyleData(const char *reference, const char *definition);
  StyleData(const StyleData &) = delete;
  StyleData &operator=(const StyleData &) = delete;

  /** Replaces the style from one style-sheet value \a s; \a styleName only names the style
   *  in messages. False, with the style unchanged, when \a s holds no "\sN" clause or its
   *  number is above the largest one RTF can read. */
  bool setStyle(const char *s, const char *styleName);

  unsigned index = 0;  ///< the style number N
  QCString reference;  ///< from the "\sN" clause up to the definition
  QCString definition; ///< based-on style, next style, flags and display name
};

/** One row of the built-in style table. */
struct Rtf_Style_Default
{
  const char *name;
  const char *reference;
  const char *definition;
};

/** The 72 built-in styles in table order, followed by a row of three null pointers. */
extern const Rtf_Style_Default rtf_Style_Default[];

/** The styles of this run by name, in table order; filled by RTFGenerator::init. */
extern SDict<StyleData> rtf_Style;

/** Resets paragraph and character formatting; written in front of a style's reference. */
extern const char rtf_Style_Reset[];

/** Number of indentation levels (0 to 9); every per-level style exists for each of them. */
constexpr int rtf_maxIndentLevels = 10;
/** The usable page width in twips, divided up by table layouts. */
constexpr int rtf_pageWidth = 8748;

/** The list at one indentation level: enumerated or not, and the next item's number. */
struct RTFListItemInfo
{
  bool isEnum = false;
  int number = 0;
};
extern RTFListItemInfo rtf_listItemInfo[rtf_maxIndentLevels];

// Document-information values of the extensions file; null while not set.
extern QCString rtf_title;
extern QCString rtf_subject;
extern QCString rtf_comments;
extern QCString rtf_company;
extern QCString rtf_logoFilename;
extern QCString rtf_author;
extern QCString rtf_manager;
extern QCString rtf_documentType;
extern QCString rtf_documentId;
extern QCString rtf_keywords;

/** Empties \a dict and fills it with one style per row of the built-in table, in table order. */
void loadDefaultStyles(SDict<StyleData> &dict);

/** Applies the style-sheet file \a name to \a dict. A file that cannot be read leaves the
 *  defaults; faulty lines are reported with their line numbers and skipped. */
void loadStylesheet(const char *name, SDict<StyleData> &dict);

/** Reads the document-information values from the extensions file \a name. */
void loadExtensions(const char *name);

/** The list table and the list-override table of a document whose styles are those of
 *  \a dict: one bullet list for every list "\lsN" a style names, indented as the first style
 *  naming it. Empty when no style names a list. */
QCString rtfListTables(const SDict<StyleData> &dict);

/** \a s followed by the digit of level \a i (0 to 9): the name of a per-level style. */
QCString makeIndexName(const char *s, int i);

/** Bookmark names for link keys: ten capital letters per key, handed out in order from
 *  "AAAAAAAAAA", the same for the same key as long as the object lives. */
class RTFBookmarkTags
{
public:
  QCString tagOf(const char *name);

private:
  QCString m_next = "AAAAAAAAAA";
  std::unordered_map<std::string, QCString> m_tags;
};

/** The bookmark name of the link key \a name, the same in every file of the run. */
QCString rtfFormatBmkStr(const char *name);

/** The bookmark name that follows \a tag: a base-26 count in capital letters, the last letter
 *  counting fastest, back to "AAAAAAAAAA" after "ZZZZZZZZZZ". */
QCString rtfNextBookmarkTag(const QCString &tag);

#endif
