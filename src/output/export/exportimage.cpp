#include "exportimage.h"

#include <filesystem>
#include <system_error>

#include "filedef.h"
#include "inputfile.h"
#include "quorvex.h"
#include "util.h"

QCString imageBaseName(const QCString &name)
{
  int i = name.findRev('/');
  if (i == -1) i = name.findRev('\\');
  if (i == -1) return name;
  return name.right(name.length() - (uint)i - 1);
}

void copyImageToOutput(const QCString &name, const QCString &outputDir)
{
  QCString baseName = imageBaseName(name);
  bool ambig = false;
  FileDef *fd = findFileDef(Quorvex::imageNameDict, baseName.data(), ambig);
  if (fd == nullptr) return;
  QCString source = fd->absFilePath();
  QCString dest = outputDir + "/" + baseName;
  // an image that already lives in the output directory would be truncated by its own copy
  std::error_code ec;
  if (std::filesystem::equivalent(source.str(), dest.str(), ec)) return;
  copyFile(source, dest);
}
