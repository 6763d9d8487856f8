#include "commenttext.h"

#include "docnode.h"
#include "docparser.h"
#include "ftextstream.h"
#include "textdocvisitor.h"
#include "textescape.h"

static bool isAsciiSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/** Cuts a text of more than 81 characters (a UTF-8 sequence or an entity counts as one) to
 *  about one line: in front of a comma, full stop or question mark among characters 82 to
 *  101, otherwise after character 101, and marks the cut with "...". */
static QCString shortenText(const QCString &text)
{
  const int len = (int)text.length();
  int starts[102]; // byte offsets of characters 1 to 102
  int n = 0;
  for (int pos = 0; pos < len && n < 102; pos = nextUtf8CharPosition(text, len, pos))
    starts[n++] = pos;
  if (n <= 81) return text;

  bool cutWanted = false;
  int stopAt = -1; // index of the punctuation mark that ended the scan
  for (int k = 81; k < n && k <= 100; k++)
  {
    char c = text.at((uint)starts[k]);
    if (isAsciiSpace(c))
    {
      cutWanted = true;
    }
    else if (c == ',' || c == '.' || c == '?')
    {
      stopAt = k;
      break;
    }
  }
  bool examined101 = n >= 101 && (stopAt == -1 || stopAt == 100);
  // a text running on beyond character 101 is always cut, even when a mark stopped the
  // scan before any white space was seen
  bool longer = n > 101;
  if (!cutWanted && !examined101 && !longer) return text;
  if (stopAt != -1) return text.left((uint)starts[stopAt]) + "...";
  if (longer) return text.left((uint)starts[101]) + "...";
  return text + "...";
}

QCString parseCommentAsText(Definition *scope, MemberDef *md, const QCString &doc,
                            const QCString &fileName, int lineNr)
{
  if (doc.isEmpty()) return QCString("");
  QGString buf;
  {
    FTextStream t(&buf);
    DocRoot *root =
        validatingParseDoc(fileName, lineNr, scope, md, doc, false, false, nullptr, false, false);
    if (root)
    {
      TextDocVisitor visitor(t);
      root->accept(&visitor);
    }
    delete root;
  }
  QCString text = convertCharEntitiesToUTF8(QCString(buf.data() ? buf.data() : ""));
  return shortenText(text);
}
