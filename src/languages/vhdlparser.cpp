// The VHDL parser's state and entry building: what the grammar's actions call.

#include "vhdlparser.h"

#include <cstring>

#include "arguments.h"
#include "commentscan.h"
#include "entry.h"
#include "memberdef.h"
#include "message.h"
#include "vhdldocgen.h"

namespace
{

// Carries what the lexer read to the parser. Its root and fileName must be set before
// initVhdlParser(), which uses both.
VhdlContainer g_cont;
// There is a single parser state for the program, so parses must run one after another, each begun
// with initVhdlParser().
VhdlParserState g_state;

// kept for the whole run: read after all files are parsed
VhdlEntryList g_instFiles;
VhdlConfList g_configL;

/** \a s with every white-space character written as "%". */
QCString spacesToPercent(const char *s)
{
  // Works on its own copy and replaces character for character, so the length stays the same. Null
  // or empty input comes back empty.
  QCString r(s);
  if (r.isEmpty()) return r;
  char *p = r.data();
  for (; *p; p++)
    if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') *p = '%';
  return r;
}

/** The non-empty parts of \a s split at ",". */
std::vector<QCString> splitNames(const QCString &s)
{
  std::vector<QCString> parts;
  const char *p = s.data();
  if (p == nullptr) return parts;
  const char *start = p;
  for (;; p++)
  {
    // The terminating zero is handled like a comma so that the last name is stored too. "a,,b"
    // gives "a" and "b"; blanks next to a comma stay part of the name.
    if (*p == ',' || *p == 0)
    {
      if (p > start) parts.emplace_back(QCString(start, (uint)(p - start)));
      if (*p == 0) break;
      start = p + 1;
    }
  }
  return parts;
}

} // namespace

VhdlContainer *getVhdlCont()
{
  return &g_cont;
}

VhdlParserState &vhdlParserState()
{
  return g_state;
}

Entry *getCurrentVhdlEntry()
{
  return g_state.current;
}

// The entity is asked first here, while newEntry() prefers lastCompound when it looks for a
// parent.
Entry *getVhdlCompound()
{
  if (g_state.lastEntity) return g_state.lastEntity;
  if (g_state.lastCompound) return g_state.lastCompound;
  return nullptr;
}

VhdlEntryList &getLibUse()
{
  return g_state.libUse;
}

VhdlEntryList &getVhdlInstList()
{
  return g_instFiles;
}

VhdlConfList &getVhdlConfiguration()
{
  return g_configL;
}

// Must run before each file. The delete frees a working entry left by a parse that did not reach
// finishVhdlParser(); after a finished one the pointer is null and the delete does nothing.
void initVhdlParser()
{
  VhdlParserState &s = g_state;
  delete s.current;
  s.current = nullptr;
  s.lastCompound = nullptr;
  s.lastEntity = nullptr;
  s.tempEntry = nullptr;
  s.current_root = g_cont.root;
  // a parse that broke off inside a subprogram, a process or a list must not silence the
  // next file, so everything a construct sets is cleared here as well
  s.currP = 0;
  s.parse_sec = 0;
  s.param_sec = 0;
  s.genLabels.resize(0);
  s.lab.resize(0);
  s.currName.resize(0);
  s.confName.resize(0);
  s.forL.resize(0);
  s.compSpec.resize(0);
  s.protectedTypeDocs.clear();
  s.levelCounter = 0;
  s.yyLineNr = 1;
  s.pendingLabel.resize(0);
  s.outerP.clear();
  s.libUse.clear();
  s.entriesAtLine.clear();
  s.pendingTrailingDocs.clear();
  s.current = new Entry;
  initEntry(s.current);
}

// Only the unattached working entry is freed, since attached ones belong to the tree. The line
// maps are emptied so that no pointers into the tree outlive the parse. libUse is kept, because
// its clauses are placed after the parse, and lasts until the next initVhdlParser().
void finishVhdlParser()
{
  delete g_state.current;
  g_state.current = nullptr;
  g_state.entriesAtLine.clear();
  g_state.pendingTrailingDocs.clear();
}

// Every fresh or reset working entry has to pass through here, or it would lack its file, language
// and group.
void initEntry(Entry *e)
{
  e->fileName = g_cont.fileName;
  e->lang = SrcLangExt_VHDL;
  initGroupInfo(e);
}

