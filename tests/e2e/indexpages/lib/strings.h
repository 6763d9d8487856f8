/** \file
 *  Strings. */

/** A string. */
class QString {};
/** Just Q. */
class Q {};
/** Lower beta. */
class beta {};
/** Upper Beta. */
class Beta {};
/** An apple with a UTF-8 initial. */
class Äpfel {};
