#ifndef DOTNODE_H
#define DOTNODE_H

#include <string>
#include <unordered_set>
#include <vector>

#include "qcstring.h"

class ClassDef;
class FTextStream;
class MemberList;
class DotNodeList;

/** The picture a graph text is made for: a bitmap with an optional image map (HTML, RTF)
 *  or a vector figure (LaTeX). */
enum GraphOutputFormat
{
  BITMAP = 0,
  EPS = 1
};

/** Attributes of one edge; kept at the parent, one per child. */
struct EdgeInfo
{
  int m_color; ///< index into the edge colour tables (0..5)
  int m_style; ///< index into the edge style tables (0..1)
  QCString m_label;
  QCString m_url; ///< kept for the graph kinds; no graph text shows it
  int m_labColor;
};

/** Colour, arrow and line style of the edges of one look (normal or UML). */
struct EdgeProperties
{
  const char *const *edgeColorMap;
  const char *const *arrowStyleMap;
  const char *const *edgeStyleMap;
};

extern const EdgeProperties normalEdgeProps;
extern const EdgeProperties umlEdgeProps;

/** A node of a graph for the graph tool. It keeps pointers to its neighbours (never owns
 *  them) and owns the records of the edges to its children. */
class DotNode
{
public:
  enum GraphType
  {
    Dependency = 0,
    Inheritance = 1,
    Collaboration = 2,
    Hierarchy = 3,
    CallGraph = 4
  };
  enum TruncState
  {
    Unknown = 0,
    Truncated = 1,
    Untruncated = 2
  };

  DotNode(int n, const char *lab, const char *tip, const char *url, bool rootNode = false,
          ClassDef *cd = nullptr);
  DotNode(const DotNode &) = delete;
  DotNode &operator=(const DotNode &) = delete;
  ~DotNode() = default;

  void addChild(DotNode *n, int edgeColor = 3, int edgeStyle = 0, const char *edgeLab = nullptr,
                const char *edgeURL = nullptr, int edgeLabCol = -1);
  void addParent(DotNode *n);
  void setDistance(int distance);
  void markAsVisible(bool b = true) { m_visible = b; }
  void markAsTruncated(bool b = true) { m_truncated = b ? Truncated : Untruncated; }

  const QCString &label() const { return m_label; }
  int number() const { return m_number; }
  bool isVisible() const { return m_visible; }
  TruncState isTruncated() const { return m_truncated; }
  int distance() const { return m_distance; }
  const QCString &url() const { return m_url; }
  const std::vector<DotNode *> &children() const { return m_children; }
  const std::vector<DotNode *> &parents() const { return m_parents; }
  const std::vector<EdgeInfo> &edgeInfo() const { return m_edgeInfo; }
  int subgraphId() const { return m_subgraphId; }
  void setSubgraphId(int id) { m_subgraphId = id; }

  void write(FTextStream &t, GraphType gt, GraphOutputFormat format, bool topDown, bool toChildren,
             bool backArrows, bool reNumber);
  void writeBox(FTextStream &t, GraphType gt, GraphOutputFormat format,
                bool hasNonReachableChildren, bool reNumber = false);
  void writeArrow(FTextStream &t, GraphType gt, GraphOutputFormat format, DotNode *cn,
                  const EdgeInfo *ei, bool topDown, bool pointBack = true, bool reNumber = false);
  void clearWriteFlag();

  /** Fragments of the XML (and DocBook) and definition-file exports; these show the
   *  numbers given at creation, never renumbered ones. */
  void writeXML(FTextStream &t, bool isClassGraph) const;
  void writeDocbook(FTextStream &t, bool isClassGraph) const;
  void writeDEF(FTextStream &t) const;

  void colorConnectedNodes(int curColor);
  const DotNode *findDocNode() const;

  /** Destroys \a node and every node reachable from it through parent or child links,
   *  each exactly once. */
  static void deleteNodes(DotNode *node);

  /** The record of the edge from \a parent to this node; it is kept at the parent. */
  const EdgeInfo *edgeFrom(const DotNode *parent) const;

private:
  void writeUmlLabel(FTextStream &t);

  friend class DotClassGraph;
  friend class DotInclDepGraph;
  friend class DotCallGraph;
  friend class DotGroupCollaboration;
  friend class DotGfxHierarchyTable;

  int m_subgraphId = -1;
  int m_number;
  QCString m_label;
  QCString m_tooltip;
  QCString m_url;
  std::vector<DotNode *> m_parents;
  std::vector<DotNode *> m_children;
  std::vector<EdgeInfo> m_edgeInfo; ///< same length and order as m_children
  bool m_deleted = false;
  bool m_written = false;
  mutable bool m_hasDoc = false;
  bool m_isRoot;
  ClassDef *m_classDef;
  bool m_visible = false;
  TruncState m_truncated = Unknown;
  int m_distance = 1000;
};

/** Nodes kept in the order of their labels, letter case ignored. An entry goes before the
 *  first one that is not smaller, so among equal labels the latest comes first. */
class DotNodeList
{
public:
  DotNodeList() = default;
  DotNodeList(const DotNodeList &) = delete;
  DotNodeList &operator=(const DotNodeList &) = delete;
  ~DotNodeList() { clear(); }

  /** When set, clear() and the destructor destroy the entries. */
  void setAutoDelete(bool b) { m_autoDelete = b; }
  static int compareItems(const DotNode *a, const DotNode *b);
  void inSort(DotNode *n);
  void append(DotNode *n);
  void clear();
  uint count() const { return (uint)m_nodes.size(); }
  DotNode *at(uint i) const { return m_nodes[i]; }
  std::vector<DotNode *>::const_iterator begin() const { return m_nodes.begin(); }
  std::vector<DotNode *>::const_iterator end() const { return m_nodes.end(); }

private:
  std::vector<DotNode *> m_nodes;
  bool m_autoDelete = false;
  bool m_inOrder = true; // only inSort has placed the entries
};

/** The label escaped for a record node of the graph tool and broken into lines. */
QCString convertLabel(const char *l);
/** The tooltip as the text of a quoted attribute of the graph language. */
QCString escapeTooltip(const char *tooltip);
/** \a s without a leading protection mark ('-', '+', '~' or '#'). */
QCString stripProtectionPrefix(const char *s);
/** One group of lines of a UML box: the members of \a ml that belong to \a scope and are
 *  not in \a skipNames, at most UML_LIMIT_NUM_FIELDS of them when there are many. */
void writeBoxMemberList(FTextStream &t, char prot, MemberList *ml, ClassDef *scope,
                        const std::unordered_set<std::string> *skipNames = nullptr);

#endif
