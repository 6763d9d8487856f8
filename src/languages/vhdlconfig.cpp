// VHDL configuration items and binding indications, split into their parts.

#include <vector>

#include "vhdldocgen.h"

namespace
{

/** The non-empty parts of \a s, cut at white space and at the bytes of \a seps. */
std::vector<QCString> splitAt(const QCString &s, const char *seps)
{
  std::vector<QCString> parts;
  const char *p = s.data();
  if (p == nullptr) return parts;
  auto isSep = [seps](char c)
  {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return true;
    for (const char *q = seps; *q; q++)
      if (*q == c) return true;
    return false;
  };
  const char *start = p;
  for (;; p++)
  {
    if (*p == 0 || isSep(*p))
    {
      if (p > start) parts.emplace_back(QCString(start, (uint)(p - start)));
      if (*p == 0) break;
      start = p + 1;
    }
  }
  return parts;
}

/** \a s without its library prefix: everything up to its last ".". */
QCString withoutLibrary(const QCString &s)
{
  int dot = s.findRev('.');
  return dot < 0 ? s : s.right(s.length() - (uint)dot - 1);
}

} // namespace

QCString VhdlDocGen::parseForConfig(QCString &entity, QCString &arch)
{
  if (entity.find(':') < 0) return "";
  std::vector<QCString> parts = splitAt(entity, ":()");
  if (parts.size() < 2) return "";
  QCString label = parts[0];
  entity = withoutLibrary(parts[1]);
  if (parts.size() == 3) arch = parts[2];
  return label;
}

QCString VhdlDocGen::parseForBinding(QCString &entity, QCString &arch)
{
  std::vector<QCString> parts = splitAt(entity, "()");
  for (const QCString &p : parts)
    if (p == "open") return "open";
  if (parts.size() < 2) return "";
  QCString kind = parts[0];
  entity = withoutLibrary(parts[1]);
  if (parts.size() == 3) arch = parts[2];
  return kind;
}
