#ifndef INDEXINTF_H
#define INDEXINTF_H

class Definition;
class MemberDef;

/** A writer of a contents tree or help project, fed through the index list: the contents
 *  tree with its nesting, the keywords of the index, and the files written. */
class IndexIntf
{
public:
  virtual ~IndexIntf() {}
  /** Once per run, after all sinks were added and before any other call. */
  virtual void initialize() = 0;
  /** Once per run, after the last item; writes what was collected. */
  virtual void finalize() = 0;
  /** One level deeper in the contents tree: the following items are children of the last. */
  virtual void incContentsDepth() = 0;
  virtual void decContentsDepth() = 0;
  /** One entry of the contents tree at the current level; \a file is the page's base name
   *  (no extension), \a ref the tag-file name of an external entry. */
  virtual void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                               const char *anchor, bool separateIndex = false,
                               bool addToNavIndex = false, Definition *def = nullptr) = 0;
  /** One keyword: the compound \a context, its member \a md, or a free entry \a title at
   *  \a sectionAnchor of the page of \a context. */
  virtual void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                            const char *title = nullptr) = 0;
  /** A written page, relative to the HTML output directory, with its extension. */
  virtual void addIndexFile(const char *name) = 0;
  /** An image written or copied into the HTML output. */
  virtual void addImageFile(const char *name) = 0;
  /** A style sheet of the HTML output. */
  virtual void addStyleSheetFile(const char *name) = 0;
};

#endif
