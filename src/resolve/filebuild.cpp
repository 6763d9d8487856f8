// Attaching file documentation to input files, and the include line of documented classes.

#include "classbuild.h"
#include "config.h"
#include "collections.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "filelookup.h"
#include "filenames.h"
#include "groupdef.h"
#include "message.h"
#include "namehelpers.h"
#include "passes.h"
#include "quorvex.h"
#include "util.h"

GroupDef *existingGroup(const Grouping &g)
{
  if (g.groupname.isEmpty() || Quorvex::groupSDict == nullptr) return nullptr;
  return Quorvex::groupSDict->find(g.groupname);
}

/** The end of the warning about a name that fits no input file, or several. The list of
 *  paths is an argument, never part of the format: a path may hold "%". */
static void warnFileName(const Entry *root, const char *start, const QCString &name, bool ambig)
{
  if (ambig)
    warn(root->fileName, root->startLine,
         "%smatches the following input files:\n%sPlease use a more specific name by "
         "including a (larger) part of the path!",
         start, showFileDefMatches(Quorvex::inputNameDict, name).data());
  else
    warn(root->fileName, root->startLine, "%sis not an input file", start);
}

static QCString startOfFileWarning(const char *fmt, const QCString &name)
{
  QCString s;
  s.sprintf(fmt, name.data());
  return s;
}

void buildFileList(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    if (nav->name().isEmpty() || nav->tagInfo()) return false;
    return nav->section() == Entry::FILEDOC_SEC ||
           ((nav->section() & Entry::FILE_MASK) && Config_getBool("EXTRACT_ALL"));
  };
  walk.handle = [](EntryNav *nav)
  {
    Entry *root = nav->entry();
    bool ambig = false;
    FileDef *fd = findFileDef(Quorvex::inputNameDict, root->name, ambig);
    if (fd && !ambig)
    {
      fd->setDocumentation(root->doc, root->docFile, root->docLine, false);
      fd->setBriefDescription(root->brief, root->briefFile, root->briefLine);
      fd->addSectionsToDefinition(root->anchors.get());
      fd->setRefItems(root->sli.get());
      for (const Grouping &g : root->groups)
      {
        GroupDef *gd = existingGroup(g);
        if (gd == nullptr) continue;
        gd->addFile(fd);
        fd->makePartOfGroup(gd);
      }
    }
    else
    {
      QCString start = startOfFileWarning(
          "the name `%s' supplied as the second argument in the \\file statement ", root->name);
      warnFileName(root, start, root->name, ambig);
    }
  };
  walkEntryTree(rootNav, walk);
}

/** Removes the first and last character of \a s (the quotes or angle brackets). */
static QCString unquote(const QCString &s)
{
  return s.length() >= 2 ? s.mid(1, s.length() - 2) : QCString("");
}

void addIncludeFile(ClassDef *cd, FileDef *ifd, Entry *root)
{
  bool documented = !root->doc.stripWhiteSpace().isEmpty() ||
                    !root->brief.stripWhiteSpace().isEmpty() || Config_getBool("EXTRACT_ALL");
  if (!documented || root->protection == Private) return;

  bool local = Config_getBool("FORCE_LOCAL_INCLUDES");
  QCString includeFile = root->includeFile;
  if (!includeFile.isEmpty() && includeFile.at(0) == '"')
  {
    local = true;
    includeFile = unquote(includeFile);
  }
  else if (!includeFile.isEmpty() && includeFile.at(0) == '<')
  {
    local = false;
    includeFile = unquote(includeFile);
  }

  FileDef *fd = nullptr;
  if (!includeFile.isEmpty())
  {
    bool ambig = false;
    fd = findFileDef(Quorvex::inputNameDict, includeFile, ambig);
    if (fd == nullptr || ambig)
    {
      // an ambiguous name still gives the last match, but the user is told which ones fit
      QCString start = startOfFileWarning("the name `%s' supplied as the argument of the \\class, "
                                          "\\struct, \\union, or \\include command ",
                                          includeFile);
      warnFileName(root, start, includeFile, fd != nullptr);
    }
  }
  else if (ifd && guessSection(ifd->name()) == Entry::HEADER_SEC)
  {
    // a class declared in a header is included from that header
    fd = ifd;
  }
  if (fd == nullptr) return;

  QCString iName = !root->includeName.isEmpty() ? root->includeName : includeFile;
  if (!iName.isEmpty())
  {
    if (iName.at(0) == '<')
    {
      local = false;
      iName = unquote(iName);
    }
    else if (iName.at(0) == '"')
    {
      local = true;
      iName = unquote(iName);
    }
    if (iName.isEmpty()) iName = fd->name();
  }
  else if (!Config_getList("STRIP_FROM_INC_PATH").empty())
  {
    iName = stripFromIncludePath(fd->absFilePath());
  }
  if (iName.isEmpty()) iName = fd->name();

  if (fd->generateSourceFile())
    cd->setIncludeFile(fd, iName, local, !root->includeName.isEmpty());
  else
    cd->setIncludeFile(nullptr, iName, local, true);
}
