// Real Fortran sources of the machine, when they are installed: GCC's module sources and
// CMake's Fortran interface examples.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fortranscannerfixture.h"

namespace fs = std::filesystem;

namespace
{

// Binary mode hands the bytes over unchanged, line ends included. A file that cannot be opened
// gives an empty string, not an error, so callers check first that it exists.
std::string readFile(const fs::path &p)
{
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only direct children of root are looked at, so a module counts when its entry hangs right under
// root and has the section CLASS_SEC.
bool hasModule(const Entry &root, const char *name)
{
  for (const auto &c : root.children())
  {
    if (c->section == Entry::CLASS_SEC && c->name == name) return true;
  }
  return false;
}

TEST_F(FortranScannerTest, GccModuleSources)
{
  const fs::path dir = "/usr/lib/gcc/x86_64-linux-gnu/12/finclude";
  if (!fs::exists(dir / "omp_lib.f90") || !fs::exists(dir / "openacc.f90"))
    GTEST_SKIP() << "gfortran-12's module sources are not installed";
  const struct
  {
    const char *file;
    bool fixed;
    std::vector<const char *> modules;
  } cases[] = {
      // it begins in column 7, so it is read as fixed form, and still gives its modules
      {"omp_lib.f90", true, {"omp_lib_kinds", "omp_lib"}},
      {"openacc.f90", false, {"openacc"}},
  };
  for (const auto &c : cases)
  {
    std::string text = readFile(dir / c.file);
    std::string name = (dir / c.file).string();
    // This first parse serves only the progress text, where the fixed-form notice has to open the
    // output. The entries come from a second parse of the same text below.
    std::string out = progressOf(name.c_str(), text);
    EXPECT_EQ(out.find("Prepassing fixed form of ") == 0, c.fixed) << out;
    std::string err;
    std::unique_ptr<Entry> root;
    err = stderrOf([&] { root = parse(name.c_str(), text); });
    for (const char *m : c.modules)
      EXPECT_TRUE(hasModule(*root, m)) << c.file << ": " << m << "\n" << fortranDumpEntries(*root);
  }
}

TEST_F(FortranScannerTest, CMakeFortranInterfaceExamples)
{
  std::vector<fs::path> files;
  for (const char *base : {"/usr/share/cmake-3.25", "/usr/share/cmake-3.24", "/usr/share/cmake"})
  {
    fs::path dir = fs::path(base) / "Modules/FortranCInterface";
    if (!fs::exists(dir)) continue;
    for (const auto &e : fs::recursive_directory_iterator(dir))
    {
      std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".f" || ext == ".f90" || ext == ".F" || ext == ".F90"))
        files.push_back(e.path());
    }
    // The first base directory that has the examples ends the search, so an example installed
    // under two of these paths is not parsed twice.
    break;
  }
  if (files.empty()) GTEST_SKIP() << "cmake-data's FortranCInterface examples are not installed";
  int modules = 0;
  for (const fs::path &f : files)
  {
    auto root = parse(f.string().c_str(), readFile(f));
    // ASSERT, not EXPECT, because the next line indexes the first child.
    ASSERT_FALSE(root->children().empty()) << f;
    EXPECT_EQ(root->children()[0]->section, Entry::SOURCE_SEC) << f;
    for (const auto &c : root->children())
      if (c->section == Entry::CLASS_SEC) modules++;
  }
  // Modules are counted over the whole set, as a single example need not contain one.
  EXPECT_GT(modules, 0);
}

} // namespace
