// Reads the tag file of another project: a SAX handler collects one record per compound, and
// the records then become entries that link to that project's pages, file definitions in the
// input-name tables and anchors in the section dictionary.

#include "tagreader.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arguments.h"
#include "defargs.h"
#include "entry.h"
#include "filedef.h"
#include "filename.h"
#include "message.h"
#include "namehelpers.h"
#include "portable.h"
#include "qfileinfo.h"
#include "quorvex.h"
#include "qvxassert.h"
#include "section.h"
#include "xmlreader.h"

namespace
{

// ---------------------------------------------------------------------------------------
// the records

struct TagAnchorInfo
{
  QCString label;    // anchor name
  QCString fileName; // page that holds the anchor
  QCString title;
  int line = 0; // line of its docanchor element, for messages
};

using TagAnchorInfoList = std::vector<TagAnchorInfo>;
using NameList = std::vector<QCString>;

// One member element as read. The kind stays a text until buildMemberList translates it into a
// section and a method type; the defaults describe a member whose attributes are missing: public,
// not virtual, not static.
struct TagMemberInfo
{
  QCString type;
  QCString name;
  QCString anchorFile;
  QCString anchor;
  QCString arglist;
  QCString kind;
  QCString clangId;
  TagAnchorInfoList docAnchors;
  Protection prot = Public;
  Specifier virt = Normal;
  bool isStatic = false;
};

using TagMemberList = std::vector<std::unique_ptr<TagMemberInfo>>;

// One compound of a class-like kind. A null templateArguments lets buildLists tell a plain class
// from a template, so that it adds a template argument list just for the latter.
struct TagClassInfo
{
  enum Kind
  {
    Class,
    Struct,
    Union,
    Interface,
    Exception,
    Protocol,
    Category
  };
  QCString name;
  QCString filename;
  QCString anchor; // where a class shown inside another page starts on it
  QCString clangId;
  TagAnchorInfoList docAnchors;
  std::unique_ptr<std::vector<BaseInfo>> bases; // absent until the first base
  TagMemberList members;
  std::unique_ptr<NameList> templateArguments; // absent until the first templarg
  NameList classList;
  Kind kind = Class;
  bool isObjC = false;
};

// An includes element: its attributes are filled in at the start tag and its text at the end tag.
// addIncludes looks the included file up by name and then compares id with the output page of the
// candidates.
struct TagIncludeInfo
{
  QCString id;
  QCString name;
  QCString text;
  bool isLocal = false;
  bool isImported = false;
};

// buildLists joins the path with the tag name to a key for the file definition, and addIncludes
// has to build the same key to find that definition again.
struct TagFileInfo
{
  QCString name;
  QCString path;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagMemberList members;
  NameList classList;
  NameList namespaceList;
  std::vector<std::unique_ptr<TagIncludeInfo>> includes;
};

struct TagNamespaceInfo
{
  QCString name;
  QCString filename;
  QCString clangId;
  NameList classList;
  NameList namespaceList;
  TagAnchorInfoList docAnchors;
  TagMemberList members;
};

struct TagGroupInfo
{
  QCString name;
  QCString title;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagMemberList members;
  NameList subgroupList;
  NameList classList;
  NameList namespaceList;
  NameList fileList;
  NameList pageList;
  NameList dirList;
};

// There is no member list here, so currentMembers gives null for a page and endMember refuses a
// member inside one.
struct TagPageInfo
{
  QCString name;
  QCString title;
  QCString filename;
  TagAnchorInfoList docAnchors;
};

struct TagPackageInfo
{
  QCString name;
  QCString filename;
  TagAnchorInfoList docAnchors;
  TagMemberList members;
  NameList classList;
};

struct TagDirInfo
{
  QCString name;
  QCString filename;
  QCString path;
  NameList subdirList;
  NameList fileList;
  TagAnchorInfoList docAnchors;
};

// ---------------------------------------------------------------------------------------
// the parser

class TagFileParser : public XmlHandler
{
public:
  // The tag name goes into the link information, the sections and the file keys made from the
  // records; the name used in messages is set separately.
  explicit TagFileParser(const char *tagName) : m_tagName(tagName) {}

  void setFileName(const char *fileName) { m_inputFileName = fileName; }

  // The locator is borrowed and not deleted here; until one is set, line() gives 0.
  void setDocumentLocator(const XmlReader *locator) override { m_locator = locator; }
  void startDocument() override;
  bool startElement(const XmlName &name, const XmlAttributes &attrs) override;
  bool endElement(const XmlName &name) override;
  bool characters(const char *text, int length) override;
  void fatalError(int line, int column, const char *message) override;

  void buildLists(Entry *root);
  void addIncludes();

private:
  // Tells which record the next element belongs to. A compound state is entered right after its
  // record was created, and the end actions that dereference m_curFile, m_curDir and the others
  // without a test rely on that.
  enum State
  {
    Invalid,
    InClass,
    InFile,
    InNamespace,
    InGroup,
    InPage,
    InMember,
    InPackage,
    InDir
  };

  using StartElementHandler = void (TagFileParser::*)(const XmlAttributes &);
  using EndElementHandler = void (TagFileParser::*)();
  // Pairs a tag with its two actions. A row needs both, because startDocument enters it into both
  // maps and a handler found there is called without a null test.
  struct ElementRow
  {
    const char *name;
    StartElementHandler start;
    EndElementHandler end;
  };
  static const ElementRow s_elements[];

  int line() const { return m_locator ? m_locator->lineNumber() : 0; }
  void warn(const char *text) const { warn_simple(m_inputFileName, line(), text); }
  // The leading :: is needed, because the member functions of the same name hide the global one.
  void warn(const char *fmt, const char *arg) const { ::warn(m_inputFileName, line(), fmt, arg); }

