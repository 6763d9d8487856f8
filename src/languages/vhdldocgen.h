#ifndef VHDLDOCGEN_H
#define VHDLDOCGEN_H

#include <cstdint>
#include <memory>
#include <vector>

#include "memberlist.h"
#include "qcstring.h"
#include "qstrlist.h"
#include "sortdict.h"
#include "types.h"

class Definition;
class MemberDef;
class MemberList;
class OutputList;
class GroupDef;
class ClassDef;
class FileDef;
class NamespaceDef;
class LayoutNavEntry;
class ArgumentList;
class Entry;

/** VHDL-specific documentation output. */
class VhdlDocGen
{
public:
  /** Makes \a mem the member whose flow chart is being built or shown; null ends flow mode
   *  for the VHDL parser, its lexer and the flow-chart code. */
  static void setFlowMember(const MemberDef *mem);
  /** The member whose flow chart is being built or shown; null outside flow mode. */
  static const MemberDef *getFlowMember();
  /** Draws the flow chart of the process or subprogram \a mdef once: its body is parsed again
   *  in flow mode and drawn. A member whose chart exists becomes the flow member again; a
   *  member whose chart could not be drawn is not tried again and leaves no flow member. */
  static void createFlowChart(const MemberDef *mdef);
  /** Forgets which members were charted; for tests only. */
  static void resetFlowCharts();
  /** Makes every resolved component instance a relation between the entity it instantiates
   *  and the entity of the architecture holding it, and an instantiation member of that
   *  architecture. Configuration nodes bind first; an instance is bound once. */
  static void computeVhdlComponentRelations();
  /** Counts a further instance of \a ent in \a cd: its base-class name becomes "ent(2)",
   *  then "ent(3)" and so on. */
  static void addBaseClass(ClassDef *cd, ClassDef *ent);

  // --- configurations and bindings --------------------------------------------------------

  /** Splits a configuration item "label : unit (architecture)": the result is the label,
   *  \a entity becomes the unit without its library prefix and \a arch the architecture
   *  when one is given. An item without ":" or with fewer than two parts gives an empty
   *  result and changes nothing. */
  static QCString parseForConfig(QCString &entity, QCString &arch);
  /** Splits a binding indication "entity work.e(a)": the result is its kind ("entity",
   *  "configuration"), \a entity becomes the unit without its library prefix and \a arch the
   *  architecture when one is given. "open" gives "open" and changes nothing, as does a text
   *  of fewer than two parts, whose result is empty. */
  static QCString parseForBinding(QCString &entity, QCString &arch);
  /** Writes HTML_OUTPUT/vhdl_design.dot, the graph of every entity with ports, and renders
   *  it to HTML_OUTPUT/vhdl_design_overview.html with the graph tool. Nothing without an
   *  entity. */
  static void writeOverview();
  /** \a s with the characters that end or open a quoted text or markup of the graph tool
   *  ('"', '&', '\'', '<', '>') as entities; with \a lineEnds also line ends. */
  static QCString escapeDotText(const QCString &s, bool lineEnds);
  /** The graph tool: DOT_PATH followed by "dot". */
  static QCString dotProgram();
  /** The graph tool's arguments that render \a dotFile to the SVG file \a svgFile, each path
   *  quoted for the shell. */
  static QCString dotSvgArguments(const QCString &dotFile, const QCString &svgFile);

  // --- declaration sections and member headings -----------------------------------------

