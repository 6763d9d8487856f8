// Reads D-Bus introspection XML. A SAX handler on the shared expat reader keeps a stack of the
// open elements and a stack of scopes; interfaces, extension namespaces, structures and
// enumerations open scopes that qualify the names of what they hold, and documentation
// comments go to the entry created before or after them.

#include "dbusxmlscanner.h"

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "arguments.h"
#include "commentscan.h"
#include "entry.h"
#include "message.h"
#include "textescape.h"
#include "xmlreader.h"

// The namespace of the extension elements.
static const char *const EXTENSION_URI = "http://www.quorvex.org/dbus/extensions";

namespace
{

// Turns the reader's events into entries below the root. A start handler checks the context,
// creates an entry and either opens a scope with it (interface, namespace, struct, enum) or holds
// it until the matching end (method, property, member, value). Arguments are held the same way and
// end up in their method's list. An entry that opened a scope is owned by its parent entry from
// then on, so the raw pointers kept here need the root to outlive the handler.
class DBusXMLHandler : public XmlHandler
{
public:
  DBusXMLHandler(ParserInterface *parser, const char *fileName, Entry *root)
      : m_parser(parser), m_fileName(fileName)
  {
    // The root gets group 0, which closeScopes never pops; the groups made by openScopes start at
    // 1.
    m_scopeStack.push_back({root, m_scopeCount++});
  }
  ~DBusXMLHandler() override { closeScopes(); }

  void setDocumentLocator(const XmlReader *reader) override { m_locator = reader; }
  bool startElement(const XmlName &name, const XmlAttributes &attrs) override;
  bool endElement(const XmlName &name) override;
  bool comment(const char *text) override;
  void fatalError(int line, int, const char *message) override
  {
    // The first failure wins: a message already stored by error() is not replaced by a later one
    // from the reader.
    if (m_errorString.isEmpty())
    {
      m_errorString = message;
      m_errorLine = line;
    }
  }

  void setSection();
  void closeScopes();
  const QCString &errorString() const { return m_errorString; }
  int errorLine() const { return m_errorLine; }

private:
  struct ElementData
  {
    // The qualified name as written, which endElement compares with the closing tag.
    QCString element;
    // Cleared by reject(), so that endElement skips the closing work of an element that opened
    // nothing.
    bool accepted = true;
    std::unique_ptr<Entry> entry; // the member or value this element's start created
  };
  struct StructData
  {
    // The D-Bus signatures of the members read so far, joined without the enclosing brackets.
    QCString type;
    Entry *entry;
  };
  struct ScopeData
  {
    Entry *scope;
    // The number of the openScopes call that pushed this scope; scopes with the same number are
    // closed together.
    int count;
  };
  struct CommentData
  {
    QCString text;
    bool isJavaStyle = false;
    bool isQtStyle = false;
    bool shouldIgnore = false;
    bool associateWithPrevious = false;
    int line = 0;
    QCString fileName;
  };

  // Gives 0 while no locator is set, as when setSection runs before the parse.
  int lineNumber() const { return m_locator ? m_locator->lineNumber() : 0; }
  // Stores the failure and returns false, which the element handlers pass on as their own result.
  // For problems that should not count as a failure there are warning and reject, which return
  // true.
  bool error(const char *text)
  {
    if (m_errorString.isEmpty())
    {
      m_errorString = text;
      m_errorLine = lineNumber();
    }
    return false;
  }
  // Reports \a fmt with %1 ... %3 replaced by \a a1 ... \a a3.
  bool warning(const char *fmt, const QCString &a1 = QCString(), const QCString &a2 = QCString(),
               const QCString &a3 = QCString());
  // Refuses one element with a warning and lets the parse go on. It marks the top of the element
  // stack, so startElement must have pushed the element already. A handler calls it before
  // createEntry, so a waiting comment is not used up by the refused element.
  bool reject(const char *fmt, const QCString &a1 = QCString())
  {
    m_elementStack.back().accepted = false;
    return warning(fmt, a1);
  }

