/*
 * Holds the built-in RTF styles and the code that lets a user file change them, and derives list
 * tables, index names and bookmark tags for the output. loadDefaultStyles fills a dictionary from
 * the built-in table and must run before loadStylesheet, which changes entries that are already
 * there. Both user files pass through the same line reader and "=" splitter; the values of the
 * extensions file land in the global strings below. rtfListTables reads the styles as they stand
 * when it is called, so it belongs after both loads.
 */
#include "rtfstyle.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "message.h"
#include "qfile.h"

// \pard resets the paragraph formatting and \plain the character formatting; the blank ends the
// control word, so text can follow directly.
const char rtf_Style_Reset[] = "\\pard\\plain ";

SDict<StyleData> rtf_Style(257);
RTFListItemInfo rtf_listItemInfo[rtf_maxIndentLevels];

// These ten strings are the targets of loadExtensions; a field that the user file does not name
// keeps the value it had.
QCString rtf_title;
QCString rtf_subject;
QCString rtf_comments;
QCString rtf_company;
QCString rtf_logoFilename;
QCString rtf_author;
QCString rtf_manager;
QCString rtf_documentType;
QCString rtf_documentId;
QCString rtf_keywords;

// clang-format off
const Rtf_Style_Default rtf_Style_Default[] = {
    {"Heading1", "\\s1\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs36\\kerning36\\cgrid ",
     "\\sbasedon0 \\snext0 heading 1"},
    {"Heading2", "\\s2\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs28\\kerning28\\cgrid ",
     "\\sbasedon0 \\snext0 heading 2"},
    {"Heading3", "\\s3\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\cgrid ",
     "\\sbasedon0 \\snext0 heading 3"},
    {"Heading4", "\\s4\\sb240\\sa60\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext0 heading 4;}{\\*\\cs10 \\additive Default Paragraph Font"},
    {"Heading5", "\\s5\\sb90\\sa30\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext0 heading 5;}{\\*\\cs10 \\additive Default Paragraph Font"},
    {"Title", "\\s15\\qc\\sb240\\sa60\\widctlpar\\outlinelevel0\\adjustright \\b\\f1\\fs32\\kerning28\\cgrid ",
     "\\sbasedon0 \\snext15 Title"},
    {"SubTitle", "\\s16\\qc\\sa60\\widctlpar\\outlinelevel1\\adjustright \\f1\\cgrid ",
     "\\sbasedon0 \\snext16 Subtitle"},
    {"BodyText", "\\s17\\sa60\\sb30\\widctlpar\\qj \\fs22\\cgrid ",
     "\\sbasedon0 \\snext17 BodyText"},
    {"DenseText", "\\s18\\widctlpar\\fs22\\cgrid ",
     "\\sbasedon0 \\snext18 DenseText"},
    {"Header", "\\s28\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext28 header"},
    {"Footer", "\\s29\\widctlpar\\tqc\\tx4320\\tqr\\tx8640\\qr\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext29 footer"},
    {"GroupHeader", "\\s30\\li360\\sa60\\sb120\\keepn\\widctlpar\\adjustright \\b\\f1\\fs20\\cgrid ",
     "\\sbasedon0 \\snext30 GroupHeader"},
    {"CodeExample0", "\\s40\\li0\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext41 Code Example 0"},
    {"CodeExample1", "\\s41\\li360\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext42 Code Example 1"},
    {"CodeExample2", "\\s42\\li720\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext43 Code Example 2"},
    {"CodeExample3", "\\s43\\li1080\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext44 Code Example 3"},
    {"CodeExample4", "\\s44\\li1440\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext45 Code Example 4"},
    {"CodeExample5", "\\s45\\li1800\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext46 Code Example 5"},
    {"CodeExample6", "\\s46\\li2160\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext47 Code Example 6"},
    {"CodeExample7", "\\s47\\li2520\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext48 Code Example 7"},
    {"CodeExample8", "\\s48\\li2880\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext49 Code Example 8"},
    {"CodeExample9", "\\s49\\li3240\\widctlpar\\adjustright \\shading1000\\cbpat8 \\f2\\fs16\\cgrid ",
     "\\sbasedon0 \\snext49 Code Example 9"},
    {"ListContinue0", "\\s50\\li0\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext51 List Continue 0"},
    {"ListContinue1", "\\s51\\li360\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext52 List Continue 1"},
    {"ListContinue2", "\\s52\\li720\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext53 List Continue 2"},
    {"ListContinue3", "\\s53\\li1080\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext54 List Continue 3"},
    {"ListContinue4", "\\s54\\li1440\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext55 List Continue 4"},
    {"ListContinue5", "\\s55\\li1800\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext56 List Continue 5"},
    {"ListContinue6", "\\s56\\li2160\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext57 List Continue 6"},
    {"ListContinue7", "\\s57\\li2520\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext58 List Continue 7"},
    {"ListContinue8", "\\s58\\li2880\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext59 List Continue 8"},
    {"ListContinue9", "\\s59\\li3240\\sa60\\sb30\\qj\\widctlpar\\qj\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext59 List Continue 9"},
    {"DescContinue0", "\\s60\\li0\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext61 DescContinue 0"},
    {"DescContinue1", "\\s61\\li360\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext62 DescContinue 1"},
    {"DescContinue2", "\\s62\\li720\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext63 DescContinue 2"},
    {"DescContinue3", "\\s63\\li1080\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext64 DescContinue 3"},
    {"DescContinue4", "\\s64\\li1440\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext65 DescContinue 4"},
    {"DescContinue5", "\\s65\\li1800\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext66 DescContinue 5"},
    {"DescContinue6", "\\s66\\li2160\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext67 DescContinue 6"},
    {"DescContinue7", "\\s67\\li2520\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext68 DescContinue 7"},
    {"DescContinue8", "\\s68\\li2880\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext69 DescContinue 8"},
    {"DescContinue9", "\\s69\\li3240\\widctlpar\\ql\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext69 DescContinue 9"},
    {"LatexTOC0", "\\s70\\li0\\sa30\\sb30\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext81 LatexTOC 0"},
    {"LatexTOC1", "\\s71\\li360\\sa27\\sb27\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext82 LatexTOC 1"},
    {"LatexTOC2", "\\s72\\li720\\sa24\\sb24\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext83 LatexTOC 2"},
    {"LatexTOC3", "\\s73\\li1080\\sa21\\sb21\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext84 LatexTOC 3"},
    {"LatexTOC4", "\\s74\\li1440\\sa18\\sb18\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext85 LatexTOC 4"},
    {"LatexTOC5", "\\s75\\li1800\\sa15\\sb15\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext86 LatexTOC 5"},
    {"LatexTOC6", "\\s76\\li2160\\sa12\\sb12\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext87 LatexTOC 6"},
    {"LatexTOC7", "\\s77\\li2520\\sa9\\sb9\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext88 LatexTOC 7"},
    {"LatexTOC8", "\\s78\\li2880\\sa6\\sb6\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext89 LatexTOC 8"},
    {"LatexTOC9", "\\s79\\li3240\\sa3\\sb3\\widctlpar\\tqr\\tldot\\tx8640\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext89 LatexTOC 9"},
    // bullet level k names list \ls<k+1>, which the header defines (rtfListTables)
    {"ListBullet0", "\\s80\\fi-360\\li360\\widctlpar\\jclisttab\\tx360\\ls1\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext81 \\sautoupd List Bullet 0"},
    {"ListBullet1", "\\s81\\fi-360\\li720\\widctlpar\\jclisttab\\tx720\\ls2\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext82 \\sautoupd List Bullet 1"},
    {"ListBullet2", "\\s82\\fi-360\\li1080\\widctlpar\\jclisttab\\tx1080\\ls3\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext83 \\sautoupd List Bullet 2"},
    {"ListBullet3", "\\s83\\fi-360\\li1440\\widctlpar\\jclisttab\\tx1440\\ls4\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext84 \\sautoupd List Bullet 3"},
    {"ListBullet4", "\\s84\\fi-360\\li1800\\widctlpar\\jclisttab\\tx1800\\ls5\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext85 \\sautoupd List Bullet 4"},
    {"ListBullet5", "\\s85\\fi-360\\li2160\\widctlpar\\jclisttab\\tx2160\\ls6\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext86 \\sautoupd List Bullet 5"},
    {"ListBullet6", "\\s86\\fi-360\\li2520\\widctlpar\\jclisttab\\tx2520\\ls7\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext87 \\sautoupd List Bullet 6"},
    {"ListBullet7", "\\s87\\fi-360\\li2880\\widctlpar\\jclisttab\\tx2880\\ls8\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext88 \\sautoupd List Bullet 7"},
    {"ListBullet8", "\\s88\\fi-360\\li3240\\widctlpar\\jclisttab\\tx3240\\ls9\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext89 \\sautoupd List Bullet 8"},
    {"ListBullet9", "\\s89\\fi-360\\li3600\\widctlpar\\jclisttab\\tx3600\\ls10\\adjustright \\fs20\\cgrid ",
     "\\sbasedon0 \\snext89 \\sautoupd List Bullet 9"},
    {"ListEnum0", "\\s90\\fi-360\\li360\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext91 \\sautoupd List Enum 0"},
    {"ListEnum1", "\\s91\\fi-360\\li720\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext92 \\sautoupd List Enum 1"},
    {"ListEnum2", "\\s92\\fi-360\\li1080\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext93 \\sautoupd List Enum 2"},
    {"ListEnum3", "\\s93\\fi-360\\li1440\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext94 \\sautoupd List Enum 3"},
    {"ListEnum4", "\\s94\\fi-360\\li1800\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext95 \\sautoupd List Enum 4"},
    {"ListEnum5", "\\s95\\fi-360\\li2160\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext96 \\sautoupd List Enum 5"},
    {"ListEnum6", "\\s96\\fi-360\\li2520\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext97 \\sautoupd List Enum 6"},
    {"ListEnum7", "\\s97\\fi-360\\li2880\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext98 \\sautoupd List Enum 7"},
    {"ListEnum8", "\\s98\\fi-360\\li3240\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext99 \\sautoupd List Enum 8"},
    {"ListEnum9", "\\s99\\fi-360\\li3600\\widctlpar\\fs20\\cgrid ",
     "\\sbasedon0 \\snext99 \\sautoupd List Enum 9"},
    {nullptr, nullptr, nullptr}};
