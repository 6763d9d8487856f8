/** @file names.h @brief Names that output file names and ids must carry. */

/** A primary template. */
template <class... T> struct S {};

/** A part of the long name. */
struct ParameterOneOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterTwoOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterThreeOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterFourOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterFiveOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterSixOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterSevenOfARatherLongSpecialisation {};
/** A part of the long name. */
struct ParameterEightOfARatherLongSpecialisation {};

/** A specialisation whose page name passes what a file system takes. */
template <> struct S<ParameterOneOfARatherLongSpecialisation, ParameterTwoOfARatherLongSpecialisation, ParameterThreeOfARatherLongSpecialisation, ParameterFourOfARatherLongSpecialisation, ParameterFiveOfARatherLongSpecialisation, ParameterSixOfARatherLongSpecialisation, ParameterSevenOfARatherLongSpecialisation, ParameterEightOfARatherLongSpecialisation> {};

/** A primary template over a type. */
template <class T> struct P {};

/** A partial specialisation for arrays. */
template <class T, int N> struct P<T[N]> {};

/** A namespace holding one of this file alone. */
namespace outer
{
namespace
{
/** A type of this file alone. */
struct Hidden
{
  int x; //!< A value.
};
} // namespace
} // namespace outer