  /** Writes every VHDL section of \a ml, one per member kind in a fixed order, with the
   *  page owner's scope (at most one of \a gd, \a cd, \a fd, \a nd is set). A design unit's
   *  links to its related units come before its first list. */
  static void writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd,
                                    FileDef *fd, NamespaceDef *nd);
  /** The titles of the sections that writeVhdlDeclarations writes for \a ml, in its order;
   *  each title is also its section's anchor. */
  static QStrList declarationTitles(MemberList *ml);
  /** One section: the members of kind \a type under \a title, then the list's member groups
   *  that hold that kind. Nothing when no member has it. \a flag is not read. */
  static void writeVHDLDeclarations(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd,
                                    FileDef *fd, GroupDef *gd, const char *title,
                                    const char *subtitle, bool flag, int type);
  /** The member table of the members of kind \a specifier; a library named twice is shown
   *  once. Member groups are not entered. */
  static void writePlainVHDLDeclarations(MemberList *mlist, OutputList &ol, ClassDef *cd,
                                         NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                                         int specifier);
  /** One member row, with its tag-file record and its search words. \a inGroup is not read. */
  static void writeVHDLDeclaration(MemberDef *mdef, OutputList &ol, ClassDef *cd, NamespaceDef *nd,
                                   FileDef *fd, GroupDef *gd, bool inGroup);

  // --- constraint files ---------------------------------------------------------------------

  /** Adds, once, the design-overview entry (with an SVG dot set-up) and a "Constraints" entry
   *  for the first constraint file below \a lne's parent (below \a lne when it has none).
   *  Always false. */
  static bool findConstraintFile(LayoutNavEntry *lne);

  // --- kinds, titles and highlighting words -------------------------------------------

  // Member kinds, kept alone in the specifier word of a VHDL entry and member.
  static constexpr uint64_t LIBRARY = 1;
  static constexpr uint64_t ENTITY = 2;
  static constexpr uint64_t PACKAGE_BODY = 3;
  static constexpr uint64_t ARCHITECTURE = 4;
  static constexpr uint64_t PACKAGE = 5;
  static constexpr uint64_t ATTRIBUTE = 6;
  static constexpr uint64_t SIGNAL = 7;
  static constexpr uint64_t COMPONENT = 8;
  static constexpr uint64_t CONSTANT = 9;
  static constexpr uint64_t TYPE = 10;
  static constexpr uint64_t SUBTYPE = 11;
  static constexpr uint64_t FUNCTION = 12;
  static constexpr uint64_t RECORD = 13;
  static constexpr uint64_t PROCEDURE = 14;
  static constexpr uint64_t USE = 15;
  static constexpr uint64_t PROCESS = 16;
  static constexpr uint64_t PORT = 17;
  static constexpr uint64_t UNITS = 18;
  static constexpr uint64_t GENERIC = 19;
  static constexpr uint64_t INSTANTIATION = 20;
  static constexpr uint64_t GROUP = 21;
  static constexpr uint64_t FILE_OBJECT = 22;
  static constexpr uint64_t SHARED_VARIABLE = 23;
  static constexpr uint64_t CONFIGURATION = 24;
  static constexpr uint64_t ALIAS = 25;
  static constexpr uint64_t MISCELLANEOUS = 26;
  static constexpr uint64_t CONSTRAINT = 27;

  // Design-unit kinds, kept in the protection of a VHDL class. The member kind that titles
  // a unit is always its unit kind plus 2.
  static constexpr Protection VHDL_ENTITY_UNIT = Public;
  static constexpr Protection VHDL_PACKAGE_BODY_UNIT = Protected;
  static constexpr Protection VHDL_ARCHITECTURE_UNIT = Private;
  static constexpr Protection VHDL_PACKAGE_UNIT = Package;

  /** Fills the keyword, type-name and operator words of the highlighter; a second call
   *  changes nothing. */
  static void init();
  /** The font class of a word ("vhdlkeyword", "comment" or "vhdllogic"), in any letter
   *  case; null for other words, an empty word, and before init(). The text lives to the
   *  end of the run. */
  static const QCString *findKeyWord(const QCString &word);

  /** The name under which a VHDL design unit is shown: a package body without its leading
   *  "_", every other unit with "." for each "::" of its class name. */
  static QCString getClassName(const ClassDef *cd);
  /** The page title of a design unit: its name, a blank, its kind and a blank. */
  static QCString getClassTitle(const ClassDef *cd);

  // Member-kind tests: each compares the whole specifier word with one kind.
  static bool isLibrary(const MemberDef *mdef);
  static bool isEntity(const MemberDef *mdef);
  static bool isPackageBody(const MemberDef *mdef);
  static bool isArchitecture(const MemberDef *mdef);
  static bool isAttribute(const MemberDef *mdef);
  static bool isSignal(const MemberDef *mdef);
  static bool isSignals(const MemberDef *mdef);
  static bool isComponent(const MemberDef *mdef);
  static bool isConstant(const MemberDef *mdef);
  static bool isVType(const MemberDef *mdef);
  static bool isSubType(const MemberDef *mdef);
  static bool isVhdlFunction(const MemberDef *mdef);
  static bool isRecord(const MemberDef *mdef);
  static bool isProcedure(const MemberDef *mdef);
  /** A use clause (kind 15); no test exists for kind 5. */
  static bool isPackage(const MemberDef *mdef);
  static bool isProcess(const MemberDef *mdef);
  static bool isPort(const MemberDef *mdef);
  static bool isUnit(const MemberDef *mdef);
  static bool isGeneric(const MemberDef *mdef);
  static bool isCompInst(const MemberDef *mdef);
  static bool isGroup(const MemberDef *mdef);
  static bool isFile(const MemberDef *mdef);
  /** A shared variable (kind 23); not MemberDef::isVariable. */
  static bool isVariable(const MemberDef *mdef);
  static bool isConfig(const MemberDef *mdef);
  static bool isAlias(const MemberDef *mdef);
  /** True for a member of the miscellaneous kind, whose body is shown instead of its text. */
  static bool isMisc(const MemberDef *mdef);
  static bool isConstraint(const MemberDef *mdef);

  /** \a text of a declaration as the pages show it: the parser's "%" blanks as blanks, and
   *  the "#" after each element of a record or units declaration as "; " between them. */
  static QCString shownText(const QCString &text);
  /** A member's type, argument text or definition as the pages show it, for the formats that
   *  write these texts whole; other members' texts unchanged. */
  static QCString shownType(const MemberDef *md);
  static QCString shownArgs(const MemberDef *md);
  static QCString shownDefinition(const MemberDef *md);

  /** The title of a VHDL member kind code (1 to 27), singular or plural; "Class" otherwise. */
  static QCString trVhdlType(uint64_t type, bool sing = true);
  /** The word of a design-unit kind (0 entity to 3 package); empty for any other value. */
  static QCString getProtectionName(int prot);

  // Fixed titles of the VHDL index pages; English in every output language.
  static QCString trDesignUnitHierarchy();
  static QCString trDesignUnitList();
  static QCString trDesignUnitMembers();
  static QCString trDesignUnitListDescription();
  static QCString trDesignUnitIndex();
  static QCString trDesignUnits();
  static QCString trFunctionAndProc();

  /** The word for a VHDL member kind code, shown as the member's only label; empty outside
   *  1 to 27. */
  static QCString trTypeString(uint64_t type);

  // --- symbol lookup ----------------------------------------------------------------------
  // Units are found in Quorvex::classSDict, members in a unit's variable members and public
  // methods. Repeated lookups go through indexes that are rebuilt whenever the class
  // dictionary or a member list they read has changed.

  /** The class whose key is \a name without surrounding white space; null for no name. */
  static ClassDef *getClass(const char *name);
  /** The same as getClass(name). */
  static ClassDef *getPackageName(const QCString &name);
  /** The first class, in dictionary order, whose name equals \a className ignoring case. */
  static ClassDef *findVhdlClass(const char *className);
  /** The first member of \a cd's list \a type whose name equals \a key ignoring case. */
  static MemberDef *findMemberDef(ClassDef *cd, const QCString &key, MemberListType type);
  /** The member \a memName visible in the unit \a className: its own, those of the entity
   *  of an architecture or the package of a package body, then those of every package
   *  reachable through use clauses. */
  static MemberDef *findMember(const QCString &className, const QCString &memName);
  /** Adds to \a qdict (name to name) every package reachable from the unit \a className
   *  through use clauses; packages already in \a qdict are not followed again. */
  static void findAllPackages(const QCString &className, SDict<QCString> &qdict);
  /** The function or procedure \a funcname of the unit \a package whose parameters match
   *  \a ql; with an empty \a ql the first of that name. \a type is not used. */
  static MemberDef *findFunction(const ArgumentList &ql, const QCString &funcname,
                                 const QCString &package, bool type);
  /** Puts the names of \a cd's architectures ("entity::architecture") at the front of
   *  \a qll, so that they end up in reverse dictionary order. */
  static void findAllArchitectures(QStrList &qll, const ClassDef *cd);
  /** The first class whose name, split at ":", has more than one part and begins with
   *  \a cd's name. */
  static ClassDef *findArchitecture(const ClassDef *cd);
  /** Whether \a scd is reached by walking down the sub-classes of \a cd. A relation cycle
   *  ends its branch, is reported once per pair of classes, and the answer is false. */
  static bool isSubClass(ClassDef *cd, ClassDef *scd, bool followInstances, int level);
  /** The word at \a index (from 0) of \a c split at white space, ":" and "|"; empty when
   *  there are not so many words. */
  static QCString getIndexWord(const char *c, int index);
  /** A number unique in the run, for naming records. */
  static QCString getRecordNumber();
  /** "PROCESS_" and a number unique in the run, for processes without a label. */
  static QCString getProcessNumber();
  /** Sets the record and process counters back to 0; for tests only. */
  static void resetCounters();
  /** Turns a class file name back into its class name ("_1" is ":", "__" is "_"). */
  static QCString convertFileNameToClassName(QCString name);

  // --- text helpers shared by the scanner, the parser and the highlighter ---------------

  /** True when the whole of \a s is a VHDL number (decimal, based, with exponent). */
  static bool isNumber(const QCString &s);
  /** The name and return type of a subprogram prototype; \a qlist is left as it is. With
   *  \a doc the name is the text before "(" and \a ret is "function" when a ")" follows. */
  static void parseFuncProto(const char *text, ArgumentList &qlist, QCString &name, QCString &ret,
                             bool doc);
  /** Removes every "--!" and the white space at both ends. */
  static void prepareComment(QCString &qcs);
  /** Removes the last \a c of \a s; true if there was one. */
  static bool deleteCharRev(QCString &s, char c);
  /** Removes every \a c of \a s. */
  static void deleteAllChars(QCString &s, char c);

  // --- prototypes and formatted declarations --------------------------------------------
  // Declaration texts are written word by word in the font class of what each word is: a
  // keyword, a predefined type, a number, a quoted string, punctuation, or a link to another
  // member of the same design unit. Parameter fields: name, type (the subtype, with the mode
  // in front when the source gave one), attrib (a mode given apart), defval (the object
  // class word; "gen!" in front marks a generic).

  /** Normalises the spacing of \a s (blanks around quotes, parentheses, commas, colons and
   *  brackets; ":=" kept together; a leading ":", "is" or "of" dropped) and writes it bold
   *  through writeFormatString. */
  static void formatString(const QCString &s, OutputList &ol, const MemberDef *mdef);
  /** Writes \a s bold, split at punctuation and white space, each word in its font class or
   *  linked to the member of \a mdef's unit that it names. */
  static void writeFormatString(const QCString &s, OutputList &ol, const MemberDef *mdef);
  /** \a mem as a bold link followed by a blank when it names a linkable member visible in
   *  \a mdef's unit; otherwise plain in "vhdlchar". */
  static void writeStringLink(const MemberDef *mdef, QCString mem, OutputList &ol);
  /** The parameter list of a function row: " ( ", the parameters, " )", the exception. */
  static void writeFunctionProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  /** The parameter list of a procedure row; three or more parameters one a line. */
  static void writeProcedureProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  /** The sensitivity list of a process row. */
  static void writeProcessProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef);
  /** The parameter table of a subprogram or process in its detailed documentation; false
   *  when there is no table (a null or empty list). \a type is not used. */
  static bool writeFuncProcDocu(const MemberDef *md, OutputList &ol, const ArgumentList *al,
                                bool type = false);
  /** The parameter list as one line of text, for the tag file. */
  static QCString convertArgumentListToString(const ArgumentList *al, bool func);
  /** The "#"-separated fields of a record, physical type or context, one a line. */
  static void writeRecorUnit(QCString &largs, OutputList &ol, const MemberDef *mdef);
  /** The same fields as a parameter table. */
  static void writeRecUnitDocu(const MemberDef *md, OutputList &ol, QCString largs);
  /** Links to the units related to \a cd: an entity's architectures, an architecture's
   *  entity, a package's body and a body's package. Not in RTF and man pages. */
  static void writeInlineClassLink(const ClassDef *cd, OutputList &ol);
  /** One line: \a type bold, a link to \a ccd named \a nn (without a leading "_"), and
   *  \a behav bold after two blanks when not empty. Nothing for a null unit. */
  static void writeVhdlLink(const ClassDef *ccd, OutputList &ol, QCString &type, QCString &nn,
                            QCString &behav);

  /** Writes a miscellaneous member's text as highlighted VHDL: with an empty \a cname its
   *  link and first lines (a declaration row), else all of it and its source sentences. */
  static void writeSource(MemberDef *mdef, OutputList &ol, QCString &cname);
  /** Writes the heading of a VHDL member in place of the C-family definition and arguments;
   *  true when an argument list was written. */
  static bool writeVHDLTypeDocumentation(const MemberDef *mdef, const Definition *d,
                                         OutputList &ol);

  // --- constraint-file reader ---------------------------------------------------------------

  /** Reads the pin constraints of a ".ucf" file (\a altera false) or a ".qsf" file (\a altera
   *  true) into constraint entries below \a entity; "#!" lines document the next one. */
  static void parseUCF(const char *input, Entry *entity, QCString fileName, bool altera);
};

