#include "javatags.h"

bool javaAtWordIsText(char before, char after)
{
  bool glued = (before >= 'a' && before <= 'z') || (before >= 'A' && before <= 'Z') ||
               (before >= '0' && before <= '9') || before == '_' || before == '[' ||
               before == '/' || before == ':' || before == '=';
  return glued || after == '=' || after == '\'';
}
