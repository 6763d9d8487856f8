// The VHDL front end's subprograms, interface lists, processes, instances and configuration
// items, and the splitting of configuration items and bindings.

#include "languages/vhdlscannerfixture.h"

#include <string>

#include "arguments.h"
#include "classdef.h"
#include "collections.h"
#include "memberdef.h"
#include "membername.h"
#include "quorvex.h"
#include "vhdlparser.h"

namespace
{

/** The parameters of every entry below \a root, one line per entry that has any:
 *  "name: param type defval; ...". */
std::string paramsOf(const Entry &root)
{
  std::string s;
  for (const auto &c : root.children())
  {
    if (!c->argList->empty())
    {
      s += c->name.str() + ":";
      for (const auto &a : *c->argList)
        s += " " + a->name.str() + "|" + a->type.str() + "|" + a->defval.str() + ";";
      s += "\n";
    }
    s += paramsOf(*c);
  }
  return s;
}

/** One line per instance recorded since \a from. */
std::string instancesFrom(size_t from)
{
  std::string s;
  const VhdlEntryList &l = getVhdlInstList();
  for (size_t i = from; i < l.size(); i++)
  {
    const Entry &e = *l[i];
    s += e.name.str() + " type='" + e.type.str() + "' args='" + e.args.str() + "' how='" +
         e.includeName.str() + "' exc='" + e.exception.str() + "' read='" + e.read.str() +
         "' write='" + e.write.str() + "' line=" + std::to_string(e.startLine) + "\n";
  }
  return s;
}

std::string confNodesFrom(size_t from)
{
  std::string s;
  const VhdlConfList &l = getVhdlConfiguration();
  for (size_t i = from; i < l.size(); i++)
  {
    const VhdlConfNode &n = *l[i];
    s += "conf='" + n.confVhdl.str() + "' arch='" + n.arch.str() + "' binding='" + n.binding.str() +
         "' spec='" + n.compSpec.str() + "' level=" + std::to_string(n.level) +
         (n.isLeaf ? " leaf" : "") + (n.isInlineConf ? " inline" : "") + "\n";
  }
  return s;
}

} // namespace

class VhdlHierarchy : public VhdlScannerTest
{
};

/** The entries of \a text and, after them, the parameters of those that have any. */
std::string entriesAndParams(VhdlHierarchy &, const std::unique_ptr<Entry> &root)
{
  return vhdlDumpEntries(*root) + paramsOf(*root);
}

TEST_F(VhdlHierarchy, Subprograms)
{
  const VhdlCase cases[] = {
      {"package p is\n  function f(a : integer) return bit;\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  FUNCTION_SEC name='f' type='bit' args='a%:%integer' line=2 body=2 kind=12 params=(a)\n"
       "f: a| integer|;\n"},
      // grouped names are written once in the signature, with their type
      {"package p is\n  function g(c : boolean; t, f : natural) return natural;\n"
       "  constant k : natural := 1;\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  FUNCTION_SEC name='g' type='natural' args='c%:%boolean;%t,%f%:%natural' line=2 body=2 "
       "kind=12 params=(c,t,f)\n"
       "  VARIABLE_SEC name='k' type='natural%:=%1' line=3 body=3 kind=9\n"
       "g: c| boolean|; t| natural|; f| natural|;\n"},
      // the mode goes into each parameter's type, the object class into its defval
      {"package p is\n  procedure q(signal s : out bit; variable v : inout integer;\n"
       "              constant c : in integer := 3);\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  FUNCTION_SEC name='q' args='s%:%out%bit;%v%:%inout%integer;%c%:%in%integer%:=%3' "
       "line=2 body=2 kind=14 params=(s,v,c)\n"
       "q: s|out bit|signal; v|inout integer|variable; c|in integer := 3|constant;\n"},
      // a body ends its entry; nothing declared inside it is recorded, not even a subprogram
      {"package body p is\n  function f(a : integer) return bit is\n"
       "    constant k : bit := '1';\n"
       "    function inner(b : bit) return bit is begin return b; end;\n"
       "  begin\n    return k;\n  end function;\n  procedure r is\n  begin\n  end;\nend;",
       "CLASS_SEC name='_p' prot=Protected body=1 kind=3\n"
       "  FUNCTION_SEC name='f' type='bit' args='a%:%integer' line=2 body=2 end=7 kind=12 params=(a)\n"
       "  FUNCTION_SEC name='r' line=8 body=8 end=10 kind=14\n"
       "f: a| integer|;\n"},
      // an instantiated subprogram is an instance, not a subprogram with parameters
      {"package p is\n  function fi is new work.gf generic map (n => 1);\nend;",
       "NAMESPACE_SEC name='p' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='p' prot=Package body=1 kind=5\n"
       "  VARIABLE_SEC name='fi' type='%is%new%work.gf%generic%map%(%n=>1%)' args='function' "
       "line=2 body=2 kind=20\n"},
  };
  for (const VhdlCase &c : cases)
    EXPECT_EQ(entriesAndParams(*this, parse(c.text)), c.expected) << c.text;

  // the purity of a function is kept as written
  auto root = parse("package p is\n  impure function g return integer;\n"
                    "  pure function h return integer;\n  function k return integer;\nend;");
  const auto &members = root->children()[1]->children();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0]->exception.str(), "impure");
  EXPECT_EQ(members[1]->exception.str(), "pure");
  EXPECT_TRUE(members[2]->exception.isEmpty());
}

