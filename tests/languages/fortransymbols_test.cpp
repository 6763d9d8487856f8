// The attribute records of Fortran names and the scopes that apply them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "entry.h"
#include "fortransymbols.h"
#include "input/warncapture.h"

namespace
{

// The texts are folded in one at a time in the order given, so order matters: a later intent
// replaces an earlier one, and "pass(self)" loses its argument when another attribute follows. The
// QCString makes this a merge of an attribute text, not of another record.
SymbolModifiers recordOf(const std::vector<const char *> &attributes)
{
  SymbolModifiers m;
  for (const char *a : attributes)
    m |= QCString(a);
  return m;
}

// Shows a record through the type text it produces, so tests need not read its fields. With an
// empty type the result begins with the first attribute and no comma; an empty result is turned
// into "" before data() is read.
std::string applied(const SymbolModifiers &m, const char *type = "")
{
  QCString t = applyModifiers(QCString(type), m);
  return t.isEmpty() ? "" : t.data();
}

TEST(FortranSymbols, AttributeTexts)
{
  // Letters are lowered, and blanks vanish inside intent but stay inside dimension: "intent(in
  // out)" gives "intent(inout)", while "Dimension(1:N, 2)" keeps the blank before the 2. An
  // attribute the record has no place for leaves it empty, so nothing is appended.
  const struct
  {
    const char *text;
    const char *applied;
  } cases[] = {
      {"intent(in out)", "intent(inout)"},
      {"INTENT( IN )", "intent(in)"},
      {"intent(out)", "intent(out)"},
      {"intent(inout)", "intent(inout)"},
      {"Dimension(1:N, 2)", "dimension(1:n, 2)"},
      {"dimension", "dimension"},
      {"public", "public"},
      {"PRIVATE", "private"},
      {"protected", "protected"},
      {"non_overridable", "non_overridable"},
      {"nopass", "nopass"},
      {"pass", "pass"},
      {"pass(self)", "pass(self)"},
      {"save", "save"},
      {"value", ""}, // nothing this scanner keeps
      {"bind(c)", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(applied(recordOf({c.text})), c.applied) << c.text;
}

TEST(FortranSymbols, Merging)
{
  const struct
  {
    std::vector<const char *> first, second;
    const char *applied;
  } cases[] = {
      // flags add up; direction, protection and dimension are taken over when set
      {{"pointer", "intent(in)"}, {"target"}, "intent(in), pointer, target"},
      {{"intent(in)"}, {"intent(out)"}, "intent(out)"},
      {{"public"}, {"private"}, "private"},
      {{"private"}, {"save"}, "save, private"},
      {{"dimension(2)"}, {"dimension(3)"}, "dimension(3)"},
      {{"dimension(2)"}, {"optional"}, "dimension(2), optional"},
      // the argument of pass goes with any later merge; pass itself stays
      {{"pass(x)"}, {"target"}, "target, pass"},
      {{"pass"}, {"pass(y)"}, "pass(y)"},
  };
  for (const auto &c : cases)
  {
    // Both sides are complete records here, so this covers the merge of record with record. The
    // output follows a fixed order of attributes, not the order of merging: "private" merged with
    // "save" reads "save, private".
    SymbolModifiers m = recordOf(c.first);
    m |= recordOf(c.second);
    EXPECT_EQ(applied(m), c.applied);
  }
  // type and result name are the record's own
  SymbolModifiers a, b;
  // Both records have both fields set, so a merge that copied either one would show up as
  // "integer" or "s" in a.
  a.type = "real";
  a.returnName = "r";
  b.type = "integer";
  b.returnName = "s";
  a |= b;
  EXPECT_STREQ(a.type.data(), "real");
  EXPECT_STREQ(a.returnName.data(), "r");
}

TEST(FortranSymbols, EveryAttributeInItsPlace)
{
  // given in reverse; pass comes last, as any later merge would drop its argument
  SymbolModifiers m = recordOf({"protected", "public", "nopass", "non_overridable", "deferred",
                                "save", "target", "pointer", "parameter", "intrinsic", "external",
                                "allocatable", "optional", "intent(inout)", "dimension(3)",
                                "pass(self)"});
  // Pins the order in which attributes are written, which is independent of the order given above.
  // The entry tests further down compare whole type strings and rely on it.
  EXPECT_EQ(applied(m, "integer"),
            "integer, dimension(3), intent(inout), optional, allocatable, external, intrinsic, "
            "parameter, pointer, target, save, deferred, non_overridable, nopass, pass(self), "
            "public, protected");
  EXPECT_EQ(applied(SymbolModifiers(), "integer"), "integer");
}

TEST(FortranSymbols, ProtectionOfAnEntry)
{
  // Applying a record to an entry does two things: the attribute text goes onto the type, and a
  // protection in the record also sets the entry's protection field. The same entry is used
  // throughout, so each step starts from the protection the last one left.
  Entry e;
  e.type = "integer";
  e.protection = Private;
  applyModifiers(&e, recordOf({"public"}));
  EXPECT_EQ(e.protection, Public);
  EXPECT_STREQ(e.type.data(), "integer, public");
  applyModifiers(&e, recordOf({"save"}));
  EXPECT_EQ(e.protection, Public); // no protection in the record leaves it
  applyModifiers(&e, recordOf({"private"}));
  EXPECT_EQ(e.protection, Private);
}

// The list takes ownership and appends, so the order of calls gives the index that tests pass to
// argList->at().
void addArgument(Entry &e, const char *name, const char *type)
{
  auto a = std::make_unique<Argument>();
  a->name = name;
  a->type = type;
  e.argList->append(std::move(a));
}

TEST(FortranSymbols, FindArgument)
{
  Entry sub;
  // Names differing only in case are equal here, so "ALPHA" matches both the first and the third
  // argument and the lower index wins. With the last parameter true the types are searched: "real"
  // then finds beta through its type "Real", and without it finds nothing.
  addArgument(sub, "Alpha", "integer");
  addArgument(sub, "beta", "Real");
  addArgument(sub, "alpha", "logical");
  EXPECT_EQ(findArgument(&sub, "ALPHA"), sub.argList->at(0)); // the first of equal names
  EXPECT_EQ(findArgument(&sub, "beta"), sub.argList->at(1));
  EXPECT_EQ(findArgument(&sub, "real", true), sub.argList->at(1));
  EXPECT_EQ(findArgument(&sub, "real"), nullptr);
  EXPECT_EQ(findArgument(&sub, "gamma"), nullptr);
}

TEST(FortranSymbols, ExtractFromParens)
{
  // The text between the first "(" and the last ")" is taken and trimmed, with no matching of
  // pairs, which is why "f(a) + g(b)" gives "a) + g(b". Without a closing parenthesis the rest of
  // the text is taken, and without any the whole text.
  const struct
  {
    const char *text, *inner;
  } cases[] = {{"intent( in )", "in"},
               {"dimension((1), 2)", "(1), 2"},
               {"f(a) + g(b)", "a) + g(b"},
               {" plain ", "plain"},
               {"pass(x", "x"}};
  for (const auto &c : cases)
    EXPECT_STREQ(extractFromParens(c.text).data(), c.inner) << c.text;
}

/** A root with the scopes a scan would open, and the context to close them in. */
class FortranScopeTest : public ::testing::Test
{
protected:
  // The root has to be opened before a test calls open() or add(), since both reach the tree
  // through current_root, which is null until startScope sets it.
  void SetUp() override
  {
    resetConfigForInput();
    startScope(ctx(), &root);
  }
  FortranScopeContext ctx() { return FortranScopeContext{scopes, current_root, "a.f90", 7}; }
  /** A child of the innermost scope, opened as a scope. */
  Entry *open(int section, const char *name, const char *type = "")
  {
    // The entry is added while its parent is still the innermost scope; after startScope
    // current_root is the entry itself, and it would be added to itself.
    Entry *e = add(section, name, type);
    startScope(ctx(), e);
    return e;
  }
  // The parent owns the entry, so the returned pointer holds only as long as the entry stays in
  // the tree. current_root does not move, so several calls in a row make siblings.
  Entry *add(int section, const char *name, const char *type = "")
  {
    auto e = std::make_unique<Entry>();
    e->section = section;
    e->name = name;
    e->type = type;
    Entry *p = e.get();
    current_root->addSubEntry(std::move(e));
    return p;
  }

  Entry root;
  Entry *current_root = nullptr;
  FortranScopes scopes;
};

TEST_F(FortranScopeTest, ArgumentsReceiveTheirAttributes)
{
  Entry *sub = open(Entry::FUNCTION_SEC, "s", "subroutine");
  addArgument(*sub, "a", "integer");
  addArgument(*sub, "b", "real");
  // "A" and "a" reach one record, as names are compared without case, and both attributes end up
  // on the first argument. The record for "local" matches no argument and leaves no trace in the
  // list or in the subroutine's type.
  scopes.record(sub, "A") |= QCString("dimension(n)");
  scopes.record(sub, "a") |= QCString("intent(in)");
  scopes.record(sub, "local") |= QCString("save");
  EXPECT_TRUE(endScope(ctx(), sub));
  EXPECT_EQ(current_root, &root);
  EXPECT_STREQ(sub->argList->at(0)->type.data(), "integer, dimension(n), intent(in)");
  EXPECT_STREQ(sub->argList->at(1)->type.data(), "real");
  EXPECT_STREQ(sub->type.data(), "subroutine");
  EXPECT_EQ(scopes.mapOf(sub), nullptr);
}

TEST_F(FortranScopeTest, ResultVariableTypesItsFunction)
{
  // the function's own name, and a result clause naming another variable
  const struct
  {
    const char *returnName;
  } cases[] = {{"f"}, {"R"}};
  for (const auto &c : cases)
  {
    Entry *fn = open(Entry::FUNCTION_SEC, "f", "function");
    // The result is found in two steps: the enclosing scope's record for the function gives the
    // name of the result variable, and the function's own scope holds the record of that variable.
    // For "R" the type therefore comes from record R inside f, never from "other".
    scopes.record(&root, "f").returnName = c.returnName;
    SymbolModifiers &result = scopes.record(fn, c.returnName);
    result.type = "real function";
    result |= QCString("dimension(2)");
    scopes.record(fn, "other").type = "integer";
    EXPECT_TRUE(endScope(ctx(), fn));
    EXPECT_STREQ(fn->type.data(), "real function, dimension(2)") << c.returnName;
  }
  // without a record of its result the type stays
  Entry *fn = open(Entry::FUNCTION_SEC, "g", "function");
  scopes.record(&root, "g").returnName = "g";
  EXPECT_TRUE(endScope(ctx(), fn));
  EXPECT_STREQ(fn->type.data(), "function");
}

TEST_F(FortranScopeTest, InterfaceOfOneDummyProcedureIsRemoved)
{
  Entry *sub = open(Entry::FUNCTION_SEC, "s", "subroutine");
  addArgument(*sub, "p", "");
  addArgument(*sub, "q", "Other");
  Entry *iface = open(Entry::CLASS_SEC, "P");
  iface->spec = Entry::Interface;
  add(Entry::FUNCTION_SEC, "p", "function");
  // The block has a single procedure, p, which is also an argument of the enclosing subroutine, so
  // closing it takes the block out of sub. As sub owned the block, iface must not be read through
  // afterwards.
  EXPECT_TRUE(endScope(ctx(), iface));
  EXPECT_EQ(current_root, sub);
  EXPECT_TRUE(sub->children().empty());
  EXPECT_EQ(scopes.mapOf(iface), nullptr);

  // one that declares two procedures stays; an argument typed by a procedure's name takes
  // that name, and the interface's name as its type
  iface = open(Entry::CLASS_SEC, "two");
  iface->spec = Entry::Interface;
  add(Entry::FUNCTION_SEC, "two", "function");
  add(Entry::FUNCTION_SEC, "other", "function");
  // Here the match runs through the type: q has the type "Other", which equals the procedure
  // "other" apart from case. The argument then reads name "Other", type "two".
  EXPECT_TRUE(endScope(ctx(), iface));
  ASSERT_EQ(sub->children().size(), 1u);
  EXPECT_STREQ(sub->argList->at(1)->name.data(), "Other");
  EXPECT_STREQ(sub->argList->at(1)->type.data(), "two");
}

TEST_F(FortranScopeTest, ModuleVariablesReceiveTheirAttributes)
{
  Entry *mod = open(Entry::CLASS_SEC, "m", "program");
  Entry *v = add(Entry::VARIABLE_SEC, "v", "integer");
  Entry *f = add(Entry::FUNCTION_SEC, "f", "function");
  Entry *w = add(Entry::VARIABLE_SEC, "w", "real");
  // Records of a module's scope go to its children by name, variables and functions alike. v
  // gathers two attributes through "V" and "v", w has no record and keeps its type, and private on
  // f changes its protection as well as its text.
  scopes.record(mod, "V") |= QCString("dimension(3)");
  scopes.record(mod, "v") |= QCString("public");
  scopes.record(mod, "f") |= QCString("private");
  EXPECT_TRUE(endScope(ctx(), mod));
  EXPECT_STREQ(v->type.data(), "integer, dimension(3), public");
  EXPECT_STREQ(f->type.data(), "function, private");
  EXPECT_EQ(f->protection, Private);
  EXPECT_STREQ(w->type.data(), "real");
  EXPECT_STREQ(mod->type.data(), "program");

  // and the file's own names when the root closes at the end
  Entry *g = add(Entry::VARIABLE_SEC, "g", "logical");
  scopes.record(&root, "g") |= QCString("save");
  // The last argument permits closing the root. Without it the call is refused, as the next test
  // shows; with it the root's records are applied and no scope is left.
  EXPECT_TRUE(endScope(ctx(), &root, true));
  EXPECT_STREQ(g->type.data(), "logical, save");
  EXPECT_TRUE(scopes.empty());
}

TEST_F(FortranScopeTest, ClosingTheRootWarnsAndGoesOn)
{
  // An "end" too many in the source must not empty the scope stack, so the call returns false and
  // warns. The optional text is put behind "end "; when it is left out, the message keeps the
  // blank at its end.
  std::string err = stderrOf([&] { EXPECT_FALSE(endScope(ctx(), &root)); });
  EXPECT_EQ(err, "a.f90:7: Warning: parse error in end \n");
  err = stderrOf([&] { EXPECT_FALSE(endScope(ctx(), &root, false, "module m")); });
  EXPECT_EQ(err, "a.f90:7: Warning: parse error in end module m\n");
  // nothing was closed: the root is still open and its map still gathers
  EXPECT_EQ(current_root, &root);
  ASSERT_NE(scopes.mapOf(&root), nullptr);
  Entry *sub = open(Entry::FUNCTION_SEC, "s", "subroutine");
  EXPECT_TRUE(endScope(ctx(), sub));
  EXPECT_EQ(current_root, &root);
}

TEST_F(FortranScopeTest, ModuleProceduresAreResolved)
{
  Entry *mod = open(Entry::CLASS_SEC, "m", "program");
  Entry *generic = add(Entry::CLASS_SEC, "m::area", "generic");
  // The generic interface lists a procedure by name only. The module's own function of that name,
  // added next, has the details to be filled in, and "other" is there as a sibling that must not
  // be picked.
  auto listed = std::make_unique<Entry>();
  listed->section = Entry::FUNCTION_SEC;
  listed->name = "circle_area";
  Entry *proc = listed.get();
  generic->addSubEntry(std::move(listed));
  Entry *impl = add(Entry::FUNCTION_SEC, "circle_area", "real function");
  impl->fileName = "geo.f90";
  impl->bodyLine = 12;
  impl->args = "(c)";
  addArgument(*impl, "c", "type(circle), intent(in)");
  impl->argList->pureSpecifier = true;
  impl->doc = "The area.";
  impl->brief = "Area.";
  add(Entry::FUNCTION_SEC, "other", "subroutine");

  // The list holds plain pointers to entries owned by the tree. It is emptied once resolved, so
  // the same list can gather the names of the next module.
  std::vector<Entry *> procedures{proc};
  resolveModuleProcedures(procedures, mod);
  EXPECT_TRUE(procedures.empty());
  EXPECT_STREQ(proc->type.data(), "real function");
  EXPECT_STREQ(proc->fileName.data(), "geo.f90");
  EXPECT_EQ(proc->bodyLine, 12);
  EXPECT_STREQ(proc->args.data(), "(c)");
  ASSERT_EQ(proc->argList->size(), 1u);
  // Each entry owns its argument list, so the arguments have to be duplicated; comparing the
  // pointers shows that the two lists share no object, while the values below are equal.
  EXPECT_NE(proc->argList->at(0), impl->argList->at(0)); // a copy of its own
  EXPECT_STREQ(proc->argList->at(0)->type.data(), "type(circle), intent(in)");
  EXPECT_TRUE(proc->argList->pureSpecifier);
  EXPECT_STREQ(proc->doc.data(), "The area.");
  EXPECT_STREQ(proc->brief.data(), "Area.");

  std::vector<Entry *> none;
  resolveModuleProcedures(none, mod); // an empty list changes nothing
  EXPECT_TRUE(endScope(ctx(), mod));
}

TEST_F(FortranScopeTest, UnitKinds)
{
  Entry e;
  // The type text alone does not decide: "program" is a module in a CLASS_SEC entry and a main
  // program in a FUNCTION_SEC one. Among classes spec picks derived type or interface, and among
  // functions the word in the type decides, even behind a prefix such as "recursive".
  const struct
  {
    int section;
    uint64_t spec;
    const char *type;
    const char *kind;
  } cases[] = {
      {Entry::CLASS_SEC, 0, "program", "a module"},
      {Entry::CLASS_SEC, Entry::Struct, "", "a derived type"},
      {Entry::CLASS_SEC, Entry::Interface, "generic", "an interface block"},
      {Entry::FUNCTION_SEC, 0, "program", "a program"},
      {Entry::FUNCTION_SEC, 0, "integer function", "a function"},
      {Entry::FUNCTION_SEC, 0, "recursive subroutine", "a subroutine"},
  };
  for (const auto &c : cases)
  {
    // One entry serves all rows, so section, spec and type are set each time; a spec left from the
    // interface row would otherwise carry over.
    e.section = c.section;
    e.spec = c.spec;
    e.type = c.type;
    EXPECT_STREQ(fortranUnitKind(&e), c.kind) << c.type;
  }
}

} // namespace
