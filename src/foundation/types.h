#ifndef TYPES_H
#define TYPES_H

// Enumerations shared by the scanners, the model and the writers.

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

/** Source languages, one bit each so that sets of languages can be formed. */
enum SrcLangExt
{
  SrcLangExt_Unknown = 0x00000,
  SrcLangExt_IDL = 0x00008,
  SrcLangExt_Java = 0x00010,
  SrcLangExt_CSharp = 0x00020,
  SrcLangExt_D = 0x00040,
  SrcLangExt_PHP = 0x00080,
  SrcLangExt_ObjC = 0x00100,
  SrcLangExt_Cpp = 0x00200,
  SrcLangExt_JS = 0x00400,
  SrcLangExt_Python = 0x00800,
  SrcLangExt_Fortran = 0x01000,
  SrcLangExt_VHDL = 0x02000,
  SrcLangExt_XML = 0x04000,
  SrcLangExt_Tcl = 0x08000,
  SrcLangExt_Markdown = 0x10000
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