TEST_F(VhdlHierarchy, InterfaceLists)
{
  const VhdlCase cases[] = {
      // generics and ports: the type is the mode, the args the subtype with its default
      {"entity e is\n  generic (n : natural := 4);\n  port (\n    clk, rst : in std_logic;\n"
       "    q : out std_logic_vector(n - 1 downto 0) := (others => '0')\n  );\nend;",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='n' args='natural%:=%4' line=2 body=2 kind=19\n"
       "  VARIABLE_SEC name='clk' type='in' args='std_logic' line=4 body=4 kind=17\n"
       "  VARIABLE_SEC name='rst' type='in' args='std_logic' line=4 body=4 kind=17\n"
       "  VARIABLE_SEC name='q' type='out' args='std_logic_vector(n%-%1%downto%0)%:=%(others=>"
       "'0')' line=5 body=5 kind=17\n"},
      // subprograms in a generic list are generics shown by their signatures
      {"entity e is\n  generic (\n    impure function gf(x : integer) return bit;\n"
       "    procedure gp(y : bit);\n    w : integer := 8\n  );\nend;",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='gf' args='impure%function%gf%(x:integer)%return%bit' line=3 body=3 "
       "kind=19\n"
       "  VARIABLE_SEC name='gp' args='procedure%gp%(y:bit)' line=4 body=4 kind=19\n"
       "  VARIABLE_SEC name='w' args='integer%:=%8' line=5 body=5 kind=19\n"},
      // a generic type, an interface package, and a parameter list after the word parameter,
      // after which the list is still generic
      {"entity e is\n  generic (\n    type t;\n"
       "    package gpk is new work.gp generic map (<>);\n"
       "    procedure pp parameter (z : bit) is <>;\n    n : natural\n  );\nend;",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='t' args='type' line=3 body=3 kind=19\n"
       "  VARIABLE_SEC name='gpk' args='package%gpk%is%new%work.gp(%...%)' line=4 body=4 "
       "kind=19\n"
       "  VARIABLE_SEC name='pp' args='procedure%pp%parameter%(z:bit)%is%<>' line=5 body=5 "
       "kind=19\n"
       "  VARIABLE_SEC name='n' args='natural' line=6 body=6 kind=19\n"},
      // the text of a list of several elements, a list inside another's element, and the
      // elements of the outer list after it
      {"entity e is\n  generic (\n    function g3(a : integer; b : bit; c : natural) return bit;\n"
       "    procedure q parameter (u : bit; v : in bit := '1') is <>;\n    n : natural\n  );\n"
       "end;",
       "CLASS_SEC name='e' body=1 kind=2\n"
       "  VARIABLE_SEC name='g3' args='function%g3%(a:integer;b:bit;c:natural)%return%bit' "
       "line=3 body=3 kind=19\n"
       "  VARIABLE_SEC name='q' args='procedure%q%parameter%(u:bit;v:in%bit%:=%'1')%is%<>' "
       "line=4 body=4 kind=19\n"
       "  VARIABLE_SEC name='n' args='natural' line=5 body=5 kind=19\n"},
      // a generic package's generics are its own, as an entity's are
      {"package g is\n  generic (w : integer := 8;\n    function conv(a : integer; b : integer) "
       "return integer);\n  procedure p(x : integer);\nend package g;",
       "NAMESPACE_SEC name='g' prot=Package body=1 kind=5\n"
       "CLASS_SEC name='g' prot=Package body=1 kind=5\n"
       "  VARIABLE_SEC name='w' args='integer%:=%8' line=2 body=2 kind=19\n"
       "  VARIABLE_SEC name='conv' args='function%conv%(a:integer;b:integer)%return%integer' "
       "line=3 body=3 kind=19\n"
       "  FUNCTION_SEC name='p' args='x%:%integer' line=4 body=4 kind=14 params=(x)\n"
       "p: x| integer|;\n"},
      // a component's lists and a block's ports declare nothing of their own
      {"architecture a of e is\n  component c\n    generic (n : natural);\n"
       "    port (x : in bit);\n  end component;\nbegin\n"
       "  b : block\n    port (y : in bit);\n    port map (y => s);\n  begin\n  end block;\nend;",
       "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
       "  VARIABLE_SEC name='c' line=2 body=2 kind=8\n"},
  };
  for (const VhdlCase &c : cases)
    EXPECT_EQ(entriesAndParams(*this, parse(c.text)), c.expected) << c.text;
}

