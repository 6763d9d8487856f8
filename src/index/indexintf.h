#ifndef INDEXINTF_H
#define INDEXINTF_H

/** A writer of a contents tree or help project, fed through the index list. */
class IndexIntf
{
public:
  virtual ~IndexIntf() = default;
  virtual void initialize() = 0;
  virtual void finalize() = 0;
};

#endif