// clang-format on

// ---------------------------------------------------------------------------
// Matching the parts of a style-sheet value

namespace
{
/** RTF reads numeric parameters as signed 16-bit numbers. */
constexpr unsigned kMaxStyleNumber = 32767;

// The fixed ASCII set makes the result independent of the locale, and a byte above 0x7F, negative
// where char is signed, simply does not match.
bool isSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Returns the first position at or after i that holds no white space, at most s.size(); an i at or
// past the end comes back unchanged.
size_t skipSpace(std::string_view s, size_t i)
{
  while (i < s.size() && isSpace(s[i]))
    i++;
  return i;
}

bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

/** A "\sN" clause: where it starts, where it ends (its trailing white space included), and
 *  where its digits are. */
struct Clause
{
  // npos marks "no clause"; the other three positions have a meaning only when found() is true.
  size_t start = std::string_view::npos;
  size_t end = 0;
  size_t digitsBegin = 0;
  size_t digitsEnd = 0;
  bool found() const { return start != std::string_view::npos; }
};

// Finds the first "\s" that a digit follows directly, so "\sb240" and "\sa60" are passed over. In
// "\s15\qc" the clause starts at 0, its digits are at 2 to 4 (end exclusive), and it ends at 4.
Clause findClause(std::string_view s)
{
  Clause c;
  // Written as an addition because s.size() - 2 would wrap around for a text shorter than two
  // characters.
  for (size_t i = 0; i + 2 < s.size(); i++)
  {
    if (s[i] == '\\' && s[i + 1] == 's' && isDigit(s[i + 2]))
    {
      size_t j = i + 2;
      while (j < s.size() && isDigit(s[j]))
        j++;
      c.start = i;
      c.digitsBegin = i + 2;
      c.digitsEnd = j;
      // The blanks after the number belong to the clause, so setStyle goes on directly at the next
      // control word or group.
      c.end = skipSpace(s, j);
      return c;
    }
  }
  return c;
}

/** The number of the clause's digits, or kMaxStyleNumber + 1 when it is larger. */
unsigned clauseNumber(std::string_view s, const Clause &c)
{
  unsigned n = 0;
  for (size_t i = c.digitsBegin; i < c.digitsEnd; i++)
  {
    n = n * 10 + (unsigned)(s[i] - '0');
    // Checking after each digit keeps n from overflowing however many digits there are: n is at
    // most 32767 before the multiplication, so at most 327679 after it. "40000" returns 32768,
    // which setStyle refuses.
    if (n > kMaxStyleNumber) return kMaxStyleNumber + 1;
  }
  return n;
}

/** Length of a group without inner closing brace, "{...}" and its trailing white space,
 *  at \a i; 0 when there is none. */
size_t groupLength(std::string_view s, size_t i)
{
  // The nearest closing brace ends the group, and nested groups are not counted. An unclosed brace
  // gives 0, which ends the reference in setStyle.
  size_t close = s.find('}', i + 1);
  if (close == std::string_view::npos) return 0;
  return skipSpace(s, close + 1) - i;
}

/** Length of a control word "\word" (lower-case letter, then lower-case letters, digits and
 *  hyphens) and its trailing white space at \a i; 0 when there is none. */
size_t controlWordLength(std::string_view s, size_t i)
{
  // The character after the backslash must be a lower-case letter, so "\*" and "\'" give 0.
  // Hyphens count as part of the word so that a negative parameter is taken whole: "\fi-360\li360"
  // gives 7, the length of "\fi-360".
  size_t j = i + 1;
  if (j >= s.size() || !(s[j] >= 'a' && s[j] <= 'z')) return 0;
  j++;
  while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || isDigit(s[j]) || s[j] == '-'))
    j++;
  return skipSpace(s, j) - i;
}

