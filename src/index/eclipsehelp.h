#ifndef ECLIPSEHELP_H
#define ECLIPSEHELP_H

#include <memory>
#include <vector>

#include "ftextstream.h"
#include "indexintf.h"
#include "qfile.h"

/** Writes the Eclipse help plug-in into the HTML output: toc.xml, streamed from the contents
 *  items as they arrive, and the manifest plugin.xml at finalize. */
class EclipseHelp : public IndexIntf
{
public:
  EclipseHelp() = default;
  ~EclipseHelp() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr) override;
  void addIndexItem(Definition *, MemberDef *, const char * = nullptr,
                    const char * = nullptr) override
  {
  }
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

private:
  void indent();
  void closedTag();
  void openedTag();

  int m_depth = 0;
  /** The last topic start tag still lacks its `>` or `/>`. */
  bool m_endtag = false;
  /** One entry per open contents level: whether a topic element was opened for it. A level
   *  below a left-out item opens nothing, so its decrease must close nothing. */
  std::vector<bool> m_levels;
  std::unique_ptr<QFile> m_tocfile;
  FTextStream m_tocstream;
};

#endif
