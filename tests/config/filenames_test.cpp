/*
 * Checks how symbol names become output file names through escaping, shortening with a digest,
 * numbering and subdirectories, along with helpers for path prefixes, visibility and indentation.
 * Each check is a block given to EXPECT_IN_CHILD that initialises the configuration itself, sets
 * the options it needs and returns whether the results fit. Options must be set before the
 * function under test is called, since they decide its result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config.h"
#include "filenames.h"
#include "qdir.h"
#include "qfileinfo.h"
#include "testutil.h"

TEST(FileNames, EscapeTable)
{
  // Special characters become an underscore and a code, and an underscore is itself doubled unless
  // the last argument allows it. Bytes without a short code become _x and two hex digits, so c3 a9
  // gives _xC3_xA9.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = true;
    struct Case
    {
      const char *in;
      bool dots, underscore;
      const char *out;
    } cases[] = {
        {"operator<", false, false, "operator_3"},
        {"a::b", false, false, "a_1_1b"},
        {"A< int >", false, false, "A_3_01int_01_4"},
        {" !$%&()*+,-./:<=>?\\^{|}", false, false,
         "_01_9_0B_06_6_07_08_5_09_00-_8_2_1_3_0A_4_04_0C_05_02_7_03"},
        {"a.b", true, false, "a.b"},
        {"a_b", false, false, "a__b"},
        {"a_b", false, true, "a_b"},
        {"\xC3\xA9", false, false, "_xC3_xA9"},
        {"#;@`~", false, false, "#;@`~"},
        // square brackets cannot stand in a URI reference
        {"P< T[N]>", false, false, "P_3_01T_x5BN_x5D_4"},
        {"my \"quoted\" file's name.h", true, false, "my_01_x22quoted_x22_01file_x27s_01name.h"},
        {"MyClass", false, false, "MyClass"},
    };
    bool ok = true;
    for (const auto &c : cases)
    {
      QCString r = escapeCharsInString(c.in, c.dots, c.underscore);
      if (r != c.out)
      {
        // The block returns just one bool, so each mismatch is printed and the loop goes on to
        // show the others.
        fprintf(stderr, "escape(%s) = %s, expected %s\n", c.in, r.data(), c.out);
        ok = false;
      }
    }
    return ok;
  });
  // A capital becomes an underscore and its small letter. MyClass gives _my_class and my_class
  // gives my__class, so the two stay apart where file names ignore case.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = false;
    return escapeCharsInString("MyClass", false, false) == "_my_class" &&
           escapeCharsInString("my_class", false, false) == "my__class";
  });
}

// A name of 127 characters is kept. From 128 on, the first 96 characters are followed by the 32
// hex digits of the MD5 of the whole name, so names of 128 and 300 characters both give 128.
TEST(FileNames, LongNamesAreShortenedWithADigest)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = true;
    std::string n127(127, 'x'), n128(128, 'y'), n300(300, 'z');
    QCString r127 = convertNameToFile(n127.c_str());
    QCString r128 = convertNameToFile(n128.c_str());
    QCString r300 = convertNameToFile(n300.c_str());
    return r127 == n127.c_str() && r128.length() == 128 &&
           r128 == QCString(std::string(96, 'y').c_str()) + md5Hex(n128.c_str(), 128) &&
           r300.length() == 128 && r300.left(96) == std::string(96, 'z').c_str();
  });
}

// Numbers follow the order of first use and are remembered, so Foo gets a00001 again. Foo, Bar and
// the loop use up 1 to 99999; the next name gets a100000, growing past the five padded digits
// instead of being cut.
TEST(FileNames, ShortNamesAreNumbered)
{
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("SHORT_NAMES") = true;
    bool ok = convertNameToFile("Foo") == "a00001" && convertNameToFile("Bar") == "a00002" &&
              convertNameToFile("Foo") == "a00001";
    for (int i = 3; i < 100000; i++) convertNameToFile(("n" + std::to_string(i)).c_str());
    return ok && convertNameToFile("last") == "a100000";
  });
}

TEST(FileNames, SubDirectories)
{
  // The last three hex digits of the digest pick the directories: the MD5 of "abc" ends in f72,
  // giving df/d72. A name without a slash needs no way back, while a null one is taken to lie two
  // levels down.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CASE_SENSE_NAMES") = true;
    Config_getBool("CREATE_SUBDIRS") = true;
    QCString f = convertNameToFile("abc");
    return f == "df/d72/abc" && relativePathToRoot(f) == "../../" &&
           relativePathToRoot("index").isEmpty() && relativePathToRoot(nullptr) == "../../";
  });
  // The first and last directories must exist, and the missing dg shows that the names stop at hex
  // f. mkdtemp fills in the template in place, so it has to be a writable array.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CREATE_SUBDIRS") = true;
    char tmpl[] = "/tmp/qvx_sub_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    QDir d(tmpl);
    createSubDirs(d);
    bool ok = QFileInfo(QCString(tmpl) + "/d0/d00").isDir() &&
              QFileInfo(QCString(tmpl) + "/df/dff").isDir() &&
              !QFileInfo(QCString(tmpl) + "/dg").exists();
    std::string cmd = std::string("rm -rf ") + tmpl;
    return ok && system(cmd.c_str()) == 0;
  });
  // the directory follows from the short name, not from the symbol name
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("SHORT_NAMES") = true;
    Config_getBool("CREATE_SUBDIRS") = true;
    QCString digest = md5Hex("a00001", 6);
    QCString dir;
    dir.sprintf("d%x/d%s/", (int)strtol(digest.mid(29, 1).data(), nullptr, 16),
                digest.mid(30, 2).data());
    return convertNameToFile("VeryLongSymbolName") == dir + "a00001";
  });
  // With the option off a slash in the name makes no difference, and no directory is put in front.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("CREATE_SUBDIRS") = false;
    return relativePathToRoot("a/b").isEmpty() && convertNameToFile("abc") == "abc";
  });
}

TEST(FileNames, PrefixesAndVisibility)
{
  // Matching ignores case and takes the longer prefix although the shorter is listed first: the
  // result is c.h, not B/c.h. "Q" alone gives index 0, as skipping the prefix would leave nothing.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getList("STRIP_FROM_PATH") = QStrList{"/a/", "/a/b/"};
    Config_getList("IGNORE_PREFIX") = QStrList{"Q"};
    return stripFromPath("/A/B/c.h") == "c.h" && stripFromPath("/x/c.h") == "/x/c.h" &&
           getPrefixIndex("QString") == 1 && getPrefixIndex("Q") == 0 &&
           getPrefixIndex("") == 0 && getPrefixIndex("String") == 0;
  });
  // EXTRACT_PRIVATE does not extend to Package. The link target ends in a space so that another
  // attribute can follow it directly.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getBool("EXTRACT_PRIVATE") = true;
    Config_getBool("EXT_LINKS_IN_WINDOW") = true;
    return protectionLevelVisible(Public) && protectionLevelVisible(Protected) &&
           protectionLevelVisible(Private) && !protectionLevelVisible(Package) &&
           externalLinkTarget() == "target=\"_blank\" ";
  });
  // With the defaults, private members are hidden and links get no target.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    return !protectionLevelVisible(Private) && externalLinkTarget().isEmpty();
  });
}

TEST(FileNames, StripIndentation)
{
  // The smallest indentation is taken off the lines after tabs are expanded. With a tab size of 8,
  // the first case has indentations of 4 and 8, so b keeps 4 spaces. Lines of blanks alone come
  // out empty.
  EXPECT_IN_CHILD({
    Config::instance()->init();
    Config_getInt("TAB_SIZE") = 8;
    struct Case
    {
      const char *in, *out;
    } cases[] = {
        {"    a\n\tb\n", "a\n    b\n"},
        {"  a\n    b\n", "a\n  b\n"},
        {"a\n  b\n", "a\n  b\n"},
        {"  \n\t\n", "\n\n"},
        {"", ""},
    };
    bool ok = true;
    for (const auto &c : cases)
    {
      QCString r = stripIndentation(c.in);
      if (r.str() != c.out)
      {
        fprintf(stderr, "strip(%s) = [%s]\n", c.in, r.data());
        ok = false;
      }
    }
    return ok;
  });
}
