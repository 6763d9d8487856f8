#ifndef GROWBUF_H
#define GROWBUF_H

#include <cstdlib>
#include <cstring>

/** Append-only byte buffer (the Markdown processor's output). */
class GrowBuf
{
public:
  GrowBuf() : str(nullptr), pos(0), len(0) {}
  ~GrowBuf()
  {
    free(str);
    str = nullptr;
    pos = 0;
    len = 0;
  }
  GrowBuf(const GrowBuf &) = delete;
  GrowBuf &operator=(const GrowBuf &) = delete;

  void clear() { pos = 0; }
  void addChar(char c)
  {
    reserve(1);
    str[pos++] = c;
  }
  void addStr(const char *s)
  {
    if (!s) return;
    addBytes(s, (int)strlen(s));
  }
  void addStr(const char *s, int n)
  {
    if (!s || n <= 0) return;
    addBytes(s, (int)strnlen(s, (size_t)n));
  }
  const char *get() { return str; }
  int getPos() const { return pos; }
  char at(int i) const { return str[i]; }

private:
  void addBytes(const char *s, int l)
  {
    if (l <= 0) return;
    reserve(l);
    memcpy(str + pos, s, (size_t)l);
    pos += l;
  }
  void reserve(int l)
  {
    if (pos + l >= len)
    {
      len += l + 1024;
      char *n = static_cast<char *>(realloc(str, (size_t)len));
      if (n) str = n;
    }
  }
  char *str;
  int pos;
  int len;
};

#endif
