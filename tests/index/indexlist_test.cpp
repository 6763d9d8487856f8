/*
 * Checks how an IndexList passes calls on to the sinks it owns. Recording sinks write each call
 * they receive into one shared trace under their own label, so a test can compare both what
 * arrived and in which order across sinks. A fixed series of calls, with the entries it should
 * leave, serves the tests of forwarding, of the enabled flag and of an empty list. The last test
 * has a sink call back into the list while it finalizes. As sinks also log their destruction, the
 * trace has to outlive the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "indexlist.h"

namespace
{
using Trace = std::vector<std::string>;

// Building a std::string from a null pointer is undefined, and null is a normal value for
// arguments such as ref and anchor.
std::string str(const char *s)
{
  return s ? s : "null";
}

/** Records every call as "label:operation(arguments)". */
class RecordingSink : public IndexIntf
{
public:
  RecordingSink(Trace &trace, std::string label) : m_trace(trace), m_label(std::move(label)) {}
  // Writes to the trace while the owning list is being destroyed, so the tests declare the trace
  // before the list.
  ~RecordingSink() override { log("deleted"); }
  // Optional hook; when it is left empty, finalize() only logs.
  std::function<void()> onFinalize;

  void initialize() override { log("initialize()"); }
  void finalize() override
  {
    // Logged before the hook runs, so that any call the hook causes would appear after this entry.
    log("finalize()");
    if (onFinalize) onFinalize();
  }
  void incContentsDepth() override { log("incContentsDepth()"); }
  void decContentsDepth() override { log("decContentsDepth()"); }
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex, bool addToNavIndex,
                       Definition *def) override
  {
    // Flags come out as 0 or 1, and the definition only as present or not, since its address would
    // differ between runs.
    log("addContentsItem(" + std::to_string(isDir) + "," + str(name) + "," + str(ref) + "," +
        str(file) + "," + str(anchor) + "," + std::to_string(separateIndex) + "," +
        std::to_string(addToNavIndex) + "," + (def ? "def" : "null") + ")");
  }
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor,
                    const char *title) override
  {
    // The explicit std::string is needed because a literal plus the result of the conditional
    // would be an addition of two pointers, which does not compile.
    log(std::string("addIndexItem(") + (context ? "ctx" : "null") + "," + (md ? "md" : "null") +
        "," + str(sectionAnchor) + "," + str(title) + ")");
  }
  void addIndexFile(const char *name) override { log("addIndexFile(" + str(name) + ")"); }
  void addImageFile(const char *name) override { log("addImageFile(" + str(name) + ")"); }
  void addStyleSheetFile(const char *name) override { log("addStyleSheetFile(" + str(name) + ")"); }

private:
  void log(const std::string &s) { m_trace.push_back(m_label + ":" + s); }
  Trace &m_trace;
  std::string m_label;
};

/** The seven operations that the enabled flag gates, with default arguments where given. */
void contentCalls(IndexList &il)
{
  il.incContentsDepth();
  // Leaves out the last three arguments; the defaults are expected to arrive as 0, 0 and null.
  il.addContentsItem(true, "Classes", nullptr, "annotated", nullptr);
  il.addContentsItem(false, "A", "ext.tag", "classA", "x1", true, true, nullptr);
  il.decContentsDepth();
  il.addIndexItem(nullptr, nullptr);
  il.addIndexItem(nullptr, nullptr, "sec", "Title");
  il.addIndexFile("index.html");
  il.addImageFile("logo.png");
  il.addStyleSheetFile("tabs.css");
}

// Must match contentCalls() line for line. Its nine entries cover seven operations, as
// addContentsItem() and addIndexItem() are called once with defaults and once in full.
const Trace kContent = {
    "incContentsDepth()",
    "addContentsItem(1,Classes,null,annotated,null,0,0,null)",
    "addContentsItem(0,A,ext.tag,classA,x1,1,1,null)",
    "decContentsDepth()",
    "addIndexItem(null,null,null,null)",
    "addIndexItem(null,null,sec,Title)",
    "addIndexFile(index.html)",
    "addImageFile(logo.png)",
    "addStyleSheetFile(tabs.css)",
};

} // namespace

TEST(IndexList, EverySinkGetsEveryCallInTheOrderAdded)
{
  Trace trace;
  {
    // The inner block destroys the list while the trace is still there to be examined.
    IndexList il;
    il.addIndex(std::make_unique<RecordingSink>(trace, "a"));
    il.addIndex(std::make_unique<RecordingSink>(trace, "b"));
    il.initialize();
    contentCalls(il);
    il.finalize();

    Trace a, b;
    // Relies on labels of one character: "a:finalize()" goes to a as "finalize()".
    for (const std::string &t : trace)
      (t[0] == 'a' ? a : b).push_back(t.substr(2));
    EXPECT_EQ(a, b);
    Trace expected = {"initialize()"};
    expected.insert(expected.end(), kContent.begin(), kContent.end());
    expected.push_back("finalize()");
    EXPECT_EQ(a, expected);
    // each call reaches a, then b, before the next call is made
    for (size_t i = 0; i < trace.size(); i += 2)
    {
      EXPECT_EQ(trace[i][0], 'a') << i;
      EXPECT_EQ(trace[i + 1][0], 'b') << i;
    }
    // Drops the calls checked so far, so only the deletions at the end of the block remain.
    trace.clear();
  }
  EXPECT_EQ(trace, (Trace{"a:deleted", "b:deleted"}));
}

// The flag gates content but not the life cycle: initialize() and finalize() still arrive while
// the list is disabled.
TEST(IndexList, DisabledListPassesOnlyInitializeAndFinalize)
{
  Trace trace;
  IndexList il;
  il.addIndex(std::make_unique<RecordingSink>(trace, "a"));
  EXPECT_TRUE(il.isEnabled());
  il.disable();
  EXPECT_FALSE(il.isEnabled());
  il.initialize();
  contentCalls(il);
  il.incContentsDepth(); // unbalanced while disabled: the sinks never see it
  // Only the call made between enable() and the next disable() gets through; nothing withheld
  // earlier is delivered late.
  il.enable();
  il.addIndexFile("after.html");
  il.disable();
  il.finalize();
  EXPECT_EQ(trace, (Trace{"a:initialize()", "a:addIndexFile(after.html)", "a:finalize()"}));
}

TEST(IndexList, EmptyListAcceptsEveryCall)
{
  IndexList il;
  il.initialize();
  contentCalls(il);
  il.finalize();
  // With no sink there is nothing to compare; the test passes if none of the calls fails on the
  // empty list.
  SUCCEED();
}

// The first sink's hook calls addImageFile() before the second sink is finalized, yet neither may
// receive it: the list no longer forwards content once finalize() has begun.
TEST(IndexList, CallsFromASinksFinalizeReachNoSink)
{
  Trace trace;
  IndexList il;
  // Held in a variable first, because the hook has to be set before ownership moves to the list.
  auto first = std::make_unique<RecordingSink>(trace, "a");
  // the tree view writes its images while it finalizes, and reports them to the list
  first->onFinalize = [&il] { il.addImageFile("ftv2node.png"); };
  il.addIndex(std::move(first));
  il.addIndex(std::make_unique<RecordingSink>(trace, "b"));
  il.initialize();
  il.addImageFile("before.png");
  il.finalize();
  EXPECT_EQ(trace, (Trace{"a:initialize()", "b:initialize()", "a:addImageFile(before.png)",
                          "b:addImageFile(before.png)", "a:finalize()", "b:finalize()"}));
}
