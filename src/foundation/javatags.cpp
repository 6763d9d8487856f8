// Telling an @ word of a Java comment that is text (a path step, an attribute) from a command.

#include "javatags.h"

bool javaAtWordIsText(char before, char after)
{
  // a letter before the '@' is no sign: the comment scanner drops the blanks before a command
  return before == '[' || before == '/' || before == '=' || after == '=' || after == '\'';
}