TEST_F(VhdlHierarchy, Processes)
{
  const char *text = "architecture a of e is\nbegin\n"
                     "  p1 : process (clk)\n  begin\n  end process p1;\n"
                     "  process (clk, rst)\n  begin\n  end process;\n"
                     "  lbl : assert true;\n"
                     "  postponed process (all)\n    variable v : bit;\n"
                     "    procedure inner is begin end;\n  begin\n    wait;\n  end process;\n"
                     "end;";
  EXPECT_EQ(entriesAndParams(*this, parse(text)),
            "CLASS_SEC name='e::a' prot=Private body=1 kind=4\n"
            "  FUNCTION_SEC name='p1' args='clk' line=3 body=3 end=5 kind=16 params=(clk)\n"
            "  FUNCTION_SEC name='PROCESS_0' args='clk,rst' line=6 body=6 end=8 kind=16 "
            "params=(clk,rst)\n"
            "  FUNCTION_SEC name='PROCESS_1' args='all' line=10 body=10 end=15 kind=16 "
            "params=(all)\n"
            "p1: clk||;\nPROCESS_0: clk||; rst||;\nPROCESS_1: all||;\n");
}

TEST_F(VhdlHierarchy, InstancesGoToTheInstanceList)
{
  size_t from = getVhdlInstList().size();
  const char *text = "architecture rtl of top is\n  component comp end component;\nbegin\n"
                     "  u1 : entity work.cnt(rtl);\n"
                     "  U2 : comp port map (a => b);\n"
                     "  u3 : configuration work.cfg;\n"
                     "  u4 : component comp;\n"
                     "  b1 : block\n  begin\n"
                     "    g1 : for i in 0 to 3 generate\n      u5 : comp port map (a);\n"
                     "    end generate;\n  end block;\n"
                     "  g2 : if true generate\n    u6 : entity work.x;\n  end generate g2;\n"
                     "  c1 : case sel generate\n    when others =>\n"
                     "      u7 : entity work.y;\n  end generate;\n"
                     "  process begin wait; end process;\n"
                     "  u8 : Comp;\n  pc : proc(a);\n  u9 : work.comp;\n"
                     "end;\n";
  // the instances are not members of the architecture; an unlabelled process after labelled
  // blocks and generates takes none of their labels; a labelled name alone is an instance,
  // with arguments a procedure call
  EXPECT_EQ(dump(text), "CLASS_SEC name='top::rtl' prot=Private body=1 kind=4\n"
                        "  VARIABLE_SEC name='comp' line=2 body=2 kind=8\n"
                        "  FUNCTION_SEC name='PROCESS_0' line=21 body=21 end=21 kind=16\n");
  EXPECT_EQ(instancesFrom(from),
            "u1 type='work.cnt (rtl)' args='top::rtl' how='entity' exc='|rtl' read='' "
            "write='' line=4\n"
            "u2 type='comp' args='top::rtl' how='' exc='|rtl' read='' write='' line=5\n"
            "u3 type='work.cfg' args='top::rtl' how='configuration' exc='|rtl' read='' "
            "write='' line=6\n"
            "u4 type='comp' args='top::rtl' how='component' exc='|rtl' read='' write='' "
            "line=7\n"
            "u5 type='comp' args='top::rtl' how='' exc='|rtl|b1|g1' read='|rtl' "
            "write='|b1|g1' line=11\n"
            "u6 type='work.x' args='top::rtl' how='entity' exc='|rtl|g2' read='|rtl' "
            "write='|g2' line=15\n"
            "u7 type='work.y' args='top::rtl' how='entity' exc='|rtl' read='' write='' "
            "line=19\n"
            "u8 type='comp' args='top::rtl' how='' exc='|rtl' read='' write='' line=22\n"
            "u9 type='work.comp' args='top::rtl' how='' exc='|rtl' read='' write='' line=24\n");
}