  // Matches plain D-Bus elements, which have no namespace. The name may arrive as local and
  // qualified name alike, or as a qualified name alone; a prefixed name does not match.
  static bool isDBusElement(const XmlName &n, const char *element)
  {
    return n.uri.isEmpty() && ((n.localName == element && n.qName == element) ||
                               (n.localName.isEmpty() && n.qName == element));
  }
  static bool isExtensionElement(const XmlName &n, const char *element)
  {
    return n.uri == EXTENSION_URI && n.localName == element;
  }
  // The attribute's value when it is there and not empty, else a null string.
  static QCString attr(const XmlAttributes &attrs, const char *name)
  {
    QCString v = attrs.value(name);
    return v.isEmpty() ? QCString() : v;
  }
  static bool hasType(const XmlAttributes &attrs)
  {
    return !attr(attrs, "type").isEmpty() || !attr(attrs, "named-type").isEmpty();
  }
  QCString getType(const XmlAttributes &attrs);
  QCString getDBusType(const QCString &type) const;
  void addNamedType(const QCString &signature);
  QCString getCurrentScope(const QCString &type = QCString()) const;
  std::unique_ptr<Entry> createEntry();
  std::unique_ptr<Entry> openNamespace(const QCString &name);
  void openScopes(std::unique_ptr<Entry> entry);
  void handleComment();
  bool commentDocumentsArgument();

  bool startNode();
  bool startInterface(const XmlAttributes &attrs);
  bool startMethod(const XmlAttributes &attrs, bool isSignal);
  bool startArg(const XmlAttributes &attrs);
  bool startProperty(const XmlAttributes &attrs);
  bool startNamespace(const XmlAttributes &attrs);
  bool startStruct(const XmlAttributes &attrs);
  bool startMember(const XmlAttributes &attrs);
  bool startEnum(const XmlAttributes &attrs);
  bool startValue(const XmlAttributes &attrs);

  ParserInterface *m_parser;
  const XmlReader *m_locator = nullptr;
  int m_nodeDepth = 0;
  std::vector<ElementData> m_elementStack;
  // The entry that receives comments: the one created or opened last, which may have ended
  // already.
  Entry *m_currentEntry = nullptr;
  Entry *m_currentInterface = nullptr;
  // Owned here until the closing tag hands it to the interface; null means that no method or
  // signal is open.
  std::unique_ptr<Entry> m_currentMethod;
  std::unique_ptr<Argument> m_currentArgument;
  Argument *m_lastArgument = nullptr; // the argument just ended: a trailing comment documents it
  std::unique_ptr<Entry> m_currentProperty;
  Entry *m_currentEnum = nullptr;
  std::vector<Entry *> m_namespaceStack;
  std::vector<StructData> m_structStack;
  std::vector<ScopeData> m_scopeStack;
  QCString m_fileName;
  std::unique_ptr<CommentData> m_currentComment;
  // The next group number. It only grows, so two open groups never share a number.
  int m_scopeCount = 0;
  QCString m_errorString;
  int m_errorLine = 0;
  // Maps the scoped name of an enum or struct, without a leading "::", to its D-Bus signature, for
  // example "org::foo::Bar::Mode" to "u".
  std::map<QCString, QCString> m_namedTypeMap;
};

bool DBusXMLHandler::warning(const char *fmt, const QCString &a1, const QCString &a2,
                             const QCString &a3)
{
  QCString text;
  for (const char *p = fmt; *p; p++)
  {
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '3')
    {
      const QCString &a = p[1] == '1' ? a1 : p[1] == '2' ? a2 : a3;
      text += a;
      p++;
    }
    else
    {
      text += *p;
    }
  }
  // The finished text can hold percent signs taken from the XML, so it is passed as an argument
  // and not as the format.
  warn_doc_error(m_fileName.data(), lineNumber(), "%s", text.data());
  return true;
}

