#ifndef CLASSDEF_H
#define CLASSDEF_H

/** A class-like compound of the documented sources. */
class ClassDef
{
public:
  /** The kind of compound; the values are stored and compared as numbers. */
  enum CompoundType
  {
    Class = 0,
    Struct = 1,
    Union = 2,
    Interface = 3,
    Protocol = 4,
    Category = 5,
    Exception = 6,
    Service = 7,
    Singleton = 8
  };
  // not built yet: the compound definition itself (members, bases, pages); only its kinds exist
};

#endif
