/* The VHDL grammar. It follows the structure of a VHDL file far enough to create one entry per
   documented declaration and builds, for every construct, the text that becomes a member's
   type or argument string. Tokens come from vhdlscanner.l; the entries are made by the
   functions of vhdlparser.h. */

%define api.prefix {vhdlScanYY}
%define api.value.type {YYMM}

%code requires {
#include "vhdlparser.h"
// The value holds a string, so the stack is never moved by a byte copy: it stays at its
// 200 entries, and deeper nesting ends the parse.
typedef YYMM VHDLSCANYYSTYPE;
#define VHDLSCANYYSTYPE_IS_DECLARED 1
#define VHDLSCANYYSTYPE_IS_TRIVIAL 0
}

%code {
#include <algorithm>

#include "config.h"
#include "entry.h"
#include "vhdldocgen.h"

// Deep nesting ends the parse once the 200-entry stack is full.
#define YYMAXDEPTH 200
#define YYINITDEPTH 200
// the stack is never allocated, so there is never one to free
#define YYFREE(ptr) ((void)(ptr))

namespace
{
VhdlParserState &ps()
{
  return vhdlParserState();
}
/** The text of the interface list \a v. */
QCString listText(const YYMM &v)
{
  return v.list ? QCString(v.list->data()) : QCString();
}
const QCString &lastText()
{
  return getVhdlCont()->qstr;
}
bool showIncludes()
{
  return Config_getBool("SHOW_INCLUDE_FILES");
}
/** A design unit starts: whatever a broken construct before it left open is over. */
void beginUnit()
{
  VhdlParserState &s = ps();
  s.currP = 0;
  s.parse_sec = 0;
  s.param_sec = 0;
  s.outerP.clear();
  s.pendingLabel.resize(0);
}
/** After a unit's entry was to be recorded: the open unit is the entry that was attached, and
 *  none when nothing was (a flow chart records no entries). */
void unitRecorded()
{
  VhdlParserState &s = ps();
  if (!VhdlDocGen::getFlowMember()) return;
  s.lastEntity = nullptr;
  s.lastCompound = nullptr;
}
/** Records a library or use clause outside a context declaration. */
void addClause(const QCString &names, uint64_t kind, const char *type, int token, bool split)
{
  if (ps().parse_sec != 0 || !showIncludes()) return;
  int line = getParsedLine(token);
  if (!split)
  {
    addVhdlType(names, line, Entry::VARIABLE_SEC, kind, names.data(), type, Public);
    return;
  }
  const char *p = names.data();
  if (p == nullptr) return;
  const char *start = p;
  for (;; p++)
  {
    if (*p == ',' || *p == 0)
    {
      if (p > start)
      {
        QCString n(start, (uint)(p - start));
        addVhdlType(n, line, Entry::VARIABLE_SEC, kind, n.data(), type, Public);
      }
      if (*p == 0) break;
      start = p + 1;
    }
  }
}
/** A declaration of the working entry's kind. */
void addDecl(const QCString &names, int token, uint64_t kind, const char *args,
             const QCString &type)
{
  addVhdlType(names, getParsedLine(token), Entry::VARIABLE_SEC, kind, args, type.data(), Public);
}
/** \a s with every white-space character written as "%". */
QCString percentSpaces(const QCString &s)
{
  QCString r = s;
  for (uint i = 0; i < r.length(); i++)
  {
    char c = r.at(i);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') r.at(i) = '%';
  }
  return r;
}
/** A declaration's subtype and, after a blank, its default part when it has one. */
QCString withDefault(const QCString &subtype, const QCString &def)
{
  return def.isEmpty() ? subtype : subtype + " " + def;
}
QCString spaced(const QCString &a, const char *op, const QCString &b)
{
  return a + op + b;
}
bool subprogRecorded();
const char *orNull(const QCString &s)
{
  return s.isEmpty() ? nullptr : s.data();
}
bool inBody(int p)
{
  return p == (int)VhdlDocGen::FUNCTION || p == (int)VhdlDocGen::PROCEDURE ||
         p == (int)VhdlDocGen::PROCESS;
}
/** The label of the concurrent statement being read; a construct that uses it takes it, so
 *  that the statements inside it do not see it. */
QCString takeLabel()
{
  QCString l = ps().pendingLabel;
  ps().pendingLabel.resize(0);
  return l;
}
/** One object of an interface list: a port or generic of an entity, a parameter of a
 *  subprogram, nothing in a component. */
void ifaceObject(const QCString &cls, const QCString &names, const QCString &mode,
                 const QCString &subtype, const QCString &bus, const QCString &def)
{
  VhdlParserState &s = ps();
  if (s.currP == (int)VhdlDocGen::COMPONENT) return;
  if (s.currP == (int)VhdlDocGen::FUNCTION || s.currP == (int)VhdlDocGen::PROCEDURE)
  {
    if (!subprogRecorded()) return;
    QCString d = def.isEmpty() ? def : " " + def;
    addProto(orNull(cls), names.data(), orNull(mode), subtype.data(), orNull(bus), orNull(d));
    return;
  }
  // a port list of a block declares nothing that is documented
  if (s.currP == 0 && s.parse_sec == 0) return;
  if (s.currP == (int)VhdlDocGen::GENERIC || s.parse_sec == 0)
  {
    QCString args = withDefault(subtype + bus, def);
    addVhdlType(names, getVhdlCont()->iLine, Entry::VARIABLE_SEC, (uint64_t)s.currP, args.data(),
                mode.data(), Public);
  }
}
/** Whether a generic element other than an object is recorded: only in the generic list of
 *  an entity or a package. */
bool recordsGenericElement()
{
  int p = ps().currP;
  return ps().parse_sec == 1 && p != (int)VhdlDocGen::COMPONENT &&
         p != (int)VhdlDocGen::FUNCTION && p != (int)VhdlDocGen::PROCEDURE;
}
/** A protected type's declarations begin: the documentation written before the type waits
 *  for its entry, so that its first member does not take it. */
void protectedTypeStart()
{
  VhdlParserState &s = ps();
  Entry *e = getCurrentVhdlEntry();
  Entry docs;
  docs.brief = e->brief;
  docs.briefLine = e->briefLine;
  docs.briefFile = e->briefFile;
  docs.doc = e->doc;
  docs.docLine = e->docLine;
  docs.docFile = e->docFile;
  s.protectedTypeDocs.push_back(docs);
  e->brief.resize(0);
  e->briefFile.resize(0);
  e->doc.resize(0);
  e->docFile.resize(0);
}
/** The protected type ends; its entry is made next, with the documentation kept for it. */
void protectedTypeEnd()
{
  VhdlParserState &s = ps();
  if (s.protectedTypeDocs.empty()) return;
  const Entry &docs = s.protectedTypeDocs.back();
  Entry *e = getCurrentVhdlEntry();
  if (!docs.brief.isEmpty())
  {
    e->brief = docs.brief + e->brief;
    e->briefLine = docs.briefLine;
    e->briefFile = docs.briefFile;
  }
  if (!docs.doc.isEmpty())
  {
    e->doc = docs.doc + e->doc;
    e->docLine = docs.docLine;
    e->docFile = docs.docFile;
  }
  s.protectedTypeDocs.pop_back();
}
/** An interface subprogram starts; its parameters go to the working entry. The result is the
 *  value of currP before it, which its end puts back. */
int ifaceSubprogBegin(uint64_t kind, const QCString &purity, const QCString &name)
{
  VhdlParserState &s = ps();
  int old = s.currP;
  if (!recordsGenericElement())
  {
    // its parameters are nobody's
    s.currP = 0;
    return old;
  }
  s.currP = (int)kind;
  createFunction(kind == VhdlDocGen::PROCEDURE ? name : purity, kind, name);
  return old;
}
void ifaceSubprogEnd(int old, const QCString &name, const QCString &text)
{
  VhdlParserState &s = ps();
  s.currP = old;
  if (!recordsGenericElement()) return;
  int line = std::max(getParsedLine(t_FUNCTION), getParsedLine(t_PROCEDURE));
  // a generic subprogram is shown by its signature as written, not by its parameter names
  Entry *e = getCurrentVhdlEntry();
  e->args.resize(0);
  e->argList->clear();
  e->exception.resize(0);
  addVhdlType(name, line, Entry::VARIABLE_SEC, VhdlDocGen::GENERIC, text.data(), nullptr, Public);
}
/** A subprogram header starts: a subprogram declared inside another subprogram or a
 *  process makes no entry. */
bool subprogBegin(uint64_t kind)
{
  VhdlParserState &s = ps();
  bool nested = inBody(s.currP);
  s.outerP.push_back(s.currP);
  s.currP = (int)kind;
  return !nested;
}
bool subprogRecorded()
{
  VhdlParserState &s = ps();
  return s.outerP.empty() || !inBody(s.outerP.back());
}
/** A subprogram is declared or its body begins: its entry is attached (no entries in flow
 *  mode). An instantiation "is new" makes an entry of its own instead. */
void subprogAttach()
{
  if (!subprogRecorded()) return;
  if (!VhdlDocGen::getFlowMember()) newEntry();
}
/** A subprogram declaration or body ends: what enclosed it is being read again. */
void subprogEnd()
{
  VhdlParserState &s = ps();
  if (s.outerP.empty())
  {
    s.currP = 0;
    return;
  }
  s.currP = s.outerP.back();
  s.outerP.pop_back();
}
/** The flow-chart nodes after a body's declarative part. */
void flowBegin(const QCString &decls)
{
  if (!decls.isEmpty()) FlowChart::addFlowChart(FlowChart::FLOW_VARIABLE, decls.data(), nullptr, nullptr);
  FlowChart::addFlowChart(FlowChart::FLOW_BEGIN, "BEGIN", nullptr, nullptr);
}
void flowText(int kind, const QCString &text, const char *exp = nullptr, const char *label = nullptr)
{
  FlowChart::addFlowChart(kind, text.data(), exp, label);
}
/** A process ends: it becomes an entry named by its label, or numbered. */
void processEnd(const QCString &label, const QCString &sens)
{
  VhdlParserState &s = ps();
  s.tempEntry = s.current;
  s.currP = 0;
  createFunction(s.currName, VhdlDocGen::PROCESS, sens);
  createFlow();
  s.currName.resize(0);
  bool flow = VhdlDocGen::getFlowMember() != nullptr;
  Entry *e = s.current;
  if (!label.isEmpty())
    e->name = label;
  else if (!flow)
    e->name = VhdlDocGen::getProcessNumber();
  e->endBodyLine = getVhdlCont()->yyLineNr;
  s.tempEntry = e;
  if (!flow) newEntry();
  if (!label.isEmpty()) s.currName = label;
}
/** A component instantiation: recorded in the run's instance list. */
void compInst(const QCString &unit, const char *how)
{
  VhdlParserState &s = ps();
  addCompInst(s.pendingLabel.lower().data(), unit.lower().data(), how, s.yyLineNr);
}
// the entity aspect of the last binding indication, without its maps
QCString g_aspect;
} // namespace
}

