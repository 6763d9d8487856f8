// Merging the RTF output into one document: the master document names the other RTF files
// of the run in include fields, and each field is replaced by the body of the file it names.
// All text is converted from UTF-8 to the code page of the output language on the way.
#include "rtfmerge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "message.h"
#include "portable.h"
#include "rtfgen.h"
#include "translator.h"

namespace fs = std::filesystem;

namespace
{
const char g_includeFieldStart[] = "{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"";
const size_t g_includeFieldStartLen = sizeof(g_includeFieldStart) - 1;

/** Reads a file line by line, each line whole whatever its length, and tells whether the
 *  line just read is the last one. */
class LineReader
{
public:
  explicit LineReader(FILE *f) : m_f(f) { m_nextLen = ::getline(&m_next, &m_nextCap, m_f); }
  ~LineReader()
  {
    free(m_cur);
    free(m_next);
  }
  LineReader(const LineReader &) = delete;
  LineReader &operator=(const LineReader &) = delete;

  /** The next line, its line end included, in \a line and \a len; false at the end. */
  bool read(char *&line, size_t &len)
  {
    if (m_nextLen < 0) return false;
    std::swap(m_cur, m_next);
    std::swap(m_curCap, m_nextCap);
    len = (size_t)m_nextLen;
    line = m_cur;
    m_nextLen = ::getline(&m_next, &m_nextCap, m_f);
    return true;
  }
  /** Whether the file has no data after the line last read. */
  bool atEnd() const { return m_nextLen < 0; }

private:
  FILE *m_f;
  char *m_cur = nullptr;
  size_t m_curCap = 0;
  char *m_next = nullptr;
  size_t m_nextCap = 0;
  ssize_t m_nextLen = -1;
};

/** Whether \a name may be opened by an include field: a relative name inside the output
 *  directory. */
bool isNameInsideOutput(const std::string &name)
{
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false; // a drive letter
  size_t start = 0;
  while (start <= name.size())
  {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}
} // namespace

// ---------------------------------------------------------------------------
// Encoding

RtfEncoder::RtfEncoder(const char *codePage)
{
  QCString cp = codePage;
  if (!cp.isEmpty())
  {
    void *cd = portable_iconv_open(QCString("CP" + cp).data(), "UTF-8");
    if (cd != (void *)-1) m_cd = cd;
  }
}

RtfEncoder::~RtfEncoder()
{
  if (m_cd) portable_iconv_close(m_cd);
}

namespace
{
/** The length of the valid UTF-8 character at \a p (of \a n bytes, the first not ASCII) and
 *  its code point; 0 when no valid character starts there. */
size_t decodeUtf8(const unsigned char *p, size_t n, unsigned &cp)
{
  const unsigned char c = p[0];
  size_t len;
  unsigned min;
  if (c >= 0xC2 && c <= 0xDF)
  {
    len = 2;
    cp = c & 0x1F;
    min = 0x80;
  }
  else if (c >= 0xE0 && c <= 0xEF)
  {
    len = 3;
    cp = c & 0x0F;
    min = 0x800;
  }
  else if (c >= 0xF0 && c <= 0xF4)
  {
    len = 4;
    cp = c & 0x07;
    min = 0x10000;
  }
  else
    return 0;
  if (n < len) return 0;
  for (size_t i = 1; i < len; i++)
  {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void appendUnicodeEscape(std::string &out, unsigned unit)
{
  char buf[16];
  snprintf(buf, sizeof(buf), "\\u%d?", (int)(short)(unsigned short)unit);
  out += buf;
}
} // namespace

const std::string &RtfEncoder::escapeFor(unsigned cp, const unsigned char *bytes, size_t len)
{
  auto it = m_cache.find(cp);
  if (it != m_cache.end()) return it->second;
  std::string esc;
  bool converted = false;
  if (m_cd && cp != 0xFFFD)
  {
    char outBuf[16];
    const char *in = (const char *)bytes;
    size_t inLeft = len;
    char *out = outBuf;
    size_t outLeft = sizeof(outBuf);
    portable_iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    if (portable_iconv(m_cd, &in, &inLeft, &out, &outLeft) == 0 && inLeft == 0 && out > outBuf)
    {
      static const char hex[] = "0123456789ABCDEF";
      for (const char *b = outBuf; b < out; b++)
      {
        const unsigned char v = (unsigned char)*b;
        esc += "\\'";
        esc += hex[v >> 4];
        esc += hex[v & 0xF];
      }
      converted = true;
    }
  }
  if (!converted)
  {
    if (cp > 0xFFFF)
    {
      const unsigned v = cp - 0x10000;
      appendUnicodeEscape(esc, 0xD800 + (v >> 10));
      appendUnicodeEscape(esc, 0xDC00 + (v & 0x3FF));
    }
    else
    {
      appendUnicodeEscape(esc, cp);
    }
  }
  return m_cache.emplace(cp, std::move(esc)).first->second;
}

void RtfEncoder::encode(std::string &out, const char *s, size_t n)
{
  const unsigned char *p = (const unsigned char *)s;
  const unsigned char *end = p + n;
  while (p < end)
  {
    const unsigned char *run = p;
    while (p < end && *p < 0x80)
      p++;
    out.append((const char *)run, (size_t)(p - run));
    if (p == end) break;
    unsigned cp = 0;
    size_t len = decodeUtf8(p, (size_t)(end - p), cp);
    if (len == 0)
    {
      out += escapeFor(0xFFFD, nullptr, 0);
      p++;
    }
    else
    {
      out += escapeFor(cp, p, len);
      p += len;
    }
  }
}

// ---------------------------------------------------------------------------
// Merging

namespace
{
class Merger
{
public:
  Merger(const QCString &dir, FILE *out, const char *codePage)
      : m_dir(dir), m_out(out), m_encoder(codePage)
  {
  }

  /** Copies the file \a name (as named in a field, or the master's own name) into the merged
   *  file, recursing into its include fields; with \a withHeader its header is kept. */
  bool mergeFile(const std::string &name, const std::string &shownName, bool withHeader);
  /** The files merged, in the order they were opened; each once. */
  const std::vector<std::string> &mergedFiles() const { return m_merged; }

private:
  void write(const char *s, size_t n)
  {
    m_line.clear();
    m_encoder.encode(m_line, s, n);
    fwrite(m_line.data(), 1, m_line.size(), m_out);
  }

  QCString m_dir;
  FILE *m_out;
  RtfEncoder m_encoder;
  std::string m_line;
  std::vector<std::string> m_merged;
  std::set<std::string> m_done;   // merged completely
  std::set<std::string> m_active; // being merged now
};

bool Merger::mergeFile(const std::string &name, const std::string &shownName, bool withHeader)
{
  const std::string key = fs::path(name).lexically_normal().string();
  const std::string path = std::string(m_dir.data()) + "/" + name;
  FILE *f = isNameInsideOutput(name) ? fopen(path.c_str(), "rb") : nullptr;
  if (f == nullptr)
  {
    err("problems opening rtf file %s for reading\n", shownName.c_str());
    return false;
  }
  m_active.insert(key);
  m_merged.push_back(path);
  bool ok = true;
  {
    LineReader reader(f);
    char *line = nullptr;
    size_t len = 0;
    bool headerDone = false;
    while (reader.read(line, len))
    {
      if (withHeader) write(line, len);
      if (std::string_view(line, len).find("\\comment begin body") != std::string_view::npos)
      {
        headerDone = true;
        break;
      }
    }
    if (!headerDone)
    {
      err("read error in %s before end of RTF header!\n", shownName.c_str());
      ok = false;
    }
    while (ok && reader.read(line, len))
    {
      const char *nameEnd = nullptr;
      if (len > g_includeFieldStartLen &&
          memcmp(line, g_includeFieldStart, g_includeFieldStartLen) == 0)
        nameEnd =
            (const char *)memchr(line + g_includeFieldStartLen, '"', len - g_includeFieldStartLen);
      if (nameEnd)
      {
        const std::string part(line + g_includeFieldStartLen,
                               (size_t)(nameEnd - line - g_includeFieldStartLen));
        const std::string partKey = fs::path(part).lexically_normal().string();
        if (m_active.count(partKey))
        {
          err("RTF file %s includes itself through its include fields\n", part.c_str());
          ok = false;
        }
        else if (m_done.count(partKey))
        {
          warn_uncond("RTF file %s is included more than once; it is merged only where it is "
                      "first included\n",
                      part.c_str());
        }
        else
        {
          ok = mergeFile(part, part, false);
        }
        continue;
      }
      if (reader.atEnd() && !withHeader)
      {
        // the part's last brace closes its document group, which the merged file does not
        // have
        const char *brace = (const char *)memrchr(line, '}', len);
        if (brace)
          len = (size_t)(brace - line);
        else
          err("Strange, the last char was not a '}'\n");
      }
      write(line, len);
    }
  }
  fclose(f);
  m_active.erase(key);
  m_done.insert(key);
  return ok;
}

/** Reports the first brace that closes no group, or groups left open at the end. */
void testRTFOutput(const char *name)
{
  FILE *f = fopen(name, "rb");
  if (f == nullptr) return;
  int depth = 0;
  int line = 1;
  bool failed = false;
  int c;
  while ((c = getc(f)) != EOF)
  {
    if (c == '\\')
    {
      c = getc(f);
      if (c == EOF) break;
      if (c == '\n') line++; // an escaped line end is still a line end
    }
    else if (c == '{')
      depth++;
    else if (c == '}')
    {
      if (depth == 0)
      {
        failed = true;
        break;
      }
      depth--;
    }
    else if (c == '\n')
      line++;
  }
  fclose(f);
  if (failed || depth != 0)
  {
    err("RTF integrity test failed at line %d of %s due to a bracket mismatch.\n"
        "       Please try to create a small code example that produces this error \n"
        "       and send it to the project at www.quorvex.org.\n",
        line, name);
  }
}
} // namespace

bool rtfMergeDocument(const char *path, const char *name, const char *codePage)
{
  std::error_code ec;
  if (path == nullptr || !fs::is_directory(path, ec))
  {
    err("Output dir %s does not exist!\n", path ? path : "");
    return false;
  }
  const QCString dir = path;
  const std::string combined = std::string(path) + "/combined.rtf";
  const std::string master = std::string(path) + "/" + name;
  FILE *out = fopen(combined.c_str(), "wb");
  if (out == nullptr)
  {
    err("Failed to open %s for writing!\n", combined.c_str());
    return false;
  }
  std::vector<std::string> merged;
  bool ok;
  {
    Merger merger(dir, out, codePage);
    ok = merger.mergeFile(name, master, true);
    merged = merger.mergedFiles();
  }
  if (fclose(out) != 0 && ok)
  {
    err("Failed to write %s!\n", combined.c_str());
    ok = false;
  }
  if (!ok)
  {
    // the master and every part stay, so nothing of the run is lost
    fs::remove(combined, ec);
    return false;
  }
  for (const std::string &file : merged)
    fs::remove(file, ec);
  fs::rename(combined, master, ec);
  if (ec)
  {
    err("Failed to rename %s to %s!\n", combined.c_str(), master.c_str());
    return false;
  }
  testRTFOutput(master.c_str());
  return true;
}

bool RTFGenerator::preProcessFileInplace(const char *path, const char *name)
{
  return rtfMergeDocument(path, name, theTranslator->trRTFansicp());
}
