#ifndef RTFCHECK_H
#define RTFCHECK_H

// Checks of RTF text: the structural check every RTF text of the tests passes (balanced
// groups, complete escapes, no stray control bytes), and reading RTF files back with
// LibreOffice Writer, which turns each into plain text or HTML.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

/** Empty when \a rtf is well formed, else what is wrong and on which line: a '}' without its
 *  '{', groups left open at the end, "\'" without two hexadecimal digits, or a byte below
 *  0x20 other than CR and LF. A backslash takes the byte after it along, so escaped braces
 *  and backslashes do not count. */
inline std::string rtfProblem(const std::string &rtf)
{
  auto isHex = [](char c)
  { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  int depth = 0;
  int line = 1;
  auto at = [&](const std::string &what) { return "line " + std::to_string(line) + ": " + what; };
  for (size_t i = 0; i < rtf.size(); i++)
  {
    const unsigned char c = (unsigned char)rtf[i];
    if (c == '\n')
      line++;
    else if (c < 0x20 && c != '\r')
      return at("control byte " + std::to_string(c));
    else if (c == '{')
      depth++;
    else if (c == '}')
    {
      if (depth == 0) return at("'}' closes no group");
      depth--;
    }
    else if (c == '\\')
    {
      if (i + 1 == rtf.size()) return at("backslash at the end");
      if (rtf[i + 1] == '\'' && !(i + 3 < rtf.size() && isHex(rtf[i + 2]) && isHex(rtf[i + 3])))
        return at("\\' without two hexadecimal digits");
      i++;
      if (rtf[i] == '\n')
        line++;
      else if ((unsigned char)rtf[i] < 0x20 && rtf[i] != '\r')
        return at("control byte after a backslash");
    }
  }
  if (depth != 0) return at(std::to_string(depth) + " group(s) left open");
  return "";
}

/** The LibreOffice program, or an empty text when it is not installed. */
inline std::string sofficeProgram()
{
  return system("command -v soffice >/dev/null 2>&1") == 0 ? "soffice" : "";
}

/** The reason for skipping a LibreOffice check on this machine. */
inline const char *sofficeMissing()
{
  return "LibreOffice is not installed; install libreoffice-writer-nogui (scripts/deps.sh)";
}

/** Converts the RTF files \a files (full paths) with one LibreOffice call to the format \a to
 *  (a "--convert-to" value such as "txt:Text" or "html"), whose files end in \a extension,
 *  using a fresh profile and an output directory inside \a workDir. The result maps each
 *  file's path to the converted text (without the byte-order mark); a file LibreOffice could
 *  not load has no entry. */
inline std::map<std::string, std::string> rtfConvert(const std::string &workDir,
                                                     const std::vector<std::string> &files,
                                                     const std::string &to,
                                                     const std::string &extension)
{
  namespace fs = std::filesystem;
  const std::string outDir = workDir + "/soffice-out";
  fs::create_directories(outDir);
  std::string cmd = "timeout 300 soffice --headless -env:UserInstallation=file://" + workDir +
                    "/soffice-profile --convert-to " + to + " --outdir '" + outDir + "'";
  for (const std::string &f : files)
    cmd += " '" + f + "'";
  cmd += " >'" + workDir + "/soffice.log' 2>&1";
  std::map<std::string, std::string> texts;
  if (system(cmd.c_str()) != 0) return texts;
  for (const std::string &f : files)
  {
    const std::string txt = outDir + "/" + fs::path(f).stem().string() + extension;
    std::ifstream in(txt, std::ios::binary);
    if (!in) continue;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    texts[f] = text;
  }
  return texts;
}

/** The plain texts of the RTF files \a files, as rtfConvert gives them. */
inline std::map<std::string, std::string> rtfToText(const std::string &workDir,
                                                    const std::vector<std::string> &files)
{
  return rtfConvert(workDir, files, "txt:Text", ".txt");
}

#endif
