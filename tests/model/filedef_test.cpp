// The file record: names and page bases, the source-page decision, include and using
// relations, source lines, members, and the version a filter command gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classfixture.h"
#include "collections.h"
#include "config.h"
#include "filedef.h"
#include "foundation/tempdir_fixture.h"
#include "memberdef.h"
#include "memberlist.h"
#include "namespacedef.h"
#include "quorvex.h"

using classfixture::withOptions;

namespace
{

// Builds a member that differs from the others in name and kind alone, so the list it lands in
// follows from its kind. The caller keeps ownership; a file record is given the bare pointer.
std::unique_ptr<MemberDef> member(const char *name, MemberType mt)
{
  return std::make_unique<MemberDef>("a.c", 3, 1, "int", name, "", nullptr, Public, Normal, false,
                                     Member, mt, nullptr, nullptr);
}

std::vector<std::string> strings(const QStrList &l)
{
  // An empty QCString may hold a null pointer, from which a std::string must not be built; it is
  // turned into "".
  std::vector<std::string> r;
  for (const QCString &s : l)
    r.push_back(s.data() ? s.data() : "");
  return r;
}

std::vector<std::string> usedNamespaces(const FileDef &fd)
{
  // A file without using directives may have no dictionary at all; that gives an empty result. The
  // order is the dictionary's own, which the tests below compare.
  std::vector<std::string> r;
  if (NamespaceSDict *d = fd.getUsedNamespaces())
    for (NamespaceDef *nd : *d)
      r.push_back(nd->name().data());
  return r;
}

} // namespace

TEST(FileDef, NamesAndPageBases)
{
  for (bool fullPathNames : {true, false})
    EXPECT_TRUE(withOptions({},
                            [&]
                            {
                              // The options are set before the record is built, so that the
                              // constructor and the later calls see the same values.
                              Config_getBool("FULL_PATH_NAMES") = fullPathNames;
                              Config_getList("STRIP_FROM_PATH") = QStrList{"/src/"};
                              Quorvex::htmlFileExtension = ".html";
                              FileDef fd("/src/lib/", "a.c");
                              fd.setName(
                                  "lib/a.c"); // as the file-name list lengthens same-named files
                              fd.setDiskName("lib/a.c");
                              // The two names react to the option in opposite ways. With full path
                              // names on, name() is the bare "a.c" and docName() the stripped path
                              // "lib/a.c"; with it off, they swap.
                              EXPECT_EQ(fd.name(), fullPathNames ? "a.c" : "lib/a.c");
                              EXPECT_EQ(fd.displayName(), fd.name());
                              EXPECT_EQ(fd.docName(), fullPathNames ? "lib/a.c" : "a.c");
                              // Built from the directory and the name given to the constructor:
                              // setName("lib/a.c") does not turn it into "/src/lib/lib/a.c".
                              EXPECT_EQ(fd.absFilePath(), "/src/lib/a.c");
                              // The page base comes from the disk name, with "/" written as _2 and
                              // "." as _8, so "lib/a.c" becomes "lib_2a_8c" under either option
                              // value. The source page adds "_source" to it.
                              EXPECT_EQ(fd.getOutputFileBase(), "lib_2a_8c");
                              EXPECT_EQ(fd.getSourceFileBase(), "lib_2a_8c_source");
                              EXPECT_EQ(fd.includeName(), fd.getSourceFileBase());
                              EXPECT_TRUE(fd.isSource());
                              EXPECT_EQ(fd.getLanguage(), SrcLangExt_Cpp);
                              // a file of another project keeps its disk name as page name
                              FileDef ext("/ext/", "b.h", "other.tag", "b_8h");
                              EXPECT_EQ(ext.getOutputFileBase(), "b_8h");
                              EXPECT_FALSE(ext.isSource());
                            }))
        << fullPathNames;
}

