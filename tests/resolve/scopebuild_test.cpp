// The passes that build namespaces, classes, file documentation and the using relations from
// an entry tree held in memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classbuild.h"
#include "classlist.h"
#include "config.h"
#include "debug.h"
#include "driverstate.h"
#include "entrywalk.h"
#include "filelookup.h"
#include "filename.h"
#include "groupdef.h"
#include "includeinfo.h"
#include "membername.h"
#include "message.h"
#include "passes.h"
#include "resolve/entrytree.h"
#include "resolve/modelfixture.h"
#include "util.h"

namespace
{

/** A hand model with the collections these passes also fill: hidden classes and the input
 *  files by name. */
class ScopeBuild : public ResolveTest
{
protected:
  // The passes reach their input through global pointers, so the constructor points those at
  // collections of this fixture and the destructor takes them back. A new global set here needs
  // its counterpart there, or the next test in the same process sees a dangling pointer.
  ScopeBuild() : m_inputs(257)
  {
    // The file lookup cache is global and outlives a test. Tests reuse paths such as /p/c.h for
    // new FileDef objects, so it is emptied at both ends of the fixture's life.
    findFileDefCache().clear();
    Quorvex::hiddenClasses = new ClassSDict(17);
    // The dictionary owns its classes: deleting it in the destructor also frees the hidden classes
    // that using declarations create.
    Quorvex::hiddenClasses->setAutoDelete(true);
    Quorvex::inputNameDict = &m_inputs;
    initWarningFormat();
  }
  // This body runs before m, m_inputs and m_names are destroyed, so what is released here can
  // still refer to the model. The global pointers are reset in the same step, because the objects
  // they point at end with the fixture.
  ~ScopeBuild() override
  {
    // Goes first, while the classes that the imported members refer to still exist.
    releaseImportedMembers();
    findFileDefCache().clear();
    Quorvex::inputNameDict = nullptr;
    delete Quorvex::hiddenClasses;
    Quorvex::hiddenClasses = nullptr;
    // m_inputs is never told to delete its entries, so the FileName objects are freed here, each
    // exactly once because input() puts each of them into m_names once.
    for (FileName *fn : m_names)
      delete fn;
    // The using declarations gathered by a pass are kept in a global and would otherwise be seen
    // by the next test.
    g_usingDeclarations.clear();
  }
  /** An input file \a name in the directory \a dir. */
  FileDef *input(const char *dir, const char *name)
  {
    // A second file of the same name joins the existing FileName instead of replacing it. That is
    // how a test gets an ambiguous name: util.h in /p/a/ and in /p/b/ are two FileDefs under one
    // entry.
    FileName *fn = m_inputs.find(name);
    if (fn == nullptr)
    {
      fn = new FileName(name, name);
      // Recorded twice on purpose: m_names for ownership and creation order, m_inputs for lookup
      // by bare name.
      m_names.push_back(fn);
      m_inputs.append(name, fn);
    }
    // A new FileDef is made on every call, even for a path used before. A test that needs the same
    // file again must keep the returned pointer.
    auto *fd = new FileDef(dir, name);
    fn->append(fd);
    return fd;
  }
  // Runs f and returns what it wrote to stderr, where the warnings go. GoogleTest allows one
  // stderr capture at a time, so f must not start its own; a capture of stdout around the call is
  // fine.
  static std::string stderrOf(const std::function<void()> &f)
  {
    testing::internal::CaptureStderr();
    f();
    return testing::internal::GetCapturedStderr();
  }

