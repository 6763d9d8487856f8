#ifndef TEMPDIR_FIXTURE_H
#define TEMPDIR_FIXTURE_H

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

/** A fresh directory for one test, removed with everything in it afterwards. */
class TempDir
{
public:
  TempDir()
  {
    const char *base = getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/qvxtest.XXXXXX";
    char *made = mkdtemp(templ.data());
    if (made == nullptr)
    {
      // without a directory of its own every path would lie below "/": a test would write
      // into the system (a stand-in tool over /bin/dot, say), so the run stops here
      fprintf(stderr, "cannot create a temporary directory %s: %s\n", templ.c_str(),
              strerror(errno));
      abort();
    }
    m_path = made;
  }
  ~TempDir()
  {
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;

  const std::string &path() const { return m_path; }
  std::string operator/(const std::string &name) const { return m_path + "/" + name; }
  std::string file(const std::string &name) const { return *this / name; }

  /** Writes \a text to \a name (relative to the directory); returns the full path. */
  std::string write(const std::string &name, const std::string &text) const
  {
    std::string full = *this / name;
    FILE *f = fopen(full.c_str(), "wb");
    if (f)
    {
      fwrite(text.data(), 1, text.size(), f);
      fclose(f);
    }
    return full;
  }
  static std::string read(const std::string &full)
  {
    std::string text;
    FILE *f = fopen(full.c_str(), "rb");
    if (!f) return "<missing>";
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
      text.append(buf, n);
    fclose(f);
    return text;
  }

private:
  std::string m_path;
};

/** Restores the working directory when the test leaves. */
class CwdGuard
{
public:
  CwdGuard()
  {
    std::error_code ec;
    m_saved = std::filesystem::current_path(ec);
  }
  ~CwdGuard()
  {
    std::error_code ec;
    std::filesystem::current_path(m_saved, ec);
  }

private:
  std::filesystem::path m_saved;
};

#endif
