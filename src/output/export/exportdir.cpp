#include "exportdir.h"

#include <cstdlib>

#include "config.h"
#include "message.h"
#include "qdir.h"
#include "startup.h"

bool createExportDir(const char *sub, QCString &path)
{
  QCString outputDirectory = Config_getString("OUTPUT_DIRECTORY");
  QDir dir;
  if (outputDirectory.isEmpty())
    outputDirectory = QDir::currentDirPath();
  else
  {
    dir.setPath(outputDirectory);
    if (!dir.exists())
    {
      dir.setPath(QDir::currentDirPath());
      if (!dir.mkdir(outputDirectory))
      {
        err("tag OUTPUT_DIRECTORY: Output directory `%s' does not exist and cannot be created\n",
            outputDirectory.data());
        cleanUpQuorvex();
        exit(1);
      }
      msg("Notice: Output directory `%s' does not exist. I have created it for you.\n",
          outputDirectory.data());
    }
    dir.setPath(outputDirectory);
    outputDirectory = dir.absPath();
  }
  dir.setPath(outputDirectory);
  if (!dir.exists() && !dir.mkdir(outputDirectory))
  {
    err("Cannot create directory %s\n", outputDirectory.data());
    return false;
  }
  QDir subDir(outputDirectory + "/" + sub);
  if (!subDir.exists() && !dir.mkdir(sub))
  {
    err("Could not create %s directory in %s\n", sub, outputDirectory.data());
    return false;
  }
  path = subDir.absPath();
  return true;
}