class FTextStream;

/** One node of the flow chart of a VHDL process or subprogram, and the chart itself: the
 *  nodes of the one chart being built live in a static list, in chart order. */
class FlowChart
{
public:
  // Node kinds of a flow chart, one bit each.
  static constexpr int FLOW_IF = 2;
  static constexpr int FLOW_ELSIF = 4;
  static constexpr int FLOW_ELSE = 8;
  static constexpr int FLOW_CASE = 16;
  static constexpr int FLOW_WHEN = 32;
  static constexpr int FLOW_EXIT = 64;
  static constexpr int FLOW_END = 128;
  static constexpr int FLOW_TEXT = 256;
  static constexpr int FLOW_START = 512;
  static constexpr int FLOW_ENDIF = 1024;
  static constexpr int FLOW_FOR = 2048;
  static constexpr int FLOW_WHILE = 4096;
  static constexpr int FLOW_END_LOOP = 8192;
  static constexpr int FLOW_END_CASE = 16384;
  static constexpr int FLOW_VARIABLE = 32768;
  static constexpr int FLOW_RETURN = 65536;
  static constexpr int FLOW_LOOP = 131072;
  static constexpr int FLOW_NEXT = 262144;
  static constexpr int FLOW_EMPTY = 524288;
  static constexpr int FLOW_COMMENT = 1048576;
  static constexpr int FLOW_BEGIN = 2097152;
  /** The decisions that open a level: if, case, when, for, while and loop. */
  static constexpr int DECISION_NO_ELSIF =
      FLOW_IF | FLOW_CASE | FLOW_WHEN | FLOW_FOR | FLOW_WHILE | FLOW_LOOP;
  static constexpr int LOOP_NO = FLOW_FOR | FLOW_WHILE | FLOW_LOOP;

