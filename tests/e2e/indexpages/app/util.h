/** \file
 *  Utilities. */

/** Colours. */
enum Colour {
  Red,  /**< red */
  Green /**< green */
};
/** Adds. */
int add(int a, int b);
/** Subtracts. */
int sub(int a, int b);