TEST_F(VhdlHierarchy, ConfigurationNodes)
{
  size_t from = getVhdlConfiguration().size();
  parse("architecture rtl of top is\n  component comp end component;\n"
        "  for all : comp use entity work.alu(rtl);\n"
        "  for u1, u2 : comp use entity work.alu port map (a => b);\n"
        "  for u3 : comp port map (a => b);\n"
        "begin\nend;\n"
        "configuration cfg of top is\n  for rtl\n    for u1 : comp use entity work.alu;\n"
        "    end for;\n    for b1\n      for g1\n"
        "        for all : comp use configuration work.c2;\n        end for;\n"
        "      end for;\n    end for;\n  end for;\nend cfg;\n");
  // the configuration's entity comes first, then its name; a block after a component
  // configuration at the same depth still gives its label to the path
  EXPECT_EQ(confNodesFrom(from),
            "conf='top::rtl' arch='all:comp' binding='entity work.alu(rtl)' spec='|alu' level=0 "
            "inline\n"
            "conf='top::rtl' arch='u1,u2:comp' binding='entity work.alu' spec='|alu' level=0 "
            "inline\n"
            "conf='top::cfg' arch='rtl' binding='' spec='|rtl' level=0\n"
            "conf='top::cfg' arch='u1:comp' binding='entity work.alu' spec='|rtl' level=1 "
            "leaf\n"
            "conf='top::cfg' arch='b1' binding='' spec='|rtl|b1' level=1\n"
            "conf='top::cfg' arch='g1' binding='' spec='|rtl|b1|g1' level=2\n"
            "conf='top::cfg' arch='all:comp' binding='configuration work.c2' spec='|rtl|b1|g1' "
            "level=3 leaf\n");
}

TEST_F(VhdlHierarchy, ConfigurationItemsAndBindingsSplit)
{
  struct Row
  {
    const char *text;
    bool binding;
    const char *result, *entity, *arch;
  };
  const Row rows[] = {
      {"u1:work.alu(rtl)", false, "u1", "alu", "rtl"},
      {"all : comp", false, "all", "comp", "old"},
      {"rtl", false, "", "rtl", "old"},   // no ":": a block, nothing to split
      {"u1 :", false, "", "u1 :", "old"}, // a label and nothing else
      {"entity work.e(rtl)", true, "entity", "e", "rtl"},
      {"configuration lib.sub.cfg", true, "configuration", "cfg", "old"},
      {"open", true, "open", "open", "old"},
      {"work", true, "", "work", "old"},
      {"", true, "", "", "old"},
  };
  for (const Row &r : rows)
  {
    QCString entity = r.text, arch = "old";
    QCString result = r.binding ? VhdlDocGen::parseForBinding(entity, arch)
                                : VhdlDocGen::parseForConfig(entity, arch);
    EXPECT_EQ(result.str(), r.result) << r.text;
    EXPECT_EQ(entity.str(), r.entity) << r.text;
    EXPECT_EQ(arch.str(), r.arch) << r.text;
  }
}

TEST_F(VhdlHierarchy, ABrokenBodyCostsTheNextFileNothing)
{
  std::string err = stderrOf(
      [&]
      {
        // the file ends inside the body, with the function still open
        parse("package body p is\n  function f(a : integer) return bit is\n  begin\n"
              "    return a +;\n    if a then\n",
              "a.vhd");
        EXPECT_EQ(dump("entity e is\n  port (x : in bit);\nend;\n"
                       "architecture a of e is\n  signal s : bit;\nbegin\nend;\n",
                       "b.vhd"),
                  "CLASS_SEC name='e' body=1 kind=2\n"
                  "  VARIABLE_SEC name='x' type='in' args='bit' line=2 body=2 kind=17\n"
                  "CLASS_SEC name='e::a' prot=Private line=4 body=4 kind=4\n"
                  "  VARIABLE_SEC name='s' type='bit' line=5 body=5 kind=7\n");
      });
  EXPECT_NE(err.find("a.vhd:4: Warning: VHDL syntax error"), std::string::npos) << err;
}