// The top scope is enough, because openScopes stores full names in its entries: with "org::foo" on
// top, the type "T" gives "org::foo::T".
QCString DBusXMLHandler::getCurrentScope(const QCString &type) const
{
  QCString scope = m_scopeStack.empty() ? QCString() : m_scopeStack.back().scope->name;
  if (type.isEmpty()) return scope;
  return scope.isEmpty() ? type : scope + "::" + type;
}

// The key is the name of the innermost open scope, so this must run while the type's own scope is
// open: after openScopes and before closeScopes. On a duplicate the first signature is kept.
void DBusXMLHandler::addNamedType(const QCString &signature)
{
  QCString key = getCurrentScope();
  if (m_namedTypeMap.find(key) != m_namedTypeMap.end())
  {
    warning("Named type \"%1\" is already defined.", key);
    return;
  }
  m_namedTypeMap[key] = signature;
}

// A known named type wins over a plain "type", and its scoped name is returned, not its signature.
// Only the innermost scope is tried: inside struct "a::S" the name "T" means "a::S::T", and a type
// of the outer scope has to be written "::a::T". An unknown name gives a warning and falls back to
// "type", or to an empty string.
QCString DBusXMLHandler::getType(const XmlAttributes &attrs)
{
  QCString type = attr(attrs, "type");
  QCString namedType = attr(attrs, "named-type");
  if (!namedType.isEmpty())
  {
    QCString name = namedType.left(2) == "::" ? namedType.mid(2) : getCurrentScope(namedType);
    auto it = m_namedTypeMap.find(name);
    if (it != m_namedTypeMap.end())
    {
      if (!type.isEmpty() && type != it->second)
      {
        warning("Type \"%1\" does not match up with previous definition of named type \"%2\" "
                "(which was \"%3\".",
                type, name, it->second);
      }
      return name;
    }
    warning("Undefined named type \"%1\" used.", name);
  }
  return type.isEmpty() ? QCString("") : type;
}

// Turns a result of getType into the signature needed to build a struct's signature. A type that
// is not in the map, such as a plain "s", is its own signature.
QCString DBusXMLHandler::getDBusType(const QCString &type) const
{
  // getType gives a named type as its scoped name already (a top-level one has no "::")
  auto it = m_namedTypeMap.find(type);
  if (it == m_namedTypeMap.end() && type.find("::") < 0)
  {
    it = m_namedTypeMap.find(getCurrentScope(type));
  }
  return it != m_namedTypeMap.end() ? it->second : type;
}

// Makes an entry with the common defaults and gives it the waiting comment. The caller sets name
// and section afterwards, so both are still unset while the comment is parsed. Because the comment
// is used up here, callers finish their name and type checks first.
std::unique_ptr<Entry> DBusXMLHandler::createEntry()
{
  auto e = std::make_unique<Entry>();
  e->protection = Public;
  e->virt = Normal;
  e->stat = false;
  e->lang = SrcLangExt_XML;
  e->spec = 0;
  e->fileName = m_fileName;
  e->startLine = lineNumber();
  e->bodyLine = lineNumber();
  e->callGraph = false;
  e->callerGraph = false;
  initGroupInfo(e.get());
  // Must come before handleComment, which writes to the current entry.
  m_currentEntry = e.get();
  handleComment();
  return e;
}

std::unique_ptr<Entry> DBusXMLHandler::openNamespace(const QCString &name)
{
  auto ns = createEntry();
  QCString scope = getCurrentScope();
  ns->name = scope.isEmpty() ? name : scope + "::" + name;
  ns->section = Entry::NAMESPACE_SEC;
  ns->type = "namespace";
  return ns;
}

