#ifndef QHP_H
#define QHP_H

#include <memory>
#include <vector>

#include "indexintf.h"
#include "qcstring.h"

class QhpXmlWriter;

/** Writes the Qt help project index.qhp into the HTML output: the contents rooted at the
 *  main page, the keywords and the file list, held in memory and written at finalize. */
class Qhp : public IndexIntf
{
public:
  Qhp();
  ~Qhp() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *title = nullptr) override;
  void addIndexFile(const char *name) override { addFile(name); }
  void addImageFile(const char *name) override { addFile(name); }
  void addStyleSheetFile(const char *name) override { addFile(name); }

  /** The name of the project file, relative to the HTML output. */
  static const char *getQhpFileName() { return "index.qhp"; }
  /** PROJECT_NAME (or "Root"), followed by PROJECT_NUMBER when that is set. */
  static QCString getFullProjectName();

private:
  enum class Pending
  {
    None,    // nothing waits
    Item,    // an item waits to learn whether it has children
    Skipped  // the last item was left out: its children open no section
  };
  void addFile(const char *name);
  /** Writes the waiting item as an empty section: no children followed it. */
  void flushPending();

  std::unique_ptr<QhpXmlWriter> m_doc;
  std::unique_ptr<QhpXmlWriter> m_toc;
  std::unique_ptr<QhpXmlWriter> m_index;
  std::unique_ptr<QhpXmlWriter> m_files;

  Pending m_pending = Pending::None;
  QCString m_prevSectionTitle;
  QCString m_prevSectionBaseName;
  QCString m_prevSectionAnchor;
  /** One entry per open contents level below the root: whether a section was opened for
   *  it, so that its decrease closes exactly that. */
  std::vector<bool> m_levels;
  bool m_separateMemberPages = false;
};

#endif
