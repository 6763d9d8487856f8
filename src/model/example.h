#ifndef EXAMPLE_H
#define EXAMPLE_H

#include "qcstring.h"
#include "sortdict.h"

/** An example that uses an entity: where its page is and what it is called. */
struct Example
{
  QCString anchor;
  QCString name;
  QCString file;
};

/** Examples by name, kept in name order regardless of case. */
class ExampleSDict : public SDict<Example>
{
public:
  explicit ExampleSDict(int size = 17) : SDict<Example>(size) { setAutoDelete(true); }
  int compareItems(const Example *e1, const Example *e2) const override
  {
    return qstricmp(e1->name, e2->name);
  }
};

#endif
