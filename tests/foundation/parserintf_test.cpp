/*
 * Checks how ParserManager chooses a parser for a file extension, falls back to its default
 * parser, and owns what is registered. A parser is registered under a name first and extensions
 * are then mapped to that name, since mapping to an unknown name is refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "parserintf.h"

namespace
{
class FakeParser : public NullParser
{
public:
  explicit FakeParser(int *destroyed = nullptr) : m_destroyed(destroyed) {}
  ~FakeParser() override
  {
    if (m_destroyed) (*m_destroyed)++;
  }
private:
  // Counter of the test, not owned; null when destruction isn't counted.
  int *m_destroyed;
};
} // namespace

TEST(ParserManager, LookupByExtension)
{
  ParserManager pm;
  EXPECT_EQ(pm.getParser(".cpp"), nullptr); // nothing registered yet
  auto c = std::make_unique<FakeParser>();
  auto php = std::make_unique<FakeParser>();
  auto htm = std::make_unique<FakeParser>();
  // The raw pointers must be taken before std::move empties the unique_ptrs; they stay valid while
  // pm owns the parsers.
  ParserInterface *cp = c.get(), *phpp = php.get(), *htmp = htm.get();
  pm.registerParser("c", std::move(c), true);
  pm.registerParser("php", std::move(php));
  pm.registerParser("htm", std::move(htm));
  EXPECT_TRUE(pm.registerExtension(".cpp", "c"));
  EXPECT_TRUE(pm.registerExtension(".php", "php"));
  EXPECT_TRUE(pm.registerExtension(".htm", "htm"));

  // ".php5" and ".PHP4" find the entry for ".php", and ".html" the one for ".htm". The shorter
  // ".ph" matches no entry and gets the default, as does a null extension.
  struct Case
  {
    const char *ext;
    ParserInterface *expected;
  } cases[] = {
      {".cpp", cp},   {".CPP", cp},   {".php", phpp}, {".php5", phpp}, {".PHP4", phpp},
      {".html", htmp}, {".ph", cp},   {".py", cp},    {".xyzzy", cp},  {nullptr, cp},
  };
  for (const Case &k : cases)
  {
    EXPECT_EQ(pm.getParser(k.ext), k.expected) << (k.ext ? k.ext : "(null)");
  }
}

TEST(ParserManager, RegistrationRules)
{
  // The counter lives outside the block because the parsers' destructors write to it when pm goes
  // out of scope.
  int destroyed = 0;
  {
    ParserManager pm;
    auto a = std::make_unique<FakeParser>(&destroyed);
    auto b = std::make_unique<FakeParser>(&destroyed);
    ParserInterface *ap = a.get(), *bp = b.get();
    pm.registerParser("a", std::move(a), true);
    pm.registerParser("b", std::move(b), true); // the first default stays
    EXPECT_EQ(pm.getParser(".zz"), ap);

    EXPECT_TRUE(pm.registerExtension(".x", "a"));
    EXPECT_FALSE(pm.registerExtension(".x", "nosuch")); // previous mapping kept
    EXPECT_EQ(pm.getParser(".x"), ap);
    EXPECT_TRUE(pm.registerExtension(".x", "b")); // a known name replaces it
    EXPECT_EQ(pm.getParser(".x"), bp);
    EXPECT_FALSE(pm.registerExtension(nullptr, "a"));
    EXPECT_FALSE(pm.registerExtension(".y", nullptr));
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 2); // the registry owns its parsers
}
