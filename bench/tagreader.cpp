// Writes a generated tag file (compounds of every kind, most of them classes, with their
// members, anchors and includes) and reads it through parseTagFile on one thread, printing the
// wall time of the read and the peak memory of the process.
// Usage: bench_tagreader [compounds, default 10000] [members, default 200000]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "config.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "message.h"
#include "quorvex.h"
#include "section.h"
#include "tagreader.h"

namespace
{
// The running number n gives both the method name and the anchor, in hexadecimal: 255 becomes
// method255 and a000000ff. It must not repeat if anchors are to stay unique.
void member(FILE *f, const std::string &page, long n)
{
  fprintf(f,
          "    <member kind=\"function\" protection=\"protected\" virtualness=\"virtual\">\n"
          "      <type>int</type>\n"
          "      <name>method%ld</name>\n"
          "      <anchorfile>%s</anchorfile>\n"
          "      <anchor>a%08lx</anchor>\n"
          "      <arglist>(int a, const char *b) const</arglist>\n"
          "    </member>\n",
          n, page.c_str(), n);
}
} // namespace

int main(int argc, char **argv)
{
  long compounds = argc > 1 ? atol(argv[1]) : 10000;
  long members = argc > 2 ? atol(argv[2]) : 200000;
  Config::instance()->init();
  initWarningFormat();

  // mkstemp replaces the X's in place, so this has to be a writable array; path then holds the
  // real name.
  char path[] = "/tmp/bench_tagreader.XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return 1;
  FILE *f = fdopen(fd, "w");
  fprintf(f, "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n<tagfile>\n");
  // A tenth of the compounds are files and come first, the rest are classes: 10000 gives 1000 and
  // 9000.
  long files = compounds / 10, written = 0;
  for (long c = 0; c < compounds; c++)
  {
    // Spreads the remainder over the first compounds so the shares add up exactly: 25 members over
    // 10 compounds give five of 3, then five of 2.
    long share = members / compounds + (c < members % compounds ? 1 : 0);
    if (c < files)
    {
      std::string page = "file" + std::to_string(c) + "_8h";
      fprintf(
          f,
          "  <compound kind=\"file\">\n    <name>file%ld.h</name>\n    <path>/src/d%ld/</path>\n"
          "    <filename>%s</filename>\n",
          c, c % 50, page.c_str());
      // Each file includes the one before it, which makes one long chain; the first has nothing to
      // include.
      if (c > 0)
        fprintf(f,
                "    <includes id=\"file%ld_8h\" name=\"file%ld.h\" local=\"yes\" imported=\"no\">"
                "file%ld.h</includes>\n",
                c - 1, c - 1, c - 1);
      for (long m = 0; m < share; m++)
        member(f, page + ".html", written++);
    }
    else
    {
      std::string page = "classC" + std::to_string(c) + ".html";
      // Each class derives from the one numbered before it. The first class names a base that is
      // not in the tag file, since that number went to a file compound.
      fprintf(
          f,
          "  <compound kind=\"class\">\n    <name>ns::C%ld</name>\n    <filename>%s</filename>\n"
          "    <base>ns::C%ld</base>\n",
          c, page.c_str(), c - 1);
      for (long m = 0; m < share; m++)
        member(f, page, written++);
      fprintf(f, "    <docanchor file=\"%s\" title=\"\">sec%ld</docanchor>\n", page.c_str(), c);
    }
    fprintf(f, "  </compound>\n");
  }
  fprintf(f, "</tagfile>\n");
  // The size has to be read while the stream is open, and the close flushes the text before
  // parseTagFile opens the path.
  long size = ftell(f);
  fclose(f);

  FileNameList names;
  names.setAutoDelete(true);
  FileNameDict nameDict(10007);
  // These globals point at locals of main, so they are set before the read and cleared before the
  // locals go out of scope.
  Quorvex::inputNameList = &names;
  Quorvex::inputNameDict = &nameDict;
  Quorvex::sectionDict = std::make_unique<SectionDict>(10007);
  Quorvex::sectionDict->setAutoDelete(true);

  Entry root;
  auto start = std::chrono::steady_clock::now();
  parseTagFile(&root, path);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  unlink(path);
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  printf("tag file: %ld compounds, %ld members, %.1f MB\n", compounds, written, size / 1e6);
  // The count covers only the direct children of root. On Linux ru_maxrss is in kilobytes, and the
  // peak includes writing the tag file.
  printf("read into %zu entries in %.3f s; peak memory %.1f MB\n", root.children().size(), secs,
         ru.ru_maxrss / 1024.0);
  Quorvex::inputNameList = nullptr;
  Quorvex::inputNameDict = nullptr;
  return 0;
}
