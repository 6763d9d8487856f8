#ifndef INDEXLIST_H
#define INDEXLIST_H

/** The sinks that collect contents and keyword entries for the help projects. */
class IndexList
{
public:
  // not built yet: lists an image or extra file among the files of every help project
  void addImageFile(const char *name) { (void)name; }
};

#endif
