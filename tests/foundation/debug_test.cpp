/*
 * Checks that debug switches are found by label whatever the case of its letters, and that a
 * message is printed when its switch is on and its priority allows it. The switches are static
 * state shared by both tests, so each turns off what it turned on; a switch left on would upset a
 * later check that expects it off.
 */
#include <gtest/gtest.h>

#include "debug.h"

TEST(Debug, LabelsAreCaseInsensitive)
{
  struct Case
  {
    const char *label;
    Debug::DebugMask mask;
  } cases[] = {
      {"findmembers", Debug::FindMembers}, {"Functions", Debug::Functions},
      {"VARIABLES", Debug::Variables},     {"preprocessor", Debug::Preprocessor},
      {"classes", Debug::Classes},         {"commentcnv", Debug::CommentCnv},
      {"commentscan", Debug::CommentScan}, {"validate", Debug::Validate},
      {"printtree", Debug::PrintTree},     {"Time", Debug::Time},
      {"ExtCmd", Debug::ExtCmd},           {"markdown", Debug::Markdown},
      {"filteroutput", Debug::FilterOutput},
  };
  for (const auto &c : cases)
  {
    EXPECT_FALSE(Debug::isFlagSet(c.mask)) << c.label;
    Debug::setFlag(c.label);
    EXPECT_TRUE(Debug::isFlagSet(c.mask)) << c.label;
    Debug::clearFlag(c.label);
    EXPECT_FALSE(Debug::isFlagSet(c.mask)) << c.label;
    Debug::clearFlag(c.label); // clearing an off switch changes nothing
    EXPECT_FALSE(Debug::isFlagSet(c.mask)) << c.label;
  }
  Debug::setFlag("nosuchflag");
  Debug::setFlag(nullptr);
  for (const auto &c : cases) EXPECT_FALSE(Debug::isFlagSet(c.mask)) << c.label;
}

TEST(Debug, PrintIsGatedByFlagAndPriority)
{
  testing::internal::CaptureStdout();
  Debug::print(Debug::Time, 0, "off %d\n", 1);
  Debug::setFlag("time");
  Debug::print(Debug::Time, 0, "on %d\n", 2);
  // Nothing here raises the priority level, so a message of priority 1 is dropped although its
  // switch is on.
  Debug::print(Debug::Time, 1, "prio %d\n", 3);
  Debug::print(Debug::ExtCmd, 0, "other\n");
  Debug::clearFlag("time");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "on 2\n");
}
