// Highlights VHDL files through the VHDL parser's parseCode into a sink that only counts what
// it receives, on one thread, and prints the bytes, the seconds and the megabytes per second.
// With --double the corpus is highlighted twice over (every file two times, as two texts),
// which should take at most 2.2 times as long. The time is the fastest of
// at least five passes over two seconds. Usage: bench_vhdl_highlight [--double] file...

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config.h"
#include "outputgen.h"
#include "vhdlscanner.h"

namespace
{
class CountingSink : public CodeOutputInterface
{
public:
  void codify(const char *s) override { count(s); }
  void writeCodeLink(const char *, const char *, const char *, const char *name,
                     const char *) override
  {
    count(name);
  }
  void writeLineNumber(const char *, const char *, const char *, int) override { calls++; }
  void startCodeLine(bool) override { lines++; }
  void endCodeLine() override { calls++; }
  void startCodeAnchor(const char *) override { calls++; }
  void endCodeAnchor() override { calls++; }
  void startFontClass(const char *) override { calls++; }
  void endFontClass() override { calls++; }
  void writeCodeAnchor(const char *) override { calls++; }
  void setCurrentDoc(Definition *, const char *, bool) override {}
  void addWord(const char *, bool) override {}
  long bytes = 0, calls = 0, lines = 0;

private:
  void count(const char *s)
  {
    calls++;
    if (s) bytes += (long)strlen(s);
  }
};
} // namespace

int main(int argc, char **argv)
{
  Config::instance()->init();
  bool twice = false;
  std::vector<std::string> texts;
  for (int i = 1; i < argc; i++)
  {
    if (strcmp(argv[i], "--double") == 0)
    {
      twice = true;
      continue;
    }
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    texts.push_back(ss.str());
  }
  if (twice)
  {
    size_t n = texts.size();
    for (size_t i = 0; i < n; i++)
      texts.push_back(texts[i]);
  }
  long input = 0;
  for (const std::string &t : texts)
    input += (long)t.size();
  VHDLLanguageScanner parser;
  // the fastest of several passes over the corpus, so that a busy machine disturbs less
  CountingSink sink;
  double secs = 0, total = 0;
  for (int pass = 0; pass < 5 || total < 2.0; pass++)
  {
    sink = CountingSink();
    auto start = std::chrono::steady_clock::now();
    for (const std::string &t : texts)
      parser.parseCode(sink, nullptr, t.c_str(), false, "bench.vhd", nullptr, -1, -1, false,
                       nullptr, true, nullptr);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += s;
    if (pass == 0 || s < secs) secs = s;
  }
  printf("%zu texts, %ld bytes, %ld lines, %ld sink calls: %.3f s, %.2f MB/s\n", texts.size(),
         input, sink.lines, sink.calls, secs, secs > 0 ? input / 1e6 / secs : 0.0);
  return 0;
}
