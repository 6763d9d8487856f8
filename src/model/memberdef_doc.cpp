// The detailed documentation block of a member and the sections written inside it.
#include <cctype>
#include <cstdlib>

#include "arguments.h"
#include "classdef.h"
#include "config.h"
#include "dot.h"
#include "entry.h"
#include "example.h"
#include "filedef.h"
#include "filenames.h"
#include "groupdef.h"
#include "indexlist.h"
#include "memberdef.h"

#include <vector>
#include "memberlist.h"
#include "message.h"
#include "namehelpers.h"
#include "namespacedef.h"
#include "outputlist.h"
#include "outpututil.h"
#include "parserintf.h"
#include "qregexp.h"
#include "quorvex.h"
#include "textescape.h"
#include "translator.h"
#include "util.h"
#include "vhdldocgen.h"

// The returned pointer belongs to s, so it may be used only while s lives. The warning calls below
// pass temporaries such as qualifiedName(), which last until the full call has ended. An empty
// string gives "", so a %s never gets a null pointer.
static const char *safe(const QCString &s)
{
  return s.isEmpty() ? "" : s.data();
}

// The empty test must come first, because at(0) has no character to read in an empty string.
// Callers use the leading '@' to recognise names that stand for anonymous entities.
static bool beginsWithAt(const QCString &s)
{
  return !s.isEmpty() && s.at(0) == '@';
}

// Colons count as part of the name here, because objCMethodHeading() keeps the first selector
// colon and then walks back over the whole name in one pass.
static bool isIdOrColon(char c)
{
  return isIdChar(c) || c == ':';
}

// Objective-C methods are headed "- (type) name:" instead of "type Class::name:".
static QCString objCMethodHeading(QCString ldef, bool isStatic)
{
  // Worked example: "void Foo::setX:y:" loses its class and becomes "void setX:y:", is cut after
  // the first colon to "void setX:", gets its type bracketed as "(void) setX:" and ends as "-
  // (void) setX:", or with "+ " for a static method.
  int ep = ldef.find("::");
  if (ep != -1)
  {
    int sp = ldef.findRev(' ', ep);
    if (sp != -1) ldef = ldef.left(static_cast<uint>(sp + 1)) + ldef.mid(static_cast<uint>(ep + 2));
  }
  // This search relies on the "::" having been removed above; otherwise the first colon found
  // would be that of the scope separator and the cut would fall inside the qualifier.
  int dp = ldef.find(':');
  if (dp != -1) ldef = ldef.left(static_cast<uint>(dp + 1));
  int i = static_cast<int>(ldef.length()) - 1;
  while (i >= 0 && isIdOrColon(ldef.at(static_cast<uint>(i))))
    i--;
  while (i >= 0 && isspace(static_cast<unsigned char>(ldef.at(static_cast<uint>(i)))))
    i--;
  // After the two loops i is the index of the type's last character. It is -1 when the text holds
  // nothing but a name, and then no parentheses are added.
  if (i > 0)
    ldef = "(" + ldef.left(static_cast<uint>(i + 1)) + ")" + ldef.mid(static_cast<uint>(i + 1));
  ldef.prepend(isStatic ? "+ " : "- ");
  return ldef;
}

// The second argument of writeLabel() is true for the final label. Both callers test for an empty
// list first, so no empty label block is written.
static void writeLabelList(OutputList &ol, const QStrList &sl)
{
  ol.startLabels();
  for (size_t i = 0; i < sl.size(); i++)
    ol.writeLabel(sl[i], i + 1 == sl.size());
  ol.endLabels();
}

static void writePrefixItem(OutputList &ol, ArgumentList *al)
{
  ol.startMemberDocPrefixItem();
  writeTemplatePrefix(ol, al);
  ol.endMemberDocPrefixItem();
}

// _getLabels() asks this twice, once to decide whether the member gets labels and once for the
// label itself, so both answers stay in step. Java members never get the label, whatever
// INLINE_INFO says.
bool MemberDef::hasInlineLabel() const
{
  const bool inlineInfo = Config_getBool("INLINE_INFO");
  return inlineInfo && isInline() && getLanguage() != SrcLangExt_Java;
}

