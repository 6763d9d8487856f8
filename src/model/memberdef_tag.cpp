// Tag-file records of members: the XML another project reads to link to our pages.

#include "config.h"
#include "memberdef.h"
#include "memberlist.h"
#include "quorvex.h"
#include "textescape.h"

// The kind words of tag files are the member-type names, except that a macro is a "define".
static QCString tagKindWord(const MemberDef *md)
{
  return md->memberType() == MemberType_Define ? QCString("define") : md->memberTypeName();
}

static void writeTagElement(FTextStream &t, const char *tag, const QCString &text)
{
  t << "      <" << tag << ">" << convertToXML(text) << "</" << tag << ">" << endl;
}

static void writeMemberRecord(FTextStream &t, MemberDef *md)
{
  t << "    <member kind=\"" << tagKindWord(md);
  Protection prot = md->protection();
  if (prot != Public)
  {
    t << "\" protection=\"";
    t << (prot == Protected ? "protected" : prot == Package ? "package" : "private");
  }
  Specifier virt = md->virtualness();
  if (virt != Normal) t << "\" virtualness=\"" << (virt == Virtual ? "virtual" : "pure");
  if (md->isStatic()) t << "\" static=\"yes";
  t << "\">" << endl;
  writeTagElement(t, "type", md->typeString());
  writeTagElement(t, "name", md->name());
  writeTagElement(t, "anchorfile", md->getOutputFileBase() + Quorvex::htmlFileExtension);
  writeTagElement(t, "anchor", md->anchor());
  QCString idStr = md->id();
  if (!idStr.isEmpty()) writeTagElement(t, "clangid", idStr);
  writeTagElement(t, "arglist", md->argsString());
  md->writeDocAnchorsToTagFile();
  t << "    </member>" << endl;
}

static void writeEnumValueRecord(FTextStream &t, MemberDef *enumMd, MemberDef *fmd)
{
  t << "    <member kind=\"enumvalue\">" << endl;
  writeTagElement(t, "name", fmd->name());
  // values are documented on the page of their enumeration
  writeTagElement(t, "anchorfile", enumMd->getOutputFileBase() + Quorvex::htmlFileExtension);
  writeTagElement(t, "anchor", fmd->anchor());
  QCString idStr = fmd->id();
  if (!idStr.isEmpty()) writeTagElement(t, "clangid", idStr);
  writeTagElement(t, "arglist", fmd->argsString());
  t << "    </member>" << endl;
}

void MemberDef::_writeTagData(DefType compoundType)
{
  unsigned int typeMask = 1u << (unsigned)compoundType;
  if (tagDataWritten() & typeMask) return;

  bool generateTag = tagFileWanted();
  if (generateTag && isLinkableInProject()) writeMemberRecord(Quorvex::tagFile, this);
  // members are searchable whether or not a tag file is written
  _addToSearchIndex();

  MemberList *fmdl = enumFieldList();
  if (fmdl)
  {
    for (MemberDef *fmd : *fmdl)
    {
      if (fmd->isReference()) continue;
      // only a value that is documented somewhere may name an anchor in the tag file
      if (generateTag && (fmd->isLinkableInProject() || isLinkableInProject()))
        writeEnumValueRecord(Quorvex::tagFile, this, fmd);
      fmd->_addToSearchIndex();
      fmd->setTagDataWritten(fmd->tagDataWritten() | typeMask);
    }
  }
  setTagDataWritten(tagDataWritten() | typeMask);
}
