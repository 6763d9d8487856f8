// Parses a generated corpus of documentation comments one by one on one thread and prints
// the throughput. The corpus is the same on every run, so figures can be compared; it mixes
// running text with code, raw blocks, sections, lists and tables. With the word "html" after
// the size, every parsed comment is also written as HTML into a stream that discards it (or
// into the file named after it), and the figure covers parsing and writing together.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "ftextstream.h"
#include "htmlcodegen.h"
#include "htmldocvisitor.h"
#include "language.h"
#include "parserintf.h"
#include "message.h"
#include "quorvex.h"
#include "section.h"

namespace
{
/** A small linear congruential generator: deterministic across platforms. */
class Rng
{
public:
  // Unsigned arithmetic wraps modulo 2^32, which the recurrence relies on. The low bits of such a
  // generator repeat quickly, so bits 16 to 30 are returned, a value from 0 to 32767. From the
  // seed 42 the first call gives 19081.
  unsigned next()
  {
    m_state = m_state * 1103515245u + 12345u;
    return (m_state >> 16) & 0x7fff;
  }
  // Gives 0 to n - 1; n must not be 0, and above 32768 the upper values are never reached.
  unsigned below(unsigned n) { return next() % n; }

private:
  unsigned m_state = 42;
};

const char *const g_words[] = {
    "the",    "value", "returns", "a",       "list",     "of",       "entries", "when",
    "called", "with",  "an",      "empty",   "argument", "buffer",   "is",      "kept",
    "until",  "next",  "update",  "this",    "function", "computes", "pointer", "to",
    "first",  "node",  "index",   "counter", "stream",   "handles",  "errors",  "quietly",
    "and",    "or",    "not",     "only",    "after",    "before",   "reading", "writes"};
const char *const g_names[] = {"Foo::bar()", "ns::Widget", "Parser::parse(int)", "std::vector",
                               "#member",    "a.b.c",      "Node::next",         "::global"};
const char *const g_punct[] = {".", ",", ";", ":", "(x)", "?"};

// Each draw from rng moves its state on, so adding, removing or reordering a draw changes all the
// text after it, and figures no longer compare with earlier runs.
std::string makeComment(Rng &rng, int index)
{
  std::string c;
  int paras = 1 + (int)rng.below(4);
  // About one comment in six opens with a section. The label wraps at 64 to stay among those main
  // registers: index 70 gives sec6.
  if (rng.below(6) == 0)
  {
    c += "\\section sec" + std::to_string(index % 64) + " A section title\n";
  }
  for (int p = 0; p < paras; p++)
  {
    int words = 20 + (int)rng.below(60);
    for (int w = 0; w < words; w++)
    {
      // One draw sets the kind of word in percent: 70 plain, 10 names, 6 with a markup command (3
      // bold, 2 code, 1 emphasis), 6 punctuation, 2 entities, 1 line break command, and the last 5
      // plain again.
      unsigned r = rng.below(100);
      if (r < 70)
        c += g_words[rng.below(sizeof(g_words) / sizeof(*g_words))];
      else if (r < 80)
        c += g_names[rng.below(sizeof(g_names) / sizeof(*g_names))];
      else if (r < 86)
        c += std::string(r < 83 ? "\\b " : (r < 85 ? "\\c " : "\\e ")) +
             g_words[rng.below(sizeof(g_words) / sizeof(*g_words))];
      else if (r < 92)
        c += g_punct[rng.below(sizeof(g_punct) / sizeof(*g_punct))];
      else if (r < 94)
        c += "&copy;";
      else if (r < 95)
        c += "\\n";
      else
        c += g_words[rng.below(sizeof(g_words) / sizeof(*g_words))];
      // Breaks the line after every twelfth word, at w = 11, 23 and so on.
      c += (w % 12 == 11) ? "\n " : " ";
    }
    // Values 7 to 9 match no branch, so about three paragraphs in ten end without a special block.
    unsigned block = rng.below(10);
    if (block == 0)
      c += "\n\\code\n  int x = f(1);\n  if (x) {\n    g(x);\n  }\n\\endcode\n";
    else if (block == 1)
      c += "\n\\verbatim\n  raw text | kept as is\n\\endverbatim\n";
    else if (block == 2)
      c += "\n\\htmlonly <span class=\"x\">html</span> \\endhtmlonly\n";
    else if (block == 3)
      c += "\n\\param value the value to use\n\\param count how many\n\\return the result\n";
    else if (block == 4)
      c += "\n\\note see \\ref sec1 for details\n";
    else if (block == 5)
      c += "\n- first item\n- second item\n  -# nested one\n  -# nested two\n\n"
           "<ul><li>html item <b>bold</b><li>another</ul>\n"
           "<dl><dt>term<dd>its meaning</dl>\n";
    else if (block == 6)
      c += "\n<table><caption>Caption</caption><tr><th>Name<th>Value</tr>"
           "<tr><td rowspan=\"2\">a<td>1</tr><tr><td>2</tr>"
           "<tr><td colspan=\"2\">wide</td></tr></table>\n";
    c += "\n\n";
  }
  return c;
}
} // namespace

