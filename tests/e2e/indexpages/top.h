/** \file
 *  The top header. */
/** Top level. */
class Top {};
