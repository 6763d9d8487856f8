#ifndef E2E_PAGECHECK_H
#define E2E_PAGECHECK_H

// Checks over a whole directory of written HTML pages, as a reader would meet them: every
// page valid against the XHTML DTD, and every local link leading somewhere. Both give back
// an empty string when all is well, else one line per problem that names the page. The same
// for a DocBook book: its files, its ids and links, and the DocBook 5.0 schema. And the text
// groff shows of man pages.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace pagecheck
{
namespace fs = std::filesystem;

/** Every *.html file below \a dir, sorted, so reports come out in a stable order. */
inline std::vector<fs::path> htmlFiles(const std::string &dir)
{
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".html") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string shellQuoted(const std::string &s)
{
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

/** Runs \a cmd through the shell; its output and error together, and whether it exited 0. */
inline std::string runShell(const std::string &cmd, bool *ok)
{
  std::string out;
  FILE *p = popen((cmd + " 2>&1").c_str(), "r");
  if (p == nullptr)
  {
    *ok = false;
    return "cannot run: " + cmd + "\n";
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  *ok = pclose(p) == 0;
  return out;
}

inline std::string readAll(const fs::path &path)
{
  std::string text;
  FILE *f = fopen(path.c_str(), "rb");
  if (f == nullptr) return text;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0)
    text.append(buf, n);
  fclose(f);
  return text;
}

/** \a text with the character references of attribute values replaced by their characters. */
inline std::string decodeEntities(const std::string &text)
{
  static const std::map<std::string, std::string> named = {
      {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
  std::string out;
  for (size_t i = 0; i < text.size(); i++)
  {
    size_t semi = text[i] == '&' ? text.find(';', i) : std::string::npos;
    if (semi == std::string::npos || semi - i > 10)
    {
      out += text[i];
      continue;
    }
    std::string ref = text.substr(i + 1, semi - i - 1);
    unsigned long code = 0;
    bool numeric = ref.size() > 1 && ref[0] == '#';
    if (numeric)
    {
      bool hex = ref[1] == 'x' || ref[1] == 'X';
      std::string digits = ref.substr(hex ? 2 : 1);
      numeric = !digits.empty() &&
                digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") ==
                    std::string::npos;
      if (numeric) code = std::stoul(digits, nullptr, hex ? 16 : 10);
    }
    if (numeric && code < 0x80)
      out += char(code);
    else if (named.count(ref))
      out += named.at(ref);
    else
    {
      out += text[i];
      continue;
    }
    i = semi;
  }
  return out;
}

/** \a text with every %xx escape replaced by its byte. */
inline std::string decodePercent(const std::string &text)
{
  std::string out;
  for (size_t i = 0; i < text.size(); i++)
  {
    if (text[i] == '%' && i + 2 < text.size() && isxdigit((unsigned char)text[i + 1]) &&
        isxdigit((unsigned char)text[i + 2]))
    {
      out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    }
    else
      out += text[i];
  }
  return out;
}

/** What one page offers and asks for: its anchors, and the attributes that point elsewhere. */
struct PageLinks
{
  std::set<std::string> anchors;         //!< values of id, and of name on a and map
  std::vector<std::string> targets;      //!< href, src and object data values, decoded
  std::vector<std::string> localAnchors; //!< usemap values: always within the page
};

/** Reads the tags of an HTML page. Comments, CDATA sections and the content of script and
 *  style elements are skipped: links that a script puts together are not the page's own. */
inline PageLinks scanPage(const std::string &text)
{
  PageLinks links;
  size_t i = 0;
  auto skipPast = [&](const std::string &end)
  {
    size_t e = text.find(end, i);
    i = e == std::string::npos ? text.size() : e + end.size();
  };
  while ((i = text.find('<', i)) != std::string::npos)
  {
    if (text.compare(i, 4, "<!--") == 0)
    {
      skipPast("-->");
      continue;
    }
    if (text.compare(i, 9, "<![CDATA[") == 0)
    {
      skipPast("]]>");
      continue;
    }
    if (i + 1 < text.size() && (text[i + 1] == '!' || text[i + 1] == '?' || text[i + 1] == '/'))
    {
      skipPast(">");
      continue;
    }
    size_t p = i + 1;
    std::string tag;
    while (p < text.size() && (isalnum((unsigned char)text[p]) || text[p] == ':' || text[p] == '-'))
      tag += char(tolower((unsigned char)text[p++]));
    if (tag.empty())
    {
      i++;
      continue;
    }
    bool selfClosing = false;
    while (p < text.size() && text[p] != '>')
    {
      if (text[p] == '/' && p + 1 < text.size() && text[p + 1] == '>') selfClosing = true;
      if (!isalpha((unsigned char)text[p]))
      {
        p++;
        continue;
      }
      std::string attr;
      while (p < text.size() && (isalnum((unsigned char)text[p]) || text[p] == ':' ||
                                 text[p] == '-' || text[p] == '_'))
        attr += char(tolower((unsigned char)text[p++]));
      while (p < text.size() && isspace((unsigned char)text[p]))
        p++;
      if (p >= text.size() || text[p] != '=') continue;
      p++;
      while (p < text.size() && isspace((unsigned char)text[p]))
        p++;
      std::string value;
      if (p < text.size() && (text[p] == '"' || text[p] == '\''))
      {
        size_t close = text.find(text[p], p + 1);
        if (close == std::string::npos) close = text.size();
        value = text.substr(p + 1, close - p - 1);
        p = close + 1;
      }
      else
        while (p < text.size() && !isspace((unsigned char)text[p]) && text[p] != '>')
          value += text[p++];
      value = decodeEntities(value);
      // a name is an anchor only where the markup makes it one
      if (attr == "id" || (attr == "name" && (tag == "a" || tag == "map")))
        links.anchors.insert(value);
      else if (attr == "href" || attr == "src" || (attr == "data" && tag == "object"))
        links.targets.push_back(value);
      else if (attr == "usemap")
        links.localAnchors.push_back(value);
    }
    i = p;
    if ((tag == "script" || tag == "style") && !selfClosing) skipPast("</" + tag);
  }
  return links;
}

/** Whether \a url names a place outside the output (a scheme, or another host). */
inline bool isExternal(const std::string &url)
{
  if (url.compare(0, 2, "//") == 0) return true;
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t k = 0; k < colon; k++)
    if (!isalnum((unsigned char)url[k]) && url[k] != '+' && url[k] != '-' && url[k] != '.')
      return false;
  return isalpha((unsigned char)url[0]);
}
/** What xmllint says of the compound files of \a xmlDir against the run's compound schema;
 *  empty when all of them are valid. */
inline std::string compoundSchemaComplaints(const std::string &xmlDir)
{
  std::string files;
  for (const auto &e : fs::directory_iterator(xmlDir))
    if (e.path().extension() == ".xml" && e.path().filename() != "index.xml")
      files += " " + shellQuoted(e.path().string());
  bool ok = false;
  return runShell("xmllint --noout --nonet --schema " + shellQuoted(xmlDir + "/compound.xsd") +
                      files + " 2>&1 | grep -v ' validates$'",
                  &ok);
}

/** What groff shows a reader of the man pages \a pages (paths relative to \a manDir, where a
 *  link page finds the page it names), as one line of words: blank runs become one blank. */
inline std::string manRenderedText(const std::string &manDir, const std::string &pages)
{
  bool ok = false;
  std::string text = runShell("cd " + shellQuoted(manDir) +
                                  " && groff -Kutf8 -man -Tutf8 -P-cbou -rLL=200n " + pages,
                              &ok);
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

} // namespace pagecheck

/** What xmllint (validating, no network) says about every *.html page below \a htmlDir;
 *  empty when every page is valid XHTML. */
inline std::string xhtmlComplaints(const std::string &htmlDir)
{
  using namespace pagecheck;
  std::vector<fs::path> files = htmlFiles(htmlDir);
  if (files.empty()) return "no HTML pages below " + htmlDir + "\n";
  std::string report;
  // in batches, so a large output stays within the shell's argument limit
  const size_t batch = 200;
  for (size_t first = 0; first < files.size(); first += batch)
  {
    std::string cmd = "xmllint --noout --valid --nonet";
    for (size_t k = first; k < std::min(files.size(), first + batch); k++)
      cmd += " " + shellQuoted(files[k].string());
    bool ok = false;
    std::string out = runShell(cmd, &ok);
    if (!ok && out.empty()) out = "xmllint failed to run\n";
    report += out;
  }
  return report;
}

/** One line per local href, src or object data in the pages below \a htmlDir that points at a
 *  missing file, or at an #anchor that its page does not define by id or name. Links with a
 *  scheme (http:, mailto:, javascript:, ...) are not looked at. Empty when all links hold. */
inline std::string linkComplaints(const std::string &htmlDir)
{
  using namespace pagecheck;
  std::vector<fs::path> files = htmlFiles(htmlDir);
  if (files.empty()) return "no HTML pages below " + htmlDir + "\n";
  std::map<std::string, PageLinks> scanned;
  auto linksOf = [&](const fs::path &page) -> const PageLinks &
  {
    std::string key = page.lexically_normal().string();
    auto it = scanned.find(key);
    if (it == scanned.end()) it = scanned.emplace(key, scanPage(readAll(page))).first;
    return it->second;
  };
  auto isPage = [](const fs::path &p)
  {
    std::string ext = p.extension().string();
    return ext == ".html" || ext == ".htm" || ext == ".xhtml";
  };
  fs::path root = fs::path(htmlDir).lexically_normal();
  std::string report;
  for (const fs::path &page : files)
  {
    std::string name = page.lexically_normal().lexically_relative(root).string();
    std::set<std::string> said; // one line per page and target
    auto complain = [&](const std::string &target, const std::string &why)
    {
      if (said.insert(target).second) report += name + ": " + target + ": " + why + "\n";
    };
    const PageLinks &links = linksOf(page);
    for (const std::string &anchor : links.localAnchors)
    {
      std::string frag = decodePercent(anchor.substr(anchor[0] == '#' ? 1 : 0));
      if (!frag.empty() && !links.anchors.count(frag)) complain(anchor, "no such anchor");
    }
    for (const std::string &url : links.targets)
    {
      if (url.empty() || isExternal(url)) continue;
      size_t hash = url.find('#');
      std::string path = url.substr(0, std::min(hash, url.find('?')));
      std::string frag = hash == std::string::npos ? "" : decodePercent(url.substr(hash + 1));
      path = decodePercent(path);
      if (!path.empty() && path[0] == '/')
      {
        complain(url, "absolute path");
        continue;
      }
      fs::path target = path.empty() ? page : (page.parent_path() / path).lexically_normal();
      std::error_code ec;
      if (!fs::exists(target, ec))
      {
        complain(url, "no such file");
        continue;
      }
      if (frag.empty() || !isPage(target) || fs::is_directory(target, ec)) continue;
      if (!linksOf(target).anchors.count(frag))
        complain(url, "no anchor '" + frag + "' in " + target.lexically_relative(root).string());
    }
  }
  return report;
}

/** One line per problem of the DocBook book in \a docbookDir (index.xml and the files it
 *  includes): a file below it that is not well-formed, an xml:id that is no NCName or that
 *  stands twice in the book, a linkend that names no xml:id of the book, and what the DocBook
 *  5.0 RELAX NG schema (Debian docbook5-xml) finds in the book. Empty when all holds. */
inline std::string docbookComplaints(const std::string &docbookDir)
{
  using namespace pagecheck;
  const char schema[] = "/usr/share/xml/docbook/schema/rng/5.0/docbook.rng";
  std::string report;
  bool ok = false;
  for (const auto &e : fs::recursive_directory_iterator(docbookDir))
  {
    if (e.path().extension() != ".xml") continue;
    std::string lint = runShell("xmllint --noout --nonet " + shellQuoted(e.path().string()), &ok);
    if (!ok || !lint.empty()) report += e.path().string() + ": not well-formed: " + lint;
  }
  std::string book = docbookDir + "/index.xml";
  // the expanded book alone, without the messages
  std::string expanded =
      runShell("(xmllint --xinclude --nonet " + shellQuoted(book) + " 2>/dev/null)", &ok);
  if (!ok) return report + book + ": cannot be expanded\n";
  static const std::regex idAttr(" xml:id=\"([^\"]*)\"");
  static const std::regex linkAttr(" linkend=\"([^\"]*)\"");
  static const std::regex ncName("[A-Za-z_][A-Za-z0-9_.-]*");
  std::set<std::string> ids;
  for (std::sregex_iterator it(expanded.begin(), expanded.end(), idAttr), end; it != end; ++it)
  {
    std::string id = decodeEntities((*it)[1].str());
    if (!std::regex_match(id, ncName)) report += "xml:id is no NCName: " + id + "\n";
    if (!ids.insert(id).second) report += "xml:id stands twice: " + id + "\n";
  }
  std::set<std::string> said;
  for (std::sregex_iterator it(expanded.begin(), expanded.end(), linkAttr), end; it != end; ++it)
  {
    std::string target = decodeEntities((*it)[1].str());
    if (!ids.count(target) && said.insert(target).second)
      report += "linkend names no xml:id: " + target + "\n";
  }
  if (!fs::exists(schema)) return report + "no DocBook 5.0 schema: install docbook5-xml\n";
  std::string valid = runShell(std::string("xmllint --noout --nonet --xinclude --relaxng ") +
                                   schema + " " + shellQuoted(book),
                               &ok);
  if (!ok) report += "the book does not keep to the DocBook 5.0 schema:\n" + valid;
  return report;
}

#endif