// substr shortens the piece near the end of s, so a prefix that does not fit compares unequal. The
// position i must not lie past s.size(), or substr throws.
bool startsWith(std::string_view s, size_t i, std::string_view prefix)
{
  return s.substr(i, prefix.size()) == prefix;
}
} // namespace

// ---------------------------------------------------------------------------
// StyleData

StyleData::StyleData(const char *ref, const char *def)
{
  // ref must not be null, since a string_view cannot be built from a null pointer;
  // loadDefaultStyles keeps to this by ending its loop at the null reference.
  std::string_view s(ref);
  Clause c = findClause(s);
  if (c.found())
  {
    index = clauseNumber(s, c);
    // Text before the clause is dropped. Unlike setStyle, the constructor does not look for the
    // end of the reference, because the definition comes in as a separate argument.
    reference = QCString(std::string(s.substr(c.start)));
  }
  else
  {
    reference = ref;
  }
  definition = def;
}

// Splits one text into number, reference and definition. "\s1\sb240\b \sbasedon0 \snext0 heading
// 1" gives number 1, the reference "\s1\sb240\b " and the definition "\sbasedon0 \snext0 heading
// 1". The members are assigned after both checks have passed, so a false return leaves the style
// unchanged.
bool StyleData::setStyle(const char *text, const char *styleName)
{
  std::string_view s(text ? text : "");
  Clause c = findClause(s);
  if (!c.found())
  {
    err("Style sheet '%s' contains no '\\s' clause.\n{%s}\n", styleName, text ? text : "");
    return false;
  }
  unsigned number = clauseNumber(s, c);
  if (number > kMaxStyleNumber)
  {
    // The digits are printed as the user wrote them, because clauseNumber gives the same 32768 for
    // every number that is too large.
    std::string digits(s.substr(c.digitsBegin, c.digitsEnd - c.digitsBegin));
    err("Style sheet '%s' gives the style number \\s%s, but RTF style numbers end at %u; "
        "the style is left as it was.\n",
        styleName, digits.c_str(), kMaxStyleNumber);
    return false;
  }

  // the reference goes on as long as groups and control words follow, up to the first
  // based-on or next-style word
  size_t end = c.end;
  // Tells a text that ran out from one that stopped at a definition; in the first case the old
  // definition is kept.
  bool atEnd = false;
  for (;;)
  {
    if (end >= s.size())
    {
      atEnd = true;
      break;
    }
    size_t len = 0;
    if (s[end] == '{')
    {
      len = groupLength(s, end);
    }
    else if (s[end] == '\\' && !startsWith(s, end, "\\snext") && !startsWith(s, end, "\\sbasedon"))
    {
      // The two stop words must be excluded before this call, since controlWordLength would accept
      // them like any other word and the definition would be swallowed by the reference.
      len = controlWordLength(s, end);
    }
    // A length of 0 stands for a stop word, plain text, an unclosed group or a backslash without a
    // lower-case letter after it. Any other length is at least 2, so the loop always moves on and
    // ends.
    if (len == 0) break;
    end += len;
  }

  index = number;
  reference = QCString(std::string(s.substr(c.start, end - c.start)));
  // A text such as "\s1\fs20 " is all reference, so the style keeps its earlier definition with
  // its based-on and next-style words and its name.
  if (!atEnd) definition = QCString(std::string(s.substr(end)));
  return true;
}