// Appends to sl without clearing it, so the caller passes an empty list. The order of the pushes
// is the order in which the labels appear. The container is the page being written, which need not
// be the member's own class.
void MemberDef::_getLabels(QStrList &sl, Definition *container) const
{
  Specifier lvirt = virtualness();
  ClassDef *cd = getClassDef();
  // True when a class page shows a member that belongs to another class. This alone is enough to
  // open the label branch below, and it leads to the "inherited" label at its end.
  bool foreignClass =
      cd && container->definitionType() == TypeClass && static_cast<Definition *>(cd) != container;
  // An Objective-C method enters this branch only if it is optional or required. The Inline bit is
  // masked out of the specifiers so that it does not open the branch by itself; hasInlineLabel()
  // decides that, and with it the INLINE_INFO setting.
  if ((!isObjCMethod() || isOptional() || isRequired()) &&
      (protection() != Public || lvirt != Normal || isFriend() || isRelated() ||
       hasInlineLabel() || isSignal() || isSlot() || isStatic() || foreignClass ||
       (getMemberSpecifiers() & ~Entry::Inline) != 0))
  {
    // VHDL members get exactly one label, made from their specifiers, and the early return keeps
    // the C++ style labels and "inherited" away from them.
    if (getLanguage() == SrcLangExt_VHDL)
    {
      sl.push_back(VhdlDocGen::trTypeString(getMemberSpecifiers()));
      return;
    }
    // Friend and related replace the whole set of property labels below. A friend can still get
    // "inherited" at the end, a related member cannot.
    if (isFriend())
      sl.push_back("friend");
    else if (isRelated())
      sl.push_back("related");
    else
    {
      // Pairs a condition with its label, so that adding a label means adding a row. The
      // conditions are evaluated when the table is built, and the position of a row fixes the
      // position of its label.
      struct Flag
      {
        bool set;
        const char *label;
      };
      const Flag flags[] = {
          {hasInlineLabel(), "inline"},
          {isExplicit(), "explicit"},
          {isMutable(), "mutable"},
          // an Objective-C class property is written "@property (class)"
          {isStatic(), isObjCProperty() ? "class" : "static"},
          {isGettable(), "get"},
          {isSettable(), "set"},
          {isInitable(), "init"},
          {isAddable(), "add"},
          {isRemovable() && !isUNOProperty(), "remove"},
          {isRaisable(), "raise"},
          {isReadable(), "read"},
          {isWritable(), "write"},
          {isFinal(), "final"},
          {isAbstract(), "abstract"},
          {isOverride(), "override"},
          {isInitonly(), "initonly"},
          {isSealed(), "sealed"},
          {isNew(), "new"},
          {isOptional(), "optional"},
          {isRequired(), "required"},
      };
      for (const Flag &f : flags)
        if (f.set) sl.push_back(f.label);

      // Atomic is the default for Objective-C properties, so a property not marked nonatomic is
      // labelled "atomic" explicitly. Members of other kinds get neither label.
      if (isNonAtomic())
        sl.push_back("nonatomic");
      else if (isObjCProperty())
        sl.push_back("atomic");

      // an Objective-C property has at most one memory-management attribute
      if (isAssign())
        sl.push_back("assign");
      else if (isCopy())
        sl.push_back("copy");
      else if (isRetain())
        sl.push_back("retain");
      else if (isWeak())
        sl.push_back("weak");
      else if (isStrong())
        sl.push_back("strong");
      else if (isUnretained())
        sl.push_back("unsafe_unretained");

      // Objective-C methods skip protection, virtualness and the second table. For the others,
      // public protection and normal virtualness are the defaults and add no label.
      if (!isObjCMethod())
      {
        if (protection() == Protected)
          sl.push_back("protected");
        else if (protection() == Private)
          sl.push_back("private");
        else if (protection() == Package)
          sl.push_back("package");
        if (lvirt == Virtual)
          sl.push_back("virtual");
        else if (lvirt == Pure)
          sl.push_back("pure virtual");
        // This second table is separate from the first so that its labels come after protection
        // and virtualness. A removable UNO property gets "removable" here, where other removable
        // members got "remove" from the first table.
        const Flag more[] = {
            {isSignal(), "signal"},
            {isSlot(), "slot"},
            {isDefault(), "default"},
            {isDelete(), "delete"},
            {isNoExcept(), "noexcept"},
            {isAttribute(), "attribute"},
            {isUNOProperty(), "property"},
            {isReadonly(), "readonly"},
            {isBound(), "bound"},
            {isUNOProperty() && isRemovable(), "removable"},
            {isConstrained(), "constrained"},
            {isTransient(), "transient"},
            {isMaybeVoid(), "maybevoid"},
            {isMaybeDefault(), "maybedefault"},
            {isMaybeAmbiguous(), "maybeambiguous"},
            {isPublished(), "published"},
        };
        for (const Flag &f : more)
          if (f.set) sl.push_back(f.label);
      }
      if (isObjCProperty() && isImplementation()) sl.push_back("implementation");
    }
    if (foreignClass && !isRelated()) sl.push_back("inherited");
  }
  else if (isObjCMethod() && isImplementation())
  {
    // An Objective-C method that is neither optional nor required ends up here whatever its
    // protection or virtualness, so this is the only label it can get.
    sl.push_back("implementation");
  }
}

