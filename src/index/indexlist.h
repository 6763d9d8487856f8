#ifndef INDEXLIST_H
#define INDEXLIST_H

class Definition;
class MemberDef;

/** The list of index and help-project writers that are told about every page and image. */
class IndexList
{
public:
  /** Registers an image written into the HTML output directory (name relative to it). */
  void addImageFile(const char *name)
  {
    // not built yet: passes the image name to every enabled index writer
    (void)name;
  }

  // not built yet: adds a keyword of the member to every enabled index writer
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *title = nullptr)
  {
    (void)context, (void)md, (void)sectionAnchor, (void)title;
  }
};

#endif
