/** \file
 *  Members that summaries and texts link to, and the shapes of DocBook they take.
 *  See \ref spot for the anchor of the notes page. */

#define PLAIN 2

/** S, whose get() returns a #value_type and counts in #count. */
struct S
{
  /** \name Types */
  //@{
  typedef int value_type; ///< V.
  //@}

  /** G.
   *  \return the value, see #bare
   *  \note Never negative. */
  value_type get() const;

  int count; ///< Briefly counted.
  int bare;
};

/** \deprecated Use slow(). */
void older();

/** \todo Make it faster.
 *  \par Cost
 *  Linear. */
void slow();

/** A box of \a T.
 *  \tparam T the element type
 *  \tparam N how many */
template <class T, int N = 3> class Box
{
public:
  T first; ///< The first of the items.
};

/** Colours. */
enum Colour
{
  Red,  ///< warm
  Green ///< cool
};

/** Flags, as many as there will be; the included text shows them.
 *  \verbinclude flags.txt */
enum class Flags
{
};

namespace d
{
enum class int128_opt {};
}

/** A namespace with nothing in it. */
namespace hollow
{
}

using namespace nowhere;

/** A class with nothing in it. */
class Empty
{
};
