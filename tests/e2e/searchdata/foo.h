/** @file foo.h
 *  The header of the search fixture.
 */

/** @page special Tom's A&B at C:\\dir
 *  A page whose title needs escaping.
 */

class Bar;

/** The upper-case Foo. */
class Foo
{
public:
  /** Destroys it. */
  ~Foo();
  /** Compares two. */
  bool operator<(const Foo &o) const;
  /** A friend class. */
  friend class Bar;
  /** A friend function. */
  friend void swapFoo(Foo &a, Foo &b);
};

/** The lower-case foo. */
class foo
{
};

/** Namespace A. */
namespace A
{
/** The Foo of A. */
class Foo
{
public:
  /** Runs an int. */
  void run(int n);
  /** Runs a double. */
  void run(double d);
};
} // namespace A

/** Namespace B. */
namespace B
{
/** The Foo of B. */
class Foo
{
public:
  /** Runs it. */
  void run();
};
} // namespace B

/** A global function. */
void globalRun();

/** A class with an accented initial. */
class Élan
{
};

/** A counter, raised by -verbose. */
extern int counter;