// The body line must be set before the call, as it is the key of both maps. A waiting trailing
// comment is not removed once used, so for "a, b : in bit" both entries get the comment behind
// that line. The parent takes over the entry.
void attachVhdlEntry(Entry *parent, Entry *e)
{
  g_state.entriesAtLine[e->bodyLine].push_back(e);
  auto doc = g_state.pendingTrailingDocs.find(e->bodyLine);
  if (doc != g_state.pendingTrailingDocs.end())
  {
    e->briefLine = e->bodyLine;
    if (e->briefFile.isEmpty()) e->briefFile = g_cont.fileName;
    e->brief += doc->second;
  }
  parent->addSubEntry(e);
}

// Texts for the same line are appended, so several comments add up. Entries attached earlier are
// not touched; they are found through vhdlEntriesAtLine().
void deferVhdlTrailingDoc(int line, const QCString &text)
{
  g_state.pendingTrailingDocs[line] += text;
}

// Returns null when nothing was attached at that line. The pointer stays valid until the maps are
// cleared by initVhdlParser() or finishVhdlParser().
const std::vector<Entry *> *vhdlEntriesAtLine(int line)
{
  auto it = g_state.entriesAtLine.find(line);
  return it == g_state.entriesAtLine.end() ? nullptr : &it->second;
}

void newEntry()
{
  VhdlParserState &s = g_state;
  Entry *parent;
  uint64_t k = s.current->spec;
  // Design units hang directly below the file's root. Other entries go below the open architecture
  // or package, then the open entity, and below the root when neither is open.
  if (k == VhdlDocGen::ENTITY || k == VhdlDocGen::PACKAGE_BODY || k == VhdlDocGen::ARCHITECTURE ||
      k == VhdlDocGen::PACKAGE)
    parent = s.current_root;
  else if (s.lastCompound)
    parent = s.lastCompound;
  else if (s.lastEntity)
    parent = s.lastEntity;
  else
    parent = s.current_root;
  if (parent == s.current) parent = s.current_root; // never its own parent
  attachVhdlEntry(parent, s.current);
  // The old working entry is not deleted, because the tree owns it now. Callers must fetch the
  // current entry again after this call.
  s.current = new Entry;
  initEntry(s.current);
}

void newVhdlEntry()
{
  newEntry();
}

bool isFuncProcProced()
{
  int p = g_state.currP;
  return p == (int)VhdlDocGen::FUNCTION || p == (int)VhdlDocGen::PROCEDURE ||
         p == (int)VhdlDocGen::PROCESS;
}

void addVhdlType(const QCString &name, int startLine, int section, uint64_t spec, const char *args,
                 const char *type, Protection prot)
{
  VhdlParserState &s = g_state;
  // Declarations local to a subprogram or process are not documented, and in flow mode no entries
  // are built at all.
  if (isFuncProcProced() || VhdlDocGen::getFlowMember()) return;
  if (s.parse_sec == 1) spec = VhdlDocGen::GENERIC;

  for (const QCString &part : splitNames(name))
  {
    // The working entry is read anew for each name, since newEntry() replaces it. "a,b" thus gives
    // two entries with the same line and type.
    Entry *e = s.current;
    e->name = part;
    e->startLine = startLine;
    e->bodyLine = startLine;
    e->section = section;
    e->spec = spec;
    e->fileName = g_cont.fileName;
    if (e->args.isEmpty()) e->args = spacesToPercent(args);
    e->type = spacesToPercent(type);
    e->protection = prot;

    if (!s.lastCompound && section == Entry::VARIABLE_SEC &&
        (spec == VhdlDocGen::USE || spec == VhdlDocGen::LIBRARY))
    {
      // placed after the parse, on the design unit that follows the clause
      s.libUse.push_back(std::make_unique<Entry>(*e));
      // The list holds a copy, so the working entry is emptied and set up again for the next name
      // instead of being attached to the tree.
      e->reset();
      initEntry(e);
      continue;
    }
    newEntry();
  }
}

