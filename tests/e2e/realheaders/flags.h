/** @file flags.h */
/** Flags. */
enum Flags
{
    big = sizeof(long) > 4, /**< the first */
    other = 3               /**< the second */
};
