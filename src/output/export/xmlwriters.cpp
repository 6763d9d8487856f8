// The writers every element of the XML export shares: links, template parameter lists,
// documentation blocks, program listings, call references and the section kinds.

#include "xmlwriters.h"

#include <memory>
#include <string>

#include "classdef.h"
#include "config.h"
#include "docnode.h"
#include "docparser.h"
#include "filedef.h"
#include "ftextstream.h"
#include "inputfile.h"
#include "memberdef.h"
#include "namehelpers.h"
#include "parserintf.h"
#include "quorvex.h"
#include "xmldocvisitor.h"
#include "util.h"
#include "xmltext.h"

namespace xmlexport
{

namespace
{
// The leading blank lets calls follow a tag name or each other directly. The name goes out raw, so
// it has to be a fixed word; only the value is escaped. A null value still leaves an empty pair of
// quotes, since writeXMLAttribute writes nothing for it.
void attribute(FTextStream &t, const char *name, const char *value)
{
  t << " " << name << "=\"";
  writeXMLAttribute(t, value);
  t << "\"";
}

// Sends the text through linkifyText into a sink bound to the same stream, so the pieces land in
// order inside the element the caller has opened.
void linkified(FTextStream &t, Definition *scope, FileDef *fileScope, Definition *self,
               const char *text)
{
  TextGeneratorXMLImpl sink(t);
  linkifyText(sink, scope, fileScope, self, text, false, true, false, 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// links and linkified text

void writeXMLLink(FTextStream &t, const char *extRef, const char *compoundId, const char *anchorId,
                  const char *text, const char *tooltip)
{
  // The id is the compound's, joined by "_1" to the anchor if there is one: "classA" with "a5"
  // gives refid="classA_1a5" and kindref="member", while "classA" with a null anchor gives
  // refid="classA" and kindref="compound". The tests are for null, not for empty.
  t << "<ref refid=\"";
  writeXMLAttribute(t, compoundId);
  if (anchorId)
  {
    t << "_1";
    writeXMLAttribute(t, anchorId);
  }
  t << "\" kindref=\"" << (anchorId ? "member" : "compound") << "\"";
  if (extRef) attribute(t, "external", extRef);
  if (tooltip) attribute(t, "tooltip", tooltip);
  t << ">";
  writeXMLText(t, text);
  t << "</ref>";
}

// Hands writeXMLLink to the base class as its link writer, so linkified text gets the same "ref"
// elements as the code listings.
TextGeneratorXMLImpl::TextGeneratorXMLImpl(FTextStream &t) : MarkupTextGenerator(t, writeXMLLink) {}

// ---------------------------------------------------------------------------------------------
// template parameter lists

void writeTemplateArgumentList(const ArgumentList *al, FTextStream &t, Definition *scope,
                               FileDef *fileScope, int indent)
{
  if (al == nullptr) return;
  // A negative indent counts as 0; cast to size_t unchecked, it would ask for a gigantic string.
  std::string spaces(indent > 0 ? (size_t)indent : 0, ' ');
  const char *ind = spaces.c_str();
  t << ind << "<templateparamlist>" << endl;
  // A list that exists but holds no arguments still gives an empty "templateparamlist" element.
  // For each argument, the parts that are empty are left out, so an unnamed parameter has neither
  // "declname" nor "defname".
  for (const auto &a : *al)
  {
    t << ind << "  <param>" << endl;
    if (!a->type.isEmpty())
    {
      t << ind << "    <type>";
      linkified(t, scope, fileScope, nullptr, a->type);
      t << "</type>" << endl;
    }
    if (!a->name.isEmpty())
    {
      t << ind << "    <declname>";
      writeXMLText(t, a->name);
      t << "</declname>" << endl;
      // The same name serves as declared and as defined name, because an argument is read here for
      // one name only.
      t << ind << "    <defname>";
      writeXMLText(t, a->name);
      t << "</defname>" << endl;
    }
    if (!a->defval.isEmpty())
    {
      t << ind << "    <defval>";
      linkified(t, scope, fileScope, nullptr, a->defval);
      t << "</defval>" << endl;
    }
    t << ind << "  </param>" << endl;
  }
  t << ind << "</templateparamlist>" << endl;
}

// A member that has no template arguments writes nothing. The member's class and file are the
// scopes in which types and default values are linked.
void writeMemberTemplateLists(MemberDef *md, FTextStream &t)
{
  ArgumentList *templMd = md->templateArguments();
  if (templMd) writeTemplateArgumentList(templMd, t, md->getClassDef(), md->getFileDef(), 8);
}

// Needs no null test of its own, as writeTemplateArgumentList returns at once for a null list.
void writeTemplateList(ClassDef *cd, FTextStream &t)
{
  writeTemplateArgumentList(cd->templateArguments(), t, cd, nullptr, 4);
}

// ---------------------------------------------------------------------------------------------
// documentation

void writeXMLDocBlock(FTextStream &t, const QCString &fileName, int lineNr, Definition *scope,
                      MemberDef *md, const QCString &text, bool singleLine)
{
  if (text.stripWhiteSpace().isEmpty()) return;
  std::unique_ptr<DocRoot> root(validatingParseDoc(fileName, lineNr, scope, md, text, false, false,
                                                   nullptr, singleLine, false));
  auto code = std::make_unique<XMLCodeGenerator>(t);
  // The visitor is built on the code generator and both write to the same stream, so the generator
  // has to outlive it; hence the visitor is released first below.
  auto visitor = std::make_unique<XmlDocVisitor>(t, *code);
  root->accept(visitor.get());
  visitor.reset();
  code.reset();
}

// ---------------------------------------------------------------------------------------------
// code

void writeXMLCodeString(FTextStream &t, const char *s, int &col)
{
  writeXMLCodeText(t, s, col, "<sp/>");
}

XMLCodeGenerator::XMLCodeGenerator(FTextStream &t) : m_t(t) {}

// Does nothing outside a line, inside a special highlight, or when the normal highlight is already
// open. m_normalHLNeedStartTag is false exactly while a normal highlight is open, so consecutive
// pieces of plain text share one element.
void XMLCodeGenerator::openNormalHighlight()
{
  if (m_insideCodeLine && !m_insideSpecialHL && m_normalHLNeedStartTag)
  {
    m_t << "<highlight class=\"normal\">";
    m_normalHLNeedStartTag = false;
  }
}

void XMLCodeGenerator::codify(const char *text)
{
  // the highlighters hand over empty texts too; they must not open an empty highlight
  if (text == nullptr || *text == '\0') return;
  openNormalHighlight();
  // Moves col along with the text, so that a tab in a later call still finds its stop: with a tab
  // size of 4, "ab" and then a tab writes two blanks and leaves col at 4.
  writeXMLCodeString(m_t, text, col);
}

void XMLCodeGenerator::writeCodeLink(const char *ref, const char *file, const char *anchor,
                                     const char *name, const char *tooltip)
{
  openNormalHighlight();
  writeXMLLink(m_t, ref, file, anchor, name, tooltip);
  // The name does not pass through writeXMLCodeString, so col is advanced here; otherwise a tab
  // after the link would be expanded from the column where the link began.
  col += (int)qstrlen(name);
}

// Writes nothing: it only stores the values for the start tag, so it must be called before
// startCodeLine of the same line. With a null compId, the reference and the external name stay as
// they are.
void XMLCodeGenerator::writeLineNumber(const char *extRef, const char *compId, const char *anchorId,
                                       int l)
{
  m_lineNumber = l;
  if (compId)
  {
    m_refId = compId;
    if (anchorId) m_refId += QCString("_1") + anchorId;
    m_isMemberRef = anchorId != nullptr;
    if (extRef) m_external = extRef;
  }
}

void XMLCodeGenerator::startCodeLine(bool)
{
  m_t << "<codeline";
  // -1 stands for a line without a number; such a line gets no reference attributes either, even
  // if an id is stored.
  if (m_lineNumber != -1)
  {
    m_t << " lineno=\"" << m_lineNumber << "\"";
    if (!m_refId.isEmpty())
    {
      attribute(m_t, "refid", m_refId);
      m_t << " refkind=\"" << (m_isMemberRef ? "member" : "compound") << "\"";
    }
    if (!m_external.isEmpty()) attribute(m_t, "external", m_external);
  }
  m_t << ">";
  m_insideCodeLine = true;
  col = 0;
}

// An open normal highlight must be closed before the line element, or the tags would overlap.
void XMLCodeGenerator::endCodeLine()
{
  if (!m_insideSpecialHL && !m_normalHLNeedStartTag)
  {
    m_t << "</highlight>";
    m_normalHLNeedStartTag = true;
  }
  m_t << "</codeline>" << endl;
  // The number and reference hold for one line only; left in place, they would reappear on a
  // following line for which writeLineNumber is not called.
  m_lineNumber = -1;
  m_refId = QCString();
  m_external = QCString();
  m_insideCodeLine = false;
}

// The highlight is opened first so that the anchor lies inside it; opened between the anchor's
// tags, it would still be open at "</anchor>".
void XMLCodeGenerator::startCodeAnchor(const char *id)
{
  openNormalHighlight();
  m_t << "<anchor";
  attribute(m_t, "id", id);
  m_t << ">";
}

void XMLCodeGenerator::endCodeAnchor()
{
  m_t << "</anchor>";
}

// A normal highlight is closed rather than nested. In a line of "x = ", a keyword and ";", the
// output is a normal, a keyword and again a normal highlight, the last one opened by the next
// codify.
void XMLCodeGenerator::startFontClass(const char *colorClass)
{
  if (m_insideCodeLine && !m_insideSpecialHL && !m_normalHLNeedStartTag)
  {
    m_t << "</highlight>";
    m_normalHLNeedStartTag = true;
  }
  m_t << "<highlight";
  attribute(m_t, "class", colorClass);
  m_t << ">";
  m_insideSpecialHL = true;
}

void XMLCodeGenerator::endFontClass()
{
  m_t << "</highlight>";
  m_insideSpecialHL = false;
}

// The destructor closes nothing, so this has to be called after the parse. If the last line was
// already ended, it does nothing.
void XMLCodeGenerator::finish()
{
  if (m_insideCodeLine) endCodeLine();
}

// The parser is chosen by the file's extension and reset before use, since it comes from a shared
// manager. A binary file yields no lines at all and is not read for parsing.
void writeXMLCodeBlock(FTextStream &t, FileDef *fd)
{
  ParserInterface *pIntf = Quorvex::parserManager->getParser(fd->getDefFileExtension());
  pIntf->resetCodeParserState();
  auto gen = std::make_unique<XMLCodeGenerator>(t);
  if (fd->looksBinary()) return; // its bytes are no listing
  QCString text = fileToString(fd->absFilePath(), Config_getBool("FILTER_SOURCE_FILES"), false);
  pIntf->parseCode(*gen, nullptr, text, false, nullptr, fd, -1, -1, false, nullptr, true, nullptr);
  gen->finish();
}

// ---------------------------------------------------------------------------------------------
// call references, type strings, ids

void writeMemberReference(FTextStream &t, Definition *def, MemberDef *rmd, const char *tagName)
{
  QCString name = rmd->name();
  QCString scope = rmd->getScopeString();
  // The scope is added only if it differs from the file's own definition: in the file of "A", a
  // member "run" of "B" appears as "B::run" where the separator is "::", and a member of "A" as
  // plain "run".
  if (!scope.isEmpty() && scope != def->name())
    name.prepend(scope + getLanguageSpecificSeparator(rmd->getLanguage(), false));
  t << "        <" << tagName << " refid=\"";
  writeXMLAttribute(t, rmd->getOutputFileBase());
  t << "_1";
  writeXMLAttribute(t, rmd->anchor());
  t << "\"";
  // The location needs both a start line and a definition holding the body; the end line is added
  // only when it is known.
  if (rmd->getStartBodyLine() != -1 && rmd->getBodyDef())
  {
    attribute(t, "compoundref", rmd->getBodyDef()->getOutputFileBase());
    t << " startline=\"" << rmd->getStartBodyLine() << "\"";
    if (rmd->getEndBodyLine() != -1) t << " endline=\"" << rmd->getEndBodyLine() << "\"";
  }
  t << ">";
  writeXMLText(t, name);
  t << "</" << tagName << ">" << endl;
}

void stripQualifiers(QCString &typeStr)
{
  // Loops until no word matches, so the order of the words is free: "static volatile int" becomes
  // "volatile int", then "int". Only the front is examined, so "const static int" stays unchanged.
  for (;;)
  {
    if (typeStr.left(7) == "static ")
      typeStr = typeStr.mid(7);
    else if (typeStr.left(8) == "virtual ")
      typeStr = typeStr.mid(8);
    else if (typeStr.left(9) == "volatile ")
      typeStr = typeStr.mid(9);
    else if (typeStr == "virtual")
      typeStr = "";
    else
      return;
  }
}

QCString classOutputFileBase(const ClassDef *cd)
{
  return cd->getOutputFileBase();
}

QCString memberOutputFileBase(const MemberDef *md)
{
  return md->getOutputFileBase();
}

// ---------------------------------------------------------------------------------------------
// section kinds

namespace
{
// One row of the lookup table: a list type and the word written for it.
struct SectionKind
{
  MemberListType type;
  const char *kind;
};

const SectionKind g_sectionKinds[] = {
    {MemberListType_pubTypes, "public-type"},
    {MemberListType_pubMethods, "public-func"},
    {MemberListType_pubAttribs, "public-attrib"},
    {MemberListType_pubSlots, "public-slot"},
    {MemberListType_signals, "signal"},
    {MemberListType_dcopMethods, "dcop-func"},
    {MemberListType_properties, "property"},
    {MemberListType_events, "event"},
    {MemberListType_interfaces, "interfaces"},
    {MemberListType_services, "services"},
    {MemberListType_pubStaticMethods, "public-static-func"},
    {MemberListType_pubStaticAttribs, "public-static-attrib"},
    {MemberListType_proTypes, "protected-type"},
    {MemberListType_proMethods, "protected-func"},
    {MemberListType_proAttribs, "protected-attrib"},
    {MemberListType_proSlots, "protected-slot"},
    {MemberListType_proStaticMethods, "protected-static-func"},
    {MemberListType_proStaticAttribs, "protected-static-attrib"},
    {MemberListType_pacTypes, "package-type"},
    {MemberListType_pacMethods, "package-func"},
    {MemberListType_pacAttribs, "package-attrib"},
    {MemberListType_pacStaticMethods, "package-static-func"},
    {MemberListType_pacStaticAttribs, "package-static-attrib"},
    {MemberListType_priTypes, "private-type"},
    {MemberListType_priMethods, "private-func"},
    {MemberListType_priAttribs, "private-attrib"},
    {MemberListType_priSlots, "private-slot"},
    {MemberListType_priStaticMethods, "private-static-func"},
    {MemberListType_priStaticAttribs, "private-static-attrib"},
    {MemberListType_friends, "friend"},
    {MemberListType_related, "related"},
    {MemberListType_decDefineMembers, "define"},
    {MemberListType_decProtoMembers, "prototype"},
    {MemberListType_decTypedefMembers, "typedef"},
    {MemberListType_decEnumMembers, "enum"},
    {MemberListType_decFuncMembers, "func"},
    {MemberListType_decVarMembers, "var"},
};
// Adding or removing a row stops the build until this count is changed too.
static_assert(sizeof(g_sectionKinds) / sizeof(g_sectionKinds[0]) == 37);
} // namespace

// Searches the table from the top. The result points to a string literal, so callers must not free
// it and may keep it.
const char *XmlSectionMapper::find(MemberListType listType) const
{
  for (const SectionKind &k : g_sectionKinds)
    if (k.type == listType) return k.kind;
  return nullptr;
}

// The extern declaration in the header gives this constant external linkage; a const object at
// namespace scope would otherwise be private to its unit.
const XmlSectionMapper g_xmlSectionMapper;

} // namespace xmlexport