// Writes the block in a fixed order: anchor and heading, labels, initializer, descriptions,
// parameters, then the relation, source and graph sections. Each start call on ol has an end call
// that must be reached on all paths, and the generator state pushed here is popped on both ways
// out after that push.
void MemberDef::writeDocumentation(MemberList *ml, OutputList &ol, const char *scName,
                                   Definition *container, bool inGroup, bool showEnumValues,
                                   bool showInline)
{
  bool inFile = container->definitionType() == TypeFile;
  // Both early returns come before any output and before the generator state is pushed, so nothing
  // has to be undone.
  if (!isDetailedSectionVisible(inGroup, inFile)) return;
  if (isEnumValue() && !showEnumValues) return;

  SrcLangExt lang = getLanguage();
  bool isVhdl = lang == SrcLangExt_VHDL;
  QCString sep = getLanguageSpecificSeparator(lang, true);

  QCString scopeName = scName;
  QCString memAnchor = anchor();
  // the container as the index of the printed formats shows it
  QCString ciname = dottedForLanguage(container->name(), container->getLanguage());
  ClassDef *cd = getClassDef();
  NamespaceDef *nd = getNamespaceDef();
  FileDef *fd = getFileDef();
  // A group page can gather members from many places, so the scope comes from the member itself:
  // its class first, then its namespace, then its file. The index entry uses the group's title
  // instead of its name.
  if (container->definitionType() == TypeGroup)
  {
    if (cd)
      scopeName = cd->displayName();
    else if (nd)
      scopeName = nd->displayName();
    else if (fd)
      scopeName = fd->displayName();
    ciname = static_cast<GroupDef *>(container)->groupTitle();
  }
  else if (container->definitionType() == TypeFile && nd)
  {
    // the namespace page uses the plain anchor; keep the file page's apart from it
    memAnchor.prepend("file_");
  }

  QCString cname = container->name();
  QCString cfname = getOutputFileBase();
  QCString scopedName = name();
  if (!scopeName.isEmpty()) scopedName.prepend(scopeName + sep);
  QCString argsText = argsString();
  QCString ldef = definition();
  // a generic method's heading shows its type parameters, as its summary row does
  if (lang == SrcLangExt_Java && templateArguments() && !templateArguments()->empty())
    ldef = withJavaTypeParameters(ldef, templateArguments());
  QCString title = name();
  // For an anonymous enum with base type uint8_t the heading reads "anonymous enum : uint8_t",
  // while the title passed to startMemberDoc() stays "anonymous enum". A named enum only gets the
  // keyword in front of its definition.
  if (isEnumerate())
  {
    if (beginsWithAt(name()))
    {
      ldef = title = "anonymous enum";
      if (!enumBaseType().isEmpty()) ldef += " : " + enumBaseType();
    }
    else
    {
      ldef.prepend("enum ");
    }
  }
  else if (isEnumValue())
  {
    if (beginsWithAt(ldef)) ldef = ldef.mid(2);
  }

  // This state is held until the end of the block. The narrower push and pop pairs below nest
  // inside it, so each section starts again with the formats that were enabled here.
  ol.pushGeneratorState();
  QStrList sl;
  _getLabels(sl, container);

  static const QRegExp anonScope("@[0-9]+");
  TextGeneratorOLImpl textGen(ol);
  bool hasParams = false;
  bool htmlEndLabelTable = false;
  int matchPos = -1, matchLen = 0;
  // matchPos and matchLen describe the first '@' plus digits marker in the definition. Functions
  // and enums never take this branch, even when such a marker occurs in their definition, and are
  // written by the general branch below.
  if ((isVariable() || isTypedef()) && (matchPos = anonScope.match(ldef, 0, &matchLen)) != -1)
  {
    // the type is an anonymous compound: show its enumeration inline, or elide its body
    QCString anonName = ldef.mid(static_cast<uint>(matchPos), static_cast<uint>(matchLen));
    MemberDef *anonEnum = nullptr;
    // Looks among the members of the same list for the enumeration that carries the marker as its
    // name, stopping at the first hit. ml may be null, in which case the body is elided.
    for (uint k = 0; ml && k < ml->count() && anonEnum == nullptr; k++)
    {
      MemberDef *md = ml->at(k);
      if (md->isEnumerate() && md->name() == anonName) anonEnum = md;
    }
    ol.startQuorAnchor(cfname, cname, memAnchor, scopedName, argsText);
    ol.startMemberDoc(ciname, name(), memAnchor, name(), showInline);
    if (anonEnum)
    {
      // The marker itself is never printed: the text before it, the enum's declaration and the
      // text after it are written in turn, so the declaration takes the marker's place.
      ol.startMemberDocName(isObjCMethod());
      linkifyText(textGen, container, getBodyDef(), this, ldef.left(static_cast<uint>(matchPos)));
      anonEnum->writeEnumDeclaration(ol, cd, nd, fd, getGroupDef(), definitionType());
      linkifyText(textGen, container, getBodyDef(), this,
                  ldef.mid(static_cast<uint>(matchPos + matchLen)));
    }
    else
    {
      // ep ends up behind the last marker, because nested anonymous scopes leave several. In
      // "struct @0::@2 v" it moves from 9 to 13, and the result is "struct { ... } v".
      int ep = matchPos + matchLen;
      int np = 0, nl = 0;
      while ((np = anonScope.match(ldef, ep, &nl)) != -1)
        ep = np + nl;
      ol.startMemberDocName(isObjCMethod());
      int si = ldef.find(' ');
      if (si > 0) ol.docify(ldef.left(static_cast<uint>(si)));
      ol.docify(" { ... } ");
      // Drops a named scope that follows the markers. In "struct @0 Foo::v" ep is 9 and the "::"
      // is at 13, so ep becomes 15 and only "v" follows the braces. A "::" lying before ep is
      // between markers and is ignored.
      int ni = ldef.find("::", si == -1 ? 0 : si);
      if (ni >= ep) ep = ni + 2;
      linkifyText(textGen, container, getBodyDef(), this, ldef.mid(static_cast<uint>(ep)));
    }
  }
  else
  {
    ol.startQuorAnchor(cfname, cname, memAnchor, scopedName, argsText);
    ol.startMemberDoc(ciname, name(), memAnchor, title, showInline);

    bool hideScopeNames = Config_getBool("HIDE_SCOPE_NAMES");
    // With HIDE_SCOPE_NAMES on, the template lines are left out altogether, including those of the
    // member's own template parameters.
    if (!hideScopeNames)
    {
      ArgumentLists *defTmpLists = definitionTemplateParameterLists();
      // Parameter lists recorded with the definition take precedence. Without them the lines are
      // put together from the enclosing classes and then the member's own list, outer before
      // inner. A specialization skips the class lists.
      if (defTmpLists && lang == SrcLangExt_Cpp)
      {
        for (const auto &al : *defTmpLists)
          if (al && !al->empty()) writePrefixItem(ol, al.get());
      }
      else if (lang == SrcLangExt_Cpp)
      {
        if (cd && !isTemplateSpecialization())
        {
          std::vector<ArgumentList *> classLists;
          cd->getTemplateParameterLists(classLists);
          for (ArgumentList *al : classLists)
            if (al && !al->empty()) writePrefixItem(ol, al);
        }
        // a member template gets its own line, even one without parameters
        if (templateArguments()) writePrefixItem(ol, templateArguments());
      }
    }

    // Only HTML puts the heading and labels side by side in a table. The left cell stays open here
    // while the heading is written into it; htmlEndLabelTable records that the cell, row and table
    // still have to be closed after the heading.
    if (!sl.empty())
    {
      ol.pushGeneratorState();
      ol.disableAll();
      ol.enable(OutputGenerator::Html);
      ol.writeString("<table class=\"mlabels\">\n");
      ol.writeString("  <tr>\n");
      ol.writeString("  <td class=\"mlabels-left\">\n");
      ol.popGeneratorState();
      htmlEndLabelTable = true;
    }

    ol.startMemberDocName(isObjCMethod());
    // The rewriting must come before linkifyText(), which writes ldef out, and before "::" is
    // replaced by the language's separator, since objCMethodHeading() looks for "::".
    if (cd && cd->isObjectiveC()) ldef = objCMethodHeading(ldef, isStatic());

    if (isVhdl)
    {
      hasParams = VhdlDocGen::writeVHDLTypeDocumentation(this, container, ol);
    }
    else
    {
      linkifyText(textGen, container, getBodyDef(), this, substitute(ldef, "::", sep));
      // hasParams tells the code after this branch whether a parameter list was opened, and so
      // which end calls match. It stays false for anonymous compounds, which write no argument
      // list.
      hasParams = writeDefArgumentList(ol, cd, scopeName, this);
    }

    // A macro's value keeps its spacing and is set off by three fixed spaces. For other members
    // the initializer's white space is collapsed, so it fits on the heading's line.
    if (hasOneLineInitializer())
    {
      if (isDefine())
      {
        ol.writeNonBreakableSpace(3);
        linkifyText(textGen, container, getBodyDef(), this, initializer());
      }
      else
      {
        ol.docify(" ");
        linkifyText(textGen, container, getBodyDef(), this, initializer().simplifyWhiteSpace());
      }
    }
    // a VHDL function keeps its purity there, which its own writer shows
    if (excpString() && !isVhdl)
    {
      // The exception list is closed in the same way as a parameter list, so hasParams has to be
      // set even for a member that has no arguments.
      writeExceptionList(ol, cd, this);
      hasParams = true;
    }
  }

  // labels for every format but HTML, which puts them in its table below
  ol.pushGeneratorState();
  ol.disable(OutputGenerator::Html);
  if (!sl.empty()) writeLabelList(ol, sl);
  ol.popGeneratorState();

  // Exactly one of the two closings is right: a heading with a parameter list ends the list, one
  // without ends the name. The flag given to endMemberDoc() must agree with that choice.
  if (hasParams)
  {
    ol.endParameterList();
    ol.endMemberDoc(true);
  }
  else
  {
    ol.endMemberDocName();
    ol.endMemberDoc(false);
  }

  // Closes the left cell, writes the labels into a right one and ends the table. This has to
  // follow the end of the heading, since the heading lies inside the left cell. The closing div is
  // written for members without labels as well.
  ol.pushGeneratorState();
  ol.disableAll();
  ol.enable(OutputGenerator::Html);
  if (htmlEndLabelTable)
  {
    ol.writeString("  </td>\n");
    ol.writeString("  <td class=\"mlabels-right\">\n");
    writeLabelList(ol, sl);
    ol.writeString("  </td>\n");
    ol.writeString("  </tr>\n");
    ol.writeString("</table>\n");
  }
  ol.writeString("</div>");
  ol.popGeneratorState();

  ol.endQuorAnchor(cfname, memAnchor);
  ol.startIndent();

  // Values spanning several lines do not fit in the heading, so they follow as a highlighted code
  // fragment. The parser is chosen by the extension of the defining file, and its state is reset
  // so that an earlier fragment cannot influence this one.
  if (hasMultiLineInitializer())
  {
    ol.startBold();
    ol.parseText(isDefine() ? theTranslator->trDefineValue() : theTranslator->trInitialValue());
    ol.endBold();
    ParserInterface *pIntf =
        Quorvex::parserManager ? Quorvex::parserManager->getParser(getDefFileExtension()) : nullptr;
    if (pIntf)
    {
      pIntf->resetCodeParserState();
      ol.startCodeFragment();
      pIntf->parseCode(ol, scopeName, initializer(), false, nullptr, getFileDef(), -1, -1, true,
                       this, false, this);
      ol.endCodeFragment();
    }
  }

  // A member made from a template shows the descriptions and argument documentation of its
  // template master. Other members are their own source.
  MemberDef *docSource = templateMaster() ? templateMaster() : this;
  QCString brief = docSource->briefDescription();
  QCString detailed = docSource->documentation();
  ArgumentList *docArgList = docSource->argumentList();
  Definition *docScope = getOuterScope() ? getOuterScope() : container;

  bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  // The brief text is left out here only when BRIEF_MEMBER_DESC is on and REPEAT_BRIEF is off.
  // With BRIEF_MEMBER_DESC off it is written here whatever REPEAT_BRIEF says.
  if (!brief.isEmpty() && (repeatBrief || !briefMemberDesc))
  {
    ol.startParagraph();
    ol.generateDoc(briefFile(), briefLine(), docScope, this, brief, false, false, nullptr, true,
                   false);
    ol.endParagraph();
  }

  QCString inbody = inbodyDocumentation();
  if (!detailed.isEmpty() || !inbody.isEmpty())
  {
    // For these VHDL items the source takes the place of the description, and the sections and
    // warnings further down are skipped. Because of the early return, the indent and the generator
    // state must be closed here too.
    if (isVhdl && VhdlDocGen::isMisc(this))
    {
      VhdlDocGen::writeSource(this, ol, cname);
      ol.endIndent();
      ol.popGeneratorState();
      return;
    }
    ol.generateDoc(docFile(), docLine(), docScope, this, detailed + "\n", true, false);
    if (!inbody.isEmpty())
      ol.generateDoc(inbodyFile(), inbodyLine(), docScope, this, inbody + "\n", true, false);
  }

  // Documentation attached to the arguments themselves is turned into ordinary @param commands and
  // parsed as one block. An argument n with direction "[in]" begins as "@param[in] n", followed by
  // its text. Arguments without documentation are passed over.
  if (docArgList && docArgList->hasDocumentation())
  {
    QCString paramDocs;
    for (const auto &a : *docArgList)
    {
      if (!a->hasDocumentation()) continue;
      // Works on a local string, because extractDirection() is given it to take the direction from
      // before the rest is appended.
      QCString docs = a->docs;
      QCString direction = extractDirection(docs);
      paramDocs += "@param" + direction + " " + a->name + " " + docs;
    }
    ol.generateDoc(docFile(), docLine(), docScope, this, paramDocs, true, false);
  }

  // The calls stand in the order in which the sections appear on the page. The helpers defined
  // below test for themselves whether they apply and write nothing if not, so no conditions are
  // needed here.
  _writeEnumValues(ol, container, cfname, ciname, cname);
  _writeReimplements(ol);
  _writeReimplementedBy(ol);
  _writeCategoryRelation(ol);
  _writeExamples(ol);
  _writeTypeConstraints(ol);
  writeSourceDef(ol, cname);
  writeSourceRefs(ol, cname);
  writeSourceReffedBy(ol, cname);
  writeInlineCode(ol, cname);
  _writeCallGraph(ol);
  _writeCallerGraph(ol);

  ol.endIndent();
  ol.popGeneratorState();

  // EXTRACT_ALL turns these warnings off, and both warning options must be on for them to appear.
  // The return type is checked only for functions that have documentation, so a wholly
  // undocumented function is not reported for it here.
  if (!Config_getBool("EXTRACT_ALL") && Config_getBool("WARN_IF_UNDOCUMENTED") &&
      Config_getBool("WARN_NO_PARAMDOC") && !Quorvex::suppressDocWarnings)
  {
    if (!hasDocumentedParams())
      warn_doc_error(docFile(), docLine(), "parameters of member %s are not (all) documented",
                     safe(qualifiedName()));
    if (!hasDocumentedReturnType() && isFunction() && hasDocumentation())
      warn_doc_error(docFile(), docLine(), "return type of member %s is not documented",
                     safe(qualifiedName()));
  }
}

