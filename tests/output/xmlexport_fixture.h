#ifndef OUTPUT_XMLEXPORT_FIXTURE_H
#define OUTPUT_XMLEXPORT_FIXTURE_H

// Shared pieces of the tests of the XML export's writers: a model made by hand whose ids the
// tests choose, capture of what a writer writes, and the checks by xmllint (well-formedness of
// a table's outputs in one run, validation of compound documents against the schema in one run).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config.h"
#include "config/testutil.h"
#include "export/xmlwriters.h"
#include "ftextstream.h"
#include "groupdef.h"
#include "language.h"
#include "memberdef.h"
#include "resolve/refworld.h"
#include "resourcedata.h"

namespace xmlfixture
{

/** A member whose file base and anchor the test gives. */
struct XMember : MemberDef
{
  XMember(const char *base, const char *anc, const char *type, const char *name, const char *args,
          MemberType mt, int line = 10, const char *excp = nullptr)
      : MemberDef("a.h", line, 1, type, name, args, excp, Public, Normal, false, Member, mt,
                  nullptr, nullptr),
        base(base), anc(anc)
  {
  }
  QCString getOutputFileBase() const override { return base; }
  QCString anchor() const override { return anc; }
  QCString base;
  QCString anc;
};

struct XGroup : GroupDef
{
  XGroup() : GroupDef("g.h", 1, "grp", "Group & Co") {}
  QCString getOutputFileBase() const override { return "group__grp"; }
};

/** What \a write puts into a stream. */
inline std::string written(const std::function<void(FTextStream &)> &write)
{
  QGString out;
  {
    FTextStream t(&out);
    write(t);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

/** Runs a shell command; its output (both streams) goes to \a out. */
inline bool runTool(const std::string &cmd, std::string *out)
{
  TempDir dir;
  std::string report = dir.file("report");
  int rc = std::system((cmd + " >'" + report + "' 2>&1").c_str());
  *out = readFile(report);
  return rc == 0;
}

/** The complaints of xmllint about the fragments, each in a "row" element of one document;
 *  empty when the document is well-formed. */
inline std::string lintComplaints(const std::vector<std::string> &fragments)
{
  TempDir dir;
  std::string doc = "<rows>\n";
  for (const std::string &f : fragments)
    doc += "<row>" + f + "</row>\n";
  doc += "</rows>\n";
  std::string file = dir.file("rows.xml");
  writeFile(file, doc);
  std::string text;
  if (!runTool("xmllint --noout --nonet '" + file + "'", &text) && text.empty())
    text = "xmllint failed";
  return text;
}

/** What the DocBook 5.0 RELAX NG schema (Debian docbook5-xml) finds wrong in \a file (with its
 *  inclusions made when \a xinclude is set), less the
 *  links to ids of other files (a fragment links out of itself) and xmllint's verdict line;
 *  empty for a file that keeps to the schema. */
inline std::string docbookSchemaComplaints(const std::string &file, bool xinclude = false)
{
  const char schema[] = "/usr/share/xml/docbook/schema/rng/5.0/docbook.rng";
  if (!std::filesystem::exists(schema)) return "no DocBook 5.0 schema: install docbook5-xml";
  std::string text;
  runTool(std::string("xmllint --noout --nonet ") + (xinclude ? "--xinclude " : "") + "--relaxng " +
              schema + " '" + file + "'",
          &text);
  std::string rest;
  size_t start = 0;
  while (start < text.size())
  {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    bool verdict =
        line.size() > 9 && (line.ends_with(" validates") || line.ends_with(" fails to validate"));
    if (!verdict &&
        line.find("IDREF attribute linkend references an unknown ID") == std::string::npos &&
        !line.empty())
      rest += line + "\n";
  }
  return rest;
}

/** The embedded compound schema. */
inline std::string compoundSchema()
{
  const ResourceData *r = findResource("xml/compound.xsd");
  return r ? std::string((const char *)r->data, r->size) : std::string();
}

/** A compound file holding \a inner inside its compounddef, after the compound name. */
inline std::string compoundDocument(const std::string &inner, const char *kind = "class")
{
  return std::string("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                     "<quorvex xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"compound.xsd\" version=\"1.0\">\n"
                     "  <compounddef id=\"classA\" kind=\"") +
         kind + "\" prot=\"public\">\n    <compoundname>A</compoundname>\n" + inner +
         "  </compounddef>\n</quorvex>\n";
}

/** Validates each document against the embedded schema in one xmllint run; gives, per
 *  document, "valid" or the complaints about it. */
inline std::vector<std::string> validate(const std::vector<std::string> &docs)
{
  TempDir dir;
  writeFile(dir.file("compound.xsd"), compoundSchema());
  std::string files;
  for (size_t i = 0; i < docs.size(); i++)
  {
    std::string f = dir.file("doc" + std::to_string(i) + ".xml");
    writeFile(f, docs[i]);
    files += " '" + f + "'";
  }
  std::string text;
  runTool("xmllint --noout --nonet --schema '" + dir.file("compound.xsd") + "'" + files, &text);
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < text.size();)
  {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(pos, nl - pos));
    pos = nl + 1;
  }
  std::vector<std::string> result;
  for (size_t i = 0; i < docs.size(); i++)
  {
    std::string f = dir.file("doc" + std::to_string(i) + ".xml");
    bool validates = false;
    std::string complaints;
    for (const std::string &line : lines)
    {
      if (line.rfind(f, 0) != 0) continue;
      std::string rest = line.substr(f.size());
      if (rest == " validates")
        validates = true;
      else if (rest.rfind(" fails to validate", 0) != 0)
        complaints += rest + "\n";
    }
    result.push_back(validates && complaints.empty() ? "valid"
                     : complaints.empty()            ? "no verdict:\n" + text
                                                     : complaints);
  }
  return result;
}

/** A fresh configuration, English and a model by hand with two linkable classes, "Bar" and
 *  "B", for the linkified texts. */
class XmlExportTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Config_getInt("TAB_SIZE") = 4;
    setTranslator("English");
    w.cls("Bar");
  }

  XMember *member(const char *base, const char *anc, const char *type, const char *name,
                  const char *args = "", MemberType mt = MemberType_Function, int line = 10,
                  const char *excp = nullptr)
  {
    m_members.push_back(std::make_unique<XMember>(base, anc, type, name, args, mt, line, excp));
    return m_members.back().get();
  }

  HandModel m;
  RefWorld w{m};
  std::vector<std::unique_ptr<XMember>> m_members;
};

} // namespace xmlfixture

#endif