/** Parses a design, makes a class of every design unit it holds, and reports the relations
 *  and instantiation members that the component-relation pass gives them. */
class VhdlRelations : public VhdlScannerTest
{
protected:
  MemberNameSDict names{17}; // owns the members the pass makes; outlives the classes
  ClassSDict dict{17};
  std::vector<std::unique_ptr<ClassDef>> units;
  std::string info; // what the pass wrote to standard error

  void SetUp() override
  {
    VhdlScannerTest::SetUp();
    getVhdlInstList().clear();
    getVhdlConfiguration().clear();
    Quorvex::classSDict = &dict;
    Quorvex::memberNameSDict = &names;
  }
  void TearDown() override
  {
    getVhdlInstList().clear();
    getVhdlConfiguration().clear();
    Quorvex::classSDict = nullptr;
    Quorvex::memberNameSDict = nullptr;
    units.clear();
    dict.clear();
    names.clear();
    VhdlScannerTest::TearDown();
  }
  void makeUnits(const Entry &root)
  {
    for (const auto &e : root.children())
    {
      if (e->section != Entry::CLASS_SEC || dict.find(e->name)) continue;
      units.push_back(std::make_unique<ClassDef>("d.vhd", e->startLine, 1, e->name.data(),
                                                 ClassDef::Class, nullptr, nullptr, false));
      units.back()->setProtection(e->protection);
      units.back()->setLanguage(SrcLangExt_VHDL);
      dict.append(e->name, units.back().get());
    }
  }
  /** One line per unit with base classes or members: its bases by their used names, then its
   *  instantiation members as label:type. */
  std::string relations(const std::string &text)
  {
    auto root = parse(text);
    makeUnits(*root);
    info = stderrOf([] { VhdlDocGen::computeVhdlComponentRelations(); });
    std::string s;
    for (const auto &u : units)
    {
      std::string line;
      if (BaseClassList *bl = u->baseClasses())
        for (BaseClassDef *b : *bl)
          line += " base=" + b->usedName.str();
      if (BaseClassList *sl = u->subClasses())
        for (BaseClassDef *b : *sl)
          line += " sub=" + b->classDef->name().str();
      for (MemberName *mn : names)
        for (MemberDef *md : *mn)
          if (md->getClassDef() == u.get())
            line += " " + md->name().str() + ":" +
                    std::string(md->typeString() ? md->typeString() : "");
      if (!line.empty()) s += u->name().str() + line + "\n";
    }
    return s;
  }
};

