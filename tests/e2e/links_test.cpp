// Every link of the written pages leads somewhere: the "More..." links of member summaries,
// the summary bar, links whose target is not found, links of source pages, values of a
// private enumeration, and the to-do and deprecated lists.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
const char *kMembers = R"(/** @file a.h The header. */
/** A namespace. */
namespace ns {
/** @brief Frobs it.
 *
 *  In detail.
 */
void frob();
}
/** A base. */
class Base {
  public:
    /** @brief Resets it.
     *
     *  In detail.
     */
    void reset();
};
/** A derived class. */
class Derived : public Base {};

/// An outer class.
class Outer {
  public:
    /// a public function
    void f();
    /// A member of an anonymous type.
    struct {
      /** @brief The inner value.
       *
       *  In detail.
       */
      int inner;
    } anon;
    /// Compares with another.
    bool same(const Outer &o) const { return o.secret_ == this->secret_ && o.split() == split(); }
  private:
    /// a private nested struct
    struct Hidden { int x; };
    /// a private value
    int secret_;
    /// a private helper
    int split() const { return secret_; }
    /// a private scoped enumeration
    enum class _Split { _Stem, _Extension };
};

/** Links: {@link nowhere the missing one}, \link alsoNowhere gone\endlink and {@link Base}.
 *  @todo first remark
 *  @deprecated old
 */
void linker();
/** @todo a remark of a function
 */
void twice();
/** @todo second remark of the same, later */
void twice();
)";

// Titles and arguments with markup characters, and remarks on one line each, so that one
// item's text and the next item's title stand on neighbouring lines of the list page.
const char *kRemarks = R"(/** @file b.h Remarks. */
namespace detail {
/** @brief Computes it.  @todo Handle b == 0 here. */
template<typename T> T conf(T a, T c, T x);
}
/** A class of traits. */
template<typename C> struct traits {
  /** @brief Transforms.  @todo Implement this correctly. */
  template<typename I> int transform(I first, I last) const;
  /** @brief Compares.  @deprecated Use "less" instead. */
  bool operator<(const traits<C> &o) const;
};
)";

const char *kJava = R"(package p;
/** Counts down. Waits for {@link Missing#await} and {@link Latch#countDown}. */
public class Latch {
  /** Counts down. More on it. */
  public void countDown() {}
  /** A private helper. */
  private static final class Sync {
    /** Its count. */
    int count;
  }
}
)";
// Protocols named in text: one with a page of its own, and framework ones that have none.
const char *kObjC = R"(/** A protocol of this project. */
@protocol Drawing
/** Draws. */
- (void)draw;
@end
/** A thing that conforms to NSCopying, NSCoding and Drawing; copying is NSCopying's. */
@interface Thing : NSObject <NSCopying, NSCoding, Drawing>
/** Copies it, as nscopying asks. */
- (id)copy;
@end
)";
} // namespace

TEST(Links, EveryLinkAndAnchorOfThePagesResolves)
{
  TempDir dir;
  dir.write("a.h", kMembers);
  dir.write("b.h", kRemarks);
  dir.write("Latch.java", kJava);
  dir.write("Thing.m", kObjC);
  dir.write("Revororu", "INPUT = a.h b.h Latch.java Thing.m\nOUTPUT_DIRECTORY = out\n"
                        "EXTRACT_ALL = YES\nJAVADOC_AUTOBRIEF = YES\nSOURCE_BROWSER = YES\n"
                        "GENERATE_LATEX = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  // the links that lead nowhere are still reported, and written as their text
  EXPECT_TRUE(contains(r.err, "unable to resolve link to `nowhere'")) << r.err;
  EXPECT_TRUE(contains(r.err, "unable to resolve link to `Missing#await'")) << r.err;

  std::string html = dir / "out/html";
  EXPECT_EQ(linkComplaints(html), "");
  for (const auto &page : pagecheck::htmlFiles(html))
    EXPECT_FALSE(contains(pagecheck::readAll(page), "href=\"\"")) << page;
  std::string file = TempDir::read(dir / "out/html/a_8h.html");
  EXPECT_TRUE(contains(file, "Links: the missing one, gone and ")) << file;
  // a protocol is linked where its page is written, and is text where it is not
  std::string thing = TempDir::read(dir / "out/html/interfaceThing.html");
  EXPECT_TRUE(contains(thing, "NSCoding and <a class=\"el\" href=\"protocolDrawing-p.html\""))
      << thing;
  EXPECT_TRUE(contains(thing, "conforms to NSCopying,")) << thing;

  // the list pages hold each title as text and every item under its own anchor
  std::string todo = TempDir::read(dir / "out/html/todo.html");
  std::string deprecated = TempDir::read(dir / "out/html/deprecated.html");
  for (const std::string *page : {&todo, &deprecated})
    EXPECT_FALSE(contains(*page, "&lt;/dt&gt;")) << *page;
  bool valid = false;
  std::string complaints = pagecheck::runShell(
      "xmllint --noout --valid --nonet " + pagecheck::shellQuoted(html + "/todo.html") + " " +
          pagecheck::shellQuoted(html + "/deprecated.html"),
      &valid);
  EXPECT_TRUE(valid) << complaints;
  for (const char *anchor : {"_todo000001", "_todo000002", "_todo000003", "_todo000004",
                             "_todo000005"})
    EXPECT_TRUE(contains(todo, std::string("id=\"") + anchor + "\"")) << anchor << "\n" << todo;
  EXPECT_TRUE(contains(deprecated, "::operator&lt;</a>")) << deprecated;

  // the values of a private enumeration are private: no index row, no search entry
  EXPECT_FALSE(contains(TempDir::read(dir / "out/html/functions_eval.html"), "_Stem"));

  // nor does LaTeX get a link without a target
  std::string latex = TempDir::read(dir / "out/latex/a_8h.tex");
  EXPECT_FALSE(latex.empty());
  EXPECT_FALSE(contains(latex, "\\hyperlink{}")) << latex;
}