%token t_ABSTRLIST t_CHARLIST t_DIGIT t_STRING t_LETTER t_ACCESS t_AFTER t_ALIAS t_ALL t_AND
%token t_ARCHITECTURE t_ARRAY t_ASSERT t_ATTRIBUTE t_BEGIN t_BLOCK t_BODY t_BUFFER t_BUS t_CASE
%token t_COMPONENT t_CONFIGURATION t_CONSTANT t_DISCONNECT t_DOWNTO t_ELSE t_ELSIF t_END
%token t_ENTITY t_EXIT t_FILE t_FOR t_FUNCTION t_GENERATE t_GENERIC t_GUARDED t_IF t_IN t_INOUT
%token t_IS t_LABEL t_LIBRARY t_LINKAGE t_LOOP t_MAP t_NAND t_NEW t_NEXT t_NOR t_NULL t_OF t_ON
%token t_OPEN t_OR t_OTHERS t_OUT t_PACKAGE t_PORT t_PROCEDURE t_PROCESS t_RANGE t_RECORD
%token t_REGISTER t_REPORT t_RETURN t_SELECT t_SEVERITY t_SIGNAL t_SUBTYPE t_THEN t_TO
%token t_TRANSPORT t_TYPE t_UNITS t_UNTIL t_USE t_VARIABLE t_WAIT t_WHEN t_WHILE t_WITH t_XOR
%token t_IMPURE t_PURE t_GROUP t_POSTPONED t_SHARED t_XNOR t_SLL t_SRA t_SLA t_SRL t_ROR t_ROL
%token t_UNAFFECTED t_ASSUME_GUARANTEE t_ASSUME t_CONTEXT t_COVER t_DEFAULT t_FAIRNESS t_FORCE
%token t_INERTIAL t_LITERAL t_PARAMETER t_PROTECTED t_PROPERTY t_REJECT t_RELEASE t_RESTRICT
%token t_RESTRICT_GUARANTEE t_SEQUENCE t_STRONG t_VMODE t_VPROP t_VUNIT t_SLSL t_SRSR t_QQ
%token t_QGT t_QLT t_QG t_QL t_QEQU t_QNEQU t_GESym t_GTSym t_LESym t_LTSym t_NESym t_EQSym
%token t_Ampersand t_Minus t_Plus MED_PRECEDENCE t_REM t_MOD t_Slash t_Star MAX_PRECEDENCE
%token t_NOT t_ABS t_DoubleStar t_Apostrophe t_LeftParen t_RightParen t_Comma t_VarAsgn
%token t_Colon t_Semicolon t_Arrow t_Box t_Bar t_Dot t_Q t_At t_Neg t_LEFTBR t_RIGHTBR t_ToolDir

%left t_AND t_OR t_NAND t_NOR t_XOR t_XNOR
%nonassoc t_EQSym t_NESym t_LTSym t_LESym t_GTSym t_GESym t_QEQU t_QNEQU t_QLT t_QGT t_QL t_QG
%left t_SLL t_SRL t_SLA t_SRA t_ROL t_ROR
%left t_Plus t_Minus t_Ampersand MED_PRECEDENCE
%left t_Star t_Slash t_MOD t_REM
%right t_DoubleStar t_ABS t_NOT t_QQ MAX_PRECEDENCE

/* A "for ... use" binding clause among the declarations of a package or a protected type may
   be followed by "end for": after its ";", "end" is read as the start of that "end for". */
%expect 1


%%

start: design_file
;

/* A normal file is a list of design units; a flow chart reads one process or one subprogram
   body. */
design_file: design_items
           | procs_stat
           | subprog_body
;

design_items: %empty
            | design_items design_item
;

design_item: context_item
           | lib_unit
           | t_ToolDir
;

lib_unit: entity_decl
        | arch_body
        | package_decl
        | package_body
        | config_decl
        | context_decl
        | package_inst
;

/* ---- tokens with text ------------------------------------------------------------------ */

t_Identifier: t_LETTER { $$.qstr = lastText(); }
            | later_word { $$.qstr = lastText(); getVhdlCont()->iLine = getVhdlCont()->yyLineNr; }
;
/* words reserved only by PSL and the 2008 revision: VHDL-93 sources use them as names */
later_word: t_SEQUENCE | t_PROPERTY | t_VUNIT | t_VMODE | t_VPROP | t_ASSUME | t_ASSUME_GUARANTEE
          | t_COVER | t_FAIRNESS | t_RESTRICT | t_RESTRICT_GUARANTEE | t_STRONG | t_DEFAULT
          | t_PARAMETER
;
t_BitStringLit: t_DIGIT { $$.qstr = lastText(); }
;
t_StringLit: t_STRING { $$.qstr = lastText(); }
;
t_AbstractLit: t_ABSTRLIST { $$.qstr = lastText(); }
;
t_CharacterLit: t_CHARLIST { $$.qstr = lastText(); }
;

opt_id: %empty { $$.qstr = ""; }
      | t_Identifier
;

id_list: t_Identifier
       | id_list t_Comma t_Identifier { $$.qstr = $1.qstr + "," + $3.qstr; }
;

/* ---- context items ---------------------------------------------------------------------- */

context_item: library_clause
            | use_clause
            | context_ref
;

library_clause: t_LIBRARY id_list t_Semicolon
                {
                  $$.qstr = "library " + $2.qstr;
                  addClause($2.qstr, VhdlDocGen::LIBRARY, "_library_", t_LIBRARY, false);
                }
;

use_clause: t_USE sel_name_list t_Semicolon
            {
              $$.qstr = "use " + $2.qstr;
              addClause($2.qstr, VhdlDocGen::USE, "_use_", t_USE, true);
            }
;

context_ref: t_CONTEXT sel_name_list t_Semicolon { $$.qstr = "context " + $2.qstr; }
;

sel_name_list: sel_name
             | sel_name_list t_Comma sel_name { $$.qstr = $1.qstr + "," + $3.qstr; }
;

sel_name: t_Identifier
        | sel_name t_Dot t_Identifier { $$.qstr = $1.qstr + "." + $3.qstr; }
        | sel_name t_Dot t_ALL { $$.qstr = $1.qstr + ".all"; }
;

/* ---- context declarations ----------------------------------------------------------------- */

/* The entry takes the line of the last library clause inside, else that of the keyword context. */
context_decl: context_start context_items t_END context_end_tail t_Semicolon
              {
                ps().parse_sec = 0;
                addVhdlType($1.qstr, std::max($1.itype, getParsedLine(t_LIBRARY)),
                            Entry::VARIABLE_SEC, VhdlDocGen::LIBRARY, "context", $2.qstr.data(),
                            Public);
              }
            | context_start t_END context_end_tail t_Semicolon
              {
                ps().parse_sec = 0;
                addVhdlType($1.qstr, $1.itype, Entry::VARIABLE_SEC, VhdlDocGen::LIBRARY, "context",
                            nullptr, Public);
              }
;

context_start: t_CONTEXT t_Identifier t_IS
               {
                 $$.qstr = $2.qstr;
                 $$.itype = getParsedLine(t_CONTEXT);
                 beginUnit();
                 ps().parse_sec = 3;
               }
;

context_items: context_item { $$.qstr = $1.qstr + "#"; }
             | context_items context_item { $$.qstr = $1.qstr + " " + $2.qstr + "#"; }
;

context_end_tail: opt_id
                | t_CONTEXT opt_id
;

/* ---- entities ----------------------------------------------------------------------------- */

entity_decl: entity_start entity_header decl_items_opt entity_stmts entity_end
           | entity_start error t_END entity_end_tail t_Semicolon { ps().lastEntity = nullptr; ps().lastCompound = nullptr; ps().genLabels.resize(0); }
;

entity_start: t_ENTITY t_Identifier t_IS
              {
                $$.qstr = $2.qstr;
                beginUnit();
                ps().lastEntity = getCurrentVhdlEntry();
                ps().lastCompound = nullptr;
                addVhdlType($2.qstr, getParsedLine(t_ENTITY), Entry::CLASS_SEC, VhdlDocGen::ENTITY,
                            nullptr, nullptr, Public);
                unitRecorded();
              }
;

entity_header: entity_generics entity_ports
;

entity_generics: %empty
               | entity_generic_kw t_LeftParen iface_list t_RightParen t_Semicolon
                 { ps().currP = 0; ps().parse_sec = 0; }
               | entity_generic_kw error t_Semicolon { ps().currP = 0; ps().parse_sec = 0; }
