#include "inputfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/wait.h>
#include <string>
#include <vector>

#include "bufstr.h"
#include "config.h"
#include "debug.h"
#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "qfileinfo.h"

namespace
{
// The filter is a command line of the user's; the file name comes from the input
// tree and is quoted so that none of its characters means anything to the shell.
QCString filterCommand(const QCString &filter, const char *name)
{
  return filter + " " + portable_shellQuote(name);
}

// Runs the filter and appends its output to \a out. False when it could not be
// started or ended with a non-zero status (both reported); \a out is then unusable.
bool runFilter(const QCString &filter, const char *name, std::string &out)
{
  QCString cmd = filterCommand(filter, name);
  Debug::print(Debug::ExtCmd, 0, "Executing popen(`%s`)\n", cmd.data());
  FILE *f = portable_popen(cmd.data(), "r");
  if (!f)
  {
    err("could not execute filter %s\n", filter.data());
    return false;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
    out.append(buf, n);
  int rawStatus = portable_pclose(f);
  int status = rawStatus;
  if (rawStatus != -1 && WIFEXITED(rawStatus)) status = WEXITSTATUS(rawStatus);
  if (rawStatus != 0)
  {
    err("filter %s failed with status %d on file %s; its output is not used\n", filter.data(),
        status, name);
    return false;
  }
  if (Debug::isFlagSet(Debug::FilterOutput))
  {
    Debug::print(Debug::FilterOutput, 0, "Filter output\n");
    Debug::print(Debug::FilterOutput, 0, "-------------\n%s\n-------------\n", out.c_str());
  }
  return true;
}

// carriage returns become line feeds, NUL bytes blanks (see filterCRLF)
void normaliseLineEnds(std::string &s)
{
  if (s.empty()) return;
  std::vector<char> buf(s.begin(), s.end());
  buf.push_back('\0');
  int len = (int)s.size();
  int newLen = filterCRLF(buf.data(), len);
  s.assign(buf.data(), (size_t)newLen);
}

// Converts with iconv; false when the text cannot be converted completely.
bool iconvConvert(void *cd, const char *in, size_t inLen, std::string &out)
{
  size_t outCap = 4 * inLen + 1;
  out.assign(outCap, '\0');
  const char *ip = in;
  size_t il = inLen;
  char *op = &out[0];
  size_t ol = outCap;
  size_t r = portable_iconv(cd, &ip, &il, &op, &ol);
  if (r == (size_t)-1 || il != 0) return false;
  out.resize(outCap - ol);
  return true;
}

bool isUtf8Name(const char *encoding)
{
  return encoding == nullptr || encoding[0] == '\0' || qstricmp(encoding, "UTF-8") == 0 ||
         qstricmp(encoding, "UTF8") == 0;
}

// Each byte becomes the character of the same number, which is what ISO 8859-1 means.
std::string latin1ToUtf8(const char *p, size_t n)
{
  std::string out;
  out.reserve(n + n / 8);
  for (size_t i = 0; i < n; i++)
  {
    unsigned char c = static_cast<unsigned char>(p[i]);
    if (c < 0x80)
    {
      out += static_cast<char>(c);
    }
    else
    {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Files already warned about: the same file is read for parsing, for its source page and for
// its fragments, and one warning tells all there is to tell.
std::set<std::string> &warnedFiles()
{
  static std::set<std::string> files;
  return files;
}

// Text said to be UTF-8 that is not would reach every output as bytes that their readers reject;
// a file in a single-byte encoding is far the most common cause (a Latin-1 comment or literal),
// and read as ISO 8859-1 every byte keeps a character.
bool invalidUtf8Recovered(const char *fileName, const char *p, size_t n, int firstLine,
                          std::string &out)
{
  size_t bad = firstInvalidUtf8(p, n);
  if (bad == n) return false;
  if (fileName && warnedFiles().insert(fileName).second)
  {
    int line = firstLine;
    for (size_t i = 0; i < bad; i++)
      if (p[i] == '\n') line++;
    warn(fileName, line,
         "text is not valid UTF-8 (byte 0x%02X); the file is read as ISO-8859-1. Set "
         "INPUT_ENCODING to the file's encoding",
         static_cast<unsigned char>(p[bad]));
  }
  out = latin1ToUtf8(p, n);
  return true;
}
// Converts \a n bytes of the file \a fileName from \a encoding to UTF-8; false (reported,
// without the text, which may be large) when that fails.
bool fileBytesConverted(const char *fileName, const char *encoding, const char *p, size_t n,
                        std::string &out)
{
  void *cd = portable_iconv_open("UTF-8", encoding);
  if (cd == (void *)(-1))
  {
    err("unsupported character conversion: '%s'->'UTF-8'\n", encoding);
    return false;
  }
  bool ok = iconvConvert(cd, p, n, out);
  portable_iconv_close(cd);
  if (!ok)
    err("%s: failed to translate characters from %s to UTF-8: check INPUT_ENCODING\n",
        fileName, encoding);
  return ok;
}

// The bytes of a file as UTF-8 text, as readInputFile reads them: a byte-order mark decides the
// encoding and is dropped, otherwise INPUT_ENCODING does. False when the text cannot be
// converted; text said to be in a single-byte encoding that is not is then kept as it is.
bool fileBytesToUtf8(const char *fileName, const std::string &raw, std::string &out)
{
  size_t mark = 0;
  const char *enc = byteOrderMark(raw.data(), raw.size(), mark);
  if (enc && !isUtf8Name(enc))
  {
    if (fileBytesConverted(fileName, enc, raw.data() + mark, raw.size() - mark, out)) return true;
    out.clear();
    return false;
  }
  if (enc)
  {
    out.assign(raw, mark, std::string::npos); // UTF-8 with a mark: nothing to convert
    return true;
  }
  static QCString inputEncoding = Config_getString("INPUT_ENCODING");
  if (isUtf8Name(inputEncoding.data()))
  {
    if (!invalidUtf8Recovered(fileName, raw.data(), raw.size(), 1, out)) out = raw;
    return true;
  }
  if (fileBytesConverted(fileName, inputEncoding.data(), raw.data(), raw.size(), out)) return true;
  out = raw;
  return false;
}
} // namespace

const char *byteOrderMark(const char *data, size_t size, size_t &markLength)
{
  struct Mark
  {
    const char *bytes;
    size_t length;
    const char *encoding;
  };
  // UTF-32LE's mark begins with UTF-16LE's, so it is tried first
  static const Mark marks[] = {{"\xFF\xFE\0\0", 4, "UTF-32LE"}, {"\0\0\xFE\xFF", 4, "UTF-32BE"},
                               {"\xEF\xBB\xBF", 3, "UTF-8"},    {"\xFF\xFE", 2, "UTF-16LE"},
                               {"\xFE\xFF", 2, "UTF-16BE"}};
  for (const Mark &m : marks)
  {
    if (size >= m.length && memcmp(data, m.bytes, m.length) == 0)
    {
      markLength = m.length;
      return m.encoding;
    }
  }
  markLength = 0;
  return nullptr;
}

QCString getFileFilter(const char *name, bool isSourceCode)
{
  if (name == nullptr) return QCString();
  QCString filter;
  bool found = false;
  const QStrList &sourcePatterns = Config_getList("FILTER_SOURCE_PATTERNS");
  if (isSourceCode && !sourcePatterns.empty())
    filter = getFilterFromList(name, sourcePatterns, found);
  if (!found) filter = getFilterFromList(name, Config_getList("FILTER_PATTERNS"), found);
  if (!found) return Config_getString("INPUT_FILTER");
  return filter; // an entry "pattern=" turns filtering off for its files
}

QCString transcodeCharacterStringToUTF8(const QCString &input)
{
  static QCString inputEncoding = Config_getString("INPUT_ENCODING");
  const char *outputEncoding = "UTF-8";
  if (inputEncoding.isEmpty() || qstricmp(inputEncoding, outputEncoding) == 0) return input;
  void *cd = portable_iconv_open(outputEncoding, inputEncoding.data());
  if (cd == (void *)(-1))
  {
    err("unsupported character conversion: '%s'->'%s'\n", inputEncoding.data(), outputEncoding);
    return input;
  }
  std::string out;
  QCString result = input;
  if (iconvConvert(cd, input.data() ? input.data() : "", input.length(), out))
  {
    result = QCString(out.c_str());
  }
  else
  {
    err("failed to translate characters from %s to %s: check INPUT_ENCODING\ninput=[%s]\n",
        inputEncoding.data(), outputEncoding, input.data() ? input.data() : "");
  }
  portable_iconv_close(cd);
  return result;
}

size_t firstInvalidUtf8(const char *text, size_t size)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  size_t i = 0;
  while (i < size)
  {
    unsigned char c = p[i];
    if (c < 0x80)
    {
      i++;
      continue;
    }
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
      len = 2;
    else if (c >= 0xE0 && c <= 0xEF)
    {
      len = 3;
      if (c == 0xE0) lo = 0xA0; // shorter forms are overlong
      if (c == 0xED) hi = 0x9F; // surrogates
    }
    else if (c >= 0xF0 && c <= 0xF4)
    {
      len = 4;
      if (c == 0xF0) lo = 0x90; // overlong
      if (c == 0xF4) hi = 0x8F; // beyond U+10FFFF
    }
    else
      return i; // a continuation byte, an overlong two-byte lead, or no lead at all
    if (i + len > size) return i;
    if (p[i + 1] < lo || p[i + 1] > hi) return i;
    for (size_t k = 2; k < len; k++)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return i;
    i += len;
  }
  return size;
}

QCString transcodeFileTextToUTF8(const char *fileName, const QCString &text, int firstLine)
{
  static QCString inputEncoding = Config_getString("INPUT_ENCODING");
  if (isUtf8Name(inputEncoding.data()))
  {
    std::string out;
    if (invalidUtf8Recovered(fileName, text.data() ? text.data() : "", text.length(), firstLine,
                             out))
      return QCString(out.c_str());
    return text;
  }
  return transcodeCharacterStringToUTF8(text);
}

QCString fileToString(const char *name, bool filter, bool isSourceCode)
{
  if (name == nullptr || name[0] == 0) return QCString();
  std::string contents;
  if (strcmp(name, "-") == 0)
  {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), stdin)) > 0)
      contents.append(buf, n);
    normaliseLineEnds(contents);
    contents += '\n';
    return QCString(contents.c_str());
  }
  QFileInfo fi(name);
  if (!fi.exists() || !fi.isFile())
  {
    err("file `%s' not found\n", name);
    return QCString();
  }
  QCString filterName = filter ? getFileFilter(name, isSourceCode) : QCString();
  const bool filtered = !filterName.isEmpty();
  if (filtered)
  {
    if (!runFilter(filterName, name, contents)) return QCString();
  }
  else
  {
    FILE *f = portable_fopen(name, "rb");
    if (!f)
    {
      err("cannot open file `%s' for reading\n", name);
      return QCString();
    }
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
      contents.append(buf, n);
    bool readError = ferror(f) != 0;
    fclose(f);
    if (readError)
    {
      err("problems while reading file %s\n", name);
      return QCString();
    }
  }
  // decoded before line ends are looked at: in UTF-16 or UTF-32 a NUL byte is part of a
  // character
  std::string text;
  if (!fileBytesToUtf8(name, contents, text) && text.empty()) return QCString();
  if (!filtered && !text.empty() && text.back() != '\n') text += '\n';
  normaliseLineEnds(text);
  if (filtered) text += '\n';
  return QCString(text.c_str());
}

