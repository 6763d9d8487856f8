/*
 * Turns symbol names into output file names and paths, and settles small configuration-driven
 * matters such as index prefixes, visible protection levels, indentation and the output directory.
 * A name is escaped, shortened when long (or replaced by a number with SHORT_NAMES), then put
 * below a directory picked by its digest when CREATE_SUBDIRS is on. That directory must be one
 * that createSubDirs makes, so the two functions have to agree on the naming. Several options are
 * kept in function-local statics, so the configuration has to be loaded before the first call and
 * later changes to those options have no effect. The escape buffer and the table of short names
 * are shared by successive calls, without locking.
 */
#include "filenames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <md5.h>
#include <memory>
#include <string>
#include <unordered_map>

#include "config.h"
#include "message.h"
#include "namehelpers.h"
#include "qdir.h"

QCString md5Hex(const char *data, size_t len)
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const unsigned char *>(data), len);
  unsigned char digest[16];
  MD5Final(digest, &ctx);
  static const char hex[] = "0123456789abcdef";
  // Two digits for each of the 16 bytes plus the terminator; a byte 0xaf becomes "af", high half
  // first.
  char out[33];
  for (int i = 0; i < 16; i++)
  {
    out[2 * i] = hex[digest[i] >> 4];
    out[2 * i + 1] = hex[digest[i] & 0xf];
  }
  out[32] = '\0';
  return QCString(out);
}

// Same digest as md5Hex but left as bytes, for convertNameToFile, which picks directories from
// single bytes of it.
static void md5Raw(const char *data, size_t len, unsigned char digest[16])
{
  MD5_CTX ctx;
  MD5Init(&ctx);
  MD5Update(&ctx, reinterpret_cast<const unsigned char *>(data), len);
  MD5Final(digest, &ctx);
}

// One buffer reused by every call: names are escaped by the thousands.
static std::string g_escapeBuf;

QCString escapeCharsInString(const char *name, bool allowDots, bool allowUnderscore)
{
  static bool caseSenseNames = Config_getBool("CASE_SENSE_NAMES");
  g_escapeBuf.clear();
  if (name == nullptr) return QCString();
  static const char hexDigits[] = "0123456789ABCDEF";
  for (const char *p = name; *p; p++)
  {
    // Unsigned, so that bytes from 0x80 up compare as large values and their high half is a valid
    // index into hexDigits.
    unsigned char c = (unsigned char)*p;
    switch (c)
    {
    case ' ': g_escapeBuf += "_01"; break;
    case '!': g_escapeBuf += "_9"; break;
    case '$': g_escapeBuf += "_0B"; break;
    case '%': g_escapeBuf += "_06"; break;
    case '&': g_escapeBuf += "_6"; break;
    case '(': g_escapeBuf += "_07"; break;
    case ')': g_escapeBuf += "_08"; break;
    case '*': g_escapeBuf += "_5"; break;
    case '+': g_escapeBuf += "_09"; break;
    case ',': g_escapeBuf += "_00"; break;
    case '-': g_escapeBuf += '-'; break;
    case '.':
      if (allowDots)
        g_escapeBuf += '.';
      else
        g_escapeBuf += "_8";
      break;
    case '/': g_escapeBuf += "_2"; break;
    case ':': g_escapeBuf += "_1"; break;
    case '<': g_escapeBuf += "_3"; break;
    case '=': g_escapeBuf += "_0A"; break;
    case '>': g_escapeBuf += "_4"; break;
    case '?': g_escapeBuf += "_04"; break;
    // in the byte form of the non-ASCII bytes: a URI may not hold them, and style sheets
    // open the files by URI
    case '[': g_escapeBuf += "_x5B"; break;
    case ']': g_escapeBuf += "_x5D"; break;
    case '\\': g_escapeBuf += "_0C"; break;
    case '^': g_escapeBuf += "_05"; break;
    // The underscore introduces the escapes, so it is doubled unless the caller asks to keep it.
    case '_':
      if (allowUnderscore)
        g_escapeBuf += '_';
      else
        g_escapeBuf += "__";
      break;
    case '{': g_escapeBuf += "_02"; break;
    case '|': g_escapeBuf += "_7"; break;
    case '}': g_escapeBuf += "_03"; break;
    default:
      // quotes would end the attribute values and break the LaTeX inputs that name the file,
      // and a line end would split the script and man lines that name it: they take the
      // hexadecimal form of the bytes beyond ASCII
      if (c >= 0x80 || c == '"' || c == '\'' || c < 0x20 || c == 0x7F)
      {
        // The UTF-8 bytes C3 A9 of one accented letter come out as "_xC3_xA9", since each byte is
        // escaped by itself.
        g_escapeBuf += "_x";
        g_escapeBuf += hexDigits[c >> 4];
        g_escapeBuf += hexDigits[c & 0xf];
      }
      else if (!caseSenseNames && c >= 'A' && c <= 'Z')
      {
        // Keeps names that differ in case apart on file systems that ignore case: "Foo" becomes
        // "_foo" while "foo" stays as it is.
        g_escapeBuf += '_';
        g_escapeBuf += (char)(c - 'A' + 'a');
      }
      else
      {
        g_escapeBuf += (char)c;
      }
      break;
    }
  }
  return QCString(g_escapeBuf.c_str());
}

