// Attaching the documentation blocks of macros and directories.

#include <vector>

#include "collections.h"
#include "config.h"
#include "dirdef.h"
#include "entry.h"
#include "entrywalk.h"
#include "filedef.h"
#include "groupdef.h"
#include "memberdef.h"
#include "membername.h"
#include "message.h"
#include "passes.h"
#include "quorvex.h"
#include "taginfo.h"
#include "textescape.h"

namespace
{
/** What a macro takes from the documentation block \a root found in \a nav's file; the caller
 *  decides whether the initializer-line limit and the language go with it. */
void documentMacro(MemberDef *md, EntryNav *nav, bool withInitLines)
{
  Entry *root = nav->entry();
  md->setDocumentation(root->doc, root->docFile, root->docLine);
  md->setDocsForDefinition(!root->proto);
  md->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  if (md->inbodyDocumentation().isEmpty())
    md->setInbodyDocumentation(root->inbodyDocs, root->inbodyFile, root->inbodyLine);
  // Text of a header read inside another file's braces is scanned with that file: the body
  // is the one read in the macro's own file.
  if (md->getFileDef() == nullptr || nav->fileDef() == md->getFileDef())
  {
    md->setBodySegment(root->bodyLine, root->endBodyLine);
    md->setBodyDef(nav->fileDef());
  }
  md->addSectionsToDefinition(root->anchors.get());
  if (withInitLines) md->setMaxInitLines(root->initLines);
  md->setRefItems(root->sli.get());
  if (root->mGrpId != -1) md->setMemberGroupId(root->mGrpId);
  addMemberToGroups(root, md);
}

void documentDefine(EntryNav *nav, bool preprocessing)
{
  Entry *root = nav->entry();
  if (nav->tagInfo())
  {
    // a macro of another project: only the tag file knows it
    auto *md = new MemberDef("<tagfile>", 1, 1, "#define", root->name, root->args, nullptr, Public,
                             Normal, false, Member, MemberType_Define, nullptr, nullptr);
    md->setTagInfo(nav->tagInfo());
    md->setLanguage(root->lang);
    md->setFileDef(nav->parent() ? nav->parent()->fileDef() : nullptr);
    MemberName *mn = Quorvex::functionNameSDict->find(root->name);
    if (mn == nullptr)
    {
      mn = new MemberName(root->name);
      Quorvex::functionNameSDict->append(root->name, mn);
    }
    mn->append(md);
  }
  std::vector<MemberDef *> macros;
  if (MemberName *mn = Quorvex::functionNameSDict->find(root->name))
  {
    for (MemberDef *md : *mn)
      if (md->memberType() == MemberType_Define) macros.push_back(md);
  }
  bool hasDocs = !root->doc.isEmpty() || !root->brief.isEmpty();
  if (macros.size() == 1)
  {
    documentMacro(macros.front(), nav, true);
  }
  else if (macros.size() > 1 && (hasDocs || root->bodyLine != -1))
  {
    // the same macro defined in several files: each definition takes its own file's block
    for (MemberDef *md : macros)
    {
      FileDef *fd = md->getFileDef();
      if (fd == nullptr || fd->absFilePath() != root->fileName) continue;
      documentMacro(md, nav, false);
      md->setLanguage(root->lang);
    }
  }
  else if (macros.empty() && hasDocs)
  {
    if (preprocessing)
      warn(root->fileName, root->startLine, "documentation for unknown define %s found.\n",
           root->name.data());
    else
      warn(root->fileName, root->startLine,
           "found documented #define but ignoring it because ENABLE_PREPROCESSING is NO.\n");
  }
}

void documentDir(Entry *root)
{
  QCString normalizedName = substitute(root->name, "\\", "/");
  // a \dir block that names the file it sits in documents that file's directory
  if (root->docFile == normalizedName)
  {
    int i = normalizedName.findRev('/');
    if (i != -1) normalizedName = normalizedName.left((uint)i);
  }
  if (normalizedName.right(1) != "/") normalizedName += '/';

  DirDef *matchingDir = nullptr;
  if (Quorvex::directories)
  {
    for (DirDef *dir : *Quorvex::directories)
    {
      if (dir->name().right(normalizedName.length()) != normalizedName) continue;
      if (matchingDir == nullptr)
      {
        matchingDir = dir;
      }
      else
      {
        warn(root->fileName, root->startLine,
             "\\dir command matches multiple directories.\n"
             "  Applying the command for directory %s\n"
             "  Ignoring the command for directory %s\n",
             matchingDir->name().data(), dir->name().data());
      }
    }
  }
  if (matchingDir == nullptr)
  {
    warn(root->fileName, root->startLine, "No matching directory found for command \\dir %s\n",
         normalizedName.data());
    return;
  }
  matchingDir->setBriefDescription(root->brief, root->briefFile, root->briefLine);
  matchingDir->setDocumentation(root->doc, root->docFile, root->docLine);
  matchingDir->setRefItems(root->sli.get());
  addDirToGroups(root, matchingDir);
}
} // namespace

void findDefineDocumentation(EntryNav *rootNav)
{
  bool preprocessing = Config_getBool("ENABLE_PREPROCESSING");
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav)
  {
    return (nav->section() == Entry::DEFINEDOC_SEC || nav->section() == Entry::DEFINE_SEC) &&
           !nav->name().isEmpty();
  };
  walk.handle = [preprocessing](EntryNav *nav) { documentDefine(nav, preprocessing); };
  walkEntryTree(rootNav, walk);
}

void findDirDocumentation(EntryNav *rootNav)
{
  EntryWalk walk;
  walk.wants = [](const EntryNav *nav) { return nav->section() == Entry::DIRDOC_SEC; };
  walk.handle = [](EntryNav *nav) { documentDir(nav->entry()); };
  walkEntryTree(rootNav, walk);
}