// Shortens a type for a narrow table column by dropping its scopes, including those inside
// template arguments: "std::vector<ns::Item>" first becomes "vector<ns::Item>" and then
// "vector<Item>".
QCString simplifyTypeForTable(const QCString &s)
{
  QCString ts = removeAnonymousScopes(s);
  // A trailing "::" has to go first. Left in place, the loop below would take the last name for a
  // scope and remove it as well.
  if (ts.right(2) == "::") ts = ts.left(ts.length() - 2);
  static const QRegExp re("[A-Z_a-z0-9]+::");
  int i = 0, l = 0;
  // The search starts from the beginning after each removal. A match removes at least three
  // characters, so the loop comes to an end.
  while ((i = re.match(ts, 0, &l)) != -1)
    ts = ts.left(static_cast<uint>(i)) + ts.mid(static_cast<uint>(i + l));
  i = ts.findRev('.');
  if (i != -1) ts = ts.left(static_cast<uint>(i));
  i = ts.findRev('.');
  if (i != -1) ts = ts.right(ts.length() - static_cast<uint>(i) - 1);
  return ts;
}

// Writes one member as a row of three cells: type, name and documentation. Each cell is opened and
// closed in turn, and the anchor lies inside the type cell, around the type text.
void MemberDef::writeMemberDocSimple(OutputList &ol, Definition *container)
{
  Definition *scope = getOuterScope();
  QCString memberName = name();
  QCString argsText = argsString();
  QCString memAnchor = anchor();
  QCString cfname = getOutputFileBase();
  QCString cname;
  if (scope) cname = scope->name();
  if (beginsWithAt(memberName)) memberName = "__unnamed__";

  ClassDef *cd = accessorClass();
  TextGeneratorOLImpl textGen(ol);

  ol.startInlineMemberType();
  ol.startQuorAnchor(cfname, cname, memAnchor, memberName, argsText);

  QCString ts = getAccessorType();
  // The accessor type wins over the declared type when there is one. "typedef " is added before
  // the scopes are stripped, so the simplified text already includes it.
  if (ts.isEmpty()) ts = typeString();
  if (isTypedef()) ts.prepend("typedef ");
  ts = simplifyTypeForTable(ts);

  if (cd)
  {
    // The keyword is written as plain text so that the link covers the name alone: "struct Point"
    // gives "struct " followed by a link reading "Point". At most one prefix is removed.
    const char *prefixes[] = {"struct ", "union ", "class "};
    for (const char *prefix : prefixes)
    {
      QCString p = prefix;
      if (ts.left(p.length()) == p)
      {
        ol.writeString(prefix);
        ts = ts.mid(p.length());
        break;
      }
    }
    ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), cd->anchor(), ts);
  }
  else
  {
    linkifyText(textGen, scope, getBodyDef(), this, ts, true, true, false, 0);
  }

  ol.endQuorAnchor(cfname, memAnchor);
  ol.endInlineMemberType();

  ol.startInlineMemberName();
  ol.docify(memberName);
  // Only variables show this text after their name; a function's arguments are not repeated in the
  // row.
  if (isVariable() && argsString() && !isObjCMethod())
    linkifyText(textGen, getOuterScope(), getBodyDef(), this, argsString());
  QCString bitfields = bitfieldString();
  if (!bitfields.isEmpty())
    linkifyText(textGen, getOuterScope(), getBodyDef(), this, bitfields.simplifyWhiteSpace());
  ol.endInlineMemberName();

  ol.startInlineMemberDoc();
  QCString brief = briefDescription();
  QCString detailed = documentation();
  Definition *docScope = scope ? scope : container;
  bool repeatBrief = Config_getBool("REPEAT_BRIEF");
  bool briefMemberDesc = Config_getBool("BRIEF_MEMBER_DESC");
  if (!brief.isEmpty() && (repeatBrief || !briefMemberDesc))
    ol.generateDoc(briefFile(), briefLine(), docScope, this, brief, false, false, nullptr, true,
                   false);
  if (!detailed.isEmpty())
    ol.generateDoc(docFile(), docLine(), docScope, this, detailed + "\n", false, false, nullptr,
                   false, false);
  ol.endInlineMemberDoc();
}