// Adds the entry to the current scope and makes it the new scope, first opening a namespace for
// each "::" part before the last. At the top level "org::foo::Bar" opens "org", then "org::foo",
// then the entry itself as "org::foo::Bar". The entry has already taken its comment in
// createEntry, so the namespaces made here do not get it.
void DBusXMLHandler::openScopes(std::unique_ptr<Entry> entry)
{
  Entry *e = entry.get();
  QCString name = e->name;
  int start = 0;
  int sep;
  while ((sep = name.find("::", start)) >= 0)
  {
    auto ns = openNamespace(name.mid(start, sep - start));
    Entry *raw = ns.get();
    m_scopeStack.back().scope->addSubEntry(std::move(ns));
    // The counter stays the same until the entry itself is pushed, so all the scopes of this call
    // form one group.
    m_scopeStack.push_back({raw, m_scopeCount});
    start = sep + 2;
  }
  QCString scope = getCurrentScope();
  QCString last = name.mid(start);
  e->name = scope.isEmpty() ? last : scope + "::" + last;
  m_scopeStack.back().scope->addSubEntry(std::move(entry));
  m_scopeStack.push_back({e, m_scopeCount});
  m_scopeCount++;
  // openNamespace made each namespace current in turn; this points later comments back at the
  // entry.
  m_currentEntry = e;
}

// Undoes one openScopes call, however many scopes it pushed: the three for "org::foo::Bar" go in
// one step. The loop needs no check for an empty stack, because the root at the bottom has a group
// number of its own.
void DBusXMLHandler::closeScopes()
{
  int group = m_scopeStack.back().count;
  if (group == 0) return;
  while (m_scopeStack.back().count == group)
    m_scopeStack.pop_back();
}

// Adds the entry of the file itself. Its scope is closed at once, so the file's contents become
// its siblings, but it stays the current entry and receives comments that are delivered before the
// first element creates one.
void DBusXMLHandler::setSection()
{
  auto e = createEntry();
  e->reset();
  e->name = m_fileName;
  e->section = Entry::SOURCE_SEC;
  openScopes(std::move(e));
  closeScopes();
}

void DBusXMLHandler::handleComment()
{
  if (!m_currentComment || m_currentEntry == nullptr) return;
  // The comment is taken out of the member first, since createEntry in the loop below calls this
  // method again and must find nothing waiting.
  std::unique_ptr<CommentData> c = std::move(m_currentComment);
  m_currentEntry->docFile = c->fileName;
  m_currentEntry->docLine = c->line;
  int lineNr = c->line;
  Protection prot = Public;
  int position = 0;
  bool needsEntry = false;
  // Entries the comment asks for have no element of their own: they join the current scope.
  // A request after the last part would only make an empty entry, so none is made.
  while (parseCommentBlock(m_parser, m_currentEntry, c->text, m_fileName, lineNr, false,
                           c->isJavaStyle, false, prot, position, needsEntry))
  {
    // createEntry also makes the new entry current, so the next part of the comment is parsed into
    // it. The position and line number carry over from one part to the next.
    if (needsEntry) m_scopeStack.back().scope->addSubEntry(createEntry());
  }
}

/** A comment written in an argument, before one, or right after one with "<" documents that
 *  argument: its text becomes the argument's description, as a C parameter's does. */
bool DBusXMLHandler::commentDocumentsArgument()
{
  CommentData &c = *m_currentComment;
  // While an argument is open, it gets the comment in either form; once it has ended, only a
  // comment with "<" still reaches it.
  Argument *arg = c.associateWithPrevious && !m_currentArgument ? m_lastArgument
                                                                 : m_currentArgument.get();
  if (arg == nullptr) return false;
  QCString text = c.text.stripWhiteSpace();
  // Several comments on one argument are joined with a blank: "speed" and "in rpm" give "speed in
  // rpm".
  if (!text.isEmpty()) arg->docs += arg->docs.isEmpty() ? text : " " + text;
  m_currentComment.reset();
  return true;
}

