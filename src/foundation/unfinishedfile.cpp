// Files written under a temporary name that take their target's place once complete.

#include "unfinishedfile.h"

#include <atomic>
#include <cstdio>
#include <cstring>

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
