// Filing cross-reference items, making related pages, and the group links under a title.

#include "collections.h"
#include "config.h"
#include "definition.h"
#include "entry.h"
#include "filenames.h"
#include "groupdef.h"
#include "outputlist.h"
#include "pagepasses.h"
#include "pagedef.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "reflist.h"
#include "section.h"
#include "taginfo.h"
#include "util.h"

namespace
{
/** False for a built-in list the configuration switched off; user-defined lists always count. */
bool refListWanted(const QCString &type)
{
  if (type == "todo") return Config_getBool("GENERATE_TODOLIST");
  if (type == "test") return Config_getBool("GENERATE_TESTLIST");
  if (type == "bug") return Config_getBool("GENERATE_BUGLIST");
  if (type == "deprecated") return Config_getBool("GENERATE_DEPRECATEDLIST");
  return true;
}

QCString textOrEmpty(const char *s)
{
  return QCString(s ? s : "");
}
} // namespace

void addRefItem(const std::vector<ListItemInfo> *sli, const char *key, const char *prefix,
                const char *name, const char *title, const char *args, Definition *scope)
{
  // the remark's links resolve where the symbol's own documentation resolves them
  QCString scopeName;
  if (scope && scope != (Definition *)Quorvex::globalScope &&
      (scope->definitionType() == Definition::TypeClass ||
       scope->definitionType() == Definition::TypeNamespace))
    scopeName = scope->name();
  // anonymous entities ("@1", ...) have nothing a list could link to
  if (sli == nullptr || key == nullptr || key[0] == '\0' || key[0] == '@') return;
  if (Quorvex::xrefLists == nullptr) return;
  for (const ListItemInfo &lii : *sli)
  {
    RefList *refList = Quorvex::xrefLists->find(lii.type);
    if (refList == nullptr || !refListWanted(lii.type)) continue;
    RefItem *item = refList->getRefItem(lii.itemId);
    ASSERT(item != 0);
    if (item == nullptr) continue;
    // a remark written once for several symbols (a declaration that is a class and a
    // variable, a group's text) is one entry, of the first symbol that shows it
    if (!item->key.isEmpty() && item->key != key) continue;
    item->key = key;
    item->prefix = textOrEmpty(prefix);
    item->name = textOrEmpty(name);
    item->title = textOrEmpty(title);
    item->args = textOrEmpty(args);
    item->scope = scopeName;
    refList->insertIntoList(key, item);
  }
}

QCString relatedPageBaseName(const QCString &name)
{
  if (name.right(4) == ".tex") return name.left(name.length() - 4);
  const QCString &ext = Quorvex::htmlFileExtension;
  if (!ext.isEmpty() && name.length() > ext.length() && name.right(ext.length()) == ext)
    return name.left(name.length() - ext.length());
  return name;
}

PageDef *addRelatedPage(const char *name, const QCString &ptitle, const QCString &doc,
                        const SectionInfoList *, const char *fileName, int startLine,
                        const std::vector<ListItemInfo> *sli, GroupDef *gd, const TagInfo *tagInfo,
                        SrcLangExt lang)
{
  // "x.html" and "x" are one page: they would be written to the same file
  QCString baseName = relatedPageBaseName(QCString(name));
  PageDef *pd = Quorvex::pageSDict->find(baseName);
  if (pd && tagInfo == nullptr)
  {
    pd->setDocumentation(doc, fileName, startLine);
    return pd;
  }
  pd = new PageDef(fileName, startLine, baseName, doc, QCString(ptitle).stripWhiteSpace());
  pd->setRefItems(sli);
  pd->setLanguage(lang);
  if (tagInfo)
  {
    pd->setReference(tagInfo->tagName);
    pd->setFileName(tagInfo->fileName);
  }
  else
  {
    pd->setFileName(convertNameToFile(pd->name(), false, true));
  }
  Quorvex::pageSDict->append(baseName, pd);
  if (gd) gd->addPage(pd);
  if (!pd->title().isEmpty() && Quorvex::sectionDict)
  {
    QCString file = gd ? gd->getOutputFileBase() : pd->getOutputFileBase();
    auto *si =
        new SectionInfo(file, pd->name(), pd->title(), SectionInfo::Page, 0, pd->getReference());
    Quorvex::sectionDict->append(pd->name(), si);
  }
  return pd;
}

void addGroupListToTitle(OutputList &ol, Definition *d)
{
  GroupList *groups = d ? d->partOfGroups() : nullptr;
  if (groups == nullptr || groups->isEmpty()) return;
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeString("<div class=\"ingroups\">");
  bool first = true;
  for (GroupDef *gd : *groups)
  {
    if (!first) ol.writeString(" &#124; ");
    first = false;
    ol.writeObjectLink(gd->getReference(), gd->getOutputFileBase(), nullptr, gd->groupTitle());
  }
  ol.writeString("</div>");
  ol.popGeneratorState();
}