// Sorts a comment by its first characters: "*" or "!" marks documentation, and a "<" after that
// ties it to what came before. The text "*< Speed" is thus a trailing comment with the content "
// Speed". A trailing comment is delivered at once; another one waits for the next argument or
// entry.
bool DBusXMLHandler::comment(const char *text)
{
  // Only one comment can wait, so an earlier one goes to the current entry before this one is
  // looked at, even if this one turns out to be ignored.
  handleComment();
  auto c = std::make_unique<CommentData>();
  QCString t(text);
  c->fileName = m_fileName;
  c->line = lineNumber();
  c->isJavaStyle = t.length() > 0 && t.at(0) == '*';
  c->isQtStyle = t.length() > 0 && t.at(0) == '!';
  c->shouldIgnore = !c->isJavaStyle && !c->isQtStyle;
  c->associateWithPrevious = t.length() > 1 && t.at(1) == '<';
  if (c->isJavaStyle)
  {
    // a ruler of stars separates sections; it documents nothing
    bool ruler = true;
    for (uint i = 0; i < t.length() && ruler; i++)
    {
      char ch = t.at(i);
      ruler = ch == '*' || ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
    }
    if (ruler) c->shouldIgnore = true;
  }
  if (c->shouldIgnore) return true;
  c->text = t.mid(c->associateWithPrevious ? 2 : 1);
  m_currentComment = std::move(c);
  // Arguments have no entry of their own, so their comments are picked out before handleComment
  // could give them to the method.
  if ((m_currentArgument || (m_currentComment->associateWithPrevious && m_lastArgument)) &&
      commentDocumentsArgument())
    return true;
  if (m_currentComment->associateWithPrevious) handleComment();
  return true;
}

// ---------------------------------------------------------------------------------------
// element starts

bool DBusXMLHandler::startNode()
{
  // Nodes may nest and need no name; they only make interfaces and namespaces legal.
  m_nodeDepth++;
  return true;
}

// An interface opens scopes but is also kept in m_currentInterface, to which methods and
// properties are added at their end.
bool DBusXMLHandler::startInterface(const XmlAttributes &attrs)
{
  if (m_nodeDepth == 0) return error("Interface without a node.");
  if (m_currentInterface) return error("Interface within another interface.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Interface without a name found.");
  auto e = createEntry();
  e->section = Entry::CLASS_SEC;
  e->spec |= Entry::Interface;
  e->type = "Interface";
  // Dots become "::" so that openScopes can split the name: "org.foo.Bar" is treated as
  // "org::foo::Bar".
  e->name = substitute(name, ".", "::");
  m_currentInterface = e.get();
  openScopes(std::move(e));
  return true;
}

// Methods and signals differ only in mtype here. Neither opens a scope, so named types of their
// arguments are looked up in the scope around them.
bool DBusXMLHandler::startMethod(const XmlAttributes &attrs, bool isSignal)
{
  if (m_currentInterface == nullptr) return error("Method or signal found outside a interface.");
  if (m_currentMethod) return error("Method or signal found inside another method or signal.");
  if (m_currentProperty) return error("Methor or signal found inside a property.");
  if (!m_structStack.empty()) return error("Method or signal found inside a struct.");
  if (m_currentEnum) return error("Methor or signal found inside a enum.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Method or signal without a name found.");
  m_currentMethod = createEntry();
  m_currentMethod->section = Entry::FUNCTION_SEC;
  m_currentMethod->name = name;
  m_currentMethod->type = "void";
  m_currentMethod->mtype = isSignal ? Signal : Method;
  return true;
}

// Builds the argument of the open method. A missing name or type refuses just this element, while
// an unknown direction is an error.
bool DBusXMLHandler::startArg(const XmlAttributes &attrs)
{
  if (!m_currentMethod) return error("Argument found outside a method or signal.");
  if (m_currentArgument) return error("Argument found inside another argument.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Argument without a name found.");
  if (!hasType(attrs)) return reject("Argument without a type found.");
  // D-Bus: method arguments are inputs and signal arguments outputs unless stated.
  QCString direction = attr(attrs, "direction");
  if (direction.isEmpty()) direction = m_currentMethod->mtype == Signal ? "out" : "in";
  if (direction != "in" && direction != "out") return error("Invalid direction found.");
  m_currentArgument = std::make_unique<Argument>();
  m_currentArgument->type = getType(attrs);
  m_currentArgument->name = name;
  m_currentArgument->attrib = direction;
  // No createEntry call happens for an argument, so a waiting comment has to be claimed here;
  // otherwise it would go to a later entry.
  if (m_currentComment && !m_currentComment->associateWithPrevious) commentDocumentsArgument();
  return true;
}

