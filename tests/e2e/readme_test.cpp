// The README's road from the example to one's own project, followed as a new user follows it:
// the commands of its section, run as they are written, on a copy of the example's sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "e2eutil.h"

namespace
{
namespace fs = std::filesystem;

/** The indented command blocks of the README section headed \a title, joined in order, with
 *  their four columns of indentation taken off. */
std::string sectionCommands(const std::string &readme, const std::string &title)
{
  std::istringstream in(readme);
  std::string script;
  bool inSection = false;
  for (std::string line; std::getline(in, line);)
  {
    if (line.rfind("## ", 0) == 0)
    {
      inSection = line == "## " + title;
      continue;
    }
    if (inSection && line.rfind("    ", 0) == 0) script += line.substr(4) + "\n";
  }
  return script;
}
/** The text of the first fenced block of the README section headed \a title that opens with
 *  "```" and \a language. */
std::string sectionFence(const std::string &readme, const std::string &title,
                         const std::string &language)
{
  std::istringstream in(readme);
  std::string text;
  bool inSection = false, inFence = false;
  for (std::string line; std::getline(in, line);)
  {
    if (inFence)
    {
      if (line == "```") return text;
      text += line + "\n";
    }
    else if (line.rfind("## ", 0) == 0)
    {
      inSection = line == "## " + title;
    }
    else if (inSection && line == "```" + language)
    {
      inFence = true;
    }
  }
  return "";
}
/** The first fenced shell block of \a readme that holds \a key; empty when there is none. */
std::string shellBlockWith(const std::string &readme, const std::string &key)
{
  for (size_t at = 0;;)
  {
    size_t open = readme.find("\n```sh\n", at);
    if (open == std::string::npos) return "";
    size_t close = readme.find("\n```\n", open + 1);
    if (close == std::string::npos) return "";
    std::string block = readme.substr(open + 7, close + 1 - (open + 7));
    if (block.find(key) != std::string::npos) return block;
    at = close;
  }
}

/** Runs \a steps with bash in \a home as a user's own shell would, with the build under test
 *  on PATH; true when they succeed. */
bool runSteps(const TempDir &home, const std::string &steps)
{
  home.write("steps.sh", steps);
  const std::string binDir = fs::path(QUORVEX_BIN).parent_path().string();
  std::string cmd = "cd '" + home.path() + "' && env -i HOME='" + home.path() + "' PATH='" +
                    binDir + ":/usr/bin:/bin' ASAN_OPTIONS=detect_leaks=0 bash steps.sh"
                             " >steps.out 2>steps.err";
  int raw = system(cmd.c_str());
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}
} // namespace

TEST(Readme, PythonStubSettingsWorkAsWritten)
{
  std::string readme = TempDir::read(QUORVEX_SOURCE_DIR "/README.md");
  std::string settings = sectionFence(readme, "Documenting your own project", "ini");
  ASSERT_TRUE(contains(settings, "EXTENSION_MAPPING")) << settings;

  // a package whose module has a stub beside it
  TempDir dir;
  fs::create_directories(dir / "src/pkg");
  dir.write("src/pkg/__init__.py", "");
  dir.write("src/pkg/shapes.py", "\"\"\"!Shapes, **drawn**.\"\"\"\n"
                                 "class Shape:\n"
                                 "    \"\"\"A *shape*.\"\"\"\n"
                                 "    def area(self):\n"
                                 "        return 0\n");
  dir.write("src/pkg/shapes.pyi", "class Shape:\n"
                                  "    sides: int\n"
                                  "    def area(self) -> float: ...\n");
  dir.write("Revororu",
            "INPUT = src\nRECURSIVE = YES\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n" + settings);
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "arning")) << r.err;

  EXPECT_TRUE(fs::exists(dir / "html/shapes_8pyi.html"));
  std::string shape = TempDir::read(dir / "html/classpkg_1_1shapes_1_1Shape.html");
  // one class of the two files, each def listed as its file declares it
  EXPECT_EQ(countOf(shape, ">area</a> (self)</td>"), 1) << shape;
  EXPECT_EQ(countOf(shape, ">area</a> (self) -&gt; float</td>"), 1) << shape;
  EXPECT_TRUE(contains(shape, "int&#160;</td><td class=\"memItemRight\" valign=\"bottom\">"
                              "<a class=\"el\" href=\"classpkg_1_1shapes_1_1Shape.html#"))
      << shape;
  // a doc string as written; one that begins with "!" in Markdown
  EXPECT_TRUE(contains(shape, "<pre class=\"fragment\"> A *shape*.</pre>")) << shape;
  std::string module = TempDir::read(dir / "html/namespacepkg_1_1shapes.html");
  EXPECT_TRUE(contains(module, "Shapes, <b>drawn</b>.")) << module;
}

