// Objective-C and D as their projects write them, on the pages and in the XML a user reads:
// attributes and SDK macros after a selector, class properties, D's labels, trailing "///"
// comments, template blocks, delegate members, deprecated enumerators, "alias this" and
// escaped character literals.
#include <gtest/gtest.h>

#include <string>

#include "e2eutil.h"
#include "pagecheck.h"

namespace
{
const char *kScanner = R"(/// The module.
module m;

/// Scanner state.
struct Scanner
{
    dchar[] breaks = ['\u2029', '"', '\x0A'];
    int pos;    /// The position.
    int line;   /// The line.
    /// The column.
    int column;
    int value;
    alias value this;
    /// Called back.
    void delegate(int) onEvent;
}

/// Kinds.
enum Kind
{
    none,                        /// Nothing.
    deprecated("use none") nil,  /// Old nothing.
    some                         /// Something.
}

package:

/** A reader. */
struct Reader { int pos; }

public:

version (Posix):

/// Sorting helpers.
template HeapOps(T)
{
    /// Sorts.
    void heapSort(T[] r) {}
}

/// Makes one.
int function(string) maker(int n);
)";

const char *kLog = R"(#import <Foundation/Foundation.h>

/** The logger. */
@interface DDLog : NSObject

/** The shared one. */
@property (class, nonatomic, readonly) DDLog *sharedInstance;

/** Whether inside. */
- (BOOL)inTransaction __attribute__((deprecated("Use isInTransaction")));

/** Removes one. */
- (void)remove:(NSInteger)ctx __deprecated_msg("gone");

/** Starts it. */
- (instancetype)init NS_DESIGNATED_INITIALIZER;

/** Kept after them. */
- (void)after:(int)y;
@end
)";

/** The memberdef of \a name in \a xml, from its opening tag; empty when there is none. */
std::string memberdef(const std::string &xml, const std::string &name)
{
  size_t at = xml.find("<name>" + name + "</name>");
  if (at == std::string::npos) return "";
  size_t start = xml.rfind("<memberdef ", at);
  return xml.substr(start, xml.find("</memberdef>", at) - start);
}
} // namespace

class ObjcAndDIdioms : public OneRunSuite<ObjcAndDIdioms>
{
protected:
  static void SetUpTestSuite()
  {
    runOnce({{"scanner.d", kScanner},
             {"log.h", kLog},
             {"Revororu", "INPUT = scanner.d log.h\nEXTENSION_MAPPING = h=Objective-C\n"
                          "OUTPUT_DIRECTORY = out\nGENERATE_XML = YES\nGENERATE_LATEX = NO\n"
                          "QUIET = YES\n"}});
  }
};

TEST_F(ObjcAndDIdioms, OutputsAreValidAndLinked)
{
  EXPECT_EQ(pagecheck::compoundSchemaComplaints(*s_dir / "out/xml"), "");
  EXPECT_EQ(xhtmlComplaints(*s_dir / "out/html"), "");
  EXPECT_EQ(linkComplaints(*s_dir / "out/html"), "");
}

TEST_F(ObjcAndDIdioms, ObjectiveCMethodsAndClassProperties)
{
  std::string xml = read("out/xml/interfaceDDLog.xml");
  // each method keeps its name and its last parameter, whatever follows the selector
  for (const char *name : {"inTransaction", "remove:", "init", "after:"})
    EXPECT_NE(memberdef(xml, name), "") << name;
  EXPECT_EQ(xml.find("__attribute__"), std::string::npos);
  EXPECT_EQ(xml.find("__deprecated_msg"), std::string::npos);
  EXPECT_NE(memberdef(xml, "remove:").find("<declname>ctx</declname>"), std::string::npos);

  std::string shared = memberdef(xml, "sharedInstance");
  EXPECT_NE(shared.find("kind=\"property\""), std::string::npos) << shared;
  EXPECT_NE(shared.find("static=\"yes\""), std::string::npos) << shared;
  std::string page = read("out/html/interfaceDDLog.html");
  EXPECT_NE(page.find("+ (<a class=\"el\" href=\"interfaceDDLog.html\">DDLog</a> *) "
                      "sharedInstance"),
            std::string::npos);
  EXPECT_NE(page.find("<span class=\"mlabel\">class</span>"), std::string::npos);
}

TEST_F(ObjcAndDIdioms, DDeclarationsKeepTheirOwnText)
{
  std::string scanner = read("out/xml/structm_1_1Scanner.xml");
  // a "///" right of a field is its own, one on a line of its own the next field's; the
  // character literals before them end where they do
  const struct
  {
    const char *name, *brief;
  } fields[] = {{"pos", "The position."}, {"line", "The line."}, {"column", "The column."},
                {"onEvent", "Called back."}};
  for (const auto &f : fields)
    EXPECT_NE(memberdef(scanner, f.name).find(std::string("<para>") + f.brief),
              std::string::npos)
        << f.name;
  EXPECT_NE(memberdef(scanner, "onEvent").find("<type>void delegate(int)</type>"),
            std::string::npos);
  EXPECT_EQ(scanner.find("<name>this</name>"), std::string::npos);
  EXPECT_EQ(scanner.find("<name>delegate</name>"), std::string::npos);

  std::string module = read("out/xml/namespacem.xml");
  for (const char *value : {"none", "nil", "some"})
    EXPECT_NE(module.find(std::string("<name>") + value + "</name>"), std::string::npos) << value;
  EXPECT_EQ(module.find("<name>deprecated</name>"), std::string::npos);
  // the struct after "package:" is a package member; the declarations after
  // "version (Posix):" are read as any others
  EXPECT_NE(module.find("<innerclass refid=\"structm_1_1Reader\" prot=\"package\">"),
            std::string::npos);
  EXPECT_NE(module.find("<innernamespace refid=\"namespacem_1_1HeapOps\">"), std::string::npos);
  EXPECT_NE(memberdef(module, "maker").find("<type>int function(string)</type>"),
            std::string::npos);

  std::string heap = read("out/xml/namespacem_1_1HeapOps.xml");
  EXPECT_NE(heap.find("<para>Sorting helpers."), std::string::npos);
  EXPECT_NE(memberdef(heap, "heapSort").find("<para>Sorts."), std::string::npos);
}