;

entity_generic_kw: t_GENERIC { ps().currP = (int)VhdlDocGen::GENERIC; ps().parse_sec = 1; }
;

entity_ports: %empty
            | entity_port_kw t_LeftParen iface_list t_RightParen t_Semicolon { ps().currP = 0; }
            | entity_port_kw error t_Semicolon { ps().currP = 0; }
;

entity_port_kw: t_PORT { ps().currP = (int)VhdlDocGen::PORT; }
;

entity_stmts: %empty
            | t_BEGIN conc_stmts_opt
;

entity_end: t_END entity_end_tail t_Semicolon
            {
              ps().lastEntity = nullptr;
              ps().lastCompound = nullptr;
              ps().genLabels.resize(0);
            }
;

entity_end_tail: opt_id
               | t_ENTITY opt_id
;

/* ---- architectures ------------------------------------------------------------------------ */

arch_body: arch_start decl_items_opt t_BEGIN conc_stmts_opt t_END arch_end_tail t_Semicolon
           { ps().lastCompound = nullptr; ps().genLabels.resize(0); }
         | arch_start error t_END arch_end_tail t_Semicolon
           { ps().lastCompound = nullptr; ps().genLabels.resize(0); }
;

arch_start: t_ARCHITECTURE t_Identifier t_OF t_Identifier t_IS
            {
              $$.qstr = $4.qstr + "::" + $2.qstr;
              beginUnit();
              ps().genLabels.resize(0);
              ps().forL.resize(0);
              pushLabel(ps().genLabels, $2.qstr);
              ps().lastCompound = getCurrentVhdlEntry();
              addVhdlType($$.qstr, getParsedLine(t_ARCHITECTURE), Entry::CLASS_SEC,
                          VhdlDocGen::ARCHITECTURE, nullptr, nullptr, Private);
              unitRecorded();
            }
;

arch_end_tail: opt_id
             | t_ARCHITECTURE opt_id
;

/* ---- packages ----------------------------------------------------------------------------- */

package_decl: package_start package_header decl_items_opt t_END package_end_tail t_Semicolon
              { ps().lastCompound = nullptr; }
            | package_start error t_END package_end_tail t_Semicolon
              { ps().lastCompound = nullptr; }
;

package_start: t_PACKAGE t_Identifier t_IS
               {
                 $$.qstr = $2.qstr;
                 VhdlParserState &s = ps();
                 beginUnit();
                 s.lastCompound = getCurrentVhdlEntry();
                 int line = getVhdlCont()->iLine;
                 if (!VhdlDocGen::getFlowMember()) // a flow chart records no entries
                 {
                   Entry *ns = new Entry(*s.current);
                   ns->section = Entry::NAMESPACE_SEC;
                   ns->spec = VhdlDocGen::PACKAGE;
                   ns->name = $2.qstr;
                   ns->startLine = ns->bodyLine = line;
                   ns->protection = Package;
                   attachVhdlEntry(s.current_root, ns);
                 }
                 addVhdlType($2.qstr, line, Entry::CLASS_SEC, VhdlDocGen::PACKAGE, nullptr,
                             nullptr, Package);
                 unitRecorded();
               }
;

package_header: %empty
              | package_generics
              | package_generics gen_map t_Semicolon
;

/* a generic package's generics are documented with it, as an entity's are */
package_generics: package_generic_kw t_LeftParen iface_list t_RightParen t_Semicolon
                  { ps().currP = 0; ps().parse_sec = 0; }
                | package_generic_kw error t_Semicolon { ps().currP = 0; ps().parse_sec = 0; }
;

package_generic_kw: t_GENERIC { ps().currP = (int)VhdlDocGen::GENERIC; ps().parse_sec = 1; }
;

package_end_tail: opt_id
                | t_PACKAGE opt_id
;

package_body: package_body_start decl_items_opt t_END package_body_end_tail t_Semicolon
              { ps().lastCompound = nullptr; }
            | package_body_start error t_END package_body_end_tail t_Semicolon
              { ps().lastCompound = nullptr; }
;

package_body_start: t_PACKAGE t_BODY t_Identifier t_IS
                    {
                      $$.qstr = "_" + $3.qstr;
                      beginUnit();
                      ps().lastCompound = getCurrentVhdlEntry();
                      addVhdlType($$.qstr, getParsedLine(t_PACKAGE), Entry::CLASS_SEC,
                                  VhdlDocGen::PACKAGE_BODY, nullptr, nullptr, Protected);
                      unitRecorded();
                    }
;

package_body_end_tail: opt_id
                     | t_PACKAGE t_BODY opt_id
;

/* "package p is new unit ..." at the top and among declarations */
package_inst: t_PACKAGE t_Identifier t_IS t_NEW name gen_map_opt t_Semicolon
              {
                QCString t = " is new " + $5.qstr;
                if (!$6.qstr.isEmpty()) t += " " + $6.qstr;
                addVhdlType($2.qstr, getParsedLine(t_PACKAGE), Entry::VARIABLE_SEC,
                            VhdlDocGen::INSTANTIATION, "package", t.data(), Public);
              }
            | t_PACKAGE t_Identifier t_IS t_NEW error t_Semicolon
;

/* ---- configurations ----------------------------------------------------------------------- */

config_decl: config_start config_decls_opt block_config t_END config_end_tail t_Semicolon
             { ps().confName.resize(0); ps().genLabels.resize(0); }
           | config_start error t_END config_end_tail t_Semicolon
             { ps().confName.resize(0); ps().genLabels.resize(0); }
;

config_start: t_CONFIGURATION t_Identifier t_OF t_Identifier t_IS
              {
                beginUnit();
                ps().forL.resize(0);
                ps().confName = $4.qstr + "::" + $2.qstr;
                addVhdlType($2.qstr, getParsedLine(t_CONFIGURATION), Entry::VARIABLE_SEC,
                            VhdlDocGen::CONFIGURATION, "configuration", $4.qstr.data(), Public);
              }
;

config_end_tail: opt_id
               | t_CONFIGURATION opt_id
;

config_decls_opt: %empty
                | config_decls_opt config_decl_item
;

config_decl_item: use_clause
                | attribute_spec
                | group_decl
;

block_config: t_FOR name
              {
                addConfigureNode($2.qstr.data(), nullptr, false, false, false);
                ps().levelCounter++;
              }
              use_clauses_opt config_items_opt { ps().levelCounter--; } t_END t_FOR t_Semicolon
              { $$.qstr = "for " + $2.qstr; }
            | t_FOR error t_END t_FOR t_Semicolon
;

use_clauses_opt: %empty
               | use_clauses_opt use_clause
;

config_items_opt: %empty
                | config_items_opt config_item
;

config_item: block_config
           | comp_config
;

comp_config: t_FOR comp_spec binding_opt
             {
               if (!$3.qstr.isEmpty() && !g_aspect.isEmpty())
                 addConfigureNode(ps().compSpec.data(), g_aspect.data(), false, true, false);
             }
             block_config_opt t_END t_FOR t_Semicolon
;

block_config_opt: %empty
                | block_config
;

comp_spec: inst_list t_Colon name
           {
             $$.qstr = $1.qstr + ":" + $3.qstr;
             ps().compSpec = $$.qstr;
           }
;

inst_list: id_list
         | t_ALL { $$.qstr = "all"; }
         | t_OTHERS { $$.qstr = "others"; }
;

binding_opt: %empty { $$.qstr = ""; }
           | binding_ind t_Semicolon
;

binding_ind: t_USE entity_aspect gen_map_opt port_map_opt
             {
               g_aspect = $2.qstr;
               $$.qstr = "use " + $2.qstr;
               if (!$3.qstr.isEmpty()) $$.qstr += " " + $3.qstr;
               if (!$4.qstr.isEmpty()) $$.qstr += " " + $4.qstr;
             }
           | gen_map port_map_opt { g_aspect.resize(0); $$.qstr = $1.qstr + " " + $2.qstr; }
           | port_map { g_aspect.resize(0); }
;

entity_aspect: t_ENTITY name { $$.qstr = "entity " + $2.qstr; }
             | t_CONFIGURATION name { $$.qstr = "configuration " + $2.qstr; }
             | t_OPEN { $$.qstr = "open"; }
             | t_VUNIT id_list { $$.qstr = "vunit " + $2.qstr; }
;

/* ---- declarations ------------------------------------------------------------------------- */

decl_items_opt: %empty { $$.qstr = ""; }
              | decl_items_opt decl_item { $$.qstr = $1.qstr; }
;

/* a generate body's declarations; its first item tells them from its statements */
decl_items1: decl_item_1
           | decl_items1 decl_item
;

decl_item: decl_item_1
         | t_ToolDir
;

decl_item_1: subprog_decl
         | subprog_body
         | subprog_inst
         | package_inst
         | type_decl
         | subtype_decl
         | constant_decl
         | signal_decl
         | variable_decl
         | file_decl
         | alias_decl
         | component_decl
         | attribute_decl
         | attribute_spec
         | config_spec
         | disconnect_spec
         | use_clause
         | group_template
         | group_decl
;

type_decl: t_TYPE t_Identifier t_IS type_def t_Semicolon
           { addDecl($2.qstr, t_TYPE, VhdlDocGen::TYPE, nullptr, " is " + $4.qstr); }
         | t_TYPE t_Identifier t_Semicolon
         | t_TYPE error t_Semicolon
;

type_def: enum_def
        | range_constraint
        | physical_def
        | array_def
        | record_def
        | access_def
        | file_type_def
        | protected_def
        | protected_body
;

