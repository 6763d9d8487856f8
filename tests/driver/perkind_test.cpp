/*
 * Checks the writing of example pages and of the main page's tag file record. Each test fills the
 * program's global objects, calls one function, and inspects either the calls recorded by the
 * generators or the text sent to a string buffer. Since those globals outlive a test, TearDown()
 * releases them and sets the pointers back to null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections.h"
#include "config.h"
#include "driverstate.h"
#include "ftextstream.h"
#include "qgstringbuffer.h"
#include "output/recordinggenerator.h"
#include "outputlist.h"
#include "pagedef.h"
#include "perkind.h"
#include "quorvex.h"

namespace
{
class PerKindTest : public ::testing::Test
{
protected:
  void SetUp() override { Config::instance()->init(); }
  void TearDown() override
  {
    g_outputList.reset();
    delete Quorvex::exampleSDict;
    Quorvex::exampleSDict = nullptr;
    delete Quorvex::mainPage;
    Quorvex::mainPage = nullptr;
    // Detaches the shared tag file stream from whatever device a test gave it, as those devices
    // are local to the test.
    Quorvex::tagFile.unsetDevice();
  }
  // Compares whole strings, so a call is found only with exactly the same arguments.
  static bool has(const std::vector<std::string> &trace, const std::string &call)
  {
    for (const std::string &t : trace)
      if (t == call) return true;
    return false;
  }
};
} // namespace

TEST_F(PerKindTest, ExamplesAreWrittenToAllButManPages)
{
  Quorvex::exampleSDict = new PageSDict(17);
  Quorvex::exampleSDict->setAutoDelete(true);
  // zoo.cpp goes in first, yet the output below must begin with app.cpp, because inSort() places
  // each page by name.
  for (const char *n : {"zoo.cpp", "app.cpp"})
    Quorvex::exampleSDict->inSort(n, new PageDef(n, 1, n, "An example.", ""));

  std::vector<std::string> trace;
  auto *html = new RecordingGenerator<OutputGenerator::Html>(&trace, "html");
  auto *man = new RecordingGenerator<OutputGenerator::Man>(&trace, "man");
  g_outputList = std::make_unique<OutputList>();
  g_outputList->add(html);
  g_outputList->add(man);

  ::testing::internal::CaptureStdout();
  generateExampleDocs();
  std::string out = ::testing::internal::GetCapturedStdout();

  // in the dictionary's order, one page each
  EXPECT_EQ(out, "Generating docs for example app.cpp...\nGenerating docs for example zoo.cpp...\n");
  EXPECT_TRUE(has(trace, "html:docify(\"app.cpp\")"));
  EXPECT_TRUE(has(trace, "html:startContents()"));
  // rfind() with position 0 can match only at the start, so a result other than 0 means that the
  // call was not made on the man generator.
  for (const std::string &t : trace)
    EXPECT_NE(t.rfind("man:", 0), 0u) << t;
  EXPECT_TRUE(man->isEnabled()); // enabled again afterwards
}

TEST_F(PerKindTest, MainPageRecordGoesToTheTagFileEscaped)
{
  struct Case
  {
    bool mainPage;
    const char *tagFile;
    bool written;
  };
  // The record needs both a main page and a tag file name; with either one absent nothing may be
  // written.
  const Case cases[] = {{true, "out.tag", true}, {true, "", false}, {false, "out.tag", false}};
  for (const Case &c : cases)
  {
    SCOPED_TRACE(std::string(c.tagFile) + (c.mainPage ? " with main page" : " without"));
    Config_getString("GENERATE_TAGFILE") = c.tagFile;
    // The page of the previous case is still held by the global pointer and would leak if it were
    // simply overwritten.
    delete Quorvex::mainPage;
    Quorvex::mainPage =
        c.mainPage ? new PageDef("index.md", 1, "index", "", "Tips & <Tricks>") : nullptr;
    QGString sink;
    QGStringBuffer device(&sink);
    device.open(IO_WriteOnly);
    Quorvex::tagFile.setDevice(&device);
    writeMainPageTagFileData();
    // The device goes out of scope at the end of this round, so the stream must let go of it
    // first.
    Quorvex::tagFile.unsetDevice();
    // data() can be null when nothing was written, and a std::string must not be built from null.
    std::string got = sink.data() ? sink.data() : "";
    if (!c.written)
    {
      EXPECT_EQ(got, "");
      continue;
    }
    EXPECT_EQ(got.rfind("  <compound kind=\"page\">\n    <name>index</name>\n"
                        "    <title>Tips &amp; &lt;Tricks&gt;</title>\n    <filename>",
                        0),
              0u)
        << got;
    // The closing line is 14 characters long. A shorter result would make the subtraction below
    // wrap around and substr() throw.
    ASSERT_GE(got.size(), 14u);
    EXPECT_EQ(got.substr(got.size() - 14), "  </compound>\n") << got;
  }
}
