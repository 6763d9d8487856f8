#ifndef XMLGEN_H
#define XMLGEN_H

// not built yet: writes the model as XML files with their schema.
inline void generateXML() {}

#endif