enum_def: t_LeftParen enum_list t_RightParen { $$.qstr = "(" + $2.qstr + ")"; }
;

enum_list: enum_lit
         | enum_list t_Comma enum_lit { $$.qstr = $1.qstr + "," + $3.qstr; }
;

enum_lit: t_Identifier
        | t_CharacterLit
;

range_constraint: t_RANGE range_spec { $$.qstr = "range " + $2.qstr; }
;

physical_def: range_constraint t_UNITS t_Identifier t_Semicolon secondary_units_opt t_END t_UNITS
              opt_id
              {
                $$.qstr = $1.qstr + " units";
                QCString args = "units" + $3.qstr + "#";
                if (!$5.qstr.isEmpty()) args += " " + $5.qstr;
                getCurrentVhdlEntry()->args = percentSpaces(args);
              }
;

secondary_units_opt: %empty { $$.qstr = ""; }
                   | secondary_units
;

secondary_units: secondary_unit
               | secondary_units secondary_unit { $$.qstr = $1.qstr + " " + $2.qstr; }
;

secondary_unit: t_Identifier t_EQSym physical_lit t_Semicolon
                { $$.qstr = $1.qstr + "=" + $3.qstr + "#"; }
;

physical_lit: t_AbstractLit t_Identifier { $$.qstr = $1.qstr + " " + $2.qstr; }
            | t_Identifier
;

array_def: t_ARRAY t_LeftParen assoc_list t_RightParen t_OF subtype_ind
           { $$.qstr = "array (" + $3.qstr + ") of " + $6.qstr; }
;

record_def: t_RECORD element_decls t_END t_RECORD opt_id
            {
              $$.qstr = "record";
              getCurrentVhdlEntry()->args = percentSpaces("record" + $2.qstr);
            }
;

element_decls: element_decl
             | element_decls element_decl { $$.qstr = $1.qstr + " " + $2.qstr; }
;

element_decl: id_list t_Colon subtype_ind t_Semicolon { $$.qstr = $1.qstr + ":" + $3.qstr + "#"; }
;

access_def: t_ACCESS subtype_ind { $$.qstr = "access " + $2.qstr; }
;

file_type_def: t_FILE t_OF name { $$.qstr = "file of " + $3.qstr; }
;

protected_def: t_PROTECTED protected_open decl_items_opt t_END t_PROTECTED opt_id
               { protectedTypeEnd(); $$.qstr = "protected"; }
             | t_PROTECTED protected_open error t_END t_PROTECTED opt_id
               { protectedTypeEnd(); $$.qstr = "protected"; }
;

protected_open: %empty { protectedTypeStart(); }
;

protected_body: t_PROTECTED t_BODY decl_items_opt t_END t_PROTECTED t_BODY opt_id
                { $$.qstr = "protected body"; }
              | t_PROTECTED t_BODY error t_END t_PROTECTED t_BODY opt_id
                { $$.qstr = "protected body"; }
;

subtype_decl: t_SUBTYPE t_Identifier t_IS subtype_ind t_Semicolon
              { addDecl($2.qstr, t_SUBTYPE, VhdlDocGen::SUBTYPE, nullptr, $4.qstr); }
            | t_SUBTYPE error t_Semicolon
;

subtype_ind: name
           | name name { $$.qstr = $1.qstr + " " + $2.qstr; }
           | name range_constraint { $$.qstr = $1.qstr + " " + $2.qstr; }
           | name name range_constraint { $$.qstr = $1.qstr + " " + $2.qstr + " " + $3.qstr; }
           | t_LeftParen assoc_list t_RightParen name
             { $$.qstr = "(" + $2.qstr + ") " + $4.qstr; }
;

default_opt: %empty { $$.qstr = ""; }
           | t_VarAsgn expr { $$.qstr = ":= " + $2.qstr; }
;

constant_decl: t_CONSTANT id_list t_Colon subtype_ind default_opt t_Semicolon
               { addDecl($2.qstr, t_CONSTANT, VhdlDocGen::CONSTANT, nullptr, withDefault($4.qstr, $5.qstr)); }
             | t_CONSTANT error t_Semicolon
;

signal_decl: t_SIGNAL id_list t_Colon subtype_ind signal_kind_opt default_opt t_Semicolon
             { addDecl($2.qstr, t_SIGNAL, VhdlDocGen::SIGNAL, nullptr, withDefault($4.qstr, $6.qstr)); }
           | t_SIGNAL error t_Semicolon
;

signal_kind_opt: %empty { $$.qstr = ""; }
               | t_BUS { $$.qstr = "bus"; }
               | t_REGISTER { $$.qstr = "register"; }
;

variable_decl: t_SHARED t_VARIABLE id_list t_Colon subtype_ind default_opt t_Semicolon
               {
                 addDecl($3.qstr, t_VARIABLE, VhdlDocGen::SHARED_VARIABLE, nullptr,
                         withDefault($5.qstr, $6.qstr));
               }
             | t_VARIABLE id_list t_Colon subtype_ind default_opt t_Semicolon
               {
                 // a flow chart shows the variables of its own body, not of one nested in it
                 if (subprogRecorded())
                   flowText(FlowChart::FLOW_VARIABLE,
                            "variable " + $2.qstr + " : " + withDefault($4.qstr, $5.qstr) + ";");
               }
             | t_SHARED error t_Semicolon
             | t_VARIABLE error t_Semicolon
;

file_decl: t_FILE id_list t_Colon subtype_ind t_Semicolon
           { addDecl($2.qstr, t_FILE, VhdlDocGen::FILE_OBJECT, nullptr, $4.qstr); }
         | t_FILE id_list t_Colon subtype_ind t_IS mode_opt expr t_Semicolon
           { addDecl($2.qstr, t_FILE, VhdlDocGen::FILE_OBJECT, nullptr, $4.qstr); }
         | t_FILE id_list t_Colon subtype_ind t_OPEN expr t_IS expr t_Semicolon
           {
             addDecl($2.qstr, t_FILE, VhdlDocGen::FILE_OBJECT, nullptr,
                     $4.qstr + " open " + $6.qstr + " is " + $8.qstr);
           }
         | t_FILE error t_Semicolon
;

alias_decl: t_ALIAS alias_name alias_subtype_opt t_IS name signature_opt t_Semicolon
            {
              addDecl($2.qstr, t_ALIAS, VhdlDocGen::ALIAS, nullptr,
                      $3.qstr + " is " + $5.qstr + $6.qstr);
            }
          | t_ALIAS alias_name alias_subtype_opt t_IS error t_Semicolon
;

alias_name: t_Identifier
          | t_CharacterLit
          | t_StringLit
;

alias_subtype_opt: %empty { $$.qstr = ""; }
                 | t_Colon subtype_ind { $$.qstr = ": " + $2.qstr; }
;

signature_opt: %empty { $$.qstr = ""; }
             | signature
;

signature: t_LEFTBR sig_types_opt sig_return_opt t_RIGHTBR
           { $$.qstr = "[" + $2.qstr + $3.qstr + "]"; }
;

sig_types_opt: %empty { $$.qstr = ""; }
             | sig_types
;

sig_types: name
         | sig_types t_Comma name { $$.qstr = $1.qstr + "," + $3.qstr; }
;

sig_return_opt: %empty { $$.qstr = ""; }
              | t_RETURN name { $$.qstr = " return " + $2.qstr; }
;

component_decl: component_head generic_clause_opt port_clause_opt t_END t_COMPONENT opt_id t_Semicolon
                {
                  ps().currP = 0;
                  addDecl($1.qstr, t_COMPONENT, VhdlDocGen::COMPONENT, nullptr, QCString());
                }
              | component_head error t_END t_COMPONENT opt_id t_Semicolon { ps().currP = 0; }
;

component_head: t_COMPONENT t_Identifier { ps().currP = (int)VhdlDocGen::COMPONENT; } is_opt
                { $$.qstr = $2.qstr; }
;

is_opt: %empty
      | t_IS
;

attribute_decl: t_ATTRIBUTE t_Identifier t_Colon name t_Semicolon
                { addDecl($2.qstr, t_ATTRIBUTE, VhdlDocGen::ATTRIBUTE, nullptr, $4.qstr); }
              | t_ATTRIBUTE error t_Semicolon
;

attribute_spec: t_ATTRIBUTE t_Identifier t_OF entity_spec t_IS expr t_Semicolon
                {
                  addDecl($2.qstr, t_ATTRIBUTE, VhdlDocGen::ATTRIBUTE, nullptr,
                          $4.qstr + " is " + $6.qstr);
                }
;

entity_spec: entity_names t_Colon entity_class { $$.qstr = $1.qstr + ":" + $3.qstr; }
;

entity_names: entity_name_list
            | t_OTHERS { $$.qstr = "others"; }
            | t_ALL { $$.qstr = "all"; }
;

entity_name_list: entity_designator
                | entity_name_list t_Comma entity_designator { $$.qstr = $1.qstr + "," + $3.qstr; }
;

entity_designator: t_Identifier signature_opt { $$.qstr = $1.qstr + $2.qstr; }
                 | t_StringLit signature_opt { $$.qstr = $1.qstr + $2.qstr; }
                 | t_CharacterLit
;

