#ifndef XMLGEN_H
#define XMLGEN_H

/** Writes the model as XML into XML_OUTPUT: index.xml with its schema, one file per compound
 *  with the compound schema, and combine.xslt, which merges them into one document. */
void generateXML();

#endif
