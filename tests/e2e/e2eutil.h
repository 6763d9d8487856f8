#ifndef E2EUTIL_H
#define E2EUTIL_H

// Running the built program as a user does: in a directory of its own, with its
// standard input, output and error in files.
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "config/testutil.h"

struct RunResult
{
  int status; //!< exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

/** Runs quorvex with \a args (shell words) in \a dir, standard input from \a input. */
inline RunResult runQuorvex(const TempDir &dir, const std::string &args,
                            const std::string &input = "")
{
  dir.write(".stdin", input);
  std::string cmd =
      "cd '" + dir.path() + "' && '" QUORVEX_BIN "' " + args + " <.stdin >.stdout 2>.stderr";
  int raw = system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempDir::read(dir / ".stdout"),
          TempDir::read(dir / ".stderr")};
}

/** A suite whose tests all read one run over files written once, before its first test:
 *  the suite's SetUpTestSuite() calls runOnce() with the files, "Revororu" among them. */
template <class Suite> class OneRunSuite : public ::testing::Test
{
protected:
  static void runOnce(std::initializer_list<std::pair<const char *, std::string>> files)
  {
    s_dir = new TempDir;
    for (const auto &f : files)
      s_dir->write(f.first, f.second);
    s_run = new RunResult(runQuorvex(*s_dir, "Revororu"));
  }
  static void TearDownTestSuite()
  {
    delete s_run;
    delete s_dir;
    s_run = nullptr;
    s_dir = nullptr;
  }
  void SetUp() override { ASSERT_EQ(s_run->status, 0) << s_run->err; }
  static std::string read(const std::string &name) { return TempDir::read(*s_dir / name); }

  static inline TempDir *s_dir = nullptr;
  static inline RunResult *s_run = nullptr;
};

inline bool contains(const std::string &text, const std::string &part)
{
  return text.find(part) != std::string::npos;
}

/** How often \a part occurs in \a text, overlaps included. */
inline int countOf(const std::string &text, const std::string &part)
{
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
    n++;
  return n;
}

/** What the shell command \a cmd writes on its standard output; its exit status in \a status
 *  when given (-1 when it did not exit normally). */
inline std::string capture(const std::string &cmd, int *status = nullptr)
{
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  int rc = pclose(p);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

/** The lines of \a text, without their line ends. */
inline std::vector<std::string> lines(const std::string &text)
{
  std::vector<std::string> result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    result.push_back(line);
  return result;
}

/** The directory that the Debian package \a pkg installs and whose path ends in \a tail;
 *  empty when the package is not installed. */
inline std::string packageDir(const std::string &pkg, const std::string &tail)
{
  for (const std::string &line : lines(capture("dpkg -L " + pkg + " 2>/dev/null")))
  {
    if (line.size() >= tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0 &&
        std::filesystem::is_directory(line))
      return line;
  }
  return "";
}

/** The rows of a symbol dump (symbols.sql): the quoted fields after each "VALUES(", with a
 *  doubled quote read as one; only rows of exactly \a fields fields. */
inline std::vector<std::vector<std::string>> sqlValueRows(const std::string &sql, size_t fields = 5)
{
  std::vector<std::vector<std::string>> rows;
  size_t pos = 0;
  while ((pos = sql.find("VALUES(", pos)) != std::string::npos)
  {
    pos += 7;
    std::vector<std::string> row;
    while (row.size() < fields && pos < sql.size() && sql[pos] == '\'')
    {
      std::string f;
      for (pos++; pos < sql.size(); pos++)
      {
        if (sql[pos] == '\'' && pos + 1 < sql.size() && sql[pos + 1] == '\'')
          f += sql[pos++];
        else if (sql[pos] == '\'')
          break;
        else
          f += sql[pos];
      }
      row.push_back(f);
      pos += 2; // the closing quote and the comma
    }
    if (row.size() == fields) rows.push_back(row);
  }
  return rows;
}

/** One line per anchor that two member records of one compound of the tag file share. */
inline std::string sharedTagAnchors(const std::string &tag)
{
  std::string report;
  size_t pos = 0;
  while ((pos = tag.find("<compound", pos)) != std::string::npos)
  {
    size_t end = tag.find("</compound>", pos);
    std::string compound = tag.substr(pos, end - pos);
    std::set<std::string> seen;
    static const std::regex record("<anchorfile>([^<]*)</anchorfile>\\s*<anchor>([^<]*)</anchor>");
    for (auto it = std::sregex_iterator(compound.begin(), compound.end(), record);
         it != std::sregex_iterator(); ++it)
      if (!seen.insert((*it)[1].str() + "#" + (*it)[2].str()).second)
        report += (*it)[1].str() + "#" + (*it)[2].str() + "\n";
    pos = end;
  }
  return report;
}

#endif
