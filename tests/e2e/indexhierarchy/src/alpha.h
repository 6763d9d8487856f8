/** \file alpha.h
 *  \brief The header of the namespace.
 *  \ingroup inner
 */

/** \defgroup outer Outer group
 *  \brief The group around the inner one.
 */

/** \defgroup inner Inner group
 *  \ingroup outer
 *  \brief A group inside the outer one.
 */

/** \brief A namespace. */
namespace space
{
/** \brief A class in the namespace. */
class Alpha
{
public:
  /** \brief Runs it. */
  void run();
};
} // namespace space

/** \brief A class of the inner group.
 *  \ingroup inner
 */
class Grouped
{
public:
  /** \brief A value. */
  int value;
};

/** \example ex1.cpp
 *  The first example.
 */

/** \example ex2.cpp */
