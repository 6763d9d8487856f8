// D-Bus introspection files read through the program as a user runs it: a documented
// interface becomes a class in namespaces with its members, a cut-off copy is reported and the
// run goes on, and real interface files are read to their end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{

const char *const g_calc = R"(<?xml version="1.0"?>
<node>
  <!--* A pocket calculator.-->
  <interface name="com.example.Calc">
    <!--* Adds two numbers.-->
    <method name="Add">
      <arg name="a" type="i" direction="in"/>
      <arg name="b" type="i"/>
      <arg name="sum" type="i" direction="out"/>
    </method>
    <!--* The display changed.-->
    <signal name="Changed"><arg name="value" type="i"/></signal>
    <!--* The precision in digits.-->
    <property name="Precision" type="u" access="readwrite"/>
  </interface>
</node>
)";

void writeConfig(const TempDir &dir, const std::string &input)
{
  dir.write("Revororu", "INPUT = " + input +
                            "\nEXTENSION_MAPPING = xml=dbusxml\nGENERATE_LATEX = NO\n"
                            "QUIET = YES\n");
}

TEST(DBusXMLRuns, CalculatorInterface)
{
  TempDir dir;
  dir.write("calc.xml", g_calc);
  writeConfig(dir, "calc.xml");
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "DBus XML Parser")) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  for (const char *name : {"'com'", "'com::example'", "'com::example::Calc'", "'Add'",
                           "'Changed'", "'Precision'"})
  {
    EXPECT_TRUE(contains(sql, name)) << name << "\n" << sql;
  }
  // the pages of a plain run
  r = runQuorvex(dir, "Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  std::string page = TempDir::read(dir / "html/interfacecom_1_1example_1_1Calc.html");
  for (const char *text : {"A pocket calculator.", "Adds two numbers.", "The display changed.",
                           "The precision in digits."})
  {
    EXPECT_TRUE(contains(page, text)) << text;
  }
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

TEST(DBusXMLRuns, CutOffFileIsReportedAndTheRunGoesOn)
{
  TempDir dir;
  std::string text = g_calc;
  dir.write("calc.xml", text.substr(0, text.find("<signal")));
  writeConfig(dir, "calc.xml");
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(contains(r.err, "DBus XML Parser: Error at line 12 of " + (dir / "calc.xml") + ": no element found")) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  EXPECT_TRUE(contains(sql, "'Add'")) << sql;
}

TEST(DBusXMLRuns, PackageKitInterfaces)
{
  const std::string base = "/usr/share/dbus-1/interfaces/org.freedesktop.PackageKit";
  if (!std::filesystem::exists(base + ".xml") || !std::filesystem::exists(base + ".Transaction.xml"))
  {
    GTEST_SKIP() << "packagekit's interface files are not installed";
  }
  TempDir dir;
  dir.write("pk.xml", TempDir::read(base + ".xml"));
  dir.write("pkt.xml", TempDir::read(base + ".Transaction.xml"));
  writeConfig(dir, "pk.xml pkt.xml");
  RunResult r = runQuorvex(dir, "-m Revororu");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(contains(r.err, "DBus XML Parser")) << r.err;
  std::string sql = TempDir::read(dir / "symbols.sql");
  for (const char *name : {"'org::freedesktop::PackageKit'",
                           "'org::freedesktop::PackageKit::Transaction'", "'UpdatesChanged'",
                           "'Destroy'"})
  {
    EXPECT_TRUE(contains(sql, name)) << name;
  }
}

// Interfaces as their files write them, in D-Bus XML and in IDL: argument comments describe
// their parameters, properties are properties with their access, an interface declared in
// several files holds each member once, and IDL's boxed value types and raising attributes
// are the typedefs and attributes they are.
TEST(DBusXMLRuns, ArgumentsPropertiesAndInterfacesOfSeveralFiles)
{
  TempDir dir;
  dir.write("demo.xml", R"(<node><interface name="org.example.Demo">
  <!--* Adds. -->
  <method name="Add">
    <!--* first operand -->
    <arg name="a" type="i" direction="in"/>
    <arg name="b" type="i" direction="in"/> <!--*< second operand -->
  </method>
  <!--* How many. -->
  <property name="Count" type="u" access="readwrite"/>
  <!--* Its name. -->
  <property name="Label" type="s" access="read"/>
</interface>
<interface name="org.freedesktop.DBus.Introspectable">
  <!--* The description. -->
  <method name="Introspect"><arg name="xml" type="s" direction="out"/></method>
</interface></node>
)");
  dir.write("other.xml", R"(<node xmlns:x="http://www.quorvex.org/dbus/extensions">
<interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg name="xml" type="s" direction="out"/></method>
  <x:enum name="Mode"><x:value name="On" value="1"/><x:value name="Off" value="0"/></x:enum>
</interface></node>
)");
  dir.write("more.xml", R"(<node xmlns:x="http://www.quorvex.org/dbus/extensions">
<interface name="org.freedesktop.DBus.Introspectable">
  <!--* The modes. -->
  <x:enum name="Mode"><!--* Switched on. --><x:value name="On" value="1"/>
    <x:value name="Off" value="0"/></x:enum>
</interface></node>
)");
  // the same module in two files; its enumerations are bare in the first and documented in
  // the second
  auto naming =
      [](const std::string &bindingDoc, const std::string &objectDoc, const std::string &reasonDoc)
  {
    return "module N {\n  /** Not found. */ exception NotFound { };\n" + bindingDoc +
           "  enum BindingType { " + objectDoc +
           "nobject, ncontext };\n"
           "  /** A context. */\n  interface Ctx {\n    /** A name. */ typedef string Name;\n" +
           reasonDoc +
           "    enum Reason { missing, gone };\n"
           "    /** Binds. */ void bind(in string n) raises (NotFound);\n"
           "    /** The size. */ readonly attribute long size getraises (NotFound);\n"
           "  };\n  /** A boxed string. */ valuetype Str string;\n};\n";
  };
  dir.write("naming.idl", naming("", "", ""));
  dir.write("naming2.idl",
            naming("  /** How it is bound. */\n", "/** An object. */ ", "    /** Why not. */\n"));
  dir.write("Revororu", "INPUT = demo.xml other.xml more.xml naming.idl naming2.idl\n"
                        "EXTENSION_MAPPING = xml=dbusxml\nEXTRACT_ALL = YES\nGENERATE_LATEX = NO\n"
                        "GENERATE_XML = YES\nQUIET = YES\n");
  RunResult r = runQuorvex(dir, "Revororu");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  // the argument comments as parameter descriptions, not in the method's own text
  std::string demo = TempDir::read(dir / "html/interfaceorg_1_1example_1_1Demo.html");
  for (const char *row : {"<td class=\"paramname\">a</td><td>first operand</td>",
                          "<td class=\"paramname\">b</td><td>second operand"})
    EXPECT_TRUE(contains(demo, row)) << row << "\n" << demo;
  EXPECT_FALSE(contains(demo, "first operand second operand")) << demo;
  std::string demoXml = TempDir::read(dir / "xml/interfaceorg_1_1example_1_1Demo.xml");
  EXPECT_TRUE(contains(demoXml, "<declname>a</declname>\n          <briefdescription><para>"
                                "first operand"))
      << demoXml;

  // properties: their own section, no parentheses, their access
  EXPECT_TRUE(contains(demo, "Properties</h2>")) << demo;
  EXPECT_FALSE(contains(demo, "Count (")) << demo;
  EXPECT_FALSE(contains(demo, "Label (")) << demo;
  EXPECT_TRUE(contains(demo, "<span class=\"mlabel\">write</span>")) << demo;
  EXPECT_EQ(countOf(demoXml, "<memberdef kind=\"property\""), 2) << demoXml;
  EXPECT_EQ(countOf(demoXml, "<memberdef kind=\"function\""), 1) << demoXml;
  EXPECT_TRUE(contains(demoXml, "readable=\"yes\" writable=\"yes\"")) << demoXml;
  EXPECT_TRUE(contains(demoXml, "readable=\"yes\" writable=\"no\"")) << demoXml;

  // one member for the interface declared in two files, with the documented file's text
  std::string intro = TempDir::read(dir / "xml/interfaceorg_1_1freedesktop_1_1DBus_1_1Introspectable.xml");
  EXPECT_EQ(countOf(intro, "<memberdef kind=\"function\""), 1) << intro;
  EXPECT_TRUE(contains(intro, "The description.")) << intro;
  std::string ctx = TempDir::read(dir / "xml/interfaceN_1_1Ctx.xml");
  EXPECT_EQ(countOf(ctx, "<memberdef kind=\"function\""), 1) << ctx;
  EXPECT_EQ(countOf(ctx, "<memberdef kind=\"variable\""), 1) << ctx;
  EXPECT_EQ(countOf(ctx, "<memberdef kind=\"typedef\""), 1) << ctx;

  // an enumeration of the scope declared in two files: one, with each value once and the
  // text of the file that documents it
  std::string moduleXml = TempDir::read(dir / "xml/namespaceN.xml");
  const struct
  {
    const std::string *xml;
    const char *values[2], *texts[2];
  } enums[] = {{&moduleXml, {"nobject", "ncontext"}, {"How it is bound.", "An object."}},
               {&ctx, {"missing", "gone"}, {"Why not.", nullptr}},
               {&intro, {"On", "Off"}, {"The modes.", "Switched on."}}};
  for (const auto &en : enums)
  {
    SCOPED_TRACE(en.values[0]);
    EXPECT_EQ(countOf(*en.xml, "<memberdef kind=\"enum\""), 1) << *en.xml;
    EXPECT_EQ(countOf(*en.xml, "<enumvalue "), 2) << *en.xml;
    for (const char *value : en.values)
      EXPECT_TRUE(contains(*en.xml, "<name>" + std::string(value) + "</name>")) << *en.xml;
    for (const char *text : en.texts)
      if (text) EXPECT_EQ(countOf(*en.xml, text), 1) << *en.xml;
  }
  // in each page the value once in the summary and once among the enumeration's values
  const struct
  {
    const char *page, *summary, *detail;
  } enumPages[] = {{"html/namespaceN.html", ">nobject</a>", "></a>nobject</em>"},
                   {"html/interfaceN_1_1Ctx.html", ">missing</a>", "></a>missing</em>"},
                   {"html/interfaceorg_1_1freedesktop_1_1DBus_1_1Introspectable.html",
                    ">Mode::On</a>", "></a>On</em>"}};
  for (const auto &ep : enumPages)
  {
    std::string page = TempDir::read(dir / ep.page);
    EXPECT_EQ(countOf(page, ep.summary), 1) << ep.page << "\n" << page;
    EXPECT_EQ(countOf(page, ep.detail), 1) << ep.page << "\n" << page;
  }
  // what follows the enumeration keeps its own text
  EXPECT_TRUE(contains(ctx, "Binds.")) << ctx;

  // the attribute raises what it raises; the boxed value type is a typedef of its module
  EXPECT_FALSE(contains(ctx, "<name>getraises</name>")) << ctx;
  EXPECT_TRUE(contains(ctx, "<name>size</name>")) << ctx;
  EXPECT_TRUE(contains(ctx, "getraises(<ref refid=\"exceptionN_1_1NotFound\"")) << ctx;
  std::string module = TempDir::read(dir / "xml/namespaceN.xml");
  EXPECT_TRUE(contains(module, "<memberdef kind=\"typedef\"")) << module;
  EXPECT_TRUE(contains(module, "<definition>typedef string N::Str</definition>")) << module;
  EXPECT_FALSE(contains(module, "<name>string</name>")) << module;

  EXPECT_EQ(pagecheck::compoundSchemaComplaints(dir / "xml"), "");
  EXPECT_EQ(xhtmlComplaints(dir / "html"), "");
  EXPECT_EQ(linkComplaints(dir / "html"), "");
}

} // namespace