int transcodeCharacterBuffer(const char *fileName, BufStr &srcBuf, int size,
                             const char *inputEncoding, const char *outputEncoding)
{
  if (inputEncoding == nullptr || outputEncoding == nullptr) return size;
  if (qstricmp(inputEncoding, outputEncoding) == 0) return size;
  void *cd = portable_iconv_open(outputEncoding, inputEncoding);
  if (cd == (void *)(-1))
  {
    err("unsupported character conversion: '%s'->'%s': %s\n"
        "Check the INPUT_ENCODING setting in the config file!\n",
        inputEncoding, outputEncoding, strerror(errno));
    exit(1);
  }
  std::string out;
  bool ok = iconvConvert(cd, srcBuf.data(), (size_t)size, out);
  portable_iconv_close(cd);
  if (!ok)
  {
    // one badly encoded file is skipped; the run goes on
    err("%s: failed to translate characters from %s to %s: check INPUT_ENCODING\n", fileName,
        inputEncoding, outputEncoding);
    return -1;
  }
  int newSize = (int)out.size();
  srcBuf.shrink(0);
  srcBuf.addArray(out.data(), newSize);
  return newSize;
}

/** Program text has no NUL bytes: they are read as blanks, and the file is named in a warning.
 *  A file that looks binary (many control bytes), as when a pattern takes in more than was
 *  meant, is no program text at all: the warning says its contents are skipped. True when it
 *  looks binary. */