// ---------------------------------------------------------------------------
// The two user files

void loadDefaultStyles(SDict<StyleData> &dict)
{
  // Auto-delete is switched on before clear so that entries from an earlier load are deleted with
  // it; the dictionary then owns the objects appended below.
  dict.setAutoDelete(true);
  dict.clear();
  // The table ends at the row with a null reference. Rows are appended in table order, which
  // decides in rtfListTables which style gives a list its indentation.
  for (const Rtf_Style_Default *row = rtf_Style_Default; row->reference; row++)
    dict.append(row->name, new StyleData(row->reference, row->definition));
}

namespace
{
/** A line of a user file split at its first "=" (with the blanks and tabs around it). */
struct Assignment
{
  // Not empty after a successful split; the value may be empty.
  std::string key;
  std::string value;
};

/** Calls \a handle(lineNumber, line) for every line of \a text that is neither empty nor a
 *  comment, with the white space around it stripped. */
template <class Handler> void forEachSettingLine(const QCString &text, Handler handle)
{
  // Null data is read as an empty text, and a zero byte ends the text early. The lines passed on
  // are views into it, so a handler has to copy what it wants to keep.
  std::string_view all(text.data() ? text.data() : "");
  int lineNr = 0;
  size_t pos = 0;
  while (pos < all.size())
  {
    size_t nl = all.find('\n', pos);
    size_t lineEnd = nl == std::string_view::npos ? all.size() : nl;
    std::string_view line = all.substr(pos, lineEnd - pos);
    // A last line without a line end is still handled, and pos then equals the size, which ends
    // the loop.
    pos = nl == std::string_view::npos ? all.size() : nl + 1;
    // Counted before blank lines and comments are skipped, so that warnings give the line number
    // an editor shows.
    lineNr++;
    size_t b = skipSpace(line, 0);
    size_t e = line.size();
    // This also removes the '\r' of a CRLF line end, which would otherwise become part of the
    // value.
    while (e > b && isSpace(line[e - 1]))
      e--;
    line = line.substr(b, e - b);
    if (line.empty() || line[0] == '#') continue;
    handle(lineNr, line);
  }
}

/** Splits \a line at its first separator; false when there is none or it starts the line. */
bool splitAssignment(std::string_view line, Assignment &a)
{
  // The first "=" separates, so later ones stay in the value: "Title = a=b" gives the key "Title"
  // and the value "a=b".
  size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  size_t sepStart = eq;
  while (sepStart > 0 && (line[sepStart - 1] == ' ' || line[sepStart - 1] == '\t'))
    sepStart--;
  // A line such as "= x" has no key and is refused; a has not been touched at this point.
  if (sepStart == 0) return false;
  size_t valueStart = eq + 1;
  while (valueStart < line.size() && (line[valueStart] == ' ' || line[valueStart] == '\t'))
    valueStart++;
  a.key = std::string(line.substr(0, sepStart));
  a.value = std::string(line.substr(valueStart));
  return true;
}

// openError and loading are printf formats that each take the file name as their one "%s". On
// failure text stays as it was, and the callers return with their defaults in place.
bool readUserFile(const char *name, QCString &text, const char *openError, const char *loading)
{
  QFile file(name);
  if (!file.open(IO_ReadOnly))
  {
    err(openError, name);
    return false;
  }
  msg(loading, name);
  text = file.readAll();
  return true;
}
} // namespace

