#ifndef PENDINGINDEX_H
#define PENDINGINDEX_H

#include "indexintf.h"

// Base of the sinks whose writers do not exist yet: every call is accepted and ignored.
class PendingIndexIntf : public IndexIntf
{
public:
  void initialize() override {}
  void finalize() override {}
  void incContentsDepth() override {}
  void decContentsDepth() override {}
  void addContentsItem(bool, const char *, const char *, const char *, const char *, bool, bool,
                       Definition *) override
  {
  }
  void addIndexItem(Definition *, MemberDef *, const char *, const char *) override {}
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}
};

#endif
