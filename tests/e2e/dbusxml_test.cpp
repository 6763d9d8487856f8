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
  EXPECT_TRUE(contains(r.err, "DBus XML Parser: Error at line 12: no element found")) << r.err;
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

} // namespace
