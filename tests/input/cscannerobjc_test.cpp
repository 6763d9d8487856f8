// Objective-C method declarations and properties, and the Java annotations that share their
// "@" rules, as the C-family scanner reads them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "cscannerfixture.h"

using CScannerObjcTest = CScannerTest;

namespace
{
std::string text(const QCString &s)
{
  return s.data() ? s.data() : "";
}
} // namespace

TEST_F(CScannerObjcTest, MethodHeadsGiveMethods)
{
  const DumpCase cases[] = {
      // in an interface body, which is copied and read again
      {"a.m",
       "@interface A : NSObject\n"
       "- (void)setX:(int)x y:(int)y;\n"
       "+ alloc;\n"
       "- (void)log:(NSString*)fmt, ...;\n"
       "- foo:x;\n"
       "- (id)at:(int)i :(int)j;\n"
       "@end\n",
       "CLASS_SEC name='A' args=' NSObject' spec=Interface line=2 body=1 end=7\n"
       "  FUNCTION_SEC name='setX:y:' type='void' args='(int x,[y] int y)' virt=Virtual line=2\n"
       "  FUNCTION_SEC name='alloc' type='id' args='()' virt=Virtual static line=3\n"
       "  FUNCTION_SEC name='log:' type='void' args='(NSString *fmt,[,]...)' virt=Virtual "
       "line=4\n"
       "  FUNCTION_SEC name='foo:' type='id' args='(id x)' virt=Virtual line=5\n"
       "  FUNCTION_SEC name='at: :' type='id' args='(int i,[] int j)' virt=Virtual line=6\n"},
      // definitions: the bodies are skipped, a ";" before the body is dropped
      {"a.m",
       "@implementation A\n"
       "- (void)f:(int)a; { if (a) { return; } }\n"
       "- (int)\n  g\n{\n  return 1;\n}\n"
       "@end\n",
       "OBJCIMPL_SEC name='A' type=' implementation' body=1 end=8\n"
       "  FUNCTION_SEC name='f:' type='void' args='(int a)' virt=Virtual line=2 body=2 end=2\n"
       "  FUNCTION_SEC name='g' type='int' args='()' virt=Virtual line=3 body=3 end=7\n"},
      // at file level, and the declarations after a method are read as before
      {"a.m", "- (void)f;\nint after;\n",
       "FUNCTION_SEC name='f' type='void' args='()' virt=Virtual\n"
       "VARIABLE_SEC name='after' type='int' line=2 body=2\n"},
      // after the instance variables, and in a protocol with its optional part
      {"a.m",
       "@interface A : NSObject {\n  int ivar;\n}\n- (void)f:(int)a;\n@property int p;\n@end\n",
       "CLASS_SEC name='A' args=' NSObject' spec=Interface body=1 end=6\n"
       "  VARIABLE_SEC name='ivar' type='int' prot=Protected line=2 body=2\n"
       "  FUNCTION_SEC name='f:' type='void' args='(int a)' virt=Virtual line=4\n"
       "  VARIABLE_SEC name='p' type='int' spec=Readable|Writable line=5 body=5\n"},
      {"a.m", "@protocol P\n- (void)req;\n@optional\n+ (id)opt:(id)x;\n@end\n",
       "CLASS_SEC name='P-p' type=' protocol' spec=Protocol body=1 end=5\n"
       "  FUNCTION_SEC name='req' type='void' args='()' virt=Virtual line=2\n"
       "  FUNCTION_SEC name='opt:' type='id' args='(id x)' virt=Virtual spec=Optional static "
       "line=4\n"},
      // a block parameter or result type keeps its own parentheses; the next method is read
      {"a.m",
       "@interface A\n"
       "- (void)runWithCompletion:(nullable void (^)(NSError *error, id result))done;\n"
       "- (void (^)(int))handler;\n"
       "- (void)after:(int)x;\n"
       "@end\n",
       "CLASS_SEC name='A' type=' interface' spec=Interface line=2 body=1 end=5\n"
       "  FUNCTION_SEC name='runWithCompletion:' type='void' "
       "args='(nullable void(^done)(NSError *error, id result))' virt=Virtual line=2\n"
       "  FUNCTION_SEC name='handler' type='void (^)(int)' args='()' virt=Virtual line=3\n"
       "  FUNCTION_SEC name='after:' type='void' args='(int x)' virt=Virtual line=4\n"},
      // elsewhere "-" and "+" start no method
      {"a.cpp", "int a; - int b; + int c;\n",
       "VARIABLE_SEC name='a' type='int' body=1\n"
       "VARIABLE_SEC name='b' type='int' body=1\n"
       "VARIABLE_SEC name='c' type='int' body=1\n"},
  };
  expectDumps(cases, std::size(cases));

  auto root =
      parse("a.m", "@interface A\n- (void)setX:(int)x y:(int)y;\n- (void)log:(NSString*)fmt, ...;\n"
                   "- foo:x;\n"
                   "- (void)run:(nullable void (^)(NSError *error,\n    id result))done\n"
                   "       then:(void (^ _Nullable)(void))next;\n@end\n");
  struct Param
  {
    const char *attrib, *type, *name;
  };
  const struct
  {
    const char *method;
    std::vector<Param> params;
  } methods[] = {
      {"setX:y:", {{"", "int", "x"}, {"[y]", "int", "y"}}},
      {"log:", {{"", "NSString*", "fmt"}, {"[,]", "...", ""}}},
      {"foo:", {{"", "id", "x"}}},
      {"run:then:",
       {{"", "nullable void (^)(NSError *error, id result)", "done"},
        {"[then]", "void (^ _Nullable)(void)", "next"}}},
  };
  for (const auto &m : methods)
  {
    const Entry *e = find(*root, m.method);
    ASSERT_NE(e, nullptr) << m.method;
    EXPECT_EQ(e->lang, SrcLangExt_ObjC) << m.method;
    EXPECT_EQ(e->mtype, Method) << m.method;
    EXPECT_TRUE(e->proto) << m.method;
    ASSERT_EQ(e->argList->size(), m.params.size()) << m.method;
    for (size_t i = 0; i < m.params.size(); i++)
    {
      const Argument *a = e->argList->at((uint)i);
      EXPECT_EQ(text(a->attrib), m.params[i].attrib) << m.method << " " << i;
      EXPECT_EQ(text(a->type), m.params[i].type) << m.method << " " << i;
      EXPECT_EQ(text(a->name), m.params[i].name) << m.method << " " << i;
    }
  }

  // a header is C++ until an Objective-C interface makes it Objective-C
  root = parse("a.h", "@interface A\n- (void)f;\n@end\n");
  const Entry *f = find(*root, "f");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->lang, SrcLangExt_ObjC);
  EXPECT_EQ(f->virt, Virtual);
}