QCString shortenFileName(const QCString &name)
{
  uint len = name.length();
  // A 300-byte name becomes 96 + 32 = 128 bytes. Shorten a name once only: the result is long
  // enough to be shortened again, which would replace its digest by another one.
  if (len < 128) return name;
  // keep file names within what every file system accepts; the digest keeps them apart
  return name.left(96) + md5Hex(name.data(), len);
}

QCString convertNameToFile(const char *name, bool allowDots, bool allowUnderscore)
{
  static bool shortNames = Config_getBool("SHORT_NAMES");
  static bool createSubdirs = Config_getBool("CREATE_SUBDIRS");
  QCString result;
  if (shortNames)
  {
    // a name keeps its number for the whole run
    static std::unordered_map<std::string, int> usedNames;
    static int count = 1;
    // The key is the raw name, before any escaping, so allowDots and allowUnderscore play no part
    // here. A null name shares its number with the empty one.
    std::string key = name ? name : "";
    auto it = usedNames.find(key);
    int num;
    if (it == usedNames.end())
    {
      num = count++;
      usedNames.emplace(key, num);
    }
    else
    {
      num = it->second;
    }
    // The first name gives "a00001". The number is padded to five digits, not cut to them, so
    // names stay distinct beyond 99999. Numbers follow the order of first use.
    result.sprintf("a%05d", num);
  }
  else
  {
    result = shortenFileName(escapeCharsInString(name, allowDots, allowUnderscore));
  }
  if (createSubdirs)
  {
    unsigned char md5[16];
    // The digest is taken from the finished base name, before the prefix is added, so equal base
    // names land in the same directory.
    md5Raw(result.data() ? result.data() : "", result.length(), md5);
    // Four bits choose the first level and eight the second: bytes 0xab and 0x07 give "db/d07/".
    // Changing either width means changing the loops in createSubDirs too.
    int l1Dir = md5[14] & 0xf;
    int l2Dir = md5[15];
    QCString prefix;
    prefix.sprintf("d%x/d%02x/", l1Dir, l2Dir);
    result.prepend(prefix.data());
  }
  return result;
}

QCString relativePathToRoot(const char *name)
{
  QCString result;
  if (Config_getBool("CREATE_SUBDIRS"))
  {
    // A slash marks a name that carries the two-level prefix, hence two steps up. A null name is
    // treated as lying in a sub-directory as well.
    if (name == nullptr || strchr(name, '/') != nullptr) result = "../../";
  }
  return result;
}

void createSubDirs(QDir &d)
{
  if (!Config_getBool("CREATE_SUBDIRS")) return;
  for (int l1 = 0; l1 < 16; l1++)
  {
    QCString sub;
    sub.sprintf("d%x", l1);
    // The parent has to exist before its 256 children are made. With CREATE_SUBDIRS on this comes
    // to 16 + 4096 directories, whether or not a file will use them.
    d.mkdir(sub);
    for (int l2 = 0; l2 < 256; l2++)
    {
      QCString sub2;
      sub2.sprintf("d%x/d%02x", l1, l2);
      d.mkdir(sub2);
    }
  }
}

QCString stripFromPath(const QCString &path)
{
  return stripFromPath(path, Config_getList("STRIP_FROM_PATH"));
}

QCString stripFromIncludePath(const QCString &path)
{
  return stripFromPath(path, Config_getList("STRIP_FROM_INC_PATH"));
}