// The words are fixed English rather than translated, and they end up in the warning of
// warnIfUndocumented(). A value that matches no case falls through to "unknown".
QCString MemberDef::memberTypeName() const
{
  switch (memberType())
  {
  case MemberType_Define:
    return "macro definition";
  case MemberType_Function:
    return "function";
  case MemberType_Variable:
    return "variable";
  case MemberType_Typedef:
    return "typedef";
  case MemberType_Enumeration:
    return "enumeration";
  case MemberType_EnumValue:
    return "enumvalue";
  case MemberType_Signal:
    return "signal";
  case MemberType_Slot:
    return "slot";
  case MemberType_Friend:
    return "friend";
  case MemberType_DCOP:
    return "dcop";
  case MemberType_Property:
    return "property";
  case MemberType_Event:
    return "event";
  case MemberType_Interface:
    return "interface";
  case MemberType_Service:
    return "service";
  }
  return "unknown";
}

void MemberDef::warnIfUndocumented()
{
  if (getMemberGroup()) return; // the group's documentation covers it
  bool extractAll = Config_getBool("EXTRACT_ALL");
  Definition *owner = nullptr;
  const char *ownerWord = nullptr;
  // The first owner found wins, so a member with both a class and a file is reported against its
  // class. owner and ownerWord are set together, which lets the test below check owner alone
  // before both are printed.
  if (getClassDef())
    owner = getClassDef(), ownerWord = "class";
  else if (getNamespaceDef())
    owner = getNamespaceDef(), ownerWord = "namespace";
  else if (getGroupDef())
    owner = getGroupDef(), ownerWord = "group";
  else if (getFileDef())
    owner = getFileDef(), ownerWord = "file";
  // Members with '@' in their own name or their owner's are passed over, since the user wrote no
  // such name. The owner test must come before owner->name(), because a member may have no owner
  // at all.
  if (!hasUserDocumentation() && !extractAll && !isFriendClass() && name().find('@') == -1 &&
      owner && owner->name().find('@') == -1 && protectionLevelVisible(protection()) &&
      !isReference())
  {
    warn_undoc(getDefFileName(), getDefLine(), "Member %s%s (%s) of %s %s is not documented.",
               safe(name()), argsString() ? argsString() : "", safe(memberTypeName()), ownerWord,
               safe(owner->name()));
  }
}