// A property is held in m_currentProperty until its closing tag, like a method. Both the type and
// the access must be given; there is no default for either.
bool DBusXMLHandler::startProperty(const XmlAttributes &attrs)
{
  if (m_currentMethod) return error("Property found inside a method or signal.");
  if (m_currentInterface == nullptr) return error("Property found outside an interface.");
  if (m_currentProperty) return error("Property found inside another property.");
  if (!m_structStack.empty()) return error("Property found inside a struct.");
  if (m_currentEnum) return error("Property found inside a enum.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous property found.");
  if (!hasType(attrs)) return reject("Property without a type found.");
  QCString access = attr(attrs, "access");
  if (access.isEmpty()) return reject("Property without a access attribute found.");
  if (access != "read" && access != "write" && access != "readwrite")
  {
    return reject("Property with invalid access attribute \"%1\" found.", access);
  }
  m_currentProperty = createEntry();
  // a property, listed and written as one: no argument list, its access as its readability
  m_currentProperty->section = Entry::VARIABLE_SEC;
  m_currentProperty->name = name;
  m_currentProperty->type = getType(attrs);
  m_currentProperty->mtype = Property;
  // "readwrite" passes both tests and sets both flags.
  if (access == "read" || access == "readwrite") m_currentProperty->spec |= Entry::Readable;
  if (access == "write" || access == "readwrite") m_currentProperty->spec |= Entry::Writable;
  return true;
}

// Namespaces may nest, hence a stack of them. The name is not converted as an interface's is: dots
// stay, and only a "::" in it opens further namespaces.
bool DBusXMLHandler::startNamespace(const XmlAttributes &attrs)
{
  if (m_nodeDepth == 0) return error("Namespace found outside a node.");
  if (m_currentInterface) return error("Namespace found inside an interface.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous namespace found.");
  auto ns = createEntry();
  ns->name = name;
  ns->section = Entry::NAMESPACE_SEC;
  ns->type = "namespace";
  m_namespaceStack.push_back(ns.get());
  openScopes(std::move(ns));
  return true;
}

// Structs may nest, and the innermost is on top of m_structStack. The signature starts empty and
// grows with each member.
bool DBusXMLHandler::startStruct(const XmlAttributes &attrs)
{
  if (m_currentMethod) return error("Struct found inside a method or signal.");
  if (m_currentProperty) return error("Struct found inside a property.");
  if (m_currentEnum) return error("Struct found inside an enum.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous struct found.");
  auto e = createEntry();
  e->section = Entry::CLASS_SEC;
  e->spec = Entry::Struct;
  e->name = name;
  Entry *raw = e.get();
  openScopes(std::move(e));
  // Set only after openScopes, which has changed the name to its scoped form; the type then reads
  // "a::S struct" and not "S struct".
  raw->type = raw->name + " struct";
  m_structStack.push_back({QCString(""), raw});
  return true;
}

bool DBusXMLHandler::startMember(const XmlAttributes &attrs)
{
  if (m_structStack.empty()) return error("Member found outside of struct.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous member found.");
  if (!hasType(attrs)) return reject("Member without a type found.");
  auto e = createEntry();
  e->section = Entry::VARIABLE_SEC;
  e->name = name;
  e->type = getType(attrs);
  // The members "s" and a named type with the signature "(ii)" add up to "s(ii)"; endElement puts
  // the outer brackets around it.
  m_structStack.back().type += getDBusType(e->type);
  // The element stack owns the entry until the closing tag, where it is added to the struct.
  m_elementStack.back().entry = std::move(e);
  return true;
}