entity_class: t_ENTITY { $$.qstr = "entity"; }
            | t_ARCHITECTURE { $$.qstr = "architecture"; }
            | t_PACKAGE { $$.qstr = "package"; }
            | t_CONFIGURATION { $$.qstr = "configuration"; }
            | t_COMPONENT { $$.qstr = "component"; }
            | t_LABEL { $$.qstr = "label"; }
            | t_TYPE { $$.qstr = "type"; }
            | t_SUBTYPE { $$.qstr = "subtype"; }
            | t_PROCEDURE { $$.qstr = "procedure"; }
            | t_FUNCTION { $$.qstr = "function"; }
            | t_SIGNAL { $$.qstr = "signal"; }
            | t_VARIABLE { $$.qstr = "variable"; }
            | t_CONSTANT { $$.qstr = "constant"; }
            | t_GROUP { $$.qstr = "group"; }
            | t_FILE { $$.qstr = "file"; }
            | t_UNITS { $$.qstr = "units"; }
            | t_LITERAL { $$.qstr = "literal"; }
            | t_SEQUENCE { $$.qstr = "sequence"; }
            | t_PROPERTY { $$.qstr = "property"; }
            | t_CONTEXT { $$.qstr = "context"; }
;

group_template: t_GROUP t_Identifier t_IS t_LeftParen group_classes t_RightParen t_Semicolon
                { addDecl($2.qstr, t_GROUP, VhdlDocGen::GROUP, $5.qstr.data(), QCString()); }
              | t_GROUP t_Identifier t_IS error t_Semicolon
;

group_classes: group_class
             | group_classes t_Comma group_class { $$.qstr = $1.qstr + "," + $3.qstr; }
;

group_class: entity_class
           | entity_class t_Box { $$.qstr = $1.qstr + " <>"; }
;

group_decl: t_GROUP t_Identifier t_Colon t_Identifier t_LeftParen group_members t_RightParen
            t_Semicolon
            {
              QCString args = "(" + $6.qstr + ")";
              addDecl($2.qstr, t_GROUP, VhdlDocGen::GROUP, args.data(), QCString());
            }
;

group_members: group_member
             | group_members t_Comma group_member { $$.qstr = $1.qstr + "," + $3.qstr; }
;

group_member: name
            | t_CharacterLit
;

config_spec: config_spec_head
           | config_spec_head t_END t_FOR t_Semicolon
;

config_spec_head: t_FOR comp_spec binding_ind t_Semicolon
                  {
                    if (!g_aspect.isEmpty())
                      addConfigureNode($2.qstr.data(), g_aspect.data(), false, false, true);
                  }
;

disconnect_spec: t_DISCONNECT inst_list t_Colon name t_AFTER expr t_Semicolon
;

/* ---- subprograms -------------------------------------------------------------------------- */

subprog_spec: procedure_spec
            | function_spec
;

procedure_spec: procedure_head subprog_generics param_part_opt
                {
                  $$.qstr = $1.qstr + $2.qstr + $3.qstr;
                }
;

procedure_head: t_PROCEDURE designator
                {
                  $$.qstr = "procedure " + $2.qstr;
                  if (subprogBegin(VhdlDocGen::PROCEDURE))
                  {
                    createFunction($2.qstr, VhdlDocGen::PROCEDURE, QCString(""));
                    ps().tempEntry = getCurrentVhdlEntry();
                  }
                }
;

function_spec: function_head subprog_generics param_part_opt t_RETURN name
               {
                 $$.qstr = $1.qstr + $2.qstr + $3.qstr + " return " + $5.qstr;
                 if (subprogRecorded())
                 {
                   ps().tempEntry = getCurrentVhdlEntry();
                   ps().tempEntry->type = $5.qstr;
                 }
               }
             | function_head subprog_generics param_part_opt
               {
                 $$.qstr = $1.qstr + $2.qstr + $3.qstr;
                 if (subprogRecorded()) ps().tempEntry = getCurrentVhdlEntry();
               }
;

function_head: function_kw designator
               {
                 $$.qstr = $1.qstr + " " + $2.qstr;
                 if (subprogBegin(VhdlDocGen::FUNCTION))
                 {
                   QCString purity = $1.itype == 1 ? QCString("pure")
                                     : $1.itype == 2 ? QCString("impure") : QCString();
                   createFunction(purity, VhdlDocGen::FUNCTION, $2.qstr);
                 }
               }
;

function_kw: t_FUNCTION { $$.qstr = "function"; $$.itype = 0; }
           | t_PURE t_FUNCTION { $$.qstr = "pure function"; $$.itype = 1; }
           | t_IMPURE t_FUNCTION { $$.qstr = "impure function"; $$.itype = 2; }
;

designator: t_Identifier
          | t_StringLit
;

subprog_generics: %empty { $$.qstr = ""; }
                | generic_clause_body gen_map_opt
                  { $$.qstr = " " + $1.qstr; if (!$2.qstr.isEmpty()) $$.qstr += " " + $2.qstr; }
;

param_part_opt: %empty { $$.qstr = ""; }
              | param_list
              | t_PARAMETER param_list { $$.qstr = " parameter" + $2.qstr; }
;

param_list: param_open iface_list t_RightParen
            { ps().param_sec = 0; $$.qstr = " (" + listText($2) + ")"; }
          | param_open error t_RightParen { ps().param_sec = 0; $$.qstr = ""; }
;

param_open: t_LeftParen { ps().param_sec = 2; }
;

subprog_decl: subprog_spec t_Semicolon { subprogAttach(); subprogEnd(); }
;

subprog_body: subprog_spec t_IS decl_items_opt t_BEGIN { subprogAttach(); flowBegin($3.qstr); } seq_stmts_opt t_END
              subprog_end_tail t_Semicolon
              {
                VhdlParserState &s = ps();
                if (subprogRecorded() && s.tempEntry)
                {
                  s.tempEntry->endBodyLine = getVhdlCont()->yyLineNr;
                  createFlow();
                }
                subprogEnd();
              }
            | subprog_spec t_IS error t_END subprog_end_tail t_Semicolon
              {
                subprogAttach();
                subprogEnd();
              }
;

subprog_end_tail: opt_id
                | t_StringLit
                | t_FUNCTION opt_id
                | t_FUNCTION t_StringLit
                | t_PROCEDURE opt_id
;

subprog_inst: subprog_spec t_IS t_NEW name signature_opt gen_map_opt t_Semicolon
              {
                subprogEnd();
                if (!inBody(ps().currP))
                {
                  // the header's parameters are not the instance's
                  getCurrentVhdlEntry()->reset();
                  initEntry(getCurrentVhdlEntry());
                }
                QCString t = " is new " + $4.qstr + $5.qstr;
                if (!$6.qstr.isEmpty()) t += " " + $6.qstr;
                int line = getParsedLine(t_FUNCTION);
                if (getParsedLine(t_PROCEDURE) > line) line = getParsedLine(t_PROCEDURE);
                QCString name = $1.qstr;
                int blank = name.findRev(' ');
                if (blank != -1) name = name.right(name.length() - (uint)blank - 1);
                addVhdlType(name, line, Entry::VARIABLE_SEC, VhdlDocGen::INSTANTIATION,
                            "function", t.data(), Public);
              }
            | subprog_spec t_IS t_NEW error t_Semicolon
              {
                subprogEnd();
                if (!inBody(ps().currP))
                {
                  getCurrentVhdlEntry()->reset();
                  initEntry(getCurrentVhdlEntry());
                }
              }
;

/* ---- generic and port clauses outside entities, interface lists ----------------------------- */

generic_clause_opt: %empty
                  | generic_clause
;

generic_clause: generic_clause_body t_Semicolon
              | t_GENERIC error t_Semicolon { ps().parse_sec = 0; }
;

generic_clause_body: generic_open iface_list t_RightParen
                     { ps().parse_sec = 0; $$.qstr = "generic (" + listText($2) + ")"; }
;

generic_open: t_GENERIC t_LeftParen { ps().parse_sec = 1; }
;

port_clause_opt: %empty
               | port_clause
;

port_clause: t_PORT t_LeftParen iface_list t_RightParen t_Semicolon
           | t_PORT error t_Semicolon
;

iface_list: iface_elem { $$.qstr.resize(0); $$.list = std::make_shared<QGString>($1.qstr.data()); }
          | iface_list t_Semicolon iface_elem { *$$.list += ";"; *$$.list += $3.qstr.data(); }
;

iface_elem: iface_object
          | t_TYPE t_Identifier
            {
              $$.qstr = "type " + $2.qstr;
              if (recordsGenericElement())
                addVhdlType($2.qstr, getVhdlCont()->iLine, Entry::VARIABLE_SEC,
                            (uint64_t)ps().currP, "type", nullptr, Public);
            }
          | t_PACKAGE t_Identifier t_IS t_NEW name gen_map_opt
            {
              $$.qstr = "package " + $2.qstr + " is new " + $5.qstr;
              if (!$6.qstr.isEmpty()) $$.qstr += "( ... )";
              if (recordsGenericElement())
                addVhdlType($2.qstr, getParsedLine(t_PACKAGE), Entry::VARIABLE_SEC,
                            VhdlDocGen::GENERIC, $$.qstr.data(), nullptr, Public);
            }
          | iface_subprog
;

iface_object: iface_class id_list t_Colon mode_opt subtype_ind bus_opt default_opt
              {
                $$.qstr = $1.qstr + ($1.qstr.isEmpty() ? "" : " ") + $2.qstr + ":" + $4.qstr +
                          ($4.qstr.isEmpty() ? "" : " ") + $5.qstr + $6.qstr +
                          ($7.qstr.isEmpty() ? "" : " ") + $7.qstr;
                ifaceObject($1.qstr, $2.qstr, $4.qstr, $5.qstr, $6.qstr, $7.qstr);
              }
            | id_list t_Colon mode_opt subtype_ind bus_opt default_opt
              {
                $$.qstr = $1.qstr + ":" + $3.qstr + ($3.qstr.isEmpty() ? "" : " ") + $4.qstr +
                          $5.qstr + ($6.qstr.isEmpty() ? "" : " ") + $6.qstr;
                ifaceObject(QCString(), $1.qstr, $3.qstr, $4.qstr, $5.qstr, $6.qstr);
              }
