#ifndef FTVHELP_H
#define FTVHELP_H

#include <memory>
#include <vector>

#include "indexintf.h"
#include "qcstring.h"

class FTextStream;
class Definition;

/** One entry of the contents tree. */
struct FTVNode
{
  FTVNode(bool dir, const char *r, const char *f, const char *a, const char *n, bool sepIndex,
          bool navIndex, Definition *d)
      : isDir(dir), ref(r), file(f), anchor(a), name(n), separateIndex(sepIndex),
        addToNavIndex(navIndex), def(d)
  {
  }
  /** The deepest level reached below this node, counting from \a level. */
  int computeTreeDepth(int level) const;
  /** This node and its descendants from \a level down to, not including, \a maxLevel. */
  int numNodesAtLevel(int level, int maxLevel) const;

  bool isLast = true;
  bool isDir;
  QCString ref;
  QCString file;
  QCString anchor;
  QCString name;
  int index = 0;
  std::vector<std::unique_ptr<FTVNode>> children;
  FTVNode *parent = nullptr;
  bool separateIndex;
  bool addToNavIndex;
  Definition *def;
};

/** The link of a tree entry: "!" marks an address relative to the output directory, "^" an
 *  absolute one; otherwise the page name with the HTML extension and the anchor. */
QCString node2URL(const FTVNode *n, bool overruleFile = false, bool srcLink = false);

/** The variable that holds the sub-tree stored in the script file \a fileId. */
QCString convertFileId2Var(const QCString &fileId);

/** Writes navtree.js, the sub-tree files and the navigation index files of \a nodeList. */
void generateJSNavTree(const std::vector<std::unique_ptr<FTVNode>> &nodeList);

/** The contents tree of an index page (an inline table) and, as a sink of the index list,
 *  of the side navigation panel. */
class FTVHelp : public IndexIntf
{
public:
  static constexpr int MAX_INDENT = 1024;

  explicit FTVHelp(bool topLevelIndex);
  ~FTVHelp() override;
  void initialize() override {}
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex, bool addToNavIndex,
                       Definition *def) override;
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

  void generateTreeViewInline(FTextStream &t);
  void generateTreeView();
  /** Writes the tree's arrow, folder and kind images into the HTML output. */
  static void generateTreeViewImages();
  /** Writes the navigation data, resize.js and navtree.css into the HTML output. */
  void generateTreeViewScripts();
  bool topLevelIndex() const { return m_topLevelIndex; }
  /** The nodes of the top level. */
  const std::vector<std::unique_ptr<FTVNode>> &topNodes() const { return m_indentNodes[0]; }

private:
  static QCString generateIndentLabel(const FTVNode *n);
  void generateIndent(FTextStream &t, const FTVNode *n, int level, bool opened);
  void generateLink(FTextStream &t, const FTVNode *n);
  void generateTree(FTextStream &t, const std::vector<std::unique_ptr<FTVNode>> &nl, int level,
                    int maxLevel, int &index);

  std::vector<std::vector<std::unique_ptr<FTVNode>>> m_indentNodes;
  int m_indent = 0;
  int m_excess = 0;              // levels opened beyond the last level list
  bool m_excessReported = false; // the overflow is reported once per tree
  bool m_topLevelIndex;
};

#endif
