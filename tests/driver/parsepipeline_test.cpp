#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config.h"
#include "driver/childprocess.h"
#include "foundation/tempdir_fixture.h"
#include "entry.h"
#include "parsepipeline.h"
#include "parserintf.h"
#include "qiodevice.h"
#include "store.h"

namespace
{
/** Records the text it is given and adds one entry per file. */
class RecordingParser : public ParserInterface
{
public:
  std::vector<std::string> texts;
  void startTranslationUnit(const char *) override {}
  void finishTranslationUnit() override {}
  void parseInput(const char *fileName, const char *fileBuf, Entry *root, bool, QStrList &) override
  {
    texts.push_back(fileBuf);
    auto e = std::make_unique<Entry>();
    e->name = fileName;
    root->addSubEntry(std::move(e));
  }
  bool needsPreprocessing(const QCString &) override { return false; }
  void parseCode(CodeOutputInterface &, const char *, const QCString &, bool, const char *,
                 FileDef *, int, int, bool, MemberDef *, bool, Definition *) override
  {
  }
  void resetCodeParserState() override {}
  void parsePrototype(const char *) override {}
};
} // namespace

TEST(ParserExtension, TakesTheTailFromTheLastDotOfTheFileName)
{
  // a dot in a directory name is no extension: "lib.formats/vec" must not pick the parser of
  // ".for" by its first four characters
  struct
  {
    const char *name;
    const char *ext;
  } cases[] = {{"src/a.cpp", ".cpp"},
               {"a.b/c", ".no_extension"},
               {"dir.d/Makefile", ".no_extension"},
               {"/usr/include/lib.formats/vec", ".no_extension"},
               {"Boost.Format/include/x.hpp", ".hpp"},
               {"README", ".no_extension"},
               {"x.tar.gz", ".gz"}};
  for (const auto &c : cases)
    EXPECT_STREQ(parserExtension(c.name).data(), c.ext) << c.name;
}

TEST(ParseFile, StoresEachFilesEntriesInOrderAndSkipsWhatCannotBeRead)
{
  TempDir dir;
  dir.write("one.c", "int one;\r\n");
  dir.write("two.bad", "int two;\n");
  dir.write("three.c", "int three;");
  EXPECT_IN_CHILD({
    Config_getBool("QUIET") = true;
    // A filter that fails stands for any file whose text cannot be had.
    Config_getList("FILTER_PATTERNS") = {"*.bad=false"};
    FileStorage storage(QCString(dir / "entries.tmp"));
    if (!storage.open(IO_WriteOnly)) return false;
    auto rootEntry = std::make_unique<Entry>();
    EntryNav rootNav(nullptr, rootEntry.get());
    rootNav.setEntry(std::move(rootEntry));
    RecordingParser parser;
    QStrList sameTu;
    bool ok1 = parseFile(&parser, rootNav.entry(), &rootNav, &storage, nullptr,
                         (dir / "one.c").c_str(), false, sameTu);
    bool ok2 = parseFile(&parser, rootNav.entry(), &rootNav, &storage, nullptr,
                         (dir / "two.bad").c_str(), false, sameTu);
    bool ok3 = parseFile(&parser, rootNav.entry(), &rootNav, &storage, nullptr,
                         (dir / "three.c").c_str(), false, sameTu);
    bool ok4 = parseFile(&parser, rootNav.entry(), &rootNav, &storage, nullptr,
                         (dir / "gone.c").c_str(), false, sameTu);
    storage.close();
    // Only the two readable files reach the parser, with normalised line ends.
    if (!ok1 || ok2 || !ok3 || ok4) return false;
    if (parser.texts.size() != 2) return false;
    if (parser.texts[0] != "int one;\n\n" || parser.texts[1] != "int three;\n") return false;
    // Every file's entries went to the store; the root keeps none in memory.
    const auto &kids = rootNav.children();
    return kids.size() == 2 && kids[0]->name() == QCString((dir / "one.c")) &&
           kids[1]->name() == QCString((dir / "three.c")) && rootNav.entry()->children().empty();
  });
}
