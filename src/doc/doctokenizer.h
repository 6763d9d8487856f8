#ifndef DOCTOKENIZER_H
#define DOCTOKENIZER_H

#include "htmlattrib.h"
#include "qcstring.h"

class Definition;
class MemberGroup;

/** Token kinds returned by doctokenizerYYlex. */
enum Tokens
{
  TK_EOF = 0,
  TK_WORD = 1,
  TK_LNKWORD = 2,
  TK_WHITESPACE = 3,
  TK_LISTITEM = 4,
  TK_ENDLIST = 5,
  TK_COMMAND = 6,
  TK_HTMLTAG = 7,
  TK_SYMBOL = 8,
  TK_NEWPARA = 9,
  TK_RCSTAG = 10,
  TK_URL = 11,

  // The parser's result codes share this integer space; the tokenizer returns the first one
  // when a raw block or a cross-reference item number has been read.
  RC_OK = 0x10000
};

/** The current token; the tokenizer fills whichever record g_token points to. */
struct TokenInfo
{
  enum ParamDir
  {
    Unspecified = 0,
    In = 1,
    Out = 2,
    InOut = 3
  };

  char unknownChar = 0;
  char commandChar = '\\'; ///< the character a command was written with: '\\' or '@'
  QCString name;
  QCString text;
  bool isEnumList = false;
  int indent = 0;
  QCString sectionId;
  QCString simpleSectName;
  QCString simpleSectText;
  QCString verb;
  int id = -1;
  HtmlAttribList attribs;
  bool endTag = false;
  bool emptyTag = false;
  QCString chars;
  bool isEMailAddr = false;
  ParamDir paramDir = Unspecified;
};

extern TokenInfo *g_token;
extern int doctokenizerYYlineno;

/** The name of a token kind for messages, "ERROR" for anything else. */
const char *tokToString(int token);

/** Starts scanning \a input (kept alive by the caller) in running-text state. */
void doctokenizerYYinit(const char *input, const char *fileName);
int doctokenizerYYlex();

void doctokenizerYYsetStatePara();
void doctokenizerYYsetStateTitle();
void doctokenizerYYsetStateTitleAttrValue();
void doctokenizerYYsetStateCode();
void doctokenizerYYsetStateXmlCode();
void doctokenizerYYsetStateHtmlOnly();
void doctokenizerYYsetStateManOnly();
void doctokenizerYYsetStateRtfOnly();
void doctokenizerYYsetStateXmlOnly();
void doctokenizerYYsetStateDbOnly();
void doctokenizerYYsetStateLatexOnly();
void doctokenizerYYsetStateVerbatim();
void doctokenizerYYsetStateDot();
void doctokenizerYYsetStateMsc();
void doctokenizerYYsetStateParam();
void doctokenizerYYsetStateXRefItem();
void doctokenizerYYsetStateFile();
void doctokenizerYYsetStatePattern();
void doctokenizerYYsetStateLink();
void doctokenizerYYsetStateCite();
void doctokenizerYYsetStateRef();
void doctokenizerYYsetStateInternalRef();
void doctokenizerYYsetStateText();
void doctokenizerYYsetStateSkipTitle();
void doctokenizerYYsetStateAnchor();
void doctokenizerYYsetStateSnippet();

/** Inside an HTML pre element list markers and paragraph look-ahead are off. */
void doctokenizerYYsetInsidePre(bool b);
/** Makes "<tagName>" the next text to be read, to hand a tag back to an outer construct. */
void doctokenizerYYpushBackHtmlTag(const char *tagName);

/** Saves where scanning stands so that another text can be scanned in between. */
void doctokenizerYYpushContext();
/** Goes back to the text saved by the last push; false when nothing was pushed. */
bool doctokenizerYYpopContext();

/** Records in which output file each section and anchor of \a input ends up. */
void doctokenizerYYFindSections(const char *input, Definition *d, MemberGroup *mg,
                                const char *fileName);

#endif
