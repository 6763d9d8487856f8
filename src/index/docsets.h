#ifndef DOCSETS_H
#define DOCSETS_H

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "ftextstream.h"
#include "indexintf.h"
#include "qcstring.h"
#include "qfile.h"

/** Writes the sources of a documentation set into the HTML output: its Makefile and
 *  Info.plist, the contents tree Nodes.xml and the searchable symbols Tokens.xml. */
class DocSets : public IndexIntf
{
public:
  DocSets() = default;
  ~DocSets() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *title = nullptr) override;
  void addIndexFile(const char *) override {}
  void addImageFile(const char *) override {}
  void addStyleSheetFile(const char *) override {}

  /** Whether \a id may name the set: the Makefile uses it in paths it copies and deletes,
   *  so only the characters of a reverse-domain name are accepted. */
  static bool isValidBundleId(const QCString &id);

private:
  QCString indent() const;
  void writeToken(FTextStream &t, const Definition *d, const QCString &type, const QCString &lang,
                  const char *scope, const char *anchor, const char *decl);

  std::unique_ptr<QFile> m_nf;
  std::unique_ptr<QFile> m_tf;
  FTextStream m_nts;
  FTextStream m_tts;
  int m_dc = 0;
  /** Per open level: no node has been written at it yet. */
  std::vector<bool> m_firstNode;
  std::unordered_set<std::string> m_scopes;
};

#endif