// Also handles flag sets. Unlike a struct, an enum is registered as a named type at its start,
// because its signature is known from the attribute.
bool DBusXMLHandler::startEnum(const XmlAttributes &attrs)
{
  if (m_currentMethod) return error("Enum found inside a method or signal.");
  if (m_currentProperty) return error("Enum found inside a property.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous enum found.");
  QCString type = attr(attrs, "type");
  if (type.isEmpty()) type = "u";
  // These are the D-Bus codes of the unsigned integers of 8, 16, 32 and 64 bits. Another type only
  // causes a warning and is still registered.
  if (type != "y" && type != "q" && type != "u" && type != "t")
  {
    warning("Invalid enum type \"%1\" found.", type);
  }
  auto e = createEntry();
  e->section = Entry::ENUM_SEC;
  e->name = name;
  Entry *raw = e.get();
  m_currentEnum = raw;
  openScopes(std::move(e));
  raw->type = raw->name + " enum";
  // Relies on openScopes having pushed the enum, whose full name becomes the key.
  addNamedType(type);
  return true;
}

bool DBusXMLHandler::startValue(const XmlAttributes &attrs)
{
  if (m_currentEnum == nullptr) return error("Value found outside an enum.");
  QCString name = attr(attrs, "name");
  if (name.isEmpty()) return reject("Anonymous value found.");
  auto e = createEntry();
  e->section = Entry::VARIABLE_SEC;
  e->name = name;
  // The enum's name is already scoped here, so the value's type is the full name, such as
  // "org::foo::Mode".
  e->type = m_currentEnum->name;
  QCString value = attr(attrs, "value");
  if (!value.isEmpty()) e->initializer = value;
  m_elementStack.back().entry = std::move(e);
  return true;
}

// Records the element and passes it to its start handler. An element matching none is accepted
// without effect, and its children are handled as if it were not there.
bool DBusXMLHandler::startElement(const XmlName &n, const XmlAttributes &attrs)
{
  // Pushed before the dispatch, because reject marks this record and the member and value handlers
  // store their entry in it.
  m_elementStack.push_back({n.qName, true, nullptr});
  // Once another element starts, a trailing comment no longer belongs to the argument before it.
  m_lastArgument = nullptr;
  if (isDBusElement(n, "node")) return startNode();
  if (isDBusElement(n, "interface")) return startInterface(attrs);
  if (isDBusElement(n, "method")) return startMethod(attrs, false);
  if (isDBusElement(n, "signal")) return startMethod(attrs, true);
  if (isDBusElement(n, "arg")) return startArg(attrs);
  if (isDBusElement(n, "property")) return startProperty(attrs);
  if (isExtensionElement(n, "namespace")) return startNamespace(attrs);
  if (isExtensionElement(n, "struct")) return startStruct(attrs);
  if (isExtensionElement(n, "member")) return startMember(attrs);
  if (isExtensionElement(n, "enum") || isExtensionElement(n, "flagset")) return startEnum(attrs);
  if (isExtensionElement(n, "value")) return startValue(attrs);
  return true;
}

// ---------------------------------------------------------------------------------------
// element ends

