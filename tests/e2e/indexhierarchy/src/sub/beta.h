/** \dir src/sub
 *  \brief The directory of the inner group.
 *  \ingroup inner
 */

/** \file beta.h
 *  \brief A header in the sub-directory.
 */

/** \brief A class derived from the grouped one. */
class Beta : public Grouped
{
};