;

iface_class: t_SIGNAL { $$.qstr = "signal"; }
           | t_CONSTANT { $$.qstr = "constant"; }
           | t_VARIABLE { $$.qstr = "variable"; }
           | t_FILE { $$.qstr = "file"; }
;

mode_opt: %empty { $$.qstr = ""; }
        | t_IN { $$.qstr = "in"; }
        | t_OUT { $$.qstr = "out"; }
        | t_INOUT { $$.qstr = "inout"; }
        | t_BUFFER { $$.qstr = "buffer"; }
        | t_LINKAGE { $$.qstr = "linkage"; }
;

bus_opt: %empty { $$.qstr = ""; }
       | t_BUS { $$.qstr = " bus"; }
;

iface_subprog: iface_proc_head iface_params subprog_default
               {
                 $$.qstr = $1.qstr + $2.qstr + $3.qstr;
                 ifaceSubprogEnd($1.itype, $1.qstr.right($1.qstr.length() - 10), $$.qstr);
               }
             | iface_func_head iface_params t_RETURN name subprog_default
               {
                 $$.qstr = $1.qstr + $2.qstr + " return " + $4.qstr + $5.qstr;
                 int blank = $1.qstr.findRev(' ');
                 ifaceSubprogEnd($1.itype, $1.qstr.right($1.qstr.length() - (uint)blank - 1),
                                 $$.qstr);
               }
;

iface_proc_head: t_PROCEDURE designator
                 {
                   $$.qstr = "procedure " + $2.qstr;
                   $$.itype = ifaceSubprogBegin(VhdlDocGen::PROCEDURE, QCString(), $2.qstr);
                 }
;

iface_func_head: function_kw designator
                 {
                   $$.qstr = $1.qstr + " " + $2.qstr;
                   QCString purity = $1.itype == 1 ? QCString("pure")
                                     : $1.itype == 2 ? QCString("impure") : QCString();
                   $$.itype = ifaceSubprogBegin(VhdlDocGen::FUNCTION, purity, $2.qstr);
                 }
;

iface_params: %empty { $$.qstr = ""; }
            | t_LeftParen iface_list t_RightParen { $$.qstr = " (" + listText($2) + ")"; }
            | iface_param_kw t_LeftParen iface_list t_RightParen
              {
                // the rest of the generic list is still generic
                ps().parse_sec = $1.itype;
                $$.qstr = " parameter (" + listText($3) + ")";
              }
;

iface_param_kw: t_PARAMETER { $$.itype = ps().parse_sec; ps().parse_sec = 2; }
;

subprog_default: %empty { $$.qstr = ""; }
               | t_IS name { $$.qstr = " is " + $2.qstr; }
               | t_IS t_Box { $$.qstr = " is <>"; }
;

/* ---- maps and association lists --------------------------------------------------------- */

gen_map_opt: %empty { $$.qstr = ""; }
           | gen_map
;

gen_map: t_GENERIC t_MAP t_LeftParen assoc_list t_RightParen
         { $$.qstr = "generic map ( " + $4.qstr + " )"; }
       | t_GENERIC t_MAP t_LeftParen error t_RightParen { $$.qstr = "generic map"; }
;

port_map_opt: %empty { $$.qstr = ""; }
            | port_map
;

port_map: t_PORT t_MAP t_LeftParen assoc_list t_RightParen
          { $$.qstr = "port map ( " + $4.qstr + " )"; }
        | t_PORT t_MAP t_LeftParen error t_RightParen { $$.qstr = "port map"; }
;

assoc_list: assoc_elem
          | assoc_list t_Comma assoc_elem { $$.qstr = $1.qstr + "," + $3.qstr; }
;

assoc_elem: actual
          | choices t_Arrow actual { $$.qstr = $1.qstr + "=>" + $3.qstr; }
;

actual: expr
      | expr direction expr { $$.qstr = $1.qstr + $2.qstr + $3.qstr; }
      | expr t_RANGE t_Box { $$.qstr = $1.qstr + " range <>"; }
      | expr t_RANGE range_spec { $$.qstr = $1.qstr + " range " + $3.qstr; }
      | t_OPEN { $$.qstr = "open"; }
      | t_INERTIAL expr { $$.qstr = "inertial " + $2.qstr; }
      | t_Box { $$.qstr = "<>"; }
;

choices: choice
       | choices t_Bar choice { $$.qstr = $1.qstr + "|" + $3.qstr; }
;

choice: expr
      | expr direction expr { $$.qstr = $1.qstr + $2.qstr + $3.qstr; }
      | t_OTHERS { $$.qstr = "others"; }
;

direction: t_TO { $$.qstr = " to "; }
         | t_DOWNTO { $$.qstr = " downto "; }
;

range_spec: expr
          | expr direction expr { $$.qstr = $1.qstr + $2.qstr + $3.qstr; }
;

/* a loop or generate range: also a subtype with its range ("integer range 0 to 7") */
discrete_range: range_spec
              | expr t_RANGE range_spec { $$.qstr = $1.qstr + " range " + $3.qstr; }
;

/* ---- concurrent statements ---------------------------------------------------------------- */

conc_stmts_opt: %empty
              | conc_stmts_opt conc_stmt
;

conc_stmt: t_Identifier t_Colon { ps().pendingLabel = $1.qstr; } labeled_conc
           { ps().pendingLabel.resize(0); }
         | unlabeled_conc
         | t_ToolDir
;

/* after a label, a name alone is a component instantiation (see comp_inst) */
labeled_conc: conc_core
            | t_POSTPONED name t_Semicolon
            | block_stmt
            | for_generate
            | if_generate
            | case_generate
            | comp_inst
;

unlabeled_conc: conc_core
              | t_POSTPONED name t_Semicolon
              | name t_Semicolon
;

conc_core: process_stmt
         | t_POSTPONED conc_assert
         | conc_assert
         | t_POSTPONED conc_signal_assign
         | conc_signal_assign
         | t_POSTPONED conc_selected_assign
         | conc_selected_assign
;

conc_assert: t_ASSERT expr report_opt severity_opt t_Semicolon
;

conc_signal_assign: target t_LESym guarded_opt delay_opt cond_waveforms t_Semicolon
                    { $$.qstr = $1.qstr + " <=" + $5.qstr + ";"; }
                  | target t_LESym error t_Semicolon
;

conc_selected_assign: t_WITH expr t_SELECT q_opt target t_LESym guarded_opt delay_opt
                      selected_waveforms t_Semicolon
;

guarded_opt: %empty
           | t_GUARDED
;

delay_opt: %empty
         | t_TRANSPORT
         | t_INERTIAL
         | t_REJECT expr t_INERTIAL
;

q_opt: %empty { $$.qstr = ""; }
     | t_Q { $$.qstr = "?"; }
;

target: name
      | t_LeftParen assoc_list t_RightParen { $$.qstr = "(" + $2.qstr + ")"; }
;

waveform: wave_elem
        | waveform t_Comma wave_elem { $$.qstr = $1.qstr + "," + $3.qstr; }
;

wave_elem: expr
         | expr t_AFTER expr { $$.qstr = $1.qstr + " after " + $3.qstr; }
         | t_UNAFFECTED { $$.qstr = "unaffected"; }
;

cond_waveforms: waveform
              | cond_waves
              | cond_waves t_ELSE waveform { $$.qstr = $1.qstr + " else " + $3.qstr; }
;

cond_waves: waveform t_WHEN expr { $$.qstr = $1.qstr + " when " + $3.qstr; }
          | cond_waves t_ELSE waveform t_WHEN expr
            { $$.qstr = $1.qstr + " else " + $3.qstr + " when " + $5.qstr; }
;

selected_waveforms: waveform t_WHEN choices { $$.qstr = $1.qstr + " when " + $3.qstr; }
                  | selected_waveforms t_Comma waveform t_WHEN choices
                    { $$.qstr = $1.qstr + ", " + $3.qstr + " when " + $5.qstr; }
;

process_stmt: process_head sensitivity_opt is_opt decl_items_opt t_BEGIN { flowBegin($4.qstr); }
              seq_stmts_opt t_END postponed_opt t_PROCESS opt_id t_Semicolon
              { processEnd($1.qstr, $2.qstr); }
            | process_head sensitivity_opt is_opt error t_END postponed_opt t_PROCESS opt_id
              t_Semicolon
              { ps().currP = 0; }
;

process_head: process_kw
              {
                VhdlParserState &s = ps();
                $$.qstr = takeLabel();
                s.currP = (int)VhdlDocGen::PROCESS;
                s.outerP.clear();
                s.current->startLine = s.current->bodyLine = getVhdlCont()->yyLineNr;
              }
;

process_kw: t_PROCESS
          | t_POSTPONED t_PROCESS
;

postponed_opt: %empty
             | t_POSTPONED
;

sensitivity_opt: %empty { $$.qstr = ""; }
               | t_LeftParen name_list t_RightParen { $$.qstr = $2.qstr; }
               | t_LeftParen t_ALL t_RightParen { $$.qstr = "all"; }
;

name_list: name
         | name_list t_Comma name { $$.qstr = $1.qstr + "," + $3.qstr; }
;

block_stmt: t_BLOCK { pushLabel(ps().genLabels, takeLabel()); } guard_opt is_opt block_header
            decl_items_opt t_BEGIN conc_stmts_opt t_END t_BLOCK opt_id t_Semicolon
            { popLabel(ps().genLabels); }
;

guard_opt: %empty
         | t_LeftParen expr t_RightParen
;

block_header: block_generics block_ports
;

block_generics: %empty
              | generic_clause
              | generic_clause gen_map t_Semicolon
;