int getPrefixIndex(const QCString &name)
{
  if (name.isEmpty()) return 0;
  static const QStrList &sl = Config_getList("IGNORE_PREFIX");
  for (const QCString &s : sl)
  {
    const char *ps = s.data();
    const char *pd = name.data();
    if (!ps) continue;
    int i = 0;
    while (*ps != 0 && *pd != 0 && *ps == *pd)
    {
      ps++;
      pd++;
      i++;
    }
    // The prefix must match completely and leave something to sort by: with prefix "Q", "QString"
    // gives 1 but "Q" gives 0. The first match in list order wins, not the longest.
    if (*ps == 0 && *pd != 0) return i;
  }
  return 0;
}

QCString externalLinkTarget()
{
  static bool extLinksInWindow = Config_getBool("EXT_LINKS_IN_WINDOW");
  if (extLinksInWindow) return QCString("target=\"_blank\" ");
  return QCString();
}

bool protectionLevelVisible(Protection prot)
{
  static bool extractPrivate = Config_getBool("EXTRACT_PRIVATE");
  static bool extractPackage = Config_getBool("EXTRACT_PACKAGE");
  return (prot != Private && prot != Package) || (prot == Private && extractPrivate) ||
         (prot == Package && extractPackage);
}

QCString stripIndentation(const QCString &s)
{
  if (s.isEmpty()) return s;
  static int tabSize = Config_getInt("TAB_SIZE");
  // A tab size of zero or less would make the modulo below divide by zero.
  int ts = tabSize > 0 ? tabSize : 1;

  // measure the common indentation
  int indent = 0;
  // Stands for "no text seen yet". Lines of blanks alone never lower it, so they do not limit what
  // is removed from the others.
  int minIndent = 1000000;
  bool searchIndent = true;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '\t')
      indent += ts - (indent % ts);
    else if (c == '\n')
    {
      indent = 0;
      searchIndent = true;
    }
    else if (c == ' ')
      indent++;
    else if (searchIndent)
    {
      searchIndent = false;
      if (indent < minIndent) minIndent = indent;
      if (minIndent == 0) return s; // nothing to remove: no need to read on
      // the rest of the line cannot change the measure
      const char *e = strchr(p, '\n');
      if (!e) break;
      // One before the line end, so that the loop's increment lands on it and the newline branch
      // resets the measure.
      p = e - 1;
    }
  }
  if (minIndent == 0) return s;

  // remove it
  std::string result;
  result.reserve(s.length());
  indent = 0;
  for (const char *p = s.data(); *p; p++)
  {
    char c = *p;
    if (c == '\n')
    {
      indent = 0;
      result += c;
    }
    else if (indent < minIndent)
    {
      if (c == '\t')
      {
        // A tab may reach past the common indentation, and the excess is put back as spaces: with
        // tab size 4 and a common indentation of 2, a leading tab turns into two spaces.
        int newIndent = indent + ts - (indent % ts);
        int i = newIndent;
        while (i > minIndent)
        {
          result += ' ';
          i--;
        }
        indent = newIndent;
      }
      else
      {
        indent++;
      }
    }
    else
    {
      // the rest of the line is copied as it is
      const char *e = strchr(p, '\n');
      size_t n = e ? (size_t)(e - p) : strlen(p);
      result.append(p, n);
      // The copied part holds at least the current character, so n is 1 or more; the increment
      // then moves to the line end or the terminator.
      p += n - 1;
    }
  }
  return QCString(result.c_str());
}

namespace
{
void (*g_fatalExitCleanUp)() = nullptr;
} // namespace

void setFatalExitCleanUp(void (*cleanUp)())
{
  g_fatalExitCleanUp = cleanUp;
}

QCString makeOutputDirectory(const char *option, const QCString &dir)
{
  if (dir.isEmpty()) return QDir::currentDirPath();
  QDir d(dir);
  if (!d.exists())
  {
    // The path did not exist, so the directory object is pointed at the current directory first,
    // and mkdir resolves a relative path from there.
    d.setPath(QDir::currentDirPath());
    if (!d.mkdir(dir))
    {
      err("tag %s: Output directory `%s' does not exist and cannot be created: %s\n", option,
          dir.data(), strerror(errno));
      // Runs after the message, which has already read errno, so nothing done in the clean-up can
      // change the reported reason.
      if (g_fatalExitCleanUp) g_fatalExitCleanUp();
      exit(1);
    }
    msg("Notice: Output directory `%s' does not exist. I have created it for you.\n", dir.data());
    d.setPath(dir);
  }
  return d.absPath();
}
