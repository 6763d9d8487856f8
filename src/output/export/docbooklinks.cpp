// The last step of the DocBook book: links whose target the book does not hold become text.

#include "docbooklinks.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "message.h"

namespace
{
namespace fs = std::filesystem;

std::string readAll(const fs::path &p)
{
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Our own files write ids and links in exactly these forms; text is escaped, so neither can
// stand in it.
const std::string g_idKey = "xml:id=\"";
const std::string g_linkOpen = "<link linkend=\"";
const std::string g_linkClose = "</link>";

void collectIds(const std::string &s, std::unordered_set<std::string> &ids)
{
  for (size_t i = s.find(g_idKey); i != std::string::npos; i = s.find(g_idKey, i))
  {
    i += g_idKey.size();
    size_t e = s.find('"', i);
    if (e == std::string::npos) return;
    ids.insert(s.substr(i, e - i));
    i = e;
  }
}

/** \a s with the dangling links unwrapped; false when none was found. */
bool unwrapDangling(const std::string &s, const std::unordered_set<std::string> &ids,
                    std::string &out)
{
  bool changed = false;
  size_t pos = 0;
  for (size_t i = s.find(g_linkOpen); i != std::string::npos; i = s.find(g_linkOpen, pos))
  {
    size_t start = i + g_linkOpen.size();
    size_t quote = s.find('"', start);
    size_t gt = quote == std::string::npos ? quote : s.find('>', quote);
    if (gt == std::string::npos) break;
    if (ids.count(s.substr(start, quote - start)))
    {
      out.append(s, pos, gt + 1 - pos);
      pos = gt + 1;
      continue;
    }
    size_t close = s.find(g_linkClose, gt + 1); // links do not nest
    if (close == std::string::npos) break;
    out.append(s, pos, i - pos);
    out.append(s, gt + 1, close - gt - 1);
    pos = close + g_linkClose.size();
    changed = true;
  }
  out.append(s, pos, std::string::npos);
  return changed;
}
} // namespace

void unlinkDanglingDocbookLinks(const char *dir)
{
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".xml") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::unordered_set<std::string> ids;
  for (const fs::path &p : files)
    collectIds(readAll(p), ids);
  for (const fs::path &p : files)
  {
    std::string s = readAll(p);
    if (s.find(g_linkOpen) == std::string::npos) continue;
    std::string out;
    out.reserve(s.size());
    if (!unwrapDangling(s, ids, out)) continue;
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    o << out;
    o.close();
    if (!o) err("Could not write file %s\n", p.c_str());
  }
}