  // start actions
  void startCompound(const XmlAttributes &attrs);
  void startMember(const XmlAttributes &attrs);
  void startBase(const XmlAttributes &attrs);
  void startIncludes(const XmlAttributes &attrs);
  void startDocAnchor(const XmlAttributes &attrs);
  // Dropping the text gathered so far leaves the buffer with the characters of this element when
  // its end action reads it.
  void startStringValue(const XmlAttributes &) { m_curString.clear(); }
  void startIgnoreElement(const XmlAttributes &) {}

  // end actions
  void endCompound();
  void endMember();
  void endName();
  void endBase();
  void endFilename();
  void endIncludes();
  void endPath();
  void endAnchorFile();
  void endAnchor();
  void endClangId();
  void endArglist();
  void endTitle();
  void endSubgroup();
  void endClass();
  void endNamespace();
  void endFile();
  void endDir();
  void endPage();
  void endDocAnchor();
  void endIgnoreElement() {}
  void endTemplateArg();
  void endType();

  QCString curText() const { return QCString(m_curString); }
  /** The documentation anchors of the record the state names; null outside any record. */
  TagAnchorInfoList *currentDocAnchors();
  /** The member list of the compound the state names; null for compounds without members. */
  TagMemberList *currentMembers();
  /** Whether the record that \a state names is there to be filled. */
  bool recordOpen(State state) const;

  void buildMemberList(Entry *ce, TagMemberList &members);
  void addDocAnchors(Entry *e, const TagAnchorInfoList &anchors);
  std::unique_ptr<TagInfo> tagInfo(const QCString &fileName, const QCString &anchor) const;

  // Finished records in the order of the tag file. startDocument does not empty these lists;
  // buildLists and then addIncludes read them.
  std::vector<std::unique_ptr<TagClassInfo>> m_tagFileClasses;
  std::vector<std::unique_ptr<TagFileInfo>> m_tagFileFiles;
  std::vector<std::unique_ptr<TagNamespaceInfo>> m_tagFileNamespaces;
  std::vector<std::unique_ptr<TagGroupInfo>> m_tagFileGroups;
  std::vector<std::unique_ptr<TagPageInfo>> m_tagFilePages;
  std::vector<std::unique_ptr<TagPackageInfo>> m_tagFilePackages;
  std::vector<std::unique_ptr<TagDirInfo>> m_tagFileDirs;

  // The keys are views of the string literals in s_elements, which exist for the whole run, so the
  // maps need no copies of the names.
  std::unordered_map<std::string_view, StartElementHandler> m_startElementHandlers;
  std::unordered_map<std::string_view, EndElementHandler> m_endElementHandlers;

  // the records being read; each belongs here until its end puts it into its list
  std::unique_ptr<TagClassInfo> m_curClass;
  std::unique_ptr<TagFileInfo> m_curFile;
  std::unique_ptr<TagNamespaceInfo> m_curNamespace;
  std::unique_ptr<TagPackageInfo> m_curPackage;
  std::unique_ptr<TagGroupInfo> m_curGroup;
  std::unique_ptr<TagPageInfo> m_curPage;
  std::unique_ptr<TagDirInfo> m_curDir;
  std::unique_ptr<TagMemberInfo> m_curMember;
  TagIncludeInfo *m_curIncludes = nullptr; // in the current file's includes

  // Characters since the last start action that cleared the buffer; the end actions read it
  // through curText.
  std::string m_curString;
  QCString m_tagName;
  // File, title and line of the docanchor being read. They are known at the start tag, but the
  // record is made at the end tag, when the label text is complete.
  QCString m_fileName;
  QCString m_title;
  int m_anchorLine = 0;