bool DBusXMLHandler::endElement(const XmlName &n)
{
  // On a mismatch the stack is left as it is, so the open element can still be closed by its own
  // tag.
  if (m_elementStack.empty() || m_elementStack.back().element != n.qName)
  {
    warning("Malformed XML: Unexpected closing element found. %1",
            m_elementStack.empty() ? QCString() : m_elementStack.back().element);
    return true;
  }
  // Moved out before the pop, since the record may own a member or value entry that is attached
  // further down.
  ElementData data = std::move(m_elementStack.back());
  m_elementStack.pop_back();
  // the start was refused with a warning: nothing was opened, so nothing is closed
  if (!data.accepted) return true;
  int line = lineNumber();

  if (isDBusElement(n, "node"))
  {
    m_nodeDepth--;
  }
  else if (isDBusElement(n, "interface"))
  {
    if (m_currentInterface == nullptr) return error("end of interface found without start.");
    m_currentInterface->endBodyLine = line;
    // Closes the interface together with the namespaces opened for its dotted name.
    closeScopes();
    m_currentInterface = nullptr;
  }
  else if (isDBusElement(n, "method") || isDBusElement(n, "signal"))
  {
    if (!m_currentMethod) return error("end of method found without start.");
    if (m_currentInterface == nullptr) return error("end of method found outside interface.");
    m_currentMethod->endBodyLine = line;
    // The move also empties m_currentMethod, which lets startMethod accept the next one. The entry
    // itself stays current, so a trailing comment after the closing tag still documents it.
    m_currentInterface->addSubEntry(std::move(m_currentMethod));
    // From here a trailing comment is meant for the method, not for its last argument.
    m_lastArgument = nullptr;
  }
  else if (isDBusElement(n, "property"))
  {
    if (!m_currentProperty) return error("end of property found without start.");
    if (m_currentInterface == nullptr) return error("end of property found outside interface.");
    m_currentProperty->endBodyLine = line;
    m_currentInterface->addSubEntry(std::move(m_currentProperty));
  }
  else if (isDBusElement(n, "arg"))
  {
    if (!m_currentMethod) return error("end of arg found outside method.");
    // Read before the move below, which leaves m_currentArgument null; the object itself lives on
    // in the method's list.
    m_lastArgument = m_currentArgument.get();
    if (m_currentArgument) m_currentMethod->argList->append(std::move(m_currentArgument));
  }
  else if (isExtensionElement(n, "namespace"))
  {
    if (m_namespaceStack.empty()) return error("end of namespace without start.");
    m_namespaceStack.back()->endBodyLine = line;
    m_namespaceStack.pop_back();
    closeScopes();
  }
  else if (isExtensionElement(n, "struct"))
  {
    if (m_structStack.empty()) return error("end of struct without start.");
    StructData &s = m_structStack.back();
    s.entry->endBodyLine = line;
    // Must come before closeScopes, as the key is the struct's own scope. The signature is
    // complete only now, so a struct can be used as a named type only after its closing tag.
    addNamedType("(" + s.type + ")");
    closeScopes();
    m_structStack.pop_back();
  }
  else if (isExtensionElement(n, "member"))
  {
    if (m_structStack.empty()) return error("end of member outside struct.");
    // The struct on top is the one around this member, as a nested struct has been popped at its
    // own end.
    if (data.entry) m_structStack.back().entry->addSubEntry(std::move(data.entry));
  }
  else if (isExtensionElement(n, "enum") || isExtensionElement(n, "flagset"))
  {
    if (m_currentEnum == nullptr) return error("end of enum without start.");
    m_currentEnum->endBodyLine = line;
    closeScopes();
    m_currentEnum = nullptr;
  }
  else if (isExtensionElement(n, "value"))
  {
    if (!data.entry || m_currentEnum == nullptr) return error("end of value without start");
    data.entry->endBodyLine = line;
    m_currentEnum->addSubEntry(std::move(data.entry));
  }
  return true;
}

} // namespace

// Reads the file from disk and leaves the passed buffer unused. Entries attached before an error
// stay below the root; a method or property still open then is dropped with the handler.
void DBusXMLScanner::parseInput(const char *fileName, const char *, Entry *root, bool,
                                QStrList &)
{
  FILE *f = fopen(fileName, "rb");
  if (f == nullptr)
  {
    err("cannot open file %s for reading\n", fileName);
    return;
  }
  XmlReader reader(true);
  {
    DBusXMLHandler handler(this, fileName, root);
    groupEnterFile(fileName, 1);
    // Runs before the parse, so that the file's entry precedes its contents and comments have a
    // current entry from the start.
    handler.setSection();
    reader.parse(handler, f);
    // Only the first error was kept, so one message is printed however the parse ended.
    if (!handler.errorString().isEmpty())
    {
      err("DBus XML Parser: Error at line %d of %s: %s\n", handler.errorLine(), fileName,
          handler.errorString().data());
    }
    groupLeaveFile(fileName, 1);
  }
  fclose(f);
}
