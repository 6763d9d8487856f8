// The build step that writes a legacy-set copy of a language class.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "foundation/tempdir_fixture.h"

namespace
{

struct Recoded
{
  int status;
  std::string copy;
  std::string messages;
};

Recoded recode(const TempDir &dir, const char *charset, const std::string &source)
{
  std::string tool = QUORVEX_BIN;
  tool = tool.substr(0, tool.rfind('/') + 1) + "quorvex_recode";
  dir.write("in.cpp", source);
  const std::string cmd = "'" + tool + "' " + charset + " '" + dir.path() + "/in.cpp' '" +
                          dir.path() + "/out.cpp' 2>'" + dir.path() + "/err'";
  const int raw = system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempDir::read(dir / "out.cpp"),
          TempDir::read(dir / "err")};
}

} // namespace

TEST(RecodeTest, NonAsciiBecomesThreeDigitEscapesOfTheSet)
{
  TempDir dir;
  const struct
  {
    const char *charset;
    const char *source;
    const char *body; // the copy after its #line directive
  } cases[] = {
      // Big5 trail bytes 0x5C must never stand as a backslash
      {"big5", "s = \"\xE8\xA8\xB1\xE5\x8A\x9F\";\n", "s = \"\\263\\134\\245\\134\";\n"},
      {"iso-8859-2", "x = \"\xC5\x91\";\n", "x = \"\\365\";\n"},
      // a digit after the character is not taken into the escape
      {"iso-8859-1",
       "\"\xC3\xA9"
       "1\" // plain\n",
       "\"\\3511\" // plain\n"},
  };
  for (const auto &c : cases)
  {
    const Recoded r = recode(dir, c.charset, c.source);
    EXPECT_EQ(r.status, 0) << c.charset << r.messages;
    EXPECT_EQ(r.copy, "#line 1 \"" + dir.path() + "/in.cpp\"\n" + c.body) << c.charset;
  }
}

TEST(RecodeTest, CharacterOutsideTheSetStopsWithFileAndLine)
{
  TempDir dir;
  const Recoded r = recode(dir, "iso-8859-1", "a\nb \"\xC5\x93uvre\";\n");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.messages.find(dir.path() + "/in.cpp:2:"), std::string::npos) << r.messages;
  EXPECT_NE(r.messages.find("U+0153"), std::string::npos) << r.messages;
  EXPECT_EQ(r.copy, "<missing>") << "no copy is left behind";
}
