#ifndef DEFINE_H
#define DEFINE_H

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qcstring.h"

class FileDef;

/** One macro the preprocessor has met. */
class Define
{
public:
  Define() = default;
  Define(const Define &) = default;
  Define &operator=(const Define &) = default;

  /** True when there is a replacement text and it is documented or EXTRACT_ALL is set. */
  bool hasDocumentation() const;

  QCString name;
  QCString definition; ///< replacement text in marker form ("@N", "@@", "##")
  QCString fileName;
  QCString doc;
  QCString brief;
  QCString args;
  QCString anchor;
  FileDef *fileDef = nullptr; ///< not owned
  int lineNr = 1;
  int columnNr = 1;
  int nargs = -1; ///< -1 for an object-like macro
  bool undef = false;
  bool varArgs = false;
  bool isPredefined = false;
  bool nonRecursive = false;
};

/** Macro name to macro, iterated in insertion order. An owning dictionary deletes the
 *  records it drops; a referring one only forgets them. */
class DefineDict
{
public:
  using const_iterator = std::list<Define *>::const_iterator;

  explicit DefineDict(bool owning = false) : m_owning(owning) {}
  DefineDict(const DefineDict &) = delete;
  DefineDict &operator=(const DefineDict &) = delete;
  ~DefineDict() { clear(); }

  Define *find(const char *name) const;
  /** Puts \a def in under its name, dropping an entry of that name first. */
  void replace(Define *def);
  /** Drops the entry of \a name; false when there is none. */
  bool remove(const char *name);
  void clear();
  size_t count() const { return m_order.size(); }
  bool isEmpty() const { return m_order.empty(); }
  const_iterator begin() const { return m_order.begin(); }
  const_iterator end() const { return m_order.end(); }

private:
  bool m_owning;
  std::list<Define *> m_order;
  std::unordered_map<std::string, std::list<Define *>::iterator> m_index;
};

/** The macros of every file seen, and the set visible while one input file is preprocessed
 *  (the context). */
class DefineManager
{
public:
  /** The macros defined in one file and the files it includes. */
  class DefinesPerFile
  {
  public:
    DefinesPerFile() : m_defines(true) {}
    virtual ~DefinesPerFile() = default;

    /** Takes \a def, deleting an earlier macro of the same name. */
    void addDefine(std::unique_ptr<Define> def);
    /** Files this file includes, in the order of their first include. */
    void addInclude(const char *fileName);
    const std::vector<std::string> &includedFiles() const { return m_includeOrder; }
    const DefineDict &defines() const { return m_defines; }

    /** Puts the macros of the included files not yet in \a visited, then this file's own,
     *  into \a target; a later entry replaces an earlier one of its name. */
    void collectDefines(DefineManager &mgr, DefineDict &target,
                        std::unordered_set<std::string> &visited);

  private:
    DefineDict m_defines;
    std::vector<std::string> m_includeOrder;
    std::unordered_set<std::string> m_includedFiles;
  };

  virtual ~DefineManager() = default;

  static DefineManager &instance();
  /** Deletes the singleton with every record; a later instance() starts afresh. */
  static void deleteInstance();

  /** Starts preprocessing \a fileName: the context is emptied. */
  void startContext(const char *fileName);
  /** An included file is entered: the macros of it and of what it includes, directly or
   *  not, become visible. A file without a record is about to be scanned and adds nothing. */
  void addFileToContext(const char *fileName);
  void addInclude(const char *fromFileName, const char *toFileName);
  /** Registers \a def as a macro of \a fileName and makes it visible in the context. */
  void addDefine(const char *fileName, std::unique_ptr<Define> def);
  /** `#undef`: \a name is no longer visible for the rest of the current input file, also
   *  when a file already read in this context is included again, until a later definition.
   *  Records are not touched, so other input files still see the macro. A non-recursive
   *  macro stays. */
  void undefineInContext(const char *name);

  /** The macro \a name as visible in the context, or null. */
  Define *isDefined(const char *name) const { return m_contextDefines.find(name); }
  DefineDict &contextDefines() { return m_contextDefines; }
  /** The record of \a fileName, or null. */
  DefinesPerFile *findFile(const char *fileName) const;

private:
  DefineManager() = default;
  DefinesPerFile *fileRecord(const char *fileName);

  std::unordered_map<std::string, std::unique_ptr<DefinesPerFile>> m_fileMap;
  DefineDict m_contextDefines;
  /** Files whose macros, and those of what they include, are in the context already (they
   *  were collected or scanned in it). They are not walked again: that keeps a run over many
   *  includes linear, and a name an `#undef` took out stays out. */
  std::unordered_set<std::string> m_contextFiles;

  static std::unique_ptr<DefineManager> s_instance;
};

/** What the preprocessor collected for the `#define` it has just read. */
struct DefineScanState
{
  QCString fileName;               ///< file being scanned, maybe an included one
  FileDef *fileDef = nullptr;      ///< its definition, maybe null
  bool fileIsInput = false;        ///< the file being scanned is one of the input files
  FileDef *inputFileDef = nullptr; ///< definition of the input file being preprocessed
  int lineNr = 1;                  ///< line at the end of the definition
  int columnNr = 1;
  int continuationLines = 0; ///< continued lines of the replacement text
  QCString defName;
  QCString defText;    ///< replacement text in marker form
  QCString defLitText; ///< replacement text as written
  QCString defArgsStr; ///< the parameter list as written, empty for an object-like macro
  int defArgs = -1;
  bool defVarArgs = false;
  bool insideDisabledSection = false; ///< inside a disabled conditional comment section
};

/** A new macro record from the collected state. */
std::unique_ptr<Define> newDefine(const DefineScanState &s);

/** Makes the documented member of the macro of \a s and files it with its file. */
void addDefine(const DefineScanState &s);

// The trailing documentation comment of a macro's literal text, one that opens with "/**<"
// or "/*!<"; an empty string when there is none.
QCString extractTrailingComment(const char *text);

#endif
