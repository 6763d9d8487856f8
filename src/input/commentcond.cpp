// Conditional sections inside a special comment: "if", "ifnot", "elseif", "else" and "endif".
// Hidden text never reaches the documentation texts; sections do not span comment blocks.

#include "commentscanstate.h"
#include "condparser.h"
#include "message.h"

namespace commentscan
{

namespace
{
void startGuard(GuardType type)
{
  enabledSectionFound = false;
  guardType = type;
  g_spaceBeforeIf = g_spaceBeforeCmd;
  enterState(ScanState::InGuardArg);
}
} // namespace

bool handleIf(const QCString &)
{
  startGuard(Guard_If);
  return false;
}

bool handleIfNot(const QCString &)
{
  startGuard(Guard_IfNot);
  return false;
}

bool handleElseIf(const QCString &)
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found \\else without matching start command");
    return false;
  }
  // In visible text the current branch is the one taken, so no later branch may show, even
  // when a nested section has reset enabledSectionFound in the meantime.
  guardType = Guard_Skip;
  enterState(ScanState::InGuardArg);
  return false;
}

bool handleElse(const QCString &)
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found \\else without matching start command");
  }
  else
  {
    enterState(ScanState::InSkippedSection);
  }
  return false;
}

bool handleEndIf(const QCString &)
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found \\endif without matching start command");
  }
  else
  {
    guards.pop_back();
  }
  enabledSectionFound = false;
  if (g_spaceBeforeCmd)
  {
    addOutput(' ');
    g_spaceBeforeCmd = false;
  }
  enterState(ScanState::InAfterGuard);
  return false;
}

void handleGuard(const QCString &condition)
{
  // Evaluated also when the result is not used, so that syntax errors are always reported.
  CondParser prs;
  bool sectionEnabled = prs.parse(yyFileName.data(), yyLineNr, condition.data());
  bool parentVisible = guards.empty() || guards.back().m_enabled;
  if (parentVisible)
  {
    if ((sectionEnabled && guardType == Guard_If) || (!sectionEnabled && guardType == Guard_IfNot))
    {
      guards.push_back({true, true});
      enabledSectionFound = true;
      enterState(ScanState::InAfterGuard);
    }
    else
    {
      // With Guard_Skip the frame of the branch already taken stays on top.
      if (guardType != Guard_Skip) guards.push_back({false, true});
      enterState(ScanState::InSkippedSection);
    }
  }
  else
  {
    guards.push_back({false, false});
    enterState(ScanState::InSkippedSection);
  }
}

void skippedEndIf()
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found @endif without matching start command");
    return;
  }
  bool parentVisible = guards.back().m_parentVisible;
  guards.pop_back();
  if (parentVisible) enterState(ScanState::InAfterGuard);
}

void skippedElse()
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found @else without matching start command");
    return;
  }
  if (!enabledSectionFound && guards.back().m_parentVisible)
  {
    guards.back() = {true, true};
    enabledSectionFound = true;
    enterState(ScanState::InAfterGuard);
  }
}

void skippedElseIf()
{
  if (guards.empty())
  {
    warn(yyFileName.data(), yyLineNr, "found @elseif without matching start command");
    return;
  }
  if (!enabledSectionFound && guards.back().m_parentVisible)
  {
    guards.pop_back();
    guardType = Guard_If;
    enterState(ScanState::InGuardArg);
  }
}

} // namespace commentscan