TEST(Readme, DocumentingYourOwnProjectWorksAsWritten)
{
  std::string readme = TempDir::read(QUORVEX_SOURCE_DIR "/README.md");
  std::string script = sectionCommands(readme, "Documenting your own project");
  ASSERT_TRUE(contains(script, "cmake --install build/release")) << script;
  ASSERT_TRUE(contains(script, "quorvex -g")) << script;
  // the section installs the release build; here the build under test stands in for it
  const std::string buildDir = fs::path(QUORVEX_BIN).parent_path().string();
  // search on after each replacement: the build under test may itself be a build/release
  for (size_t p = 0; (p = script.find("build/release", p)) != std::string::npos;
       p += buildDir.size())
    script.replace(p, 13, buildDir);

  TempDir home;
  fs::create_directories(home / "my-project");
  fs::copy(QUORVEX_SOURCE_DIR "/examples/basic/src", home / "my-project/src",
           fs::copy_options::recursive);
  // the header the section shows, written with macros, as the user's own
  std::string header = sectionFence(readme, "Documenting your own project", "c");
  ASSERT_TRUE(contains(header, "@file api.h")) << header;
  home.write("my-project/src/api.h", header);
  home.write("steps.sh", "set -e\n" + script);
  // a user's own shell: nothing of the build's on PATH, a home of the test's own
  std::string cmd = "cd '" + home.path() + "' && env -i HOME='" + home.path() +
                    "' PATH=/usr/bin:/bin ASAN_OPTIONS=detect_leaks=0 bash steps.sh"
                    " >steps.out 2>steps.err";
  int raw = system(cmd.c_str());
  std::string out = TempDir::read(home / "steps.out");
  std::string err = TempDir::read(home / "steps.err");
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out << err;

  EXPECT_TRUE(fs::exists(home / ".local/bin/quorvex"));
  EXPECT_TRUE(contains(out, QUORVEX_VERSION "\n")) << out;
  EXPECT_TRUE(fs::exists(home / "my-project/Revororu"));
  const std::string html = home / "my-project/docs/html";
  EXPECT_TRUE(fs::exists(html + "/index.html"));
  EXPECT_TRUE(contains(TempDir::read(html + "/index.html"), "My Project"));
  // EXTRACT_ALL documents the example's classes; LaTeX stayed off
  EXPECT_TRUE(fs::exists(html + "/classgeo_1_1Composite.html"));
  EXPECT_FALSE(fs::exists(home / "my-project/docs/latex"));

  // with the macro settings the header reads as its compiler reads it
  std::string api = TempDir::read(html + "/api_8h.html");
  EXPECT_TRUE(contains(api, "<td class=\"memname\">int api_set </td>")) << api;
  for (const char *value :
       {">OPT_URL</a> = 10000 + 2", ">OPT_PORT</a> = 0 + 3", "Where to connect.", "Which port."})
    EXPECT_TRUE(contains(api, value)) << value;
  EXPECT_FALSE(contains(api, "=(OPT_URL")) << api;
  EXPECT_FALSE(contains(api, "api_set2")) << api;
}