  /** A node of kind \a typ at the current level; null texts give empty ones. */
  FlowChart(int typ, const char *t, const char *ex, const char *lab = nullptr);

  int id = 0;     // number of the node within its chart
  int stamp = 0;  // nesting level, 0 at the top of the body
  int type = 0;   // one of the kinds above
  int line = 0;   // source line of the statement
  QCString label; // VHDL label of a loop, exit or next; the text of a comment
  QCString text;  // the statement as shown, one line per statement
  QCString exp;   // the condition of a decision, with '"' written as '\\"'

  /** The nodes of the chart being built, in chart order. */
  static std::vector<std::unique_ptr<FlowChart>> flowList;

  // --- building, called by the VHDL parser and lexer in flow mode --------------------------

  /** Adds a node for the flow member's chart; nothing without a flow member. */
  static void addFlowChart(int type, const char *text, const char *exp,
                           const char *label = nullptr);
  /** Closes the level that the last if, case, when or loop node opened. */
  static void moveToPrevLevel();
  /** Appends a subprogram's parameters, one a line and aligned behind the member's name, to
   *  the text of its start node. */
  static void alignFuncProc(QCString &text, const ArgumentList *args, bool isFunc);
  /** Draws the chart of the flow member into HTML_OUTPUT and empties the node list. */
  static void writeFlowChart();
  /** What became of the last chart: not written at all, written but not drawn, or drawn. */
  enum class Outcome
  {
    None,
    Failed,
    Drawn
  };
  static Outcome lastChart();
  /** Forgets the last chart's outcome, before a new body is parsed. */
  static void resetLastChart();

