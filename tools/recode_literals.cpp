// Build-time helper: writes a copy of a UTF-8 C++ source in which every non-ASCII character
// is replaced by the octal escapes of its bytes in a legacy character set, so that a
// language class keeps its literals in that set while its source stays UTF-8.
//
//   quorvex_recode CHARSET INPUT OUTPUT
//
// Each byte becomes a three-digit escape: a digit that follows is never taken into the
// escape, and a trail byte 0x5C can never end a literal. The copy starts with a #line
// directive naming INPUT, so compiler messages point to the original. A character the set
// lacks stops the build with the file and line where it stands.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

/** Length of the well-formed UTF-8 sequence at \a p (\a left bytes remain), 0 if none. */
size_t sequenceLength(const unsigned char *p, size_t left)
{
  const unsigned char c = p[0];
  size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c < 0x80)
    return 1;
  else if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF)
  {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  }
  else if (c >= 0xF0 && c <= 0xF4)
  {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  }
  else
    return 0;
  if (left < len || p[1] < lo || p[1] > hi) return 0;
  for (size_t i = 2; i < len; i++)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return len;
}

unsigned codePoint(const unsigned char *p, size_t len)
{
  static const unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  unsigned cp = p[0] & leadMask[len];
  for (size_t i = 1; i < len; i++)
    cp = (cp << 6) | (p[i] & 0x3F);
  return cp;
}

/** The bytes of one UTF-8 character in the target set; false when the set lacks it. */
bool convert(iconv_t cd, const unsigned char *p, size_t len, std::string &out)
{
  char buf[16];
  char *in = reinterpret_cast<char *>(const_cast<unsigned char *>(p));
  size_t inLeft = len;
  char *o = buf;
  size_t outLeft = sizeof(buf);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &in, &inLeft, &o, &outLeft) == (size_t)-1 || inLeft != 0) return false;
  // flush a shift sequence, should the set have one
  if (iconv(cd, nullptr, nullptr, &o, &outLeft) == (size_t)-1) return false;
  out.assign(buf, o);
  return !out.empty();
}

std::string lineDirectivePath(const std::string &path)
{
  std::string r;
  for (char c : path)
  {
    if (c == '\\' || c == '"') r += '\\';
    r += c;
  }
  return r;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc != 4)
  {
    std::cerr << "usage: " << argv[0] << " CHARSET INPUT OUTPUT\n";
    return 2;
  }
  const std::string charset = argv[1], input = argv[2], output = argv[3];
  std::ifstream in(input, std::ios::binary);
  if (!in)
  {
    std::cerr << input << ": error: cannot read: " << std::strerror(errno) << "\n";
    return 1;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();

  iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
  if (cd == (iconv_t)-1)
  {
    std::cerr << input << ": error: unknown character set " << charset << "\n";
    return 1;
  }

  std::string result = "#line 1 \"" + lineDirectivePath(input) + "\"\n";
  int line = 1;
  bool ok = true;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text.data());
  const size_t size = text.size();
  for (size_t i = 0; i < size;)
  {
    if (p[i] < 0x80)
    {
      if (p[i] == '\n') line++;
      result += char(p[i++]);
      continue;
    }
    const size_t len = sequenceLength(p + i, size - i);
    std::string bytes;
    if (len == 0)
    {
      std::cerr << input << ":" << line << ": error: invalid UTF-8 byte\n";
      ok = false;
      i++;
      continue;
    }
    if (!convert(cd, p + i, len, bytes))
    {
      char cp[16];
      std::snprintf(cp, sizeof(cp), "U+%04X", codePoint(p + i, len));
      std::cerr << input << ":" << line << ": error: character " << cp << " cannot be written in "
                << charset << "\n";
      ok = false;
    }
    for (unsigned char b : bytes)
    {
      char esc[8];
      std::snprintf(esc, sizeof(esc), "\\%03o", b);
      result += esc;
    }
    i += len;
  }
  iconv_close(cd);
  if (!ok) return 1;

  // write to a temporary name first, so a failed run never leaves a half copy behind
  const std::string temp = output + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << result;
    if (!out)
    {
      std::cerr << output << ": error: cannot write\n";
      return 1;
    }
  }
  if (std::rename(temp.c_str(), output.c_str()) != 0)
  {
    std::cerr << output << ": error: cannot write: " << std::strerror(errno) << "\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