// Changes styles that dict already holds and adds none, so a name missing from the defaults is
// reported and skipped. A bad line does not stop the load, and when a style is named twice the
// later valid line wins for the parts it gives.
void loadStylesheet(const char *name, SDict<StyleData> &dict)
{
  QCString text;
  if (!readUserFile(name, text, "Can't open RTF style sheet file %s. Using defaults.\n",
                    "Loading RTF style sheet %s...\n"))
    return;
  forEachSettingLine(text,
                     [&](int lineNr, std::string_view line)
                     {
                       Assignment a;
                       if (!splitAssignment(line, a))
                       {
                         warn(name, lineNr, "Assignment of style sheet name expected!\n");
                         return;
                       }
                       StyleData *style = dict.find(a.key.c_str());
                       if (style == nullptr)
                       {
                         warn(name, lineNr, "Invalid style sheet name %s ignored.\n",
                              a.key.c_str());
                         return;
                       }
                       // The line reader stripped trailing blanks, but a control word at the end
                       // needs a delimiter: after "\fs20" the text "12" would be read as
                       // "\fs2012".
                       a.value += ' ';
                       // The result can be ignored, since setStyle has reported the error itself
                       // and left the style as it was.
                       style->setStyle(a.value.c_str(), a.key.c_str());
                     });
}

