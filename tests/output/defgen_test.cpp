/*
 * Writes strings, here-documents, members, classes and whole files in the definition format and
 * reads them back to compare. Most records go through readBack(), which puts the required header
 * before the output and hands the text to defreader; plain strings use the smaller readQuoted().
 * The names and comments contain quotation marks, backslashes and lines that look like syntax, so
 * that faulty quoting would change the tree and not just the text. The last test runs the complete
 * generator in a child process, as it changes global state and redirects stderr.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "classdef.h"
#include "config.h"
#include "config/testutil.h"
#include "defreader.h"
#include "export/defgen.h"
#include "textescape.h"
#include "filedef.h"
#include "ftextstream.h"
#include "memberdef.h"
#include "memberlist.h"
#include "quorvex.h"
#include "resolve/modelfixture.h"

namespace
{
// The stream lives in an inner scope, so it is gone before the buffer is read.
std::string quoted(const char *text)
{
  QGString out;
  {
    FTextStream t(&out);
    writeDEFString(t, text);
  }
  // Passing the length keeps zero bytes inside the text, and an empty result avoids building a
  // string from data that may be null.
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

/** Reads the single-quoted string at the start of \a s as a reader of the format does:
 *  a backslash takes the next character as it is when that is a quotation mark or a
 *  backslash, and stays otherwise; the first unescaped quotation mark ends the string.
 *  Gives the text and, in \a rest, what follows the string. */
std::string readQuoted(const std::string &s, std::string &rest)
{
  std::string text;
  size_t i = 1; // after the opening mark
  for (; i < s.size() && s[i] != '\''; i++)
  {
    // Steps over the backslash so that the next line appends the character after it. For it\'s the
    // quotation mark is added and the loop goes on; in a\b the backslash itself is kept.
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\'' || s[i + 1] == '\\')) i++;
    text += s[i];
  }
  // The loop stops either on the closing mark or at the end of the input. The special text keeps a
  // missing mark apart from a string with nothing after it.
  rest = i < s.size() ? s.substr(i + 1) : "<unterminated>";
  return text;
}
} // namespace

TEST(DefString, QuotesSoThatTheTextReadsBackExactly)
{
  const struct
  {
    const char *text;
    const char *quoted;
  } rows[] = {
      {"", "''"},
      {"it's", "'it\\'s'"},
      {"a\\b", "'a\\\\b'"},
      {"C:\\dir\\", "'C:\\\\dir\\\\'"},
      {"\\'", "'\\\\\\''"},
      {"one\ntwo\nthree", "'one\ntwo\nthree'"},
      {"caf\xC3\xA9 \"x\" \xE2\x82\xAC", "'caf\xC3\xA9 \"x\" \xE2\x82\xAC'"},
  };
  for (const auto &r : rows)
  {
    std::string q = quoted(r.text);
    EXPECT_EQ(q, r.quoted) << r.text;
    std::string rest;
    EXPECT_EQ(readQuoted(q + ";", rest), r.text) << q;
    EXPECT_EQ(rest, ";") << q;
  }
  EXPECT_EQ(quoted(nullptr), "''");
}

// ---------------------------------------------------------------------------------------------
// records of the definition file, read back by a reader of the format

namespace
{
std::string written(const std::function<void(FTextStream &)> &write)
{
  QGString out;
  {
    FTextStream t(&out);
    write(t);
  }
  return out.length() ? std::string(out.data(), out.length()) : std::string();
}

/** The records \a write writes, read as the body of a definition file. */
defreader::File readBack(const std::function<void(FTextStream &)> &write, std::string *text)
{
  *text = "AutoGen Definitions dummy;\n" + written(write);
  // The reader refuses a text without the AutoGen header, so the line above supplies it. The text
  // is also left with the caller for failure messages.
  return defreader::read(*text);
}

const char kMarker[] = "_EnD_oF_dEf_TeXt_";
} // namespace

