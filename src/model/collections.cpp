/*
 * Defines the sort orders of the class, namespace, page, group and directory dictionaries, and
 * writes the namespace list of a page. All name comparisons end in one byte-by-byte loop; the
 * compareItems overrides choose which name goes in and whether case counts. The namespace writer
 * walks its list twice, first to learn whether a header is due and then to write the rows. Options
 * are read once into function statics, so the configuration must be loaded before the first sort
 * or write.
 */
#include "collections.h"

#include "classdef.h"
#include "config.h"
#include "dirdef.h"
#include "filenames.h"
#include "groupdef.h"
#include "message.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "pagedef.h"
#include "quorvex.h"
#include "textescape.h"

namespace
{
// Changes only A to Z, whatever the locale; bytes of multibyte characters pass through unaltered.
inline unsigned char lowerAscii(unsigned char c)
{
  return (c >= 'A' && c <= 'Z') ? (unsigned char)(c - 'A' + 'a') : c;
}

// Returns -1, 0 or 1. Case folding can move punctuation: "a_b" sorts before "aB" when case is
// ignored ('_' is 95, 'b' 98) but after it otherwise ('B' is 66).
int compareBytes(const char *n1, const char *n2, bool ignoreCase)
{
  // Null counts as an empty name. The unsigned type makes bytes above 127 sort after ASCII on
  // platforms where plain char is signed.
  const unsigned char *p1 = (const unsigned char *)(n1 ? n1 : "");
  const unsigned char *p2 = (const unsigned char *)(n2 ? n2 : "");
  for (;; p1++, p2++)
  {
    unsigned char c1 = ignoreCase ? lowerAscii(*p1) : *p1;
    unsigned char c2 = ignoreCase ? lowerAscii(*p2) : *p2;
    // A shorter name ends first and its zero byte is the smaller, so "Foo" against "foobar"
    // without case gives -1 at the fourth byte. This test also guarantees that both names end
    // together at the next line.
    if (c1 != c2) return c1 < c2 ? -1 : 1;
    if (c1 == 0) return 0;
  }
}
} // namespace

int compareNamesNoCase(const char *n1, const char *n2)
{
  return compareBytes(n1, n2, true);
}

int compareNamesCase(const char *n1, const char *n2)
{
  return compareBytes(n1, n2, false);
}

// Compares from the offset getPrefixIndex gives for each name, so two names that differ only in
// the skipped part compare equal.
int compareMemberNames(const char *n1, const char *n2)
{
  QCString s1 = n1, s2 = n2;
  int i1 = getPrefixIndex(s1), i2 = getPrefixIndex(s2);
  // The offset is added only for a non-empty string, which keeps the pointer arithmetic off a null
  // data pointer.
  return compareNamesNoCase(s1.isEmpty() ? "" : s1.data() + i1, s2.isEmpty() ? "" : s2.data() + i2);
}

ClassSDict::ClassSDict(int size) : SDict<ClassDef>(size) {}
ClassSDict::~ClassSDict() = default;
NamespaceSDict::NamespaceSDict(int size) : SDict<NamespaceDef>(size) {}
NamespaceSDict::~NamespaceSDict() = default;
PageSDict::PageSDict(int size) : SDict<PageDef>(size) {}
PageSDict::~PageSDict() = default;
GroupSDict::GroupSDict(int size) : SDict<GroupDef>(size) {}
GroupSDict::~GroupSDict() = default;
DirSDict::DirSDict(int size) : SDict<DirDef>(size) {}
DirSDict::~DirSDict() = default;

// Static and given the option as an argument, so that ClassList and ClassSDict share one order.
int ClassSDict::compareClasses(const ClassDef *c1, const ClassDef *c2, bool sortByScope)
{
  if (sortByScope) return compareNamesNoCase(c1->qualifiedName(), c2->qualifiedName());
  return compareNamesNoCase(c1->className(), c2->className());
}

int ClassSDict::compareItems(const ClassDef *c1, const ClassDef *c2) const
{
  // Read on the first comparison and kept: a sort must not change its order midway.
  static const bool sortByScope = Config_getBool("SORT_BY_SCOPE_NAME");
  return compareClasses(c1, c2, sortByScope);
}

