// The documentation set project written into the HTML output.

#include "docsets.h"

#include <cctype>
#include <cstdlib>

#include "classdef.h"
#include "config.h"
#include "definition.h"
#include "filedef.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "memberdef.h"
#include "message.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "textescape.h"

namespace
{
// Writes the files of an Apple documentation set into the HTML output directory: a Makefile and
// Info.plist, finished at once, and Nodes.xml and Tokens.xml, which stay open while the index is
// built. initialize must come first; contents entries then stream into the node tree and index
// entries into the token list, and finalize closes both. Nothing is buffered for later, so nesting
// depends on the order of calls, tracked by the depth m_dc and the stack m_firstNode. An open m_nf
// or m_tf doubles as the sign that a document is in progress.
QCString settingOr(const char *option, const char *fallback)
{
  QCString v = Config_getString(option);
  return v.isEmpty() ? QCString(fallback) : v;
}

QCString defaultBundleId()
{
  // If the option is not a string option the result is empty, which isValidBundleId then refuses,
  // so initialize stops with an error.
  auto *opt = dynamic_cast<ConfigString *>(Config::instance()->get("DOCSET_BUNDLE_ID"));
  return opt ? opt->defaultValue() : QCString();
}

// Ends the whole program on failure, so callers use the file without checking it.
void openOrExit(QFile &f, const QCString &name)
{
  f.setName(name);
  if (!f.open(IO_WriteOnly))
  {
    err("Could not open file %s for writing\n", name.data());
    exit(1);
  }
}

bool endsInDotC(const QCString &name)
{
  int n = name.length();
  // The case of the extension is ignored: "a.c" and "a.C" both match, "a.cc" does not.
  return n >= 2 && name.at(n - 2) == '.' && tolower(static_cast<unsigned char>(name.at(n - 1))) == 'c';
}

QCString withoutProtocolSuffix(const QCString &s)
{
  int n = s.length();
  // "Foo-p" becomes "Foo"; a name without the suffix comes back unchanged.
  if (n >= 2 && s.at(n - 2) == '-' && s.at(n - 1) == 'p') return s.left(n - 2);
  return s;
}

/** The language word of a token; \a md is null for a compound token. */
QCString languageOf(SrcLangExt lang, MemberDef *md, Definition *context)
{
  switch (lang)
  {
  case SrcLangExt_Unknown: return "unknown";
  case SrcLangExt_IDL: return "idl";
  case SrcLangExt_Java: return "java";
  case SrcLangExt_CSharp: return "csharp";
  case SrcLangExt_D: return "d";
  case SrcLangExt_PHP: return "php";
  case SrcLangExt_ObjC:
  case SrcLangExt_Cpp:
    if (md)
    {
      // The tests run from specific to general: an Objective-C method or property wins over the
      // file name, and the file name over the scope. A function outside any class and namespace
      // therefore gets "c" even when its file is util.cpp.
      if (md->isObjCMethod() || md->isObjCProperty()) return "occ";
      FileDef *fd = md->getFileDef();
      if (fd && endsInDotC(fd->name())) return "c";
      if (!md->getClassDef() && !md->getNamespaceDef()) return "c";
      return "cpp";
    }
    // a compound has neither member class nor namespace, so it takes its language
    // from its own kind and file instead
    {
      // context must not be null here; addIndexItem returns early when both the member and the
      // context are missing.
      QCString file = context->definitionType() == Definition::TypeFile
                          ? static_cast<FileDef *>(context)->name()
                          : context->getDefFileName();
      if (endsInDotC(file)) return "c";
      return lang == SrcLangExt_ObjC ? "occ" : "cpp";
    }
  case SrcLangExt_JS: return "javascript";
  case SrcLangExt_Python: return "python";
  case SrcLangExt_Fortran: return "fortran";
  case SrcLangExt_VHDL: return "vhdl";
  case SrcLangExt_XML: return "xml";
  case SrcLangExt_Tcl: return "tcl";
  case SrcLangExt_Markdown: return "markdown";
  }
  return QCString();
}

QCString memberType(MemberDef *md, ClassDef *cd)
{
  switch (md->memberType())
  {
  case MemberType_Define: return "macro";
  case MemberType_Function:
    // Functions are split by the kind of their class: static ones in a class or interface give
    // "clm" and others "instm", while a protocol gives "intfcm" and "intfm". Without a class, or
    // in another kind such as a struct, the result is "func".
    if (cd && (cd->compoundType() == ClassDef::Class || cd->compoundType() == ClassDef::Interface))
      return md->isStatic() ? "clm" : "instm";
    if (cd && cd->compoundType() == ClassDef::Protocol) return md->isStatic() ? "intfcm" : "intfm";
    return "func";
  case MemberType_Variable: return "data";
  case MemberType_Typedef: return "tdef";
  case MemberType_Enumeration: return "enum";
  case MemberType_EnumValue: return "econst";
  case MemberType_Signal: return "signal";
  case MemberType_Slot: return "slot";
  case MemberType_Friend: return "ffunc";
  case MemberType_DCOP: return "dcop";
  case MemberType_Property:
    return cd && cd->compoundType() == ClassDef::Protocol ? "intfp" : "instp";
  case MemberType_Event: return "event";
  case MemberType_Interface: return "ifc";
  case MemberType_Service: return "svc";
  }
  // An empty type makes writeToken leave the Type element out.
  return QCString();
}
} // namespace

