#ifndef TARGETNAMES_H
#define TARGETNAMES_H

#include <regex>
#include <string>

/** \a text with the temporary names that tools write to (UnfinishedFile: "x.tmp<pid>-<n>.png"
 *  for "x.png") turned back into the names of their targets. */
inline std::string withTargetNames(const std::string &text)
{
  static const std::regex temporary("\\.tmp[0-9]+-[0-9]+");
  return std::regex_replace(text, temporary, "");
}

#endif