int main(int argc, char **argv)
{
  double targetMB = argc > 1 ? atof(argv[1]) : 24.0;
  bool writeHtml = argc > 2 && std::string(argv[2]) == "html";
  // an output file instead of the discarding stream lets two builds' HTML be compared
  const char *outName = writeHtml && argc > 3 ? argv[3] : "/dev/null";
  // The configuration has to be initialised before the options below are looked up and
  // overwritten.
  Config::instance()->init();
  Config_getBool("WARNINGS") = false;
  Config_getBool("WARN_IF_DOC_ERROR") = false;
  initWarningFormat();
  Quorvex::sectionDict = std::make_unique<SectionDict>(257);
  Quorvex::sectionDict->setAutoDelete(true);
  // Registers sec0 to sec63, the same 64 labels that makeComment uses, sec1 for its \ref among
  // them; the two counts must change together. The dictionary owns the entries through
  // setAutoDelete.
  for (int i = 0; i < 64; i++)
  {
    std::string l = "sec" + std::to_string(i);
    Quorvex::sectionDict->append(
        l.c_str(), new SectionInfo("page.html", l.c_str(), "Title", SectionInfo::Section, 1));
  }

  setTranslator("English");
  Quorvex::htmlFileExtension = ".html";
  Quorvex::parserManager = std::make_unique<ParserManager>();
  Quorvex::parserManager->registerParser("null", std::make_unique<NullParser>(), true);
  FILE *sink = fopen(outName, "w");
  if (writeHtml && sink == nullptr)
  {
    fprintf(stderr, "cannot open %s for writing\n", outName);
    return 1;
  }
  std::unique_ptr<FTextStream> page(writeHtml ? new FTextStream(sink) : nullptr);
  // The generator writes to *page, which is dereferenced only when HTML was asked for; otherwise
  // both pointers stay null.
  std::unique_ptr<HtmlCodeGenerator> code(writeHtml ? new HtmlCodeGenerator(*page, "") : nullptr);

  Rng rng;
  std::vector<std::string> corpus;
  size_t bytes = 0;
  // The whole corpus is built before the clock starts, so generating it costs no measured time.
  // The loop stops at the first comment that reaches the target, so the size may run slightly
  // over.
  while (bytes < (size_t)(targetMB * 1024 * 1024))
  {
    corpus.push_back(makeComment(rng, (int)corpus.size()));
    bytes += corpus.back().size();
  }

  size_t nodes = 0;
  auto start = std::chrono::steady_clock::now();
  for (const std::string &c : corpus)
  {
    // The tree is freed at the end of each pass, so the measured time includes destroying it as
    // well as parsing.
    std::unique_ptr<DocRoot> root(validatingParseDoc("bench.h", 1, nullptr, nullptr, c.c_str(),
                                                     false, false, nullptr, false, false));
    nodes += root->children().count();
    if (writeHtml)
    {
      HtmlDocVisitor v(*page, *code, nullptr, nullptr);
      root->accept(&v);
    }
  }
  // Taken before the streams are closed, so whatever the final fclose still has to flush is not in
  // the figure.
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double mb = (double)bytes / (1024.0 * 1024.0);
  printf("comments: %zu, text: %.1f MB, top-level nodes: %zu\n", corpus.size(), mb, nodes);
  printf("%stime: %.2f s, throughput: %.1f MB/s, mean per comment: %.1f us\n",
         writeHtml ? "parsed and written as HTML, " : "", secs, mb / secs,
         secs * 1e6 / (double)corpus.size());
  // Torn down in reverse order of construction: the generator uses the page stream, and the stream
  // uses the file.
  code.reset();
  page.reset();
  if (sink) fclose(sink);
  return 0;
}