// ---------------------------------------------------------------------------------------------
// sections of the documentation block

void MemberDef::_writeEnumValues(OutputList &ol, Definition *container, const QCString &cfname,
                                 const QCString &ciname, const QCString &cname)
{
  MemberList *fmdl = enumFieldList();
  if (!isEnumerate() || fmdl == nullptr) return;
  bool first = true;
  for (uint i = 0; i < fmdl->count(); i++)
  {
    MemberDef *fmd = fmdl->at(i);
    if (!fmd->isLinkable()) continue;
    // The table is opened at the first linkable value, not before the loop. An enum without
    // linkable values therefore gets no empty heading, and first also tells the end of the method
    // whether there is a table to close.
    if (first)
    {
      ol.startDescTable(theTranslator->trEnumerationValues());
      first = false;
    }
    // Two entries are made with the names swapped, so the value can be found under its container
    // and the container under the value.
    ol.addIndexItem(fmd->name(), ciname);
    ol.addIndexItem(ciname, fmd->name());
    if (Quorvex::indexList) Quorvex::indexList->addIndexItem(container, fmd);

    ol.startDescTableTitle();
    ol.startQuorAnchor(cfname, cname, fmd->anchor(), fmd->name(), fmd->argsString());
    ol.docify(fmd->name());
    ol.pushGeneratorState();
    // Only the man format gets this space after the name. The surrounding push and pop restore the
    // other formats before the anchor is closed.
    ol.disableAllBut(OutputGenerator::Man);
    ol.writeString(" ");
    ol.popGeneratorState();
    ol.endQuorAnchor(cfname, fmd->anchor());
    ol.endDescTableTitle();

    ol.startDescTableData();
    Definition *scope = getOuterScope() ? getOuterScope() : container;
    QCString brief = fmd->briefDescription();
    if (!brief.isEmpty())
      ol.generateDoc(fmd->briefFile(), fmd->briefLine(), scope, fmd, brief, true, false);
    QCString detailed = fmd->documentation();
    if (!detailed.isEmpty())
      ol.generateDoc(fmd->docFile(), fmd->docLine(), scope, fmd, detailed + "\n", true, false);
    ol.endDescTableData();
  }
  if (!first) ol.endDescTable();
}

