#ifndef HTMLHELP_H
#define HTMLHELP_H

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ftextstream.h"
#include "indexintf.h"
#include "qcstring.h"
#include "qfile.h"

class HtmlHelp;

/** One keyword record: its key (first level, or first level "?" second level) and target. */
struct HtmlHelpIndexField
{
  QCString name;
  QCString url;
  QCString anchor;
  /** Made with the member first and its scope second. */
  bool reversed;
};

/** The keywords of the run; the first record of a key wins, sorted once when written. */
class HtmlHelpIndex
{
public:
  explicit HtmlHelpIndex(HtmlHelp *help) : m_help(help) {}
  void addItem(const char *level1, const char *level2, const char *url, const char *anchor,
               bool reversed);
  void writeFields(FTextStream &t);

private:
  HtmlHelp *m_help;
  std::vector<HtmlHelpIndexField> m_fields;
  std::unordered_set<std::string> m_keys;
};

/** Writes the project of the HTML Help compiler into the HTML output: the contents index.hhc,
 *  the keyword index index.hhk and the project file index.hhp. */
class HtmlHelp : public IndexIntf
{
public:
  HtmlHelp();
  ~HtmlHelp() override;

  void initialize() override;
  void finalize() override;
  void incContentsDepth() override;
  void decContentsDepth() override;
  void addContentsItem(bool isDir, const char *name, const char *ref, const char *file,
                       const char *anchor, bool separateIndex = false, bool addToNavIndex = false,
                       Definition *def = nullptr) override;
  void addIndexItem(Definition *context, MemberDef *md, const char *sectionAnchor = nullptr,
                    const char *word = nullptr) override;
  void addIndexFile(const char *name) override;
  void addImageFile(const char *name) override;
  void addStyleSheetFile(const char *) override {}

  /** \a s converted from UTF-8 to the index encoding; unchanged when it cannot be. */
  QCString recode(const QCString &s);
  /** \a s ready for a double-quoted attribute, then recoded. */
  QCString attrText(const QCString &s);

private:
  void createProjectFile();

  std::unique_ptr<QFile> m_cf;
  std::unique_ptr<QFile> m_kf;
  FTextStream m_cts;
  FTextStream m_kts;
  std::unique_ptr<HtmlHelpIndex> m_index;
  int m_dc = 0;
  std::vector<QCString> m_indexFiles;
  std::vector<QCString> m_imageFiles;
  std::unordered_set<std::string> m_indexFileSet;
  void *m_fromUtf8 = reinterpret_cast<void *>(-1);
  bool m_separateMemberPages = false;
};

#endif
