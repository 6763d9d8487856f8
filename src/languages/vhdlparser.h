#ifndef VHDLPARSER_H
#define VHDLPARSER_H

// The VHDL parser's state and the operations its grammar actions call to build entries. The
// grammar (vhdlscanner.y) only builds texts; everything that touches the entry tree goes
// through the functions below.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "qcstring.h"
#include "types.h"

class Entry;

/** The semantic value of one parser stack slot: the text its rule built. */
struct YYMM
{
  int itype = 0; // not read
  QCString qstr;
  /// the text of an interface list, grown in place: a rule's value is copied at each
  /// reduction, and a list copied whole at each element would cost the square of its length
  std::shared_ptr<QGString> list;
};

/** What the lexer tells the parser besides the token code. */
struct VhdlContainer
{
  int yyLineNr = 1;  // line of the last identifier, keyword or newline
  int iLine = 1;     // line of the last plain identifier, string, bit string or tool directive
  QCString qstr;     // text of the last identifier, keyword or literal as written
  QCString fileName; // the file being parsed
  Entry *root = nullptr;
};

/** One configuration item, read by the component-relation pass. */
struct VhdlConfNode
{
  VhdlConfNode(const char *a, const char *b, const char *config, const char *cs, bool leaf)
      : confVhdl(config), arch(QCString(a).lower()), binding(QCString(b).lower()), compSpec(cs),
        isLeaf(leaf)
  {
  }
  QCString confVhdl;
  QCString arch;
  QCString binding;
  QCString compSpec;
  int level = 0;
  bool isLeaf = false;
  bool isInlineConf = false;
};

using VhdlEntryList = std::vector<std::unique_ptr<Entry>>;
using VhdlConfList = std::vector<std::unique_ptr<VhdlConfNode>>;

/** The state of one parse. Everything here is reset by initVhdlParser(). */
struct VhdlParserState
{
  Entry *current = nullptr; // the working entry; owned until attached
  Entry *current_root = nullptr;
  Entry *lastEntity = nullptr;
  Entry *lastCompound = nullptr;
  Entry *tempEntry = nullptr;
  int currP = 0;
  int parse_sec = 0;
  int param_sec = 0;
  QCString genLabels;
  QCString lab;
  QCString currName;
  QCString confName;
  QCString forL;
  QCString compSpec;
  int levelCounter = 0;
  int yyLineNr = 1;        // line of the last component-instantiation keyword
  QCString pendingLabel;   // label of the concurrent statement being read, until taken
  std::vector<int> outerP; // currP of the enclosing construct, one per open subprogram
  VhdlEntryList libUse;
  // the entries attached in this parse, by body line, in the order attached
  std::map<int, std::vector<Entry *>> entriesAtLine;
  /** "--!" comments behind a line whose declaration the grammar had not finished when the
   *  comment was read (the last port before ");"): they go to what that line declares. */
  std::map<int, QCString> pendingTrailingDocs;
  // the documentation of each protected type being declared, kept from its members until
  // the type's entry is made at its end
  std::vector<Entry> protectedTypeDocs;
};

// --- what the grammar and the scanner use -------------------------------------------------

/** Resets the parser state for a new file and creates the first working entry. */
void initVhdlParser();
/** Runs the grammar once over the lexer's input; 0 accepted, 1 a syntax error it could not
 *  recover from, 2 constructs nested too deeply. Warns for 1 and 2 outside flow mode. */
int vhdlParse();
/** Frees the working entry at the end of a parse. */
void finishVhdlParser();

VhdlContainer *getVhdlCont();
VhdlParserState &vhdlParserState();
Entry *getCurrentVhdlEntry();
/** The open design unit: the entity being declared, else the open architecture or package. */
Entry *getVhdlCompound();
VhdlEntryList &getLibUse();
/** Every component instantiation of the run. */
VhdlEntryList &getVhdlInstList();
/** Every configuration node of the run. */
VhdlConfList &getVhdlConfiguration();

void initEntry(Entry *e);
/** Attaches the working entry and starts a new one. */
void newEntry();
void newVhdlEntry();
/** Attaches \a e below \a parent and remembers it by its body line. */
void attachVhdlEntry(Entry *parent, Entry *e);
/** The entries attached in this parse whose body line is \a line, in the order attached. */
const std::vector<Entry *> *vhdlEntriesAtLine(int line);
/** Keeps the trailing comment \a text of \a line for the entries attached with that line later. */
void deferVhdlTrailingDoc(int line, const QCString &text);
bool isFuncProcProced();
void addVhdlType(const QCString &name, int startLine, int section, uint64_t spec, const char *args,
                 const char *type, Protection prot);
void addProto(const char *s1, const char *s2, const char *s3, const char *s4, const char *s5,
              const char *s6);
void createFunction(const QCString &impure, uint64_t spec, const QCString &fname);
void addCompInst(const char *n, const char *instName, const char *comp, int iLine);
/** Records a configuration item: a block configuration, or a component configuration or
 *  a "for ... use" clause that binds instances. \a b is the binding's entity aspect, null for a block. */
void addConfigureNode(const char *a, const char *b, bool, bool isLeaf, bool inlineConf);
/** In flow mode, adds the start and end nodes of the chart of the body just read, and draws it. */
void createFlow();
void pushLabel(QCString &label, const QCString &val);
QCString popLabel(QCString &q);

// --- services of the scanner unit (vhdlscanner.l) ------------------------------------------

/** The line at which the keyword \a tokenCode was last read. */
int getParsedLine(int tokenCode);
/** The text of the last token read, for messages. */
QCString vhdlLastTokenText();
/** The lexer's current line. */
int vhdlLexerLine();
/** The name of the file being parsed. */
QCString vhdlFileName();

class ParserInterface;
/** Makes \a text the lexer's input and resets the lexer for a new file; comment blocks go to
 *  the comment front end with \a parser and hang below \a root. */
void vhdlLexerBegin(ParserInterface *parser, const char *fileName, const char *text, Entry *root);
/** Forgets the input after a parse. */
void vhdlLexerEnd();

// entry points of the generated grammar and lexer
int vhdlScanYYlex();
int vhdlScanYYparse();
void vhdlScanYYerror(const char *msg);

#endif