TEST(DefHereDoc, TakesAMarkerNoLineOfTheTextBeginsWith)
{
  // The marker gets a number when the text contains it. In the fifth row the form with 1 occurs
  // only in the middle of a line and is passed over all the same, giving 2. In the last row 12
  // rules out 1 as its beginning, and 2 occurs further on, giving 3.
  const struct
  {
    const char *text;
    std::string marker;
  } rows[] = {
      {"plain text", kMarker},
      {nullptr, kMarker},
      {"_EnD_oF_dEf_Text_ differs in case", kMarker},
      {"a\n_EnD_oF_dEf_TeXt_;\nb", std::string(kMarker) + "1"},
      {"x _EnD_oF_dEf_TeXt_1\n_EnD_oF_dEf_TeXt_", std::string(kMarker) + "2"},
      {"_EnD_oF_dEf_TeXt_12 and _EnD_oF_dEf_TeXt_2", std::string(kMarker) + "3"},
  };
  for (const auto &r : rows)
  {
    EXPECT_EQ(defHereDocMarker(r.text).data(), r.marker) << (r.text ? r.text : "null");
    std::string text;
    defreader::File f = readBack(
        [&](FTextStream &t)
        {
          // Only the key is written here. The reader insists on a semicolon after the value, so
          // writeDEFHereDoc() has to supply it.
          t << "v = ";
          writeDEFHereDoc(t, r.text);
        },
        &text);
    EXPECT_EQ(f.error, "") << text;
    EXPECT_EQ(f.root.text("v"), r.text ? r.text : "") << text;
    // A here-document that ended too early would leave the rest of the text to be read as further
    // definitions, or as an error.
    EXPECT_EQ(f.root.children.size(), 1u) << text;
  }
}

namespace
{
// The model is a member and so is constructed before SetUp() initialises the configuration; the
// tests fill it afterwards.
class DefRecords : public ::testing::Test
{
protected:
  void SetUp() override { Config::instance()->init(); }
  HandModel m;
};
} // namespace

TEST_F(DefRecords, QuotedNamesAndTextsReadBackExactly)
{
  FileDef *fd = m.file("/src/", "it's\\");
  // The comment holds the default marker at the start of a line, a line like a directive and a
  // line like a definition. Ending the here-document at the wrong place would bring the latter two
  // into the tree or the list of directives.
  const char *doc = "Before.\n_EnD_oF_dEf_TeXt_;\n#shell touch PWNED\nlevel = 'x';\nAfter.";
  MemberDef *fn = m.member(m.global(), MemberType_Function, "int", "o'neil\\", "(char c = '\\\\')");
  fn->setFileDef(fd);
  fn->setAnchor();
  fn->setDocumentation(doc, "it's\\", 3);
  MemberDef *en = m.member(m.global(), MemberType_Enumeration, "", "Level");
  en->setFileDef(fd);
  en->setAnchor();
  MemberDef *low = m.member(m.global(), MemberType_EnumValue, "", "Low");
  MemberDef *high = m.member(m.global(), MemberType_EnumValue, "", "High");
  high->setInitializer("= 'h'");
  MemberDef *odd = m.member(m.global(), MemberType_EnumValue, "", "a;b='c'");
  for (MemberDef *v : {low, high, odd})
  {
    v->setFileDef(fd);
    v->setAnchor();
    // Links the value to its enumeration, which is where the enum-mem-enum records come from.
    // Being in the member list as well must not produce a second record.
    en->insertEnumField(v);
  }
  MemberList funcs(MemberListType_decFuncMembers);
  funcs.append(fn);
  MemberList enums(MemberListType_decEnumMembers);
  enums.append(en);
  enums.append(low); // a value in the list is still not a member of its own
  enums.append(high);
  enums.append(odd);

  std::string text;
  defreader::File f = readBack(
      [&](FTextStream &t)
      {
        // The sections need an enclosing block, which the test writes by hand.
        // generateDEFForFile() then adds a record with the same key, so the first "file" is the
        // wrapper and the last is the file's own.
        t << "file = {" << endl;
        generateDEFSection(fd, t, &funcs, "func");
        generateDEFSection(fd, t, &enums, "enum");
        t << "};" << endl;
        generateDEFForFile(fd, t);
      },
      &text);
  ASSERT_EQ(f.error, "") << text;
  EXPECT_TRUE(f.directives.empty()) << text;
  const defreader::Node *file = f.root.find("file");
  ASSERT_TRUE(file);
  // the function, under the file section's own prefix
  const defreader::Node *func =
      file->find("func") ? file->find("func")->find("func-member") : nullptr;
  ASSERT_TRUE(func) << text;
  EXPECT_EQ(func->text("func-mem-name"), "o'neil\\");
  EXPECT_EQ(func->text("func-mem-kind"), "function");
  // This is not the file name given to setDocumentation() above, which was it's\.
  EXPECT_EQ(func->text("func-mem-desc-file"), "f.h");
  EXPECT_EQ(func->text("func-mem-documentation"), doc);
  const defreader::Node *param = func->find("func-mem-param");
  ASSERT_TRUE(param) << text;
  EXPECT_EQ(param->text("func-mem-param-declname"), "c");
  // The default value is itself a quoted character, so its two quotation marks and two backslashes
  // each get escaped on writing and have to come back as four characters.
  EXPECT_EQ(param->text("func-mem-param-defval"), "'\\\\'");
  // Indentation is checked on the raw text, because the reader skips blanks and the tree cannot
  // show it.
  EXPECT_NE(text.find("\n    func-member = {\n      func-mem-kind = 'function';\n"),
            std::string::npos);
  // nothing of the comment became a definition of its own
  std::vector<const defreader::Node *> levels;
  // Searches at every depth, so a stray definition would be found inside a block too.
  f.root.collect("level", levels);
  EXPECT_TRUE(levels.empty());
  // the enumeration lists its values; they are no members of their own
  const defreader::Node *enumSection = file->find("enum");
  ASSERT_TRUE(enumSection);
  // Four entries were put in the list, the enumeration and its three values, and just the first
  // may become a member.
  ASSERT_EQ(enumSection->all("enum-member").size(), 1u) << text;
  auto values = enumSection->find("enum-member")->all("enum-mem-enum");
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0]->text("enum-name"), "Low");
  EXPECT_EQ(values[0]->text("enum-value"), "<none>");
  EXPECT_EQ(values[1]->text("enum-name"), "High");
  EXPECT_EQ(values[1]->text("enum-value"), "= 'h'");
  EXPECT_EQ(values[2]->text("enum-name"), "a;b='c'"); // a name no bare word can hold
  // the file's own record
  const defreader::Node *own = f.root.all("file").back();
  EXPECT_EQ(own->text("file-name"), "it's\\");
  EXPECT_EQ(own->text("file-id"), str(fd->getOutputFileBase()));
}