TEST(FileDef, LinkabilityFollowsShowFiles)
{
  struct Case
  {
    // The last two fields are the expected results. Documentation counts only while files are
    // shown, as the second row has it but gets no link. A file from a tag file is linkable, yet
    // not within this project.
    bool showFiles, documented, reference, linkableInProject, linkable;
  } cases[] = {
      {true, true, false, true, true},
      {false, true, false, false, false},
      {true, false, false, false, false},
      {true, true, true, false, true},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(withOptions({},
                            [&]
                            {
                              Config_getBool("SHOW_FILES") = c.showFiles;
                              FileDef fd("/src/", "a.c", c.reference ? "other.tag" : nullptr);
                              // A brief description is enough to make the file count as
                              // documented.
                              if (c.documented) fd.setBriefDescription("A file.", "a.c", 1);
                              EXPECT_EQ(fd.isLinkableInProject(), c.linkableInProject);
                              EXPECT_EQ(fd.isLinkable(), c.linkable);
                            }));
}

TEST(FileDef, SourcePageDecision)
{
  struct Case
  {
    // The last field is the expected answer. The reference flag and the documentation extensions
    // outweigh the options: readme.md has both options on and still gets no source page, and
    // neither does a.c when it comes from a tag file.
    const char *name;
    bool sourceBrowser, verbatimHeaders, reference, page;
  } cases[] = {
      {"a.c", true, false, false, true},
      {"a.c", false, true, false, false}, // verbatim headers are for headers only
      {"a.h", false, true, false, true},
      {"a.h", false, false, false, false},
      {"readme.md", true, true, false, false},
      {"notes.markdown", true, false, false, false},
      {"intro.qvx", true, false, false, false},
      {"a.txt", true, false, false, false},
      {"a.c", true, true, true, false},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(withOptions({},
                            [&]
                            {
                              Config_getBool("SOURCE_BROWSER") = c.sourceBrowser;
                              Config_getBool("VERBATIM_HEADERS") = c.verbatimHeaders;
                              // A non-null tag name marks the file as belonging to another
                              // project.
                              FileDef fd("/src/", c.name, c.reference ? "other.tag" : nullptr);
                              EXPECT_EQ(fd.generateSourceFile(), c.page);
                            }))
        << c.name << " " << c.sourceBrowser << c.verbatimHeaders << c.reference;
}

TEST(FileDef, IncludeRecords)
{
  EXPECT_TRUE(withOptions({},
                          []
                          {
                            FileDef a("/src/", "a.c"), b("/src/", "b.h");
                            // Five calls leave two records. A resolved include is recognised by
                            // its file, so the second spelling of b.h adds nothing; an unresolved
                            // one is recognised by its name; an empty name without a file is
                            // dropped.
                            a.addIncludeDependency(&b, "b.h", true, false, false);
                            a.addIncludeDependency(&b, "../src/b.h", false, true,
                                                   false); // the same file again
                            a.addIncludeDependency(nullptr, "missing.h", false, false, false);
                            a.addIncludeDependency(nullptr, "missing.h", true, false, false);
                            a.addIncludeDependency(nullptr, "", false, false, false);
                            // The reverse relation is entered with a call of its own on the
                            // included file.
                            b.addIncludedByDependency(&a, "a.c", true, false);
                            IncludeInfoList *incs = a.includeFileList();
                            ASSERT_NE(incs, nullptr);
                            ASSERT_EQ(incs->count(), 2u);
                            EXPECT_EQ(incs->at(0)->fileDef, &b);
                            EXPECT_EQ(incs->at(0)->includeName, "b.h"); // the first record wins
                            EXPECT_TRUE(incs->at(0)->local);
                            EXPECT_EQ(incs->at(1)->fileDef, nullptr);
                            EXPECT_EQ(incs->at(1)->includeName, "missing.h");
                            // The first record also wins for an unresolved include: the repeated
                            // call with local set to true does not change the flag.
                            EXPECT_FALSE(incs->at(1)->local);
                            EXPECT_TRUE(a.isIncluded("/src/b.h"));
                            EXPECT_TRUE(a.isIncluded("missing.h"));
                            EXPECT_FALSE(a.isIncluded("b.h")); // resolved includes go by full path
                            EXPECT_FALSE(a.isIncluded(""));
                            ASSERT_NE(b.includedByFileList(), nullptr);
                            EXPECT_EQ(b.includedByFileList()->at(0)->fileDef, &a);
                            // The list is null, not empty, while nothing has been recorded, so
                            // callers have to test the pointer.
                            EXPECT_EQ(a.includedByFileList(), nullptr);
                          }));
}

TEST(FileDef, AllIncludedFilesDepthFirstEachOnce)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        // The includes form this graph: top leads to a, b and ext, both a and b lead to c, and c
        // leads back to a.
        FileDef top("/s/", "top.c"), a("/s/", "a.h"), b("/s/", "b.h"), c("/s/", "c.h"),
            ext("/e/", "ext.h", "other.tag");
        top.addIncludeDependency(&a, "a.h", true, false, false);
        top.addIncludeDependency(&b, "b.h", true, false, false);
        top.addIncludeDependency(&ext, "ext.h", true, false, false); // another project's: left out
        a.addIncludeDependency(&c, "c.h", true, false, false);
        b.addIncludeDependency(&c, "c.h", true, false, false); // a diamond
        c.addIncludeDependency(&a, "a.h", true, false, false); // and a cycle
        QStrList fromB;
        b.getAllIncludeFilesRecursively(fromB); // remembered, then reused for top
        // From b the walk reaches c, then a through c; a leads back to c, which is already listed,
        // so the cycle ends there.
        EXPECT_EQ(strings(fromB), (std::vector<std::string>{"/s/c.h", "/s/a.h"}));
        QStrList fromTop;
        top.getAllIncludeFilesRecursively(fromTop);
        // The walk takes a, then c below it, and then b, whose c and a are already in the list.
        // The result remembered for b must therefore be merged without duplicates, and ext
        // contributes nothing.
        EXPECT_EQ(strings(fromTop), (std::vector<std::string>{"/s/a.h", "/s/c.h", "/s/b.h"}));
        QStrList fromA; // the start file comes back when it is reached again
        a.getAllIncludeFilesRecursively(fromA);
        EXPECT_EQ(strings(fromA), (std::vector<std::string>{"/s/c.h", "/s/a.h"}));

        // a new include anywhere is seen by the files above it
        FileDef d("/s/", "d.h");
        // The results for top, a and b have been worked out by now, so adding an include has to
        // make the remembered lists above c invalid. Otherwise d.h would be absent from the next
        // result.
        c.addIncludeDependency(&d, "d.h", true, false, false);
        QStrList again;
        top.getAllIncludeFilesRecursively(again);
        // d.h follows c.h directly because the walk goes down into c before it turns to b.
        EXPECT_EQ(strings(again),
                  (std::vector<std::string>{"/s/a.h", "/s/c.h", "/s/d.h", "/s/b.h"}));
      }));
}