static bool warnNulBytes(const char *fileName, const BufStr &inBuf)
{
  const unsigned char *p = reinterpret_cast<const unsigned char *>(inBuf.data());
  size_t size = inBuf.curPos();
  const void *firstNul = memchr(p, 0, size);
  if (firstNul == nullptr) return false;
  size_t nuls = 0, control = 0;
  for (size_t i = 0; i < size; i++)
  {
    unsigned char c = p[i];
    if (c == 0) nuls++;
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') control++;
  }
  int line = 1;
  for (const unsigned char *q = p; q < static_cast<const unsigned char *>(firstNul); q++)
    if (*q == '\n') line++;
  bool binary = control * 10 > size;
  if (binary)
    warn(fileName, line,
         "file looks binary (%zu NUL bytes among %zu bytes): its contents are skipped; "
         "EXCLUDE_PATTERNS can leave such files out",
         nuls, size);
  else
    warn(fileName, line, "file contains %zu NUL byte%s, read as blanks", nuls,
         nuls == 1 ? "" : "s");
  return binary;
}

static bool failRead(BufStr &inBuf)
{
  inBuf.shrink(0);
  inBuf.addChar('\0');
  inBuf.shrink(0);
  return false;
}

bool readInputFile(const char *fileName, BufStr &inBuf, bool *looksBinary)
{
  if (looksBinary) *looksBinary = false;
  QFileInfo fi(fileName);
  if (!fi.exists()) return failRead(inBuf);
  QCString filterName = getFileFilter(fileName, false);
  if (filterName.isEmpty())
  {
    FILE *f = portable_fopen(fileName, "rb");
    if (!f)
    {
      err("could not open file %s\n", fileName);
      return failRead(inBuf);
    }
    long long size = (long long)fi.size();
    inBuf.skip((uint)size);
    if ((long long)inBuf.curPos() != size) size = -1; // no room: read nothing
    size_t got = size > 0 ? fread(inBuf.data(), 1, (size_t)size, f) : 0;
    fclose(f);
    if ((long long)got != size)
    {
      err("problems while reading file %s\n", fileName);
      return failRead(inBuf);
    }
  }
  else
  {
    std::string out;
    if (!runFilter(filterName, fileName, out)) return failRead(inBuf);
    inBuf.addArray(out.data(), (int)out.size());
  }

  int size = (int)inBuf.curPos();
  bool nulsChecked = false;
  bool binary = false;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(inBuf.data());
  size_t mark = 0;
  const char *markEncoding =
      byteOrderMark(reinterpret_cast<const char *>(p), (size_t)size, mark);
  if (markEncoding && !isUtf8Name(markEncoding))
  {
    // UTF-16 or UTF-32 with a byte-order mark: the mark tells the encoding and is dropped
    inBuf.dropFromStart((uint)mark);
    if (transcodeCharacterBuffer(fileName, inBuf, size - (int)mark, markEncoding, "UTF-8") == -1)
      return failRead(inBuf);
  }
  else if (markEncoding)
  {
    inBuf.dropFromStart((uint)mark); // UTF-8 with a byte-order mark: nothing to convert
  }
  else
  {
    const QCString &enc = Config_getString("INPUT_ENCODING");
    std::string recovered;
    if (isUtf8Name(enc.data()))
    {
      // judged on the bytes as they are: read as Latin-1 a binary file would grow and look
      // less binary
      binary = warnNulBytes(fileName, inBuf);
      nulsChecked = true;
      if (!binary && invalidUtf8Recovered(fileName, inBuf.data(), (size_t)size, 1, recovered))
      {
        inBuf.shrink(0);
        inBuf.addArray(recovered.data(), (int)recovered.size());
      }
    }
    else if (transcodeCharacterBuffer(fileName, inBuf, size, enc.data(), "UTF-8") == -1)
      return failRead(inBuf);
  }

  if (!nulsChecked) binary = warnNulBytes(fileName, inBuf);
  // read as text, a binary file becomes declarations with garbage names; the file itself
  // stays an input (an empty one), so an include of it finds it
  if (binary) inBuf.shrink(0);
  if (looksBinary) *looksBinary = binary;

  inBuf.addChar('\n');
  int oldLen = (int)inBuf.curPos();
  inBuf.addChar('\0');
  inBuf.shrink((uint)oldLen);
  int newLen = filterCRLF(inBuf.data(), oldLen);
  if (newLen != oldLen) inBuf.shrink((uint)newLen);
  inBuf.addChar('\0');
  inBuf.shrink(inBuf.curPos() - 1);
  return true;
}

bool copyFile(const QCString &src, const QCString &dest)
{
  FILE *in = portable_fopen(src.data(), "rb");
  if (!in)
  {
    err("could not open user specified file %s\n", src.data());
    return false;
  }
  FILE *out = portable_fopen(dest.data(), "wb");
  if (!out)
  {
    fclose(in);
    err("could not write to file %s\n", dest.data());
    return false;
  }
  bool ok = true;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), in)) > 0)
  {
    if (fwrite(buf, 1, n, out) != n)
    {
      ok = false;
      break;
    }
  }
  if (ferror(in)) ok = false;
  fclose(in);
  if (fflush(out) != 0) ok = false;
  if (fclose(out) != 0) ok = false;
  if (!ok) err("could not copy file %s to %s\n", src.data(), dest.data());
  return ok;
}
