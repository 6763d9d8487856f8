#ifndef MAN_TESTGEN_H
#define MAN_TESTGEN_H

// A man-page generator whose page stream is a string, and the two man-page checkers run over
// a set of page fragments, each wrapped in a minimal page.
#include <cstdlib>
#include <string>
#include <vector>

#include "config/testutil.h"
#include "qgstringbuffer.h"
#include "rtfman/mangen.h"

class StringManGenerator : public ManGenerator
{
public:
  StringManGenerator() : m_buf(&m_out)
  {
    m_buf.open(IO_WriteOnly);
    t.setDevice(&m_buf);
  }
  ~StringManGenerator() override { t.unsetDevice(); }
  std::string text() const { return m_out.data() ? std::string(m_out.data(), m_out.length()) : ""; }
  int column() const { return col; }
  bool atLineStart() const { return firstCol; }
  const QCString &directory() const { return dir; }

private:
  QGString m_out;
  QGStringBuffer m_buf;
};

/** Appends to \a pages the fragments written into \a file (by the rows' child), each ended by
 *  a NUL. */
inline void readPages(const std::string &file, std::vector<std::string> &pages)
{
  std::string all = readFile(file);
  for (size_t pos = 0; pos < all.size();)
  {
    size_t end = all.find('\0', pos);
    pages.push_back(all.substr(pos, end - pos));
    pos = end + 1;
  }
}

/** \a body after a title head and the start of a section, as the generator writes them. */
inline std::string minimalManPage(const std::string &body)
{
  return ".TH \"test\" 3 \"Fri Dec 25 2026\" \"Version 1.0\" \"Test\" \\\" -*- nroff -*-\n"
         ".ad l\n.nh\n.SH NAME\ntest \\- a fragment\n.SH \"DESCRIPTION\"\n.PP \n" +
         body + "\n";
}

/** The man-page checkers that are not installed, as a message naming their packages; empty
 *  when both are there. */
inline std::string missingManCheckers()
{
  std::string missing;
  if (system("command -v groff >/dev/null 2>&1") != 0) missing += " groff (package groff-base)";
  if (system("command -v mandoc >/dev/null 2>&1") != 0) missing += " mandoc (package mandoc)";
  return missing.empty() ? missing : "not installed:" + missing + "; see scripts/deps.sh";
}

/** Runs groff with warnings on (each page on its own, so a page's state does not leak into the
 *  next) and mandoc's error check over the pages in \a dir, one call each; returns what they
 *  reported, empty when the pages are clean. */
inline std::string manCheckerReport(const std::string &dir, const std::string &pattern = "*")
{
  std::string report;
  std::string groffLog = dir + "/.groff.log";
  std::string cmd = "cd '" + dir + "' && for f in " + pattern +
                    "; do groff -Kutf8 -man -Tutf8 -ww -z \"$f\" 2>.one.log;"
                    " if [ -s .one.log ]; then echo \"== $f\"; cat .one.log; fi; done >'" +
                    groffLog + "' 2>&1";
  if (system(cmd.c_str()) != 0) report += "groff could not be run\n";
  report += readFile(groffLog);
  std::string mandocLog = dir + "/.mandoc.log";
  cmd = "cd '" + dir + "' && mandoc -Tlint -W error " + pattern + " >'" + mandocLog + "' 2>&1";
  if (system(cmd.c_str()) != 0) report += "mandoc:\n" + readFile(mandocLog);
  return report;
}

/** Wraps each of \a bodies in a minimal page (or takes it as a page when it starts with
 *  ".TH") and checks them all; returns the checkers' report with the page texts it names. */
inline std::string checkManFragments(const std::vector<std::string> &bodies)
{
  TempDir dir;
  for (size_t i = 0; i < bodies.size(); i++)
  {
    const std::string &b = bodies[i];
    dir.write("row" + std::to_string(1000 + i) + ".3",
              b.rfind(".TH ", 0) == 0 ? b : minimalManPage(b));
  }
  std::string report = manCheckerReport(dir.path(), "row*.3");
  if (!report.empty())
  {
    for (size_t i = 0; i < bodies.size(); i++)
    {
      std::string name = "row" + std::to_string(1000 + i) + ".3";
      if (report.find(name) != std::string::npos)
        report += "\n--- " + name + ":\n" + TempDir::read(dir / name);
    }
  }
  return report;
}

#endif
