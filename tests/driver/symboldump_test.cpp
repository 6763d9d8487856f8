/*
 * Checks that the symbol map is dumped as SQL statements, both by comparing the text and by
 * loading it into SQLite. PagedSymbol gives each symbol a fixed page and anchor, which makes the
 * expected identifiers predictable. The fixture sets up the global map and scope and moves into a
 * temporary directory, because the dump goes to symbols.sql in the current directory. TearDown()
 * undoes this in an order that keeps the map alive until the symbols are gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "config.h"
#include "definition.h"
#include "foundation/tempdir_fixture.h"
#include "namespacedef.h"
#include "quorvex.h"
#include "symboldump.h"

namespace
{
/** A symbol with a fixed page and anchor, as the compounds and members give them. */
class PagedSymbol : public Definition
{
public:
  PagedSymbol(DefType type, const char *file, int line, const char *name, const char *base,
              const char *anchor = "")
      : Definition(file, line, 1, name), m_type(type), m_base(base), m_anchor(anchor)
  {
  }
  DefType definitionType() const override { return m_type; }
  QCString displayName(bool) const override { return name(); }
  QCString getOutputFileBase() const override { return m_base; }
  QCString anchor() const override { return m_anchor; }
  bool isLinkableInProject() const override { return true; }
  bool isLinkable() const override { return true; }

private:
  DefType m_type;
  QCString m_base;
  QCString m_anchor;
};

class SymbolDumpTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    Config::instance()->init();
    Quorvex::htmlFileExtension = ".html";
    // The map has to exist before any symbol is created: the tests never insert one by hand, yet
    // expect each in the dump.
    Quorvex::symbolMap = new SDict<DefinitionIntf>(17);
    m_global = std::make_unique<NamespaceDef>("<globalScope>", 1, 1, "<globalScope>");
    Quorvex::globalScope = m_global.get();
    m_oldDir = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.path());
  }
  void TearDown() override
  {
    // Leaves the temporary directory before m_dir is destroyed, so the process is not left in a
    // removed directory.
    std::filesystem::current_path(m_oldDir);
    // Symbols and global scope are destroyed while the map that refers to them still exists.
    m_symbols.clear();
    m_global.reset();
    Quorvex::globalScope = nullptr;
    delete Quorvex::symbolMap;
    Quorvex::symbolMap = nullptr;
    Quorvex::htmlFileExtension = QCString();
  }
  // Takes ownership and returns a plain pointer. It stays valid when the vector grows, since only
  // the unique_ptr moves and not the symbol.
  PagedSymbol *add(std::unique_ptr<PagedSymbol> d)
  {
    m_symbols.push_back(std::move(d));
    return m_symbols.back().get();
  }

  TempDir m_dir;
  std::filesystem::path m_oldDir;
  std::unique_ptr<NamespaceDef> m_global;
  std::vector<std::unique_ptr<PagedSymbol>> m_symbols;
};
} // namespace

TEST_F(SymbolDumpTest, OneStatementPerSymbolLoadableBySqlite)
{
  PagedSymbol *box = add(std::make_unique<PagedSymbol>(DefinitionIntf::TypeClass, "src/it's.h", 3,
                                                       "Box", "class_box"));
  PagedSymbol *size = add(std::make_unique<PagedSymbol>(DefinitionIntf::TypeMember, "src/it's.h",
                                                        5, "size", "class_box", "a1b2"));
  // Fills the second column for size: the scope's identifier, class_box.html. Symbols without such
  // a scope get an empty string there.
  size->setOuterScope(box);
  // two symbols of one name share an entry of the map
  add(std::make_unique<PagedSymbol>(DefinitionIntf::TypeFile, "a/dup.h", 1, "dup.h", "dup_8h"));
  add(std::make_unique<PagedSymbol>(DefinitionIntf::TypeFile, "b/dup.h", 1, "dup.h", "dup_8h_2"));
  add(std::make_unique<PagedSymbol>(DefinitionIntf::TypePage, "p.md", 12, "o'brien", "o_brien"));

  ASSERT_TRUE(dumpSymbolMap());
  const char *head = "REPLACE INTO symbols (symbol_id,scope_id,name,file,line) VALUES(";
  // An identifier is the page plus ".html", followed by a colon and the anchor if there is one. A
  // quote inside a value is doubled, so it's.h becomes it''s.h.
  std::string expected = std::string(head) + "'class_box.html','','Box','src/it''s.h','3');\n" +
                         head + "'class_box.html:a1b2','class_box.html','size','src/it''s.h','5');\n" +
                         head + "'dup_8h.html','','dup.h','a/dup.h','1');\n" + head +
                         "'dup_8h_2.html','','dup.h','b/dup.h','1');\n" + head +
                         "'o_brien.html','','o''brien','p.md','12');\n";
  EXPECT_EQ(TempDir::read(m_dir / "symbols.sql"), expected); // no line for the global scope

  // The query picks the rows with a quote in the name or file, which shows that the doubled quotes
  // load as single ones. The line column is text, so without the cast 12 would sort before 3 and
  // 5.
  m_dir.write("load.sql", "CREATE TABLE symbols (symbol_id TEXT PRIMARY KEY, scope_id TEXT, "
                          "name TEXT, file TEXT, line TEXT);\n.read symbols.sql\n"
                          "SELECT name || '|' || file || '|' || line FROM symbols "
                          "WHERE file LIKE '%''%' OR name LIKE '%''%' ORDER BY CAST(line AS INTEGER);\n");
  // The shell runs in the temporary directory, so the relative names resolve there. With -bail the
  // first bad statement gives a nonzero status, and its message lands in db.out.
  int rc = system("sqlite3 -bail :memory: < load.sql > db.out 2>&1");
  ASSERT_EQ(rc, 0) << TempDir::read(m_dir / "db.out");
  EXPECT_EQ(TempDir::read(m_dir / "db.out"),
            "Box|src/it's.h|3\nsize|src/it's.h|5\no'brien|p.md|12\n");
}

TEST_F(SymbolDumpTest, FileThatCannotBeWrittenIsReported)
{
  // A directory of that name makes opening the file fail even for a user whom permissions would
  // not stop.
  std::filesystem::create_directory(m_dir / "symbols.sql");
  ::testing::internal::CaptureStderr();
  bool ok = dumpSymbolMap();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ok);
  EXPECT_NE(err.find("cannot open file symbols.sql for writing"), std::string::npos) << err;
}