bool DocSets::isValidBundleId(const QCString &id)
{
  // The id is pasted unquoted into makefile and shell lines such as "rm -rf $(DOCSET_NAME)", where
  // a blank or a "$" would change what the command acts on.
  if (id.isEmpty()) return false;
  for (const char *p = id.data(); *p; p++)
    if (!isalnum(static_cast<unsigned char>(*p)) && *p != '.' && *p != '-' && *p != '_')
      return false;
  return true;
}

DocSets::~DocSets()
{
  // The streams hold plain pointers to files owned by m_nf and m_tf, so they are detached before
  // the members are destroyed.
  m_nts.setDevice(nullptr);
  m_tts.setDevice(nullptr);
}

QCString DocSets::indent() const
{
  QCString s;
  // Matches the fixed header written by initialize: depth 1 gives 6 spaces, the column of the root
  // Subnodes element, and each further level adds 2.
  for (int i = 0; i < (m_dc + 2) * 2; i++)
    s += ' ';
  return s;
}

void DocSets::initialize()
{
  QCString projectName = settingOr("PROJECT_NAME", "root");
  QCString bundleId = settingOr("DOCSET_BUNDLE_ID", defaultBundleId());
  QCString feedName = settingOr("DOCSET_FEEDNAME", "FeedName");
  QCString publisherId = settingOr("DOCSET_PUBLISHER_ID", "PublisherId");
  QCString publisherName = settingOr("DOCSET_PUBLISHER_NAME", "PublisherName");
  QCString projectNumber = settingOr("PROJECT_NUMBER", "ProjectNumber");
  // Checked before the first file is opened, so a bad id leaves no partly written docset files
  // behind.
  if (!isValidBundleId(bundleId))
  {
    err("DOCSET_BUNDLE_ID '%s' may hold only letters, digits, '.', '-' and '_'\n",
        bundleId.data());
    exit(1);
  }

  QCString dir = Config_getString("HTML_OUTPUT");
  {
    // The block ends the life of the stream before that of the file, and so completes the Makefile
    // before the next file is begun.
    QFile f;
    openOrExit(f, dir + "/Makefile");
    FTextStream t(&f);
    // Recipe lines have to begin with a tab. The bundle is assembled inside the directory that tar
    // copies, so tar excludes it to keep it from being copied into itself.
    t << "DOCSET_NAME=" << bundleId << ".docset\n"
      << "DOCSET_CONTENTS=$(DOCSET_NAME)/Contents\n"
      << "DOCSET_RESOURCES=$(DOCSET_CONTENTS)/Resources\n"
      << "DOCSET_DOCUMENTS=$(DOCSET_RESOURCES)/Documents\n"
      << "DESTDIR=~/Library/Developer/Shared/Documentation/DocSets\n"
      << "XCODE_INSTALL=$(shell xcode-select -print-path)\n"
      << "\n"
      << "all: docset\n"
      << "\n"
      << "docset:\n"
      << "\tmkdir -p $(DOCSET_DOCUMENTS)\n"
      << "\tcp Nodes.xml $(DOCSET_RESOURCES)\n"
      << "\tcp Tokens.xml $(DOCSET_RESOURCES)\n"
      << "\tcp Info.plist $(DOCSET_CONTENTS)\n"
      << "\ttar --exclude $(DOCSET_NAME) \\\n"
      << "\t    --exclude Nodes.xml \\\n"
      << "\t    --exclude Tokens.xml \\\n"
      << "\t    --exclude Info.plist \\\n"
      << "\t    --exclude Makefile -c -f - . \\\n"
      << "\t    | (cd $(DOCSET_DOCUMENTS); tar xvf -)\n"
      << "\t$(XCODE_INSTALL)/usr/bin/docsetutil index $(DOCSET_NAME)\n"
      << "\trm -f $(DOCSET_DOCUMENTS)/Nodes.xml\n"
      << "\trm -f $(DOCSET_DOCUMENTS)/Info.plist\n"
      << "\trm -f $(DOCSET_DOCUMENTS)/Makefile\n"
      << "\trm -f $(DOCSET_RESOURCES)/Nodes.xml\n"
      << "\trm -f $(DOCSET_RESOURCES)/Tokens.xml\n"
      << "\n"
      << "clean:\n"
      << "\trm -rf $(DOCSET_NAME)\n"
      << "\n"
      << "install: docset\n"
      << "\tmkdir -p $(DESTDIR)\n"
      << "\tcp -R $(DOCSET_NAME) $(DESTDIR)\n"
      << "\n"
      << "uninstall:\n"
      << "\trm -rf $(DESTDIR)/$(DOCSET_NAME)\n"
      << "\n"
      << "always:\n";
  }
  {
    QFile f;
    openOrExit(f, dir + "/Info.plist");
    FTextStream t(&f);
    // Names and numbers are free configuration text, so each value passes through convertToXML
    // before it is placed between tags.
    auto entry = [&t](const char *key, const QCString &value)
    {
      t << "     <key>" << key << "</key>\n"
        << "     <string>" << convertToXML(value) << "</string>\n";
    };
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\"\n"
      << "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n"
      << "<dict>\n";
    entry("CFBundleName", projectName);
    entry("CFBundleIdentifier", bundleId);
    entry("CFBundleVersion", projectNumber);
    entry("DocSetFeedName", feedName);
    entry("DocSetPublisherIdentifier", publisherId);
    entry("DocSetPublisherName", publisherName);
    entry("DashDocSetFamily", "quor");
    entry("DocSetPlatformFamily", "quorvex");
    t << "</dict>\n"
      << "</plist>\n";
  }

  m_nf = std::make_unique<QFile>();
  openOrExit(*m_nf, dir + "/Nodes.xml");
  m_nts.setDevice(m_nf.get());
  m_nts << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<DocSetNodes version=\"1.0\">\n"
        << "  <TOC>\n"
        << "    <Node>\n"
        << "      <Name>Root</Name>\n"
        << "      <Path>index" << Quorvex::htmlFileExtension << "</Path>\n"
        << "      <Subnodes>\n";
  // From here on m_firstNode has one element per open level, m_dc in total; its last element is
  // true while the current level has no node yet.
  m_dc = 1;
  m_firstNode.assign(1, true);

  m_tf = std::make_unique<QFile>();
  openOrExit(*m_tf, dir + "/Tokens.xml");
  m_tts.setDevice(m_tf.get());
  m_tts << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<Tokens version=\"1.0\">\n";
}

