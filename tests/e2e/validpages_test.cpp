// Pages stay valid where blocks meet paragraphs and inline styles: documentation inherited
// into a paragraph, one-line briefs holding display formulas, code and lists inside bold,
// emphasis and <pre>, and the class diagrams of templates and of classes whose bases are not
// documented. The same text goes through LaTeX.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const baseJava = R"(package p;
/** A base. */
public interface B {
  /** Compares. Returns {@code true} if equal to the {@code List} interface.
   *
   * @param o the object
   * @return whether equal */
  boolean eq(Object o);
  /** Goes.
   * @throws IllegalStateException when the state is {@code
   *   bad()
   * } really */
  void go();
}
)";

const char *const derivedJava = R"(package p;
/** Implements B.
 * <b>bold {@code
 *   block();
 * } after</b> and <em>before <ul><li>item</li></ul> after</em>.
 * <pre>{@code
 *   int x = 1;
 * }</pre>
 */
public class C implements B {
  /** {@inheritDoc} */ public boolean eq(Object o) { return true; }
  /** Goes too. @throws IllegalStateException {@inheritDoc} */ public void go() {}
}
/** Two levels down. */
class D extends C {
  /** {@inheritDoc} */ public boolean eq(Object o) { return false; }
}
)";

const char *const header = R"(/** \file */
#include <exception>
/** \brief Squares: \f[ y = x^2 \f] for every x. */
double sq(double x);
/** A pair. */
template <class T, class U> class Pair {};
/** A derived pair. */
template <class T> class Left : public Pair<T, int> {};
/** An error. */
class E : public std::exception {};
)";

bool haveLatex()
{
  return system("for t in latex dvips gs pdflatex makeindex make timeout; do "
                "command -v $t >/dev/null 2>&1 || exit 1; done") == 0;
}

} // namespace

TEST(ValidPages, BlocksInParagraphsStylesAndDiagramMaps)
{
  if (!haveLatex()) GTEST_SKIP() << "the LaTeX tools are not installed; see scripts/deps.sh";
  TempDir dir;
  dir.write("B.java", baseJava);
  dir.write("C.java", derivedJava);
  dir.write("s.h", header);
  dir.write("Revororu",
            "INPUT = B.java C.java s.h\nQUIET = YES\nJAVADOC_AUTOBRIEF = YES\nHAVE_DOT = NO\n"
            "SEARCHENGINE = NO\nGENERATE_LATEX = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");

  // the text is all there, in its order
  std::string c = TempDir::read(dir / "html/classp_1_1C.html");
  EXPECT_TRUE(contains(c, "<pre><span class=\"keywordtype\">int</span> x = 1;\n")) << c;
  // inline code over lines stays inside the bold text around it
  for (const char *text : {"<b>bold <code>block(); </code> after</b>", "<em>after</em>",
                           "when the state is <code>bad() </code> really", "the object"})
    EXPECT_TRUE(contains(c, text)) << text << " is missing:\n" << c;
  std::string left = TempDir::read(dir / "html/classLeft.html");
  EXPECT_TRUE(contains(left, "usemap=\"#Left_3_01T_01_4_map\"")) << left;
  EXPECT_TRUE(contains(left, "<map name=\"Left_3_01T_01_4_map\" id=\"Left_3_01T_01_4_map\">"));
  // a diagram whose boxes link nothing still has a map to name
  std::string e = TempDir::read(dir / "html/classE.html");
  EXPECT_TRUE(contains(e, "<area shape=\"rect\" coords=\"0,0,0,0\" alt=\"\" nohref=\"nohref\"/>"))
      << e;

  std::string latex = dir / "latex";
  std::string cmd = "cd '" + latex + "' && timeout 300 make </dev/null >make.txt 2>&1";
  EXPECT_EQ(system(cmd.c_str()), 0) << TempDir::read(latex + "/make.txt");
  std::string log = TempDir::read(latex + "/refman.log");
  EXPECT_FALSE(contains(log, "\n!")) << log;
}
