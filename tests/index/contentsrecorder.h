#ifndef CONTENTSRECORDER_H
#define CONTENTSRECORDER_H

// An index sink that writes every contents call as one line, installed as the run's index
// list for the lifetime of the recorder.

#include <memory>
#include <string>
#include <vector>

#include "indexintf.h"
#include "indexlist.h"
#include "quorvex.h"

class ContentsRecorder : public IndexIntf
{
public:
  explicit ContentsRecorder(std::vector<std::string> *trace) : m_trace(trace) {}
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override { m_trace->push_back("inc"); }
  void decContentsDepth() override { m_trace->push_back("dec"); }
  /** "name dir|leaf file#anchor [ref] sep nav"; a mark for flags that are set. */
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex, bool addToNavIndex,
                       Definition *def) override
  {
    std::string s = std::string(name ? name : "") + (isDir ? " dir " : " leaf ") +
                    (file ? file : "") + (anchor && *anchor ? std::string("#") + anchor : "");
    if (ref && *ref) s += std::string(" [") + ref + "]";
    if (separateIndex) s += " sep";
    if (addToNavIndex) s += " nav";
    if (def) s += " def";
    m_trace->push_back(s);
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

private:
  std::vector<std::string> *m_trace;
};

/** Makes a recording index list the run's one while it lives. */
struct RecordedContents
{
  RecordedContents()
  {
    m_saved = Quorvex::indexList;
    list.addIndex(std::make_unique<ContentsRecorder>(&trace));
    Quorvex::indexList = &list;
  }
  ~RecordedContents() { Quorvex::indexList = m_saved; }
  RecordedContents(const RecordedContents &) = delete;
  RecordedContents &operator=(const RecordedContents &) = delete;

  std::vector<std::string> trace;
  IndexList list;

private:
  IndexList *m_saved;
};

#endif
