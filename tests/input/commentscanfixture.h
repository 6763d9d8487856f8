#ifndef INPUT_COMMENTSCANFIXTURE_H
#define INPUT_COMMENTSCANFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cite.h"
#include "commentscan.h"
#include "config.h"
#include "language.h"
#include "entry.h"
#include "formula.h"
#include "membergroup.h"
#include "parserintf.h"
#include "quorvex.h"
#include "reflist.h"
#include "section.h"
#include "warncapture.h"

/** A language parser that only records the prototypes handed to it. */
class RecordingParser : public NullParser
{
public:
  void parsePrototype(const char *text) override { prototypes.emplace_back(text ? text : ""); }
  std::vector<std::string> prototypes;
};

/** The flags and position of one parseCommentBlock call and what it gave back. */
struct BlockCall
{
  bool isBrief = false;
  bool isAutoBriefOn = false;
  bool isInbody = false;
  int lineNr = 1;
  int position = 0;
  Protection prot = Public;
  bool newEntryNeeded = false;
  bool result = false;
};

/** Registers a recording parser as the default parser, resets the options and gives every
 *  test fresh global collections, English phrases and the group state of a new file. */
class CommentScanTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    resetConfigForInput();
    Quorvex::markdownSupport = false;
    Quorvex::parserManager = std::make_unique<ParserManager>();
    auto p = std::make_unique<RecordingParser>();
    parser = p.get();
    Quorvex::parserManager->registerParser("c", std::move(p), true);
    Quorvex::sectionDict = std::make_unique<SectionDict>(257);
    Quorvex::sectionDict->setAutoDelete(true);
    m_xrefLists.setAutoDelete(true);
    Quorvex::xrefLists = &m_xrefLists;
    m_memGrpInfoDict.setAutoDelete(true);
    Quorvex::memGrpInfoDict = &m_memGrpInfoDict;
    Quorvex::citeDict = &m_citeDict;
    Quorvex::formulaList = &m_formulaList;
    Quorvex::formulaDict = &m_formulaDict;
    Quorvex::formulaNameDict = &m_formulaNameDict;
    setTranslator("English");
    groupEnterFile("test.h", 1);
  }
  void TearDown() override
  {
    groupEnterFile("", 1); // no open auto group reaches the next test
    Quorvex::xrefLists = nullptr;
    Quorvex::memGrpInfoDict = nullptr;
    Quorvex::citeDict = nullptr;
    Quorvex::formulaList = nullptr;
    Quorvex::formulaDict = nullptr;
    Quorvex::formulaNameDict = nullptr;
    Quorvex::markdownSupport = false;
    Quorvex::sectionDict.reset();
    Quorvex::parserManager.reset();
    parser = nullptr;
  }

  /** One call as a language scanner makes it, with the registered parser. */
  bool scan(Entry &e, const std::string &text, BlockCall &call)
  {
    call.result = parseCommentBlock(Quorvex::parserManager->getParser(".c"), &e, text.c_str(),
                                    "test.h", call.lineNr, call.isBrief, call.isAutoBriefOn,
                                    call.isInbody, call.prot, call.position, call.newEntryNeeded);
    return call.result;
  }

  /** The caller's loop over one comment: a new entry whenever one is asked for. Returns the
   *  entries that were documented, in order. */
  std::vector<std::unique_ptr<Entry>> scanAll(const std::string &text, BlockCall call = {})
  {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.push_back(std::make_unique<Entry>());
    call.position = 0;
    call.newEntryNeeded = false;
    while (scan(*entries.back(), text, call))
    {
      if (call.newEntryNeeded) entries.push_back(std::make_unique<Entry>());
    }
    return entries;
  }

  RecordingParser *parser = nullptr;
  SDict<RefList> m_xrefLists{17};
  SIntDict<MemberGroupInfo> m_memGrpInfoDict{17};
  CiteDict m_citeDict{257};
  FormulaList m_formulaList;
  FormulaDict m_formulaDict{1009};
  FormulaDict m_formulaNameDict{1009};
};

#endif