  HandModel m;
  // Keyed by the bare file name, without the directory; the directory is known only to the
  // FileDefs inside each entry.
  FileNameDict m_inputs;
  // The owner of the FileName objects made by input(), in the order of creation. Tests also walk
  // it to visit every input file.
  std::vector<FileName *> m_names;
};

// Accepts null, so a lookup that failed shows up as a readable mismatch with "(none)" instead of a
// crash. A definition without an outer scope gives the same text.
std::string outerName(const Definition *d)
{
  return d && d->getOuterScope() ? str(d->getOuterScope()->name()) : "(none)";
}

// Serves as the setup callback of EntryTree::add for entries that need documentation but no file
// position. Tests that check the position in a warning set fileName and startLine themselves.
void documented(Entry &e)
{
  e.brief = "A documented entity.";
}

// ---------------------------------------------------------------------------------------------
// classes

TEST(ConvertToCompoundType, SectionDecidesThenFirstSpecifierBit)
{
  // A documentation section that names a kind wins over the specifier bits: STRUCTDOC_SEC with the
  // Union bit is a Struct. For the other sections the bits decide in a fixed order, and the rows
  // with two bits pin it down: Struct before Union, Category before Interface, Interface before
  // Protocol, Protocol before Exception, Service before Singleton. With none of these bits set the
  // result is Class.
  const struct
  {
    int section;
    uint64_t spec;
    ClassDef::CompoundType expected;
  } cases[] = {
      {Entry::STRUCTDOC_SEC, Entry::Union, ClassDef::Struct},
      {Entry::UNIONDOC_SEC, 0, ClassDef::Union},
      {Entry::INTERFACEDOC_SEC, 0, ClassDef::Interface},
      {Entry::PROTOCOLDOC_SEC, 0, ClassDef::Protocol},
      {Entry::CATEGORYDOC_SEC, 0, ClassDef::Category},
      {Entry::EXCEPTIONDOC_SEC, 0, ClassDef::Exception},
      {Entry::SERVICEDOC_SEC, 0, ClassDef::Service},
      {Entry::SINGLETONDOC_SEC, Entry::Struct, ClassDef::Singleton},
      {Entry::CLASS_SEC, 0, ClassDef::Class},
      {Entry::CLASSDOC_SEC, Entry::Struct, ClassDef::Struct},
      {Entry::CLASS_SEC, Entry::Union | Entry::Struct, ClassDef::Struct},
      {Entry::CLASS_SEC, Entry::Interface | Entry::Category, ClassDef::Category},
      {Entry::CLASS_SEC, Entry::Protocol | Entry::Interface, ClassDef::Interface},
      {Entry::OBJCIMPL_SEC, Entry::Exception | Entry::Protocol, ClassDef::Protocol},
      {Entry::CLASS_SEC, Entry::Singleton | Entry::Service, ClassDef::Service},
      {Entry::CLASS_SEC, Entry::Singleton | Entry::Template, ClassDef::Singleton},
      {Entry::CLASS_SEC, Entry::Template | Entry::Enum, ClassDef::Class},
  };
  // The section and bits are printed in hex on failure, since they are flag values and the rows
  // carry no name.
  for (const auto &c : cases)
    EXPECT_EQ(convertToCompoundType(c.section, c.spec), c.expected)
        << std::hex << c.section << " " << c.spec;
}

// Two passes work on one tree: buildClassList takes the CLASS_SEC entries, then buildClassDocList
// merges the STRUCTDOC_SEC entry into the class it finds. The merge may change the kind and add
// text, but must leave the file, line and body of the declaration alone.
TEST_F(ScopeBuild, DeclarationAndDocumentationMakeOneClass)
{
  FileDef *hdr = input("/p/", "c.h");
  FileDef *doc = input("/p/", "c.doc");
  EntryTree t;
  t.add(nullptr, Entry::CLASS_SEC, "C", SrcLangExt_Cpp, hdr,
        [](Entry &e)
        {
          e.fileName = "/p/c.h";
          e.startLine = 3;
          e.bodyLine = 3;
          e.endBodyLine = 9;
        });
  t.add(nullptr, Entry::CLASS_SEC, "C", SrcLangExt_Cpp, hdr,
        [](Entry &e)
        {
          e.bodyLine = 20;
          e.endBodyLine = 30;
        });
  t.add(nullptr, Entry::STRUCTDOC_SEC, "C", SrcLangExt_Cpp, doc,
        [](Entry &e)
        {
          e.brief = "The C struct.";
          e.doc = "Details.";
        });
  t.add(nullptr, Entry::CLASS_SEC, "", SrcLangExt_Cpp, hdr); // nameless: not a class
  buildClassList(t.root());
  buildClassDocList(t.root());

  // Exactly one class shows that the second declaration and the documentation block both joined
  // the first entry's class.
  ASSERT_EQ(Quorvex::classSDict->count(), 1u);
  ClassDef *cd = getClass("C");
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(cd->compoundType(), ClassDef::Struct); // the documentation command decides
  EXPECT_EQ(cd->getFileDef(), hdr);                // the documentation entry keeps the file
  EXPECT_EQ(cd->getDefLine(), 3);
  EXPECT_EQ(cd->getStartBodyLine(), 3); // the first body stays
  EXPECT_EQ(cd->getEndBodyLine(), 9);
  EXPECT_EQ(cd->getBodyDef(), hdr);
  EXPECT_EQ(str(cd->briefDescription()), "The C struct.");
  EXPECT_EQ(str(cd->documentation()), "Details.");
}

TEST_F(ScopeBuild, AClassTemplateDeclaredAheadIsWhereItIsDefined)
{
  // "template <typename T> class Box;" in a.h, the definition in b.h, in either order; the
  // class after each keeps its own place
  for (bool aheadFirst : {true, false})
  {
    // Both rounds run in one model, and the classes of the first stay in the class dictionary.
    // With the same names the second round would find a finished Box and test nothing, so class
    // and file names differ per round.
    const char *boxName = aheadFirst ? "Box" : "Bin", *afterName = aheadFirst ? "After" : "Later";
    FileDef *ah = input("/p/", aheadFirst ? "a.h" : "z.h");
    FileDef *bh = input("/p/", aheadFirst ? "b.h" : "y.h");
    EntryTree t;
    auto ahead = [&]
    {
      t.add(nullptr, Entry::CLASS_SEC, boxName, SrcLangExt_Cpp, ah,
            [&](Entry &e)
            {
              e.fileName = ah->absFilePath();
              e.startLine = e.bodyLine = 1;
              e.tArgLists = std::make_unique<ArgumentLists>();
              e.tArgLists->push_back(typeParams("U"));
            });
    };
    // The same entry goes in either before or after the definition; only the order in the tree
    // changes between the rounds, and the expected class is the same.
    if (aheadFirst) ahead();
    t.add(nullptr, Entry::CLASS_SEC, boxName, SrcLangExt_Cpp, bh,
          [&](Entry &e)
          {
            e.fileName = bh->absFilePath();
            e.startLine = e.bodyLine = 3;
            e.endBodyLine = 6;
            e.spec = Entry::Struct;
            e.brief = "A box.";
            e.tArgLists = std::make_unique<ArgumentLists>();
            e.tArgLists->push_back(typeParams("T"));
          });
    // An ordinary class behind the definition, in the same file. It catches a takeover that also
    // moves or swallows the neighbouring entry.
    t.add(nullptr, Entry::CLASS_SEC, afterName, SrcLangExt_Cpp, bh,
          [&](Entry &e)
          {
            e.fileName = bh->absFilePath();
            e.startLine = e.bodyLine = 8;
            e.endBodyLine = 9;
            e.brief = "After.";
          });
    if (!aheadFirst) ahead();
    buildClassList(t.root());

    ClassDef *box = getClass(boxName);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getDefFileName(), bh->absFilePath()) << aheadFirst;
    EXPECT_EQ(box->getDefLine(), 3) << aheadFirst;
    EXPECT_EQ(box->getStartBodyLine(), 3) << aheadFirst;
    EXPECT_EQ(box->getEndBodyLine(), 6) << aheadFirst;
    EXPECT_EQ(box->getFileDef(), bh) << aheadFirst;
    EXPECT_EQ(box->compoundType(), ClassDef::Struct) << aheadFirst;
    EXPECT_EQ(str(box->briefDescription()), "A box.");
    ASSERT_NE(box->includeInfo(), nullptr);
    EXPECT_EQ(box->includeInfo()->fileDef, bh) << aheadFirst;
    // When the declaration comes first, the class starts out with U, so finding T shows that the
    // parameter list was replaced together with the position.
    ASSERT_NE(box->templateArguments(), nullptr);
    EXPECT_EQ(str(box->templateArguments()->front()->name), "T") << aheadFirst;
    // The header with the mere declaration must not list the class. A file without a class
    // dictionary satisfies this as well.
    EXPECT_TRUE(ah->getClassSDict() == nullptr || ah->getClassSDict()->find(boxName) == nullptr);
    ClassDef *after = getClass(afterName);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getDefLine(), 8);
    EXPECT_EQ(str(after->briefDescription()), "After.");
  }
  // declared ahead only, the declaration makes the class
  FileDef *ch = input("/p/", "c.h");
  // A fresh tree, so that the pass does not meet the Box and After entries again. No definition
  // follows here, so the class must take its file, line and include information from the
  // declaration.
  EntryTree t;
  t.add(nullptr, Entry::CLASS_SEC, "Only", SrcLangExt_Cpp, ch,
        [&](Entry &e)
        {
          e.fileName = ch->absFilePath();
          e.startLine = e.bodyLine = 2;
          e.brief = "Only.";
          e.tArgLists = std::make_unique<ArgumentLists>();
          e.tArgLists->push_back(typeParams("T"));
        });
  buildClassList(t.root());
  ClassDef *only = getClass("Only");
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->getFileDef(), ch);
  EXPECT_EQ(only->getDefLine(), 2);
  ASSERT_NE(only->includeInfo(), nullptr);
  EXPECT_EQ(only->includeInfo()->fileDef, ch);
}