void MemberDef::_writeReimplements(OutputList &ol)
{
  MemberDef *bmd = reimplements();
  ClassDef *bcd = bmd ? bmd->getClassDef() : nullptr;
  // A base member without a class, or whose class cannot be linked to, gives no section, because
  // the sentence consists of a link to that class.
  if (bcd == nullptr || !bcd->isLinkable()) return;

  ol.startParagraph();
  // The wording is "implemented" when the base is pure virtual or belongs to an interface, as
  // there was nothing to reimplement. The argument 1 asks the translator for a sentence with one
  // marker.
  QCString reimplFromLine =
      (bmd->virtualness() == Pure || bcd->compoundType() == ClassDef::Interface)
          ? theTranslator->trImplementedFromList(1)
          : theTranslator->trReimplementedFromList(1);
  // The translated sentence decides where the link goes: "Reimplemented from @0." is written as
  // "Reimplemented from ", the link and ".". The 2 added further down skips the marker's two
  // characters.
  int markerPos = reimplFromLine.find("@0");
  if (markerPos != -1)
  {
    ol.parseText(reimplFromLine.left(static_cast<uint>(markerPos)));
    // The link shows the class name in both cases. It leads to the member if that can be linked
    // to, otherwise to the class page with no anchor. A page reference is added only for targets
    // inside the project.
    if (bmd->isLinkable())
    {
      ol.writeObjectLink(bmd->getReference(), bmd->getOutputFileBase(), bmd->anchor(),
                         bcd->displayName());
      if (bmd->isLinkableInProject()) writePageRef(ol, bmd->getOutputFileBase(), bmd->anchor());
    }
    else
    {
      ol.writeObjectLink(bcd->getReference(), bcd->getOutputFileBase(), nullptr,
                         bcd->displayName());
      if (bcd->isLinkableInProject()) writePageRef(ol, bcd->getOutputFileBase(), bcd->anchor());
    }
    ol.parseText(reimplFromLine.mid(static_cast<uint>(markerPos + 2)));
  }
  else
  {
    err("translation error: no marker in trReimplementsFromList()\n");
  }
  ol.endParagraph();
}

// A reimplementing member is named when it and its class can be linked to.
static bool isNameableReimpl(const MemberDef *md)
{
  // getClassDef() is used without a null test, so callers must check it first. Both loops in
  // _writeReimplementedBy() stop at a member without a class before asking.
  return md->isLinkable() && md->getClassDef()->isLinkable();
}