int NamespaceSDict::compareItems(const NamespaceDef *n1, const NamespaceDef *n2) const
{
  return compareNamesNoCase(n1->name(), n2->name());
}

bool NamespaceSDict::declVisible() const
{
  for (NamespaceDef *nd : *this)
    if (nd->isLinkable()) return true;
  return false;
}

void NamespaceSDict::writeDeclaration(OutputList &ol, const char *title, bool isConstantGroup,
                                      bool localName)
{
  static const bool optimizeVhdl = Config_getBool("OPTIMIZE_OUTPUT_VHDL");
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  static const bool tagFile = !Config_getString("GENERATE_TAGFILE").isEmpty();
  if (count() == 0 || optimizeVhdl) return;

  // Only IDL tells constant groups from modules; a list of the other kind writes no header.
  bool found = false;
  for (NamespaceDef *nd : *this)
  {
    if (!nd->isLinkable()) continue;
    bool idl = nd->getLanguage() == SrcLangExt_IDL;
    if (isConstantGroup)
      found = idl && nd->isConstantGroup();
    else
    {
      if (!idl && nd->isConstantGroup())
        err("Internal inconsistency: constant group but not IDL?\n");
      // A namespace in any language but IDL counts as an ordinary one here, even after the error
      // above.
      found = !idl || !nd->isConstantGroup();
    }
    if (found) break;
  }
  if (!found) return;

  ol.startMemberHeader("namespaces");
  ol.parseText(title);
  ol.endMemberHeader();
  ol.startMemberList();
  for (NamespaceDef *nd : *this)
  {
    if (!nd->isLinkable()) continue;
    SrcLangExt lang = nd->getLanguage();
    // Keeps the two kinds of IDL namespace apart: a constant group is skipped in the ordinary
    // list, and a module in the constants list.
    if (lang == SrcLangExt_IDL && nd->isConstantGroup() != isConstantGroup) continue;
    QCString fileBase = nd->getOutputFileBase();
    ol.startMemberDeclaration();
    ol.startMemberItem(fileBase, 0, nullptr);
    if (lang == SrcLangExt_IDL)
    {
      if (nd->isModule())
        ol.docify("module ");
      else if (nd->isConstantGroup())
        ol.docify("constants");
      else
        err("Internal inconsistency: namespace in IDL not module or cg\n");
    }
    else if (lang == SrcLangExt_Java || lang == SrcLangExt_CSharp)
      ol.docify("package ");
    else if (lang == SrcLangExt_Fortran)
      ol.docify("module ");
    ol.insertMemberAlign(false);
    ol.writeObjectLink(nd->getReference(), fileBase, nullptr,
                       localName ? nd->localName() : nd->displayName());
    // The tag file gets its entry as a side effect of writing the row, so a namespace skipped
    // above is not recorded by this method.
    if (tagFile && nd->isLinkableInProject())
      Quorvex::tagFile << "    <namespace>" << convertToXML(nd->name()) << "</namespace>" << endl;
    ol.endMemberItem();
    if (!nd->briefDescription().isEmpty() && briefMemberDesc)
    {
      ol.startMemberDescription(fileBase, nullptr);
      ol.generateDoc(nd->briefFile(), nd->briefLine(), nd, nullptr, nd->briefDescription(), false,
                     false, nullptr, true);
      ol.endMemberDescription();
    }
    ol.endMemberDeclaration(nullptr, nullptr);
  }
  ol.endMemberList();
}

int PageSDict::compareItems(const PageDef *p1, const PageDef *p2) const
{
  return compareNamesNoCase(p1->name(), p2->name());
}

int GroupSDict::compareItems(const GroupDef *g1, const GroupDef *g2) const
{
  // Unlike the other orders here, this one respects case and uses the title: "Zeta" comes before
  // "alpha", since 'Z' is 90 and 'a' is 97.
  return compareNamesCase(g1->groupTitle(), g2->groupTitle());
}

int DirSDict::compareItems(const DirDef *d1, const DirDef *d2) const
{
  // Directories with the same short name under different parents compare equal.
  return compareNamesNoCase(d1->shortName(), d2->shortName());
}