// Records an interface list element twice: as one argument per name, and as text in args. Names
// "a,b" with "in" and "integer" give two arguments of type "in integer" and the text
// "a,%b%:%in%integer". s1 and s4 are used without a null check, while s3 and s6 may be null.
void addProto(const char *s1, const char *s2, const char *s3, const char *s4, const char *,
              const char *s6)
{
  VhdlParserState &s = g_state;
  // a parameter list after the word parameter in an interface subprogram (parse_sec 2) gives
  // plain parameters of that subprogram, as any other parameter list does
  for (const QCString &n : splitNames(QCString(s2)))
  {
    auto arg = std::make_unique<Argument>();
    arg->name = n;
    QCString type;
    if (s3) type = s3;
    type += " ";
    type += s4;
    if (s6) type += s6;
    arg->type = type;
    // The marker sets a generic apart from a subprogram parameter. It is assigned first so that
    // the text of s1 follows it.
    if (s.parse_sec == 1 && s.param_sec == 0) arg->defval = "gen!";
    arg->defval += s1;
    arg->attrib = "";
    s.current->argList->append(std::move(arg));
  }
  // the signature as written: each group of names once, with its type
  QCString group;
  for (const QCString &n : splitNames(QCString(s2)))
    group += (group.isEmpty() ? "" : ", ") + n;
  group += " :";
  if (s3 && *s3) group += QCString(" ") + QCString(s3).stripWhiteSpace();
  if (s4 && *s4) group += QCString(" ") + QCString(s4).stripWhiteSpace();
  if (s6 && *s6) group += QCString(" ") + QCString(s6).stripWhiteSpace();
  // its blanks kept as "%" through the passes that drop blanks around punctuation
  if (!s.current->args.isEmpty()) s.current->args += ";%";
  s.current->args += spacesToPercent(group);
}

// The meaning of the texts depends on the construct. For a function, impure is its purity and
// fname its name; for a procedure, impure holds the name; for a process, impure is the label and
// fname the sensitivity list.
void createFunction(const QCString &impure, uint64_t spec, const QCString &fname)
{
  VhdlParserState &s = g_state;
  Entry *e = s.current;
  e->spec = spec;
  e->section = Entry::FUNCTION_SEC;
  if (impure == "impure" || impure == "pure") e->exception = impure;
  // A subprogram declared inside a generic clause is recorded as a generic, whatever spec was
  // passed.
  if (s.parse_sec == 1) e->spec = VhdlDocGen::GENERIC;
  if (s.currP == (int)VhdlDocGen::PROCEDURE)
  {
    e->name = impure;
    e->exception = "";
  }
  else
  {
    e->name = fname;
  }
  if (spec == VhdlDocGen::PROCESS)
  {
    e->args = fname;
    e->name = impure;
    VhdlDocGen::deleteAllChars(e->args, ' ');
    if (!fname.isEmpty())
    {
      for (const QCString &n : splitNames(fname))
      {
        auto arg = std::make_unique<Argument>();
        arg->name = n;
        e->argList->append(std::move(arg));
      }
    }
    // A process returns before the lines are set, so its start and body lines are not touched
    // here.
    return;
  }
  e->startLine = e->bodyLine = g_cont.iLine;
}

// comp is kept in includeName, where computeVhdlComponentRelations() reads whether an entity, a
// component or a configuration was named.
void addCompInst(const char *n, const char *instName, const char *comp, int iLine)
{
  VhdlParserState &s = g_state;
  Entry *e = s.current;
  e->spec = VhdlDocGen::INSTANTIATION;
  e->section = Entry::VARIABLE_SEC;
  e->startLine = e->bodyLine = iLine;
  e->type = instName;
  e->exception = s.genLabels.lower();
  e->name = n;
  e->includeName = comp;
  // the path begins with "|" and the architecture's name; what follows are the enclosing
  // blocks and generate statements
  int p = s.genLabels.find('|', 1);
  // The search starts at 1 to pass the leading bar. "|rtl|gen1|blk" splits at 4 into read "|rtl"
  // and write "|gen1|blk"; with "|rtl" alone both fields are left as they were.
  if (p > 0)
  {
    e->write = s.genLabels.right(s.genLabels.length() - (uint)p);
    e->read = s.genLabels.left((uint)p);
  }
  if (!s.lastCompound)
  {
    newEntry();
    return;
  }
  // An instance inside an architecture does not enter the tree. A copy joins the run's list, with
  // the architecture's name in args as the key by which instances are later grouped, and the
  // original is freed.
  e->args = s.lastCompound->name;
  initEntry(e);
  g_instFiles.push_back(std::make_unique<Entry>(*e));
  delete s.current;
  s.current = new Entry;
  initEntry(s.current);
}

