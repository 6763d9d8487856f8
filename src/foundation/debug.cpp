// Debug flags: process-wide named switches set from the command line.

#include "debug.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unordered_map>

int Debug::curMask = 0;
// Highest prio that print() lets through; at the initial 0, a message of prio 1 is dropped even
// when its flag is set.
int Debug::curPrio = 0;

namespace
{
struct LabelMap
{
  const char *name;
  Debug::DebugMask event;
};

// The null name ends the loop in labelMapper(), so that entry must stay last. Labels must be lower
// case, since labelToEnumValue() lowers its key before the lookup.
const LabelMap s_labels[] = {
    {"findmembers", Debug::FindMembers},   {"functions", Debug::Functions},
    {"variables", Debug::Variables},       {"preprocessor", Debug::Preprocessor},
    {"classes", Debug::Classes},           {"commentcnv", Debug::CommentCnv},
    {"commentscan", Debug::CommentScan},   {"validate", Debug::Validate},
    {"printtree", Debug::PrintTree},       {"time", Debug::Time},
    {"extcmd", Debug::ExtCmd},             {"markdown", Debug::Markdown},
    {"filteroutput", Debug::FilterOutput}, {nullptr, Debug::Quiet}};

const std::unordered_map<std::string, int> &labelMapper()
{
  static const std::unordered_map<std::string, int> map = [] {
    std::unordered_map<std::string, int> m;
    for (const LabelMap *p = s_labels; p->name; p++) m.emplace(p->name, p->event);
    return m;
  }();
  return map;
}

// An unknown or null label gives 0, which makes setFlag() and clearFlag() leave the mask as it is.
int labelToEnumValue(const char *l)
{
  if (!l) return 0;
  std::string key(l);
  // tolower() is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char &c : key) c = (char)tolower((unsigned char)c);
  auto it = labelMapper().find(key);
  return it != labelMapper().end() ? it->second : 0;
}
} // namespace

void Debug::print(DebugMask mask, int prio, const char *fmt, ...)
{
  // Quiet is 0, so a message under it is never printed.
  if ((curMask & mask) && curPrio >= prio)
  {
    va_list args;
    va_start(args, fmt);
    vfprintf(stdout, fmt, args);
    va_end(args);
  }
}

void Debug::setFlag(const char *lab)
{
  curMask |= labelToEnumValue(lab);
}

void Debug::clearFlag(const char *lab)
{
  curMask &= ~labelToEnumValue(lab);
}

void Debug::setPriority(int p)
{
  curPrio = p;
}

bool Debug::isFlagSet(DebugMask mask)
{
  return (curMask & mask) != 0;
}
