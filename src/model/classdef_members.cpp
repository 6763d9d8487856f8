// A class as one row of a class list, a class documented inside the page of its outer scope,
// and the page listing all members of a class.

#include <memory>
#include <vector>

#include "definition.h"
#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filenames.h"
#include "pageframe.h"
#include "indexlist.h"
#include "namehelpers.h"
#include "language.h"
#include "layout.h"
#include "memberdef.h"
#include "membername.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "qgstringbuffer.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"
#include "vhdldocgen.h"

namespace
{
// The tag-file sections of embedded classes. They are written while the section of the page
// that embeds them is open, so they wait here until that section has been closed; each one
// then becomes a block of its own directly inside the root element.
std::vector<std::unique_ptr<QGString>> g_pendingTagSections;
} // namespace

// writeDocumentationContents calls this right after writing its own closing compound tag, when the
// tag stream is back at the level of the root element. Called any earlier, it would nest the
// waiting sections inside the one that is still open.
void writeEmbeddedClassTagSections()
{
  // A section is queued when the writing of its class starts, not when it ends, so the order here
  // is the order in which the embedded classes were begun.
  for (const auto &section : g_pendingTagSections)
    if (section->length() > 0) Quorvex::tagFile << section->data();
  // Without this the next page would write the same sections again. Clearing also destroys the
  // strings, so no buffer may still be writing into one of them; writeInlineDocumentation puts the
  // previous device back before it returns.
  g_pendingTagSections.clear();
}

// ---------------------------------------------------------------------------
// A row of a class list

void ClassDef::writeDeclarationLink(OutputList &ol, bool &found, const char *header,
                                    bool localNames)
{
  // Options are read once into function-local statics, here and in the methods below, so a setting
  // changed after the first call has no effect.
  static const bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  static const bool hideUndocClasses = Config_getBool("HIDE_UNDOC_CLASSES");
  static const bool extractLocalClasses = Config_getBool("EXTRACT_LOCAL_CLASSES");
  bool linkable = isLinkable();
  // A linkable class passes whatever the options say. An unlinkable one is dropped when
  // undocumented classes are hidden, or when it is local and local classes are not extracted. The
  // test has to come before the header is opened, or a list whose classes are all dropped would
  // still get a heading.
  if (!linkable && (hideUndocClasses || (isLocal() && !extractLocalClasses))) return;
  SrcLangExt lang = getLanguage();
  // The caller shares found between the calls for one list. The first class that really gets a row
  // opens the header and the list and sets the flag; nothing here closes them. If it is still
  // false after the last class, no list was opened.
  if (!found)
  {
    ol.startMemberHeader("nested-classes");
    if (header)
      ol.parseText(header);
    else if (lang == SrcLangExt_VHDL)
      ol.parseText(VhdlDocGen::trVhdlType(VhdlDocGen::ARCHITECTURE, false));
    else if (lang == SrcLangExt_Fortran)
      ol.parseText(theTranslator->trDataTypes());
    else
      ol.parseText(theTranslator->trCompounds());
    ol.endMemberHeader();
    ol.startMemberList();
    found = true;
  }
  // The class is only named here, as an entry inside the section of the scope that lists it; its
  // own section is written elsewhere. A class that is itself a reference keeps its row but is not
  // repeated in the tag file.
  if (tagFileWanted() && !isReference())
    Quorvex::tagFile << "    <class kind=\"" << compoundTypeString() << "\">"
                     << convertToXML(name()) << "</class>" << endl;
  QCString anc = anchor();
  ol.startMemberDeclaration();
  ol.startMemberItem(anc, 0, nullptr);
  // The kind stands in the column before the name. VHDL turns this round: its rows start with the
  // name, and the second column, filled further down, takes a text chosen by the protection value.
  if (lang != SrcLangExt_VHDL)
  {
    ol.writeString(isTrait() ? QCString("trait") : compoundTypeString());
    ol.writeString(" ");
    ol.insertMemberAlign(false);
  }
  QCString shown = displayName(!localNames);
  if (linkable)
  {
    ol.writeObjectLink(getReference(), getOutputFileBase(), anc, shown);
  }
  else
  {
    ol.startBold();
    ol.docify(shown);
    ol.endBold();
  }
  if (lang == SrcLangExt_VHDL)
  {
    ol.writeString(" ");
    ol.insertMemberAlign(false);
    ol.writeString(VhdlDocGen::getProtectionName(static_cast<int>(protection())));
  }
  ol.endMemberItem();
  QCString brief = briefDescription();
  if (!brief.isEmpty() && briefMemberDesc)
  {
    // The brief text is parsed into a tree before anything is written, because a text that is not
    // empty can still parse to an empty document. In that case the row gets no description block
    // at all.
    std::unique_ptr<DocRoot> root(validatingParseDoc(briefFile(), briefLine(), this, nullptr, brief,
                                                     false, false, nullptr, true, false));
    if (root && !root->isEmpty())
    {
      ol.startMemberDescription(anc, nullptr);
      ol.writeDoc(root.get(), this, nullptr);
      if (isLinkableInProject()) writeMoreLink(ol, anc);
      // RTF runs the description into the next row without a paragraph of its own, as for
      // member rows
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::RTF);
      ol.startParagraph();
      ol.endParagraph();
      ol.popGeneratorState();
      ol.endMemberDescription();
    }
  }
  ol.endMemberDeclaration(anc, nullptr);
}