TEST(FileDef, UsingRelationsOfIncludedFiles)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        FileDef top("/s/", "top.c"), a("/s/", "a.h"), b("/s/", "b.h");
        NamespaceDef n1("a.h", 1, 1, "N1"), n2("a.h", 1, 1, "N2"), n3("a.h", 1, 1, "N3"),
            own("a.h", 1, 1, "Own"), deep("a.h", 1, 1, "Deep");
        // Added before the includes are looked at, yet it must end up behind the directives that
        // come from them.
        top.addUsingDirective(&own);
        top.addIncludeDependency(&a, "a.h", true, false, false);
        top.addIncludeDependency(&b, "b.h", true, false, false);
        a.addUsingDirective(&n1);
        a.addUsingDirective(&n2);
        b.addUsingDirective(&n3);
        b.addUsingDirective(&own); // already the file's own: not taken twice
        // Takes N1 and N2 from a.h, then N3 from b.h, and puts them ahead of Own, so four
        // namespaces remain.
        top.addIncludedUsingDirectives();
        // the earlier include's relations first, in their order, before the file's own
        EXPECT_EQ(usedNamespaces(top), (std::vector<std::string>{"N1", "N2", "N3", "Own"}));
        top.addIncludedUsingDirectives(); // visited: nothing more
        EXPECT_EQ(usedNamespaces(top).size(), 4u);

        // Gives a namespace that top already uses a using directive of its own, one level further
        // away than the included files.
        n3.addUsingDirective(&deep);
        // The earlier walk left this flag set; it is cleared so that the next one does not take
        // the file as already handled.
        top.visited = false;
        // Follows the using directives of the used namespaces themselves: N3 brings in Deep, which
        // is added at the end.
        top.combineUsingRelations();
        EXPECT_EQ(usedNamespaces(top), (std::vector<std::string>{"N1", "N2", "N3", "Own", "Deep"}));
      }));
}