block_ports: %empty
           | port_clause
           | port_clause port_map t_Semicolon
;

/* "u : comp;" names a component without maps; with an argument list ("c : proc(a);") the
   statement is a procedure call and records nothing */
comp_inst: inst_name inst_maps t_Semicolon { compInst($1.qstr, nullptr); }
         | inst_name t_Semicolon
           {
             const QCString &n = $1.qstr;
             bool plain = !n.isEmpty() && n.at(0) != '"' && n.at(0) != '<' &&
                          n.find('(') < 0 && n.find('\'') < 0;
             if (plain) compInst(n, nullptr);
           }
         | inst_kw inst_unit inst_maps_opt t_Semicolon { compInst($2.qstr, $1.qstr.data()); }
;

/* the instance takes the line of the last word of the name */
inst_name: name { $$ = $1; ps().yyLineNr = getVhdlCont()->iLine; }
;

inst_kw: t_COMPONENT { $$.qstr = "component"; ps().yyLineNr = getVhdlCont()->iLine; }
       | t_ENTITY { $$.qstr = "entity"; ps().yyLineNr = getVhdlCont()->iLine; }
       | t_CONFIGURATION { $$.qstr = "configuration"; ps().yyLineNr = getVhdlCont()->iLine; }
;

/* a unit named by an instantiation, with the architecture of an entity in parentheses */
inst_unit: sel_name
         | sel_name t_LeftParen t_Identifier t_RightParen
           { $$.qstr = $1.qstr + " (" + $3.qstr + ")"; }
;

inst_maps_opt: %empty
             | inst_maps
;

inst_maps: gen_map
         | port_map
         | gen_map port_map
;

/* generate statements; an alternative may close with "end [label];" before the next one */
gen_body: conc_stmts_opt
        | decl_items1 t_BEGIN conc_stmts_opt
        | t_BEGIN conc_stmts_opt
;

alt_end: opt_id t_Semicolon
;

for_generate: for_gen_head gen_body t_END t_GENERATE opt_id t_Semicolon
              { popLabel(ps().genLabels); }
            | for_gen_head gen_body t_END alt_end t_END t_GENERATE opt_id t_Semicolon
              { popLabel(ps().genLabels); }
;

for_gen_head: t_FOR { pushLabel(ps().genLabels, takeLabel()); } t_Identifier t_IN discrete_range
              t_GENERATE
;

if_generate: if_gen_list t_END t_GENERATE opt_id t_Semicolon { popLabel(ps().genLabels); }
           | if_gen_list t_END alt_end t_END t_GENERATE opt_id t_Semicolon
             { popLabel(ps().genLabels); }
;

if_gen_list: t_IF { pushLabel(ps().genLabels, takeLabel()); } gen_condition t_GENERATE gen_body
           | if_gen_list if_gen_alt
           | if_gen_list t_END alt_end if_gen_alt
;

if_gen_alt: t_ELSIF gen_condition t_GENERATE gen_body
          | t_ELSE t_GENERATE gen_body
          | t_ELSE t_Identifier t_Colon t_GENERATE gen_body
;

gen_condition: expr
             | t_Identifier t_Colon expr
;

case_generate: case_gen_kw expr t_GENERATE case_gen_list t_END t_GENERATE opt_id t_Semicolon
             | case_gen_kw expr t_GENERATE case_gen_list t_END alt_end t_END t_GENERATE opt_id
               t_Semicolon
             | case_gen_kw expr t_GENERATE error t_END t_GENERATE opt_id t_Semicolon
;

case_gen_kw: t_CASE { takeLabel(); }
;

case_gen_list: case_gen_alt
             | case_gen_list case_gen_alt
             | case_gen_list t_END alt_end case_gen_alt
;

case_gen_alt: t_WHEN choices t_Arrow gen_body
            | t_WHEN t_Identifier t_Colon choices t_Arrow gen_body
;

/* the text of one process, read for its flow chart */
procs_stat: t_Identifier t_Colon { ps().pendingLabel = $1.qstr; } process_stmt
          | process_stmt
;

/* ---- sequential statements ---------------------------------------------------------------- */

seq_stmts_opt: %empty
             | seq_stmts_opt seq_stmt
;

seq_stmt: t_Identifier t_Colon { ps().lab = $1.qstr; } unlabeled_seq
          {
            $$.qstr = $1.qstr + ":" + $4.qstr;
            ps().lab.resize(0);
          }
        | unlabeled_seq
        | t_ToolDir
;

/* in flow mode every statement is a node of the chart, a labelled one as an unlabelled one */
unlabeled_seq: wait_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | assertion_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | report_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | signal_assign_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | variable_assign_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | selected_assign_stmt { flowText(FlowChart::FLOW_TEXT, $1.qstr); }
             | name t_Semicolon
               {
                 $$.qstr = $1.qstr + ";";
                 flowText(FlowChart::FLOW_TEXT, $$.qstr);
               }
             | if_stmt
             | case_stmt
             | loop_stmt
             | next_stmt
             | exit_stmt
             | return_stmt { flowText(FlowChart::FLOW_RETURN, $1.qstr); }
             | t_NULL t_Semicolon
               {
                 $$.qstr = "null;";
                 flowText(FlowChart::FLOW_TEXT, $$.qstr);
               }
;

wait_stmt: t_WAIT wait_on_opt wait_until_opt wait_for_opt t_Semicolon
           { $$.qstr = "wait" + $2.qstr + $3.qstr + $4.qstr + ";"; }
;

wait_on_opt: %empty { $$.qstr = ""; }
           | t_ON name_list { $$.qstr = " on " + $2.qstr; }
;

wait_until_opt: %empty { $$.qstr = ""; }
              | t_UNTIL expr { $$.qstr = " until " + $2.qstr; }
;

wait_for_opt: %empty { $$.qstr = ""; }
            | t_FOR expr { $$.qstr = " for " + $2.qstr; }
;

assertion_stmt: t_ASSERT expr report_opt severity_opt t_Semicolon
                { $$.qstr = "assert " + $2.qstr + $3.qstr + $4.qstr + ";"; }
;

report_stmt: t_REPORT expr severity_opt t_Semicolon
             { $$.qstr = "report " + $2.qstr + $3.qstr + ";"; }
;

report_opt: %empty { $$.qstr = ""; }
          | t_REPORT expr { $$.qstr = " report " + $2.qstr; }
;

severity_opt: %empty { $$.qstr = ""; }
            | t_SEVERITY expr { $$.qstr = " severity " + $2.qstr; }
;

signal_assign_stmt: target t_LESym delay_opt cond_waveforms t_Semicolon
                    { $$.qstr = $1.qstr + " <=" + $4.qstr + ";"; }
                  | target t_LESym t_FORCE force_mode_opt cond_exprs t_Semicolon
                    { $$.qstr = $1.qstr + " <= force " + $4.qstr + $5.qstr + ";"; }
                  | target t_LESym t_RELEASE force_mode_opt t_Semicolon
                    { $$.qstr = $1.qstr + " <= release" + $4.qstr + ";"; }
                  | target t_LESym error t_Semicolon
;

force_mode_opt: %empty { $$.qstr = ""; }
              | t_IN { $$.qstr = "in "; }
              | t_OUT { $$.qstr = "out "; }
;

variable_assign_stmt: target t_VarAsgn cond_exprs t_Semicolon
                      { $$.qstr = $1.qstr + ":=" + $3.qstr + ";"; }
;

cond_exprs: expr
          | cond_expr_list
          | cond_expr_list t_ELSE expr { $$.qstr = $1.qstr + " else " + $3.qstr; }
;

cond_expr_list: expr t_WHEN expr { $$.qstr = $1.qstr + " when " + $3.qstr; }
              | cond_expr_list t_ELSE expr t_WHEN expr
                { $$.qstr = $1.qstr + " else " + $3.qstr + " when " + $5.qstr; }
;

selected_assign_stmt: t_WITH expr t_SELECT q_opt target t_LESym delay_opt selected_waveforms
                      t_Semicolon
                      { $$.qstr = "with " + $2.qstr + " select" + $4.qstr + " " + $5.qstr + " <= " + $8.qstr + ";"; }
                    | t_WITH expr t_SELECT q_opt target t_VarAsgn selected_waveforms t_Semicolon
                      { $$.qstr = "with " + $2.qstr + " select" + $4.qstr + " " + $5.qstr + " := " + $7.qstr + ";"; }
;

if_stmt: t_IF expr t_THEN { flowText(FlowChart::FLOW_IF, QCString(), ("if " + $2.qstr).data()); }
         seq_stmts_opt elsif_list else_opt t_END t_IF
         {
           FlowChart::moveToPrevLevel();
           flowText(FlowChart::FLOW_ENDIF, QCString());
         }
         opt_id t_Semicolon
         { $$.qstr = "if " + $2.qstr; }
;

elsif_list: %empty
          | elsif_list t_ELSIF expr t_THEN
            { flowText(FlowChart::FLOW_ELSIF, QCString(), ("elsif " + $3.qstr).data()); }
            seq_stmts_opt
;

else_opt: %empty
        | t_ELSE { flowText(FlowChart::FLOW_ELSE, QCString()); } seq_stmts_opt
;

case_stmt: t_CASE q_opt expr t_IS
           {
             // a labelled case closes without a text
             $$.itype = ps().lab.isEmpty() ? 0 : 1;
             ps().lab.resize(0);
             flowText(FlowChart::FLOW_CASE, QCString(), ("case " + $2.qstr + $3.qstr).data());
           }
           case_alts t_END t_CASE
           {
             FlowChart::moveToPrevLevel();
             flowText(FlowChart::FLOW_END_CASE, $5.itype ? QCString() : QCString("end case"));
           }
           q_opt opt_id t_Semicolon
           { $$.qstr = "case " + $2.qstr + $3.qstr; }
         | t_CASE error t_END t_CASE q_opt opt_id t_Semicolon
