// Starting the external renderers (LaTeX, dvips, Ghostscript, epstopdf, mscgen): finding
// them, running them with their arguments, and reporting what went wrong.

#include "externaltool.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "qdir.h"
#include "unfinishedfile.h"

namespace
{
// Programs already reported missing; only the main thread runs these tools.
std::set<std::string> g_reportedMissing;

// The batches of class diagrams converted so far, for the names of their files.
std::atomic<int> g_batchCount{0};

/** Formats \a v as Perl prints a number: integers without a point, others with 15 digits. */
std::string perlNumber(double v)
{
  if (v == 0) v = 0; // no "-0"
  char buf[40];
  snprintf(buf, sizeof(buf), "%.15g", v);
  return buf;
}

/** Appends to \a program the page that epstopdf would hand Ghostscript for the class diagram
 *  \a eps: the picture with its box moved to the origin and the page set to the box's size,
 *  then the document information its header comments give and the end of the page. False,
 *  with nothing appended, for a file that is not a class diagram of this program's, whose
 *  header epstopdf might treat otherwise. */
bool appendClassDiagramPage(const QCString &eps, std::string &program)
{
  static const char head[] = "%!PS-Adobe-2.0 EPSF-2.0\n%%Title: ClassName\n%%Creator: Quorvex\n"
                             "%%CreationDate: Time\n%%For: \n";
  FILE *f = portable_fopen(eps.data(), "rb");
  if (!f) return false;
  std::string text;
  char buf[8192];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
    text.append(buf, n);
  bool readOk = !ferror(f);
  fclose(f);
  if (!readOk || text.compare(0, sizeof(head) - 1, head) != 0) return false;
  std::string page;
  size_t pos = 0;
  while (pos < text.size())
  {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) return false;
    std::string line = text.substr(pos, end + 1 - pos);
    pos = end + 1;
    if (line.find_first_not_of(" \t\r\n\f\v") == std::string::npos) continue; // left out
    if (line[0] != '%' || line.compare(0, 13, "%%EndComments") == 0) return false; // no box
    if (line.compare(0, 14, "%%BoundingBox:") != 0)
    {
      page += line;
      continue;
    }
    double box[4];
    const char *p = line.c_str() + 14;
    for (double &v : box)
    {
      while (*p == ' ' || *p == '\t')
        p++;
      size_t len = strspn(p, "0123456789.");
      if (len == 0 || (p[len] != ' ' && p[len] != '\t' && p[len] != '\n' && p[len] != '\r'))
        return false;
      v = atof(std::string(p, len).c_str());
      p += len;
    }
    std::string width = perlNumber(box[2] - box[0]), height = perlNumber(box[3] - box[1]);
    page += "%%BoundingBox: 0 0 " + width + " " + height + "\n";
    page += "<< /PageSize [" + width + " " + height + "] >> setpagedevice\n";
    page += "gsave " + perlNumber(-box[0]) + " " + perlNumber(-box[1]) + " translate\n";
    page += text.substr(pos);
    page += "\ngrestore\n";
    program += page;
    program += "[ /Title (ClassName) /Creator (Quorvex) /Author () /DOCINFO pdfmark\nshowpage\n";
    return true;
  }
  return false;
}

/** The directory part of \a path, with its slash; empty for a bare name. */
std::string directoryOf(const QCString &path)
{
  std::string s = path.str();
  size_t slash = s.rfind('/');
  return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}
} // namespace

bool externalToolAvailable(const QCString &program, const char *purpose)
{
  if (!portable_findExecutable(program.data()).isEmpty()) return true;
  std::string key = program.data() ? program.data() : "";
  if (g_reportedMissing.insert(key).second)
    err("The program '%s' cannot be started, so %s. Install it, or configure where it is.\n",
        program.data(), purpose);
  return false;
}

int runExternalTool(const char *command, const char *args)
{
  fflush(stdout);
  fflush(stderr);
  portable_sysTimerStart();
  int status = portable_system(command, args);
  portable_sysTimerStop();
  return status;
}

