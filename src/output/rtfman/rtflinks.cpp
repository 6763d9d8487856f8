/*
 * Writes RTF bookmarks, hyperlink fields and page references as text into a stream. A key built
 * from a file and an anchor goes through rtfFormatBmkStr on the target side and on the source
 * side, so equal keys give equal bookmark names. A link is written in two halves, with its visible
 * text between the start and rtfWriteLinkEnd.
 */
#include "rtflinks.h"

#include <string>

#include "ftextstream.h"
#include "rtfstyle.h"

QCString rtfLinkKey(const char *file, const char *anchor)
{
  std::string key;
  if (file) key += file;
  if (anchor)
  {
    key += '_';
    key += anchor;
  }
  return QCString(key);
}

QCString rtfAnchorKey(const char *file, const char *name)
{
  std::string key;
  if (file) key += file;
  // With a null file and the name "a" this gives "a", where rtfLinkKey gives "_a"; the two
  // functions differ in this case alone.
  if (file && name) key += '_';
  if (name) key += name;
  return QCString(key);
}

void rtfWriteBookmark(FTextStream &t, const char *key)
{
  const QCString tag = rtfFormatBmkStr(key);
  t << "{\\bkmkstart " << tag << "}" << endl;
  t << "{\\bkmkend " << tag << "}" << endl;
}

void rtfWriteLinkStart(FTextStream &t, const char *key)
{
  // \l: the target is a bookmark of this document
  t << "{\\field {\\*\\fldinst { HYPERLINK  \\\\l \"" << rtfFormatBmkStr(key) << "\" }{}";
  t << "}{\\fldrslt {\\cs37\\ul\\cf2 ";
}

void rtfWriteUrlLinkStart(FTextStream &t, const char *url)
{
  t << "{\\field {\\*\\fldinst { HYPERLINK \"" << rtfFieldUrl(url) << "\" }{}";
  t << "}{\\fldrslt {\\cs37\\ul\\cf2 ";
}

void rtfWriteLinkEnd(FTextStream &t)
{
  // Ends the three groups that both start functions leave open: the text format, \fldrslt and
  // \field.
  t << "}}}";
}

void rtfWritePageRef(FTextStream &t, const char *key)
{
  t << "{\\field\\fldedit {\\*\\fldinst PAGEREF " << rtfFormatBmkStr(key)
    << " \\\\*MERGEFORMAT}{\\fldrslt pagenum}}";
}

QCString rtfFieldUrl(const char *url)
{
  static const char hex[] = "0123456789ABCDEF";
  std::string arg;
  for (const char *p = url ? url : ""; *p; p++)
  {
    const unsigned char c = (unsigned char)*p;
    if (c < 0x20 || c == '"' || c == '\\' || c == '{' || c == '}')
    {
      // A double quote, 0x22, becomes "%22".
      arg += '%';
      arg += hex[c >> 4];
      arg += hex[c & 0xF];
    }
    else
    {
      arg += (char)c;
    }
  }
  return QCString(arg);
}

bool rtfFieldFileName(const char *name, QCString &arg)
{
  std::string out;
  for (const char *p = name ? name : ""; *p; p++)
  {
    const unsigned char c = (unsigned char)*p;
    if (c == '"' || c < 0x20) return false;
    if (c == '\\')
      out += "\\\\\\\\"; // "\\" for the field, each of the two escaped for RTF
    else if (c == '{' || c == '}')
    {
      out += '\\';
      out += (char)c;
    }
    else
      out += (char)c;
  }
  arg = QCString(out);
  return true;
}