;

case_alts: case_alt
         | case_alts case_alt
;

case_alt: t_WHEN choices t_Arrow
          { flowText(FlowChart::FLOW_WHEN, $2.qstr, ("when " + $2.qstr + "=> ").data()); }
          seq_stmts_opt
          { FlowChart::moveToPrevLevel(); }
;

loop_stmt: loop_scheme t_LOOP seq_stmts_opt t_END t_LOOP opt_id t_Semicolon
           {
             $$.qstr = $1.qstr;
             FlowChart::moveToPrevLevel();
             QCString text = "end loop";
             if (!$6.qstr.isEmpty()) text += " " + $6.qstr;
             flowText(FlowChart::FLOW_END_LOOP, text);
           }
;

loop_scheme: %empty
             {
               $$.qstr = "infinite loop";
               ps().lab.resize(0);
               flowText(FlowChart::FLOW_LOOP, QCString(), $$.qstr.data());
             }
           | t_WHILE expr
             {
               $$.qstr = "while " + $2.qstr;
               QCString label = ps().lab;
               ps().lab.resize(0);
               flowText(FlowChart::FLOW_WHILE, QCString(), $$.qstr.data(), orNull(label));
             }
           | t_FOR t_Identifier t_IN discrete_range
             {
               $$.qstr = "for " + $2.qstr + " in " + $4.qstr;
               QCString label = ps().lab;
               ps().lab.resize(0);
               // the chart writes the label in front of every loop's condition itself
               flowText(FlowChart::FLOW_FOR, QCString(), $$.qstr.data(), orNull(label));
             }
;

next_stmt: t_NEXT opt_id when_opt t_Semicolon
           {
             $$.qstr = "next " + $2.qstr + $3.qstr;
             ps().lab.resize(0);
             flowText(FlowChart::FLOW_NEXT, QCString("next "), orNull($3.qstr.stripWhiteSpace()),
                      orNull($2.qstr));
           }
;

exit_stmt: t_EXIT opt_id when_opt t_Semicolon
           {
             $$.qstr = "exit " + $2.qstr + $3.qstr;
             ps().lab.resize(0);
             flowText(FlowChart::FLOW_EXIT, QCString("exit"), orNull($3.qstr.stripWhiteSpace()),
                      orNull($2.qstr));
           }
;

when_opt: %empty { $$.qstr = ""; }
        | t_WHEN expr { $$.qstr = " when " + $2.qstr; }
;

return_stmt: t_RETURN t_Semicolon { $$.qstr = "return;"; }
           | t_RETURN expr t_Semicolon { $$.qstr = "return " + $2.qstr + ";"; }
;

/* ---- expressions and names ---------------------------------------------------------------- */

expr: expr t_AND expr { $$.qstr = spaced($1.qstr, " and ", $3.qstr); }
    | expr t_OR expr { $$.qstr = spaced($1.qstr, " or ", $3.qstr); }
    | expr t_NAND expr { $$.qstr = spaced($1.qstr, " nand ", $3.qstr); }
    | expr t_NOR expr { $$.qstr = spaced($1.qstr, " nor ", $3.qstr); }
    | expr t_XOR expr { $$.qstr = spaced($1.qstr, " xor ", $3.qstr); }
    | expr t_XNOR expr { $$.qstr = spaced($1.qstr, " xnor ", $3.qstr); }
    | expr t_EQSym expr { $$.qstr = spaced($1.qstr, " = ", $3.qstr); }
    | expr t_NESym expr { $$.qstr = spaced($1.qstr, " /= ", $3.qstr); }
    | expr t_LTSym expr { $$.qstr = spaced($1.qstr, " < ", $3.qstr); }
    | expr t_LESym expr { $$.qstr = spaced($1.qstr, " <= ", $3.qstr); }
    | expr t_GTSym expr { $$.qstr = spaced($1.qstr, " > ", $3.qstr); }
    | expr t_GESym expr { $$.qstr = spaced($1.qstr, " >= ", $3.qstr); }
    | expr t_QEQU expr { $$.qstr = spaced($1.qstr, " ?= ", $3.qstr); }
    | expr t_QNEQU expr { $$.qstr = spaced($1.qstr, " ?/= ", $3.qstr); }
    | expr t_QLT expr { $$.qstr = spaced($1.qstr, " ?<= ", $3.qstr); }
    | expr t_QGT expr { $$.qstr = spaced($1.qstr, " ?>= ", $3.qstr); }
    | expr t_QL expr { $$.qstr = spaced($1.qstr, " ?< ", $3.qstr); }
    | expr t_QG expr { $$.qstr = spaced($1.qstr, " ?> ", $3.qstr); }
    | expr t_SLL expr { $$.qstr = spaced($1.qstr, " sll ", $3.qstr); }
    | expr t_SRL expr { $$.qstr = spaced($1.qstr, " srl ", $3.qstr); }
    | expr t_SLA expr { $$.qstr = spaced($1.qstr, " sla ", $3.qstr); }
    | expr t_SRA expr { $$.qstr = spaced($1.qstr, " sra ", $3.qstr); }
    | expr t_ROL expr { $$.qstr = spaced($1.qstr, " rol ", $3.qstr); }
    | expr t_ROR expr { $$.qstr = spaced($1.qstr, " ror ", $3.qstr); }
    | expr t_Plus expr { $$.qstr = spaced($1.qstr, " + ", $3.qstr); }
    | expr t_Minus expr { $$.qstr = spaced($1.qstr, " - ", $3.qstr); }
    | expr t_Ampersand expr { $$.qstr = spaced($1.qstr, " & ", $3.qstr); }
    | expr t_Star expr { $$.qstr = spaced($1.qstr, " * ", $3.qstr); }
    | expr t_Slash expr { $$.qstr = spaced($1.qstr, " / ", $3.qstr); }
    | expr t_MOD expr { $$.qstr = spaced($1.qstr, " mod ", $3.qstr); }
    | expr t_REM expr { $$.qstr = spaced($1.qstr, " rem ", $3.qstr); }
    | expr t_DoubleStar expr { $$.qstr = spaced($1.qstr, " ** ", $3.qstr); }
    | t_Minus expr %prec MED_PRECEDENCE { $$.qstr = "-" + $2.qstr; }
    | t_Plus expr %prec MED_PRECEDENCE { $$.qstr = "+" + $2.qstr; }
    | t_ABS expr { $$.qstr = "abs " + $2.qstr; }
    | t_NOT expr { $$.qstr = "not " + $2.qstr; }
    | t_QQ expr { $$.qstr = "?? " + $2.qstr; }
    | t_AND expr %prec MAX_PRECEDENCE { $$.qstr = "and " + $2.qstr; }
    | t_OR expr %prec MAX_PRECEDENCE { $$.qstr = "or " + $2.qstr; }
    | t_NAND expr %prec MAX_PRECEDENCE { $$.qstr = "nand " + $2.qstr; }
    | t_NOR expr %prec MAX_PRECEDENCE { $$.qstr = "nor " + $2.qstr; }
    | t_XOR expr %prec MAX_PRECEDENCE { $$.qstr = "xor " + $2.qstr; }
    | t_XNOR expr %prec MAX_PRECEDENCE { $$.qstr = "xnor " + $2.qstr; }
    | primary
;

primary: name
       | t_AbstractLit
       | t_AbstractLit t_Identifier { $$.qstr = $1.qstr + " " + $2.qstr; }
       | t_BitStringLit
       | t_CharacterLit
       | t_NULL { $$.qstr = "null"; }
       | t_LeftParen assoc_list t_RightParen { $$.qstr = "(" + $2.qstr + ")"; }
       | t_LeftParen error t_RightParen { $$.qstr = "()"; }
       | t_NEW name { $$.qstr = "new " + $2.qstr; }
;

name: t_Identifier
    | t_StringLit
    | external_name
    | name t_Dot suffix { $$.qstr = $1.qstr + "." + $3.qstr; }
    | name t_LeftParen assoc_list t_RightParen { $$.qstr = $1.qstr + "(" + $3.qstr + ")"; }
    | name t_Apostrophe attribute_word { $$.qstr = $1.qstr + "'" + $3.qstr; }
    | name signature t_Apostrophe attribute_word { $$.qstr = $1.qstr + $2.qstr + "'" + $4.qstr; }
    | name t_Apostrophe t_LeftParen assoc_list t_RightParen
      { $$.qstr = $1.qstr + "'(" + $4.qstr + ")"; }
;

suffix: t_Identifier
      | t_CharacterLit
      | t_StringLit
      | t_ALL { $$.qstr = "all"; }
;

attribute_word: t_Identifier
              | t_RANGE { $$.qstr = "range"; }
              | t_SUBTYPE { $$.qstr = "subtype"; }
;

external_name: t_SLSL external_class external_path t_Colon subtype_ind t_SRSR
               { $$.qstr = "<< " + $2.qstr + " " + $3.qstr + " : " + $5.qstr + " >>"; }
;

external_class: t_SIGNAL { $$.qstr = "signal"; }
              | t_CONSTANT { $$.qstr = "constant"; }
              | t_VARIABLE { $$.qstr = "variable"; }
;

external_path: external_path_item
             | external_path external_path_item { $$.qstr = $1.qstr + $2.qstr; }
;

external_path_item: t_Dot { $$.qstr = "."; }
                  | t_Neg { $$.qstr = "^"; }
                  | t_At { $$.qstr = "@"; }
                  | t_Identifier
                  | t_LeftParen expr t_RightParen { $$.qstr = "(" + $2.qstr + ")"; }
;
