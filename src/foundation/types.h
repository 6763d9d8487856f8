#ifndef TYPES_H
#define TYPES_H

// Enumerations shared by the scanners, the model and the writers.

#include "srclangext.h"

/** Kind of a class-like compound. ClassDef brings the names into its own scope
 *  (ClassDef::Struct), so code that only needs the kind does not need the class. */
namespace CompoundKind
{
enum CompoundType
{
  Class,
  Struct,
  Union,
  Interface,
  Protocol,
  Category,
  Exception,
  Service,
  Singleton
};
} // namespace CompoundKind
using CompoundType = CompoundKind::CompoundType;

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

/** How a member belongs to the class it is documented with. */
enum Relationship
{
  Member,
  Related,
  Foreign
};

/** Kind of a member. */
enum MemberType
{
  MemberType_Define,
  MemberType_Function,
  MemberType_Variable,
  MemberType_Typedef,
  MemberType_Enumeration,
  MemberType_EnumValue,
  MemberType_Signal,
  MemberType_Slot,
  MemberType_Friend,
  MemberType_DCOP,
  MemberType_Property,
  MemberType_Event,
  MemberType_Interface,
  MemberType_Service
};

#endif