void MemberDef::_writeReimplementedBy(OutputList &ol)
{
  MemberList *bml = reimplementedBy();
  if (bml == nullptr) return;
  // Counted in advance because the translator needs the number to build a sentence with as many
  // markers. With a count of zero no paragraph is started.
  uint count = 0;
  for (uint i = 0; i < bml->count() && bml->at(i)->getClassDef(); i++)
    if (isNameableReimpl(bml->at(i))) count++;
  if (count == 0) return;

  ClassDef *cd = getClassDef();
  ol.startParagraph();
  QCString reimplInLine =
      (virtualness() == Pure || (cd && cd->compoundType() == ClassDef::Interface))
          ? theTranslator->trImplementedInList(static_cast<int>(count))
          : theTranslator->trReimplementedInList(static_cast<int>(count));
  // the nameable members from the end of the list on, up to one without a class: listed
  // once, as a member reimplemented in many classes has a marker for each
  std::vector<MemberDef *> fromEnd;
  // j is signed so that it can reach -1 and end the loop, also for an empty list; an unsigned
  // index would wrap around at zero.
  for (int j = static_cast<int>(bml->count()) - 1; j >= 0; j--)
  {
    MemberDef *md = bml->at(static_cast<uint>(j));
    if (md->getClassDef() == nullptr) break;
    if (isNameableReimpl(md)) fromEnd.push_back(md);
  }
  static const QRegExp marker("@[0-9]+");
  int index = 0, newIndex = 0, matchLen = 0;
  // Text and links alternate until no marker is left. For members A and B in that order, fromEnd
  // holds B and A, so "@0" becomes the link for B and "@1" the one for A.
  while ((newIndex = marker.match(reimplInLine, index, &matchLen)) != -1)
  {
    ol.parseText(reimplInLine.mid(static_cast<uint>(index), static_cast<uint>(newIndex - index)));
    // Skips the '@' and keeps the digits, so "@12" with a match length of 3 gives "12".
    QCString numStr =
        reimplInLine.mid(static_cast<uint>(newIndex + 1), static_cast<uint>(matchLen - 1));
    char *end = nullptr;
    long entryIndex = strtol(numStr.data(), &end, 10);
    if (end && *end == '\0' && entryIndex >= 0)
    {
      // the markers count the nameable members from the end of the list
      MemberDef *bmd = (size_t)entryIndex < fromEnd.size() ? fromEnd[(size_t)entryIndex] : nullptr;
      // A marker number beyond the end of fromEnd writes no link, but the marker is still skipped
      // below and does not appear in the text.
      if (bmd)
      {
        ol.writeObjectLink(bmd->getReference(), bmd->getOutputFileBase(), bmd->anchor(),
                           bmd->getClassDef()->displayName());
        if (bmd->isLinkableInProject()) writePageRef(ol, bmd->getOutputFileBase(), bmd->anchor());
      }
    }
    // Moves past the marker whether or not a link was written, so the search always advances.
    index = newIndex + matchLen;
  }
  // Writes what follows the last marker, or the whole sentence if it has none.
  ol.parseText(reimplInLine.mid(static_cast<uint>(index)));
  ol.endParagraph();
}

void MemberDef::_writeCategoryRelation(OutputList &ol)
{
  ClassDef *cd = getClassDef();
  MemberDef *rmd = categoryRelation();
  if (cd == nullptr || rmd == nullptr || !rmd->isLinkable()) return;
  QCString text, name;
  // A member with a category of its own is described as provided by it; otherwise a member whose
  // class is itself a category is described as extending the class. If neither holds, text stays
  // empty, the marker search fails and nothing is written.
  if (category())
  {
    text = theTranslator->trProvidedByCategory();
    name = category()->displayName();
  }
  else if (cd->categoryOf())
  {
    text = theTranslator->trExtendsClass();
    name = cd->categoryOf()->displayName();
  }
  int i = text.find("@1");
  if (i == -1 || name.isEmpty()) return;
  ol.startParagraph();
  ol.parseText(text.left(static_cast<uint>(i)));
  // The visible text is the name of the category or class, while the link leads to the related
  // member itself.
  ol.writeObjectLink(rmd->getReference(), rmd->getOutputFileBase(), rmd->anchor(), name);
  ol.parseText(text.mid(static_cast<uint>(i + 2)));
  ol.endParagraph();
}

void MemberDef::_writeExamples(OutputList &ol)
{
  if (!hasExamples()) return;
  ol.startSimpleSect(BaseOutputDocInterface::Examples, nullptr, nullptr,
                     theTranslator->trExamples() + ": ");
  ol.startDescForItem();
  writeExample(ol, getExamples());
  ol.endDescForItem();
  ol.endSimpleSect();
}

void MemberDef::_writeTypeConstraints(OutputList &ol)
{
  if (typeConstraints()) writeTypeConstraints(ol, this, typeConstraints());
}

// The call graph (inverse false) or the caller graph (inverse true) of a function.
static void writeCallGraphSection(OutputList &ol, MemberDef *md, bool inverse)
{
  // A graph can be asked for on the single member or for all through the option. Either is enough,
  // but HAVE_DOT must be on as well and the member must be a function, slot or signal.
  bool wanted = inverse ? (md->hasCallerGraph() || Config_getBool("CALLER_GRAPH"))
                        : (md->hasCallGraph() || Config_getBool("CALL_GRAPH"));
  if (!wanted || !(md->isFunction() || md->isSlot() || md->isSignal()) ||
      !Config_getBool("HAVE_DOT"))
    return;
  // Built only after the checks above, so members that get no graph do not pay for constructing
  // one.
  DotCallGraph graph(md, inverse);
  QCString qname = md->qualifiedName();
  // A graph with too many nodes is replaced by a warning that names the option to raise. A trivial
  // one is left out without a message, and in both cases no heading is written to the page.
  if (graph.isTooBig())
  {
    warn_uncond(inverse ? "Caller graph for '%s' not generated, too many nodes. Consider "
                          "increasing DOT_GRAPH_MAX_NODES.\n"
                        : "Call graph for '%s' not generated, too many nodes. Consider "
                          "increasing DOT_GRAPH_MAX_NODES.\n",
                safe(qname));
  }
  else if (!graph.isTrivial())
  {
    msg(inverse ? "Generating caller graph for function %s\n"
                : "Generating call graph for function %s\n",
        safe(qname));
    // man pages have no graphs; the state is restored so the caller's choice of formats holds
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    // the graph is a block of its own: a paragraph may not hold it
    ol.startCallGraph();
    ol.parseText(inverse ? theTranslator->trCallerGraph() : theTranslator->trCallGraph());
    ol.endCallGraph(graph);
    ol.popGeneratorState();
  }
}

void MemberDef::_writeCallGraph(OutputList &ol)
{
  writeCallGraphSection(ol, this, false);
}

void MemberDef::_writeCallerGraph(OutputList &ol)
{
  writeCallGraphSection(ol, this, true);
}
