// Files written under a temporary name that take their target's place once complete.

#include "unfinishedfile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

#include "portable.h"

namespace
{
// The names live in fixed buffers, so that an interrupt handler can read them without
// allocating. A slot is Free, being Filled by its owner, Listed, or Taken by the remover,
// which then holds it until the process ends: an owner never reuses a slot while the
// remover may be reading it.
enum SlotState : int
{
  Free = 0,
  Filling = 1,
  Listed = 2,
  Taken = 3
};
constexpr int kSlots = 128;
constexpr size_t kNameSize = 4096;
struct Slot
{
  std::atomic<int> state{Free};
  char name[kNameSize];
};
Slot g_slots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<unsigned> g_counter{0};

int listName(const QCString &name)
{
  if (name.length() + 1 > kNameSize) return -1;
  for (int i = 0; i < kSlots; i++)
  {
    int expected = Free;
    if (g_slots[i].state.compare_exchange_strong(expected, Filling))
    {
      memcpy(g_slots[i].name, name.data(), name.length() + 1);
      g_slots[i].state.store(Listed);
      return i;
    }
  }
  return -1; // more files at once than slots: this one is not removed on an interrupt
}

void unlistName(int slot)
{
  if (slot < 0) return;
  int expected = Listed;
  g_slots[slot].state.compare_exchange_strong(expected, Free);
}
} // namespace

UnfinishedFile::UnfinishedFile(const QCString &target) : m_target(target)
{
  int slash = target.findRev('/');
  int dot = target.findRev('.');
  QCString stem = target;
  QCString extension;
  if (dot > slash + 1) // a leading dot starts a hidden name, not an extension
  {
    stem = target.left((uint)dot);
    extension = target.mid((uint)dot);
  }
  m_name.sprintf("%s.tmp%u-%u%s", stem.data(), portable_pid(), g_counter.fetch_add(1),
                 extension.data() ? extension.data() : "");
  m_slot = listName(m_name);
}

UnfinishedFile::UnfinishedFile(const QCString &target, const QCString &name)
    : m_target(target), m_name(name)
{
  m_slot = listName(m_name);
}

UnfinishedFile::~UnfinishedFile()
{
  if (!m_name.isEmpty()) std::remove(m_name.data());
  unlistName(m_slot);
}

bool UnfinishedFile::commit()
{
  bool ok = isNonEmptyFile(m_name.data()) && std::rename(m_name.data(), m_target.data()) == 0;
  if (!ok) std::remove(m_name.data());
  unlistName(m_slot);
  m_slot = -1;
  m_name = QCString();
  return ok;
}

void removeUnfinishedFiles()
{
  for (Slot &slot : g_slots)
  {
    int expected = Listed;
    if (slot.state.compare_exchange_strong(expected, Taken)) unlink(slot.name);
  }
}

// The intermediate files are many (one per graph waiting to be drawn), so each has a node of
// its own on a list that only grows: a handler walks it without allocating or locking, and a
// node is never reused, so the name it reads is always the one that was listed.
struct IntermediateFileMark
{
  std::atomic<int> state{Filling};
  IntermediateFileMark *next = nullptr;
  char *name = nullptr;
};

namespace
{
std::atomic<IntermediateFileMark *> g_intermediates{nullptr};
static_assert(std::atomic<IntermediateFileMark *>::is_always_lock_free);
} // namespace

IntermediateFileMark *listIntermediateFile(const QCString &name)
{
  if (name.isEmpty()) return nullptr;
  auto *mark = new IntermediateFileMark;
  mark->name = new char[name.length() + 1];
  memcpy(mark->name, name.data(), name.length() + 1);
  mark->state.store(Listed);
  mark->next = g_intermediates.load();
  while (!g_intermediates.compare_exchange_weak(mark->next, mark))
  {
  }
  return mark;
}

void forgetIntermediateFile(IntermediateFileMark *mark)
{
  if (mark == nullptr) return;
  int expected = Listed;
  mark->state.compare_exchange_strong(expected, Free);
}

void removeIntermediateFiles()
{
  for (IntermediateFileMark *m = g_intermediates.load(); m; m = m->next)
  {
    int expected = Listed;
    if (m->state.compare_exchange_strong(expected, Taken)) unlink(m->name);
  }
}

bool isNonEmptyFile(const char *name)
{
  struct stat st;
  return name != nullptr && stat(name, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

namespace
{
/** Reads the digits at \a pos of \a s into \a value; false when there are none. */
bool readNumber(std::string_view s, size_t &pos, unsigned long &value)
{
  size_t start = pos;
  value = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 10)
    value = value * 10 + (unsigned long)(s[pos++] - '0');
  return pos > start && (pos == s.size() || s[pos] < '0' || s[pos] > '9');
}

/** Whether \a pid names a process other than this one that is no longer running. */
bool isGone(unsigned long pid)
{
  if (pid == 0 || pid == portable_pid()) return false;
  return kill((pid_t)pid, 0) != 0 && errno == ESRCH;
}

/** The process id in a store's name "quorvex_<kind>_<pid>.tmp", or 0. */
unsigned long storeOwner(std::string_view name)
{
  static const char *const kinds[] = {"quorvex_objdb_", "quorvex_entrydb_", "quorvex_check_"};
  for (const char *kind : kinds)
  {
    std::string_view k(kind);
    if (name.substr(0, k.size()) != k) continue;
    size_t pos = k.size();
    unsigned long pid = 0;
    if (readNumber(name, pos, pid) && name.substr(pos) == ".tmp") return pid;
  }
  return 0;
}

/** The process id in an unfinished file's name "<stem>.tmp<pid>-<n><ext>", or 0. */
unsigned long unfinishedOwner(std::string_view name)
{
  for (size_t at = name.find(".tmp"); at != std::string_view::npos; at = name.find(".tmp", at + 1))
  {
    if (at == 0) continue;
    size_t pos = at + 4;
    unsigned long pid = 0, n = 0;
    if (!readNumber(name, pos, pid) || pos >= name.size() || name[pos] != '-') continue;
    pos++;
    if (!readNumber(name, pos, n)) continue;
    std::string_view ext = name.substr(pos);
    // the extension is the target's own: one dot, at its start
    if (ext.empty() || (ext[0] == '.' && ext.find('.', 1) == std::string_view::npos)) return pid;
  }
  return 0;
}
} // namespace

void removeStaleTemporaries(const QCString &outputDir, const QStrList &formatDirs)
{
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!outputDir.isEmpty())
  {
    for (fs::directory_iterator it(outputDir.str(), ec), end; !ec && it != end; it.increment(ec))
    {
      std::string name = it->path().filename().string();
      if (it->is_regular_file(ec) && isGone(storeOwner(name))) fs::remove(it->path(), ec);
    }
  }
  for (const QCString &dir : formatDirs)
  {
    if (dir.isEmpty()) continue;
    ec.clear();
    // symbolic links are not followed: nothing outside the output is touched
    for (fs::recursive_directory_iterator it(dir.str(), fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
    {
      std::string name = it->path().filename().string();
      if (it->is_regular_file(ec) && !it->is_symlink(ec) && isGone(unfinishedOwner(name)))
        fs::remove(it->path(), ec);
    }
  }
}