// ---------------------------------------------------------------------------
// A class documented inside another page

void ClassDef::writeInlineDocumentation(OutputList &ol)
{
  // The class's tag-file section goes to a buffer of its own while the page is written.
  bool tagFile = tagFileWanted();
  // Both are declared outside the block because they are needed until the end of the method:
  // tagDevice is the device to put back, and the tag stream writes into buffer until then. A
  // return added in between would leave the stream pointing at a destroyed buffer.
  QIODevice *tagDevice = nullptr;
  std::unique_ptr<QGStringBuffer> buffer;
  if (tagFile)
  {
    // The string is held by pointer, so it keeps its address when another embedded class makes the
    // vector grow while this buffer is still open on it.
    g_pendingTagSections.push_back(std::make_unique<QGString>());
    buffer = std::make_unique<QGStringBuffer>(g_pendingTagSections.back().get());
    buffer->open(IO_WriteOnly);
    tagDevice = Quorvex::tagFile.device();
    Quorvex::tagFile.setDevice(buffer.get());
    // This has to follow the change of device, so that the opening compound tag lands in the
    // buffer together with the closing one written at the end.
    writeTagFileMarker();
  }

  // For a simple class the loop below skips member groups, declaration sections and the
  // documentation frame. Its members appear only through the MemberDef entries, in their simple
  // form.
  bool simple = isSimple();
  QCString s = compoundTypeString() + " " + name();
  ol.addIndexItem(dottedForLanguage(name(), getLanguage()), nullptr);

  // The heading is written twice, once in HTML as a member-like box and once as a group header for
  // the other formats. The indent started here stays open around everything the layout loop writes
  // and is ended after it, again for HTML alone.
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.writeAnchor(nullptr, anchor());
  ol.startMemberDoc(nullptr, nullptr, nullptr, nullptr, false);
  ol.startMemberDocName(false);
  ol.parseText(s);
  ol.endMemberDocName();
  ol.endMemberDoc(false);
  ol.writeString("</div>");
  ol.startIndent();
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.disable(OutputGenerator::Man);
  ol.writeAnchor(getOutputFileBase(), anchor());
  ol.popGeneratorState();

  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  ol.startGroupHeader(1);
  ol.parseText(s);
  ol.endGroupHeader(1);
  ol.popGeneratorState();

  SrcLangExt lang = getLanguage();
  for (const auto &entry : LayoutDocManager::instance().docEntries(LayoutDocManager::Class))
  {
    const LayoutDocEntry *e = entry.get();
    switch (e->kind())
    {
    case LayoutDocEntry::MemberGroups:
      if (!simple) writeMemberGroups(ol, true);
      break;
    case LayoutDocEntry::MemberDeclStart:
      if (!simple) startMemberDeclarations(ol);
      break;
    case LayoutDocEntry::MemberDeclEnd:
      if (!simple) endMemberDeclarations(ol);
      break;
    case LayoutDocEntry::MemberDecl:
      if (!simple)
      {
        auto *lmd = static_cast<const LayoutDocEntryMemberDecl *>(e);
        writeMemberDeclarations(ol, lmd->type, lmd->title(lang), lmd->subtitle(lang), true);
      }
      break;
    case LayoutDocEntry::MemberDefStart:
      if (!simple) startMemberDocumentation(ol);
      break;
    case LayoutDocEntry::MemberDefEnd:
      if (!simple) endMemberDocumentation(ol);
      break;
    case LayoutDocEntry::MemberDef:
    {
      auto *lmd = static_cast<const LayoutDocEntryMemberDef *>(e);
      if (simple)
        writeSimpleMemberDocumentation(ol, lmd->type);
      else
        writeMemberDocumentation(ol, lmd->type, lmd->title(lang), true);
      break;
    }
    // The detailed text goes where the layout places the brief description. DetailedDesc has no
    // case of its own here, so the text is not written a second time.
    case LayoutDocEntry::BriefDesc:
      writeDetailedDocumentationBody(ol);
      break;
    case LayoutDocEntry::ClassInheritanceGraph:
      writeInheritanceGraph(ol);
      break;
    case LayoutDocEntry::ClassCollaborationGraph:
      writeCollaborationGraph(ol);
      break;
    // The class layout also serves full pages, so entries such as the include line, the nested
    // classes or the author section do turn up here and are passed over silently.
    // writeDocumentationContents reports an unknown kind as an error instead.
    default:
      break;
    }
  }

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  ol.endIndent();
  ol.popGeneratorState();

  // The flag saved at the start is reused, so the device is put back exactly when it was replaced.
  // The closing tag must be written before the switch; after it, the tag would end up in the
  // section of the embedding page.
  if (tagFile)
  {
    writeDocAnchorsToTagFile();
    Quorvex::tagFile << "  </compound>" << endl;
    Quorvex::tagFile.setDevice(tagDevice);
  }
}