// Sets the global document strings from "name = value" lines. Names are matched with exact case,
// and a later line for the same field replaces the earlier one.
void loadExtensions(const char *name)
{
  // The keys view string literals and the values point to globals, so both stay valid for as long
  // as this static map is used.
  static const std::unordered_map<std::string_view, QCString *> fields = {
      {"Title", &rtf_title},
      {"Subject", &rtf_subject},
      {"Comments", &rtf_comments},
      {"Company", &rtf_company},
      {"LogoFilename", &rtf_logoFilename},
      {"Author", &rtf_author},
      {"Manager", &rtf_manager},
      {"DocumentType", &rtf_documentType},
      {"DocumentId", &rtf_documentId},
      {"Keywords", &rtf_keywords},
  };
  QCString text;
  if (!readUserFile(name, text, "Can't open RTF extensions file %s. Using defaults.\n",
                    "Loading RTF extensions %s...\n"))
    return;
  forEachSettingLine(text,
                     [&](int lineNr, std::string_view line)
                     {
                       Assignment a;
                       if (!splitAssignment(line, a))
                       {
                         warn(name, lineNr, "Assignment of extension field expected!\n");
                         return;
                       }
                       auto it = fields.find(a.key);
                       // An unknown field name is passed over without a message, unlike an unknown
                       // style name in loadStylesheet. An empty value clears the field.
                       if (it != fields.end()) *it->second = a.value.c_str();
                     });
}

// ---------------------------------------------------------------------------
// The list table

namespace
{
/** The numeric parameter of the first control word \a word (backslash included) in \a s that
 *  is followed by a digit or a minus sign, as written; empty when there is none. */
std::string_view wordParameter(std::string_view s, std::string_view word)
{
  // The search goes on after a match without a number, because the word may be the start of a
  // longer one: "\li" also matches in "\line". In "\s80\fi-360\li360" the word "\fi" gives "-360".
  // The result is a view into s and lives no longer than its text.
  for (size_t i = s.find(word); i != std::string_view::npos; i = s.find(word, i + 1))
  {
    size_t j = i + word.size();
    size_t k = j;
    if (k < s.size() && s[k] == '-') k++;
    size_t digits = k;
    while (k < s.size() && isDigit(s[k]))
      k++;
    // Compared with digits and not with j, so that a minus sign alone does not count as a number.
    if (k > digits) return s.substr(j, k - j);
  }
  return {};
}

/** Calls \a each(N) for every "\lsN" in \a s. */
template <class Each> void forEachListReference(std::string_view s, Each each)
{
  for (size_t i = s.find("\\ls"); i != std::string_view::npos; i = s.find("\\ls", i + 1))
  {
    unsigned n = 0;
    size_t j = i + 3;
    // The bound on n stops the loop before the number can overflow; a value above the limit still
    // reaches the callback, which has to check the range.
    for (; j < s.size() && isDigit(s[j]) && n <= kMaxStyleNumber; j++)
      n = n * 10 + (unsigned)(s[j] - '0');
    // Without a digit, as in a longer word that begins with "\ls", there is no reference and no
    // call.
    if (j > i + 3) each(n);
  }
}
} // namespace