TEST(FileDef, MembersAndSourceLines)
{
  EXPECT_TRUE(withOptions(
      {},
      []
      {
        FileDef fd("/s/", "a.c");
        auto fn = member("f", MemberType_Function), prop = member("p", MemberType_Property),
             val = member("V1", MemberType_EnumValue), sig = member("s", MemberType_Signal);
        ::testing::internal::CaptureStderr();
        // Five insertions of four different members: the function comes twice, and the signal is a
        // kind that a file scope reports as an error.
        for (MemberDef *md : {fn.get(), prop.get(), val.get(), sig.get(), fn.get()})
          fd.insertMember(md);
        std::string errors = ::testing::internal::GetCapturedStderr();
        // The error is only a message. The signal still enters the list of all members, which is
        // why the count below is 4 and not 3.
        EXPECT_NE(errors.find("FileDef::insertMembers(): member `s' with class scope `<global>' "
                              "inserted in file scope `a.c'!"),
                  std::string::npos)
            << errors;
        MemberList *all = fd.getMemberList(MemberListType_allMembersList);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(all->count(), 4u); // a member inserted twice is listed once
        // A property in file scope is listed among the variables.
        EXPECT_TRUE(fd.getMemberList(MemberListType_decVarMembers)->containsRef(prop.get()));
        EXPECT_TRUE(fd.getMemberList(MemberListType_docFuncMembers)->containsRef(fn.get()));
        int listsWithValue = 0, listsWithSignal = 0;
        for (MemberList *ml : fd.getMemberLists())
        {
          // containsRef adds 0 or 1 for each list. A total of 1 means that a single list holds the
          // member, so it has no second place under a declaration or documentation heading.
          listsWithValue += ml->containsRef(val.get());
          listsWithSignal += ml->containsRef(sig.get());
        }
        EXPECT_EQ(listsWithValue, 1);
        EXPECT_EQ(listsWithSignal, 1);

        NamespaceDef first("a.c", 1, 1, "first"), second("a.c", 1, 1, "second");
        fd.addSourceRef(7, &first, fn.get());
        fd.addSourceRef(7, &second, nullptr);
        EXPECT_EQ(fd.getSourceDefinition(7), &second);
        EXPECT_EQ(fd.getSourceMember(7), fn.get()); // no member given: the earlier one stays
        // Without a definition nothing is recorded for the line, not even the member passed along
        // with it.
        fd.addSourceRef(8, nullptr, fn.get());
        EXPECT_EQ(fd.getSourceDefinition(8), nullptr);
        EXPECT_EQ(fd.getSourceMember(8), nullptr);
      }));
}

// The version filter runs through /bin/sh: each row is a small script and the file it is
// asked about.
TEST(FileDef, VersionFilter)
{
  TempDir dir;
  struct Case
  {
    // The rows cover, in order: white space trimmed from both ends, output that is nothing but
    // white space, output arriving in two parts with a pause, a failing exit status whose output
    // is discarded, a file for which the filter is not run, and a name with shell characters that
    // must reach the script unchanged as $1. DIR stands for the temporary directory.
    const char *name;
    const char *script;
    const char *version;
    const char *progress;
  } cases[] = {
      {"a.c", "printf ' 1.4\\n'", "1.4", "Version of DIR/a.c : 1.4\n"},
      {"a.c", "printf '  \\n\\t'", "", "Version of DIR/a.c : no version available\n"},
      {"a.c", "printf '2.'; sleep 0.2; printf '0\\n'", "2.0", "Version of DIR/a.c : 2.0\n"},
      {"a.c", "echo 'no such revision'; exit 3", "", "Version of DIR/a.c : no version available\n"},
      {"generated", "echo 9.9", "", ""},
      {"x$(touch PWNED).c", "echo \"v:$1\"", "v:DIR/x$(touch PWNED).c",
       "Version of DIR/x$(touch PWNED).c : v:DIR/x$(touch PWNED).c\n"},
  };
  int row = 0;
  for (const Case &c : cases)
  {
    std::string script = dir.write("filter" + std::to_string(row++) + ".sh", c.script);
    // The directory is known only at run time, so the expected texts are completed here. The loop
    // replaces each occurrence, since the last row's progress text contains DIR twice.
    auto subst = [&](std::string s)
    {
      for (size_t p; (p = s.find("DIR")) != std::string::npos;)
        s.replace(p, 3, dir.path());
      return s;
    };
    // This row's file gets an empty directory; with that it has neither a version nor a progress
    // line, although the script would print 9.9.
    bool pseudo = std::string(c.name) == "generated";
    EXPECT_TRUE(withOptions({},
                            [&]
                            {
                              // Must be set before the record is built, because the constructor
                              // already runs the filter. For the same reason the capture of stdout
                              // encloses the construction and not the getVersion call.
                              Config_getString("FILE_VERSION_FILTER") =
                                  ("/bin/sh " + script).c_str();
                              std::string path = pseudo ? "" : dir.path() + "/";
                              // a plain cd keeps a command the name might smuggle in from landing
                              // anywhere else
                              std::filesystem::current_path(dir.path());
                              ::testing::internal::CaptureStdout();
                              FileDef fd(path.c_str(), c.name);
                              std::string progress = ::testing::internal::GetCapturedStdout();
                              EXPECT_EQ(fd.getVersion(), subst(c.version));
                              EXPECT_EQ(progress, subst(c.progress));
                            }))
        << c.script;
  }
  // Had the shell expanded the name in the last row, touch would have created this file in the
  // directory made current above. The check comes after the loop, so it covers the commands of all
  // rows.
  EXPECT_FALSE(std::filesystem::exists(dir / "PWNED"));
}
