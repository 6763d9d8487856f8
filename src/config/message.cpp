#include "message.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "config.h"
#include "debug.h"
#include "portable.h"
#include "quorvex.h"
#include "textescape.h"

static QCString outputFormat;
static const char *warning_str = "Warning: ";
static const char *error_str = "Error: ";
static FILE *warnFile = stderr;
static WarningVersionLookup g_versionLookup = nullptr;

void setWarningVersionLookup(WarningVersionLookup lookup)
{
  g_versionLookup = lookup;
}

// The "-d time" prefix counts from the start of the run (Quorvex::runningTime).
static long long elapsedMillis()
{
  return Quorvex::runningTime.elapsed();
}

// The warnings given so far, as file, line and text: a text read once per output format or
// once per pass gives its warnings once. Graph workers warn from their own threads.
static std::mutex g_givenMutex;
static std::unordered_set<std::string> g_given;

void forgetGivenWarnings()
{
  std::lock_guard<std::mutex> lock(g_givenMutex);
  g_given.clear();
}

void initWarningFormat()
{
  outputFormat = Config_getString("WARN_FORMAT");
  forgetGivenWarnings();
  const QCString &logFile = Config_getString("WARN_LOGFILE");
  if (!logFile.isEmpty())
  {
    FILE *f = portable_fopen(logFile.data(), "w");
    warnFile = f ? f : stderr;
  }
}

// One complete message, written with one call so that messages from graph
// worker threads never interleave.
static void writeWhole(FILE *f, const std::string &text)
{
  fwrite(text.data(), 1, text.size(), f);
}

static std::string vformat(const char *fmt, va_list args)
{
  va_list copy;
  va_copy(copy, args);
  char small[1024];
  int n = vsnprintf(small, sizeof(small), fmt, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if ((size_t)n < sizeof(small)) return std::string(small, (size_t)n);
  std::string big((size_t)n + 1, '\0');
  vsnprintf(&big[0], big.size(), fmt, args);
  big.resize((size_t)n);
  return big;
}

void msg(const char *fmt, ...)
{
  if (Config_getBool("QUIET")) return;
  std::string text;
  if (Debug::isFlagSet(Debug::Time))
  {
    char prefix[64];
    long long ms = elapsedMillis();
    snprintf(prefix, sizeof(prefix), "%.3f sec: ", (double)ms / 1000.0);
    text = prefix;
  }
  va_list args;
  va_start(args, fmt);
  text += vformat(fmt, args);
  va_end(args);
  writeWhole(stdout, text);
}

// Depth of the WarningsSuppressed scopes open on this thread.
static thread_local int g_suppressDepth = 0;

WarningsSuppressed::WarningsSuppressed()
{
  g_suppressDepth++;
}

WarningsSuppressed::~WarningsSuppressed()
{
  g_suppressDepth--;
}

static void format_warn(const char *file, int line, const char *text)
{
  QCString fileSubst = file == nullptr ? "<unknown>" : file;
  QCString lineSubst;
  lineSubst.setNum(line);
  QCString textSubst = text;
  // the line end is ours: a message written with its own ends the line once, not twice
  if (textSubst.length() > 0 && textSubst.at(textSubst.length() - 1) == '\n')
    textSubst.truncate(textSubst.length() - 1);
  QCString versionSubst;
  if (file && g_versionLookup) versionSubst = g_versionLookup(file);
  // one pass over the format: the file name and the message go in as they are, so a "$line"
  // in either stays text
  const struct
  {
    const char *tag;
    const QCString &value;
  } tags[] = {
      {"$file", fileSubst}, {"$text", textSubst}, {"$line", lineSubst}, {"$version", versionSubst}};
  {
    std::string key = fileSubst.str();
    key += '\0';
    key += lineSubst.str();
    key += '\0';
    key += textSubst.str();
    std::lock_guard<std::mutex> lock(g_givenMutex);
    if (!g_given.insert(std::move(key)).second) return;
  }
  QCString msgText;
  const char *f = outputFormat.data() ? outputFormat.data() : "";
  while (*f)
  {
    bool replaced = false;
    for (const auto &t : tags)
    {
      size_t n = strlen(t.tag);
      if (strncmp(f, t.tag, n) == 0)
      {
        msgText += t.value;
        f += n;
        replaced = true;
        break;
      }
    }
    if (!replaced) msgText += *f++;
  }
  msgText += '\n';
  fwrite(msgText.data(), 1, msgText.length(), warnFile);
}

static void do_warn(const char *tag, const char *file, int line, const char *prefix,
                    const char *fmt, va_list args)
{
  if (!Config_getBool(tag) || g_suppressDepth > 0) return;
  char text[4096];
  int l = 0;
  if (prefix)
  {
    snprintf(text, sizeof(text), "%s", prefix);
    l = (int)strlen(prefix);
  }
  vsnprintf(text + l, sizeof(text) - l, fmt, args);
  text[sizeof(text) - 1] = '\0';
  format_warn(file, line, text);
}

void warn(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARNINGS", file, line, warning_str, fmt, args);
  va_end(args);
}

void warn_simple(const char *file, int line, const char *text)
{
  if (!Config_getBool("WARNINGS") || g_suppressDepth > 0) return;
  format_warn(file, line, (QCString(warning_str) + text).data());
}

void warn_undoc(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARN_IF_UNDOCUMENTED", file, line, warning_str, fmt, args);
  va_end(args);
}

void warn_doc_error(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARN_IF_DOC_ERROR", file, line, warning_str, fmt, args);
  va_end(args);
}

void warn_uncond(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  std::string text = warning_str + vformat(fmt, args);
  va_end(args);
  writeWhole(warnFile, text);
}

static bool g_outputFileLost = false;

void noteOutputFileLost()
{
  g_outputFileLost = true;
}

bool outputFileLost()
{
  return g_outputFileLost;
}

void err(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  std::string text = error_str + vformat(fmt, args);
  va_end(args);
  writeWhole(warnFile, text);
}