void DocSets::incContentsDepth()
{
  // Does nothing before initialize or after finalize, when no node file is open.
  if (!m_nf) return;
  m_dc++;
  m_nts << indent() << "<Subnodes>\n";
  m_firstNode.push_back(true);
}

void DocSets::decContentsDepth()
{
  if (!m_nf) return;
  // the root level belongs to the file itself; a surplus decrease must not close it
  ASSERT(m_dc > 1);
  if (m_dc <= 1) return;
  // Closes the last node of the inner level only. The parent node stays open until its next
  // sibling arrives or its own level ends.
  if (!m_firstNode.back()) m_nts << indent() << " </Node>\n";
  m_nts << indent() << "</Subnodes>\n";
  m_dc--;
  m_firstNode.pop_back();
}

void DocSets::addContentsItem(bool, const char *name, const char *ref, const char *file,
                              const char *anchor, bool, bool, Definition *)
{
  // Entries that carry a reference are left out of the node tree.
  if (!m_nf || ref) return;
  // A node stays open after it is written because its children may follow. For the calls A,
  // increase, B, decrease, C, the decrease closes B and its level, and A is closed here when C
  // arrives.
  if (!m_firstNode.back()) m_nts << indent() << " </Node>\n";
  m_firstNode.back() = false;
  m_nts << indent() << " <Node>\n";
  m_nts << indent() << "  <Name>" << convertToXML(name) << "</Name>\n";
  // The first character of file selects the form: "^" gives a URL element with the rest and no
  // path or anchor, "!" gives the rest as a path without an added extension, and anything else
  // gets the HTML extension. A null file leaves the path empty.
  if (file && file[0] == '^')
  {
    m_nts << indent() << "  <URL>" << convertToXML(file + 1) << "</URL>\n";
    return;
  }
  m_nts << indent() << "  <Path>";
  if (file && file[0] == '!')
    m_nts << convertToXML(file + 1);
  else if (file)
    m_nts << file << Quorvex::htmlFileExtension;
  m_nts << "</Path>\n";
  if (file && anchor) m_nts << indent() << "  <Anchor>" << anchor << "</Anchor>\n";
}