TEST_F(VhdlRelations, InstancesMakeBaseClassesAndMembers)
{
  const VhdlCase cases[] = {
      // a second and a third instance count on the one base-class entry
      {"entity alu is end;\nentity top is end;\narchitecture rtl of top is\nbegin\n"
       "  u1 : entity work.alu;\n  u2 : entity work.alu(rtl);\nend;",
       "alu sub=top\ntop base=alu(2)\ntop::rtl u1:alu u2:alu\n"},
      {"entity alu is end;\nentity top is end;\narchitecture rtl of top is\nbegin\n"
       "  u1 : entity work.alu;\n  u2 : entity work.alu;\n  u3 : entity work.ALU;\nend;",
       "alu sub=top\ntop base=alu(3)\ntop::rtl u1:alu u2:alu u3:alu\n"},
      // an entity that already derives from a unit through another instance gets no second
      // derived-class entry there; the links come in an order that must be rearranged first
      {"entity leaf is end;\nentity mid is end;\nentity top is end;\nentity tb is end;\n"
       "architecture s of tb is\nbegin\n  u0 : entity work.top;\nend;\n"
       "architecture r of mid is\nbegin\n  u2 : entity work.leaf;\nend;\n"
       "architecture r of top is\nbegin\n  u1 : entity work.mid;\n  u3 : entity work.leaf;\nend;",
       "leaf sub=mid\nmid base=leaf sub=top\ntop base=mid base=leaf sub=tb\ntb base=top\n"
       "tb::s u0:top\nmid::r u2:leaf\ntop::r u1:mid u3:leaf\n"},
      // itself: the member, no relation
      {"entity e is end;\narchitecture a of e is\nbegin\n  u1 : entity work.e;\nend;",
       "e::a u1:e\n"},
      // a unit that is not there: the member keeps the instance's own type
      {"entity top is end;\narchitecture rtl of top is\nbegin\n  u1 : entity work.gone;\nend;",
       "top::rtl u1:work.gone\n"},
      // a "for all : comp use" clause binding every instance of comp, in its own architecture only
      {"entity alu is end;\nentity top is end;\nentity other is end;\n"
       "architecture rtl of top is\n  component comp end component;\n"
       "  for all : comp use entity work.alu(rtl);\nbegin\n"
       "  u1 : comp port map (a);\n  u2 : component comp;\nend;\n"
       "architecture rtl of other is\nbegin\n  u9 : comp port map (a);\nend;",
       "alu sub=top\ntop base=alu(2)\ntop::rtl u1:alu u2:alu\nother::rtl u9:comp\n"},
      // one that names its labels binds only those
      {"entity alu is end;\nentity top is end;\n"
       "architecture rtl of top is\n  component comp end component;\n"
       "  for u1, U2 : comp use entity work.alu;\nbegin\n"
       "  u1 : comp port map (a);\n  u2 : comp port map (a);\n  u3 : comp port map (a);\nend;",
       "alu sub=top\ntop base=alu(2)\ntop::rtl u1:alu u2:alu u3:comp\n"},
      // open binds nothing
      {"entity alu is end;\nentity top is end;\n"
       "architecture rtl of top is\n  component comp end component;\n"
       "  for all : comp use open;\nbegin\n  u1 : comp port map (a);\nend;",
       "top::rtl u1:comp\n"},
      // a configuration declaration binds u1 of top's rtl; an instance of the configuration
      // gets the configured entity
      {"entity alu is end;\nentity top is end;\nentity tb is end;\n"
       "architecture rtl of top is\nbegin\n  u1 : comp port map (a);\nend;\n"
       "configuration cfg of top is for rtl for u1 : comp use entity work.alu; end for; "
       "end for; end cfg;\n"
       "architecture sim of tb is\nbegin\n  u9 : configuration work.cfg;\nend;",
       "alu sub=top\ntop base=alu sub=tb\ntb base=top\ntop::rtl u1:alu\ntb::sim u9:top\n"},
      // a configuration nothing declares leaves its instance without an entity
      {"entity tb is end;\narchitecture sim of tb is\nbegin\n"
       "  u8 : entity work.tb;\n  u9 : configuration work.nocfg;\nend;",
       "tb::sim u8:tb u9:work.nocfg\n"},
  };
  for (const VhdlCase &c : cases)
  {
    EXPECT_EQ(relations(c.text), c.expected) << c.text;
    TearDown();
    SetUp();
  }
}

TEST_F(VhdlRelations, InstancesInACircle)
{
  // the third instance walks the circle and reports it once; every relation is still made
  EXPECT_EQ(relations("entity a is end;\nentity b is end;\nentity top is end;\n"
                      "architecture r of a is\nbegin\n  u1 : entity work.b;\nend;\n"
                      "architecture r of b is\nbegin\n  u2 : entity work.a;\nend;\n"
                      "architecture r of top is\nbegin\n  u3 : entity work.a;\n"
                      "  u4 : entity work.a;\nend;\n"),
            "a base=b sub=b sub=top\nb base=a sub=a\ntop base=a(2)\na::r u1:b\nb::r u2:a\n"
            "top::r u3:a u4:a\n");
  size_t first = info.find("Possible recursive class relation");
  ASSERT_NE(first, std::string::npos) << info;
  EXPECT_EQ(info.find("Possible recursive class relation", first + 1), std::string::npos) << info;
}

TEST_F(VhdlRelations, EveryBoundInstanceIsReported)
{
  Config_getBool("QUIET") = true; // the lines are written whatever QUIET says
  relations("entity alu is end;\nentity top is end;\n"
            "architecture rtl of top is\n  component comp end component;\n"
            "  for u1 : comp use entity work.alu;\nbegin\n"
            "  b1 : block begin\n    u1 : comp port map (a);\n  end block;\n"
            "  u2 : entity work.alu;\nend;");
  EXPECT_EQ(info, "\n[d.vhd:8:Info: Elaborating entity alu for hierarchy comp::b1:u1]\n"
                  "\n[d.vhd:10:Info: Elaborating entity alu for hierarchy work.alu::u2]\n");
}