// ---------------------------------------------------------------------------
// The page of all members

namespace
{
/** The text after a member's name in its row: arguments, or what kind of member it is. */
void writeMemberSuffix(OutputList &ol, const MemberDef *md, bool friendRules)
{
  // The argument string can be null or empty, so both are tested before a friend is treated as a
  // function. writeMemberList sets friendRules for rows that link to the member and clears it for
  // plain rows. With it, a friend of type "friend class" named Node reads "Node class".
  const char *args = md->argsString();
  bool hasArgs = args && *args;
  if (md->isFunction() || md->isSignal() || md->isSlot() ||
      (friendRules && md->isFriend() && hasArgs))
    ol.docify(args);
  else if (md->isEnumerate())
    ol.parseText(" " + theTranslator->trEnumName());
  else if (md->isEnumValue())
    ol.parseText(" " + theTranslator->trEnumValue());
  else if (md->isTypedef())
    ol.docify(" typedef");
  else if (friendRules && md->isFriend() && qstrcmp(md->typeString(), "friend class") == 0)
    ol.docify(" class");
}

/** The attribute labels of a member as this class reaches it, in their display order. */
std::vector<QCString> memberLabels(const ClassDef *cd, const MemberDef *md, Protection prot,
                                   Specifier virt)
{
  bool objC = cd->getLanguage() == SrcLangExt_ObjC;
  std::vector<QCString> sl;
  // VHDL members, friends and related functions each get exactly one label and return at once, so
  // protection and virtualness are not shown for them. A member that is both friend and related is
  // labelled as friend.
  if (md->getLanguage() == SrcLangExt_VHDL)
  {
    sl.push_back(VhdlDocGen::trVhdlType(md->getMemberSpecifiers(), true));
    return sl;
  }
  if (md->isFriend())
  {
    sl.push_back("friend");
    return sl;
  }
  if (md->isRelated())
  {
    sl.push_back("related");
    return sl;
  }
  if (md->hasInlineLabel()) sl.push_back("inline");
  if (md->isExplicit()) sl.push_back("explicit");
  if (md->isMutable()) sl.push_back("mutable");
  if (prot == Protected) sl.push_back("protected");
  if (prot == Private) sl.push_back("private");
  if (prot == Package) sl.push_back("package");
  if (virt == Virtual && !objC) sl.push_back("virtual");
  if (virt == Pure) sl.push_back("pure virtual");
  // The order of the rows is the order on the page, so a new label belongs where it should be
  // displayed. A static Objective-C property is called "class" rather than "static".
  const std::pair<bool, const char *> flags[] = {
      {md->isStatic(), md->isObjCProperty() ? "class" : "static"},
      {md->isSignal(), "signal"},
      {md->isSlot(), "slot"},
      {md->isOptional(), "optional"},
      {md->isAttribute(), "attribute"},
      {md->isUNOProperty(), "property"},
      {md->isReadonly(), "readonly"},
      {md->isBound(), "bound"},
      {md->isRemovable(), "removable"},
      {md->isConstrained(), "constrained"},
      {md->isTransient(), "transient"},
      {md->isMaybeVoid(), "maybevoid"},
      {md->isMaybeDefault(), "maybedefault"},
      {md->isMaybeAmbiguous(), "maybeambiguous"},
  };
  for (const auto &f : flags)
    if (f.first) sl.push_back(f.second);
  return sl;
}

/** Whether the member gets a label column with content at all. */
bool hasLabels(const ClassDef *cd, const MemberDef *md, Protection prot, Specifier virt)
{
  // Keep this in step with memberLabels: a condition added here without a label there would make
  // the caller open an empty label span. The reverse is allowed. A flag such as readonly or bound
  // does not fill the column by itself and shows up only beside a label that is tested here.
  SrcLangExt lang = cd->getLanguage();
  // Objective-C methods are all virtual, so only "pure virtual" says something there.
  bool virtLabel = virt == Pure || (virt != Normal && lang != SrcLangExt_ObjC);
  return prot != Public || virtLabel || md->isFriend() || md->isRelated() || md->isExplicit() ||
         md->isMutable() || md->hasInlineLabel() || md->isSignal() || md->isSlot() ||
         (lang == SrcLangExt_IDL &&
          (md->isOptional() || md->isAttribute() || md->isUNOProperty())) ||
         md->isStatic() || md->getLanguage() == SrcLangExt_VHDL;
}
} // namespace