void DocSets::addIndexItem(Definition *context, MemberDef *md, const char *, const char *)
{
  // Past this line at least one of md and context is set, which languageOf relies on.
  if (!m_tf || (!md && !context)) return;
  FileDef *fd = nullptr;
  ClassDef *cd = nullptr;
  NamespaceDef *nd = nullptr;
  if (md)
  {
    fd = md->getFileDef();
    cd = md->getClassDef();
    nd = md->getNamespaceDef();
    if (!md->isLinkable()) return;
  }
  QCString lang = languageOf(md ? md->getLanguage() : context->getLanguage(), md, context);

  if (md)
  {
    // For a member the context only decides whether a token is written at all: its group and then
    // its file stand in for a missing one. The name and path of the token come from md.
    if (!context) context = md->getGroupDef();
    if (!context) context = fd;
    if (!context) return;
    QCString type = memberType(md, cd);
    QCString scope;
    if (cd)
      scope = cd->qualifiedName();
    else if (nd)
      scope = nd->name();
    QCString decl;
    if (fd) decl = fd->name();
    writeToken(m_tts, md, type, lang, scope.isEmpty() ? nullptr : scope.data(), md->anchor(),
               decl.isEmpty() ? nullptr : decl.data());
  }
  else if (context->isLinkable())
  {
    QCString type, scope, decl;
    bool hasDecl = false;
    switch (context->definitionType())
    {
    case Definition::TypeFile: type = "file"; break;
    case Definition::TypeClass:
    {
      ClassDef *ccd = static_cast<ClassDef *>(context);
      scope = ccd->qualifiedName();
      // Tested first, so a templated class is "tmplt" whatever its compound type is.
      if (ccd->isTemplate())
        type = "tmplt";
      else if (ccd->compoundType() == ClassDef::Protocol)
      {
        type = "intf";
        // writeToken strips the same suffix from the name, so for a protocol "Foo-p" the scope and
        // the name both lose the "-p".
        scope = withoutProtocolSuffix(scope);
      }
      else if (ccd->compoundType() == ClassDef::Category)
        type = "cat";
      else
        type = "cl";
      IncludeInfo *ii = ccd->includeInfo();
      if (ii && !ii->includeName.isEmpty())
      {
        decl = ii->includeName;
        hasDecl = true;
      }
      break;
    }
    case Definition::TypeNamespace:
      scope = context->name();
      type = "ns";
      break;
    // Other kinds keep an empty type and scope, and their tokens go without those elements.
    default: break;
    }
    // The null test is needed because a std::string must not be built from a null pointer.
    std::string key = context->getOutputFileBase().data() ? context->getOutputFileBase().data() : "";
    // Compound tokens are written once per output file, the first one winning, however often the
    // compound is reported. Member tokens do not pass this check.
    if (m_scopes.insert(key).second)
      writeToken(m_tts, context, type, lang, scope.isEmpty() ? nullptr : scope.data(), nullptr,
                 hasDecl ? decl.data() : nullptr);
  }
}

