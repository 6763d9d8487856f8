/*
 * Turns diagnostic output on and off through one process-wide bit mask and a priority level:
 * labels set or clear bits, and print() writes to standard output when a bit of its mask is set
 * and its priority is within the level.
 */
#ifndef DEBUG_H
#define DEBUG_H

/** Process-wide named diagnostic switches. */
class Debug
{
public:
  enum DebugMask
  {
    Quiet = 0x00000000,
    FindMembers = 0x00000001,
    Functions = 0x00000002,
    Variables = 0x00000004,
    Preprocessor = 0x00000008,
    Classes = 0x00000010,
    CommentCnv = 0x00000020,
    CommentScan = 0x00000040,
    Validate = 0x00000080,
    PrintTree = 0x00000100,
    Time = 0x00000200,
    ExtCmd = 0x00000400,
    Markdown = 0x00000800,
    FilterOutput = 0x00001000
  };
  static void print(DebugMask mask, int prio, const char *fmt, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 3, 4)))
#endif
      ;
  static void setFlag(const char *label);
  static void clearFlag(const char *label);
  static bool isFlagSet(DebugMask mask);
  static void setPriority(int prio);

private:
  static int curMask;
  static int curPrio;
};

#endif