// Builds the list table and the list override table for the "\lsN" numbers the styles use. One
// number N serves as template id, list id and override number, which is how "\lsN" in a style
// finds its list. A user style that names a new number thus gets its list without a change here.
QCString rtfListTables(const SDict<StyleData> &dict)
{
  // a list is indented as the first style (in table order) that names it, so a reader
  // applying the list's indentation lays the text out as the style does
  std::map<unsigned, const StyleData *> lists;
  SDict<StyleData>::Iterator it(dict);
  for (const StyleData *style = it.toFirst(); style; style = ++it)
  {
    auto add = [&](unsigned n)
    {
      // try_emplace keeps the first style stored for a number, as the indentation rule above
      // needs; 0 and numbers beyond the 16-bit range define no list.
      if (n >= 1 && n <= kMaxStyleNumber) lists.try_emplace(n, style);
    };
    // Both parts are searched, since setStyle leaves in the definition whatever follows the point
    // where the reference stopped.
    forEachListReference(style->reference.data() ? style->reference.data() : "", add);
    forEachListReference(style->definition.data() ? style->definition.data() : "", add);
  }
  // Without any list reference the result is empty, not a pair of empty tables.
  if (lists.empty()) return QCString("");
  std::string table = "{\\*\\listtable\n";
  std::string overrides = "{\\*\\listoverridetable\n";
  // The map is sorted by number, so both tables list their entries in the same ascending order.
  for (const auto &[n, style] : lists)
  {
    const std::string id = std::to_string(n);
    // The indentation is taken from the reference alone; a word missing there is left out of the
    // list level too.
    std::string_view ref(style->reference.data() ? style->reference.data() : "");
    std::string indent;
    if (std::string_view fi = wordParameter(ref, "\\fi"); !fi.empty())
      indent += "\\fi" + std::string(fi);
    // The tab stop equals the left indent, so the text after the bullet starts where the following
    // lines do. ListBullet0 gives "\fi-360\li360\jclisttab\tx360": the bullet hangs 360 twips to
    // the left of its text.
    if (std::string_view li = wordParameter(ref, "\\li"); !li.empty())
      indent += "\\li" + std::string(li) + "\\jclisttab\\tx" + std::string(li);
    // one level, numbered as a bullet: the level text is the one character U+2022
    table += "{\\list\\listtemplateid" + id +
             "\\listsimple{\\listlevel\\levelnfc23\\levelnfcn23\\leveljc0\\leveljcn0"
             "\\levelfollow0\\levelstartat1{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}" +
             indent + "}{\\listname ;}\\listid" + id + "}\n";
    // Links the two tables: "\listid" names the entry written just above, and "\ls" is the number
    // the styles use.
    overrides += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + "}\n";
  }
  return QCString(table + "}\n" + overrides + "}\n");
}

// ---------------------------------------------------------------------------
// Names

QCString makeIndexName(const char *s, int i)
{
  // i must be from 0 to 9, because one character is appended: "ListBullet" and 3 give
  // "ListBullet3", a key of the style table, while 10 would append ':'.
  QCString result = s;
  result += (char)('0' + i);
  return result;
}

// Counts like an odometer with the letters A to Z, from the right: "AAAB" becomes "AAAC", and
// "AAAZ" becomes "AABA". The length stays the same, so a tag of all 'Z' wraps around to all 'A'.
// The tag is expected to hold capital letters.
QCString rtfNextBookmarkTag(const QCString &tag)
{
  QCString next = tag;
  for (int i = (int)next.length() - 1; i >= 0; i--)
  {
    if (next.at(i) < 'Z')
    {
      next.at(i)++;
      break;
    }
    // A 'Z' rolls over to 'A' and the loop carries on to the letter on its left.
    next.at(i) = 'A';
  }
  return next;
}

// Gives a name its tag at the first request and the same tag at each later one. Null and the empty
// name share one entry.
QCString RTFBookmarkTags::tagOf(const char *name)
{
  auto [it, added] = m_tags.try_emplace(name ? name : "", m_next);
  // The next tag is used up only when the name was new, so repeated requests leave no gaps.
  if (added) m_next = rtfNextBookmarkTag(m_next);
  return it->second;
}

QCString rtfFormatBmkStr(const char *name)
{
  // One table serves all callers for the whole run. A link can therefore be written before or
  // after its bookmark and still get the same tag; the tags themselves depend on the order in
  // which names are first requested.
  static RTFBookmarkTags tags;
  return tags.tagOf(name);
}