// Extends the previous test to default arguments. The definition's parameter list is the one
// shown, and a default from the declaration ahead fills a parameter only where the definition has
// none and both lists have the same length.
TEST_F(ScopeBuild, AClassTemplateDefinedLaterKeepsTheDefaultsWrittenAhead)
{
  // "template <typename T, Pol L = P2> class Box;" ahead of "template <typename T, Pol L>
  // class Box {...}": a default is written once, and the definition shows it; each row is
  // followed by a class template whose own parameters stay as they are
  struct Row
  {
    const char *what;
    // For the first row, ahead {T, L=P2} and defined {T, L} give {T, L=P2}. In the second the
    // definition's own P1 stays. In the third, one parameter ahead against two in the definition
    // means the lists do not correspond, so the default int is not carried over.
    std::vector<const char *> ahead, defined, expected; // "name=default" for each parameter
  } rows[] = {
      {"defaults ahead only", {"T", "L=P2"}, {"T", "L"}, {"T", "L=P2"}},
      {"the definition's own default", {"T", "L"}, {"T", "L=P1"}, {"T", "L=P1"}},
      {"another number of parameters", {"T=int"}, {"T", "L"}, {"T", "L"}},
  };
  // Builds a parameter list from the short notation of the rows. A new list is made on each call
  // because the entry takes ownership of it.
  auto params = [](const std::vector<const char *> &list)
  {
    auto al = std::make_unique<ArgumentList>();
    for (const char *p : list)
    {
      auto a = std::make_unique<Argument>();
      std::string s = p;
      size_t eq = s.find('=');
      a->type = "typename";
      // For "L=P2" the split is at index 1, giving the name L and the default P2. Without "=" the
      // position is npos, so substr returns the whole text and the default is left unset.
      a->name = s.substr(0, eq).c_str();
      if (eq != std::string::npos) a->defval = s.substr(eq + 1).c_str();
      al->append(std::move(a));
    }
    return al;
  };
  int n = 0;
  for (const Row &r : rows)
  {
    // Both names use the same number: the initialisers run left to right and the increment stands
    // in the second, so the first row gives Box0 and After0. New names per row keep classes of
    // earlier rows from being found.
    std::string box = "Box" + std::to_string(n), after = "After" + std::to_string(n++);
    FileDef *ah = input("/p/", (box + "a.h").c_str()), *bh = input("/p/", (box + "b.h").c_str());
    EntryTree t;
    t.add(nullptr, Entry::CLASS_SEC, box.c_str(), SrcLangExt_Cpp, ah,
          [&](Entry &e)
          {
            e.fileName = ah->absFilePath();
            e.startLine = e.bodyLine = 1;
            e.tArgLists = std::make_unique<ArgumentLists>();
            e.tArgLists->push_back(params(r.ahead));
          });
    t.add(nullptr, Entry::CLASS_SEC, box.c_str(), SrcLangExt_Cpp, bh,
          [&](Entry &e)
          {
            e.fileName = bh->absFilePath();
            e.startLine = e.bodyLine = 3;
            e.endBodyLine = 6;
            e.tArgLists = std::make_unique<ArgumentLists>();
            e.tArgLists->push_back(params(r.defined));
          });
    // The follower has one parameter without a default, in the same file as the definition. It
    // would show a default that leaked from the entry before it.
    t.add(nullptr, Entry::CLASS_SEC, after.c_str(), SrcLangExt_Cpp, bh,
          [&](Entry &e)
          {
            e.fileName = bh->absFilePath();
            e.startLine = e.bodyLine = 8;
            e.endBodyLine = 9;
            e.tArgLists = std::make_unique<ArgumentLists>();
            e.tArgLists->push_back(params({"U"}));
          });
    buildClassList(t.root());

    // Turns the parameters of a class back into the notation of the rows, so that the lists
    // compare directly. A null class or one without template arguments gives an empty list, which
    // then fails as a mismatch.
    auto written = [](const ClassDef *cd)
    {
      std::vector<std::string> out;
      if (cd && cd->templateArguments())
        for (uint k = 0; k < cd->templateArguments()->count(); k++)
        {
          const Argument *a = cd->templateArguments()->at(k);
          out.push_back(str(a->name) + (a->defval.isEmpty() ? "" : "=" + str(a->defval)));
        }
      return out;
    };
    ClassDef *cd = getClass(box.c_str());
    ASSERT_NE(cd, nullptr) << r.what;
    EXPECT_EQ(cd->getDefLine(), 3) << r.what;
    EXPECT_EQ(written(cd), std::vector<std::string>(r.expected.begin(), r.expected.end()))
        << r.what;
    EXPECT_EQ(written(getClass(after.c_str())), std::vector<std::string>{"U"}) << r.what;
  }
}

TEST_F(ScopeBuild, StaticMakesOnlyACFamilyClassFileLocal)
{
  // in Java, C# and D "static" on a nested type means "no inner class", never file-local
  const struct
  {
    // The language is the only thing that varies in substance. The outer names differ merely
    // because the four rows share one model, where a repeated name would find the earlier class.
    SrcLangExt lang;
    const char *file, *outer, *nested;
    bool linkable; // with EXTRACT_STATIC off
  } cases[] = {
      {SrcLangExt_Cpp, "o.cpp", "C", "C::Decoder", false},
      {SrcLangExt_Java, "O.java", "J", "J::Decoder", true},
      {SrcLangExt_CSharp, "o.cs", "S", "S::Decoder", true},
      {SrcLangExt_D, "o.d", "D", "D::Decoder", true},
  };
  for (const auto &c : cases)
  {
    FileDef *fd = input("/p/", c.file);
    EntryTree t;
    EntryNav *outer = t.add(nullptr, Entry::CLASS_SEC, c.outer, c.lang, fd);
    // The nested class is a child of the outer entry and yet carries its full name, C::Decoder,
    // which is also the key it is looked up by afterwards.
    t.add(outer, Entry::CLASS_SEC, c.nested, c.lang, fd,
          [](Entry &e)
          {
            e.stat = true;
            // The class is documented, so a missing link cannot come from missing documentation
            // and must come from the static flag.
            e.brief = "D.";
          });
    buildClassList(t.root());
    ClassDef *cd = getClass(c.nested);
    ASSERT_NE(cd, nullptr) << c.file;
    EXPECT_EQ(cd->isLinkableInProject(), c.linkable) << c.file;
  }
}