  State m_state = Invalid;
  // States to go back to when a member ends: startMember pushes, endMember pops. InMember does not
  // get in here, because startElement skips a member that starts inside another.
  std::vector<State> m_stateStack;
  // depth of the elements being skipped: a member inside a member and all it holds
  int m_skipDepth = 0;
  const XmlReader *m_locator = nullptr;
  QCString m_inputFileName;
};

// The elements a tag file may hold, with what their start and their end do.
const TagFileParser::ElementRow TagFileParser::s_elements[] = {
    {"compound", &TagFileParser::startCompound, &TagFileParser::endCompound},
    {"member", &TagFileParser::startMember, &TagFileParser::endMember},
    {"name", &TagFileParser::startStringValue, &TagFileParser::endName},
    {"base", &TagFileParser::startBase, &TagFileParser::endBase},
    {"filename", &TagFileParser::startStringValue, &TagFileParser::endFilename},
    {"includes", &TagFileParser::startIncludes, &TagFileParser::endIncludes},
    {"path", &TagFileParser::startStringValue, &TagFileParser::endPath},
    {"anchorfile", &TagFileParser::startStringValue, &TagFileParser::endAnchorFile},
    {"anchor", &TagFileParser::startStringValue, &TagFileParser::endAnchor},
    {"clangid", &TagFileParser::startStringValue, &TagFileParser::endClangId},
    {"arglist", &TagFileParser::startStringValue, &TagFileParser::endArglist},
    {"title", &TagFileParser::startStringValue, &TagFileParser::endTitle},
    {"subgroup", &TagFileParser::startStringValue, &TagFileParser::endSubgroup},
    {"class", &TagFileParser::startStringValue, &TagFileParser::endClass},
    {"namespace", &TagFileParser::startStringValue, &TagFileParser::endNamespace},
    {"file", &TagFileParser::startStringValue, &TagFileParser::endFile},
    {"dir", &TagFileParser::startStringValue, &TagFileParser::endDir},
    {"page", &TagFileParser::startStringValue, &TagFileParser::endPage},
    {"docanchor", &TagFileParser::startDocAnchor, &TagFileParser::endDocAnchor},
    {"tagfile", &TagFileParser::startIgnoreElement, &TagFileParser::endIgnoreElement},
    {"templarg", &TagFileParser::startStringValue, &TagFileParser::endTemplateArg},
    {"type", &TagFileParser::startStringValue, &TagFileParser::endType},
};

/** \a name as a link target that a browser cannot run: a name that starts with a scheme whose
 *  links execute (javascript:, vbscript:, data:) is made a relative path. Browsers drop tabs and
 *  line ends inside a URL and leading blanks before they read its scheme, and so does this test. */
static QCString inertLinkName(const QCString &name)
{
  // Collects the lower-case text before the first colon. "JavaScript:f()" is returned as
  // "./JavaScript:f()", while "http:" and "classA.html" stay as they are. The bound of 16 leaves
  // room for the longest word tested, "javascript" with 10 letters, and skipped characters do not
  // count towards it.
  std::string scheme;
  for (const char *p = name.data() ? name.data() : ""; *p && scheme.size() < 16; p++)
  {
    unsigned char c = (unsigned char)*p;
    // Tabs and line ends are skipped anywhere, other blanks and control characters just before the
    // first kept one: a leading blank and a tab in the middle of "java script:" still leave
    // "javascript" when the gap is that tab.
    if (c == '\t' || c == '\n' || c == '\r' || (scheme.empty() && c <= ' ')) continue;
    if (c == ':')
    {
      if (scheme == "javascript" || scheme == "vbscript" || scheme == "data") return "./" + name;
      break;
    }
    scheme += (char)tolower(c);
  }
  return name;
}

void TagFileParser::startDocument()
{
  // A parse that stopped halfway leaves open records, stacked states or a skip depth behind; none
  // of that may leak into the next document.
  m_state = Invalid;
  m_curClass.reset();
  m_curFile.reset();
  m_curNamespace.reset();
  m_curGroup.reset();
  m_curPage.reset();
  m_curPackage.reset();
  m_curDir.reset();
  m_curMember.reset();
  m_curIncludes = nullptr;
  m_stateStack.clear();
  m_skipDepth = 0;
  m_startElementHandlers.clear();
  m_endElementHandlers.clear();
  // The maps are filled here, so an element delivered before this call would find no handler and
  // be reported as unknown.
  for (const ElementRow &row : s_elements)
  {
    m_startElementHandlers.emplace(row.name, row.start);
    m_endElementHandlers.emplace(row.name, row.end);
  }
}

bool TagFileParser::startElement(const XmlName &name, const XmlAttributes &attrs)
{
  // While skipping, elements are merely counted. The inner member sets the depth to 1, a name
  // inside it raises it to 2, and the two end tags bring it back to 0, where normal handling
  // resumes.
  if (m_skipDepth > 0)
  {
    m_skipDepth++;
    return true;
  }
  if (m_state == InMember && name.qName == "member")
  {
    // members do not nest: this one and all it holds are left out, the outer one stays whole
    warn("Unexpected tag `member' found\n");
    m_skipDepth = 1;
    return true;
  }
  auto it = m_startElementHandlers.find(std::string_view(name.qName.data(), name.qName.length()));
  if (it == m_startElementHandlers.end())
  {
    // Returning true keeps the parse going. The elements inside the unknown one are still
    // dispatched, as if its tags were not there.
    warn("Unknown tag `%s' found!\n", name.qName.data());
    return true;
  }
  (this->*(it->second))(attrs);
  return true;
}

bool TagFileParser::endElement(const XmlName &name)
{
  // Comes before the lookup, so that the end tag of a skipped member does not run endMember and
  // close the outer member too early.
  if (m_skipDepth > 0)
  {
    m_skipDepth--;
    return true;
  }
  auto it = m_endElementHandlers.find(std::string_view(name.qName.data(), name.qName.length()));
  if (it == m_endElementHandlers.end())
  {
    warn("Unknown tag `%s' found!\n", name.qName.data());
    return true;
  }
  (this->*(it->second))();
  return true;
}

bool TagFileParser::characters(const char *text, int length)
{
  // Appends instead of assigning, since a reader can deliver the text of one element in several
  // pieces.
  if (m_skipDepth == 0) m_curString.append(text, (size_t)length);
  return true;
}

void TagFileParser::fatalError(int line, int column, const char *message)
{
  err("Fatal error at line %d column %d of %s: %s\n", line, column, m_inputFileName.data(), message);
}

// ---------------------------------------------------------------------------------------
// start actions

void TagFileParser::startCompound(const XmlAttributes &attrs)
{
  m_curString.clear();
  QCString kind = attrs.value("kind");
  QCString isObjC = attrs.value("objc");
  // The class-like kinds share one record type and one state; the difference is kept in the record
  // and becomes the entry's spec in buildLists.
  static const struct
  {
    const char *word;
    TagClassInfo::Kind kind;
  } classKinds[] = {
      {"class", TagClassInfo::Class},         {"struct", TagClassInfo::Struct},
      {"union", TagClassInfo::Union},         {"interface", TagClassInfo::Interface},
      {"exception", TagClassInfo::Exception}, {"protocol", TagClassInfo::Protocol},
      {"category", TagClassInfo::Category},
  };
  bool found = false;
  for (const auto &ck : classKinds)
  {
    if (kind == ck.word)
    {
      m_curClass = std::make_unique<TagClassInfo>();
      m_curClass->kind = ck.kind;
      m_state = InClass;
      found = true;
      break;
    }
  }
  if (!found)
  {
    if (kind == "file")
    {
      m_curFile = std::make_unique<TagFileInfo>();
      m_state = InFile;
    }
    else if (kind == "namespace")
    {
      m_curNamespace = std::make_unique<TagNamespaceInfo>();
      m_state = InNamespace;
    }
    else if (kind == "group")
    {
      m_curGroup = std::make_unique<TagGroupInfo>();
      m_state = InGroup;
    }
    else if (kind == "page")
    {
      m_curPage = std::make_unique<TagPageInfo>();
      m_state = InPage;
    }
    else if (kind == "package")
    {
      m_curPackage = std::make_unique<TagPackageInfo>();
      m_state = InPackage;
    }
    else if (kind == "dir")
    {
      m_curDir = std::make_unique<TagDirInfo>();
      m_state = InDir;
    }
    else
    {
      warn("Unknown compound attribute `%s' found!\n", kind.data());
      // The value elements directly inside such a compound then find no record and are reported
      // one by one, and endCompound reports the closing tag.
      m_state = Invalid;
    }
  }
  // The state is tested as well, because m_curClass can be set while another kind of compound is
  // being read.
  if (isObjC == "yes" && m_state == InClass && m_curClass) m_curClass->isObjC = true;
}

void TagFileParser::startMember(const XmlAttributes &attrs)
{
  m_curMember = std::make_unique<TagMemberInfo>();
  m_curMember->kind = attrs.value("kind");
  QCString protStr = attrs.value("protection");
  QCString virtStr = attrs.value("virtualness");
  QCString staticStr = attrs.value("static");
  // A missing or unknown word changes nothing, so the record's defaults stand.
  if (protStr == "protected")
    m_curMember->prot = Protected;
  else if (protStr == "private")
    m_curMember->prot = Private;
  if (virtStr == "virtual")
    m_curMember->virt = Virtual;
  else if (virtStr == "pure")
    m_curMember->virt = Pure;
  if (staticStr == "yes") m_curMember->isStatic = true;
  // Keeps the compound's state, which endMember needs to find the list that receives the member.
  // Outside a compound this pushes Invalid, and the member is refused at its end.
  m_stateStack.push_back(m_state);
  m_state = InMember;
}

void TagFileParser::startBase(const XmlAttributes &attrs)
{
  m_curString.clear();
  if (m_state == InClass && m_curClass)
  {
    QCString protStr = attrs.value("protection");
    QCString virtStr = attrs.value("virtualness");
    Protection prot = Public;
    if (protStr == "protected")
      prot = Protected;
    else if (protStr == "private")
      prot = Private;
    Specifier virt = virtStr == "virtual" ? Virtual : Normal;
    if (!m_curClass->bases) m_curClass->bases = std::make_unique<std::vector<BaseInfo>>();
    // Protection and virtualness are known now, the name not before the end tag. The base is
    // entered with an empty name, and endBase completes the last element of the list.
    m_curClass->bases->emplace_back("", prot, virt);
  }
  else
  {
    warn("Unexpected tag `base' found\n");
  }
}

void TagFileParser::startIncludes(const XmlAttributes &attrs)
{
  if (m_state == InFile && m_curFile)
  {
    auto inc = std::make_unique<TagIncludeInfo>();
    inc->id = attrs.value("id");
    inc->name = attrs.value("name");
    inc->isLocal = attrs.value("local") == "yes";
    inc->isImported = attrs.value("imported") == "yes";
    m_curIncludes = inc.get();
    m_curFile->includes.push_back(std::move(inc));
  }
  else
  {
    // With a null pointer endIncludes drops the text of this element without a second warning.
    m_curIncludes = nullptr;
    warn("Unexpected tag `includes' found\n");
  }
  m_curString.clear();
}

void TagFileParser::startDocAnchor(const XmlAttributes &attrs)
{
  // The file attribute becomes the link target of the anchor's section, so it passes the same
  // filter as the filename and anchorfile elements.
  m_fileName = inertLinkName(attrs.value("file"));
  m_title = attrs.value("title");
  m_anchorLine = line();
  m_curString.clear();
}

// ---------------------------------------------------------------------------------------
// end actions

void TagFileParser::endCompound()
{
  // Moving a record into its list leaves the m_cur pointer null, which is how recordOpen later
  // notices that the compound is gone.
  switch (m_state)
  {
  case InClass:
    m_tagFileClasses.push_back(std::move(m_curClass));
    break;
  case InFile:
    m_tagFileFiles.push_back(std::move(m_curFile));
    break;
  case InNamespace:
    m_tagFileNamespaces.push_back(std::move(m_curNamespace));
    break;
  case InGroup:
    m_tagFileGroups.push_back(std::move(m_curGroup));
    break;
  case InPage:
    m_tagFilePages.push_back(std::move(m_curPage));
    break;
  case InPackage:
    m_tagFilePackages.push_back(std::move(m_curPackage));
    break;
  case InDir:
    m_tagFileDirs.push_back(std::move(m_curDir));
    break;
  default:
    warn("tag `compound' was not expected!\n");
    break;
  }
  m_state = Invalid; // anything between two compounds is out of place
}

void TagFileParser::endMember()
{
  // The state has to be restored before the member is stored, because currentMembers picks the
  // list by the state.
  m_state = m_stateStack.empty() ? Invalid : m_stateStack.back();
  if (!m_stateStack.empty()) m_stateStack.pop_back();
  // a compound that opened and closed inside the member has taken the record away
  if (!recordOpen(m_state)) m_state = Invalid;
  TagMemberList *members = currentMembers();
  if (members && m_curMember)
    members->push_back(std::move(m_curMember));
  else
    warn("Unexpected tag `member' found\n");
  // Deletes a member that found no list; after a successful move the pointer is null already.
  m_curMember.reset();
}

bool TagFileParser::recordOpen(State state) const
{
  switch (state)
  {
  case InClass:
    return m_curClass != nullptr;
  case InFile:
    return m_curFile != nullptr;
  case InNamespace:
    return m_curNamespace != nullptr;
  case InGroup:
    return m_curGroup != nullptr;
  case InPage:
    return m_curPage != nullptr;
  case InMember:
    return m_curMember != nullptr;
  case InPackage:
    return m_curPackage != nullptr;
  case InDir:
    return m_curDir != nullptr;
  default:
    // Invalid names no record that could be missing, so it passes here; endMember still refuses
    // the member, since currentMembers gives null for it.
    return true;
  }
}

TagMemberList *TagFileParser::currentMembers()
{
  switch (m_state)
  {
  case InClass:
    return m_curClass ? &m_curClass->members : nullptr;
  case InFile:
    return m_curFile ? &m_curFile->members : nullptr;
  case InNamespace:
    return m_curNamespace ? &m_curNamespace->members : nullptr;
  case InGroup:
    return m_curGroup ? &m_curGroup->members : nullptr;
  case InPackage:
    return m_curPackage ? &m_curPackage->members : nullptr;
  // Pages and directories land here along with Invalid, so a member inside one of them is dropped
  // with a warning.
  default:
    return nullptr;
  }
}

TagAnchorInfoList *TagFileParser::currentDocAnchors()
{
  switch (m_state)
  {
  case InClass:
    return m_curClass ? &m_curClass->docAnchors : nullptr;
  case InFile:
    return m_curFile ? &m_curFile->docAnchors : nullptr;
  case InNamespace:
    return m_curNamespace ? &m_curNamespace->docAnchors : nullptr;
  case InGroup:
    return m_curGroup ? &m_curGroup->docAnchors : nullptr;
  case InPage:
    return m_curPage ? &m_curPage->docAnchors : nullptr;
  // An anchor inside a member goes to that member and not to the compound around it, although the
  // compound's record is open at the same time.
  case InMember:
    return m_curMember ? &m_curMember->docAnchors : nullptr;
  case InPackage:
    return m_curPackage ? &m_curPackage->docAnchors : nullptr;
  case InDir:
    return m_curDir ? &m_curDir->docAnchors : nullptr;
  default:
    return nullptr;
  }
}

void TagFileParser::endName()
{
  // The state alone decides the owner: while a member is open the text names the member, and
  // before or after it the compound.
  QCString text = curText();
  switch (m_state)
  {
  case InClass:
    m_curClass->name = text;
    break;
  case InFile:
    m_curFile->name = text;
    break;
  case InNamespace:
    m_curNamespace->name = text;
    break;
  case InGroup:
    m_curGroup->name = text;
    break;
  case InPage:
    m_curPage->name = text;
    break;
  case InDir:
    m_curDir->name = text;
    break;
  case InMember:
    m_curMember->name = text;
    break;
  case InPackage:
    m_curPackage->name = text;
    break;
  default:
    warn("Unexpected tag `name' found\n");
    break;
  }
}

void TagFileParser::endBase()
{
  // The last base is the one startBase entered for this element. Outside a class both tags give a
  // warning.
  if (m_state == InClass && m_curClass && m_curClass->bases && !m_curClass->bases->empty())
    m_curClass->bases->back().name = curText();
  else
    warn("Unexpected tag `base' found\n");
}

void TagFileParser::endFilename()
{
  // The text ends up as the page in the entry's TagInfo, so it is filtered once here for the
  // compounds that accept it.
  QCString text = inertLinkName(curText());
  switch (m_state)
  {
  case InClass:
    m_curClass->filename = text;
    break;
  case InFile:
    m_curFile->filename = text;
    break;
  case InNamespace:
    m_curNamespace->filename = text;
    break;
  case InGroup:
    m_curGroup->filename = text;
    break;
  case InPage:
    m_curPage->filename = text;
    break;
  case InPackage:
    m_curPackage->filename = text;
    break;
  case InDir:
    m_curDir->filename = text;
    break;
  default:
    warn("Unexpected tag `filename' found\n");
    break;
  }
}

void TagFileParser::endIncludes()
{
  if (m_curIncludes) m_curIncludes->text = curText();
  m_curIncludes = nullptr;
}

void TagFileParser::endPath()
{
  // Just files and directories have a path. The record is used without a null test, relying on the
  // rule that the state is set together with the record.
  if (m_state == InFile)
    m_curFile->path = curText();
  else if (m_state == InDir)
    m_curDir->path = curText();
  else
    warn("Unexpected tag `path' found\n");
}

void TagFileParser::endAnchorFile()
{
  // Stored on the member, because its anchor may lie on another page than the one its compound
  // names in filename.
  if (m_state == InMember)
    m_curMember->anchorFile = inertLinkName(curText());
  else
    warn("Unexpected tag `anchorfile' found\n");
}

void TagFileParser::endAnchor()
{
  // a class shown inside the page of another compound is written with its anchor there
  if (m_state == InMember)
    m_curMember->anchor = curText();
  else if (m_state == InClass)
    m_curClass->anchor = curText();
  else
    warn("Unexpected tag `anchor' found\n");
}

void TagFileParser::endClangId()
{
  if (m_state == InMember)
    m_curMember->clangId = curText();
  else if (m_state == InClass)
    m_curClass->clangId = curText();
  else if (m_state == InNamespace)
    m_curNamespace->clangId = curText();
  else
    warn("Unexpected tag `clangid' found\n");
}

void TagFileParser::endArglist()
{
  if (m_state == InMember)
    m_curMember->arglist = curText();
  else
    warn("Unexpected tag `arglist' found\n");
}

void TagFileParser::endTitle()
{
  if (m_state == InGroup)
    m_curGroup->title = curText();
  else if (m_state == InPage)
    m_curPage->title = curText();
  else
    warn("Unexpected tag `title' found\n");
}

void TagFileParser::endSubgroup()
{
  if (m_state == InGroup)
    m_curGroup->subgroupList.push_back(curText());
  else
    warn("Unexpected tag `subgroup' found\n");
}

void TagFileParser::endClass()
{
  QCString text = curText();
  switch (m_state)
  {
  case InClass:
    m_curClass->classList.push_back(text);
    break;
  case InFile:
    m_curFile->classList.push_back(text);
    break;
  case InNamespace:
    m_curNamespace->classList.push_back(text);
    break;
  case InGroup:
    m_curGroup->classList.push_back(text);
    break;
  case InPackage:
    m_curPackage->classList.push_back(text);
    break;
  default:
    warn("Unexpected tag `class' found\n");
    break;
  }
}

void TagFileParser::endNamespace()
{
  QCString text = curText();
  // A class record has no namespace list, so a namespace element inside a class compound falls
  // through to the warning.
  switch (m_state)
  {
  case InFile:
    m_curFile->namespaceList.push_back(text);
    break;
  case InNamespace:
    m_curNamespace->namespaceList.push_back(text);
    break;
  case InGroup:
    m_curGroup->namespaceList.push_back(text);
    break;
  default:
    warn("Unexpected tag `namespace' found\n");
    break;
  }
}

void TagFileParser::endFile()
{
  if (m_state == InGroup)
    m_curGroup->fileList.push_back(curText());
  else if (m_state == InDir)
    m_curDir->fileList.push_back(curText());
  else
    warn("Unexpected tag `file' found\n");
}

void TagFileParser::endDir()
{
  // a group lists its directories as a directory lists its sub-directories
  if (m_state == InDir)
    m_curDir->subdirList.push_back(curText());
  else if (m_state == InGroup)
    m_curGroup->dirList.push_back(curText());
  else
    warn("Unexpected tag `dir' found\n");
}

void TagFileParser::endPage()
{
  if (m_state == InGroup)
    m_curGroup->pageList.push_back(curText());
  else
    warn("Unexpected tag `page' found\n");
}

void TagFileParser::endDocAnchor()
{
  // Asks the state at the end tag, so a docanchor between two compounds has no owner and is
  // dropped with a warning.
  TagAnchorInfoList *anchors = currentDocAnchors();
  if (anchors == nullptr)
  {
    warn("Unexpected tag `docanchor' found\n");
    return;
  }
  TagAnchorInfo a;
  a.label = curText();
  a.fileName = m_fileName;
  // only a page's anchors keep their titles
  if (m_state == InPage) a.title = m_title;
  // The line noted at the start tag is stored, since addDocAnchors reports duplicates long after
  // the reader has moved on.
  a.line = m_anchorLine;
  anchors->push_back(std::move(a));
}

void TagFileParser::endTemplateArg()
{
  if (m_state == InClass && m_curClass)
  {
    // The list comes into being with the first argument. Later ones are appended, so the order of
    // the elements becomes the order of the template parameters.
    if (!m_curClass->templateArguments)
      m_curClass->templateArguments = std::make_unique<NameList>();
    m_curClass->templateArguments->push_back(curText());
  }
  else
  {
    warn("Unexpected tag `templarg' found\n");
  }
}

void TagFileParser::endType()
{
  // The text is kept as read; buildMemberList adds "typedef " or "friend " to it where the kind
  // calls for that.
  if (m_state == InMember)
    m_curMember->type = curText();
  else
    warn("Unexpected tag `type' found\n");
}

// ---------------------------------------------------------------------------------------
// entries from the records

std::unique_ptr<TagInfo> TagFileParser::tagInfo(const QCString &fileName,
                                                const QCString &anchor) const
{
  // A new object for each call, owned by the caller; members pass their own page and anchor, so
  // theirs cannot be shared with the compound.
  auto ti = std::make_unique<TagInfo>();
  ti->tagName = m_tagName;
  ti->fileName = fileName;
  ti->anchor = anchor;
  return ti;
}

void TagFileParser::addDocAnchors(Entry *e, const TagAnchorInfoList &anchors)
{
  // Without a section dictionary the entry gets no anchors either, because duplicates could not be
  // recognised.
  if (!Quorvex::sectionDict) return;
  for (const TagAnchorInfo &a : anchors)
  {
    // The first holder of a label wins, whether it came from this tag file or was in the
    // dictionary before. A later one is reported and left out of the entry's anchors too.
    if (Quorvex::sectionDict->find(a.label))
    {
      ::warn(m_inputFileName, a.line, "Duplicate anchor %s found\n", a.label.data());
      continue;
    }
    auto *si = new SectionInfo(a.fileName, a.label, a.title, SectionInfo::Anchor, 0, m_tagName);
    // The dictionary and the entry receive the same object, so a change made through one is seen
    // through the other.
    Quorvex::sectionDict->append(a.label, si);
    e->anchors->append(si);
  }
}

void TagFileParser::buildMemberList(Entry *ce, TagMemberList &members)
{
  // Translates the kind text into entry fields; several kinds share a section and differ in the
  // method type or the prefix. A kind that is not in the table leaves section and method type as
  // Entry starts them and gives no message.
  static const struct
  {
    const char *kind;
    int section;
    MethodTypes mtype;
    const char *typePrefix; // put in front of the type; null: the type as read
  } kinds[] = {
      {"define", Entry::DEFINE_SEC, Method, nullptr},
      {"enumvalue", Entry::VARIABLE_SEC, Method, nullptr},
      {"property", Entry::VARIABLE_SEC, Property, nullptr},
      {"event", Entry::VARIABLE_SEC, Event, nullptr},
      {"variable", Entry::VARIABLE_SEC, Method, nullptr},
      {"typedef", Entry::VARIABLE_SEC, Method, "typedef "},
      {"enumeration", Entry::ENUM_SEC, Method, nullptr},
      {"function", Entry::FUNCTION_SEC, Method, nullptr},
      {"signal", Entry::FUNCTION_SEC, Signal, nullptr},
      {"prototype", Entry::FUNCTION_SEC, Method, nullptr},
      {"friend", Entry::FUNCTION_SEC, Method, "friend "},
      {"dcop", Entry::FUNCTION_SEC, DCOP, nullptr},
      {"slot", Entry::FUNCTION_SEC, Slot, nullptr},
  };
  for (const std::unique_ptr<TagMemberInfo> &tmi : members)
  {
    auto me = std::make_unique<Entry>();
    me->type = tmi->type;
    me->name = tmi->name;
    me->args = tmi->arglist;
    // An empty argument text leaves argList as Entry made it; otherwise a new list is filled by
    // parsing the text.
    if (!me->args.isEmpty())
    {
      me->argList = std::make_unique<ArgumentList>();
      stringToArgumentList(me->args, me->argList.get());
    }
    me->protection = tmi->prot;
    me->virt = tmi->virt;
    me->stat = tmi->isStatic;
    // Copied from the compound, so the caller has to set a file name before building the members,
    // as buildLists does for files.
    me->fileName = ce->fileName;
    me->id = tmi->clangId;
    // A member of a group also records the group by name, which again has to be set on the
    // compound before this call.
    if (ce->section == Entry::GROUPDOC_SEC)
      me->groups.emplace_back(ce->name, Grouping::GROUPING_INGROUP);
    addDocAnchors(me.get(), tmi->docAnchors);
    me->tagInfo = tagInfo(tmi->anchorFile, tmi->anchor);
    for (const auto &k : kinds)
    {
      if (tmi->kind == k.kind)
      {
        me->section = k.section;
        me->mtype = k.mtype;
        // A define gets a fixed type in place of the one read, while a prefix is put in front of
        // it: a typedef of "int" gets the type "typedef int".
        if (me->section == Entry::DEFINE_SEC)
          me->type = "#define";
        else if (k.typePrefix)
          me->type.prepend(k.typePrefix);
        break;
      }
    }
    // The parent takes ownership, so me must not be used after this.
    ce->addSubEntry(std::move(me));
  }
}

// Makes entries below root kind by kind: classes, files, namespaces, packages, groups and pages.
// In each block section and name are set before buildMemberList, which reads them. The bases are
// moved out of the class records, so a second run would make classes without them.
void TagFileParser::buildLists(Entry *root)
{
  for (const std::unique_ptr<TagClassInfo> &tci : m_tagFileClasses)
  {
    auto ce = std::make_unique<Entry>();
    ce->section = Entry::CLASS_SEC;
    // A plain class leaves spec as Entry starts it; the other kinds each set one flag.
    switch (tci->kind)
    {
    case TagClassInfo::Class:
      break;
    case TagClassInfo::Struct:
      ce->spec = Entry::Struct;
      break;
    case TagClassInfo::Union:
      ce->spec = Entry::Union;
      break;
    case TagClassInfo::Interface:
      ce->spec = Entry::Interface;
      break;
    case TagClassInfo::Exception:
      ce->spec = Entry::Exception;
      break;
    case TagClassInfo::Protocol:
      ce->spec = Entry::Protocol;
      break;
    case TagClassInfo::Category:
      ce->spec = Entry::Category;
      break;
    }
    ce->name = tci->name;
    // A protocol "Foo" is entered as "Foo-p", so it does not share its name with a class "Foo".
    if (tci->kind == TagClassInfo::Protocol) ce->name += "-p";
    addDocAnchors(ce.get(), tci->docAnchors);
    ce->tagInfo = tagInfo(tci->filename, QCString());
    ce->id = tci->clangId;
    // The record knows just whether the class is Objective-C, so the language of other classes is
    // left unknown.
    ce->lang = tci->isObjC ? SrcLangExt_ObjC : SrcLangExt_Unknown;
    if (tci->bases)
    {
      // The bases are moved, not copied, and the emptied list is then dropped from the record.
      ce->extends = std::move(*tci->bases);
      tci->bases.reset();
    }
    if (tci->templateArguments)
    {
      if (!ce->tArgLists) ce->tArgLists = std::make_unique<ArgumentLists>();
      auto al = std::make_unique<ArgumentList>();
      // Arguments T and U give one list with "class T" and "class U"; the record holds bare names,
      // so the word "class" is supplied here.
      for (const QCString &argName : *tci->templateArguments)
      {
        auto a = std::make_unique<Argument>();
        a->type = "class";
        a->name = argName;
        al->push_back(std::move(a));
      }
      ce->tArgLists->push_back(std::move(al));
    }
    buildMemberList(ce.get(), tci->members);
    root->addSubEntry(std::move(ce));
  }

  for (const std::unique_ptr<TagFileInfo> &tfi : m_tagFileFiles)
  {
    auto fe = std::make_unique<Entry>();
    fe->section = guessSection(tfi->name);
    fe->name = tfi->name;
    addDocAnchors(fe.get(), tfi->docAnchors);
    fe->tagInfo = tagInfo(tfi->filename, QCString());
    // For the tag name "lib.tag", the path "src/" and the file "a.h" the key is "lib.tag:src/" and
    // the full name "lib.tag:src/a.h". The tag name in front keeps the file apart from one with
    // the same path in this project.
    QCString pathKey = m_tagName + ":" + tfi->path;
    QCString fullName = pathKey + stripPath(tfi->name);
    // Set before buildMemberList further down, which copies it to the members.
    fe->fileName = fullName;
    if (Quorvex::inputNameDict && Quorvex::inputNameList)
    {
      // the file is known by its page in the other project; its path key is never opened
      auto *fd = new FileDef(pathKey, tfi->name, m_tagName, tfi->filename);
      // Files with the same name share one FileName, whatever project they come from. A new
      // FileName goes into both the list and the dictionary, so that the two hold the same names.
      FileName *fn = Quorvex::inputNameDict->find(tfi->name);
      if (fn)
      {
        fn->append(fd);
      }
      else
      {
        fn = new FileName(fullName, tfi->name);
        fn->append(fd);
        Quorvex::inputNameList->inSort(fn);
        Quorvex::inputNameDict->append(tfi->name, fn);
      }
    }
    buildMemberList(fe.get(), tfi->members);
    root->addSubEntry(std::move(fe));
  }

  for (const std::unique_ptr<TagNamespaceInfo> &tni : m_tagFileNamespaces)
  {
    auto ne = std::make_unique<Entry>();
    ne->section = Entry::NAMESPACE_SEC;
    ne->name = tni->name;
    addDocAnchors(ne.get(), tni->docAnchors);
    ne->tagInfo = tagInfo(tni->filename, QCString());
    ne->id = tni->clangId;
    buildMemberList(ne.get(), tni->members);
    root->addSubEntry(std::move(ne));
  }

  for (const std::unique_ptr<TagPackageInfo> &tpgi : m_tagFilePackages)
  {
    auto pe = std::make_unique<Entry>();
    pe->section = Entry::PACKAGE_SEC;
    pe->name = tpgi->name;
    addDocAnchors(pe.get(), tpgi->docAnchors);
    pe->tagInfo = tagInfo(tpgi->filename, QCString());
    buildMemberList(pe.get(), tpgi->members);
    root->addSubEntry(std::move(pe));
  }

  for (const std::unique_ptr<TagGroupInfo> &tgi : m_tagFileGroups)
  {
    auto ge = std::make_unique<Entry>();
    ge->section = Entry::GROUPDOC_SEC;
    ge->name = tgi->name;
    // A group's entry carries its title in type, whereas a page's entry below carries it in args.
    ge->type = tgi->title;
    addDocAnchors(ge.get(), tgi->docAnchors);
    ge->tagInfo = tagInfo(tgi->filename, QCString());
    buildMemberList(ge.get(), tgi->members);
    root->addSubEntry(std::move(ge));
  }

  // Pages have no members, so the anchors and the link information complete the entry.
  for (const std::unique_ptr<TagPageInfo> &tpi : m_tagFilePages)
  {
    auto pe = std::make_unique<Entry>();
    pe->section = Entry::PAGEDOC_SEC;
    pe->name = tpi->name;
    pe->args = tpi->title;
    addDocAnchors(pe.get(), tpi->docAnchors);
    pe->tagInfo = tagInfo(tpi->filename, QCString());
    root->addSubEntry(std::move(pe));
  }
}

void TagFileParser::addIncludes()
{
  // Has to run after buildLists: the file definitions it connects are made there, and an include
  // may name a file that comes later in the tag file.
  if (!Quorvex::inputNameDict) return;
  for (const std::unique_ptr<TagFileInfo> &tfi : m_tagFileFiles)
  {
    FileName *fn = Quorvex::inputNameDict->find(tfi->name);
    if (fn == nullptr) continue;
    QCString pathKey = m_tagName + ":" + tfi->path;
    for (FileDef *fd : *fn)
    {
      // The name may stand for several files; the path key, built as in buildLists, singles out
      // those made from this tag file and path.
      if (fd->getPath() != pathKey) continue;
      for (const std::unique_ptr<TagIncludeInfo> &ii : tfi->includes)
      {
        FileName *ifn = Quorvex::inputNameDict->find(ii->name);
        // clang-format off
        ASSERT(ifn!=0);
        // clang-format on
        if (ifn == nullptr) continue;
        // Here too several files may share the name. The output page picks the included one, and
        // without a match no dependency is added.
        for (FileDef *ifd : *ifn)
        {
          if (ifd->getOutputFileBase() == ii->id)
            fd->addIncludeDependency(ifd, ii->text, ii->isLocal, ii->isImported, false);
        }
      }
    }
  }
}

} // namespace

void parseTagFile(Entry *root, const char *fullName)
{
  QFileInfo fi(fullName);
  if (!fi.exists()) return; // the driver reports a missing tag file itself
  // The path of the tag file serves as the tag name here and, in the next line, as the file name
  // in messages.
  TagFileParser handler(fullName);
  handler.setFileName(fullName);
  FILE *f = portable_fopen(fullName, "rb");
  if (f == nullptr)
  {
    err("cannot open tag file %s for reading\n", fullName);
    return;
  }
  XmlReader reader;
  // Compounds closed before an error are in the lists and get built below; one that was still open
  // stays in its m_cur pointer and goes away with the handler.
  reader.parse(handler, f); // a fatal error is reported; what was read before it is kept
  fclose(f);
  handler.buildLists(root);
  handler.addIncludes();
}