// The rows come from the dictionary of member names, where one name can hold several members,
// inherited ones included. The page is a file of its own, so it may be started only when the page
// of the class has been ended, as writeDocumentationForInnerClasses does.
void ClassDef::writeMemberList(OutputList &ol)
{
  static const bool optimizeForC = Config_getBool("OPTIMIZE_OUTPUT_FOR_C");
  static const bool generateTreeView = Config_getBool("GENERATE_TREEVIEW");
  static const bool hideUndocMembers = Config_getBool("HIDE_UNDOC_MEMBERS");
  MemberNameInfoSDict *all = memberNameInfoSDict();
  if (all == nullptr || optimizeForC) return;

  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  QCString memListFile = getMemberListFileName();
  startFile(ol, memListFile, memListFile, theTranslator->trMemberList(), HLI_ClassVisible,
            !generateTreeView, getOutputFileBase());
  if (!generateTreeView)
  {
    if (getOuterScope() != static_cast<Definition *>(Quorvex::globalScope)) writeNavigationPath(ol);
    ol.endQuickIndices();
  }
  startTitle(ol, nullptr);
  ol.parseText(displayName() + " " + theTranslator->trMemberList());
  endTitle(ol, nullptr, nullptr);
  ol.startContents();
  ol.startParagraph();
  ol.parseText(theTranslator->trThisIsTheListOfAllMembers());
  ol.writeObjectLink(getReference(), getOutputFileBase(), anchor(), displayName());
  ol.parseText(theTranslator->trIncludingInheritedMembers());
  ol.endParagraph();

  // the table starts with its first row: a table without rows is not valid XHTML
  bool tableOpen = false;
  auto startRow = [&](const char *row)
  {
    if (!tableOpen) ol.writeString("<table class=\"directory\">\n");
    tableOpen = true;
    ol.writeString(row);
  };
  bool objC = isObjectiveC();
  int idx = 0;
  for (MemberNameInfo *mni : *all)
  {
    for (MemberInfo *mi : *mni)
    {
      MemberDef *md = mi->memberDef;
      ClassDef *cd = md->getClassDef();
      Protection prot = mi->prot;
      Specifier virt = md->virtualness();
      // Members without a class, without a name or with a name starting with '@' get no row. The
      // test for an empty name has to stand before the look at its first character.
      if (cd == nullptr || md->name().isEmpty() || md->name().at(0) == '@') continue;
      // A member takes one of two forms: a linked row, or a grey row with the name in bold and the
      // place of definition. Any other member is skipped before a row is opened and before idx
      // moves, so the striping follows the rows written: if the second of three members is
      // skipped, the third gets index 1 and is odd.
      if (cd->isLinkable() && md->isLinkable())
      {
        startRow("  <tr");
        if (idx % 2 == 0) ol.writeString(" class=\"even\"");
        idx++;
        ol.writeString("><td class=\"entry\">");
        // Objective-C lists have an extra first column with + for static methods and - for the
        // others. Members that are not methods get an empty cell there, which keeps the columns
        // aligned.
        if (objC)
          ol.writeString(!md->isObjCMethod() ? "</td><td class=\"entry\">"
                         : md->isStatic()    ? "+&#160;</td><td>"
                                             : "-&#160;</td><td>");
        if (md->isObjCMethod())
        {
          ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(), md->name());
        }
        else
        {
          // The scope prefix stored with the entry goes in front of the name, so that members of
          // the same name reached through different bases can be told apart.
          ol.writeObjectLink(md->getReference(), md->getOutputFileBase(), md->anchor(),
                             dottedForLanguage(mi->ambiguityResolutionScope, md->getLanguage()) +
                                 md->name());
          writeMemberSuffix(ol, md, true);
        }
        ol.writeString("</td>");
      }
      else if (!hideUndocMembers && (protectionLevelVisible(md->protection()) || md->isFriend()))
      {
        startRow("  <tr bgcolor=\"#f0f0f0\"");
        if (idx % 2 == 0) ol.writeString(" class=\"even\"");
        idx++;
        ol.writeString("><td class=\"entry\">");
        if (objC)
          ol.writeString(!md->isObjCMethod() ? "</td><td class=\"entry\">"
                         : md->isStatic()    ? "+&#160;</td><td class=\"entry\">"
                                             : "-&#160;</td><td class=\"entry\">");
        ol.startBold();
        ol.docify(md->name());
        ol.endBold();
        if (!md->isObjCMethod()) writeMemberSuffix(ol, md, false);
        ol.writeString(" (");
        ol.parseText(theTranslator->trDefinedIn() + " ");
        if (cd->isLinkable())
        {
          ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(),
                             cd->displayName());
        }
        else
        {
          ol.startBold();
          ol.docify(cd->displayName());
          ol.endBold();
        }
        ol.writeString(")");
        ol.writeString("</td>");
      }
      else
      {
        continue;
      }

      // Both row forms continue here with the same two cells, the owner and the labels. The label
      // cell is written even when it stays empty, so each row has the same number of columns.
      ol.writeString("<td class=\"entry\">");
      ClassDef *category = md->category();
      QCString owner = category ? category->displayName() : cd->displayName();
      if (cd->isLinkable())
        ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), owner);
      else
        ol.docify(owner); // a base without a page of its own
      ol.writeString("</td>");
      ol.writeString("<td class=\"entry\">");
      if (hasLabels(this, md, prot, virt))
      {
        std::vector<QCString> labels = memberLabels(this, md, prot, virt);
        ol.writeString("<span class=\"mlabel\">");
        for (size_t i = 0; i < labels.size(); i++)
        {
          if (i > 0) ol.writeString("</span><span class=\"mlabel\">");
          ol.docify(labels[i]);
        }
        ol.writeString("</span>");
      }
      ol.writeString("</td>");
      ol.writeString("</tr>\n");
    }
  }
  if (tableOpen) ol.writeString("</table>");
  // The file was started with HTML as the only format, so it must be ended before the earlier
  // selection comes back. Otherwise other formats would be told to end a file they did not start.
  endFile(ol);
  ol.popGeneratorState();
}