  // --- preparing and searching the node list ---------------------------------------------

  /** Merges runs of statement nodes and marks empty branches with a node "empty ". */
  static void colTextNodes();
  /** Deletes every node and starts the counters again. */
  static void delFlowList();
  static QCString getNodeName(int id);
  static int findNode(int index, int stamp, int type);
  static int getNextNode(int index, int stamp);
  static int getNextIfLink(const FlowChart *node, uint index);
  static int findNextLoop(int index, int stamp);
  static int findPrevLoop(int index, int stamp, bool endif = false);
  static int findLabel(int index, QCString &label);
  /** A dump of the node list to standard output, for debugging. */
  static void printFlowTree();

  // --- drawing -------------------------------------------------------------------------------

  /** The file base of the flow member's chart: its name, with "Z" in front and '_' for every
   *  character that is not a letter, digit, '_', '[' or ']', then '_' and its anchor, then
   *  '_' and the file base of its page. */
  static QCString convertNameToFileName();
  /** Renders HTML_OUTPUT/flow_design.dot to the flow member's SVG; false when it could not. */
  static bool createSVG();
  static void startDot(FTextStream &t);
  static void endDot(FTextStream &t);
  static void buildCommentNodes(FTextStream &t);
  static void writeFlowLinks(FTextStream &t);
  static void writeShape(FTextStream &t, const FlowChart *fl);
  static void writeEdge(FTextStream &t, int fl_from, int fl_to, int i, bool bFrom = false,
                        bool bTo = false);
  static void writeEdge(FTextStream &t, const FlowChart *fl_from, const FlowChart *fl_to, int i);
  /** Writes \a text into a left-aligned table cell, one line per line of text. */
  static void alignCommentNode(FTextStream &t, QCString text);
  /** Writes \a text escaped for a table cell, line ends as left-aligned line breaks. */
  static void codify(FTextStream &t, const char *text);
};

#endif
