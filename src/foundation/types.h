#ifndef TYPES_H
#define TYPES_H

// Enumerations shared by the scanners, the model and the writers.

#include "srclangext.h"

/** Protection level of a member or base class. */
enum Protection
{
  Public,
  Protected,
  Private,
  Package
};

/** Virtualness of a member. */
enum Specifier
{
  Normal,
  Virtual,
  Pure
};

/** Kind of method. */
enum MethodTypes
{
  Method,
  Signal,
  Slot,
  DCOP,
  Property,
  Event
};

/** How a member documented with a relates command belongs to its compound. */
enum RelatesType
{
  Simple,
  Duplicate,
  MemberOf
};

#endif