void addConfigureNode(const char *a, const char *b, bool, bool isLeaf, bool inlineConf)
{
  VhdlParserState &s = g_state;
  if (VhdlDocGen::getFlowMember()) return;
  QCString ent(a);
  QCString arch;
  VhdlDocGen::parseForConfig(ent, arch);
  if (b)
  {
    ent = b;
    VhdlDocGen::parseForBinding(ent, arch);
  }
  // The label path holds one label per enclosing block configuration: cut it back to this
  // item's depth, so that a block that follows a component configuration or a deeper block
  // at the same depth replaces the label before it instead of being lost.
  int labels = 0;
  // With levelCounter 1 and the path "|rtl|blk1" the second bar, at 4, is the cut, leaving "|rtl"
  // for the new label. A path with no more labels than the level is not cut.
  int cut = -1;
  for (uint i = 0; i < s.forL.length(); i++)
  {
    if (s.forL.at(i) != '|') continue;
    if (labels == s.levelCounter)
    {
      cut = (int)i;
      break;
    }
    labels++;
  }
  if (cut >= 0) s.forL = s.forL.left((uint)cut);
  // A leaf binds instances and opens no block, so it adds no label to the path.
  if (!isLeaf) pushLabel(s.forL, ent);
  // An inline item belongs to the architecture it stands in. For a configuration declaration
  // confName keeps the value set earlier.
  if (inlineConf) s.confName = s.lastCompound ? s.lastCompound->name : QCString("");
  auto node = std::make_unique<VhdlConfNode>(a, b, s.confName.lower().data(), s.forL.lower().data(),
                                             isLeaf);
  node->level = s.levelCounter;
  node->isInlineConf = inlineConf;
  g_configL.push_back(std::move(node));
}

// tempEntry must hold the subprogram or process whose body was read; without it, or outside flow
// mode, nothing happens and currP is kept.
void createFlow()
{
  VhdlParserState &s = g_state;
  const MemberDef *flow = VhdlDocGen::getFlowMember();
  if (!flow || !s.tempEntry) return;
  QCString text;
  QCString endText;
  if (s.currP == (int)VhdlDocGen::FUNCTION)
  {
    text = ":function( ";
    FlowChart::alignFuncProc(text, s.tempEntry->argList.get(), true);
    endText = "end function ";
  }
  else if (s.currP == (int)VhdlDocGen::PROCEDURE)
  {
    text = ":procedure (";
    FlowChart::alignFuncProc(text, s.tempEntry->argList.get(), false);
    endText = "end procedure";
  }
  else
  {
    text = ":process( " + s.tempEntry->args;
    endText = "end process ";
  }
  text += ")";
  // The name goes in front last: a process p with arguments "clk,rst" gives "p:process( clk,rst)".
  text.prepend(flow->name());
  FlowChart::addFlowChart(FlowChart::FLOW_START, text.data(), nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_END, endText.data(), nullptr);
  FlowChart::writeFlowChart();
  // With currP back at 0, isFuncProcProced() no longer reports an open body.
  s.currP = 0;
}

void pushLabel(QCString &label, const QCString &val)
{
  label += "|";
  label += val;
}

// Returns the shortened path, not the label removed: "|rtl|g" becomes and returns "|rtl". Without
// a bar the result is empty and q is unchanged.
QCString popLabel(QCString &q)
{
  int i = q.findRev('|');
  if (i < 0) return "";
  q = q.left((uint)i);
  return q;
}

int vhdlParse()
{
  int result = vhdlScanYYparse();
  // Flow mode passes the result on without a warning.
  if (VhdlDocGen::getFlowMember()) return result;
  if (result == 1)
  {
    warn(vhdlFileName().data(), vhdlLexerLine(),
         "VHDL parsing stops here; the rest of the file is not documented");
  }
  else if (result == 2)
  {
    warn(vhdlFileName().data(), vhdlLexerLine(),
         "VHDL constructs nested too deeply; the rest of the file is not documented");
  }
  return result;
}

void vhdlScanYYerror(const char *msg)
{
  // stack overflow is reported once by vhdlParse()
  if (msg && strcmp(msg, "memory exhausted") == 0) return;
  if (VhdlDocGen::getFlowMember()) return;
  QCString text = vhdlLastTokenText();
  // Long tokens, such as strings, are cut to 40 characters to keep the message short.
  if (text.length() > 40) text = text.left(40);
  warn(vhdlFileName().data(), vhdlLexerLine(), "VHDL syntax error near '%s'", text.data());
}