TEST_F(ScopeBuild, ClassMembersOfScopesAndTemplates)
{
  FileDef *fd = input("/p/", "n.h");
  EntryTree t;
  // The returned entry serves as parent for the next two, which places them inside N. The
  // documentation block and the specialisation below are added at the top level and reach N only
  // through their names.
  EntryNav *ns = t.add(nullptr, Entry::NAMESPACE_SEC, "N", SrcLangExt_Cpp, fd);
  t.add(ns, Entry::CLASS_SEC, "N::Inner", SrcLangExt_Cpp, fd);
  t.add(ns, Entry::CLASS_SEC, "N::T", SrcLangExt_Cpp, fd,
        [](Entry &e)
        {
          e.tArgLists = std::make_unique<ArgumentLists>();
          e.tArgLists->push_back(typeParams("X"));
        });
  // the documentation block writes the full name; the enclosing scope is not doubled
  t.add(nullptr, Entry::CLASSDOC_SEC, "N::Inner", SrcLangExt_Cpp, input("/p/", "n.doc"),
        [](Entry &e) { e.brief = "Inner class."; });
  // the specialisation of the enclosing template goes, the own one stays
  t.add(nullptr, Entry::CLASS_SEC, "N::T<int>::S<char>", SrcLangExt_Cpp, fd);
  // The order matters: namespaces first, so that classes find their scope, then declared classes,
  // then the documentation blocks that attach to them.
  buildNamespaceList(t.root());
  buildClassList(t.root());
  buildClassDocList(t.root());

  ClassDef *inner = getClass("N::Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(str(inner->briefDescription()), "Inner class.");
  // Guards against the scope being put in front of a name that already contains it.
  EXPECT_EQ(getClass("N::N::Inner"), nullptr);
  ClassDef *tmpl = getClass("N::T");
  ASSERT_NE(tmpl, nullptr);
  ASSERT_NE(tmpl->templateArguments(), nullptr);
  EXPECT_EQ(str(tmpl->templateArguments()->front()->name), "X");
  // The lookup uses the exact key, and this shows which part was removed: <int> of the enclosing
  // N::T is gone, while <char> of the class itself is still there.
  EXPECT_NE(Quorvex::classSDict->find("N::T::S<char>"), nullptr);
}

TEST_F(ScopeBuild, TwoDocumentationBlocksOfOneClassInANamespaceMakeOneClass)
{
  // a class documentation block for Conv written twice inside namespace E, where no class
  // E::Conv is declared
  EntryTree t;
  // Each file reopens namespace E with its own entry, so the two blocks have different parents in
  // the tree although the namespace is the same.
  for (const char *file : {"conv.h", "conv_sycl.h"})
  {
    FileDef *fd = input("/p/", file);
    EntryNav *ns = t.add(nullptr, Entry::NAMESPACE_SEC, "E", SrcLangExt_Cpp, fd);
    t.add(ns, Entry::CLASSDOC_SEC, "Conv", SrcLangExt_Cpp, fd,
          [](Entry &e) { e.brief = "Convolution."; });
  }
  buildNamespaceList(t.root());
  buildClassList(t.root());
  buildClassDocList(t.root());
  // The second block has to find the class made by the first. If the two looked it up and filed it
  // under different names, a second class would appear here.
  ASSERT_EQ(Quorvex::classSDict->count(), 1u);
  // With no declared E::Conv to attach to, the class is known under the name as written, Conv.
  ClassDef *cd = getClass("Conv");
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(str(cd->briefDescription()), "Convolution.");
}

// N::A::B comes before N::A in the tree, so one walk in that order meets B while its outer class
// is not yet placed. The pass has to repeat until the outer levels are in position: A goes into N
// in one sweep and B into N::A in a later one.
TEST_F(ScopeBuild, NestingNeedsASweepPerLevel)
{
  FileDef *f1 = input("/p/", "b.h");
  FileDef *f2 = input("/p/", "a.h");
  EntryTree t;
  t.add(nullptr, Entry::NAMESPACE_SEC, "N", SrcLangExt_Cpp, f1);
  t.add(nullptr, Entry::CLASS_SEC, "N::A::B", SrcLangExt_Cpp, f1);
  t.add(nullptr, Entry::CLASS_SEC, "N::A", SrcLangExt_Cpp, f2); // from a later file
  t.add(nullptr, Entry::CLASS_SEC, "Top", SrcLangExt_Cpp, f2);
  buildNamespaceList(t.root());
  buildClassList(t.root());
  std::string warnings = stderrOf([] { resolveClassNestingRelations(); });
  EXPECT_EQ(warnings, "");
  ClassDef *a = getClass("N::A"), *b = getClass("N::A::B"), *top = getClass("Top");
  EXPECT_EQ(outerName(a), "N");
  EXPECT_EQ(outerName(b), "N::A");
  // The link is checked in both directions, from B to its outer scope by identity and from A to
  // its inner class, because the two sides are stored separately.
  EXPECT_EQ(b->getOuterScope(), a);
  EXPECT_EQ(top->getOuterScope(), Quorvex::globalScope);
  EXPECT_EQ(a->findInnerCompound("B"), b);
  // The visited mark tells that a class has been dealt with. One left unmarked would mean that the
  // sweeps ended before every class had its scope.
  for (ClassDef *cd : *Quorvex::classSDict)
    EXPECT_TRUE(cd->visited) << str(cd->name());
}

TEST_F(ScopeBuild, UnknownOuterScopeBecomesAPlaceholderWithAWarning)
{
  EntryTree t;
  // There is no FileDef, only a file name and a line in the entry. That is enough for the class to
  // have a definition position, which is where the warning must point.
  t.add(nullptr, Entry::CLASSDOC_SEC, "X::Y", SrcLangExt_Cpp, nullptr,
        [](Entry &e)
        {
          e.fileName = "/p/y.doc";
          e.startLine = 4;
          e.brief = "Y.";
        });
  // a class without a definition file is left alone and warned about by nobody
  t.add(nullptr, Entry::CLASSDOC_SEC, "Q::Z", SrcLangExt_Cpp, nullptr, documented);
  // a Tcl class makes the namespaces its name holds, with no word about it; the C++ class
  // after it is still warned about
  t.add(nullptr, Entry::CLASSDOC_SEC, "tcl::chan::cat::implementation", SrcLangExt_Tcl, nullptr,
        [](Entry &e)
        {
          e.fileName = "/p/cat.tcl";
          e.startLine = 37;
          e.brief = "Cat.";
        });
  t.add(nullptr, Entry::CLASSDOC_SEC, "V::W", SrcLangExt_Cpp, nullptr,
        [](Entry &e)
        {
          e.fileName = "/p/w.doc";
          e.startLine = 2;
          e.brief = "W.";
        });
  buildClassDocList(t.root());
  std::string warnings = stderrOf([] { resolveClassNestingRelations(); });
  EXPECT_NE(warnings.find("/p/y.doc:4: Warning: Internal inconsistency: scope for class X::Y not "
                          "found!"),
            std::string::npos)
      << warnings;
  EXPECT_NE(warnings.find("/p/w.doc:2: Warning: Internal inconsistency: scope for class V::W not "
                          "found!"),
            std::string::npos)
      << warnings;
  EXPECT_EQ(warnings.find("Q::Z"), std::string::npos) << warnings;
  EXPECT_EQ(warnings.find("cat.tcl"), std::string::npos) << warnings;
  // The Tcl class is really nested and not just skipped in silence: the namespaces of its name
  // exist, and the innermost, tcl::chan::cat, is its outer scope.
  EXPECT_EQ(outerName(getClass("tcl::chan::cat::implementation")), "tcl::chan::cat");
  NamespaceDef *x = Quorvex::namespaceSDict->find("X");
  ASSERT_NE(x, nullptr);
  // The file name "[generated]" marks a namespace that was made up for nesting rather than read
  // from an entry.
  EXPECT_EQ(str(x->getDefFileName()), "[generated]");
  EXPECT_EQ(outerName(getClass("X::Y")), "X");
  NamespaceDef *q = Quorvex::namespaceSDict->find("Q");
  ASSERT_NE(q, nullptr);
  // A namespace Q is present too, but the class without a definition file was not placed in it.
  // Only X::Y went through the full treatment.
  EXPECT_EQ(q->findInnerCompound("Z"), nullptr);
}

TEST_F(ScopeBuild, ClassTracesUnderTheClassesFlag)
{
  EntryTree t;
  t.add(nullptr, Entry::CLASS_SEC, "K", SrcLangExt_Cpp, input("/p/", "k.h"));
  t.add(nullptr, Entry::CLASSDOC_SEC, "K", SrcLangExt_Cpp, nullptr, documented);
  t.add(nullptr, Entry::CLASSDOC_SEC, "L", SrcLangExt_Cpp, nullptr, documented);
  // The first pass runs with the flag off and checks that nothing is traced. It also creates K,
  // which the traced pass below then has to report as existing.
  std::string quiet = stderrOf([&] { buildClassList(t.root()); });
  EXPECT_EQ(quiet.find("Found class"), std::string::npos);
  Debug::setFlag("classes");
  testing::internal::CaptureStdout();
  // Stdout and stderr are both captured and joined, so the test does not depend on the stream that
  // carries the trace.
  std::string err = stderrOf([&] { buildClassDocList(t.root()); });
  std::string out = testing::internal::GetCapturedStdout() + err;
  // The flag is global, so it is cleared before the first check rather than at the end of the
  // test.
  Debug::clearFlag("classes");
  // K exists by now, so an address beginning with 0x is printed. For L the expected text stops
  // after "cd=", because the class is still null at that point and the C library decides how a
  // null pointer is printed.
  EXPECT_NE(out.find("  Found class with name K (qualifiedName=K -> cd=0x"), std::string::npos)
      << out;
  EXPECT_NE(out.find("  Existing class K!\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  Found class with name L (qualifiedName=L -> cd="), std::string::npos)
      << out;
  EXPECT_NE(out.find("  New class `L' (sec=0x00000800)! #tArgLists=-1\n"), std::string::npos)
      << out;
}

// ---------------------------------------------------------------------------------------------
// include lines

TEST_F(ScopeBuild, IncludeLines)
{
  // Two headers share the bare name x.h, so the rows that write dir/x.h also check that the
  // directory part selects this one.
  input("/p/inc/dir/", "x.h");
  FileDef *xh = input("/p/inc/", "x.h");
  FileDef *xcpp = input("/p/", "x.cpp");
  input("/p/", "notes.doc"); // a documentation file gets no source page
  // The include line is put together from three sources: the file the class is declared in, the
  // file named in the command, and the name to be shown. For "name decides last", <dir/x.h>
  // selects the file, then "my/x.h" replaces the text, and its quotes make the line local despite
  // the angle brackets before.
  const struct
  {
    const char *what;
    FileDef *declaredIn;
    const char *includeFile;
    const char *includeName;
    Protection prot;
    bool documented;
    bool hasLine;
    const char *shown;
    // True when the line is shown with quotes, false for angle brackets. A plain header without a
    // name of its own counts as angled.
    bool local;
    // Whether the line refers to a FileDef. It can have a text and no file, as the notes.doc row
    // shows.
    bool linked;
  } cases[] = {
      {"header", xh, "", "", Public, true, true, "x.h", false, true},
      {"source", xcpp, "", "", Public, true, false, "", false, false},
      {"quoted", xcpp, "\"dir/x.h\"", "", Public, true, true, "dir/x.h", true, true},
      {"angled", xcpp, "<dir/x.h>", "", Public, true, true, "dir/x.h", false, true},
      {"name decides last", xcpp, "<dir/x.h>", "\"my/x.h\"", Public, true, true, "my/x.h", true,
       true},
      {"name in brackets", xh, "", "<sys/x.h>", Public, true, true, "sys/x.h", false, true},
      {"empty quotes", xh, "", "\"\"", Public, true, true, "x.h", true, true},
      {"documentation file", xcpp, "notes.doc", "", Public, true, true, "notes.doc", false, false},
      {"private", xh, "", "", Private, true, false, "", false, false},
      {"undocumented", xh, "", "", Public, false, false, "", false, false},
  };
  int n = 0;
  for (const auto &c : cases)
  {
    // Each row gets a class of its own, C0, C1 and so on, so that include information set by one
    // row cannot satisfy the next.
    std::string name = "C" + std::to_string(n++);
    auto *cd = new ClassDef("f.h", 1, 1, name.c_str(), ClassDef::Class);
    Quorvex::classSDict->append(name.c_str(), cd);
    Entry e;
    e.includeFile = c.includeFile;
    e.includeName = c.includeName;
    e.protection = c.prot;
    if (c.documented) e.doc = "Some text.";
    std::string warnings = stderrOf([&] { addIncludeFile(cd, c.declaredIn, &e); });
    EXPECT_EQ(warnings, "") << c.what;
    IncludeInfo *ii = cd->includeInfo();
    EXPECT_EQ(ii != nullptr, c.hasLine) << c.what;
    // The check before has already reported a mismatch, so this only keeps the remaining ones from
    // using a null pointer.
    if (ii == nullptr || !c.hasLine) continue;
    EXPECT_EQ(str(ii->includeName), c.shown) << c.what;
    EXPECT_EQ(ii->local, c.local) << c.what;
    EXPECT_EQ(ii->fileDef != nullptr, c.linked) << c.what;
  }
}

// One option is switched per row with the same header, /p/inc/sub/x.h. Stripping /p/inc/ leaves
// sub/x.h as the shown name; the other two rows show only x.h.
TEST_F(ScopeBuild, IncludeLineOptions)
{
  FileDef *xh = input("/p/inc/sub/", "x.h");
  const struct
  {
    const char *option;
    bool value;
    const char *shown;
    bool local;
  } cases[] = {{"FORCE_LOCAL_INCLUDES", true, "x.h", true},
               {"STRIP_FROM_INC_PATH", true, "sub/x.h", false},
               {"EXTRACT_ALL", true, "x.h", false}};
  for (const auto &c : cases)
  {
    // References into the configuration, not copies: assigning through them switches the option
    // for addIncludeFile, and the same references undo it afterwards.
    bool &forceLocal = Config_getBool("FORCE_LOCAL_INCLUDES");
    bool &extractAll = Config_getBool("EXTRACT_ALL");
    QStrList &strip = Config_getList("STRIP_FROM_INC_PATH");
    std::string opt = c.option;
    if (opt == "FORCE_LOCAL_INCLUDES") forceLocal = c.value;
    if (opt == "EXTRACT_ALL") extractAll = c.value;
    if (opt == "STRIP_FROM_INC_PATH") strip.push_back("/p/inc/");
    ClassDef cd("f.h", 1, 1, "K", ClassDef::Class, nullptr, nullptr, false);
    Entry e;
    // With EXTRACT_ALL the entry is deliberately left undocumented, so the option alone can be the
    // reason that an include line appears.
    if (opt != "EXTRACT_ALL") e.brief = "Brief.";
    addIncludeFile(&cd, xh, &e);
    // The options are put back before the assertion, because a failing ASSERT leaves the test at
    // once and would otherwise leave them changed.
    forceLocal = false;
    extractAll = false;
    strip.clear();
    ASSERT_NE(cd.includeInfo(), nullptr) << c.option;
    EXPECT_EQ(str(cd.includeInfo()->includeName), c.shown) << c.option;
    EXPECT_EQ(cd.includeInfo()->local, c.local) << c.option;
  }
}

TEST_F(ScopeBuild, IncludeNamesThatFitNoneOrSeveralFiles)
{
  input("/p/a/", "util.h");
  // The "%d" in the directory is there to be misread: a path used as part of a format string would
  // come out altered in the warning. This file is also the second to be registered, hence the last
  // match.
  FileDef *last = input("/p/b%d/", "util.h");
  Entry e;
  e.fileName = "/p/k.doc";
  e.startLine = 7;
  e.brief = "K.";
  // The first half uses a name that fits no input file: a warning and no include information. The
  // same entry is then given an ambiguous name for a second class, so the two outcomes do not mix.
  e.includeFile = "nosuch.h";
  ClassDef k("f.h", 1, 1, "K", ClassDef::Class, nullptr, nullptr, false);
  std::string out = stderrOf([&] { addIncludeFile(&k, nullptr, &e); });
  EXPECT_NE(out.find("/p/k.doc:7: Warning: the name `nosuch.h' supplied as the argument of the "
                     "\\class, \\struct, \\union, or \\include command is not an input file"),
            std::string::npos)
      << out;
  EXPECT_EQ(k.includeInfo(), nullptr);

  e.includeFile = "util.h";
  ClassDef u("f.h", 1, 1, "U", ClassDef::Class, nullptr, nullptr, false);
  out = stderrOf([&] { addIncludeFile(&u, nullptr, &e); });
  // the paths are arguments of the message: "%d" in a directory stays as written
  EXPECT_NE(out.find("/p/k.doc:7: Warning: the name `util.h' supplied as the argument of the "
                     "\\class, \\struct, \\union, or \\include command matches the following "
                     "input files:\n   /p/a/util.h\n   /p/b%d/util.h\nPlease use a more specific "
                     "name by including a (larger) part of the path!"),
            std::string::npos)
      << out;
  ASSERT_NE(u.includeInfo(), nullptr); // the last match is still taken
  EXPECT_EQ(u.includeInfo()->fileDef, last);
}

// ---------------------------------------------------------------------------------------------
// file documentation

TEST_F(ScopeBuild, FileDocumentation)
{
  // Two files called util.h make the first documentation entry ambiguous, while one.h is unique.
  // Only a unique match receives the text.
  input("/p/a/", "util.h");
  input("/p/b/", "util.h");
  FileDef *one = input("/p/", "one.h");
  EntryTree t;
  // Returns a setup callback for a given line. The line is captured by value because the returned
  // function is used after this parameter has gone out of scope.
  auto at = [](int line)
  {
    return [line](Entry &e)
    {
      e.fileName = "/p/main.doc";
      e.startLine = line;
      e.brief = "About the file.";
      e.doc = "  Details.  ";
    };
  };
  t.add(nullptr, Entry::FILEDOC_SEC, "util.h", SrcLangExt_Cpp, nullptr, at(2));
  t.add(nullptr, Entry::FILEDOC_SEC, "nosuch.h", SrcLangExt_Cpp, nullptr, at(5));
  t.add(nullptr, Entry::FILEDOC_SEC, "one.h", SrcLangExt_Cpp, nullptr, at(9));
  // a parsed file counts only with EXTRACT_ALL
  t.add(nullptr, Entry::HEADER_SEC, "missing.h", SrcLangExt_Cpp, nullptr, at(11));
  std::string out = stderrOf([&] { buildFileList(t.root()); });
  EXPECT_NE(out.find("/p/main.doc:2: Warning: the name `util.h' supplied as the second argument "
                     "in the \\file statement matches the following input files:\n   "
                     "/p/a/util.h\n   /p/b/util.h\nPlease use a more specific name by including "
                     "a (larger) part of the path!"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("/p/main.doc:5: Warning: the name `nosuch.h' supplied as the second "
                     "argument in the \\file statement is not an input file"),
            std::string::npos)
      << out;
  // The entry for missing.h names no input file either, yet gives no warning here, unlike
  // nosuch.h, since it is not a documentation command.
  EXPECT_EQ(out.find("missing.h"), std::string::npos) << out;
  for (FileName *fn : m_names)
    for (FileDef *fd : *fn)
      EXPECT_EQ(fd->briefDescription().isEmpty(), fd != one) << str(fd->absFilePath());
  EXPECT_EQ(str(one->documentation()), "  Details.  "); // white space is kept

  Config_getBool("EXTRACT_ALL") = true;
  out = stderrOf([&] { buildFileList(t.root()); });
  Config_getBool("EXTRACT_ALL") = false;
  EXPECT_NE(out.find("/p/main.doc:11: Warning: the name `missing.h'"), std::string::npos) << out;
}

TEST_F(ScopeBuild, CompoundsGoIntoTheGroupsTheirEntriesName)
{
  GroupSDict groups(17);
  // The dictionary deletes gd when the test ends. The global pointer refers to a local object, so
  // it is set back to null right after the passes, ahead of the assertions that can leave early.
  groups.setAutoDelete(true);
  auto *gd = new GroupDef("g.doc", 1, "grp", "The group");
  groups.append("grp", gd);
  Quorvex::groupSDict = &groups;
  FileDef *fd = input("/p/", "one.h");
  auto inGroups = [](Entry &e)
  {
    e.brief = "Grouped.";
    // Only "grp" is the name of a group. The other references must be passed over without harm,
    // and the counts of one further down confirm that nothing was added for them.
    e.groups.emplace_back("grp", Grouping::GROUPING_INGROUP);
    e.groups.emplace_back("nosuch", Grouping::GROUPING_INGROUP);
    e.groups.emplace_back("", Grouping::GROUPING_INGROUP);
  };
  EntryTree t;
  t.add(nullptr, Entry::FILEDOC_SEC, "one.h", SrcLangExt_Cpp, nullptr, inGroups);
  t.add(nullptr, Entry::NAMESPACE_SEC, "G", SrcLangExt_Cpp, fd, inGroups);
  t.add(nullptr, Entry::CLASS_SEC, "K", SrcLangExt_Cpp, fd, inGroups);
  // The namespace of this directive is not known, so findUsingDirectives makes it, and it still
  // has to land in the group that the entry names.
  t.add(nullptr, Entry::USINGDIR_SEC, "Nowhere", SrcLangExt_Cpp, fd, inGroups);
  buildNamespaceList(t.root());
  findUsingDirectives(t.root());
  buildFileList(t.root());
  buildClassList(t.root());
  Quorvex::groupSDict = nullptr;

  // Membership is recorded on both sides, in the list of the group and in the groups of the
  // member. For the file both are checked, since updating one alone would leave the model
  // inconsistent.
  ASSERT_NE(gd->getFiles(), nullptr);
  EXPECT_EQ(gd->getFiles()->count(), 1u);
  ASSERT_NE(fd->partOfGroups(), nullptr);
  EXPECT_EQ(fd->partOfGroups()->count(), 1u);
  for (const char *ns : {"G", "Nowhere"})
    EXPECT_NE(gd->getNamespaces() ? gd->getNamespaces()->find(ns) : nullptr, nullptr) << ns;
  ASSERT_NE(getClass("K")->partOfGroups(), nullptr);
  EXPECT_EQ(getClass("K")->partOfGroups()->at(0), gd);
}

// ---------------------------------------------------------------------------------------------
// namespaces and using relations

TEST_F(ScopeBuild, NamespaceMetBeforeItsOuterNamespace)
{
  FileDef *fd = input("/p/", "a.h");
  EntryTree t;
  // A::B is met while A is unknown, so a placeholder for A is made to hold it. When the entry for
  // A follows, the pass fills that object instead of making another, which keeps the nesting link
  // valid.
  t.add(nullptr, Entry::NAMESPACEDOC_SEC, "A::B", SrcLangExt_Cpp, nullptr, documented);
  t.add(nullptr, Entry::NAMESPACE_SEC, "A", SrcLangExt_Cpp, fd,
        [](Entry &e)
        {
          e.fileName = "/p/a.h";
          e.brief = "Namespace A.";
        });
  t.add(nullptr, Entry::PACKAGEDOC_SEC, "org.pkg", SrcLangExt_Java, nullptr, documented);
  buildNamespaceList(t.root());
  NamespaceDef *a = Quorvex::namespaceSDict->find("A");
  NamespaceDef *ab = Quorvex::namespaceSDict->find("A::B");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(ab, nullptr);
  EXPECT_EQ(str(a->getDefFileName()), "[generated]"); // the placeholder is taken over
  EXPECT_EQ(str(a->briefDescription()), "Namespace A.");
  EXPECT_EQ(a->getLanguage(), SrcLangExt_Cpp);
  // Compared by identity: the outer scope of A::B is the very object that now carries the
  // documentation of A.
  EXPECT_EQ(ab->getOuterScope(), a);
  EXPECT_NE(fd->getNamespaceSDict() ? fd->getNamespaceSDict()->find("A") : nullptr, nullptr);
  // The Java package is written with a dot but filed with the common separator, so org.pkg is
  // found as org::pkg.
  EXPECT_NE(Quorvex::namespaceSDict->find("org::pkg"), nullptr);
  EXPECT_EQ(Quorvex::namespaceSDict->count(), 4u); // A, A::B, org (a placeholder), org::pkg
}

using UsingDirective = ResolveTest;

TEST_F(UsingDirective, SearchesOutwards)
{
  // The directive "C" stands in A::B. The candidates are tried from the inside out: A::B::C, then
  // A::C, then C, and a namespace already in use can supply U::C. Each row offers fewer near
  // matches than the one before, so the next step of the search must answer.
  const struct
  {
    const char *what;
    std::vector<const char *> namespaces;
    const char *usedByAB; // a namespace A::B uses already
    const char *expected; // recorded on A::B, or "file:" + artificial namespace on the file
  } cases[] = {
      {"innermost", {"A::B::C", "A::C", "C"}, nullptr, "A::B::C"},
      {"enclosing", {"A::C", "C"}, nullptr, "A::C"},
      {"global", {"C"}, nullptr, "C"},
      {"through a used namespace", {"U", "U::C"}, "U", "U::C"},
      {"nowhere", {}, nullptr, "file:C"},
  };
  for (const auto &c : cases)
  {
    // Each row gets an empty model, as namespaces left from an earlier row would be found first.
    // The lookup cache is cleared as well, because it may refer to files of the previous model.
    HandModel local;
    findFileDefCache().clear();
    FileDef *fd = local.file("/p/", "a.cpp");
    NamespaceDef *a = local.ns("A");
    NamespaceDef *ab = local.ns("A::B");
    (void)a;
    // Creates only what is not there yet, so that A and A::B are not made twice if a row lists
    // them.
    for (const char *n : c.namespaces)
      if (Quorvex::namespaceSDict->find(n) == nullptr) local.ns(n);
    // Recorded before the pass runs, because the search can go only through namespaces that A::B
    // uses at that moment.
    if (c.usedByAB) ab->addUsingDirective(Quorvex::namespaceSDict->find(c.usedByAB));
    EntryTree t;
    EntryNav *nsNav = t.add(nullptr, Entry::NAMESPACE_SEC, "A::B", SrcLangExt_Cpp, fd);
    t.add(nsNav, Entry::USINGDIR_SEC, "C", SrcLangExt_Cpp, fd);
    findUsingDirectives(t.root());
    std::string expected = c.expected;
    // rfind with start 0 can match only at the beginning, so this is a prefix test. It separates
    // the row where nothing is found: there an artificial namespace is made and recorded on the
    // file, not on A::B.
    if (expected.rfind("file:", 0) == 0)
    {
      NamespaceDef *made = Quorvex::namespaceSDict->find("C");
      ASSERT_NE(made, nullptr) << c.what;
      EXPECT_TRUE(made->isArtificial());
      ASSERT_NE(fd->getUsedNamespaces(), nullptr) << c.what;
      EXPECT_EQ(fd->getUsedNamespaces()->find("C"), made) << c.what;
      EXPECT_EQ(ab->getUsedNamespaces() ? ab->getUsedNamespaces()->find("C") : nullptr, nullptr);
    }
    else
    {
      ASSERT_NE(ab->getUsedNamespaces(), nullptr) << c.what;
      EXPECT_EQ(ab->getUsedNamespaces()->find(expected.c_str()),
                Quorvex::namespaceSDict->find(expected.c_str()))
          << c.what;
      // A directive that was resolved belongs to the namespace it is written in and must not be
      // recorded on the file as well.
      EXPECT_EQ(fd->getUsedNamespaces(), nullptr) << c.what;
    }
  }
}

TEST_F(ScopeBuild, UsingDirectivesOfFilesAndJavaPackages)
{
  FileDef *java = m.file("/p/", "Main.java");
  java->setLanguage(SrcLangExt_Java);
  FileDef *cpp = m.file("/p/", "b.cpp");
  NamespaceDef *pkg = m.ns("app");
  NamespaceDef *util = m.ns("java::util");
  NamespaceDef *x = m.ns("X");
  NamespaceDef *xn = m.ns("X::N");
  m.ns("Y");
  EntryTree t;
  EntryNav *p = t.add(nullptr, Entry::NAMESPACE_SEC, "app", SrcLangExt_Java, java);
  // The import is a child of the package entry, just as a C++ directive in a namespace would be,
  // and is written with a dot. It must resolve to java::util and be recorded on the file.
  t.add(p, Entry::USINGDIR_SEC, "java.util", SrcLangExt_Java, java);
  t.add(nullptr, Entry::USINGDIR_SEC, "Y", SrcLangExt_Cpp, cpp);
  t.add(nullptr, Entry::USINGDIR_SEC, "X", SrcLangExt_Cpp, cpp);
  // The order of these entries counts: N is no global namespace and is found only because X is
  // already in use by the file.
  t.add(nullptr, Entry::USINGDIR_SEC, "N", SrcLangExt_Cpp, cpp); // found through X
  t.add(nullptr, Entry::USINGDIR_SEC, "", SrcLangExt_Cpp, cpp);
  findUsingDirectives(t.root());
  // the import belongs to the file, not to the package
  EXPECT_EQ(pkg->getUsedNamespaces(), nullptr);
  ASSERT_NE(java->getUsedNamespaces(), nullptr);
  ASSERT_EQ(java->getUsedNamespaces()->count(), 1u);
  EXPECT_EQ(java->getUsedNamespaces()->at(0), util);
  ASSERT_NE(cpp->getUsedNamespaces(), nullptr);
  // The three are Y, X and X::N; the last is stored under its full name.
  EXPECT_EQ(cpp->getUsedNamespaces()->count(), 3u);
  EXPECT_EQ(cpp->getUsedNamespaces()->find("X::N"), xn);
  // This helper takes the short name and still returns X::N. A null list and a name that fits
  // nothing both give null.
  EXPECT_EQ(findUsedNamespace(cpp->getUsedNamespaces(), "N"), xn);
  EXPECT_EQ(findUsedNamespace(nullptr, "N"), nullptr);
  EXPECT_EQ(findUsedNamespace(cpp->getUsedNamespaces(), "M"), nullptr);
  (void)x;
}

TEST_F(ScopeBuild, UsingDeclarationsShareOneHiddenClass)
{
  FileDef *f1 = m.file("/p/", "a.cpp");
  FileDef *f2 = m.file("/p/", "b.cpp");
  NamespaceDef *n = m.ns("N");
  ClassDef *known = m.cls("lib::Known");
  EntryTree t;
  t.add(nullptr, Entry::USINGDECL_SEC, "std::string", SrcLangExt_Cpp, f1);
  t.add(nullptr, Entry::USINGDECL_SEC, "std::string", SrcLangExt_Cpp, f2);
  EntryNav *nsNav = t.add(nullptr, Entry::NAMESPACE_SEC, "N", SrcLangExt_Cpp, f2);
  t.add(nsNav, Entry::USINGDECL_SEC, "lib::Known", SrcLangExt_Cpp, f2);
  EntryNav *cls = t.add(nullptr, Entry::CLASS_SEC, "D", SrcLangExt_Cpp, f2);
  // A using declaration inside a class brings in members and is left to findUsingDeclImports. Here
  // it must not create a hidden class for B::f, hence the count of one below.
  t.add(cls, Entry::USINGDECL_SEC, "B::f", SrcLangExt_Cpp, f2); // a member import
  findUsingDeclarations(t.root());
  ASSERT_EQ(Quorvex::hiddenClasses->count(), 1u);
  ClassDef *hidden = Quorvex::hiddenClasses->find("std::string");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(str(hidden->getDefFileName()), "<using>");
  EXPECT_TRUE(hidden->isArtificial());
  for (FileDef *fd : {f1, f2})
  {
    ASSERT_NE(fd->getUsedDefinitions(), nullptr);
    ASSERT_EQ(fd->getUsedDefinitions()->count(), 1u);
    EXPECT_EQ(fd->getUsedDefinitions()->at(0), hidden);
  }
  ASSERT_NE(n->getUsedDefinitions(), nullptr);
  ASSERT_EQ(n->getUsedDefinitions()->count(), 1u);
  // lib::Known exists in the model, so the namespace refers to that class itself and no hidden one
  // is made.
  EXPECT_EQ(n->getUsedDefinitions()->at(0), known);
}

TEST_F(ScopeBuild, UsingDeclarationInAClassCopiesTheVisibleOverloads)
{
  ClassDef *b = m.cls("B");
  ClassDef *d = m.cls("D");
  MemberDef *pub = m.member(b, MemberType_Function, "void", "f", "(int)");
  pub->setDocumentation("Base docs.", "b.h", 3);
  MemberDef *priv = m.member(b, MemberType_Function, "void", "f", "(char)");
  // A private overload of the same name. The import takes over only f(int), so the derived class
  // ends up with one f, not two.
  priv->setProtection(Private);
  MemberDef *g = m.member(b, MemberType_Function, "int", "g", "()");
  g->setDocumentation("g docs.", "b.h", 5);
  for (MemberDef *md : {pub, priv, g})
    b->insertMember(md);
  EntryTree t;
  EntryNav *cls = t.add(nullptr, Entry::CLASS_SEC, "D");
  t.add(cls, Entry::USINGDECL_SEC, "B::f", SrcLangExt_Cpp, nullptr,
        [](Entry &e)
        {
          e.fileName = "d.h";
          e.startLine = 8;
          e.brief = "Brought in from B.";
        });
  t.add(cls, Entry::USINGDECL_SEC, "B::g");
  // This and the next two entries lead to nothing: a member that B does not have, a class that is
  // unknown, and a name without a scope. The final count of two names, f and g, shows that they
  // were skipped.
  t.add(cls, Entry::USINGDECL_SEC, "B::nosuch");
  t.add(cls, Entry::USINGDECL_SEC, "Unknown::f");
  t.add(cls, Entry::USINGDECL_SEC, "plain");
  findUsingDeclImports(t.root());
  ASSERT_NE(d->memberNameInfoSDict(), nullptr);
  MemberNameInfo *f = d->memberNameInfoSDict()->find("f");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->count(), 1u);
  MemberDef *copy = f->at(0)->memberDef;
  EXPECT_EQ(str(copy->argsString()), "(int)");
  // The copy belongs to D, not to B, although its arguments come from the base member.
  EXPECT_EQ(copy->getClassDef(), d);
  EXPECT_EQ(str(copy->briefDescription()), "Brought in from B.");
  EXPECT_EQ(copy->getDefLine(), 8);
  MemberNameInfo *gi = d->memberNameInfoSDict()->find("g");
  ASSERT_NE(gi, nullptr);
  EXPECT_EQ(str(gi->at(0)->memberDef->documentation()), "g docs."); // the base's documentation
  EXPECT_EQ(d->memberNameInfoSDict()->count(), 2u);
  // the copies stay out of the global member names
  EXPECT_EQ(Quorvex::memberNameSDict->find("f")->count(), 2u);
}

TEST_F(ScopeBuild, IncludedUsingDirectives)
{
  FileDef *inc = input("/p/", "inc.h");
  FileDef *top = input("/p/", "top.cpp");
  NamespaceDef *n = m.ns("N");
  inc->addUsingDirective(n);
  // The directive is in inc.h and top.cpp only includes it. The pass has to follow this dependency
  // and hand the used namespace on to the including file.
  top->addIncludeDependency(inc, "inc.h", true, false, false);
  FileNameList list;
  for (FileName *fn : m_names)
    list.append(fn);
  Quorvex::inputNameList = &list;
  top->visited = true; // marks of an earlier run are cleared first
  findIncludedUsingDirectives();
  // The list is local to the test, so the global pointer is dropped before an assertion can end
  // the test early.
  Quorvex::inputNameList = nullptr;
  ASSERT_NE(top->getUsedNamespaces(), nullptr);
  EXPECT_EQ(top->getUsedNamespaces()->find("N"), n);
  EXPECT_TRUE(inc->visited);
}

// ---------------------------------------------------------------------------------------------
// built-in standard-library classes

/** The child of \a nav named \a name, or null. */
const EntryNav *child(const EntryNav *nav, const char *name)
{
  // Looks at direct children only and compares the complete stored name: classes are filed as
  // "std::vector", while members have plain names such as "keys". The tree keeps ownership of the
  // result.
  for (const auto &c : nav->children())
    if (c->name() == name) return c.get();
  return nullptr;
}

TEST(STLClasses, TheBuiltInTree)
{
  EntryTree t;
  addSTLClasses(t.root());
  ASSERT_EQ(t.root()->children().size(), 1u);
  const EntryNav *std = t.root()->children()[0].get();
  EXPECT_EQ(str(std->name()), "std");
  EXPECT_EQ(std->section(), Entry::NAMESPACE_SEC);
  EXPECT_EQ(str(std->entry()->brief), "STL namespace");
  // Pins the size of the built-in set, nested classes such as iterators not included. Adding or
  // removing a class directly under std requires a new number here.
  EXPECT_EQ(std->children().size(), 76u);

  const EntryNav *vec = child(std, "std::vector");
  ASSERT_NE(vec, nullptr);
  const Entry *ve = vec->entry();
  EXPECT_EQ(str(ve->fileName), "[STL]");
  EXPECT_TRUE(ve->artificial);
  ASSERT_TRUE(ve->tArgLists && ve->tArgLists->size() == 1u);
  ASSERT_EQ(ve->tArgLists->front()->size(), 1u);
  EXPECT_EQ(str(ve->tArgLists->front()->front()->type), "typename");
  EXPECT_EQ(str(ve->tArgLists->front()->front()->name), "T");
  std::vector<std::string> kids;
  // Each child is flattened to name/type/brief, so one comparison covers content and order. An
  // iterator has no type, which leaves two slashes in a row.
  for (const auto &c : vec->children())
    kids.push_back(str(c->name()) + "/" + str(c->entry()->type) + "/" + str(c->entry()->brief));
  EXPECT_EQ(kids, (std::vector<std::string>{
                      "elements/T/STL member", "std::vector::iterator//STL iterator class",
                      "std::vector::const_iterator//STL iterator class",
                      "std::vector::reverse_iterator//STL iterator class",
                      "std::vector::const_reverse_iterator//STL iterator class"}));

  const EntryNav *map = child(std, "std::map");
  ASSERT_NE(map, nullptr);
  // The two template parameters are told apart by their members: keys have the type K and elements
  // the type T.
  EXPECT_EQ(str(child(map, "keys")->entry()->type), "K");
  EXPECT_EQ(str(child(map, "elements")->entry()->type), "T");
  EXPECT_EQ(map->entry()->tArgLists->front()->size(), 2u);

  // Bases are written with their arguments but without "std::", and inheritance must be public
  // throughout. The word virtual is appended only for a virtual base, so basic_istream and
  // basic_iostream also check that difference.
  const struct
  {
    const char *cls;
    std::vector<std::string> bases; // name and "virtual" when so
  } bases[] = {
      {"std::basic_iostream", {"basic_istream<Char>", "basic_ostream<Char>"}},
      {"std::basic_istream", {"basic_ios<Char> virtual"}},
      {"std::wifstream", {"basic_ifstream<wchar_t>"}},
      {"std::ios_base::failure", {"exception"}},
      {"std::out_of_range", {"logic_error"}},
      {"std::vector", {}},
  };
  for (const auto &b : bases)
  {
    const EntryNav *nav = child(std, b.cls);
    ASSERT_NE(nav, nullptr) << b.cls;
    std::vector<std::string> got;
    for (const BaseInfo &bi : nav->entry()->extends)
    {
      EXPECT_EQ(bi.prot, Public);
      got.push_back(str(bi.name) + (bi.virt == Virtual ? " virtual" : ""));
    }
    EXPECT_EQ(got, b.bases) << b.cls;
  }

  const EntryNav *up = child(std, "std::unique_ptr");
  ASSERT_NE(up, nullptr);
  ASSERT_EQ(up->children().size(), 2u);
  EXPECT_EQ(str(child(up, "ptr")->entry()->type), "T");
  const Entry *op = child(up, "operator->")->entry();
  EXPECT_EQ(op->section, Entry::FUNCTION_SEC);
  EXPECT_EQ(str(op->type), "T*");
  EXPECT_EQ(str(op->args), "()");
  // Unlike the class entry of std::vector, this member function is not marked artificial.
  EXPECT_FALSE(op->artificial);
  const EntryNav *bits = child(std, "std::bitset");
  EXPECT_EQ(str(bits->entry()->tArgLists->front()->front()->name), "Bits");
  EXPECT_TRUE(bits->children().empty());
}

TEST_F(ScopeBuild, BuiltInClassesBecomeModelClasses)
{
  // Sends the built-in tree through the same passes as parsed input. The entries have no file, so
  // the classes get neither a FileDef nor include information, and the silent nesting pass shows
  // that each outer scope was found.
  EntryTree t;
  addSTLClasses(t.root());
  buildNamespaceList(t.root());
  buildClassList(t.root());
  std::string warnings = stderrOf([] { resolveClassNestingRelations(); });
  EXPECT_EQ(warnings, "");
  ClassDef *vec = getClass("std::vector");
  ASSERT_NE(vec, nullptr);
  EXPECT_EQ(vec->getFileDef(), nullptr);
  EXPECT_EQ(vec->includeInfo(), nullptr);
  EXPECT_EQ(outerName(vec), "std");
  EXPECT_EQ(outerName(getClass("std::vector::iterator")), "std::vector");
  EXPECT_EQ(outerName(getClass("std::ios_base::failure")), "std::ios_base");
  EXPECT_NE(vec->templateArguments(), nullptr);
}

} // namespace