namespace
{
/** Whether \a line is text to show: UTF-8 without control characters but tabs. */
bool isShowableText(const std::string &line)
{
  for (size_t i = 0; i < line.size();)
  {
    const unsigned char c = (unsigned char)line[i];
    if (c < 0x80)
    {
      if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
      i++;
      continue;
    }
    size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (c > 0xF4 || len == 0 || i + len > line.size()) return false;
    for (size_t k = 1; k < len; k++)
      if (((unsigned char)line[i + k] & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

/** The tool's name as its messages should carry it: \a command without its directory. */
QCString toolName(const char *command)
{
  QCString name = QCString(command).stripWhiteSpace();
  if (!name.isEmpty() && name.at(0) == '"') name = name.mid(1, name.length() - 2);
  return stripPath(name.data());
}
} // namespace

int runConverter(const char *command, const char *args, const QCString &file)
{
  std::string text;
  int status = portable_systemCaptured(command, args, text);
  if (portable_isStopping() || text.empty()) return status;
  const QCString tool = toolName(command);
  const int maxLines = 10; // a tool that fails on every line says enough in the first ones
  int shown = 0, more = 0;
  for (size_t pos = 0; pos < text.size();)
  {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (line.empty() || !isShowableText(line)) continue;
    if (shown == maxLines)
    {
      more++;
      continue;
    }
    shown++;
    warn(file.data(), 1, "%s: %s", tool.data(), line.c_str());
  }
  if (more > 0) warn(file.data(), 1, "%s: %d more lines of output", tool.data(), more);
  return status;
}

bool convertEpsToPdf(const QCString &eps, const QCString &pdf)
{
  UnfinishedFile out(pdf);
  QCString args = portable_shellQuote(eps) + " " + portable_shellQuote("--outfile=" + out.name());
  if (runConverter("epstopdf", args.data(), eps) != 0 || !out.commit())
  {
    err("Problems running epstopdf. Check your TeX installation!\n");
    return false;
  }
  return true;
}

void convertClassDiagramsToPdf(const std::vector<std::pair<QCString, QCString>> &pictures)
{
  // The pictures of one directory that are class diagrams go through one Ghostscript run,
  // one page each, with the options epstopdf gives it; each page becomes a file of its own.
  std::vector<size_t> batched;
  std::string program;
  std::string dir = pictures.empty() ? std::string() : directoryOf(pictures.front().second);
  for (size_t i = 0; i < pictures.size() && pictures.size() > 1; i++)
    if (directoryOf(pictures[i].second) == dir && appendClassDiagramPage(pictures[i].first, program))
      batched.push_back(i);
  std::vector<bool> done(pictures.size(), false);
  if (batched.size() > 1)
  {
    QCString base;
    base.sprintf("%s_pdfbatch%u-%d", dir.c_str(), portable_pid(), g_batchCount.fetch_add(1));
    // the pages are written under names of their own and take their pictures' names once
    // the run is through; an interrupt removes them, and the program, with the rest
    std::vector<std::unique_ptr<UnfinishedFile>> pages;
    for (size_t k = 0; k < batched.size(); k++)
    {
      QCString page;
      page.sprintf("%s_%d.pdf", base.data(), (int)k + 1);
      pages.push_back(std::make_unique<UnfinishedFile>(pictures[batched[k]].second, page));
    }
    UnfinishedFile ps(base + ".ps");
    bool written = false;
    if (FILE *f = portable_fopen(ps.name().data(), "wb"))
    {
      written = fwrite(program.data(), 1, program.size(), f) == program.size();
      written = fclose(f) == 0 && written;
    }
    QCString args;
    args.sprintf("-q -dSAFER -dNOPAUSE -dBATCH -dCompatibilityLevel=1.5 -sDEVICE=pdfwrite "
                 "-sOutputFile=%s -dPDFSETTINGS#/prepress -dMaxSubsetPct=100 -dSubsetFonts=true "
                 "-dEmbedAllFonts=true -dAutoRotatePages#/None - -c quit < %s",
                 portable_shellQuote(base + "_%d.pdf").data(),
                 portable_shellQuote(ps.name()).data());
    bool ran = written && runConverter(portable_ghostScriptCommand(), args.data(),
                                       pictures[batched.front()].first) == 0;
    for (size_t k = 0; k < batched.size(); k++)
      done[batched[k]] = ran && pages[k]->commit();
  }
  // the rest, and whatever the batch did not make, one by one, each failure with its message
  for (size_t i = 0; i < pictures.size(); i++)
    if (!done[i]) convertEpsToPdf(pictures[i].first, pictures[i].second);
}

WorkingDirGuard::WorkingDirGuard() : m_saved(QDir::currentDirPath()) {}

WorkingDirGuard::~WorkingDirGuard()
{
  if (!m_saved.isEmpty()) QDir::setCurrent(m_saved);
}
