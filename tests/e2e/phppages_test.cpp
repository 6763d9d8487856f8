// A small PHP library documented as a new user would: traits, doc comments inside method
// bodies, property types from "@var", return types, typed "@param" names, backslash-qualified
// class names in comment text and use imports. And the installed php-monolog, when present.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>

#include "e2eutil.h"
#include "pagecheck.h"


TEST(PhpPages, TraitsTypesAndImports)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/Greets.php",
            "<?php\n"
            "namespace N;\n"
            "/** Greets. */\n"
            "trait Greets {\n"
            "    /** Says hi. */\n"
            "    public function hi(): string { return 'hi'; }\n"
            "}\n"
            "/** Counts. */\n"
            "trait Counts {\n"
            "    /** @var int Keeps track of depth */\n"
            "    private $logDepth = 0;\n"
            "    /** Maybe a name. */\n"
            "    public function name(): ?string { return null; }\n"
            "}\n"
            "/** Uses both. */\n"
            "class C {\n"
            "    use Greets, Counts;\n"
            "    /** @var string|null the label */\n"
            "    protected $label;\n"
            "    /**\n"
            "     * Formats a record.\n"
            "     * @param mixed[] $context the context\n"
            "     * @param array<int, C> $more more of them\n"
            "     */\n"
            "    public function format(array $context, array $more): string\n"
            "    {\n"
            "        /** @var mixed[] $copy */\n"
            "        $copy = $context;\n"
            "        return '';\n"
            "    }\n"
            "    /** Returns a \\DateTimeImmutable object, or \\N\\C itself. */\n"
            "    public function now(): self { return $this; }\n"
            "    /** Either. @param int $code the code */\n"
            "    public function either(int $code, int $line = 0): int|string { return 1; }\n"
            "}\n");
  dir.write("src/Uses.php", "<?php\n"
                            "namespace M;\n"
                            "use Psr\\Log\\LoggerInterface;\n"
                            "use function count;\n"
                            "use const PHP_EOL;\n"
                            "/** D. */\n"
                            "class D {}\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nFILE_PATTERNS = *.php\n"
                        "RECURSIVE = YES\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\n"
                        "GENERATE_XML = YES\nGENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char *bad :
       {"was not declared", "unknown command", "is not found in the argument", "ends inside"})
    EXPECT_FALSE(contains(r.err, bad)) << bad << "\n" << r.err;
  // a parameter called $line is named as written in a warning
  EXPECT_TRUE(contains(r.err, "N\\C\\either(int $code, int $line=0)")) << r.err;

  // the traits have their pages with their members; the namespace lists them as traits
  std::string greets = TempDir::read(dir / "out/html/classN_1_1Greets.html");
  EXPECT_TRUE(contains(greets, ">hi</a> ()")) << greets;
  std::string counts = TempDir::read(dir / "out/html/classN_1_1Counts.html");
  EXPECT_TRUE(contains(counts, "int&#160;</td><td class=\"memItemRight\" valign=\"bottom\">"
                               "<a class=\"el\" href=\"classN_1_1Counts.html#"))
      << counts;
  EXPECT_TRUE(contains(counts, "Keeps track of depth")) << counts;
  EXPECT_TRUE(contains(counts, "?string&#160;")) << counts;
  std::string ns = TempDir::read(dir / "out/html/namespaceN.html");
  EXPECT_EQ(countOf(ns, "valign=\"top\">trait &#160;</td>"), 2) << ns;
  EXPECT_EQ(countOf(ns, "valign=\"top\">class &#160;</td>"), 1) << ns;

  // the method with a doc comment in its body is kept, with its signature and typed parameters
  std::string c = TempDir::read(dir / "out/html/classN_1_1C.html");
  for (const char *part :
       {">format</a> (array $context, array $more)</td>", "string&#160;</td>", "self&#160;</td>",
        "int|string&#160;</td>", "string|null&#160;</td>", "the label",
        "<td class=\"paramtype\">mixed[]</td><td class=\"paramname\">$context</td>",
        "<td class=\"paramtype\">array&lt;int, C&gt;</td><td class=\"paramname\">$more</td>",
        "Returns a \\DateTimeImmutable object, or <a class=\"el\" href=\"classN_1_1C.html\">"
        "\\N\\C</a> itself."})
    EXPECT_TRUE(contains(c, part)) << part;

  // the XML carries the return type, and no import made a namespace
  std::string xml = TempDir::read(dir / "out/xml/classN_1_1C.xml");
  EXPECT_TRUE(contains(xml, "<type>self</type>")) << xml;
  for (const auto &e : std::filesystem::directory_iterator(dir / "out/xml"))
  {
    std::string f = e.path().filename().string();
    if (f.rfind("namespace", 0) == 0)
      EXPECT_TRUE(f == "namespaceN.xml" || f == "namespaceM.xml") << f;
  }
  EXPECT_FALSE(contains(TempDir::read(dir / "out/xml/index.xml"), "LoggerInterface"));
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");
}