// A null scope, anchor or decl leaves its element out, as does an empty lang, type or tooltip.
// Scope, tooltip and decl are converted for XML because they can hold characters such as "<".
void DocSets::writeToken(FTextStream &t, const Definition *d, const QCString &type,
                         const QCString &lang, const char *scope, const char *anchor,
                         const char *decl)
{
  t << "  <Token>\n";
  t << "    <TokenIdentifier>\n";
  t << "      <Name>" << convertToXML(withoutProtocolSuffix(d->name())) << "</Name>\n";
  if (!lang.isEmpty()) t << "      <APILanguage>" << lang << "</APILanguage>\n";
  if (!type.isEmpty()) t << "      <Type>" << type << "</Type>\n";
  if (scope) t << "      <Scope>" << convertToXML(scope) << "</Scope>\n";
  t << "    </TokenIdentifier>\n";
  t << "    <Path>" << d->getOutputFileBase() << Quorvex::htmlFileExtension << "</Path>\n";
  if (anchor && anchor[0]) t << "    <Anchor>" << anchor << "</Anchor>\n";
  QCString tip = d->briefDescriptionAsTooltip();
  if (!tip.isEmpty()) t << "    <Abstract>" << convertToXML(tip) << "</Abstract>\n";
  if (decl) t << "    <DeclaredIn>" << convertToXML(decl) << "</DeclaredIn>\n";
  t << "  </Token>\n";
}

void DocSets::finalize()
{
  // Also makes a second call harmless, since m_nf is reset below.
  if (!m_nf) return;
  // levels the callers left open are closed so that the file stays well-formed
  while (m_dc > 1)
    decContentsDepth();
  // The root level is closed by hand, because decContentsDepth refuses to go below depth 1.
  if (!m_firstNode.back()) m_nts << indent() << " </Node>\n";
  m_dc--;
  m_nts << "      </Subnodes>\n"
        << "    </Node>\n"
        << "  </TOC>\n"
        << "</DocSetNodes>\n";
  // The stream lets go of the file before it is closed and destroyed; the reset then turns later
  // calls for contents entries into no-ops.
  m_nts.setDevice(nullptr);
  m_nf->close();
  m_nf.reset();
  // Needs no test of m_tf: initialize either opens both files or ends the program.
  m_tts << "</Tokens>\n";
  m_tts.setDevice(nullptr);
  m_tf->close();
  m_tf.reset();
}