TEST_F(DefRecords, ClassesAndTheirSections)
{
  ClassDef *base = m.cls("o'neil\\");
  ClassDef *derived = m.cls("D");
  derived->insertBaseClass(base, "o'neil\\", Protected, Virtual);
  base->insertSubClass(derived, Protected, Virtual);
  ClassDef *skipped = m.cls("@0");

  std::string text;
  defreader::File f = readBack(
      [&](FTextStream &t)
      {
        for (ClassDef *cd : {base, derived, skipped})
          generateDEFForClass(cd, t);
      },
      &text);
  ASSERT_EQ(f.error, "") << text;
  auto classes = f.root.all("class");
  ASSERT_EQ(classes.size(), 2u) << text; // the anonymous one is skipped
  EXPECT_EQ(classes[0]->text("cp-name"), "o'neil\\");
  EXPECT_EQ(classes[0]->find("cp-ref")->text("ref-type"), "derived");
  const defreader::Node *ref = classes[1]->find("cp-ref");
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->text("ref-type"), "base");
  EXPECT_EQ(ref->text("ref-id"), str(base->getOutputFileBase()));
  EXPECT_EQ(ref->text("ref-prot"), "protected");
  EXPECT_EQ(ref->text("ref-virt"), "virtual");
  EXPECT_EQ(classes[1]->find("cp-section"), nullptr); // no members at all
}

TEST(DefFile, TheEmptyModelAndFilesThatCannotBeWritten)
{
  TempDir dir;
  std::string errFile = dir.file("stderr");
  // Returns only what this run added to the error file, by remembering its size beforehand. The
  // configuration is initialised anew each time, so nothing set for an earlier run carries over.
  auto run = [&](const std::string &out)
  {
    Config::instance()->init();
    Config_getString("OUTPUT_DIRECTORY") = out.c_str();
    size_t start = readFile(errFile).size();
    generateDEF();
    // Pushes pending messages into the file before it is read back.
    fflush(stderr);
    return readFile(errFile).substr(start);
  };
  // The redirected stderr and the cleared global pointers stay in the child, which reports failed
  // expectations through its return value. The three runs cover an empty model, which yields a
  // dummy entry, a plain file where the def directory belongs, and a directory where quorvex.def
  // belongs.
  EXPECT_IN_CHILD({
    if (!freopen(errFile.c_str(), "w", stderr)) return false;
    Quorvex::classSDict = nullptr;
    Quorvex::inputNameList = nullptr;
    EXPECT_EQ(run(dir.file("empty")), "");
    EXPECT_EQ(readFile(dir.file("empty/def/quorvex.def")),
              "AutoGen Definitions dummy;\ndummy_value = true;\n");

    std::filesystem::create_directories(dir.file("blocked"));
    writeFile(dir.file("blocked/def"), "a file, not a directory");
    EXPECT_NE(
        run(dir.file("blocked")).find("Could not create def directory in " + dir.file("blocked")),
        std::string::npos);

    std::filesystem::create_directories(dir.file("taken/def/quorvex.def"));
    EXPECT_NE(run(dir.file("taken"))
                  .find("Cannot open file " + dir.file("taken/def/quorvex.def") + " for writing!"),
              std::string::npos);
    return !::testing::Test::HasFailure();
  });
}