// What a framework's sources write: helpers declared inside "if (! function_exists())",
// methods named after keywords, promoted constructor properties, traits taken in by "use",
// parameter names that are also member names, generic "@param" and "@extends" types.
TEST(PhpPages, FrameworkIdioms)
{
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  dir.write("src/helpers.php", "<?php\n"
                               "namespace App;\n"
                               "if (! function_exists('abort')) {\n"
                               "    /** Throws an HTTP exception. */\n"
                               "    function abort($code, $message = '') {}\n"
                               "}\n");
  dir.write("src/Macroable.php", "<?php\n"
                                 "namespace App;\n"
                                 "/** Adds macros. */\n"
                                 "trait Macroable {\n"
                                 "    /** Registers a macro. */\n"
                                 "    public static function macro($name, $macro) {}\n"
                                 "    /** Makes one. */\n"
                                 "    public static function make(): static {}\n"
                                 "}\n");
  dir.write("src/Base.php", "<?php\nnamespace App;\n/** The base. */\nclass Base {}\n");
  dir.write("src/Other.php", "<?php\nnamespace App;\nuse App\\Base as Root;\n"
                             "/** Another. @extends \\App\\Base<string> */\nclass Other extends Root {}\n");
  dir.write("src/Bag.php",
            "<?php\n"
            "namespace App;\n"
            "/**\n"
            " * A bag.\n"
            " * @extends \\App\\Base<int>\n"
            " */\n"
            "class Bag extends Base {\n"
            "    use Macroable;\n"
            "    /** Makes a bag. */\n"
            "    public function __construct(public readonly int $x = 0,\n"
            "        protected readonly ?int $y = null,) {}\n"
            "    /** The keys. */\n"
            "    public function keys() {}\n"
            "    /**\n"
            "     * All but the keys.\n"
            "     * @param  array<array-key, array|string>|string  $keys  the keys\n"
            "     */\n"
            "    public function except($keys) {}\n"
            "    /** Includes a view. */\n"
            "    public function include($view) {}\n"
            "    /** Comes after. */\n"
            "    public function after() {}\n"
            "}\n");
  dir.write("Revororu", "INPUT = src\nOUTPUT_DIRECTORY = out\nFILE_PATTERNS = *.php\n"
                        "EXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nGENERATE_XML = YES\n"
                        "GENERATE_LATEX = NO\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char *bad : {"ends inside", "is not found in the argument", "was not declared"})
    EXPECT_FALSE(contains(r.err, bad)) << bad << "\n" << r.err;

  // the helper inside the "if" block is a function of the namespace
  std::string ns = TempDir::read(dir / "out/html/namespaceApp.html");
  EXPECT_TRUE(contains(ns, ">abort</a> ($code, $message=")) << ns;
  EXPECT_TRUE(contains(ns, "Throws an HTTP exception.")) << ns;
  EXPECT_TRUE(contains(TempDir::read(dir / "out/xml/namespaceApp.xml"), "<name>abort</name>"));

  std::string bag = TempDir::read(dir / "out/html/classApp_1_1Bag.html");
  // every method is kept, the one named "include" and those after it too
  for (const char *name : {">keys</a> ()", ">except</a> ($keys)", ">include</a> ($view)",
                           ">after</a> ()"})
    EXPECT_TRUE(contains(bag, name)) << name << "\n" << bag;
  // the promoted parameters are properties, and the signature reads as written
  EXPECT_TRUE(contains(bag, "(public readonly int $x=0, protected readonly ?int $y=null)")) << bag;
  EXPECT_TRUE(contains(bag, "Protected Attributes")) << bag;
  EXPECT_TRUE(contains(bag, "readonly ?int&#160;")) << bag;
  // the trait's members are inherited; the trait's page says what it is
  EXPECT_TRUE(contains(bag, "inherited from <a class=\"el\" href=\"classApp_1_1Macroable.html\">"))
      << bag;
  EXPECT_TRUE(contains(bag, "href=\"classApp_1_1Macroable.html#")) << bag;
  std::string trait = TempDir::read(dir / "out/html/classApp_1_1Macroable.html");
  EXPECT_TRUE(contains(trait, "App\\Macroable Trait Reference")) << trait;
  // only the method that declares "static" as its return type reads "static" before its name
  EXPECT_EQ(countOf(trait, "static&#160;</td><td class=\"memItemRight\" valign=\"bottom\">"
                           "<a class=\"el\" href=\"classApp_1_1Macroable.html#"),
            1)
      << trait;
  EXPECT_TRUE(contains(trait, "<td class=\"memname\">static <a class=\"el\" "
                              "href=\"classApp_1_1Macroable.html\">App\\Macroable</a>::make"))
      << trait;
  // the generic union is the type of the one parameter it documents
  EXPECT_TRUE(contains(bag, "<td class=\"paramtype\">array&lt;array-key, array|string&gt;&#160;|"
                            "&#160;string</td><td class=\"paramname\">$keys</td>"))
      << bag;
  EXPECT_FALSE(contains(bag, "paramname\">array")) << bag;
  // the base spelled twice is drawn once
  EXPECT_EQ(countOf(bag, "<area href=\"classApp_1_1Base.html\""), 1) << bag;
  // no parameter name is a link, on any page
  for (const auto &e : std::filesystem::directory_iterator(dir / "out/html"))
    if (e.path().extension() == ".html")
      EXPECT_FALSE(contains(TempDir::read(e.path()), "$<a ")) << e.path();

  std::string xml = TempDir::read(dir / "out/xml/classApp_1_1Bag.xml");
  // one base however it is spelled, and the trait beside it
  EXPECT_EQ(countOf(xml, "<basecompoundref"), 2) << xml;
  EXPECT_TRUE(contains(xml, ">App\\Base</basecompoundref>")) << xml;
  EXPECT_TRUE(contains(xml, ">App\\Macroable</basecompoundref>")) << xml;
  std::string other = TempDir::read(dir / "out/xml/classApp_1_1Other.xml");
  EXPECT_EQ(countOf(other, "<basecompoundref"), 1) << other;
  EXPECT_TRUE(contains(xml, "<name>$y</name>")) << xml;
  for (const char *name : {"<name>$x</name>", "<name>include</name>", "<name>after</name>"})
    EXPECT_TRUE(contains(xml, name)) << name << "\n" << xml;
  for (const auto &e : std::filesystem::directory_iterator(dir / "out/xml"))
    EXPECT_FALSE(contains(TempDir::read(e.path()), "$<ref")) << e.path();
  // a generic union type is one type of one parameter
  EXPECT_EQ(countOf(xml, "<parametername>"), 1) << xml;
  EXPECT_TRUE(contains(xml, "<parametername>$keys</parametername>")) << xml;
  std::string traitXml = TempDir::read(dir / "out/xml/classApp_1_1Macroable.xml");
  // a static method's type is only the one it declares
  EXPECT_TRUE(contains(traitXml, "<type></type>\n        <definition>App\\Macroable::macro"))
      << traitXml;
  EXPECT_TRUE(contains(traitXml, "<type>static</type>")) << traitXml;
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(dir / "out/html"), "");

  // the trait's title in another output language: its own phrase where it has one, English
  // where the language predates the phrase
  for (const auto &[language, title] :
       {std::pair{"Slovak", "Popis traitu App\\Macroable"},
        std::pair{"German", "App\\Macroable Trait Reference"}})
  {
    dir.write("Revororu", std::string("INPUT = src\nOUTPUT_DIRECTORY = ") + language +
                              "\nFILE_PATTERNS = *.php\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                              "QUIET = YES\nOUTPUT_LANGUAGE = " + language + "\n");
    RunResult lr = runQuorvex(dir, "Revororu");
    ASSERT_EQ(lr.status, 0) << lr.err;
    std::string page = TempDir::read(dir / (std::string(language) + "/html/classApp_1_1Macroable.html"));
    EXPECT_TRUE(contains(page, std::string("<div class=\"title\">") + title + "</div>"))
        << language << "\n" << page;
  }
}

TEST(PhpPages, InstalledMonologLosesNothing)
{
  const std::filesystem::path monolog = "/usr/share/php/Monolog";
  if (!std::filesystem::exists(monolog / "Logger.php"))
    GTEST_SKIP() << "php-monolog is not installed";
  TempDir dir;
  dir.write("Revororu", "INPUT = " + monolog.string() +
                            "\nOUTPUT_DIRECTORY = out\nFILE_PATTERNS = *.php\nRECURSIVE = YES\n"
                            "EXTRACT_ALL = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\n"
                            "GENERATE_XML = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(countOf(r.err, "was not declared or defined"), 0) << r.err;
  // class names written with their namespace are no commands (tool tags such as
  // "@phpstan-param" still are unknown ones)
  const std::string unknown = "Found unknown command `\\";
  for (const std::string &line : lines(r.err))
  {
    size_t at = line.find(unknown);
    if (at != std::string::npos && at + unknown.size() < line.size())
      EXPECT_FALSE(isupper(static_cast<unsigned char>(line[at + unknown.size()]))) << line;
  }
  // its three traits are compounds of their own, and the logger keeps its constructor
  for (const char *trait : {"classMonolog_1_1Handler_1_1FormattableHandlerTrait.xml",
                            "classMonolog_1_1Handler_1_1ProcessableHandlerTrait.xml",
                            "classMonolog_1_1Handler_1_1WebRequestRecognizerTrait.xml"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir / "out/xml") / trait)) << trait;
  std::string logger = TempDir::read(dir / "out/xml/classMonolog_1_1Logger.xml");
  EXPECT_TRUE(contains(logger, "<name>__construct</name>")) << "Logger";
  for (const auto &e : std::filesystem::directory_iterator(dir / "out/xml"))
  {
    std::string f = e.path().filename().string();
    if (f.rfind("namespace", 0) == 0) EXPECT_EQ(f.rfind("namespaceMonolog", 0), 0u) << f;
  }
}