// An attribute or a macro after a complete selector names nothing: the method keeps its name
// and its last parameter, and the method after it is read as before.
TEST_F(CScannerObjcTest, AttributesAndMacrosAfterASelector)
{
  const char *after = "- (void)after:(int)y;\n@end\n";
  const std::string kept = "  FUNCTION_SEC name='after:' type='void' args='(int y)' virt=Virtual "
                           "line=3\n";
  const struct
  {
    const char *method, *expected;
  } cases[] = {
      {"- (BOOL)inTransaction __attribute__((deprecated(\"Use isInTransaction)\")));",
       "FUNCTION_SEC name='inTransaction' type='BOOL' args='()' virt=Virtual line=2"},
      {"- (void)remove:(NSInteger)ctx __attribute__((deprecated(\"x\")));",
       "FUNCTION_SEC name='remove:' type='void' args='(NSInteger ctx)' virt=Virtual line=2"},
      // a macro the headers never define, with or without arguments
      {"- (void)old:(int)x __deprecated_msg(\"gone\");",
       "FUNCTION_SEC name='old:' type='void' args='(int x)' virt=Virtual line=2"},
      {"- (instancetype)init NS_DESIGNATED_INITIALIZER;",
       "FUNCTION_SEC name='init' type='instancetype' args='()' virt=Virtual line=2"},
      {"- (void)at:(int)i in:(id)s NS_SWIFT_NAME(at(_:in:)) NS_REQUIRES_SUPER;",
       "FUNCTION_SEC name='at:in:' type='void' args='(int i,[in] id s)' virt=Virtual line=2"},
      {"- (void)log:(NSString *)fmt, ... NS_FORMAT_FUNCTION(1,2);",
       "FUNCTION_SEC name='log:' type='void' args='(NSString *fmt,[,]...)' virt=Virtual line=2"},
      // a keyword with blanks before its colon is still the next keyword
      {"- (void)set:(int)x y :(int)y;",
       "FUNCTION_SEC name='set:y:' type='void' args='(int x,[y] int y)' virt=Virtual line=2"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(declDump(*parse("a.m", std::string("@interface A\n") + c.method + "\n" + after)),
              "CLASS_SEC name='A' type=' interface' spec=Interface line=2 body=1 end=4\n  " +
                  std::string(c.expected) + "\n" + kept)
        << c.method;

  // in a definition, before the body
  EXPECT_EQ(declDump(*parse("a.m", "@implementation A\n- (void)f:(int)a NS_REQUIRES_SUPER { }\n"
                                   "- (void)after:(int)y { }\n@end\n")),
            "OBJCIMPL_SEC name='A' type=' implementation' body=1 end=4\n"
            "  FUNCTION_SEC name='f:' type='void' args='(int a)' virt=Virtual line=2 body=2 end=2\n"
            "  FUNCTION_SEC name='after:' type='void' args='(int y)' virt=Virtual line=3 body=3 "
            "end=3\n");
}

TEST_F(CScannerObjcTest, PropertiesAndTheirAttributes)
{
  auto root = parse("a.m", "@interface A\n"
                           "@property (nonatomic, copy) NSString *name;\n"
                           "@property int count;\n"
                           "@property (readonly, getter=isOn) BOOL on;\n"
                           "@property (strong, setter=setIt:) id it;\n"
                           "@property (weak, retain) id w;\n"
                           "@property (unsafe_unretained, readwrite, assign) id u;\n"
                           "@property (copy) void (^handler)(id value, NSError *error);\n"
                           "@property (nonatomic) int (*cmp)(int, int);\n"
                           "@end\n");
  const uint64_t rw = Entry::Readable | Entry::Writable;
  const struct
  {
    const char *name;
    const char *type;
    uint64_t spec;
    const char *read;
    const char *write;
    int line;
  } props[] = {
      {"name", "NSString *", rw | Entry::Copy | Entry::NonAtomic, "", "", 2},
      {"count", "int", rw, "", "", 3},
      {"on", "BOOL", Entry::Readable | Entry::Assign, "isOn", "", 4},
      {"it", "id", rw | Entry::Strong, "", "setIt", 5},
      // each storage word replaces the default; they add up
      {"w", "id", rw | Entry::Weak | Entry::Retain, "", "", 6},
      {"u", "id", rw | Entry::Unretained, "", "", 7},
      // a block or a function pointer has its whole type as written beside the name
      {"handler", "void (^)(id value, NSError *error)", rw | Entry::Copy, "", "", 8},
      {"cmp", "int (*)(int, int)", rw | Entry::NonAtomic | Entry::Assign, "", "", 9},
  };
  for (const auto &p : props)
  {
    const Entry *e = find(*root, p.name);
    ASSERT_NE(e, nullptr) << p.name;
    EXPECT_EQ(e->section, Entry::VARIABLE_SEC) << p.name;
    EXPECT_EQ(e->type, p.type) << p.name;
    EXPECT_EQ(entrySpecNames(e->spec), entrySpecNames(p.spec)) << p.name;
    EXPECT_EQ(text(e->read), p.read) << p.name;
    EXPECT_EQ(text(e->write), p.write) << p.name;
    EXPECT_EQ(e->mtype, Property) << p.name;
    EXPECT_EQ(e->protection, Public) << p.name;
    EXPECT_EQ(e->startLine, p.line) << p.name;
    EXPECT_EQ(text(e->args), "") << p.name;
  }

  // a property can open an interface body that has no brace, whatever stands in the head
  const DumpCase heads[] = {
      {"a.m", "@interface A\n@property int x;\n@end\n",
       "CLASS_SEC name='A' type=' interface' spec=Interface line=2 body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' spec=Readable|Writable line=2 body=2\n"},
      {"a.m", "@interface A : NSObject\n@property int x;\n- (void)f;\n@end\n",
       "CLASS_SEC name='A' args=' NSObject' spec=Interface line=2 body=1 end=4\n"
       "  VARIABLE_SEC name='x' type='int' spec=Readable|Writable line=2 body=2\n"
       "  FUNCTION_SEC name='f' type='void' args='()' virt=Virtual line=3\n"},
      {"a.m", "@interface A (Cat)\n@property int x;\n@end\n",
       "CLASS_SEC name='A(Cat)' type=' interface' spec=Interface|Category body=1 end=3\n"
       "  VARIABLE_SEC name='x' type='int' spec=Readable|Writable line=2 body=2\n"},
      // a class property is static; the property after it is not
      {"a.m",
       "@interface DDLog\n@property (class, nonatomic, readonly) DDLog *sharedInstance;\n"
       "@property (nonatomic) int after;\n@end\n",
       "CLASS_SEC name='DDLog' type=' interface' spec=Interface line=2 body=1 end=4\n"
       "  VARIABLE_SEC name='sharedInstance' type='DDLog *' spec=Readable|NonAtomic|Assign static "
       "line=2 body=2\n"
       "  VARIABLE_SEC name='after' type='int' spec=Readable|Writable|NonAtomic|Assign line=3 "
       "body=3\n"},
      {"a.m", "@interface A\n@end\nint y;\n",
       "CLASS_SEC name='A' type=' interface' spec=Interface line=2 body=1 end=2\n"
       "VARIABLE_SEC name='y' type='int' line=3 body=3\n"},
  };
  expectDumps(heads, std::size(heads));

  // @synthesize and @dynamic declare nothing
  EXPECT_EQ(
      declDump(*parse("a.m", "@implementation A\n@synthesize name = _name, count;\n@dynamic on;\n"
                             "- (void)f;\n@end\n")),
      "OBJCIMPL_SEC name='A' type=' implementation' body=1 end=5\n"
      "  FUNCTION_SEC name='f' type='void' args='()' virt=Virtual line=4\n");
}

TEST_F(CScannerObjcTest, JavaAnnotationsAreDropped)
{
  EXPECT_EQ(
      declDump(*parse("a.java", "class A {\n"
                                "  @Override\n  public void f() {}\n"
                                "  @SuppressWarnings(\"x)\") int g;\n"
                                "  @a.b.C(k = \"(\", m = (2)) void h();\n"
                                "}\n"
                                "@interface Ann { }\n")),
      "CLASS_SEC name='A' type='class' prot=Package body=1 end=6\n"
      "  FUNCTION_SEC name='f' type='void' args='()' spec=Inline line=3 body=3 end=3\n"
      "  VARIABLE_SEC name='g' type='int' prot=Package line=4 body=4\n"
      "  FUNCTION_SEC name='h' type='void' args='()' prot=Package line=5\n"
      "CLASS_SEC name='Ann' type='interface' prot=Package spec=Interface line=7 body=7 end=7\n");
  auto javaRoot = parse("a.java", "@interface Ann { }\n");
  const Entry *ann = find(*javaRoot, "Ann");
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->lang, SrcLangExt_Java);
}

// Lightweight generics as Objective-C projects write them: a forward declaration declares
// nothing whatever it carries, and type parameters after a class name are the class's own,
// so that the base, the protocols, the category and the first member after them are read as
// they are without them.
TEST_F(CScannerObjcTest, GenericsKeepTheHeadAndDeclareNothingForward)
{
  const DumpCase cases[] = {
      {"a.h",
       "@class RACSignal<__covariant ValueType>;\n@class A, B<T>, C;\n"
       "/// A category.\n@interface NSObject (Extra)\n/// A method.\n- (void)doThing;\n@end\n",
       "CLASS_SEC name='NSObject(Extra)' type=' interface' spec=Interface|Category line=4 body=4 "
       "end=7 brief(a.h:3)='A category.'\n"
       "  FUNCTION_SEC name='doThing' type='void' args='()' virt=Virtual line=6 "
       "brief(a.h:5)='A method.'\n"},
      {"a.h",
       "@interface RACSignal<__covariant ValueType> : RACStream <NSCopying>\n"
       "+ (RACSignal<ValueType> *)empty;\n@end\n",
       "CLASS_SEC name='RACSignal' args=' RACStream, NSCopying' spec=Interface body=1 end=3\n"
       "  FUNCTION_SEC name='empty' type='RACSignal<ValueType> *' args='()' virt=Virtual static "
       "line=2\n"},
      {"a.h",
       "@interface NSArray<__covariant ObjectType> (RACSequenceAdditions)\n"
       "@property (nonatomic, copy, readonly) RACSequence<ObjectType> *rac_sequence;\n@end\n",
       "CLASS_SEC name='NSArray(RACSequenceAdditions)' type=' interface' spec=Interface|Category "
       "body=1 end=3\n"
       "  VARIABLE_SEC name='rac_sequence' type='RACSequence<ObjectType> *' "
       "spec=Readable|NonAtomic|Copy line=2 body=2\n"},
      // a bound may hold angle brackets of its own
      {"a.h",
       "@interface Box<ObjectType : id<NSCopying>> : NSObject\n- (void)f;\n@end\n",
       "CLASS_SEC name='Box' args=' NSObject' spec=Interface line=2 body=1 end=3\n"
       "  FUNCTION_SEC name='f' type='void' args='()' virt=Virtual line=2\n"},
      // a list after the name and nothing else is the protocols of a root class
      {"a.h", "@interface Root <NSObject>\n- (void)f;\n@end\n",
       "CLASS_SEC name='Root' type=' interface' args=' NSObject' spec=Interface body=1 end=3\n"
       "  FUNCTION_SEC name='f' type='void' args='()' virt=Virtual line=2\n"},
      // C++ template arguments after a class name are read as before
      {"a.cpp", "template<> class A<int> : public B { };\n",
       "CLASS_SEC name='A< int >' args='B' body=1 end=1\n"},
  };
  expectDumps(cases, std::size(cases));
  // the interface's parameters are its own list, the category's are its class's
  auto root = parse("a.h", "@interface S<__covariant T> : B\n@end\n@interface S<T> (C)\n@end\n");
  const Entry *s = find(*root, "S");
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->tArgLists && s->tArgLists->size() == 1);
  EXPECT_EQ(s->tArgLists->front()->at(0)->name, "T");
  const Entry *c = find(*root, "S(C)");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(!c->tArgLists || c->tArgLists->empty());
}
