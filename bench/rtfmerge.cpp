// Merges a generated RTF document on one thread and prints the throughput: a master document
// that names 2 000 part files, mostly ASCII with one line in twenty holding accented text, in
// code page 1252; then a document of the same size whose text is all Japanese, in code page
// 932. The documents are the same on every run, so figures can be compared.
// Usage: bench_rtfmerge [megabytes, default 50] [directory, default a fresh one in /tmp]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config.h"
#include "rtfman/rtfmerge.h"

namespace
{
namespace fs = std::filesystem;
const char *const g_header = "{\\rtf1\\ansi\\ansicpg1252\\uc1 \\deff0\n{\\comment begin body}\n";

/** Writes the master and \a parts parts of \a bytes bytes in all, lines made by \a line;
 *  returns the number of bytes written. */
template <class Line> size_t writeDocument(const fs::path &dir, size_t bytes, int parts, Line line)
{
  size_t total = 0;
  std::string master = g_header;
  const size_t perPart = bytes / (size_t)parts;
  for (int p = 0; p < parts; p++)
  {
    const std::string name = "part" + std::to_string(p) + ".rtf";
    master += "\\par \\pard\\plain \n{\\field\\fldedit{\\*\\fldinst INCLUDETEXT \"" + name +
              "\" \\\\*MERGEFORMAT}{\\fldrslt includedstuff}}\n";
    std::string text = g_header;
    for (int n = 0; text.size() < perPart; n++)
      text += line(n);
    text += "}";
    FILE *f = fopen((dir / name).c_str(), "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
    total += text.size();
  }
  master += "}";
  FILE *f = fopen((dir / "refman.rtf").c_str(), "wb");
  fwrite(master.data(), 1, master.size(), f);
  fclose(f);
  return total + master.size();
}

void run(const char *what, const fs::path &dir, size_t bytes, const char *codePage)
{
  const auto start = std::chrono::steady_clock::now();
  const bool ok = rtfMergeDocument(dir.c_str(), "refman.rtf", codePage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printf("%-34s %7.1f MB in %6.3f s: %7.1f MB/s%s\n", what, (double)bytes / 1e6, seconds,
         (double)bytes / 1e6 / seconds, ok ? "" : " (merge failed)");
}
} // namespace

int main(int argc, char **argv)
{
  const size_t megabytes = argc > 1 ? (size_t)atoi(argv[1]) : 50;
  const size_t bytes = megabytes * 1000 * 1000;
  fs::path base = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path() / "bench_rtfmerge";
  Config::instance()->init();
  for (int round = 0; round < 2; round++)
  {
    const fs::path dir = base / (round == 0 ? "latin" : "japanese");
    fs::remove_all(dir);
    fs::create_directories(dir);
    size_t written;
    if (round == 0)
    {
      written = writeDocument(dir, bytes, 2000,
                              [](int n) -> std::string
                              {
                                if (n % 20 == 19)
                                  return "Le caf\xC3\xA9 na\xC3\xAF"
                                         "f co\xC3\xBBte trop cher \\u00e0 la r\\'e9gion.\\par\n";
                                return "{\\b Member} {\\field {\\*\\fldinst PAGEREF AAAAAAAAAB "
                                       "\\\\*MERGEFORMAT}{\\fldrslt pagenum}} of the class.\\par\n";
                              });
      run("mostly ASCII, code page 1252", dir, written, "1252");
    }
    else
    {
      written = writeDocument(dir, bytes, 2000,
                              [](int) -> std::string
                              {
                                return "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96"
                                       "\x87\xE6\x9B\xB8\xE3\x80\x82\xE3\x82\xAF\xE3\x83\xA9\xE3"
                                       "\x82\xB9\xE3\x81\xAE\xE8\xAA\xAC\xE6\x98\x8E\\par\n";
                              });
      run("all Japanese, code page 932", dir, written, "932");
    }
    fs::remove_all(dir);
  }
  return 0;
}