TEST(Readme, JavaSettingsWorkAsPasted)
{
  // the fenced shell block of the section that holds the Java settings, run as written
  std::string readme = TempDir::read(QUORVEX_SOURCE_DIR "/README.md");
  std::string snippet = shellBlockWith(readme, "JAVADOC_AUTOBRIEF");
  ASSERT_FALSE(snippet.empty()) << "no Java settings block";
  ASSERT_TRUE(contains(snippet, "ALIASES")) << snippet;

  TempDir home;
  fs::create_directories(home / "proj/src/p");
  home.write("proj/src/p/Task.java",
             "package p;\n"
             "/** A task. */\n"
             "public class Task {\n"
             "    /**\n"
             "     * Runs it. Only once.\n"
             "     * @apiNote Call {@code run()} once.\n"
             "     * @implSpec The default does {@code nothing}.\n"
             "     * @implNote This one logs.\n"
             "     * @jls 8.4.8 Inheritance, Overriding, and Hiding\n"
             "     */\n"
             "    public void run() {}\n"
             "}\n");
  bool ok = runSteps(home, "set -e\ncd proj\nquorvex -g\ncat >> Revororu <<'EOF'\nINPUT = src\n"
                          "OUTPUT_DIRECTORY = docs\nGENERATE_LATEX = NO\nEOF\n" +
                              snippet);
  std::string err = TempDir::read(home / "steps.err");
  ASSERT_TRUE(ok) << err;
  EXPECT_FALSE(contains(err, "unknown command")) << err;

  std::string page = TempDir::read(home / "proj/docs/html/classp_1_1Task.html");
  for (const char *text :
       {"<dl class=\"section user\"><dt>API Note:</dt><dd>Call <code>run()</code> once. </dd></dl>",
        "<dl class=\"section user\"><dt>Implementation Requirements:</dt><dd>The default does "
        "<code>nothing</code>. </dd></dl>",
        "<dl class=\"section user\"><dt>Implementation Note:</dt><dd>This one logs. </dd></dl>",
        "<dl class=\"section user\"><dt>See the JLS:</dt><dd>8.4.8 "
        "Inheritance, Overriding, and Hiding </dd></dl>"})
    EXPECT_TRUE(contains(page, text)) << text << "\n" << page;
  // the automatic brief: the summary row has the first sentence
  EXPECT_TRUE(contains(page, "<tr class=\"memdesc:")) << page;
  EXPECT_TRUE(contains(page, "Runs it. ")) << page;
}

TEST(Readme, CHeadersWithOldStyleFallbacksKeepTheirParameters)
{
  // the block the README gives for C headers that test __STDC__, pasted as written, on a header
  // written as zlib's zconf.h and zlib.h are
  std::string readme = TempDir::read(QUORVEX_SOURCE_DIR "/README.md");
  std::string snippet = shellBlockWith(readme, "__STDC__");
  ASSERT_TRUE(contains(snippet, "MACRO_EXPANSION")) << snippet;

  TempDir home;
  fs::create_directories(home / "proj/src");
  home.write("proj/src/kr.h", "/** @file kr.h Builds with K&R compilers too. */\n"
                              "#if !defined(STDC) && (defined(__STDC__) || defined(__cplusplus))\n"
                              "#  define STDC\n#endif\n"
                              "#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L\n"
                              "#  define STDC99\n#endif\n"
                              "#ifndef STDC\n#  ifndef const\n#    define const\n#  endif\n#endif\n"
                              "#ifdef STDC\n#  define OF(args) args\n#else\n#  define OF(args) ()\n#endif\n"
                              "#ifdef STDC99\n/** Big. */ typedef unsigned long long big_t;\n"
                              "#else\n/** Big. */ typedef unsigned long big_t;\n#endif\n"
                              "/** Inflates. */\nextern int inflate OF((const char *strm, int flush));\n"
                              "/** The version. */\nextern const char *version OF((void));\n");
  ASSERT_TRUE(runSteps(home, "set -e\ncd proj\nquorvex -g\ncat >> Revororu <<'EOF'\nINPUT = src\n"
                             "OUTPUT_DIRECTORY = docs\nGENERATE_LATEX = NO\nEOF\n" +
                                 snippet))
      << TempDir::read(home / "steps.err");
  // the macros stay undocumented; the functions are read without a complaint
  std::string err = TempDir::read(home / "steps.err");
  EXPECT_FALSE(contains(err, "inflate") || contains(err, "version")) << err;

  std::string page = TempDir::read(home / "proj/docs/html/kr_8h.html");
  for (const char *text : {">inflate</a> (const char *strm, int flush)", "const char *",
                           ">version</a> (void)", "unsigned long long"})
    EXPECT_TRUE(contains(page, text)) << text << "\n" << page;
  EXPECT_FALSE(contains(page, ">OF</a>")) << page;
}
