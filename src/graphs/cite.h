#ifndef CITE_H
#define CITE_H

/** The bibliography references cited in the documentation. */
class CiteDict
{
public:
  // not built yet: writes the citation page
  void generatePage() {}
};

#endif
